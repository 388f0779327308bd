// The generator as a program: it writes the same bytes every run, keeps the
// committed contact sheet current, and fails loudly when it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "asset_support.h"

namespace asset_test {
namespace {

// Maps each regular file's path, relative to dir, to its bytes, so two runs compare file by file
// by name. The stamp is skipped because only the shared folder from generatedData() carries one,
// and it would make the two folders differ.
std::map<std::string, std::vector<uint8_t>> filesBelow(const std::string& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = std::filesystem::relative(entry.path(), dir).string();
    if (rel == ".generator-stamp") continue;  // the tests' own bookkeeping
    files[rel] = readFile(entry.path().string());
  }
  return files;
}

TEST(AssetGenerator, WritesIdenticalBytesOnEveryRun) {
  const std::string& first = generatedData();
  std::string second = freshTempDir();
  ASSERT_FALSE(second.empty());
  // Writes a second copy into its own temp folder, to set beside the shared folder that an earlier
  // run produced.
  ASSERT_EQ(run("'" + generatorPath() + "' '" + second + "/data' > /dev/null"), 0);
  auto a = filesBelow(first), b = filesBelow(second + "/data");
  // Removed before any ASSERT can return early, so a failing check does not leave the temp folder
  // behind.
  removeTree(second);
  // More than 40 files keeps two nearly empty runs from passing as identical.
  ASSERT_GT(a.size(), 40u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.count(name)) << name << " missing from the second run";
    EXPECT_TRUE(bytes == b[name]) << name << " differs between runs";
  }
}

TEST(AssetGenerator, CommittedContactSheetMatchesTheArt) {
  std::string dir = freshTempDir();
  ASSERT_FALSE(dir.empty());
  // The sheet is drawn from the shared generated data and compared byte for byte with the
  // committed one.
  ASSERT_EQ(run("'" + generatorPath() + "' --contact-sheet '" + dir + "/sheet.png' '" + generatedData() + "'"), 0);
  auto fresh = readFile(dir + "/sheet.png");
  removeTree(dir);
  auto committed = readFile(std::string(ZORBLAT_SOURCE_DIR) + "/docs/assets.png");
  ASSERT_FALSE(fresh.empty());
  EXPECT_TRUE(fresh == committed) << "docs/assets.png is stale: regenerate it with "
                                     "zorblat_assets --contact-sheet docs/assets.png <data folder>";
}

TEST(AssetGenerator, FailsWithAnErrorWhenItCannotWrite) {
  // A plain file where the data folder should be.
  std::string dir = freshTempDir();
  ASSERT_FALSE(dir.empty());
  // Creates a plain file where the generator must create a folder, so its write has to fail and it
  // must exit non-zero.
  ASSERT_EQ(run("touch '" + dir + "/blocked'"), 0);
  EXPECT_NE(run("'" + generatorPath() + "' '" + dir + "/blocked' > /dev/null 2>&1"), 0);
  EXPECT_NE(run("'" + generatorPath() + "' > /dev/null 2>&1"), 0) << "no arguments must not succeed";
  removeTree(dir);
}

}  // namespace
}  // namespace asset_test
