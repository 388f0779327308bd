// The network door: the game's only way to the network, and a recorded one. The game
// asks for an exchange and gets a request number; the reply reaches it only at an update
// boundary, just before an update, where the replay tap records it (a kNetReply record)
// so that a replay delivers the same reply at the same update without sending anything.
// The request numbers count from 1 in the order the game asks, the same in a playback.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/http_transport.h"

// The transport live replies come from; null (the default) means no network: requests
// are answered at the next update boundary as no answer. Not owned.
void SetNetTransport(HttpTransport* transport);

// For the game. Asks for request; its reply comes to NetTakeReply at the start of a
// later update. With replayBody set, the body sent is the replay of the run so far
// (taken after this update, ended by a trailer as --verify accepts it); nothing is sent
// while a replay plays back.
int64_t NetSend(HttpRequest request, bool replayBody = false);
// The reply to id once it has been delivered: true once, with *reply filled.
bool NetTakeReply(int64_t id, HttpReply* reply);
// The game no longer wants id's reply: it is still recorded when it comes, then dropped.
void NetForget(int64_t id);

// For the host and the replay tap.
// Before each update: live replies that have come (none while playing back) are
// recorded through the tap and made deliverable.
void NetDoorBeforeUpdate();
// After each update: the requests the game made in it go to the transport.
void NetDoorAfterUpdate();
// A playback's recorded reply, deliverable at the next update.
void NetDoorPlayReply(int64_t id, int status, const std::string& body);
// Called for each live reply as it is delivered, with the request it answers (the body
// sent included): where the host keeps an unsent run for later (host/board_client.h).
void NetDoorOnLiveReply(void (*call)(int64_t id, const HttpRequest& sent, const HttpReply& reply));
// The host's own exchanges, outside the game and its replay (a run kept for later, sent
// again): numbered below 0, sent at once (nothing while playing back or without a
// transport: then 0 is returned), and their replies handed to call, never to the game.
int64_t NetSendOutside(HttpRequest request, size_t maxBody);
void NetDoorOnOutsideReply(void (*call)(int64_t id, const HttpReply& reply));
// The requests sent whose replies have not come yet.
std::vector<HttpRequest> NetDoorInFlight();
// Forgets every request and reply, and numbers from 1 again (a new run, a test).
void NetDoorReset();
