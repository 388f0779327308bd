// The controls file: its place, reading and saving, and what a replay puts in its stead.
#include "host/controls_store.h"

#include <optional>
#include <utility>

#include "host/config_folder.h"
#include "host/state_file.h"

namespace {

std::optional<std::string> played;      // the playback's text
std::optional<RegularFile> handedOver;  // a recording's read, for the next load

// A read as a load with this limit would have made it.
RegularFile Within(RegularFile read, size_t maxBytes) {
  if (read.status == RegularFileStatus::kRead && read.bytes.size() > maxBytes) {
    read.status = RegularFileStatus::kTooLarge;
    read.bytes.clear();
  }
  return read;
}

}  // namespace

std::string ControlsFilePath() { return ConfigFilePath(kControlsFileName); }

void PlayControlsText(const std::string& text) {
  played = text;
  handedOver.reset();
}

void EndControlsPlayback() { played.reset(); }

void HandOverControlsRead(RegularFile read) { handedOver = std::move(read); }

void DropControlsHandOver() { handedOver.reset(); }

RegularFile LoadControlsText(const std::string& path, size_t maxBytes) {
  if (played) return Within(RegularFile{RegularFileStatus::kRead, *played, 0}, maxBytes);
  if (handedOver) {
    RegularFile read = std::move(*handedOver);
    handedOver.reset();
    return Within(std::move(read), maxBytes);
  }
  return ReadRegularFile(path.c_str(), maxBytes);
}

int SaveControlsText(const std::string& path, const std::string& text) {
  if (played) return 0;
  // The text is ASCII (names only); decoding keeps it byte for byte.
  const String decoded = String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return SaveStateFile(path, decoded);
}
