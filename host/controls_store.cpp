// The controls file: its place, and its one store.
#include "host/controls_store.h"

#include <utility>

#include "host/conf_store.h"
#include "host/config_folder.h"

namespace {

// One store behind every function below, made on first use, so a Play or HandOver made in one call
// is seen by later loads and saves.
ConfStore& Store() {
  static ConfStore store;
  return store;
}

}  // namespace

std::string ControlsFilePath() { return ConfigFilePath(kControlsFileName); }

void PlayControlsText(const std::string& text) { Store().Play(text); }

void EndControlsPlayback() { Store().EndPlayback(); }

void HandOverControlsRead(RegularFile read) { Store().HandOver(std::move(read)); }

void DropControlsHandOver() { Store().DropHandOver(); }

// Goes through the store: playback text first, then a handed-over read, and only then the file.
RegularFile LoadControlsText(const std::string& path, size_t maxBytes) { return Store().Load(path, maxBytes); }

int SaveControlsText(const std::string& path, const std::string& text) { return Store().Save(path, text); }
