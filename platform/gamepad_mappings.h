// Extra gamepad mappings from a player's file (SDL's "GUID,name,binding,...," lines).
// The file is read only when it is a regular file of bounded size, and its lines are
// reduced to one per controller before GLFW sees them: GLFW looks up every added line
// among those it already holds, so a long list of distinct controllers would cost time
// that grows with the square of its length.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The community database of SDL mappings is under 1 MB for every platform together;
// twice that leaves room and still reads in a moment.
constexpr size_t kMaxGamepadMappingBytes = 2 * 1024 * 1024;
constexpr int kMaxGamepadMappingLines = 50000;
// More controllers for this platform than any real database lists; GLFW's lookup of
// this many stays well under a second.
constexpr int kMaxGamepadControllers = 4000;

// GLFW's name for this platform in a line's "platform:" field.
constexpr const char* kGamepadPlatform = "Linux";

struct GamepadMappingSet {
  std::string lines;  // the kept lines, each ending in a newline, for GLFW in one call
  int controllers = 0;
  bool linesCapped = false;        // lines past kMaxGamepadMappingLines were not read
  bool controllersCapped = false;  // controllers past kMaxGamepadControllers were dropped
};

// Keeps the lines GLFW would use here (no platform field, or kGamepadPlatform), one per
// controller GUID: the last line for a GUID wins, as it would in GLFW, in the order
// the GUIDs first appear. Linear in the size of text.
GamepadMappingSet SelectGamepadMappings(const std::string& text);

// Reads the file and adds its mappings. Each problem (not a regular file, too large,
// unreadable, capped, refused by GLFW) becomes one line in `problems`, for the caller
// to report; the built-in mappings stay whatever happens.
void AddGamepadMappingsFile(const std::string& path, std::vector<std::string>* problems);
