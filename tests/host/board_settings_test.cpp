// The world board's settings file, its rules for names and addresses, the board's
// answers as read, and a run kept for later.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/board_client.h"
#include "host/board_settings.h"
#include "host/command_line.h"
#include "host/json_reader.h"
#include "support/temp_working_dir.h"

namespace {

TEST(BoardSettings, NamesFollowTheServersRule) {
  // By these cases a name is 1 to 16 characters: the 16-letter string passes and the 17-letter one
  // fails. Letters, digits, hyphen, underscore, dot and spaces are allowed, and "  x  " passes. A
  // blank name, a non-ASCII letter, a tab, '!' and '/' all fail.
  for (const char* good : {"Ann", "a", "Ann-Marie_2.0", "  x  ", "abcdefghijklmnop"}) EXPECT_TRUE(IsBoardPlayerName(good)) << good;
  for (const char* bad : {"", "   ", "abcdefghijklmnopq", "Ann!", "Zoë", "tab\there", "a/b"}) {
    EXPECT_FALSE(IsBoardPlayerName(bad)) << bad;
  }
}

TEST(BoardSettings, AddressesAreHttpOrHttpsWithAHost) {
  EXPECT_TRUE(IsBoardUrl("http://127.0.0.1:8081"));
  EXPECT_TRUE(IsBoardUrl("https://board.example/zorblat/"));
  // Refused in turn: empty, another scheme, no host after the scheme, an empty host before a path,
  // a space, a trailing newline, and no scheme at all.
  for (const char* bad : {"", "ftp://x", "http://", "https:///path", "http://a b", "board.example", "http://x\n"}) {
    EXPECT_FALSE(IsBoardUrl(bad)) << bad;
  }
  EXPECT_FALSE(IsBoardUrl("http://" + std::string(kBoardUrlMaxLength, 'a')));
}

TEST(BoardSettings, AFileReadsBackAsWritten) {
  BoardSettings s;
  s.on = true;
  s.url = "https://board.example";
  s.name = "Ann B";
  std::string problems;
  // BoardSettingsText and ParseBoardSettings must agree: what one writes, the other takes back
  // whole, with nothing added to problems.
  const BoardSettings back = ParseBoardSettings(BoardSettingsText(s), &problems);
  EXPECT_EQ(problems, "");
  EXPECT_TRUE(back.on);
  EXPECT_EQ(back.url, s.url);
  EXPECT_EQ(back.name, s.name);
  EXPECT_TRUE(back.Usable());
}

TEST(BoardSettings, BadLinesAreLeftOutAndNamedTheRestTaken) {
  std::string problems;
  const BoardSettings s = ParseBoardSettings(
      "# comment\n\nboard = maybe\nurl = ftp://x\nname = Bad!Name\nurl = http://ok.example/\nname=Ann\nnonsense\n"
      "colour = red\n",
      &problems);
  EXPECT_FALSE(s.on);
  EXPECT_EQ(s.url, "http://ok.example");  // the slash at the end dropped
  EXPECT_EQ(s.name, "Ann");
  EXPECT_NE(problems.find("line 3 "), std::string::npos) << problems;
  EXPECT_NE(problems.find("line 4 "), std::string::npos);
  EXPECT_NE(problems.find("line 5 "), std::string::npos);
  EXPECT_NE(problems.find("line 8 "), std::string::npos);
  EXPECT_NE(problems.find("line 9 "), std::string::npos);
  EXPECT_EQ(problems.find("line 6 "), std::string::npos);
  EXPECT_FALSE(s.Usable());
}

TEST(BoardSettings, TheFileIsOffUntilGivenAndNeverReadFromAFifoOrOversized) {
  TempWorkingDir dir;
  EXPECT_FALSE(LoadBoardSettings("board.conf").on);  // missing
  // A FIFO opened for reading would wait for a writer; the load must return without opening it
  // that way.
  ASSERT_EQ(mkfifo("fifo.conf", 0600), 0);
  EXPECT_FALSE(LoadBoardSettings("fifo.conf").on);  // returns at once, nothing read
  {
    std::ofstream big("big.conf");
    // The good lines plus kBoardFileMaxBytes of '#' put the file over the limit. The whole file is
    // then refused, not read up to the limit, so even its first three lines are not taken.
    big << "board = on\nurl = http://x.example\nname = Ann\n" << std::string(kBoardFileMaxBytes, '#');
  }
  EXPECT_FALSE(LoadBoardSettings("big.conf").on);
  BoardSettings s;
  s.on = true;
  s.url = "http://x.example";
  s.name = "Ann";
  // SaveBoardSettings returns 0 on success.
  ASSERT_EQ(SaveBoardSettings("board.conf", s), 0);
  const BoardSettings back = LoadBoardSettings("board.conf");
  EXPECT_TRUE(back.Usable());
  struct stat st;
  ASSERT_EQ(stat("board.conf", &st), 0);
  // Masking with 0077 keeps the group and other permission bits, which must all be zero.
  EXPECT_EQ(st.st_mode & 0077, 0u);  // the player's alone
}

// A link laid at the file's name: saving replaces the link and leaves what it pointed at
// alone; a link to a device is never read.
TEST(BoardSettings, NoSaveWritesThroughALinkAndNoLoadReadsADevice) {
  TempWorkingDir dir;
  std::ofstream("target") << "kept";
  ASSERT_EQ(symlink("target", "board.conf"), 0);
  BoardSettings s;
  s.on = true;
  s.url = "http://x.example";
  s.name = "Ann";
  // The return is not checked here; what matters is that the target's bytes still read "kept"
  // afterwards.
  SaveBoardSettings("board.conf", s);
  std::ifstream target("target");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "kept");
  // A link to /dev/zero would give an endless read of zero bytes if it were followed.
  ASSERT_EQ(symlink("/dev/zero", "zero.conf"), 0);
  EXPECT_FALSE(LoadBoardSettings("zero.conf").on);  // returns at once
}

TEST(BoardSettings, TheCommandLineTakesABoardAndANameAndRefusesBadOnes) {
  const char* good[] = {"zorblat", "--board", "http://127.0.0.1:9", "--player-name", "Ann"};
  // The count includes the program's name in argv[0].
  const LaunchOptions o = ParseCommandLine(5, good);
  EXPECT_EQ(o.action, LaunchAction::kRun);
  EXPECT_EQ(o.boardUrl, "http://127.0.0.1:9");
  EXPECT_EQ(o.playerName, "Ann");
  const char* badUrl[] = {"zorblat", "--board", "127.0.0.1"};
  EXPECT_EQ(ParseCommandLine(3, badUrl).badOption, "--board");
  const char* badName[] = {"zorblat", "--player-name", "Zoë!"};
  EXPECT_EQ(ParseCommandLine(3, badName).badOption, "--player-name");
  // A board address is not accepted together with --verify.
  const char* withReplay[] = {"zorblat", "--verify", "x", "--board", "http://a.example"};
  EXPECT_EQ(ParseCommandLine(5, withReplay).action, LaunchAction::kBadUsage);
  EXPECT_NE(UsageText("zorblat").find("--board URL"), std::string::npos);
  EXPECT_NE(UsageText("zorblat").find("--player-name NAME"), std::string::npos);
}

TEST(BoardAnswers, TokensRanksAndListsAreReadAndDamagedOnesRefused) {
  BoardToken token;
  // A seed at the largest 32-bit unsigned value is accepted.
  ASSERT_TRUE(ReadBoardToken(R"({"token":"eyJk.3kq","seed":4294967295,"mode":"daily","day":"2030-05-17"})", &token));
  EXPECT_EQ(token.token, "eyJk.3kq");
  EXPECT_EQ(token.seed, 4294967295u);
  EXPECT_EQ(token.mode, "daily");
  EXPECT_EQ(token.day, "2030-05-17");
  // Refused in turn: empty text, missing fields, a negative seed, one past the 32-bit maximum, a
  // fractional seed, an empty token, an array at the top, and trailing text after the object.
  for (const char* bad : {"", "{}", "{\"token\":\"t\",\"seed\":-1,\"mode\":\"free\"}",
                          "{\"token\":\"t\",\"seed\":4294967296,\"mode\":\"free\"}", "{\"token\":\"t\",\"seed\":1.5,\"mode\":\"free\"}",
                          "{\"token\":\"\",\"seed\":1,\"mode\":\"free\"}", "[1,2]", "{\"token\":\"t\",\"seed\":1,\"mode\":\"free\"} x"}) {
    EXPECT_FALSE(ReadBoardToken(bad, &token)) << bad;
  }
  BoardRank rank;
  ASSERT_TRUE(ReadBoardRank(R"({"id":"3fa9c2d41b7e0a55","score":45,"rank":3,"board":"daily"})", &rank));
  EXPECT_EQ(rank.rank, 3);
  EXPECT_EQ(rank.score, 45);
  EXPECT_EQ(rank.board, "daily");
  // An object carrying only an error field is not a rank.
  EXPECT_FALSE(ReadBoardRank(R"({"error":"no"})", &rank));
  std::vector<BoardEntry> entries;
  ASSERT_TRUE(ReadBoardEntries(
      R"({"board":"free","day":null,"entries":[{"rank":1,"name":"Ann \u00e9","score":45,"id":"x","updates":2046,"submitted":"t"},)"
      R"({"rank":2,"name":"Bo","score":9}]})",
      &entries, 10));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Ann \xc3\xa9");
  EXPECT_EQ(entries[1].score, 9);
  // With a limit of 1, only the first entry is kept, and the read still succeeds.
  ASSERT_TRUE(ReadBoardEntries(R"({"entries":[{"rank":1,"name":"A","score":1},{"rank":2,"name":"B","score":1}]})", &entries, 1));
  EXPECT_EQ(entries.size(), 1u);
  // A rank given as a string makes the whole list fail, not just that entry.
  EXPECT_FALSE(ReadBoardEntries(R"({"entries":[{"rank":"1","name":"A","score":1}]})", &entries, 10));
  // Nesting without end is refused, not followed.
  JsonValue deep;
  // 100000 opening brackets with no closing ones.
  EXPECT_FALSE(ReadJson(std::string(100000, '['), &deep));
  // Dot, hyphen, underscore and tilde are kept. Space, '/', '&' and '=' become '%' and two
  // uppercase hex digits.
  EXPECT_EQ(PercentEncoded("Ann B.-_~/&="), "Ann%20B.-_~%2F%26%3D");
}

TEST(BoardOutbox, AKeptRunReadsBackAndItsTokenHasItsDay) {
  // The replay bytes hold a NUL, so the string is built with an explicit length of 6. The test
  // then checks that the NUL and the bytes after it survive the round trip.
  const std::string text = KeptRunText("http://b.example/api/runs?token=t&name=Ann", "daily", "2030-05-17", 1000,
                                       std::string("ZRPL\0\x01", 6));
  KeptRun run;
  ASSERT_TRUE(ReadKeptRun(text, &run));
  EXPECT_EQ(run.url, "http://b.example/api/runs?token=t&name=Ann");
  EXPECT_EQ(run.replay, std::string("ZRPL\0\x01", 6));
  EXPECT_FALSE(ReadKeptRun("not a kept run", &run));
  // The url is checked on reading too, so a kept run with another scheme is refused.
  EXPECT_FALSE(ReadKeptRun(KeptRunText("ftp://x", "free", "", 1, "r"), &run));

  KeptRun free{"http://b.example/api/runs?token=t&name=A", "free", "", 1000000, "r"};
  // A free run holds from its kept time up to, but not including, kBoardTokenSeconds later. A
  // clock earlier than the kept time makes it invalid.
  EXPECT_TRUE(KeptRunValid(free, 1000000 + 60));
  EXPECT_FALSE(KeptRunValid(free, 1000000 + kBoardTokenSeconds));
  EXPECT_FALSE(KeptRunValid(free, 1000000 - 1));
  // 2030-05-17T23:00:00Z, and the next day an hour later.
  KeptRun daily{"http://b.example/api/runs?token=t&name=A", "daily", "2030-05-17", 1905289200, "r"};
  // Half an hour on is still the same day; an hour on is the next day, and a daily run is then no
  // longer valid.
  EXPECT_TRUE(KeptRunValid(daily, 1905289200 + 1800));
  EXPECT_FALSE(KeptRunValid(daily, 1905289200 + 3600));
}

}  // namespace
