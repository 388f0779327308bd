// FakeTransport: an HttpTransport for tests that keeps what was sent and gives back the
// replies a test queues, at the next poll, as a network would some time later.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/http_transport.h"

class FakeTransport : public HttpTransport {
 public:
  struct Sent {
    int64_t id;
    HttpRequest request;
  };
  void Send(int64_t id, HttpRequest request, size_t) override { sent.push_back({id, std::move(request)}); }
  std::vector<std::pair<int64_t, HttpReply>> Poll() override {
    std::vector<std::pair<int64_t, HttpReply>> out;
    out.swap(ready);
    return out;
  }
  void Answer(int64_t id, int status, const std::string& body) { ready.push_back({id, HttpReply{status, body}}); }

  std::vector<Sent> sent;
  std::vector<std::pair<int64_t, HttpReply>> ready;
};
