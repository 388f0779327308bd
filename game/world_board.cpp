// The world board's part of the game: the token before a board game, the run sent at
// game over, the title menu's entries and the World board screen. Relies on the board
// client and the network door of the host for every exchange, on rt_app_SetGameSeed
// for the token's seed, and on the draw helpers and logical keys like the other screens.
#include "game/world_board.h"

#include <algorithm>

#include "framework/input.h"
#include "game/app.h"
#include "game/constants.h"
#include "game/globals.h"
#include "game/readable_text.h"
#include "game/title_layout.h"
#include "host/app_device.h"
#include "host/board_client.h"
#include "host/net_door.h"

namespace {

constexpr float kBlipVolume = 0.5f;
constexpr int kDailyList = 0, kFreeList = 1;
// The screen's buttons, top to bottom.
constexpr int kRowOnOff = 0, kRowDaily = 1, kRowBack = 2, kRows = 3;
// The menu's opener without a pointer: B on the keyboard, Y on a pad (raw slot 3),
// when no action holds them.
constexpr int kOpenerKey = 'B';
constexpr int kOpenerPadButton = 3;
constexpr float kButtonHeight = 22;  // the screen's rows of buttons, apart
constexpr float kPad = 6;
// The font's first and last characters (game/text.cpp).
constexpr char kFirstShown = 32, kLastShown = 126;

BoardSettings Settings() { return rt_board_Settings(); }

float CharWidth(const rt_ZAP_MyApp* g) { return static_cast<float>(g->f_imageInfo[ZapInfo(g->f_fontSlot, kInfoWidth)]); }
float CharHeight(const rt_ZAP_MyApp* g) {
  const int h = g->f_imageInfo[ZapInfo(g->f_fontSlot, kInfoHeight)];
  return h > 0 ? static_cast<float>(h) : 10.0f;
}

// The draw size of the plain lines: the design's 1, or larger where the window needs it.
float BodySize(const rt_ZAP_MyApp* g) { return std::max(1.0f, ZapLeastTextSize(g->f_scaleX)); }

void Text(rt_ZAP_MyApp* g, float x, float y, const std::string& text, float alignX) {
  g->m_Text(x, y, String(ZapBoardShownName(text).c_str()), alignX, 1);
}

struct Box {
  float left, top, width, height;
  bool Holds(float x, float y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// A text button, centred on (x, y); true when the pointer pressed it in this update.
bool TextButton(rt_ZAP_MyApp* g, float x, float y, const std::string& label, float size, bool chosen, bool live) {
  const float w = std::max(CharWidth(g) * size * static_cast<float>(label.size()) + 2 * kPad, 40.0f);
  const float h = CharHeight(g) * size + kPad;
  const Box box{x - w / 2, y - h / 2, w, h};
  g->m_ResetDraw();
  if (chosen) g->m_SetCol(kChosenOrange, 0.9f);
  else g->m_SetCol(kButtonBlue, 0.8f);
  g->m_Rect(box.left, box.top, box.width, box.height);
  // A colour of their own: the title menu's other texts are told apart by theirs.
  g->m_SetCol(kParchment, 1);
  g->m_SetSize(size);
  Text(g, x, y, label, 1);
  g->m_ResetDraw();
  if (!live || g->f_pointerDown == 0 || g->f_pointerLatch != 0) return false;
  if (!box.Holds(static_cast<float>(g->f_touchX[0]), static_cast<float>(g->f_touchY[0]))) return false;
  g->f_pointerLatch = 1;
  return true;
}

void StartNow(rt_ZAP_MyApp* g) {
  g->f_mode = kModeStarting;
  g->f_scoreTable = kMenuScoreTable;
  g->f_pointerLatch = 1;
  g->f_keyLatch = 1;
}

// The token's answer: a game from its seed, or (free) an unseeded one that is not sent,
// or (Daily) no game.
void TokenAnswered(rt_ZAP_MyApp* g, const HttpReply& reply) {
  ZapBoard& b = g->f_board;
  const bool daily = b.waiting == kBoardDaily;
  b.waiting = 0;
  b.request = 0;
  BoardToken token;
  if (reply.status == 200 && ReadBoardToken(reply.body, &token)) {
    rt_app_SetGameSeed(true, token.seed);
    b.token = token.token;
    b.line = daily ? "Daily: today's field, sent to the board at game over" : "";
    StartNow(g);
    return;
  }
  const std::string why = reply.status == 0 ? "could not reach the board" : "the board said no";
  if (daily) {
    b.line = "Daily: " + why;
    return;
  }
  rt_app_SetGameSeed(false, 0);
  b.token.clear();
  b.line = "Not sent to the world board: " + why;
  StartNow(g);
}

void WaitForToken(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  HttpReply reply;
  if (NetTakeReply(b.request, &reply)) {
    TokenAnswered(g, reply);
    return;
  }
  if (++b.waited > kBoardWaitMost) {
    NetForget(b.request);
    TokenAnswered(g, HttpReply{});
    return;
  }
  // Back or a press cancels.
  const bool press = g->f_pointerDown != 0 && g->f_pointerLatch == 0;
  if ((g->f_keyLatch == 0 && g->m_PlayKey(kPlayKeyBack)) || press) {
    NetForget(b.request);
    b.waiting = 0;
    b.request = 0;
    b.line = "Cancelled";
    g->f_keyLatch = 1;
    g->f_pointerLatch = 1;
    g->m_PlaySFX(kSoundBlip, 1.0f, kBlipVolume, 0);
  }
}

// "Connecting..." over the menu.
void DrawConnecting(rt_ZAP_MyApp* g) {
  const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;
  g->m_ResetDraw();
  g->m_SetCol(kBlack, 0.7f);
  g->m_Rect(w / 2 - 150, h / 2 - 40, 300, 80);
  g->m_SetCol(kParchment, 1);
  g->m_SetSize(2);
  Text(g, w / 2, h / 2 - 12, "Connecting...", 1);
  g->m_SetSize(1);
  g->m_SetCol(kHintYellow, 1);
  Text(g, w / 2, h / 2 + 18, "Back or a press: cancel", 1);
  g->m_ResetDraw();
}

void SubmissionAnswered(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  HttpReply reply;
  if (b.submit == 0 || !NetTakeReply(b.submit, &reply)) return;
  b.submit = 0;
  BoardRank rank;
  if (reply.status == 201 && ReadBoardRank(reply.body, &rank)) {
    b.line = "World rank " + std::to_string(rank.rank) + (rank.board == "daily" ? " on today's daily" : " on the free board");
  } else if (reply.status == 0 || reply.status == 429 || reply.status >= 500) {
    b.line = "offline: will send later";
  } else {
    b.line = "The world board refused this run";
  }
}

void LoadLists(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  for (int l = 0; l < 2; ++l) {
    if (b.lists[l]) NetForget(b.lists[l]);
    b.rows[l].clear();
    b.lists[l] = rt_board_List(l == kDailyList, kBoardListLength);
    b.listState[l] = b.lists[l] ? "Loading..." : "The board is off";
  }
}

void ListsAnswered(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  for (int l = 0; l < 2; ++l) {
    HttpReply reply;
    if (b.lists[l] == 0 || !NetTakeReply(b.lists[l], &reply)) continue;
    b.lists[l] = 0;
    std::vector<BoardEntry> entries;
    if (reply.status == 200 && ReadBoardEntries(reply.body, &entries, kBoardListLength)) {
      b.listState[l] = entries.empty() ? "No runs yet" : "";
      for (const BoardEntry& e : entries) {
        b.rows[l].push_back(std::to_string(e.rank) + ". " + e.name + " " + std::to_string(e.score));
      }
    } else {
      b.listState[l] = reply.status == 0 ? "Could not reach the board" : "The board answered " + std::to_string(reply.status);
    }
  }
}

void CloseScreen(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  b.screenOpen = false;
  for (int64_t& list : b.lists) {
    if (list) NetForget(list);
    list = 0;
  }
  g->f_keyLatch = 1;
  g->f_pointerLatch = 1;
  g->m_PlaySFX(kSoundBlip, 1.0f, kBlipVolume, 0);
}

void Act(rt_ZAP_MyApp* g, int row) {
  ZapBoard& b = g->f_board;
  b.row = row;
  if (row == kRowOnOff) {
    rt_board_SetOn(!Settings().on);
    LoadLists(g);
    g->m_PlaySFX(kSoundConfirm, 1, 1, 0);
  } else if (row == kRowDaily) {
    if (!Settings().Usable()) return;
    CloseScreen(g);
    ZapBoardStart(g, true);
  } else {
    CloseScreen(g);
  }
}

}  // namespace

std::string ZapBoardShownName(const std::string& name) {
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      // One '?' for a whole UTF-8 character.
      while (i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xc0) == 0x80) ++i;
      shown += '?';
    } else {
      shown += c >= kFirstShown && c <= kLastShown ? static_cast<char>(c) : '?';
    }
  }
  return shown;
}

bool ZapBoardStart(rt_ZAP_MyApp* g, bool daily) {
  ZapBoard& b = g->f_board;
  b.token.clear();
  if (!Settings().Usable()) {
    rt_app_SetGameSeed(false, 0);
    return false;
  }
  b.request = rt_board_StartRun(daily);
  b.waiting = daily ? kBoardDaily : kBoardFree;
  b.waited = 0;
  b.line.clear();
  g->f_pointerLatch = 1;
  g->f_keyLatch = 1;
  return true;
}

bool ZapBoardBusy(const rt_ZAP_MyApp* g) { return g->f_board.waiting != 0; }

void ZapBoardMenu(rt_ZAP_MyApp* g, const TitleLayout& layout, float slide, bool boxOpen) {
  ZapBoard& b = g->f_board;
  SubmissionAnswered(g);
  if (b.waiting != 0) WaitForToken(g);
  // Hidden, like the score lists, while a box is open.
  if (boxOpen) {
    if (b.waiting != 0) DrawConnecting(g);
    return;
  }
  const bool live = b.waiting == 0 && g->f_mode == kModeMenu;
  // Daily just below the play button, when the board is on.
  if (Settings().Usable() &&
      TextButton(g, SlidX(layout.play, slide), layout.dailyY + layout.play.slideY * slide, "Daily", kDailyEntrySize, false, live)) {
    g->m_PlaySFX(kSoundConfirm, 1, 1, 0);
    ZapBoardStart(g, true);
  }
  // The World board entry, by the foot of the column; B or the pad's Y opens it too.
  const TitleBox& entry = layout.board;
  bool open = TextButton(g, entry.left + entry.width / 2, entry.top + entry.height / 2, "World board", layout.boardSize,
                         false, live);
  const bool key = g->f_keyBindings.ActionOfKey(kOpenerKey) < 0 && rt_input_KeyHit(kOpenerKey) > 0;
  const bool pad = g->f_keyBindings.ActionOfPadButton(kOpenerPadButton) < 0 &&
                   rt_input_KeyHit(kKeyCodeJoy0 + kOpenerPadButton) > 0;
  if (live && g->f_keyLatch == 0 && (key || pad)) {
    open = true;
    g->f_keyLatch = 1;
  }
  if (open && live) {
    b.screenOpen = true;
    b.row = Settings().Usable() ? kRowDaily : kRowOnOff;
    LoadLists(g);
    g->m_PlaySFX(kSoundConfirm, 1, 1, 0);
  }
  // The board's last word, along the bottom.
  if (!b.line.empty()) {
    g->m_ResetDraw();
    g->m_SetCol(kHintYellow, 1);
    g->m_SetSize(layout.boardSize);
    Text(g, layout.panelX / 2, layout.lineY, b.line, 1);
    g->m_ResetDraw();
  }
  if (b.waiting != 0) DrawConnecting(g);
}

void ZapBoardScreenUpdate(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  ListsAnswered(g);
  const BoardSettings settings = Settings();
  const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;
  const float body = BodySize(g);
  const float line = CharHeight(g) * body + 3;
  g->m_CLS2D(kScreenNavy, 1);
  g->m_ResetDraw();
  g->m_SetCol(kTitleGold, 1);
  g->m_SetSize(2);
  Text(g, w / 2, 20, "World board", 1);

  // What is sent where, plainly.
  g->m_SetSize(body);
  g->m_SetCol(kWhite, 1);
  float y = 44;
  Text(g, w / 2, y, "Address: " + (settings.url.empty() ? std::string("none (start with --board URL)") : settings.url), 1);
  y += line;
  Text(g, w / 2, y, "Your name: " + (settings.name.empty() ? std::string("none (start with --player-name NAME)") : settings.name), 1);
  y += line;
  Text(g, w / 2, y, "When on, each finished game's replay is sent there with your name.", 1);
  y += line + 14;

  // The buttons.
  const std::string labels[kRows] = {std::string("Board: ") + (settings.on ? "on" : "off"), "Play Daily", "Back"};
  int pressed = -1;
  for (int r = 0; r < kRows; ++r) {
    const bool shown = r != kRowDaily || settings.Usable();
    if (shown && TextButton(g, w / 2, y, labels[r], body, b.row == r, true)) pressed = r;
    y += std::max(kButtonHeight, CharHeight(g) * body + kPad) + 4;
  }

  // The two lists, side by side.
  const char* headings[2] = {"Today's daily", "Free board"};
  for (int l = 0; l < 2; ++l) {
    const float x = w * (l == kDailyList ? 0.27f : 0.73f);
    float ly = y + 6;
    g->m_SetCol(kHeadingLime, 1);
    g->m_SetSize(body);
    Text(g, x, ly, headings[l], 1);
    ly += line;
    g->m_SetCol(kWhite, 1);
    if (!b.listState[l].empty()) {
      Text(g, x, ly, b.listState[l], 1);
    }
    for (const std::string& row : b.rows[l]) {
      if (ly > h - line) break;
      Text(g, x, ly, row, 1);
      ly += line;
    }
  }
  g->m_ResetDraw();

  // Keys and pad: up and down choose, fire acts, back closes.
  if (pressed >= 0) {
    Act(g, pressed);
    return;
  }
  if (g->f_keyLatch != 0) return;
  const int step = g->m_PlayKey(kPlayKeyDown) ? 1 : g->m_PlayKey(kPlayKeyUp) ? -1 : 0;
  if (step != 0) {
    do {
      b.row = (b.row + step + kRows) % kRows;
    } while (b.row == kRowDaily && !settings.Usable());
    g->f_keyLatch = 1;
    g->m_PlaySFX(kSoundBlip, 1.2f, kBlipVolume, 0);
  } else if (g->m_PlayKey(kPlayKeyBack)) {
    CloseScreen(g);
  } else if (g->m_PlayKey(kPlayKeyFire)) {
    g->f_keyLatch = 1;
    Act(g, b.row);
  }
}

void ZapBoardGameOver(rt_ZAP_MyApp* g) {
  ZapBoard& b = g->f_board;
  if (b.token.empty()) return;
  b.submit = rt_board_Submit(b.token);
  b.token.clear();
  b.line = b.submit ? "Sending the run to the world board..." : "";
}
