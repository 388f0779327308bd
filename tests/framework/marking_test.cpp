// What the framework's objects keep alive through the collector: a font image grabbed
// from an atlas keeps the atlas, its frames and the shared surface; a sound keeps its
// sample. Two forced full collections from the context as the only root (the first
// also clears whatever earlier tests left grey) must destroy nothing reachable.
#include "framework/audio.h"
#include "framework_fixture.h"

namespace {

struct CountedSurface : gxtkSurface {
  static int destroyed;
  CountedSurface(int width, int height) : gxtkSurface(nullptr, width, height, 4) {}
  ~CountedSurface() override { ++destroyed; }
};
int CountedSurface::destroyed;

gc_object* extra_root;

void MarkTestRoots() {
  gc_enqueue(rt_graphics_context);
  gc_enqueue(extra_root);
}

// Still in one of the live lists (roots sit queued again right after a sweep).
bool Survived(const gc_object* obj) {
  for (const gc_object* list : {&gc_unmarked_list, &gc_queued_list, &gc_marked_list}) {
    for (const gc_object* o = list->next; o != list; o = o->next) {
      if (o == obj) return true;
    }
  }
  return false;
}

void FullCollection() {
  gc_mark();
  gc_force_sweep = 1;
  gc_collect();
}

TEST(FrameworkMarking, ReachableImagesAndSoundsSurviveFullCollections) {
  gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
  gc_set_root_marker(MarkTestRoots);

  CountedSurface::destroyed = 0;
  rt_graphics_Image* atlas =
      gc_new<rt_graphics_Image>()->m_Init(gc_new<CountedSurface>(64, 64), 1, rt_graphics_Image::PadX);
  rt_graphics_Image* glyphs = atlas->m_GrabImage(0, 0, 8, 8, 12, 0);
  rt_graphics_Image* strip = gc_new<rt_graphics_Image>()->m_Init(gc_new<CountedSurface>(32, 8), 4, 0);
  gc_assign(rt_graphics_context->f_font, glyphs);
  gc_assign(rt_graphics_context->f_defaultFont, strip);
  gc_new<rt_graphics_Image>()->m_Init(gc_new<CountedSurface>(8, 8), 1, 0);  // garbage from the start

  rt_audio_Sound* sound = gc_new<rt_audio_Sound>()->g_new(gc_new<gxtkSample>());
  extra_root = sound;

  FullCollection();
  FullCollection();

  EXPECT_EQ(CountedSurface::destroyed, 1);  // only the unreferenced image's surface
  for (rt_graphics_Image* image : {glyphs, atlas, strip}) {
    EXPECT_TRUE(Survived(image));
    EXPECT_TRUE(Survived(image->f_surface));
    EXPECT_TRUE(Survived(image->f_frames.GetRep()));
    for (int i = 0; i < image->f_frames.Length(); ++i) EXPECT_TRUE(Survived(image->f_frames[i])) << i;
  }
  // Frames intact: 7 frames fit the 62-pixel inner row, so frame 11 is row 2, column 5.
  EXPECT_EQ(glyphs->f_frames[11]->f_left, 33);
  EXPECT_EQ(glyphs->f_frames[11]->f_top, 8);
  EXPECT_TRUE(Survived(rt_graphics_context->f_stack.GetRep()));
  EXPECT_TRUE(Survived(sound));
  EXPECT_TRUE(Survived(sound->Sample()));

  gc_set_root_marker(nullptr);
  extra_root = nullptr;
}

}  // namespace
