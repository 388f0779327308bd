// The game-over overlay and the rank it shows: the timeline from the end of a game to
// the title menu (the hand-over after 90 updates with the music stop, the fade by 2 per
// update), what one drawing holds, and the ranks of a score in the table in use.
#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "overlay_fixture.h"

namespace {

class GameOverTest : public OverlayTest {
 protected:
  // Best scores of table 2, the table in use; table 1 holds other values so that
  // reading the wrong table shows.
  void SetTable(std::vector<int> row) {
    for (int j = 0; j < 10; ++j) {
      game->f_scores[10 + j] = row[j];
      game->f_scores[j] = 1000000;
    }
  }
  // The alpha of the overlay's last darkening in the draw list, or -1 when there is
  // none. (The update that files the score keeps the previous update's list.)
  float Darkening() {
    std::vector<DrawRecord> dark = Rects(0, 0, 0);
    if (dark.empty()) return -1;
    EXPECT_EQ(dark.back().x, -1);
    EXPECT_EQ(dark.back().y, -1);
    EXPECT_EQ(dark.back().a, rt_ZAP_jscrw + 2);
    EXPECT_EQ(dark.back().b, rt_ZAP_jscrh + 2);
    return dark.back().alpha;
  }
  // One drawing of the overlay with timer t, on the field.
  void DrawAt(int t) {
    game->f_gameOver = 1;
    game->f_gameOverTime = t;
    driver.Update();
  }
};

TEST_F(GameOverTest, HandsOverToTheMenu90UpdatesAfterTheGameEndedThenFades) {
  game->f_gameOver = 1;  // as the field's update finds the player's tank gone
  int update = 0;
  while (game->f_mode == kModePlaying && update < 200) {
    ++update;
    driver.Update();
    if (game->f_mode != kModePlaying) break;
    EXPECT_EQ(game->f_gameOverTime, update);
    EXPECT_TRUE(game->player()->stops.empty());
    // Drawn with the timer the update started with: nothing in the first update.
    const float wanted = update == 1 ? -1 : std::min((update - 1) / 40.0f, 0.7f);
    EXPECT_EQ(Darkening(), wanted) << "update " << update;
  }
  EXPECT_EQ(update, 90);
  EXPECT_EQ(game->f_mode, kModeBackToMenu);
  EXPECT_EQ(game->player()->stops, std::vector<int>{1});
  // The menu's own run of the overlay in the same update drew it once more at 75.
  EXPECT_EQ(game->f_gameOverTime, 73);
  std::vector<float> seen;
  for (const DrawRecord& r : Rects(0, 0, 0)) seen.push_back(r.alpha);
  EXPECT_EQ(seen, (std::vector<float>{0.7f, 0.7f}));

  // On the title menu the overlay fades: drawn at 73, 71, ..., 1, then no more.
  std::vector<float> fade;
  for (int more = 0; more < 45; ++more) {
    const int t = game->f_gameOverTime;
    driver.Update();
    EXPECT_EQ(game->f_mode, kModeMenu);
    EXPECT_EQ(game->f_gameOverTime, std::max(t - 2, 0));
    const float dark = Darkening();
    if (t > 0) {
      EXPECT_EQ(dark, std::min(t / 40.0f, 0.7f)) << "t " << t;
    } else {
      EXPECT_EQ(dark, -1) << "t " << t;
    }
    if (dark >= 0) fade.push_back(dark);
  }
  EXPECT_EQ(fade.size() + 1, 38u);  // with the drawing at 75: 38 drawings from 75 to 1
  EXPECT_EQ(fade.back(), 1 / 40.0f);
  EXPECT_EQ(game->player()->stops.size(), 1u);
}

// The darkening is the single-precision quotient t / 40, to the bit. At these t a
// product with a rounded 1/40 lands one float step higher.
TEST_F(GameOverTest, DarkeningIsTheQuotientOfTheTimerBy40) {
  struct Case {
    int t;
    float alpha;
  };
  const Case cases[] = {{1, 0.025f}, {9, 0.225f},  {13, 0.325f}, {18, 0.45f}, {20, 0.5f},
                        {21, 0.525f}, {26, 0.65f}, {27, 0.675f}, {28, 0.7f},  {60, 0.7f}};
  for (const Case& c : cases) {
    DrawAt(c.t);
    EXPECT_EQ(Darkening(), c.alpha) << "t " << c.t;
  }
  // The cases that tell a division from the product really differ.
  for (int t : {9, 13, 18, 21, 26}) EXPECT_NE(t * (1.0f / 40), t / 40.0f) << "t " << t;
}

TEST_F(GameOverTest, WithMusicThePlayerIsToldToStopTwice) {
  MusicOn music;
  game->f_gameOver = 1;
  game->f_gameOverTime = 89;
  driver.Update();
  EXPECT_EQ(game->f_mode, kModeBackToMenu);
  // The player's own update keeps silencing a stopped song (andHalt 0); the game over
  // adds its two halting stops.
  std::vector<int> halts;
  for (int andHalt : game->player()->stops) {
    if (andHalt == 1) halts.push_back(andHalt);
  }
  EXPECT_EQ(halts, (std::vector<int>{1, 1}));
}

TEST_F(GameOverTest, TimerByMode) {
  struct Case {
    int mode, t, modeAfter, tAfter;
  };
  const int playing = kModePlaying, menu = kModeMenu;
  const Case cases[] = {
      {playing, 0, playing, 1},     {playing, 88, playing, 89},   {playing, 89, kModeBackToMenu, 75},
      {menu, 75, menu, 73},         {menu, 1, menu, 0},           {menu, 0, menu, 0},
      {playing - 1, 5, playing - 1, 3},  // every mode below play fades
      {kModeStarting, 40, kModeStarting, 40},
      {kModeNone, 40, kModeNone, 40},
  };
  for (const Case& c : cases) {
    game->f_mode = c.mode;
    game->f_gameOverTime = c.t;
    game->m_GameOver();
    EXPECT_EQ(game->f_mode, c.modeAfter) << "mode " << c.mode << " t " << c.t;
    EXPECT_EQ(game->f_gameOverTime, c.tAfter) << "mode " << c.mode << " t " << c.t;
  }
}

// Bars and words at H = 480: e = 12 t until it stops at 216.
TEST_F(GameOverTest, BarsAndWordsSlideInUntilTheyMeet) {
  SetTable({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});  // no highscore box
  struct Case {
    int t;
    float e;
    float darkening;
  };
  const Case cases[] = {{1, 12, 0.025f}, {5, 60, 0.125f}, {18, 216, 0.45f}, {19, 216, 0.475f}, {60, 216, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("t " + std::to_string(c.t));
    DrawAt(c.t);
    EXPECT_EQ(Darkening(), c.darkening);
    std::vector<DrawRecord> left = Rects(255, 255, 0), right = Rects(255, 128, 0);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].x, -1);
    EXPECT_FLOAT_EQ(left[0].y, 208);
    EXPECT_EQ(left[0].a, 2 * c.e);
    EXPECT_EQ(left[0].b, 16);
    EXPECT_EQ(left[0].alpha, 0.5f);
    EXPECT_EQ(right[0].x, 640 - 2 * c.e);
    EXPECT_FLOAT_EQ(right[0].y, 256);
    EXPECT_EQ(right[0].a, 2 * c.e + 1);
    EXPECT_EQ(TextAt(c.e), "GAME");
    EXPECT_EQ(TextAt(480 - c.e), "OVER");
    // Centred on 0.35 W and 0.65 W: the first and last glyph are as far on either side.
    std::vector<DrawRecord> glyphs = Find(game->f_fontSlot);
    ASSERT_EQ(glyphs.size(), 8u);
    EXPECT_NEAR((glyphs[0].x + glyphs[3].x) / 2, 224, 0.01);
    EXPECT_NEAR((glyphs[4].x + glyphs[7].x) / 2, 416, 0.01);
    EXPECT_EQ(glyphs[0].a, 4);
    EXPECT_EQ(glyphs[0].red, 255);
    EXPECT_EQ(glyphs[0].green, 180);
    EXPECT_TRUE(Rects(0, 125, 255).empty());
  }
}

struct RankCase {
  std::vector<int> row;
  int score;
  const char* text;
};

const std::vector<int> kHalfFull = {500, 400, 300, 200, 100, 0, 0, 0, 0, 0};
const std::vector<int> kFull = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

TEST_F(GameOverTest, RankOfTheScore) {
  const RankCase cases[] = {
      {kHalfFull, 300, "3rd"}, {kHalfFull, 0, "6th"},  {kHalfFull, 501, "1st!"}, {kHalfFull, 500, "1st!"},
      {kHalfFull, 499, "2nd"}, {kHalfFull, 250, "4th"}, {kFull, 65, "5th"},       {kFull, 45, "7th"},
      {kFull, 30, "8th"},      {kFull, 20, "9th"},      {kFull, 10, "10th"},      {kFull, 9, ""},
      {kFull, INT_MIN, ""},
  };
  for (const RankCase& c : cases) {
    SetTable(c.row);
    game->f_score = c.score;
    String text = game->m_MyNth();
    EXPECT_TRUE(text == String(c.text)) << "score " << c.score << " wanted " << c.text;
  }
  for (int j = 0; j < 10; ++j) EXPECT_EQ(game->f_scores[10 + j], kFull[j]);  // unchanged
}

// The glyphs of the box's text, in its green.
std::vector<DrawRecord> BoxGlyphs(const std::vector<DrawRecord>& records, int fontSlot) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records) {
    if (r.kind == fontSlot && r.red == 100 && r.green == 255 && r.blue == 100) out.push_back(r);
  }
  return out;
}

TEST_F(GameOverTest, NewHighscoreOnlyForAScoreTheBestListFilesWithThePlaceItGets) {
  const std::vector<int> kEmpty(10, 0);
  struct Case {
    const char* what;
    std::vector<int> row;
    int score;
    const char* place;  // "" = no box
  };
  const Case cases[] = {
      {"0 points on an empty table", kEmpty, 0, ""},
      {"a first score", kEmpty, 1, "1st!"},
      {"a new top score", kHalfFull, 501, "1st!"},
      {"equal to the top: after it", kHalfFull, 500, "2nd"},
      {"equal to an entry in the middle", kHalfFull, 300, "4th"},
      {"0 on a table whose free places hold 0", kHalfFull, 0, ""},
      {"above the last entry", kFull, 11, "10th"},
      {"equal to the last entry", kFull, 10, ""},
      {"below the whole table", kFull, 9, ""},
  };
  for (const Case& c : cases) {
    SetTable(c.row);
    game->f_score = c.score;
    DrawAt(30);
    const std::vector<DrawRecord> box = Rects(0, 125, 255);
    const std::vector<DrawRecord> glyphs = BoxGlyphs(Records(), game->f_fontSlot);
    std::string text;
    for (const DrawRecord& g : glyphs) text += static_cast<char>(g.frame + 32);
    if (*c.place == 0) {
      EXPECT_TRUE(box.empty()) << c.what;
      EXPECT_EQ(text, "") << c.what;
    } else {
      EXPECT_EQ(box.size(), 1u) << c.what;
      EXPECT_EQ(text, std::string("NewHighscore") + c.place) << c.what;
    }
    // The title menu then files the score at exactly that place (or not at all).
    game->f_scoreTable = 2;
    game->m_LoadMenu();
    int filedAt = 0;
    for (int j = 0; j < 10 && filedAt == 0; ++j) {
      if (game->f_scores[10 + j] != c.row[j]) filedAt = j + 1;
    }
    const char* const kPlaces[] = {"", "1st!", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    EXPECT_STREQ(kPlaces[filedAt], c.place) << c.what;
  }
}

TEST_F(GameOverTest, NewHighscoreBoxFollowsTheScoreUnderTheOverlay) {
  SetTable(kHalfFull);
  game->f_score = 300;
  DrawAt(30);
  EXPECT_EQ(Rects(0, 125, 255).size(), 1u);
  game->f_score = 450;  // a bag still in flight scores
  DrawAt(30);
  std::string text;
  for (const DrawRecord& g : BoxGlyphs(Records(), game->f_fontSlot)) text += static_cast<char>(g.frame + 32);
  EXPECT_EQ(text, "NewHighscore2nd");
  game->f_score = -1;
  DrawAt(30);
  EXPECT_TRUE(Rects(0, 125, 255).empty());
}

// The title menu files the score as the overlay hands over; the place shown while it
// fades over the menu is still the one the score was filed at.
TEST_F(GameOverTest, NewHighscoreKeepsItsPlaceWhileTheOverlayFadesOverTheMenu) {
  struct Case {
    std::vector<int> row;
    int score;
    const char* place;
  } cases[] = {
      {{85, 45, 15, 0, 0, 0, 0, 0, 0, 0}, 15, "4th"},
      {{85, 45, 15, 15, 0, 0, 0, 0, 0, 0}, 15, "5th"},
      {{85, 45, 15, 0, 0, 0, 0, 0, 0, 0}, 90, "1st!"},
  };
  for (const Case& c : cases) {
    SetTable(c.row);
    game->f_mode = kModePlaying;
    game->f_gameOverTime = 0;
    game->f_gameOver = 1;
    game->f_score = c.score;
    std::set<std::string> shown;
    int boxes = 0;
    for (int update = 0; update < 200 && (game->f_mode == kModePlaying || game->f_gameOverTime > 0); ++update) {
      driver.Update();
      std::string text;
      for (const DrawRecord& g : BoxGlyphs(Records(), game->f_fontSlot)) text += static_cast<char>(g.frame + 32);
      // The update that hands over draws the overlay more than once (over the field,
      // then over the menu): the same box each time.
      const std::string box = std::string("NewHighscore") + c.place;
      std::string rest = text;
      while (rest.size() > box.size() && rest.compare(0, box.size(), box) == 0) rest.erase(0, box.size());
      if (!text.empty()) text = rest;
      if (!text.empty()) {
        shown.insert(text);
        ++boxes;
      }
    }
    EXPECT_EQ(shown, std::set<std::string>{std::string("NewHighscore") + c.place}) << c.score;
    EXPECT_GT(boxes, 100) << "drawn over the field and through the fade";
    EXPECT_EQ(game->f_mode, kModeMenu);
  }
}

// The box holds its two lines, each centred, at every screen shape and through the
// slide-in; it stays below "OVER" once the words have met and inside the screen.
class HighscoreBoxTest : public OverlayTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HighscoreBoxTest() : OverlayTest(GetParam().first, GetParam().second) {}
};

TEST_P(HighscoreBoxTest, TextCentredInsideABoxSizedToIt) {
  for (int i = 0; i < 10; ++i) game->f_scores[10 + i] = 0;
  game->f_score = 5;  // "1st!", the rank text that used to poke out
  const float cw = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]);
  const float ch = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoHeight)]);
  for (int t = 1; t <= 75; ++t) {
    game->f_gameOver = 1;
    game->f_gameOverTime = t;
    driver.Update();
    const std::string what = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) +
                             " t " + std::to_string(t);
    const std::vector<DrawRecord> boxes = Rects(0, 125, 255);
    ASSERT_EQ(boxes.size(), 1u) << what;
    const DrawRecord& box = boxes[0];
    const std::vector<DrawRecord> glyphs = BoxGlyphs(Records(), game->f_fontSlot);
    ASSERT_EQ(glyphs.size(), 16u) << what;  // "NewHighscore" and "1st!"
    for (const DrawRecord& line : {glyphs.front(), glyphs.back()}) {
      // Each line: glyphs of one row, centred on the box.
      float left = 1e9f, right = -1e9f;
      for (const DrawRecord& g : glyphs) {
        if (std::fabs(g.y - line.y) > 0.01f) continue;
        left = std::min(left, g.x - cw * g.a / 2);
        right = std::max(right, g.x + cw * g.a / 2);
        EXPECT_GE(g.y - ch * g.b / 2, box.y) << what;
        EXPECT_LE(g.y + ch * g.b / 2, box.y + box.b) << what;
      }
      EXPECT_GE(left, box.x) << what;
      EXPECT_LE(right, box.x + box.a) << what;
      EXPECT_NEAR((left + right) / 2, box.x + box.a / 2, 0.01f) << what;
    }
    // Sized to the text: the longer line plus a small margin.
    EXPECT_LE(box.a, 13 * cw * 2 + 20) << what;
    EXPECT_LE(box.y + box.b, rt_ZAP_jscrh) << what;
    EXPECT_GE(box.x, 0) << what;
    EXPECT_LE(box.x + box.a, rt_ZAP_jscrw) << what;
    if (12 * t >= static_cast<int>(0.45f * rt_ZAP_jscrh)) {  // the words have met
      const float overBottom = rt_ZAP_jscrh - static_cast<int>(0.45f * rt_ZAP_jscrh) + ch * 4 / 2;
      EXPECT_GE(box.y, overBottom) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HighscoreBoxTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1280, 720),
                                           std::make_pair(2560, 1080), std::make_pair(800, 1000),
                                           std::make_pair(360, 640)));

}  // namespace
