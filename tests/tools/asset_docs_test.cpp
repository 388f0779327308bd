// docs/assets.md lists what the game loads: its table must hold every row of the
// game's asset table, in loading order, with the same slot, file and frames, and
// nothing else, so the document cannot fall behind a new sound or picture.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/asset_table.h"

namespace {

// A row as the document writes it.
std::string DocRow(int step, const ZapAsset& row) {
  const std::string head = "| " + std::to_string(step) + " | ";
  const std::string slot = std::to_string(row.slot);
  const std::string frame = std::to_string(row.frameWidth) + " x " + std::to_string(row.frameHeight);
  switch (row.kind) {
    case ZapAssetKind::kSound:
      return head + "sound | " + slot + " | `" + ZapSoundFile(row.slot) + "` | - | - |";
    case ZapAssetKind::kFont:
      return head + "font | " + slot + " | `" + row.name + "` | " + frame + ", advance " +
             std::to_string(row.advanceWidth) + " x " + std::to_string(row.advanceHeight) + " | " +
             std::to_string(row.frames) + " |";
    case ZapAssetKind::kImage:
      break;
  }
  return head + "image | " + slot + " | `" + row.name + "` | " + frame + " | " + std::to_string(row.frames) + " |";
}

TEST(AssetDocs, LoadTableMatchesTheGameRowByRow) {
  std::ifstream doc(std::string(ZORBLAT_SOURCE_DIR) + "/docs/assets.md");
  ASSERT_TRUE(doc) << "docs/assets.md cannot be read";
  // Rows of the load table are the lines that start with a step number.
  const std::regex stepRow(R"(^\| [0-9]+ \|.*)");
  std::vector<std::string> documented;
  for (std::string line; std::getline(doc, line);) {
    if (std::regex_match(line, stepRow)) documented.push_back(line);
  }
  std::vector<std::string> expected;
  for (const ZapAsset& row : kLoadAssets) expected.push_back(DocRow(row.step, row));
  EXPECT_EQ(documented, expected);
}

}  // namespace
