// Routes, error bodies, rate limit and logging over cpp-httplib; verification on the
// worker pool.
#include "board_server.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "board_page.h"
#include "board_rules.h"
#include "board_view.h"
#include "daily_seed.h"
#include "rate_limiter.h"
#include "run_start.h"
#include "run_submission.h"
#include "store.h"
#include "utc_day.h"
#include "work_queue.h"

namespace {

// Request threads: enough that those waiting on verifications (workers + waiting) leave
// plenty for reads.
constexpr size_t kRequestThreads = 32;

// Every JSON answer, error or not, goes out through here, with a newline after the body.
void Send(httplib::Response& res, const ApiReply& reply) {
  res.status = reply.status;
  res.set_content(reply.body.dump() + "\n", "application/json");
}

// std::thread::hardware_concurrency returns 0 when the count is unknown; one core is assumed then.
int Cores() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

}  // namespace

// Members are built in declaration order, so store_ is open before LoadServerKeys reads it. The
// worker count is capped at the core count: workers 16 on a 4-core host gives 4, and 0 or less
// gives 4.
BoardServer::BoardServer(BoardServerSetup setup)
    : setup_(std::move(setup)),
      store_(OpenStore(setup_.db)),
      keys_(LoadServerKeys(*store_)),
      limiter_(std::make_unique<RateLimiter>(setup_.ratePerSecond, setup_.rateBurst)),
      verifiers_(std::make_unique<WorkQueue>(
          setup_.workers > 0 ? std::min(setup_.workers, Cores()) : Cores(), setup_.waiting)),
      http_(std::make_unique<httplib::Server>()) {
  Route();
}

BoardServer::~BoardServer() {
  Stop();
  // The destructor body runs before any member is destroyed, so the queue is torn down while the
  // store still exists. If it destroys a queued task unrun, that task's promise goes with it and
  // Verify returns nullopt.
  verifiers_.reset();  // before the store the workers' callers write to
}

// For port 0, httplib's bind_to_any_port returns the port it chose, or -1 on failure.
int BoardServer::Bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

void BoardServer::Serve() { http_->listen_after_bind(); }

void BoardServer::Stop() { http_->stop(); }

std::optional<ReplayCheck> BoardServer::Verify(const std::string& replay) {
  // The promise is held by shared_ptr so the task stays copyable for the queue. Capturing check
  // and replay by reference holds up because this function blocks on the future until the task
  // runs or is destroyed.
  auto done = std::make_shared<std::promise<ReplayCheck>>();
  std::future<ReplayCheck> verdict = done->get_future();
  const ReplayCheckSetup& check = setup_.check;
  // A false Offer means the workers and the waiting slots are all taken; the nullopt lets the
  // submission path refuse the run.
  if (!verifiers_->Offer([done, &check, &replay] { done->set_value(CheckReplay(check, replay)); })) {
    return std::nullopt;
  }
  try {
    return verdict.get();
  } catch (const std::future_error&) {
    return std::nullopt;  // dropped while the server stops
  }
}

void BoardServer::Route() {
  httplib::Server& s = *http_;
  // A fixed pool of request threads replaces httplib's default; a thread waiting in Verify holds
  // one of them.
  s.new_task_queue = [] { return new httplib::ThreadPool(kRequestThreads); };
  s.set_payload_max_length(kLongestReplayBytes);
  // httplib writes headers and body apart: without this, Nagle's algorithm holds the body
  // for the client's delayed acknowledgement, 40 ms on every answer.
  s.set_tcp_nodelay(true);

  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // rfind(prefix, 0) == 0 is a prefix test. Only /api/ paths spend tokens, so the board page,
    // /healthz and static files are never limited.
    if (req.path.rfind("/api/", 0) == 0 && !limiter_->Allow(req.remote_addr, setup_.now())) {
      Send(res, Refusal(429, "too many requests from this address; wait a little"));
      return httplib::Server::HandlerResponse::Handled;
    }
    // The board page, ahead of the web build's own index.html.
    if (req.path == "/" && (req.method == "GET" || req.method == "HEAD")) {
      const int64_t now = setup_.now();
      const std::string today = UtcDay(now);
      // Watch links are offered only when the web build really holds index.html, checked again on
      // each request.
      const bool game = !setup_.webDir.empty() && std::filesystem::exists(setup_.webDir + "/index.html");
      const std::string page =
          BoardPage({{"Daily " + today, store_->Board("daily", today, kBoardDefaultLimit)},
                     {"Free play", store_->Board("free", "", kBoardDefaultLimit)}},
                    game ? "/index.html" : "");
      res.set_content(page, "text/html; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  s.Get("/healthz", [](const httplib::Request&, httplib::Response& res) { Send(res, {200, {{"ok", true}}}); });

  s.Get("/api/daily", [this](const httplib::Request&, httplib::Response& res) {
    const std::string day = UtcDay(setup_.now());
    Send(res, {200, {{"day", day}, {"seed", DailySeed(keys_.daily, day)}}});
  });

  s.Post("/api/runs/start", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, StartRun(keys_, req.body, setup_.now()));
  });

  s.Post("/api/runs", [this](const httplib::Request& req, httplib::Response& res) {
    // The token and name come from the query string; the body is the replay itself.
    const Submission run{req.get_param_value("token"), req.get_param_value("name"), req.body};
    const ApiReply reply =
        SubmitRun(keys_, *store_, [this](const std::string& replay) { return Verify(replay); }, run, setup_.now);
    // Clients that retry at once would take the CPU the verifiers need.
    if (reply.status == 503) res.set_header("Retry-After", "10");
    Send(res, reply);
  });

  s.Get("/api/board", [this](const httplib::Request& req, httplib::Response& res) {
    std::string refusal;
    const std::optional<BoardQuery> q = ReadBoardQuery(req.get_param_value("board"), req.get_param_value("day"),
                                                       req.get_param_value("limit"), setup_.now(), refusal);
    // Send returns void, so returning it ends the handler right after the refusal.
    if (!q) return Send(res, Refusal(400, refusal));
    Send(res, {200, BoardJson(*q, store_->Board(q->board, q->day, q->limit))});
  });

  // The id must be 16 lowercase hex digits, so it can be put into the quoted filename below
  // without escaping.
  s.Get(R"(/api/runs/([0-9a-f]{16})/replay)", [this](const httplib::Request& req, httplib::Response& res) {
    const std::optional<std::string> replay = store_->Replay(req.matches[1]);
    if (!replay) return Send(res, Refusal(404, "no run with that id"));
    res.set_header("Content-Disposition", "attachment; filename=\"" + std::string(req.matches[1]) + ".replay\"");
    res.set_content(*replay, "application/octet-stream");
  });

  // The mount point also covers "/", but the pre-routing handler has already answered GET and HEAD
  // there.
  if (!setup_.webDir.empty()) s.set_mount_point("/", setup_.webDir);

  // Errors httplib answers itself (404, 413, ...) get the same JSON shape as ours.
  s.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // A body that is already set was written by a handler, such as the replay route's own 404, and
    // is left as it is.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    std::string error = "the request was refused";
    if (res.status == 404) error = "no such page";
    // The text matches kLongestReplayBytes, 8 * 1024 * 1024, set as the payload limit above.
    if (res.status == 413) error = "the body is larger than 8 MiB";
    if (res.status == 400) error = "the request is malformed";
    Send(res, Refusal(res.status, error));
    return httplib::Server::HandlerResponse::Handled;
  }));
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
    std::string what = "unknown";
    try {
      // The exception is rethrown only to read its message; one that is not a std::exception is
      // logged as "unknown". The client gets only the generic 500 text.
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    fprintf(stderr, "error: %s\n", what.c_str());
    Send(res, Refusal(500, "the server failed on this request"));
  });

  if (setup_.log) {
    // The path without its query: a token in a log would be a token anyone with the log could use.
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      // One line per request: UTC time, address, method, path, status and body size in bytes.
      fprintf(stderr, "%s %s %s %s %d %zu\n", UtcTime(setup_.now()).c_str(), req.remote_addr.c_str(),
              req.method.c_str(), req.path.c_str(), res.status, res.body.size());
    });
  }
}
