// Composition: the chord queue at bar ends, what every section start draws for each
// voice, the drum rule, and that a song seed always composes the same piece.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "framework/random.h"
#include "player_fixture.h"

namespace {

class CompositionTest : public PlayerTest {
 protected:
  CompositionTest() {
    LoadFakeInstruments();
    Play();
    player->f_barsLeft = 3;  // no section start unless a test asks for one
  }
  // Plays to the end of the current bar.
  void FinishBar() {
    PlayRows(kv::kRows - player->f_row);
    ASSERT_EQ(player->f_row, 0);
  }
  // What the player draws after reseeding with 9 * section + song seed + extra.
  void Reseed(int section, int extra, int discards) {
    player->f_random = 9 * section + player->f_songSeed + extra;
    for (int i = 0; i < discards; ++i) player->m_Rand(1, 5);
  }
  std::string State() const {
    std::ostringstream out;
    out << "section " << player->f_section << " bars " << player->f_barsLeft << " chords '"
        << player->f_chordQueue.ToCString() << "'";
    for (int v = 0; v < kv::kVoices; ++v) {
      out << " | " << player->f_pattern[v] << (player->f_muted[v] ? "m" : "") << (player->f_mutedNext[v] ? "n" : "")
          << (player->f_leadIn[v] ? "l" : "");
    }
    return out.str();
  }
  // The state at every bar end of `bars` bars from a song's start.
  std::vector<std::string> Compose(int seed, int bars) {
    player->m_KV_StartSong(String("music/none.png"), 1, 2, 1, 1, 1, seed);
    const int last[kv::kVoices] = {5, 5, 5, 5, 5};
    for (int v = 0; v < kv::kVoices; ++v) player->f_lastPattern[v] = last[v];
    Play();
    std::vector<std::string> states;
    for (int bar = 0; bar < bars; ++bar) {
      FinishBar();
      states.push_back(State());
    }
    return states;
  }
};

TEST_F(CompositionTest, OneLetterQueueBecomesAProgressionAndLosesALetterEachBar) {
  player->f_songSeed = 31;
  player->f_section = 4;
  player->f_chordQueue = String(" ");
  FinishBar();
  Reseed(4, 0, 16);
  String progression = player->m_KV_GetChord(player->m_Rand(0, 4));
  EXPECT_EQ(player->f_chordQueue, progression) << player->f_chordQueue.ToCString();
  EXPECT_EQ(player->f_barsLeft, 2);

  // Its first letter transposes the melodic voices in the next bar.
  SetCell(0, 2, 0, 13);
  PlayRows(1);
  EXPECT_FLOAT_EQ(player->f_rate[2], player->m_GetPitch_Alpha(progression[0]));

  player->f_chordQueue = String("qqjj");
  FinishBar();
  EXPECT_EQ(player->f_chordQueue, String("qjj"));
  // The last letter is replaced by a fresh progression at the next bar end.
  player->f_chordQueue = String("j");
  player->f_barsLeft = 3;
  FinishBar();
  EXPECT_EQ(player->f_chordQueue.Length(), 4);
}

TEST_F(CompositionTest, EmptyQueueStaysEmptyWithoutTransposition) {
  player->f_chordQueue = String();
  SetCell(0, 3, 0, 13);
  for (int bar = 0; bar < 6; ++bar) {
    PlayRows(1);
    EXPECT_EQ(player->f_rate[3], 1.0f) << "bar " << bar;
    FinishBar();
    EXPECT_EQ(player->f_chordQueue.Length(), 0) << "bar " << bar;
    player->f_pattern[3] = 0;
  }
}

TEST_F(CompositionTest, SectionStartDrawsEachVoicesPatternSilenceAndLeadIn) {
  player->f_songSeed = 123;
  player->f_section = 6;
  player->f_barsLeft = 1;
  const int last[kv::kVoices] = {3, 5, 2, 6, 4};
  const int mutedNext[kv::kVoices] = {0, 1, 1, 0, 1};
  for (int v = 0; v < kv::kVoices; ++v) {
    player->f_lastPattern[v] = last[v];
    player->f_mutedNext[v] = mutedNext[v];
  }
  FinishBar();

  Reseed(6, 0, 11);
  EXPECT_EQ(player->f_barsLeft, 2 * player->m_Rand(1, 2));
  EXPECT_EQ(player->f_section, 7);
  for (int v = 0; v < kv::kVoices; ++v) {
    Reseed(7, 7 * v, 11);
    EXPECT_EQ(player->f_pattern[v], player->m_Rand(0, last[v])) << "voice " << v;
    EXPECT_EQ(player->f_muted[v], mutedNext[v]) << "voice " << v;
    EXPECT_EQ(player->f_mutedNext[v], player->m_Rand(0, 1)) << "voice " << v;
    EXPECT_EQ(player->f_leadIn[v], player->m_Rand(0, 1)) << "voice " << v;
  }
}

TEST_F(CompositionTest, BothDrumVoicesAreNeverSilentTogether) {
  struct Case {
    int nextA, nextB, mutedA, mutedB;
  };
  for (const Case& c : {Case{1, 1, 0, 1}, Case{1, 0, 1, 0}, Case{0, 1, 0, 1}}) {
    player->f_barsLeft = 1;
    player->f_mutedNext[0] = c.nextA;
    player->f_mutedNext[1] = c.nextB;
    FinishBar();
    EXPECT_EQ(player->f_muted[0], c.mutedA) << c.nextA << c.nextB;
    EXPECT_EQ(player->f_muted[1], c.mutedB) << c.nextA << c.nextB;
  }
}

TEST_F(CompositionTest, ASongSeedAlwaysComposesTheSamePiece) {
  rt_random_Seed = 1;
  std::vector<std::string> first = Compose(77, 48);
  rt_random_Seed = 99999;  // whatever the game drew before does not matter
  std::vector<std::string> second = Compose(77, 48);
  EXPECT_EQ(first, second);
  EXPECT_NE(Compose(78, 48), first);

  // The piece varies: several patterns, silences and progressions over 48 bars.
  std::set<std::string> kinds;
  for (const std::string& s : first) kinds.insert(s.substr(s.find('\'')));
  EXPECT_GT(kinds.size(), 6u);
  EXPECT_NE(first.front().find("section 1 "), std::string::npos) << first.front();

  // And the game's own generator is left where it was: its draws do not depend on
  // whether the music plays.
  rt_random_Seed = 5;
  Compose(77, 3);
  EXPECT_EQ(rt_random_Seed, 5);
}

}  // namespace
