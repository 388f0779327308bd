// Where the title menu puts each of its parts for a given logical screen, so that the
// logo, the score lists, the buttons and the controls line keep apart and inside the
// window at any shape, from 21:9 to portrait. Pure arithmetic: the menu draws from it
// and the tests check it against what was drawn.
#pragma once
#include <string>
#include <vector>

// Sizes of what the menu draws, in logical pixels at draw size 1 (frame sizes of the
// loaded images and the font's character cell).
struct TitleSizes {
  float logoWidth = 0, logoHeight = 0;
  float button = 0;    // play button frame (square)
  float icon = 0;      // sound switch frame (square)
  float maker = 0;     // maker's logo (square)
  float charWidth = 0, charHeight = 0;
  float leastText = 0;  // the least draw size of a line of text in this window
};

// A picture's centre and its uniform draw size, once the slide-in has ended. While it
// slides in, it is moved by the slide (the updates of the slide-in still to go, as a
// negative count) times its slide vector.
struct TitleSpot {
  float x = 0, y = 0, size = 1;
  float slideX = 0, slideY = 0;
};
inline float SlidX(const TitleSpot& spot, float slide) { return spot.x + spot.slideX * slide; }
inline float SlidY(const TitleSpot& spot, float slide) { return spot.y + spot.slideY * slide; }

// A text button's box: left, top, width, height.
struct TitleBox {
  float left = 0, top = 0, width = 0, height = 0;
};
// The box of a text button of this many characters centred on (x, y).
TitleBox TextButtonBox(float x, float y, int chars, float size, float charWidth, float charHeight);
constexpr int kBoardEntryChars = 11;  // "World board"
constexpr int kDailyEntryChars = 5;   // "Daily"
constexpr float kDailyEntrySize = 1.5f;

struct TitleLayout {
  float width = 0, height = 0;
  TitleSpot sky, middle, ground;  // the three backdrop layers, hills anchored to the bottom
  TitleSpot logo, sound, play, iCade, maker;
  TitleSpot controls;             // the gear that opens the controls screen
  TitleSpot settings;             // the note that opens the sound settings, by the sound switch
  float panelX = 0;               // left edge of the score panel
  float panelWidth = 0;           // one list wide, or two side by side when that shows more rows
  float panelSlide = 0;           // the panel and its lists move this far across per slide step
  float listX = 0, bestY = 0, recentY = 0;  // top left of the two lists' first line
  float recentX = 0;              // the recent list's left, beside the best list or under it
  float listWidth = 0;            // a list row's width, for its highlight
  float charWidth = 0;            // a list character's advance
  int rowHeight = 0, rows = 1;    // rows of each list: as many as fit, 1..10
  std::vector<std::string> hintLines;  // the controls line, wrapped to its room
  float hintX = 0, hintY = 0;     // centre of the first hint line
  float hintStep = 0;             // from one hint line to the next
  float hintSlide = 0;            // the controls line moves this far down per slide step
  float listSize = 0, hintSize = 0;  // draw sizes of the lists' and the controls line's text
  TitleBox board;                 // the "World board" entry
  float boardSize = 0;            // its text's draw size
  float dailyY = 0;               // centre line of the "Daily" entry, under the play button
  float lineY = 0;                // centre line of the board's last word, above the entry
};

constexpr float kTitlePanelWidth = 140;
constexpr int kTitleListChars = 11;  // a list row: the score right-aligned in this many characters
// The design's draw sizes of the list text and the controls line; larger where the
// window needs it to stay readable.
constexpr float kTitleListSize = 1.5f;
constexpr float kTitleHintSize = 1;

TitleLayout MakeTitleLayout(float width, float height, const TitleSizes& sizes,
                            const std::vector<std::string>& hintItems);
