// The HTML board at /: names are escaped whatever the store holds, and with the game's
// web build served beside it each entry links to the game page playing its replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board_fixture.h"
#include "store.h"

namespace {

// A run written straight into the store, as an older server or another writer might
// have left it: the page must not trust the name rule of today's submissions.
std::string StoreRun(const std::string& db, const std::string& name, const std::string& board, int64_t nowMs) {
  std::unique_ptr<Store> store = OpenStore(db);
  StoredRun run;
  run.id = "00112233445566" + std::to_string(10 + store->Board(board, "", 100).size());
  run.tokenId = run.id;
  run.board = board;
  run.name = name;
  run.score = 30;
  run.updates = 600;
  run.seconds = 10;
  run.issuedMs = nowMs - 60000;
  run.submittedMs = nowMs;
  run.replay = "bytes";
  EXPECT_TRUE(store->AddRun(run));
  return run.id;
}

TEST_P(BoardTest, ThePageEscapesEveryName) {
  const std::string id = StoreRun(db_, "<script>alert(\"x\")&'</script>", "free", now_);
  StartServer();
  const httplib::Result page = Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
  EXPECT_EQ(page->body.find("<script"), std::string::npos) << page->body;
  EXPECT_NE(page->body.find("&lt;script&gt;alert(&quot;x&quot;)&amp;&#39;&lt;/script&gt;"), std::string::npos)
      << page->body;
  EXPECT_NE(page->body.find("Daily 2030-05-17"), std::string::npos);
  EXPECT_EQ(page->body.find("watch"), std::string::npos);  // no game page to watch in
  // The replay is served as stored.
  EXPECT_EQ(Get("/api/runs/" + id + "/replay")->body, "bytes");
}

TEST_P(BoardTest, WithTheWebBuildEachEntryLinksToTheGamePage) {
  const std::string id = StoreRun(db_, "Ann", "free", now_);
  const std::string webDir = ::testing::TempDir() + "zorblat-board-web-" + std::to_string(getpid());
  std::filesystem::create_directories(webDir);
  std::ofstream(webDir + "/index.html") << "the game page";
  std::ofstream(webDir + "/zorblat.js") << "// the game";
  BoardServerSetup setup = ServerSetup();
  setup.webDir = webDir;
  StartServer(setup);

  const std::string page = Get("/")->body;
  EXPECT_NE(page.find("<a href=\"/index.html?replay=/api/runs/" + id + "/replay\">watch</a>"), std::string::npos)
      << page;
  EXPECT_EQ(Get("/index.html")->body, "the game page");
  EXPECT_EQ(Get("/zorblat.js")->body, "// the game");
  EXPECT_EQ(Get("/api/board?board=free")->status, 200);
  std::filesystem::remove_all(webDir);
}

}  // namespace
