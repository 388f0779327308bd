// A configuration file's reading and saving, and what a replay puts in its stead.
#include "host/conf_store.h"

#include <sys/stat.h>

#include <utility>

#include "host/state_file.h"

namespace {

// A read as a load with this limit would have made it.
RegularFile Within(RegularFile read, size_t maxBytes) {
  if (read.status == RegularFileStatus::kRead && read.bytes.size() > maxBytes) {
    read.status = RegularFileStatus::kTooLarge;
    read.bytes.clear();
  }
  return read;
}

// A link is refused as a FIFO is: a configuration file is the player's own file in the
// config folder, and a link there would have the game read (and replace) another.
bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

void ConfStore::Play(const std::string& text) {
  played_ = text;
  handedOver_.reset();
}

void ConfStore::EndPlayback() { played_.reset(); }

void ConfStore::HandOver(RegularFile read) { handedOver_ = std::move(read); }

void ConfStore::DropHandOver() { handedOver_.reset(); }

RegularFile ConfStore::Load(const std::string& path, size_t maxBytes) {
  if (played_) return Within(RegularFile{RegularFileStatus::kRead, *played_, 0}, maxBytes);
  if (handedOver_) {
    RegularFile read = std::move(*handedOver_);
    handedOver_.reset();
    return Within(std::move(read), maxBytes);
  }
  if (IsLink(path)) return RegularFile{RegularFileStatus::kNotRegular, std::string(), 0};
  return ReadRegularFile(path.c_str(), maxBytes);
}

int ConfStore::Save(const std::string& path, const std::string& text) {
  if (played_) return 0;
  // The text is ASCII (names and numbers only); decoding keeps it byte for byte.
  const String decoded = String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return SaveStateFile(path, decoded);
}
