// The contact sheet: one picture showing every generated image's frames at
// level 2 (and the one-level images as they are), each labelled with its file
// name, frame size and frame indices, on a neutral grey.
#pragma once

#include <string>

namespace assets {

// Reads the images from dataDir (as the game would find them) and writes the
// sheet to outPng.
void writeContactSheet(const std::string& dataDir, const std::string& outPng);

}  // namespace assets
