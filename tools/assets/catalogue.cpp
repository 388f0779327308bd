// The generator's catalogue and the run that writes it all (see catalogue.h).
#include "catalogue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "art.h"
#include "song.h"
#include "sounds.h"

namespace assets {

const std::vector<ImageAsset>& imageAssets() {
  static const std::vector<ImageAsset> list = {
      {"tanks", 16, 16, 16, true, 0, paintTanks},
      {"bags", 16, 16, 16, true, 0, paintBags},
      {"xplod", 16, 16, 16, true, 0, paintExplosion},
      {"parts", 8, 8, 16, true, 0, paintParticles},
      {"menu", 256, 256, 4, true, 0, paintBackdrop},
      {"logo", 256, 128, 1, true, 0, paintLogo},
      {"common/VexoLogo", 256, 256, 1, true, 0, paintStudioLogo},
      {"common/icons", 32, 32, 16, true, 0, paintIcons},
      {"common/Buttons", 64, 64, 16, true, 0, paintButtons},
      {"common/icade", 64, 64, 2, true, 0, paintICade},
      {"common/dpad", 32, 32, 16, true, 0, paintPad},
      {"BadgesA", 64, 64, 64, true, 0, paintBadges},
      {"fonts/editundo", 16, 16, 128, true, 16, paintGameFont},
      {"brio_font", 10, 12, 96, false, 96, paintDefaultFont},
      {kSongName, 64, 64, 64, false, 8, paintSong},
  };
  return list;
}

const std::vector<SoundAsset>& soundAssets() {
  static const std::vector<SoundAsset> list = [] {
    std::vector<SoundAsset> l = {
        {"sfx/001.wav", sfxTick},    {"sfx/002.wav", sfxArrival}, {"sfx/003.wav", sfxThrow},
        {"sfx/004.wav", sfxPickup},  {"sfx/005.wav", sfxThud},    {"sfx/006.wav", sfxExplosion},
        {"sfx/095.wav", sfxTock},    {"sfx/098.wav", sfxBlip},    {"sfx/099.wav", sfxChime},
        {"inst/lead1.wav", instLead}, {"inst/accompany1.wav", instAccompany}, {"inst/bass1.wav", instBass},
    };
    for (int kit = 1; kit <= 2; ++kit)
      for (int pad = 1; pad <= 8; ++pad)
        l.push_back({"inst/d" + std::to_string(kit) + "-" + std::to_string(pad) + ".wav", drumSynth(kit, pad)});
    return l;
  }();
  return list;
}

std::string imageFile(const ImageAsset& asset, int level) {
  if (!asset.leveled) return asset.name + ".png";
  return asset.name + (level == 1 ? "" : level == 2 ? "-hd" : "-hd2") + ".png";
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
