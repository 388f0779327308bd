// Pitch tables, chord progressions and the player's random draws.
#include <gtest/gtest.h>

#include "framework/random.h"
#include "player_fixture.h"

namespace {

using PitchTest = PlayerTest;

// Each row pairs a note number from 1 to 32 and its keyboard key with the rate both lookups must
// return; note 13 and key 'q' give rate 1.
struct PitchRow {
  int note;
  char key;
  float rate;
};

// The table as written down: most entries rounded, 2.118, 2.244 and 2.996 truncated.
const PitchRow kPitches[] = {
    {1, 'z', 0.5f},     {2, 's', 0.5295f},  {3, 'x', 0.561f},  {4, 'd', 0.5945f}, {5, 'c', 0.63f},
    {6, 'v', 0.6675f},  {7, 'g', 0.707f},   {8, 'b', 0.749f},  {9, 'h', 0.7935f}, {10, 'n', 0.841f},
    {11, 'j', 0.891f},  {12, 'm', 0.944f},  {13, 'q', 1.0f},   {14, '2', 1.059f}, {15, 'w', 1.122f},
    {16, '3', 1.189f},  {17, 'e', 1.26f},   {18, 'r', 1.335f}, {19, '5', 1.414f}, {20, 't', 1.498f},
    {21, '6', 1.587f},  {22, 'y', 1.682f},  {23, '7', 1.782f}, {24, 'u', 1.888f}, {25, 'i', 2.0f},
    {26, '9', 2.118f},  {27, 'o', 2.244f},  {28, '0', 2.378f}, {29, 'p', 2.52f},  {30, '[', 2.67f},
    {31, '=', 2.828f},  {32, ']', 2.996f},
};

// The comparisons are exact float equality, so every literal in the table has to match the
// player's value bit for bit, not just approximately.
TEST_F(PitchTest, NotesAndKeysGiveTheTablesRates) {
  for (const PitchRow& row : kPitches) {
    EXPECT_EQ(player->m_GetPitch(row.note), row.rate) << "note " << row.note;
    EXPECT_EQ(player->m_GetPitch_Alpha(row.key), row.rate) << "key " << row.key;
  }
}

TEST_F(PitchTest, LowestOctaveIsExactlyHalfTheNextAndTheScaleRises) {
  // Exact doubling for notes 1 to 12: for example, note 1 gives 0.5 and note 13 gives 1.0, and
  // note 8 gives 0.749 while note 20 gives 1.498.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(player->m_GetPitch(n) * 2, player->m_GetPitch(n + 12)) << n;
  // Strictly rising across all 32 notes, so no two neighbouring notes may share a rate.
  for (int n = 1; n < 32; ++n) EXPECT_LT(player->m_GetPitch(n), player->m_GetPitch(n + 1)) << n;
}

TEST_F(PitchTest, AnythingOutsideTheTableIsZero) {
  // Zero, negative numbers and anything above 32 all fall outside the table.
  for (int note : {0, -1, 33, 1000}) EXPECT_EQ(player->m_GetPitch(note), 0.0f) << note;
  // Upper-case 'Q' gives zero while 'q' gives rate 1, so the key lookup is case sensitive; space,
  // code 0 and keys missing from the table also give zero.
  for (int code : {int{' '}, int{'Q'}, int{'a'}, int{'k'}, int{'1'}, int{'4'}, int{'8'}, 0, 0x2013}) EXPECT_EQ(player->m_GetPitch_Alpha(code), 0.0f) << code;
}

TEST_F(PitchTest, ChordProgressions) {
  // Each progression is four keys from the pitch table; for example, "qqjj" is two bars at rate 1
  // and then two at 0.891.
  const char* expected[] = {"qqqq", "qqjj", "qqbb", "qbqb", "qqqj", "qqzz"};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(player->m_KV_GetChord(n), String(expected[n])) << n;
  // Any progression number outside 0 to 5 falls back to progression 1, "qqjj".
  for (int n : {-1, 6, 99}) EXPECT_EQ(player->m_KV_GetChord(n), String("qqjj")) << n;
}

TEST_F(PitchTest, RandDrawsFromItsOwnGeneratorOnce) {
  // From seed 0 the generator's first state is 1013904223: r = 3960563 / 2^24 = 0.23607.
  player->f_random = 0;
  // The game's seed gets an arbitrary value here so that the final check can show m_Rand left it
  // alone.
  rt_random_Seed = 42;
  EXPECT_EQ(player->m_Rand(0, 4), 1);  // floor(4.99 * 0.23607)
  EXPECT_EQ(static_cast<unsigned>(player->f_random), 1013904223u);
  // Even when lo equals hi, a draw is taken: the state advances once more, by the same
  // multiply-and-add, and wraps in unsigned 32-bit arithmetic.
  EXPECT_EQ(player->m_Rand(10, 10), 10);  // still advances
  EXPECT_EQ(static_cast<unsigned>(player->f_random), 1013904223u * 1664525u + 1013904223u);
  EXPECT_EQ(rt_random_Seed, 42);  // the game's generator is not touched
}

TEST_F(PitchTest, RandStaysWithinWholeBoundsAndReachesEveryValue) {
  player->f_random = 77;
  int seen[6] = {};
  // With a span of 4.99 over five values, each of 1 to 4 expects about 2000 / 4.99 ≈ 401 hits and
  // 5 about 397, so a floor of 300 leaves a wide margin.
  for (int i = 0; i < 2000; ++i) {
    int value = player->m_Rand(1, 5);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 5);
    ++seen[value];
  }
  for (int v = 1; v <= 5; ++v) EXPECT_GT(seen[v], 300) << v;
  // hi is slightly less likely: m_Rand(0, 1) gives 1 with probability 0.99 / 1.99.
  int ones = 0;
  // Over 20000 draws the expected share of ones is about 0.4975; the 0.015 tolerance is several
  // standard deviations wide.
  for (int i = 0; i < 20000; ++i) ones += player->m_Rand(0, 1);
  EXPECT_NEAR(ones / 20000.0, 0.99 / 1.99, 0.015);
}

}  // namespace
