// The libcurl workers: two threads, one request each at a time (the board's exchanges
// are few; two, so a slow submission does not hold up a list or a token), stopped and
// joined when the transport is destroyed.
#include "host/curl_transport.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// id is handed back with the reply by Poll, so the caller can match replies to requests.
struct Job {
  int64_t id;
  HttpRequest request;
  size_t maxBody;
};

// Aborts a transfer when the transport is going away: no exit waits on the network.
int Progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

struct Received {
  std::string* body;
  size_t maxBody;
  bool tooLong = false;
};

// Returning 0 when fewer than n bytes were offered makes libcurl end the transfer with a write
// error; tooLong tells that case apart. With maxBody 1024 and 1000 held, 100 more are refused.
size_t Take(char* data, size_t size, size_t count, void* user) {
  Received* received = static_cast<Received*>(user);
  const size_t n = size * count;
  if (received->body->size() + n > received->maxBody) {
    received->tooLong = true;
    return 0;  // ends the transfer
  }
  received->body->append(data, n);
  return n;
}

class CurlTransport : public HttpTransport {
 public:
  // workers_ is declared last, so the mutex, condition variable and queues already exist when the
  // threads start.
  CurlTransport() {
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
  }
  // stopping_ is set under the mutex so a worker between its check and its wait cannot miss the
  // notify; it is atomic because Progress reads it without the lock.
  ~CurlTransport() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Returns at once; the reply turns up later in Poll.
  void Send(int64_t id, HttpRequest request, size_t maxBody) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back({id, std::move(request), maxBody});
    }
    wake_.notify_all();
  }

  // Drains every finished reply; with two workers, replies may come back in a different order from
  // the Sends.
  std::vector<std::pair<int64_t, HttpReply>> Poll() override {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<int64_t, HttpReply>> out(std::make_move_iterator(done_.begin()),
                                                   std::make_move_iterator(done_.end()));
    done_.clear();
    return out;
  }

 private:
  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping is checked before the queue, so jobs still queued at destruction are dropped
        // unsent.
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Done outside the lock so the other worker, Send and Poll are not held up by the network.
      HttpReply reply = Exchange(job);
      std::lock_guard<std::mutex> lock(mutex_);
      done_.emplace_back(job.id, std::move(reply));
    }
  }

  HttpReply Exchange(const Job& job) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
      reply.body = "the network library could not start";
      return reply;
    }
    Received received{&reply.body, job.maxBody};
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, as required when transfers run on threads
    // other than the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The same limit bounds the connection alone and the whole exchange.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Take);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "zorblat");
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    if (job.request.method == "POST") {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // libcurl keeps a pointer to the body, not a copy; job stays alive until Exchange returns.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
      const std::string type = "Content-Type: " + (job.request.contentType.empty() ? std::string("application/octet-stream")
                                                                                    : job.request.contentType);
      headers = curl_slist_append(headers, type.c_str());
      curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }
    const CURLcode result = curl_easy_perform(curl);
    // Any finished exchange keeps its HTTP status, including 404 or 500, along with the body
    // received.
    if (result == CURLE_OK && !received.tooLong) {
      long status = 0;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      reply.status = static_cast<int>(status);
    } else {
      // Status 0 marks a failed exchange, with a readable reason in the body: libcurl's detailed
      // message when it wrote one, else its short one for the code.
      reply.status = 0;
      reply.body = received.tooLong ? "the answer was too long" : (error[0] ? error : curl_easy_strerror(result));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<std::pair<int64_t, HttpReply>> done_;
  std::atomic<bool> stopping_{false};
  static constexpr int kWorkers = 2;
  std::vector<std::thread> workers_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() {
  // Initialised once per process by the static; a failure is remembered and every later call
  // returns null, which the caller must handle.
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!started) return nullptr;
  return std::make_unique<CurlTransport>();
}
