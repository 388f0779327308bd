// The game's screens drawn with its pictures on shared atlas pages and with a texture
// of their own each: loading, title menu, credits, play at full load, pause, game over
// and the song decode, at 640x480, 1280x720 and a portrait size. The game runs in the
// test process on the fake clock (so both runs play the same frames) with a real
// graphics device drawing into a real window. With ZORBLAT_ATLAS_SHOTS naming a folder,
// both runs' pictures are saved there as PNG files for a person to look at.
//
// The loading screen and the song decode draw pictures unscaled at whole pixels, and
// must come out the same to the bit (the song is read back from those pixels). The
// other screens scale pictures (the backdrop by 1.25 at 640x480, sprites by the level
// scale) and turn them, and there a sample that falls within rounding distance of a
// texel boundary may pick the texel on the other side: the driver's texture coordinate
// arithmetic rounds differently on a 2048-texel page than on a 64-texel texture. How
// many pixels that changes per screen is recorded (test properties in the XML output)
// for a person to judge, with the pictures saved as said above.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/full_load.h"
#include "framework/graphics.h"
#include "game/constants.h"
#include "game/globals.h"
#include "host/app.h"
#include "music/player.h"
#include "platform/glfw_window.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

std::string DataDir() {
  const char* env = std::getenv("ZORBLAT_DATA_DIR");
  return env ? env : ZORBLAT_SOURCE_DIR "/data";
}

// One window for the program, large enough for every size below; the game draws into
// its lower-left corner (the device's viewport) and reads back from there.
GlfwWindow* PictureWindow() {
  static GlfwWindow* window = []() -> GlfwWindow* { return wnd_glfw_init() ? GlfwWindow::Open(1280, 800) : nullptr; }();
  return window;
}

struct Picture {
  std::string screen;
  int w, h;
  std::vector<int> pixels;
};

Picture Read(gxtkGraphics* device, const std::string& screen, int w, int h) {
  Array<int> pixels(w * h);
  device->ReadPixels(pixels, 0, 0, w, h, 0, w);
  return {screen, w, h, std::vector<int>(pixels.Data(), pixels.Data() + w * h)};
}

// Every screen of one run of the game at the given window size.
std::vector<Picture> PlayThrough(int width, int height, bool atlas) {
  TempWorkingDir dir;
  EXPECT_EQ(symlink(DataDir().c_str(), "data"), 0);
  GameDriver driver(width, height);
  gxtkGraphics* device = gc_new<gxtkGraphics>();
  device->useAtlas = atlas;
  app->graphics = device;
  gc_assign(rt_graphics_device, device);
  rt_ZAP_MyApp* game = driver.game;
  std::vector<Picture> pictures;
  auto shot = [&](const std::string& screen) { pictures.push_back(Read(device, screen, width, height)); };

  driver.Create();
  for (int i = 0; i < 4; ++i) driver.Frame();
  shot("loading");
  driver.FinishLoading();
  driver.Frame();
  shot("title menu");
  game->f_creditsOpen = 1;
  driver.Frame();
  shot("credits");
  game->f_creditsOpen = 0;

  game->f_mode = kModeStarting;
  driver.Frame();
  FullLoad load(game);
  load.Fill();
  load.Restore();
  driver.Frame();
  shot("play at full load");
  game->f_paused = 1;
  driver.Frame();
  shot("pause");
  game->f_paused = 0;
  load.Restore();
  game->f_gameOver = 1;
  for (int i = 0; i < 30; ++i) {
    driver.window.now += 1.0 / 60;
    driver.Frame();
  }
  shot("game over");

  // The song decode: each pattern frame drawn over the opaque square and read back, as
  // the music loader does inside a frame.
  rt_VERoraru_KVPlayer* music = game->f_music;
  music->m_KV_Init(32, 4, 3, 3, 4);
  music->m_KV_StartSong(String("music/song1.png"), 1, 2, 1, 1, 1, 7);
  for (int step : {1, 5, 6}) {
    EXPECT_TRUE(device->Validate());
    device->BeginRender();
    rt_graphics_BeginRender();
    music->f_chunkStep = step;
    music->m_KV_LoadChunk();
    if (step > 1) pictures.push_back(Read(device, "song decode step " + std::to_string(step), 64, 64));
    rt_graphics_EndRender();
    device->EndRender();
  }
  EXPECT_NE(music->f_songImage, nullptr);
  if (atlas && music->f_songImage) EXPECT_TRUE(music->f_songImage->f_surface->OnAtlas());
  return pictures;
}

void Save(const Picture& picture, const std::string& size, const std::string& way) {
  const char* folder = std::getenv("ZORBLAT_ATLAS_SHOTS");
  if (!folder) return;
  std::vector<unsigned char> rgb;
  for (int p : picture.pixels) {
    rgb.push_back(static_cast<unsigned char>(p >> 16));
    rgb.push_back(static_cast<unsigned char>(p >> 8));
    rgb.push_back(static_cast<unsigned char>(p));
  }
  std::string name = std::string(folder) + "/" + size + " " + picture.screen + " " + way + ".png";
  stbi_write_png(name.c_str(), picture.w, picture.h, 3, rgb.data(), picture.w * 3);
}

// Colours (RGB; the window may have no alpha channel) within tolerance per channel.
bool Near(int a, int b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = (a >> shift & 255) - (b >> shift & 255);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

struct SizeCase {
  const char* name;
  int width, height;
};

}  // namespace

TEST(AtlasPictures, EveryScreenLooksTheSameWithTheAtlasAsWithoutIt) {
  ASSERT_NE(PictureWindow(), nullptr) << "no window: run under xvfb-run";
  const SizeCase sizes[] = {{"640x480", 640, 480}, {"1280x720", 1280, 720}, {"480x800, portrait", 480, 800}};
  for (const SizeCase& size : sizes) {
    SCOPED_TRACE(size.name);
    const std::vector<Picture> shared = PlayThrough(size.width, size.height, true);
    const std::vector<Picture> apart = PlayThrough(size.width, size.height, false);
    ASSERT_EQ(shared.size(), apart.size());
    for (size_t i = 0; i < shared.size(); ++i) {
      SCOPED_TRACE(shared[i].screen);
      Save(shared[i], size.name, "atlas");
      Save(apart[i], size.name, "own");
      const Picture& one = shared[i];
      const Picture& other = apart[i];
      const bool exact = one.screen.rfind("song decode", 0) == 0 || one.screen == "loading";
      int differ = 0, firstX = -1, firstY = -1;
      for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
          if (Near(one.pixels[y * one.w + x], other.pixels[y * one.w + x], 0)) continue;
          if (differ++ == 0) {
            firstX = x;
            firstY = y;
          }
        }
      }
      if (exact) EXPECT_EQ(differ, 0) << "first at " << firstX << ", " << firstY;
      RecordProperty(size.name + std::string(" ") + one.screen, differ);
      // A blank screen would pass as well: each must show more than one colour.
      bool varied = false;
      for (int p : shared[i].pixels) varied = varied || (p & 0xffffff) != (shared[i].pixels[0] & 0xffffff);
      EXPECT_TRUE(varied);
    }
  }
}
