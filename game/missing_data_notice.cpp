// The missing-data notice: its wording, its layout in the window and its drawing with
// the fallback font over a dark panel.
#include "game/missing_data_notice.h"

#include <algorithm>

#include "framework/data.h"
#include "framework/fallback_text.h"
#include "framework/graphics.h"
#include "game/palette.h"

namespace {

constexpr size_t kNamesShown = 8;     // more names than this end in "and N more"
constexpr int kMinColumns = 48;       // a larger font only while this many columns fit
constexpr int kLargestScale = 3;
constexpr int kMarginCells = 2;       // font pixels between the window edge and the panel...
constexpr int kPaddingCells = 4;      // ...and between the panel edge and the text
constexpr float kPanelGrey = 24, kPanelAlpha = 0.9f;

bool IsPicture(const std::string& name) {
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// The words of a paragraph; a phrase in double quotes (a command to type) is one word.
std::vector<std::string> Words(const std::string& paragraph) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < paragraph.size()) {
    size_t end = paragraph.find(' ', at);
    if (paragraph[at] == '"') {
      size_t close = paragraph.find('"', at + 1);
      if (close != std::string::npos) end = paragraph.find(' ', close);
    }
    if (end == std::string::npos) end = paragraph.size();
    words.push_back(paragraph.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// A paragraph wrapped to at most columns characters; a word longer than a line (a deep
// folder) is cut.
std::vector<std::string> Wrap(const std::string& paragraph, size_t columns) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : Words(paragraph)) {
    if (!line.empty() && line.size() + 1 + word.size() > columns) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > columns) {
      lines.push_back(line.substr(0, columns));
      line.erase(0, columns);
    }
  }
  lines.push_back(line);  // an empty paragraph is a blank line
  return lines;
}

}  // namespace

bool MissingDataNotice::Showing() const { return std::any_of(names.begin(), names.end(), IsPicture); }

MissingDataNotice MissingDataNoticeFrom(const rt_data_MissingReport& report, bool fromInstall) {
  MissingDataNotice notice;
  notice.folder = report.folder;
  notice.names = report.names;
  notice.fromInstall = fromInstall;
  return notice;
}

std::vector<std::string> MissingDataParagraphs(const MissingDataNotice& notice) {
  std::string names;
  for (size_t i = 0; i < notice.names.size() && i < kNamesShown; ++i) names += (i ? ", " : "") + notice.names[i];
  if (notice.names.size() > kNamesShown) names += " and " + std::to_string(notice.names.size() - kNamesShown) + " more";
  std::string fix = notice.fromInstall
                        ? "To fix it, reinstall Zorblat, or start the game in a folder that holds a complete data folder."
                        : "To fix it, make the data with \"bash scripts/build.sh\" in the game's source folder, or "
                          "start the game in a folder that holds a complete data folder.";
  return {
      "Zorblat could not load its pictures.",
      "",
      "Looked in: " + notice.folder,
      "Could not load " + std::to_string(notice.names.size()) + " files: " + names,
      "",
      fix,
      "",
      "The game goes on without them. Standard error names every file.",
  };
}

NoticeLayout LayOutMissingDataNotice(const MissingDataNotice& notice, int width, int height) {
  NoticeLayout layout;
  int scale = kLargestScale;
  while (scale > 1 && width < scale * kFallbackAdvance * kMinColumns) --scale;
  const int inset = (kMarginCells + kPaddingCells) * scale;
  const int columns = (width - 2 * inset) / (kFallbackAdvance * scale);
  const int rows = (height - 2 * inset) / (kFallbackLineHeight * scale);
  if (columns < 1 || rows < 1) return layout;

  std::vector<std::string> lines;
  for (const std::string& paragraph : MissingDataParagraphs(notice)) {
    for (std::string& line : Wrap(rt_fallback_Printable(paragraph), static_cast<size_t>(columns))) {
      lines.push_back(std::move(line));
    }
  }
  if (lines.size() > static_cast<size_t>(rows)) lines.resize(static_cast<size_t>(rows));

  // The block sits in the middle of the window.
  const float s = static_cast<float>(scale);
  const float textHeight = static_cast<float>(lines.size() * kFallbackLineHeight) * s;
  const float top = std::max(static_cast<float>(inset), (height - textHeight) / 2);
  const float left = static_cast<float>(inset);
  layout.scale = s;
  for (size_t i = 0; i < lines.size(); ++i) {
    layout.lines.push_back({lines[i], left, top + static_cast<float>(i * kFallbackLineHeight) * s});
  }
  const float padding = kPaddingCells * s;
  layout.panelX = left - padding;
  layout.panelY = top - padding;
  layout.panelWidth = static_cast<float>(width) - 2 * layout.panelX;
  layout.panelHeight = textHeight + 2 * padding;
  return layout;
}

void DrawMissingDataNotice(const MissingDataNotice& notice, int width, int height) {
  if (!notice.Showing()) return;
  NoticeLayout layout = LayOutMissingDataNotice(notice, width, height);
  if (layout.lines.empty()) return;
  rt_graphics_SetColor(kPanelGrey, kPanelGrey, kPanelGrey);
  rt_graphics_SetAlpha(kPanelAlpha);
  rt_graphics_DrawRect(layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight);
  rt_graphics_SetAlpha(1);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // The first line, the headline, in yellow.
    if (i == 0) {
      ZapSetColour(kNoticeAmber);
    } else {
      ZapSetColour(kWhite);
    }
    rt_fallback_DrawText(layout.lines[i].text, layout.lines[i].x, layout.lines[i].y, layout.scale);
  }
}
