// HttpTransport: the one way the game's host reaches a web server. A request is handed
// over with a number and a reply comes back later, polled by the frame loop: nothing
// here may wait on the network. The desktop build gives a libcurl worker thread
// (host/curl_transport.h), the tests a fake, a browser build would give fetch.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;             // absolute: http:// or https://
  std::string body;            // POST only
  std::string contentType;     // POST only; empty for none
  int timeoutMs = 5000;        // the whole exchange, connecting included
};

struct HttpReply {
  int status = 0;    // the HTTP status; 0 when no answer came (offline, refused, timed out)
  std::string body;  // at most maxBody bytes of the answer (see Send); the error's words for status 0
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Starts request number id (ids are the caller's, never reused) and returns at once.
  // A body longer than maxBody ends the exchange as no answer.
  virtual void Send(int64_t id, HttpRequest request, size_t maxBody) = 0;
  // The replies that have come since the last call, each (id, reply), in the order they
  // came; never waits.
  virtual std::vector<std::pair<int64_t, HttpReply>> Poll() = 0;
};
