// The HTML board: a table per board, no scripts.
#include "board_page.h"

#include "utc_day.h"

std::string EscapeHtml(const std::string& text) {
  std::string out;
  // Replaces the five characters that can close a tag or end a quoted attribute value in either
  // quote style, so player names and board titles show as text. Every other byte, UTF-8 included,
  // passes through unchanged.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string BoardPage(const std::vector<PageBoard>& boards, const std::string& watchPage) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Zorblat world board</title><style>"
      "body{font-family:sans-serif;margin:2em auto;max-width:40em}"
      "table{border-collapse:collapse;width:100%}td,th{padding:.2em .6em;text-align:left}"
      "td.n{text-align:right}</style></head><body>\n<h1>Zorblat world board</h1>\n";
  // An empty watchPage leaves out both the play link and the watch column, so the header and the
  // rows keep the same column count.
  if (!watchPage.empty()) {
    html += "<p><a href=\"" + EscapeHtml(watchPage + "?board=1") + "\">Play on this board</a></p>\n";
  }
  for (const PageBoard& board : boards) {
    html += "<h2>" + EscapeHtml(board.title) + "</h2>\n";
    // An empty board gets a line of text instead of a table holding only its header.
    if (board.entries.empty()) {
      html += "<p>No runs yet.</p>\n";
      continue;
    }
    html += "<table><tr><th>#</th><th>Name</th><th>Score</th><th>Submitted</th>";
    if (!watchPage.empty()) html += "<th></th>";
    html += "</tr>\n";
    for (const BoardEntry& e : board.entries) {
      html += "<tr><td class=\"n\">" + std::to_string(e.rank) + "</td><td>" + EscapeHtml(e.name) +
              "</td><td class=\"n\">" + std::to_string(e.score) + "</td><td>" + UtcTime(e.submittedMs) + "</td>";
      if (!watchPage.empty()) {
        // The link is assembled first and escaped as a whole, since all of it sits inside a
        // double-quoted href.
        html += "<td><a href=\"" + EscapeHtml(watchPage + "?replay=/api/runs/" + e.id + "/replay") +
                "\">watch</a></td>";
      }
      html += "</tr>\n";
    }
    html += "</table>\n";
  }
  html += "</body></html>\n";
  return html;
}
