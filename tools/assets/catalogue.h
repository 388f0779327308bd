// The list of every file the generator writes: images with their frame size,
// frame count and which resolution levels they exist at, and sounds with the
// function that synthesises them. The contact sheet and the tests follow the
// same list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "writers.h"

namespace assets {

struct ImageAsset {
  std::string name;  // without level suffix or ".png"
  int frameW, frameH, count;
  bool leveled;      // written at levels 1, 2 and 4; otherwise once, unsuffixed
  int columns;       // 0 = square-ish layout
  void (*paint)(Sheet&);
};

struct SoundAsset {
  std::string path;  // relative to the data folder
  std::function<Sound()> make;
};

const std::vector<ImageAsset>& imageAssets();
const std::vector<SoundAsset>& soundAssets();

// "name" + "" / "-hd" / "-hd2" + ".png" for levels 1, 2 and 4.
std::string imageFile(const ImageAsset& asset, int level);

// Writes the whole data tree below outDir.
void generateAll(const std::string& outDir);

}  // namespace assets
