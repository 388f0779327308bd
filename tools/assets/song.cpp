// Reading the song notation and storing the song as an image (see song.h and,
// for the notation itself, song_score.cpp).
#include "song.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assets {

const char* const kSongName = "music/song1";

extern const char* const kScore;  // song_score.cpp

namespace {

// Pad numbers 1..8 are played by these notes.
const int kPadNotes[9] = {0, 13, 15, 17, 18, 20, 22, 24, 25};
// Upper-case drum letters get kAccent and lower-case ones kSoft; both lie inside the 1..30 level
// range that parseMelody also enforces.
const int kAccent = 30, kSoft = 18;

// Kit 1: k kick, s snare, c clap, l low tom, m mid tom, t high tom, x crash, r rimshot.
// Kit 2: h closed hat, o open hat, z shaker, j tambourine, i rim click, b cowbell, g conga, p zap.
int kitPad(int voice, char letter) {
  static const std::string kit1 = "ksclmtxr";
  static const std::string kit2 = "hozjibgp";
  // Any voice other than kDrums reads kit 2, which is correct only because parseSong sends only
  // kDrums and kPercussion here.
  const std::string& kit = voice == kDrums ? kit1 : kit2;
  size_t at = kit.find(static_cast<char>(std::tolower(letter)));
  // A 0-based position plus one gives pads 1..8, and 0 means the letter is not in the kit; for
  // example 's' in kit 1 sits at index 1, so it is pad 2, which plays kPadNotes[2] = 15.
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Reference MIDI note of each melodic voice (its sample's pitch at rate 1.0,
// which the player calls note 13).
int referenceMidi(int voice) { return voice == kLead ? 72 : voice == kAccompany ? 60 : 36; }
// A note leaves the parser as 13 + MIDI − reference; lead e5 is MIDI 76, so it becomes 13 + 76 −
// 72 = 17.
int defaultVolume(int voice) { return voice == kLead ? 26 : voice == kAccompany ? 20 : 28; }

struct ParseError : std::runtime_error {
  ParseError(int line, const std::string& what) : std::runtime_error("song line " + std::to_string(line) + ": " + what) {}
};

// Converts a pitch such as "f#3" to MIDI as 12 × (octave + 1) + step, so c4 is 60; 'b' is read as
// a flat only when another character follows it, so "b3" is the note B and "bb2" is B flat.
int pitchToMidi(const std::string& p, int line) {
  static const std::map<char, int> steps{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
  if (p.empty() || !steps.count(p[0])) throw ParseError(line, "bad pitch '" + p + "'");
  size_t i = 1;
  int semis = steps.at(p[0]);
  if (i < p.size() && p[i] == '#') ++semis, ++i;
  else if (i < p.size() && p[i] == 'b' && i + 1 < p.size()) --semis, ++i;
  // After the letter and accidental, exactly one digit must remain, so octaves are limited to
  // 0..9.
  if (i + 1 != p.size() || !std::isdigit(static_cast<unsigned char>(p[i]))) throw ParseError(line, "bad pitch '" + p + "'");
  return 12 * (p[i] - '0' + 1) + semis;
}

// Each non-separator character fills one row; '.' advances the row but leaves the cell at zero,
// which means nothing plays.
void parseDrums(Song& song, int voice, int pattern, const std::string& body, int line) {
  int row = 0;
  for (char ch : body) {
    if (ch == '|' || std::isspace(static_cast<unsigned char>(ch))) continue;
    // The row check comes before the write, so a 65th character cannot index past the row array.
    if (row >= kRows) throw ParseError(line, "more than 64 rows");
    if (ch != '.') {
      int pad = kitPad(voice, ch);
      if (pad == 0) throw ParseError(line, std::string("unknown drum letter '") + ch + "'");
      Cell& cell = song.cells[pattern][voice][row];
      cell.note = kPadNotes[pad];
      cell.volume = std::isupper(static_cast<unsigned char>(ch)) ? kAccent : kSoft;
    }
    ++row;
  }
  // A pattern must fill all 64 rows exactly; a short pattern is rejected as well as a long one.
  if (row != kRows) throw ParseError(line, "pattern has " + std::to_string(row) + " rows, not 64");
}

void parseMelody(Song& song, int voice, int pattern, const std::string& body, int line) {
  std::istringstream tokens(body);
  std::string token;
  int row = 0;
  while (tokens >> token) {
    if (token == "|") continue;
    // <pitch | - | x>[:rows][@volume][/u<n> | /d<n>]
    std::string head = token, slide;
    int rows = 1, volume = defaultVolume(voice);
    size_t cut = head.find('/');
    if (cut != std::string::npos) slide = head.substr(cut + 1), head.resize(cut);
    cut = head.find('@');
    if (cut != std::string::npos) volume = std::stoi(head.substr(cut + 1)), head.resize(cut);
    cut = head.find(':');
    if (cut != std::string::npos) rows = std::stoi(head.substr(cut + 1)), head.resize(cut);
    if (rows < 1 || row + rows > kRows) throw ParseError(line, "'" + token + "' runs past row 64");
    if (volume < 1 || volume > 30) throw ParseError(line, "volume out of 1..30 in '" + token + "'");
    Cell& first = song.cells[pattern][voice][row];
    if (head == "x") {
      // Only the first row is set, to 31; the note field stays 0.
      first.volume = 31;  // silence the voice
    } else if (head != "-") {
      int note = 13 + pitchToMidi(head, line) - referenceMidi(voice);
      // The result must fit the 1..31 note field; for the lead this allows MIDI 60..90, that is c5
      // up to f#7.
      if (note < 1 || note > 31) throw ParseError(line, "'" + head + "' is out of this voice's range");
      first.note = note;
      first.volume = volume;
    }
    if (!slide.empty()) {
      if ((slide[0] != 'u' && slide[0] != 'd') || slide.size() < 2) throw ParseError(line, "bad slide in '" + token + "'");
      // The slide starts on the row after the note; "c6:8/d2" sets effect 2 with param 2 on the
      // following seven rows.
      for (int r = row + 1; r < row + rows; ++r) {
        song.cells[pattern][voice][r].effect = slide[0] == 'u' ? 1 : 2;
        song.cells[pattern][voice][r].param = std::stoi(slide.substr(1));
      }
    }
    row += rows;
  }
  if (row != kRows) throw ParseError(line, "pattern has " + std::to_string(row) + " rows, not 64");
}

}  // namespace

Song parseSong(const std::string& text) {
  static const std::map<std::string, int> voices{
      {"drums", kDrums}, {"perc", kPercussion}, {"lead", kLead}, {"accompany", kAccompany}, {"bass", kBass}};
  Song song;
  std::istringstream lines(text);
  std::string lineText, body;
  int voice = -1, pattern = -1, lineNo = 0, headerLine = 0;
  std::map<std::pair<int, int>, bool> seen;
  // This flushes the body collected under the current header; before the first header voice is −1
  // and nothing is parsed.
  auto finish = [&] {
    if (voice < 0) return;
    // Errors inside a pattern report the header's line, not the line where the mistake sits.
    if (voice <= kPercussion) parseDrums(song, voice, pattern, body, headerLine);
    else parseMelody(song, voice, pattern, body, headerLine);
    body.clear();
  };
  while (std::getline(lines, lineText)) {
    ++lineNo;
    // '#' starts a comment at the start of a line or after a space; inside a
    // token it is a sharp (f#3).
    for (size_t i = 0; i < lineText.size(); ++i)
      if (lineText[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(lineText[i - 1])))) {
        lineText.resize(i);
        break;
      }
    size_t start = lineText.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    lineText = lineText.substr(start);
    if (lineText[0] == '[') {
      finish();
      // Reads the text between '[' and ']'; when there is no ']', find returns npos and the rest
      // of the line is used.
      std::istringstream header(lineText.substr(1, lineText.find(']') - 1));
      std::string name;
      header >> name >> pattern;
      // Pattern numbers must be below kPatterns − 1, so the parser accepts only 0..62.
      if (!voices.count(name) || pattern < 0 || pattern >= kPatterns - 1)
        throw ParseError(lineNo, "bad header '" + lineText + "'");
      voice = voices.at(name);
      // seen rejects a second header for the same voice and pattern, which would otherwise
      // overwrite cells.
      if (seen[{voice, pattern}]) throw ParseError(lineNo, "pattern written twice");
      seen[{voice, pattern}] = true;
      headerLine = lineNo;
    } else {
      if (voice < 0) throw ParseError(lineNo, "notes before the first header");
      // The trailing space keeps the last token of one line from joining the first token of the
      // next.
      body += lineText + " ";
    }
  }
  // The last pattern has no header after it, so it is flushed here.
  finish();
  return song;
}

const Song& theSong() {
  // The score is parsed once, on the first call; a ParseError escapes from that call.
  static const Song song = parseSong(kScore);
  return song;
}

void paintSong(Sheet& sheet) {
  const Song& song = theSong();
  Image& image = sheet.image();
  for (int p = 0; p < kPatterns; ++p) {
    // Patterns sit 8 to a row of 64 × 64 frames; p = 9 gives x0 = 64 and y0 = 64.
    int x0 = (p % 8) * 64, y0 = (p / 8) * 64;
    for (int v = 0; v < kVoiceColumns; ++v) {
      for (int r = 0; r < kRows; ++r) {
        const Cell& c = song.cells[p][v][r];
        const int fields[8] = {c.note, c.volume, c.effect, c.param, 0, 0, 0, 0};
        // Each voice column takes 8 pixels: note, volume, effect, param, then four zeros, with
        // blue set to value × 8 / 255, so 31 becomes 248/255.
        for (int k = 0; k < 8; ++k) image.set(x0 + 8 * v + k, y0 + r, Color{0, 0, fields[k] * 8 / 255.0f, 1});
      }
    }
  }
}

}  // namespace assets
