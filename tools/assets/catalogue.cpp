// The generator's catalogue and the run that writes it all (see catalogue.h).
#include "catalogue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "art.h"
#include "game/asset_table.h"  // the frame sizes and counts the game cuts its files into
#include "song.h"
#include "sounds.h"

namespace assets {

namespace {

// A picture the game loads: its name, frame size and count come from the game's
// asset table, so the file always cuts into the frames the loader asks for.
ImageAsset loaded(int slot, int columns, void (*paint)(Sheet&)) {
  const ZapAsset* row = ZapFindAsset(false, slot);
  if (!row) throw std::logic_error("no asset table row for image slot " + std::to_string(slot));
  return {row->name, row->frameWidth, row->frameHeight, row->frames, true, columns, paint};
}

// An effect the game loads, written where the loader looks for it.
SoundAsset effect(int slot, std::function<Sound()> make) {
  if (!ZapFindAsset(true, slot)) throw std::logic_error("no asset table row for sound slot " + std::to_string(slot));
  return {ZapSoundFile(slot), std::move(make)};
}

}  // namespace

const std::vector<ImageAsset>& imageAssets() {
  static const std::vector<ImageAsset> list = {
      loaded(kImageTanks, 0, paintTanks),
      loaded(kImageBags, 0, paintBags),
      loaded(kImageExplosion, 0, paintExplosion),
      loaded(kImageParts, 0, paintParticles),
      loaded(kImageBackdrop, 0, paintBackdrop),
      loaded(kImageTitleLogo, 0, paintLogo),
      loaded(kImageMakerLogo, 0, paintStudioLogo),
      loaded(kImageIcons, 0, paintIcons),
      loaded(kImageButtons, 0, paintButtons),
      loaded(kImageICade, 0, paintICade),
      loaded(kImageDpad, 0, paintPad),
      loaded(kImageBadges, 0, paintBadges),
      loaded(kImageFont, 16, paintGameFont),
      {"brio_font", 10, 12, 96, false, 96, paintDefaultFont},
      {kSongName, 64, 64, 64, false, 8, paintSong},
  };
  return list;
}

const std::vector<SoundAsset>& soundAssets() {
  static const std::vector<SoundAsset> list = [] {
    std::vector<SoundAsset> l;
    for (const EffectSynth& synth : effectSynths()) l.push_back(effect(synth.slot, synth.make));
    l.push_back({"inst/lead1.wav", instLead});
    l.push_back({"inst/accompany1.wav", instAccompany});
    l.push_back({"inst/bass1.wav", instBass});
    for (int kit = 1; kit <= 2; ++kit)
      for (int pad = 1; pad <= 8; ++pad)
        l.push_back({"inst/d" + std::to_string(kit) + "-" + std::to_string(pad) + ".wav", drumSynth(kit, pad)});
    return l;
  }();
  return list;
}

std::string imageFile(const ImageAsset& asset, int level) {
  if (!asset.leveled) return asset.name + ".png";
  return ZapImageFile(asset.name.c_str(), level);
}

void generateAll(const std::string& outDir) {
  // Independent jobs, run on two threads: each writes its own file, so the
  // output does not depend on the order they finish in.
  struct Job {
    double cost;  // roughly, the pixels or samples it makes
    std::function<void()> run;
  };
  std::vector<Job> jobs;
  for (const ImageAsset& asset : imageAssets()) {
    for (int level : {1, 2, 4}) {
      if (!asset.leveled && level != 1) continue;
      double cost = double(asset.frameW) * asset.frameH * asset.count * level * level;
      jobs.push_back({cost, [&asset, level, outDir] {
                        Sheet sheet(asset.frameW, asset.frameH, asset.count, level, asset.columns);
                        asset.paint(sheet);
                        writePng(outDir + "/" + imageFile(asset, level), sheet.image());
                      }});
    }
  }
  for (const SoundAsset& sound : soundAssets())
    jobs.push_back({1000, [&sound, outDir] { writeWav(outDir + "/" + sound.path, sound.make()); }});
  // The biggest first, so the two threads finish together.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  makeDirs(outDir);
  std::thread helper(worker);
  worker();
  helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assets
