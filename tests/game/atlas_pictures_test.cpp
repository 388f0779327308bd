// The game's screens drawn with its pictures on shared atlas pages and with a texture
// of their own each: loading, title menu, credits, play at full load, pause, game over
// and the song decode, at 640x480, 1280x720 and a portrait size. The game runs in the
// test process on the fake clock (so both runs play the same frames) with a real
// graphics device drawing into a real window. With ZORBLAT_ATLAS_SHOTS naming a folder,
// both runs' pictures are saved there as PNG files for a person to look at.
//
// The loading screen and the song decode draw pictures unscaled at whole pixels, and
// must come out the same to the bit (the song is read back from those pixels). The
// other screens scale pictures (the backdrop by 1.25 at 640x480, the high-resolution
// images by half, sprites by the level scale) and turn them. With nearest sampling, a
// sample point that falls on a texel edge, or within float rounding of one, may pick the
// texel on either side, and the driver's texture coordinate arithmetic rounds
// differently on a 2048-texel page than on a texture of the image's own size; at half
// scale every sample sits on such an edge. When shrunk, the texel not picked shows
// nowhere on screen, so the pictures alone cannot tell a tie from a fault. So the run
// without the atlas is also played with its texture coordinates nudged a small fraction
// of a texel each way, which settles ties the other way and moves no other sample. A
// pixel of the atlas run is explained when one of those runs shows its colour (within
// one unit per channel, for blending) at that pixel or one pixel away (a tie picked the
// other way when enlarged), or, where translucent layers overlap and each settled its
// own tie its own way, when each channel lies within the range the runs show around it.
// A wrong place on the page, a neighbour bleeding in, wrong frame offsets or wrong
// colours leave hundreds to thousands of pixels unexplained on these screens; ties
// leave a few (text at the portrait size, overlapping layers), hence a small allowance.
// How many pixels differ from the plain run and how many are unexplained per screen is
// recorded (test properties in the XML output) for a person to judge.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <algorithm>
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

// Texture coordinates moved by (du, dv) (fractions of a texture's size) on every draw
// while it lives: the device never sets the texture matrix, so it holds for a whole run.
class TextureNudge {
 public:
  TextureNudge(float du, float dv) {
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(du, dv, 0);
    glMatrixMode(GL_MODELVIEW);
  }
  ~TextureNudge() {
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
  }
};

// Every screen of one run of the game at the given window size.
std::vector<Picture> PlayThrough(int width, int height, bool atlas, float du = 0, float dv = 0) {
  TempWorkingDir dir;
  EXPECT_EQ(symlink(DataDir().c_str(), "data"), 0);
  GameDriver driver(width, height);
  gxtkGraphics* device = gc_new<gxtkGraphics>();
  device->SetUseAtlas(atlas);
  app->graphics = device;
  gc_assign(rt_graphics_device, device);
  rt_ZAP_MyApp* game = driver.game;
  TextureNudge nudge(du, dv);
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
  if (atlas && music->f_songImage) {
    EXPECT_TRUE(music->f_songImage->f_surface->OnAtlas());
  }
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

// Whether colour appears (within tolerance) in picture within one pixel of (x, y).
bool NearbyHas(const Picture& picture, int x, int y, int colour, int tolerance) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= picture.w || ny >= picture.h) continue;
      if (Near(picture.pixels[ny * picture.w + nx], colour, tolerance)) return true;
    }
  }
  return false;
}

// Whether each channel of colour lies within the range that channel takes within one
// pixel of (x, y) over the runs.
bool WithinNearbyRange(const std::vector<const Picture*>& runs, int x, int y, int colour) {
  for (int shift : {0, 8, 16}) {
    int lo = 255, hi = 0;
    for (const Picture* run : runs) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= run->w || ny >= run->h) continue;
          const int c = run->pixels[ny * run->w + nx] >> shift & 255;
          lo = std::min(lo, c);
          hi = std::max(hi, c);
        }
      }
    }
    const int c = colour >> shift & 255;
    if (c < lo - 1 || c > hi + 1) return false;
  }
  return true;
}

// The pixels where the atlas run differs from the plain run of the same screen, and
// those of them that no run with ties settled otherwise explains.
struct Difference {
  int differ = 0, unexplained = 0;
  int firstX = -1, firstY = -1;  // the first pixel that differs
  int badX = -1, badY = -1;      // the first one unexplained
};

Difference Compare(const Picture& atlas, const std::vector<const Picture*>& own) {
  Difference d;
  for (int y = 0; y < atlas.h; ++y) {
    for (int x = 0; x < atlas.w; ++x) {
      const int i = y * atlas.w + x, colour = atlas.pixels[i];
      if (Near(colour, own[0]->pixels[i], 0)) continue;
      if (d.differ++ == 0) {
        d.firstX = x;
        d.firstY = y;
      }
      bool explained = false;
      for (const Picture* run : own) explained = explained || NearbyHas(*run, x, y, colour, 1);
      if (!explained) explained = WithinNearbyRange(own, x, y, colour);
      if (explained) continue;
      if (d.unexplained++ == 0) {
        d.badX = x;
        d.badY = y;
      }
    }
  }
  return d;
}

struct SizeCase {
  const char* name;
  int width, height;
};

}  // namespace

TEST(AtlasPictures, EveryScreenLooksTheSameWithTheAtlasAsWithoutIt) {
  ASSERT_NE(PictureWindow(), nullptr) << "no window: run under xvfb-run";
  const SizeCase sizes[] = {{"640x480", 640, 480}, {"1280x720", 1280, 720}, {"480x800, portrait", 480, 800}};
  // Far above float rounding, far below a texel: 1/8 of one on a 2048-texel texture.
  const float kTie = 1.0f / 16384;
  const float nudges[][2] = {{kTie, kTie}, {kTie, -kTie}, {-kTie, kTie}, {-kTie, -kTie}};
  // At most 8 per screen seen on llvmpipe; a displaced or discoloured picture leaves more.
  const int kStrayPixels = 12;
  for (const SizeCase& size : sizes) {
    SCOPED_TRACE(size.name);
    const std::vector<Picture> shared = PlayThrough(size.width, size.height, true);
    std::vector<std::vector<Picture>> apart{PlayThrough(size.width, size.height, false)};
    for (const auto& nudge : nudges) apart.push_back(PlayThrough(size.width, size.height, false, nudge[0], nudge[1]));
    for (const std::vector<Picture>& run : apart) ASSERT_EQ(run.size(), shared.size());
    for (size_t i = 0; i < shared.size(); ++i) {
      SCOPED_TRACE(shared[i].screen);
      Save(shared[i], size.name, "atlas");
      Save(apart[0][i], size.name, "own");
      const Picture& one = shared[i];
      std::vector<const Picture*> own;
      for (const std::vector<Picture>& run : apart) own.push_back(&run[i]);
      const bool exact = one.screen.rfind("song decode", 0) == 0 || one.screen == "loading";
      const Difference d = Compare(one, own);
      if (exact) {
        EXPECT_EQ(d.differ, 0) << "first at " << d.firstX << ", " << d.firstY;
      }
      EXPECT_LE(d.unexplained, kStrayPixels) << "of " << d.differ << " differing; first at " << d.badX << ", " << d.badY
                                  << ": atlas " << std::hex << (one.pixels[d.badY * one.w + d.badX] & 0xffffff)
                                  << ", own " << (own[0]->pixels[d.badY * one.w + d.badX] & 0xffffff);
      RecordProperty(size.name + std::string(" ") + one.screen, d.differ);
      RecordProperty(size.name + std::string(" ") + one.screen + " unexplained", d.unexplained);
      // A blank screen would pass as well: each must show more than one colour.
      bool varied = false;
      for (int p : shared[i].pixels) varied = varied || (p & 0xffffff) != (shared[i].pixels[0] & 0xffffff);
      EXPECT_TRUE(varied);
    }
  }
}
