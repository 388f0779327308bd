// The real game with images in data/ that are not PNGs, though named like ours: files
// that once crashed or froze the image decoder. It must open its window, name each
// file on standard error, play on without them and close on request with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "game_session.h"

namespace fs = std::filesystem;

TEST(GameBadImagesEndToEnd, ImagesThatAreNotPngAreNamedAndThePlayGoesOn) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  // A copy of data/ whose files link to the generated ones, with four images replaced.
  const fs::path data = fs::path(session.dir()) / "data";
  const fs::path original = fs::canonical(data);
  fs::remove(data);
  fs::create_directory(data);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
    const fs::path copy = data / fs::relative(entry.path(), original);
    if (entry.is_directory()) {
      fs::create_directory(copy);
    } else {
      fs::create_symlink(entry.path(), copy);
    }
  }
  const fs::path bad = fs::path(ZORBLAT_SOURCE_DIR) / "tests/data/bad-images";
  const struct {
    const char* asset;
    const char* file;
  } replaced[] = {
      {"common/VexoLogo-hd.png", "huffman-overflow.jpg"},  // shown before loading starts
      {"common/icons-hd.png", "endless-rle.hdr"},
      {"tanks-hd.png", "huge-screen.gif"},
      {"fonts/editundo-hd.png", "huge-header.tga"},
  };
  for (const auto& r : replaced) {
    ASSERT_TRUE(fs::is_symlink(data / r.asset)) << r.asset << " is not among the generated files";
    fs::remove(data / r.asset);
    fs::copy_file(bad / r.file, data / r.asset);
  }

  ASSERT_TRUE(session.Start(false)) << session.Errors();
  // Loading ends with the line naming everything that could not be loaded.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (session.Errors().find("could not load") == std::string::npos && session.Running() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(session.Running()) << session.Errors();
  const std::string errors = session.Errors();
  for (const auto& r : replaced) {
    EXPECT_NE(errors.find("Zorblat: image ./data/" + std::string(r.asset) + " left out: not a PNG image\n"),
              std::string::npos)
        << r.asset << " in:\n" << errors;
  }
  // The menu takes a key without those images, and the window closes normally.
  session.Key("space");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(session.Running()) << session.Errors();
  EXPECT_EQ(session.Close(20), 0) << session.Errors();
}
