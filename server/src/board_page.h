// GET /: the boards as a plain HTML page (today's daily board and the free board), every
// text from a player escaped; with the game's web build served beside it, each entry
// links to the game page playing its replay.
#pragma once
#include <string>
#include <vector>

#include "store.h"

struct PageBoard {
  std::string title;
  std::vector<BoardEntry> entries;
};

// watchPage: the game page's path ("/index.html"), or "" for no watch links.
std::string BoardPage(const std::vector<PageBoard>& boards, const std::string& watchPage);
// Text for HTML content and quoted attribute values.
std::string EscapeHtml(const std::string& text);
