// The network door's queues: asked (not yet sent), in flight (sent, kept for the live
// reply hook), and delivered (waiting for the game to take them).
#include "host/net_door.h"

#include <map>
#include <set>

#include "framework/replay_records.h"
#include "host/replay_tap.h"

namespace {

// Set by SetNetTransport, not owned; null means every request is answered as no answer.
HttpTransport* transport = nullptr;
// The last game request number issued; NetForget takes only ids up to it.
int64_t lastId = 0;
struct Asked {
  int64_t id;
  HttpRequest request;
  // When set, the body is replaced by the replay snapshot at send time.
  bool replayBody;
};
std::vector<Asked> asked;
// Game requests handed to the transport whose replies have not come, kept so the live reply hook
// gets the request.
std::map<int64_t, HttpRequest> inFlight;
std::map<int64_t, HttpReply> delivered;
// Ids the game gave up on before their replies were delivered.
std::set<int64_t> forgotten;
void (*onLiveReply)(int64_t, const HttpRequest&, const HttpReply&) = nullptr;
void (*onOutsideReply)(int64_t, const HttpReply&) = nullptr;
// Outside request numbers count down from -1, apart from the game's.
int64_t lastOutsideId = 0;

bool PlayingBack() { return replay_tap && replay_tap->PlayingBack(); }

// A forgotten id's reply is dropped and its mark removed; every other reply waits for
// NetTakeReply.
void Deliver(int64_t id, HttpReply reply) {
  if (forgotten.erase(id)) return;
  delivered[id] = std::move(reply);
}

}  // namespace

void SetNetTransport(HttpTransport* t) { transport = t; }

int64_t NetSend(HttpRequest request, bool replayBody) {
  // Pre-increment, so the first id is 1.
  const int64_t id = ++lastId;
  asked.push_back({id, std::move(request), replayBody});
  return id;
}

bool NetTakeReply(int64_t id, HttpReply* reply) {
  const auto found = delivered.find(id);
  if (found == delivered.end()) return false;
  *reply = std::move(found->second);
  delivered.erase(found);
  return true;
}

// An id already delivered is dropped now; one issued but not yet answered is marked so its reply
// is dropped on arrival.
void NetForget(int64_t id) {
  if (delivered.erase(id)) return;
  if (id > 0 && id <= lastId) forgotten.insert(id);
}

void NetDoorBeforeUpdate() {
  if (PlayingBack()) return;
  std::vector<std::pair<int64_t, HttpReply>> replies;
  if (transport) replies = transport->Poll();
  for (auto& [id, reply] : replies) {
    // Negative ids are the host's outside exchanges: handed to their hook, neither bounded,
    // recorded nor delivered to the game.
    if (id < 0) {
      if (onOutsideReply) onOutsideReply(id, reply);
      continue;
    }
    // The record's bounds hold for the game too: a longer body is as good as no answer.
    if (reply.body.size() > kReplayMaxNetBody) reply = HttpReply{0, "the answer was too long"};
    if (reply.status < 0 || reply.status > kReplayMaxNetStatus) reply = HttpReply{0, "not an HTTP status"};
    const auto sent = inFlight.find(id);
    // A reply whose id is no longer in flight is skipped, as after NetDoorReset.
    if (sent == inFlight.end()) continue;  // not this run's (reset since)
    // The hook runs first, then the reply is recorded, then delivered.
    if (onLiveReply) onLiveReply(id, sent->second, reply);
    inFlight.erase(sent);
    if (replay_tap) replay_tap->NetReply(id, reply.status, reply.body);
    Deliver(id, std::move(reply));
  }
}

void NetDoorAfterUpdate() {
  if (asked.empty()) return;
  std::vector<Asked> now;
  // The list is taken whole and asked left empty before anything is sent.
  now.swap(asked);
  for (Asked& a : now) {
    // While playing back each asked request is dropped unsent.
    if (PlayingBack()) continue;  // the recording has the reply
    if (a.replayBody) {
      // The snapshot is taken here, after the update that asked.
      const std::vector<uint8_t> bytes = replay_tap ? replay_tap->Snapshot() : std::vector<uint8_t>();
      a.request.body.assign(bytes.begin(), bytes.end());
    }
    if (!transport || (a.replayBody && a.request.body.empty())) {
      // No network, or no replay to send: no answer, recorded like any reply.
      inFlight[a.id] = a.request;
      if (onLiveReply) onLiveReply(a.id, a.request, HttpReply{});
      inFlight.erase(a.id);
      const HttpReply none{0, transport ? "no replay to send" : "no network"};
      if (replay_tap) replay_tap->NetReply(a.id, none.status, none.body);
      Deliver(a.id, none);
      continue;
    }
    const size_t maxBody = kReplayMaxNetBody;
    inFlight[a.id] = a.request;
    transport->Send(a.id, std::move(a.request), maxBody);
  }
}

void NetDoorPlayReply(int64_t id, int status, const std::string& body) { Deliver(id, HttpReply{status, body}); }

void NetDoorOnLiveReply(void (*call)(int64_t, const HttpRequest&, const HttpReply&)) { onLiveReply = call; }

int64_t NetSendOutside(HttpRequest request, size_t maxBody) {
  // Returns 0 when nothing is sent; otherwise ids go -1, -2 and so on.
  if (!transport || PlayingBack()) return 0;
  const int64_t id = --lastOutsideId;
  transport->Send(id, std::move(request), maxBody);
  return id;
}

void NetDoorOnOutsideReply(void (*call)(int64_t, const HttpReply&)) { onOutsideReply = call; }

std::vector<HttpRequest> NetDoorInFlight() {
  std::vector<HttpRequest> out;
  // Map order, so the requests come by ascending id.
  for (const auto& [id, request] : inFlight) out.push_back(request);
  return out;
}

// Leaves the transport, both hooks and the outside numbering as they are.
void NetDoorReset() {
  lastId = 0;
  asked.clear();
  inFlight.clear();
  delivered.clear();
  forgotten.clear();
}
