// The notice a window shows when pictures of the game could not be loaded: which folder
// was tried, what was missing there and how to put it right, in the built-in fallback
// font (the game's own fonts are likely among the missing). A player who starts the game
// from a desktop never sees the same line on standard error.
#pragma once
#include <string>
#include <vector>

struct rt_data_MissingReport;

struct MissingDataNotice {
  std::string folder;               // the absolute data folder that was tried
  std::vector<std::string> names;   // files that could not be loaded, pictures and sounds
  bool fromInstall = false;         // the folder is an install's, not the game's source tree

  // Shown only when a picture is missing: without sounds the game still looks right.
  bool Showing() const;
};

// The notice for what the loader reported at the end of loading (empty when nothing
// was missing).
MissingDataNotice MissingDataNoticeFrom(const rt_data_MissingReport& report, bool fromInstall);

// The notice's paragraphs, before they are wrapped to the window.
std::vector<std::string> MissingDataParagraphs(const MissingDataNotice& notice);

// One laid-out line: its text (printable ASCII) and top-left corner in device pixels.
struct NoticeLine {
  std::string text;
  float x, y;
};
struct NoticeLayout {
  float scale = 0;  // device pixels per font pixel; 0 when nothing fits
  float panelX = 0, panelY = 0, panelWidth = 0, panelHeight = 0;
  std::vector<NoticeLine> lines;  // wrapped to the window; lines past its bottom are left out
};
// Lays the paragraphs out to fit a window of width x height device pixels.
NoticeLayout LayOutMissingDataNotice(const MissingDataNotice& notice, int width, int height);

// Draws the notice over everything else, in device pixels; nothing when not Showing().
void DrawMissingDataNotice(const MissingDataNotice& notice, int width, int height);
