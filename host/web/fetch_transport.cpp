// The browser's fetch behind HttpTransport, through Emscripten's fetch API.
#include "host/web/fetch_transport.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Each Send allocates an Exchange that lives until its callback, Answered, files the reply into
// answered_ and frees it. Poll hands replies over, and open_ tracks the exchanges still pending so
// the destructor can detach them.
class FetchTransport : public HttpTransport {
 public:
  // The exchanges are not freed here: their callbacks still come, free them and drop the reply.
  ~FetchTransport() override {
    // Exchanges still on their way answer to nobody.
    for (Exchange* exchange : open_) exchange->owner = nullptr;
  }

  void Send(int64_t id, HttpRequest request, size_t maxBody) override {
    // Allocated on the heap because the exchange outlives Send; only Answered deletes it.
    auto* exchange = new Exchange{this, id, maxBody, std::move(request), {}};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Copies at most size minus one characters, leaving the array's last byte untouched.
    std::strncpy(attr.requestMethod, exchange->request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(exchange->request.timeoutMs);
    attr.userData = exchange;
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    if (exchange->request.method == "POST") {
      // Read by the browser when the exchange starts; the exchange keeps it until then.
      attr.requestData = exchange->request.body.data();
      attr.requestDataSize = exchange->request.body.size();
      if (!exchange->request.contentType.empty()) {
        // These pointers point into the exchange's own request, so they stay valid as long as the
        // exchange does; the trailing null ends the list.
        exchange->headers = {"Content-Type", exchange->request.contentType.c_str(), nullptr};
        attr.requestHeaders = exchange->headers.data();
      }
    }
    open_.push_back(exchange);
    emscripten_fetch(&attr, exchange->request.url.c_str());
  }

  // Returns every reply gathered so far and leaves answered_ empty, so each reply is handed out
  // once.
  std::vector<std::pair<int64_t, HttpReply>> Poll() override { return std::exchange(answered_, {}); }

 private:
  struct Exchange {
    FetchTransport* owner;
    int64_t id;
    size_t maxBody;
    HttpRequest request;
    std::vector<const char*> headers;  // name, value, null
  };

  // Both outcomes come here: an HTTP status of any kind, or 0 when no answer came.
  static void Answered(emscripten_fetch_t* fetch) {
    auto* exchange = static_cast<Exchange*>(fetch->userData);
    HttpReply reply;
    reply.status = fetch->status;
    if (reply.status == 0) {
      reply.body = fetch->statusText[0] ? fetch->statusText : "no answer";
    } else if (fetch->numBytes > exchange->maxBody) {
      reply.status = 0;
      reply.body = "the answer is too long";
    } else {
      reply.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    // The reply already holds its own copy of the data, so the fetch can be closed first.
    emscripten_fetch_close(fetch);
    // The owner is null once the transport was destroyed, and the reply is then dropped.
    if (FetchTransport* owner = exchange->owner) {
      owner->answered_.emplace_back(exchange->id, std::move(reply));
      auto& open = owner->open_;
      // Taken out of open_ before the delete, so the destructor never reaches a freed exchange.
      open.erase(std::remove(open.begin(), open.end(), exchange), open.end());
    }
    delete exchange;
  }

  std::vector<Exchange*> open_;
  std::vector<std::pair<int64_t, HttpReply>> answered_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeFetchTransport() { return std::make_unique<FetchTransport>(); }
