// ReplayReader: reads the bytes ReplayWriter wrote, one record at a time, from memory.
// Any bytes at all are safe to give it: a file that ends inside the header or a record
// is "cut short" (as a killed game leaves it); a field that cannot be right (an unknown
// record kind, a key code beyond the device's, a size of 0, a pointer position that is
// not a number, a header whose check does not match) is "damaged", with the field and
// the byte offset where it was found; a file of another format version is refused
// before any record is read. The trailer is the last record or the file is damaged, so
// whatever records a reader hands out, written back, end the same way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/replay_records.h"

enum class ReplayStatus {
  kOk,            // a header or record was read
  kFinished,      // the trailer was read before and nothing follows it
  kCutShort,      // the bytes end before the trailer
  kDamaged,       // a field that no writer makes; see Problem()
  kOtherVersion,  // a replay of another format version
};

class ReplayReader {
 public:
  ReplayReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // Call first, once. kOk, kCutShort, kDamaged (not a replay) or kOtherVersion.
  ReplayStatus ReadHeader(ReplayHeader* header);
  // The next record: kOk with *record filled (the trailer too, as kind kEnd, only when
  // no byte follows it: else kDamaged); after the trailer kFinished; kCutShort when the
  // bytes end first. Once not kOk, every later call says the same.
  ReplayStatus Next(ReplayRecord* record);

  // Whether the next record's kind byte says kind, without reading the record: cheap
  // enough to ask before every record, though the record itself may still prove cut
  // short or damaged when read.
  bool NextIs(ReplayKind kind) const {
    return stuck_ == ReplayStatus::kOk && !ended_ && pos_ < size_ && data_[pos_] == static_cast<uint8_t>(kind);
  }

  // Why the last call did not say kOk, in a few words ("cut short after update 12").
  const std::string& Problem() const { return problem_; }
  // Offset of the first byte not yet read; after an error, where it was found.
  size_t Offset() const { return pos_; }
  // Complete updates read so far.
  int64_t Updates() const { return updates_; }
  uint32_t Version() const { return version_; }

 private:
  bool Need(size_t n);
  bool Byte(uint8_t* out);
  bool Varint(uint64_t* out);
  bool Signed(int64_t* out);
  bool SignedInt(int* out);
  bool Word(uint32_t* out);
  bool Float(float* out);
  bool Bounded(float* out, float limit, const char* what);
  bool Text(std::string* out);
  bool Side(int* out);
  bool Input(ReplayInputDelta* input);
  bool Damaged(const std::string& why);
  ReplayStatus Fail(ReplayStatus status);
  ReplayStatus HeaderFailed(const char* field);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  int64_t updates_ = 0;
  uint32_t version_ = 0;
  bool cut_ = false;      // a read ran past the end
  bool damaged_ = false;  // a field was impossible
  bool ended_ = false;    // the trailer was read
  ReplayStatus stuck_ = ReplayStatus::kOk;
  std::string problem_;
};
