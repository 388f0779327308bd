// The replay format: every record kind written and read back unchanged, a file cut at
// any byte read as cut short (never past its end), and files no writer makes refused
// as damaged or of another version, with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/replay_reader.h"
#include "framework/replay_writer.h"

namespace {

// Every header field set, plus two settings, one with a dotted key;
// EveryRecordKindReadsBackAsWritten expects exactly these values back.
ReplayHeader SampleHeader() {
  ReplayHeader header;
  header.gameVersion = "1.2.3";
  header.width = 1280;
  header.height = 720;
  header.seed = 0xdeadbeef;
  header.SetSetting("music", "1");
  header.SetSetting("keys.fire", "32");
  return header;
}

// A record of the given kind with every other field left at its default.
ReplayRecord Kind(ReplayKind kind) {
  ReplayRecord record;
  record.kind = kind;
  return record;
}

// One record of every kind, with values at the edges of their fields. The hash record
// needs an update before it, so the updates come first.
std::vector<ReplayRecord> EveryKind() {
  std::vector<ReplayRecord> records;
  records.push_back(Kind(ReplayKind::kCreate));
  ReplayRecord size = Kind(ReplayKind::kSize);
  // The largest side the format allows, with the smallest, 1; the 'zero width' and 'side too long'
  // cases below refuse sides beyond these.
  size.width = kReplayMaxSide;
  size.height = 1;
  records.push_back(size);

  ReplayRecord still = Kind(ReplayKind::kUpdate);  // nothing changed at all
  records.push_back(still);
  ReplayRecord busy = Kind(ReplayKind::kUpdate);
  // Key codes and states from 0 to 511, the top one accepted; the 'key code 512' and 'key state
  // 512' cases show 512 refused.
  busy.input.keys = {{0, 0}, {1, 257}, {27, 256}, {511, 511}, {384, 1}};
  // A plain letter, a character under 65536, one above it that needs more than 16 bits, and the
  // largest character the format takes.
  busy.input.chars = {'a', 0x263a, 65536 + 38, kReplayMaxChar};
  busy.input.mouseMoved = true;
  // Negative zero: Describe compares the raw bits, so the sign has to survive the round trip.
  busy.input.mouseX = -0.0f;
  busy.input.mouseY = -kReplayMaxPointer;
  busy.input.joystickChanged = true;
  busy.input.joyPresent = 1;
  // The smallest subnormal float among the axes checks that tiny values come back bit for bit, not
  // flushed to zero.
  const float axes[6] = {-1, 1, 0.5f, -0.25f, std::numeric_limits<float>::denorm_min(), 0};
  // Describe reads joy as 24 bytes, six floats, so all six axes are set here.
  std::memcpy(busy.input.joy, axes, sizeof axes);
  records.push_back(busy);
  ReplayRecord charsOnly = Kind(ReplayKind::kUpdate);
  // 32 characters and no other change; the '33 characters' case below is refused.
  charsOnly.input.chars.assign(32, 'z');
  records.push_back(charsOnly);

  records.push_back(Kind(ReplayKind::kRender));
  records.push_back(Kind(ReplayKind::kSuspend));
  records.push_back(Kind(ReplayKind::kResume));
  // Clock values at the edges of int; the 'clock beyond int' case shows anything past them is
  // refused.
  for (int64_t ms : {int64_t(0), int64_t(-1), int64_t(std::numeric_limits<int>::min()),
                     int64_t(std::numeric_limits<int>::max())}) {
    ReplayRecord clock = Kind(ReplayKind::kClock);
    clock.value = ms;
    records.push_back(clock);
  }
  ReplayRecord text = Kind(ReplayKind::kStateText);
  // Built with an explicit length of 9 so the embedded NUL and the 0xff byte stay in; a plain C
  // string would end at the NUL.
  text.text = std::string("1|2|3|\0|\xff", 9);
  records.push_back(text);
  records.push_back(Kind(ReplayKind::kStateText));  // an empty text
  ReplayRecord names = Kind(ReplayKind::kKeyNames);
  // Line breaks and non-ASCII bytes in the text must come back unchanged.
  names.text = "87 z\n50 \xc3\xa9\n";
  records.push_back(names);
  ReplayRecord save = Kind(ReplayKind::kSaveResult);
  save.value = -2;
  records.push_back(save);
  ReplayRecord hash = Kind(ReplayKind::kHash);
  // Update 3, which exists because three update records come before this one; the 'hash before any
  // update' case refuses a hash for an update not yet read.
  hash.value = 3;
  hash.hash = 0xffffffffu;
  records.push_back(hash);
  ReplayRecord reply = Kind(ReplayKind::kNetReply);
  reply.value = 7;
  reply.status = 201;
  reply.text = "{\"rank\":3}";
  records.push_back(reply);
  ReplayRecord offline = Kind(ReplayKind::kNetReply);  // no answer, no body
  offline.value = 1;
  records.push_back(offline);
  ReplayRecord largest = Kind(ReplayKind::kNetReply);
  // Every bound of a reply at once: the largest request number, status and body; one byte more of
  // body is refused in ANetworkReplyBodyOverItsLimitIsDamaged.
  largest.value = std::numeric_limits<int>::max();
  largest.status = kReplayMaxNetStatus;
  largest.text.assign(kReplayMaxNetBody, 'x');
  records.push_back(largest);
  ReplayRecord end = Kind(ReplayKind::kEnd);
  end.ending = ReplayEnding::kRuntimeError;
  // Must equal the three updates written, since the 'end with wrong update count' case shows the
  // reader checks it.
  end.updates = 3;
  end.score = -7;
  end.hash = 0x01020304;
  end.value = 11;
  end.text = "Image frame outside surface";
  records.push_back(end);
  return records;
}

// Writes the header and then each record in order, returning the writer's bytes.
std::vector<uint8_t> Write(const ReplayHeader& header, const std::vector<ReplayRecord>& records) {
  ReplayWriter writer;
  writer.Header(header);
  for (const ReplayRecord& record : records) writer.Record(record);
  return writer.Bytes();
}

// What a record means, as text, for comparing a record read with the one written.
std::string Describe(const ReplayRecord& r) {
  // Every description starts with the kind's number, so records of different kinds never describe
  // alike.
  std::string text = std::to_string(static_cast<int>(r.kind));
  switch (r.kind) {
    case ReplayKind::kUpdate: {
      for (const auto& [code, state] : r.input.keys) text += " k" + std::to_string(code) + "=" + std::to_string(state);
      for (int c : r.input.chars) text += " c" + std::to_string(c);
      // Floats are described by their bits, so 0.0 and -0.0 tell apart; bits 0 and 1 are the
      // pointer, 2 to 7 the six axes.
      uint32_t bits[8] = {};
      std::memcpy(bits, &r.input.mouseX, 4);
      std::memcpy(bits + 1, &r.input.mouseY, 4);
      std::memcpy(bits + 2, r.input.joy, 24);
      // Pointer and joystick fields are only described when their flags are set, so values under a
      // cleared flag do not count.
      if (r.input.mouseMoved) text += " m" + std::to_string(bits[0]) + "," + std::to_string(bits[1]);
      if (r.input.joystickChanged) {
        text += " j" + std::to_string(r.input.joyPresent);
        for (int i = 2; i < 8; ++i) text += "," + std::to_string(bits[i]);
      }
      break;
    }
    case ReplayKind::kSize: text += " " + std::to_string(r.width) + "x" + std::to_string(r.height); break;
    case ReplayKind::kClock:
    case ReplayKind::kSaveResult: text += " " + std::to_string(r.value); break;
    case ReplayKind::kStateText:
    case ReplayKind::kKeyNames: text += " '" + r.text + "'"; break;
    case ReplayKind::kHash: text += " " + std::to_string(r.value) + " " + std::to_string(r.hash); break;
    case ReplayKind::kNetReply:
      text += " #" + std::to_string(r.value) + " " + std::to_string(r.status) + " '" + r.text + "'";
      break;
    case ReplayKind::kEnd:
      text += " " + std::to_string(static_cast<int>(r.ending)) + " " + std::to_string(r.updates) + " " +
              std::to_string(r.score) + " " + std::to_string(r.hash) + " " + std::to_string(r.value) + " '" + r.text +
              "'";
      break;
    // Kinds without a case here, such as create, render, suspend and resume, are described by
    // their number alone.
    default: break;
  }
  return text;
}

struct ReadBack {
  ReplayStatus headerStatus;
  ReplayHeader header;
  std::vector<ReplayRecord> records;
  ReplayStatus last;  // the status that ended reading
  std::string problem;
  // Where the reader stood when reading stopped, taken from Offset().
  size_t offset;
};

// Reads the header, then records until Next stops returning kOk; with a bad header no record is
// read and last keeps the header's status.
ReadBack ReadAll(const std::vector<uint8_t>& bytes) {
  ReadBack back;
  ReplayReader reader(bytes.data(), bytes.size());
  back.headerStatus = reader.ReadHeader(&back.header);
  back.last = back.headerStatus;
  if (back.headerStatus == ReplayStatus::kOk) {
    ReplayRecord record;
    while ((back.last = reader.Next(&record)) == ReplayStatus::kOk) back.records.push_back(record);
    // Once stopped, it says the same again.
    EXPECT_EQ(reader.Next(&record), back.last);
  }
  // Problem and position are taken after reading has stopped, so they describe whatever ended it.
  back.problem = reader.Problem();
  back.offset = reader.Offset();
  return back;
}

TEST(ReplayFormat, EveryRecordKindReadsBackAsWritten) {
  const ReplayHeader header = SampleHeader();
  const std::vector<ReplayRecord> records = EveryKind();
  const ReadBack back = ReadAll(Write(header, records));
  ASSERT_EQ(back.headerStatus, ReplayStatus::kOk) << back.problem;
  EXPECT_EQ(back.header.gameVersion, "1.2.3");
  EXPECT_EQ(back.header.width, 1280);
  EXPECT_EQ(back.header.height, 720);
  EXPECT_EQ(back.header.seed, 0xdeadbeefu);
  EXPECT_EQ(back.header.Setting("music"), "1");
  EXPECT_EQ(back.header.Setting("keys.fire"), "32");
  // The second argument is what Setting gives for a key that is not there.
  EXPECT_EQ(back.header.Setting("absent", "none"), "none");
  EXPECT_EQ(back.last, ReplayStatus::kFinished) << back.problem;
  // ASSERT so the loop below never indexes past the records read.
  ASSERT_EQ(back.records.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(Describe(back.records[i]), Describe(records[i])) << "record " << i;
  }
}

TEST(ReplayFormat, ASettingSetAgainReplacesItsValue) {
  ReplayHeader header;
  header.SetSetting("music", "0");
  // A key that begins with the other: setting music again must change music only.
  header.SetSetting("musical", "7");
  header.SetSetting("music", "1");
  EXPECT_EQ(header.Setting("music"), "1");
  EXPECT_EQ(header.Setting("musical"), "7");
  // A prefix of a stored key finds nothing and gives the empty default.
  EXPECT_EQ(header.Setting("musi"), "");
}

// A value holding lines (a whole controls file) stays one setting and comes back byte
// for byte, leaving the settings around it as they were.
TEST(ReplayFormat, ASettingsValueKeepsItsLinesAndBackslashes) {
  // Values with raw newlines, CR LF, literal backslashes, a trailing backslash and lines shaped
  // like other settings, the last trying to set music to 0.
  const std::string values[] = {"", "a\nb", "fire = F\nforward = Up\n", "\\n is not a line", "\r\n\\", "ends in \\",
                                "x=y\nmusic=0"};
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    ReplayHeader header = SampleHeader();
    header.SetSetting("controls", value);
    header.SetSetting("speed", "2");
    // One record is enough; only the header is checked.
    const ReadBack back = ReadAll(Write(header, {Kind(ReplayKind::kCreate)}));
    ASSERT_EQ(back.headerStatus, ReplayStatus::kOk) << back.problem;
    EXPECT_EQ(back.header.Setting("controls", "absent"), value);
    EXPECT_EQ(back.header.Setting("music"), "1");
    EXPECT_EQ(back.header.Setting("speed"), "2");
    EXPECT_EQ(back.header.Setting("keys.fire"), "32");
    // Four settings and four newlines: a newline inside a value is not stored as a raw line break.
    EXPECT_EQ(std::count(back.header.settings.begin(), back.header.settings.end(), '\n'), 4);
  }
}

// A killed game leaves any prefix; every one reads as cut short (or, once the trailer
// is whole, as finished), and only records that were complete come out.
TEST(ReplayFormat, AFileCutAtEveryByteIsCutShortNeverMisread) {
  const std::vector<ReplayRecord> records = EveryKind();
  const std::vector<uint8_t> bytes = Write(SampleHeader(), records);
  size_t headerEnd = 0;
  {
    ReplayReader reader(bytes.data(), bytes.size());
    ReplayHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), ReplayStatus::kOk);
    // Where a good header ends in the full file; cuts before it cannot reach the records.
    headerEnd = reader.Offset();
  }
  // cut == bytes.size() is the whole file, the only one expected to finish.
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // Its own copy, so a read past the end is a sanitizer report, not a silent pass.
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + cut);
    const ReadBack back = ReadAll(prefix);
    // The header is incomplete here, so no record is read and only the header status is checked.
    if (cut < headerEnd) {
      EXPECT_EQ(back.headerStatus, ReplayStatus::kCutShort) << back.problem;
      continue;
    }
    EXPECT_EQ(back.last, cut == bytes.size() ? ReplayStatus::kFinished : ReplayStatus::kCutShort) << back.problem;
    // Records handed out must be a prefix of those written, and never more of them.
    ASSERT_LE(back.records.size(), records.size());
    for (size_t i = 0; i < back.records.size(); ++i) EXPECT_EQ(Describe(back.records[i]), Describe(records[i]));
    // The reader never reports a position past the bytes it was given.
    EXPECT_LE(back.offset, cut);
  }
}

TEST(ReplayFormat, AnotherFormatVersionIsRefusedBeforeAnyRecord) {
  std::vector<uint8_t> bytes = Write(SampleHeader(), EveryKind());
  bytes[4] = static_cast<uint8_t>(kReplayFormatVersion + 1);  // the version's one varint byte
  const ReadBack back = ReadAll(bytes);
  EXPECT_EQ(back.headerStatus, ReplayStatus::kOtherVersion);
  // The problem names both versions, the file's first.
  EXPECT_EQ(back.problem, "format version " + std::to_string(kReplayFormatVersion + 1) +
                              ", this game reads version " + std::to_string(kReplayFormatVersion));
}

// Bytes after a good header, each holding a field no writer makes.
TEST(ReplayFormat, ImpossibleFieldsAreDamagedWithTheirReason) {
  // records are the raw bytes placed after the header; problem is the start of the expected
  // message.
  struct Case {
    const char* name;
    std::vector<uint8_t> records;
    const char* problem;
  } cases[] = {
      {"unknown kind", {0x00}, "unknown record kind 0"},
      {"kind past the end", {0x0e}, "unknown record kind 14"},
      {"reply to request 0", {0x0d, 0x00, 0xc8, 0x01, 0x00}, "a reply to request 0"},
      {"reply status 1000", {0x0d, 0x01, 0xe8, 0x07, 0x00}, "a reply status of 1000"},
      {"unknown update flag", {0x02, 0x10}, "unknown update flags"},
      {"key code 512", {0x02, 0x01, 0x01, 0x80, 0x04, 0x00}, "key code 512"},
      {"key state 512", {0x02, 0x01, 0x01, 0x01, 0x80, 0x04}, "key state 512"},
      {"no key changes", {0x02, 0x01, 0x00}, "a count of 0 key changes"},
      {"33 characters", {0x02, 0x02, 0x21}, "a count of 33 characters"},
      {"joystick presence 2", {0x02, 0x08, 0x02}, "a joystick presence of 2"},
      {"zero width", {0x06, 0x00, 0x01}, "a window side of 0"},
      {"side too long", {0x06, 0x80, 0x80, 0x04, 0x01}, "a window side of 65536"},
      {"hash before any update", {0x0a, 0x01, 0, 0, 0, 0}, "a hash for update 1 after 0 updates"},
      {"clock beyond int", {0x07, 0x80, 0x80, 0x80, 0x80, 0x10}, "a number out of range"},
      {"number beyond 64 bits", {0x07, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
       "a number too large"},
      {"endless number", {0x07, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x81, 0x01},
       "a number too long"},
      {"end with wrong update count", {0x02, 0x00, 0x0b, 0x00, 0x05, 0x00, 0, 0, 0, 0, 0x00, 0x00},
       "an end after 5 updates where 1 were read"},
      {"unknown ending", {0x0b, 0x03, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00}, "an unknown ending"},
      {"bytes after the end", {0x0b, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x01}, "bytes after the end"},
      {"character beyond Unicode", {0x02, 0x02, 0x01, 0x80, 0x80, 0x44}, "a character out of range"},
      {"pointer not a number", {0x02, 0x04, 0x00, 0x00, 0xc0, 0x7f, 0, 0, 0, 0}, "a pointer position out of range"},
      {"pointer infinitely far", {0x02, 0x04, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0xff}, "a pointer position out of range"},
      {"pointer too far", {0x02, 0x04, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x4a}, "a pointer position out of range"},
      {"axis past full tilt", {0x02, 0x08, 0x01, 0x00, 0x00, 0xc0, 0x3f}, "a joystick axis out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's bytes go straight after what Write makes for this header and no records.
    std::vector<uint8_t> bytes = Write(SampleHeader(), {});
    bytes.insert(bytes.end(), c.records.begin(), c.records.end());
    const ReadBack back = ReadAll(bytes);
    ASSERT_EQ(back.headerStatus, ReplayStatus::kOk);
    // Every case stops as damaged, whatever records came before the bad field.
    EXPECT_EQ(back.last, ReplayStatus::kDamaged);
    // rfind at 0 is a prefix match: the problem must start with the expected text and may say
    // more.
    EXPECT_EQ(back.problem.rfind(c.problem, 0), 0u) << back.problem;
    // Nothing damaged is handed out, the trailer included: written back, the records
    // read would end the file another way.
    for (const ReplayRecord& record : back.records) EXPECT_NE(record.kind, ReplayKind::kEnd);
  }
}

TEST(ReplayFormat, ANetworkReplyBodyOverItsLimitIsDamaged) {
  ReplayRecord reply;
  reply.kind = ReplayKind::kNetReply;
  reply.value = 2;
  reply.status = 200;
  // One byte over the body limit; the message reports 65537, so this expects kReplayMaxNetBody to
  // be 65536.
  reply.text.assign(kReplayMaxNetBody + 1, 'x');
  const ReadBack back = ReadAll(Write(SampleHeader(), {reply}));
  ASSERT_EQ(back.headerStatus, ReplayStatus::kOk);
  EXPECT_EQ(back.last, ReplayStatus::kDamaged);
  EXPECT_EQ(back.problem.rfind("a reply body of 65537 bytes", 0), 0u) << back.problem;
  // The damaged reply is the only record, and it is not handed out.
  EXPECT_TRUE(back.records.empty());
}

// Whatever a reader hands out writes back to bytes that end the same way: finished
// when the trailer was among the records, else cut short.
TEST(ReplayFormat, RecordsReadWriteBackToTheSameEnding) {
  const std::vector<uint8_t> whole = Write(SampleHeader(), EveryKind());
  std::vector<std::vector<uint8_t>> files = {whole};
  std::vector<uint8_t> trailing = whole;
  trailing.push_back(0x01);  // a create record after the trailer
  files.push_back(trailing);
  // Dropping the last 3 bytes leaves the trailer incomplete.
  files.emplace_back(whole.begin(), whole.end() - 3);
  for (const std::vector<uint8_t>& bytes : files) {
    const ReadBack first = ReadAll(bytes);
    ASSERT_EQ(first.headerStatus, ReplayStatus::kOk);
    // The header and records read are written again and read a second time.
    const ReadBack again = ReadAll(Write(first.header, first.records));
    // Anything but finished, damaged included, must come back cut short, since the trailer is only
    // handed out when the file finished.
    EXPECT_EQ(again.last, first.last == ReplayStatus::kFinished ? ReplayStatus::kFinished : ReplayStatus::kCutShort)
        << first.problem;
    // The same number of records both times: none lost or added by writing back.
    EXPECT_EQ(again.records.size(), first.records.size());
  }
}

// Any byte of the header changed, any way, is never read as a good header: the check
// or the field it lands in says so, and the problem names the field.
TEST(ReplayFormat, AChangedHeaderByteIsNeverAccepted) {
  const std::vector<uint8_t> bytes = Write(SampleHeader(), EveryKind());
  size_t headerEnd = 0;
  {
    ReplayReader reader(bytes.data(), bytes.size());
    ReplayHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), ReplayStatus::kOk);
    headerEnd = reader.Offset();
  }
  // Each bit of each header byte is flipped on its own, headerEnd times 8 files.
  for (size_t at = 0; at < headerEnd; ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<uint8_t> changed = bytes;
      changed[at] ^= static_cast<uint8_t>(1 << bit);
      ReplayReader reader(changed.data(), changed.size());
      ReplayHeader header;
      const ReplayStatus status = reader.ReadHeader(&header);
      // ASSERT stops at the first flip read as good, instead of repeating the failure for every
      // later bit.
      ASSERT_NE(status, ReplayStatus::kOk) << "byte " << at << " bit " << bit;
      // Flips inside the magic are only checked for not being accepted; other statuses such as cut
      // short are not held to the field-naming message.
      if (status == ReplayStatus::kDamaged && at >= sizeof kReplayMagic) {
        EXPECT_EQ(reader.Problem().rfind("a damaged header (", 0), 0u) << reader.Problem();
      }
    }
  }
}

TEST(ReplayFormat, HeadersThatAreNoReplayOrCutShort) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    ReplayStatus status;
    const char* problem;
  } cases[] = {
      {"empty", {}, ReplayStatus::kCutShort, "empty"},
      {"half the magic", {'Z', 'R'}, ReplayStatus::kCutShort, "cut short in the header"},
      {"a PNG", {0x89, 'P', 'N', 'G', 0x0d, 0x0a}, ReplayStatus::kDamaged, "not a replay file"},
      {"one wrong byte", {'Z'}, ReplayStatus::kCutShort, "cut short in the header"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, ReplayStatus::kDamaged, "not a replay file"},
      {"no size", {'Z', 'R', 'P', 'L', 0x02, 0x00}, ReplayStatus::kCutShort, "cut short in the header"},
      {"a version string longer than the file", {'Z', 'R', 'P', 'L', 0x02, 0x7f, 'a'}, ReplayStatus::kCutShort,
       "cut short in the header"},
      {"zero height", {'Z', 'R', 'P', 'L', 0x02, 0x00, 0x01, 0x00}, ReplayStatus::kDamaged,
       "a damaged header (the window size): a window side of 0"},
      {"a version that is no text", {'Z', 'R', 'P', 'L', 0x02, 0x02, 0x01, 0x02, 0x01, 0x01}, ReplayStatus::kDamaged,
       "a damaged header (the game version)"},
      {"a setting without its value", {'Z', 'R', 'P', 'L', 0x02, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0x06, 'm', 'u', 's',
       'i', 'c', '\n'}, ReplayStatus::kDamaged, "a damaged header (the settings): settings line 1 is not key=value"},
      {"no check", {'Z', 'R', 'P', 'L', 0x02, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0x00, 0x01}, ReplayStatus::kCutShort,
       "cut short in the header (the header's check)"},
      {"a wrong check", {'Z', 'R', 'P', 'L', 0x02, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0x00, 1, 2, 3, 4},
       ReplayStatus::kDamaged, "a damaged header (the header's check)"},
  };
  // Each case is a whole file; the header status and the start of the problem are checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadBack back = ReadAll(c.bytes);
    EXPECT_EQ(back.headerStatus, c.status);
    EXPECT_EQ(back.problem.rfind(c.problem, 0), 0u) << back.problem;
  }
}

}  // namespace
