// The board's requests and answers, and the outbox of runs kept for later.
#include "host/board_client.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <set>

#include "framework/replay_records.h"
#include "host/json_reader.h"
#include "host/net_door.h"
#include "host/replay_tap.h"
#include "host/state_file.h"
#include "platform/regular_file.h"
#include "platform/safe_write.h"
#include "runtime/errors.h"

namespace {

// ReadKeptRun refuses any file not starting with this line, so files in the folder that
// KeptRunText did not write are passed over.
constexpr const char* kKeptRunMagic = "zorblat-kept-run 1\n";
constexpr const char* kKeptRunSuffix = ".zrun";
// The header of a kept file, up to its blank line, must fit in this many bytes; with
// kBoardMaxReplayBytes it also bounds how much of a file SendKept reads.
constexpr size_t kKeptRunHeadBytes = 4096;

// What the host saw of each token it was given live, to keep a run played with it.
struct Issued {
  std::string mode, day;
  std::time_t at = 0;
};
// OnLiveReply fills tokens from each token read from a 200 start reply; rt_board_Submit copies
// that entry into submissions under the submission's URL, so the submission's reply or
// StopBoardOutbox can find the mode, day and issue time a kept file needs.
std::map<std::string, Issued> tokens;       // by token
std::map<std::string, Issued> submissions;  // by the submitting request's address
std::string outbox;                         // empty: runs are not kept
std::time_t (*clockNow)() = nullptr;
// sendingFiles holds the same paths as sending's values, so SendKept does not send a file again
// while its earlier send still waits for an answer.
std::map<int64_t, std::string> sending;     // outside request -> kept file
std::set<std::string> sendingFiles;
// Counts runs kept by this process; with the issue time and process id it makes each file name
// distinct, e.g. issue time 1000, process 42, third run: run-1000-42-3.zrun.
int keptCount = 0;

// A JSON number without a fraction; the callers check the range.
bool IsInteger(const JsonValue* v) {
  return v && v->type == JsonValue::Type::kNumber && std::floor(v->number) == v->number;
}

bool IsText(const JsonValue* v) { return v && v->type == JsonValue::Type::kString; }

// The UTC day as YYYY-MM-DD, the form KeptRunValid compares with a daily token's day.
std::string UtcDay(std::time_t t) {
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A submission is told from other requests by its URL alone, as rt_board_Submit builds it.
bool IsSubmission(const HttpRequest& sent) { return sent.url.find("/api/runs?token=") != std::string::npos; }

// Status 0 stands for no answer; 429 and 500 or above for a busy or failing board. These keep the
// run for another try, and any other status is final.
bool KeepForLater(int status) { return status == 0 || status == 429 || status >= 500; }

void SendKept();

// The kept runs' folder, made when asked: used only when it is a real folder of this
// user's, never through a link laid at its name (runs would go where it points, and
// whatever waits there would be sent to the address its files name).
bool OutboxReady(bool make) {
  // mkdir's result is not checked: an existing folder is fine, and lstat decides either way.
  if (make) mkdir(outbox.c_str(), 0700);
  struct stat st;
  return lstat(outbox.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

// Only a submission whose token was seen issued live can be kept, since the file needs its mode,
// day and issue time; nothing is kept while the outbox is not started, or for an empty body.
void Keep(const HttpRequest& sent) {
  const auto found = submissions.find(sent.url);
  if (found == submissions.end() || outbox.empty() || sent.body.empty()) return;
  const Issued& issued = found->second;
  if (!OutboxReady(true)) {
    PrintStderr("Zorblat: the board could not be reached and the run could not be kept: %s is not a folder of yours\n",
                outbox.c_str());
    return;
  }
  const std::string path = outbox + "/run-" + std::to_string(issued.at) + "-" + std::to_string(getpid()) + "-" +
                           std::to_string(++keptCount) + kKeptRunSuffix;
  const std::string text = KeptRunText(sent.url, issued.mode, issued.day, issued.at, sent.body);
  if (SafeWriteFile(path.c_str(), text.data(), text.size(), 0600) != 0) {
    PrintStderr("Zorblat: the board could not be reached and the run could not be kept in %s\n", outbox.c_str());
  }
}

// Every live reply passes here: a token from a 200 start reply is remembered with its issue time,
// and a submission's reply either keeps the run or reports a refusal at 400 or above. Its entry is
// dropped in every case, so the URL is never kept twice.
void OnLiveReply(int64_t, const HttpRequest& sent, const HttpReply& reply) {
  if (EndsWith(sent.url, "/api/runs/start") && reply.status == 200) {
    BoardToken token;
    if (ReadBoardToken(reply.body, &token)) tokens[token.token] = {token.mode, token.day, clockNow ? clockNow() : 0};
  }
  if (IsSubmission(sent)) {
    if (KeepForLater(reply.status)) {
      Keep(sent);
    } else if (reply.status >= 400) {
      PrintStderr("Zorblat: the board refused the run (status %d): %s\n", reply.status, reply.body.c_str());
    }
    submissions.erase(sent.url);
  }
  // The board answers again (not only "busy"): what was kept goes now.
  if (!KeepForLater(reply.status)) SendKept();
}

// Only answers to SendKept's own sends are handled. The file leaves sending first so a later
// SendKept may send it again; it stays on disk when there was no answer or the board was busy, and
// is deleted once it was accepted (201) or refused.
void OnOutsideReply(int64_t id, const HttpReply& reply) {
  const auto found = sending.find(id);
  if (found == sending.end()) return;
  const std::string path = found->second;
  sending.erase(found);
  sendingFiles.erase(path);
  if (KeepForLater(reply.status)) return;
  if (reply.status == 201) {
    BoardRank rank;
    if (ReadBoardRank(reply.body, &rank)) {
      PrintStderr("Zorblat: a run kept for later reached the %s board: score %d, rank %d\n", rank.board.c_str(),
                  rank.score, rank.rank);
    }
  } else {
    PrintStderr("Zorblat: the board refused a run kept for later (status %d), so it is dropped: %s\n", reply.status,
                reply.body.c_str());
  }
  unlink(path.c_str());
}

// Each call lists the folder afresh and sends every kept file not already on its way; a file that
// cannot be read or parsed is left in place, while one whose token is no longer good is deleted.
void SendKept() {
  if (outbox.empty() || !clockNow || !OutboxReady(false)) return;
  DIR* folder = opendir(outbox.c_str());
  if (!folder) return;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (EndsWith(name, kKeptRunSuffix)) names.push_back(name);
  }
  closedir(folder);
  for (const std::string& name : names) {
    const std::string path = outbox + "/" + name;
    if (sendingFiles.count(path)) continue;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;  // never through a link
    const RegularFile file = ReadRegularFile(path.c_str(), kBoardMaxReplayBytes + kKeptRunHeadBytes);
    KeptRun run;
    if (file.status != RegularFileStatus::kRead || !ReadKeptRun(file.bytes, &run)) continue;
    if (!KeptRunValid(run, clockNow())) {
      PrintStderr("Zorblat: a run kept for later is dropped: its token is no longer good\n");
      unlink(path.c_str());
      continue;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = run.url;
    request.body = std::move(run.replay);
    request.timeoutMs = kBoardSubmitTimeoutMs;
    // An id of 0 stops the loop; the files not yet sent wait for the next call.
    const int64_t id = NetSendOutside(std::move(request), kReplayMaxNetBody);
    if (id == 0) return;
    sending[id] = path;
    sendingFiles.insert(path);
  }
}

HttpRequest BoardRequest(const std::string& method, const std::string& path, int timeoutMs) {
  HttpRequest request;
  request.method = method;
  request.url = rt_board_Settings().url + path;
  request.timeoutMs = timeoutMs;
  return request;
}

}  // namespace

// The seed must be whole and within 0..4294967295 to fit uint32_t, so 4294967296 is refused rather
// than wrapped to 0; the token must have 1 to 1024 characters, and a missing or non-text day
// becomes empty.
bool ReadBoardToken(const std::string& body, BoardToken* out) {
  JsonValue v;
  if (!ReadJson(body, &v)) return false;
  const JsonValue *token = v.Member("token"), *seed = v.Member("seed"), *mode = v.Member("mode");
  if (!IsText(token) || token->text.empty() || token->text.size() > 1024 || !IsInteger(seed) || seed->number < 0 ||
      seed->number > 4294967295.0 || !IsText(mode)) {
    return false;
  }
  out->token = token->text;
  out->seed = static_cast<uint32_t>(seed->number);
  out->mode = mode->text;
  const JsonValue* day = v.Member("day");
  out->day = IsText(day) ? day->text : "";
  return true;
}

bool ReadBoardRank(const std::string& body, BoardRank* out) {
  JsonValue v;
  if (!ReadJson(body, &v)) return false;
  const JsonValue *rank = v.Member("rank"), *score = v.Member("score"), *board = v.Member("board");
  // Bounding both at 2e9 keeps them inside int's range before the casts.
  if (!IsInteger(rank) || !IsInteger(score) || std::fabs(rank->number) > 2e9 || std::fabs(score->number) > 2e9) {
    return false;
  }
  out->rank = static_cast<int>(rank->number);
  out->score = static_cast<int>(score->number);
  out->board = IsText(board) ? board->text : "";
  return true;
}

// Reading stops after most entries, and later ones are not checked. One malformed entry before
// that fails the whole body, and out, cleared first, then holds the entries read before it. Names
// are cut to 64 bytes.
bool ReadBoardEntries(const std::string& body, std::vector<BoardEntry>* out, size_t most) {
  JsonValue v;
  if (!ReadJson(body, &v)) return false;
  const JsonValue* entries = v.Member("entries");
  if (!entries || entries->type != JsonValue::Type::kArray) return false;
  out->clear();
  for (const JsonValue& e : entries->items) {
    if (out->size() >= most) break;
    const JsonValue *rank = e.Member("rank"), *name = e.Member("name"), *score = e.Member("score");
    if (!IsInteger(rank) || !IsText(name) || !IsInteger(score) || std::fabs(rank->number) > 2e9 ||
        std::fabs(score->number) > 2e9) {
      return false;
    }
    out->push_back({static_cast<int>(rank->number), name->text.substr(0, 64), static_cast<int>(score->number)});
  }
  return true;
}

// Each other byte becomes % and its two hex digits, high nibble first, e.g. "a b" gives "a%20b".
std::string PercentEncoded(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

const BoardSettings& rt_board_Settings() { return CurrentBoardSettings(); }

// The setting takes effect in both cases; during playback only the save is skipped, so a replay
// leaves board.conf as it was.
void rt_board_SetOn(bool on) {
  BoardSettings settings = CurrentBoardSettings();
  settings.on = on;
  UseBoardSettings(settings);
  if (replay_tap && replay_tap->PlayingBack()) return;
  if (SaveBoardSettings(BoardFilePath(), settings) != 0) {
    PrintStderr("Zorblat: the board's settings could not be saved to %s\n", BoardFilePath().c_str());
  }
}

int64_t rt_board_StartRun(bool daily) {
  if (!rt_board_Settings().Usable()) return 0;
  HttpRequest request = BoardRequest("POST", "/api/runs/start", kBoardTokenTimeoutMs);
  request.body = daily ? "{\"mode\":\"daily\"}" : "{\"mode\":\"free\"}";
  request.contentType = "application/json";
  return NetSend(std::move(request));
}

int64_t rt_board_Submit(const std::string& token) {
  if (!rt_board_Settings().Usable() || token.empty()) return 0;
  HttpRequest request = BoardRequest(
      "POST", "/api/runs?token=" + PercentEncoded(token) + "&name=" + PercentEncoded(rt_board_Settings().name),
      kBoardSubmitTimeoutMs);
  const auto issued = tokens.find(token);
  if (issued != tokens.end()) submissions[request.url] = issued->second;
  return NetSend(std::move(request), true);
}

// E.g. daily with limit 10 asks for /api/board?board=daily&limit=10.
int64_t rt_board_List(bool daily, int limit) {
  if (!rt_board_Settings().Usable()) return 0;
  return NetSend(BoardRequest("GET", std::string("/api/board?board=") + (daily ? "daily" : "free") +
                                         "&limit=" + std::to_string(limit),
                              kBoardListTimeoutMs));
}

// E.g. mode free, empty day, issue time 1000: the magic line, then "url = ...", "mode = free",
// "day = ", "issued = 1000", a blank line and the replay bytes to the end.
std::string KeptRunText(const std::string& url, const std::string& mode, const std::string& day, std::time_t issued,
                        const std::string& replay) {
  return std::string(kKeptRunMagic) + "url = " + url + "\nmode = " + mode + "\nday = " + day +
         "\nissued = " + std::to_string(static_cast<long long>(issued)) + "\n\n" + replay;
}

// The search for the blank line starts at the magic line's own newline, so an empty header is
// found too. Each header line must read "key = value", and unknown keys are skipped. The run
// counts only with a numeric issue time, a board URL, a nonempty replay and mode daily or free.
bool ReadKeptRun(const std::string& text, KeptRun* run) {
  const std::string magic = kKeptRunMagic;
  if (text.compare(0, magic.size(), magic) != 0) return false;
  const size_t end = text.find("\n\n", magic.size() - 1);
  if (end == std::string::npos || end > kKeptRunHeadBytes) return false;
  size_t start = magic.size();
  bool hasIssued = false;
  while (start < end + 1) {
    const size_t eol = text.find('\n', start);
    const std::string line = text.substr(start, eol - start);
    start = eol + 1;
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) return false;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 3);
    if (key == "url") run->url = value;
    else if (key == "mode") run->mode = value;
    else if (key == "day") run->day = value;
    else if (key == "issued") {
      char* after = nullptr;
      run->issued = static_cast<std::time_t>(std::strtoll(value.c_str(), &after, 10));
      // The whole value must be consumed, so "12x" or an empty value leaves hasIssued false.
      hasIssued = after && *after == 0 && !value.empty();
    }
  }
  run->replay = text.substr(end + 2);
  return hasIssued && IsBoardUrl(run->url) && !run->replay.empty() && (run->mode == "daily" || run->mode == "free");
}

// E.g. issued at 1000: good for now from 1000 through 22599 and not at 22600 (1000 + 21600); a
// clock behind the issue time fails as well.
bool KeptRunValid(const KeptRun& run, std::time_t now) {
  if (now < run.issued || now - run.issued >= kBoardTokenSeconds) return false;
  return run.mode != "daily" || UtcDay(now) == run.day;
}

// The queue sits beside the state file: "d/state" gives "d/queued-runs", and a path without a
// slash gives "./queued-runs".
std::string BoardOutboxFolder() {
  const std::string state = StateFilePath();
  const size_t slash = state.rfind('/');
  return (slash == std::string::npos ? std::string(".") : state.substr(0, slash)) + "/queued-runs";
}

// The hooks are set before SendKept, since the replies to its sends arrive through OnOutsideReply.
void StartBoardOutbox(const std::string& folder, std::time_t (*now)()) {
  outbox = folder;
  clockNow = now;
  NetDoorOnLiveReply(OnLiveReply);
  NetDoorOnOutsideReply(OnOutsideReply);
  if (rt_board_Settings().Usable()) SendKept();
}

void StopBoardOutbox() {
  // A run on its way has no answer yet: kept, it goes at the next run's start.
  for (const HttpRequest& sent : NetDoorInFlight()) {
    if (IsSubmission(sent)) Keep(sent);
  }
  // Cleared only after the loop above, since Keep needs outbox and submissions; replies arriving
  // later find no hooks and keep nothing.
  outbox.clear();
  clockNow = nullptr;
  tokens.clear();
  submissions.clear();
  sending.clear();
  sendingFiles.clear();
  NetDoorOnLiveReply(nullptr);
  NetDoorOnOutsideReply(nullptr);
}
