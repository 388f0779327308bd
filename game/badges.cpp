// The badge catalogue and the score and badge reporting hooks. A catalogue record is
// the badge's name, "|" and its description; only badge 0 has one, and nothing in the
// game awards a badge. Earned flags live in f_badgeGot and travel with the saved state.
#include "game/app.h"

namespace {

constexpr const char* kTestBadge = "Test Badge|This is a Test Badge which has no purpose.";
constexpr int kNamePiece = 0, kDetailPiece = 1;

// Piece of the record of id, or the empty text when the record has no such piece.
String RecordPiece(rt_ZAP_MyApp* game, int id, int piece) {
  Array<String> pieces = game->m_BadgeID(id).Split(String("|"));
  return piece < pieces.Length() ? pieces[piece] : String();
}

}  // namespace

String rt_ZAP_MyApp::m_BadgeID(int id) {
  if (id == 0) return String(kTestBadge);
  return String();
}

String rt_ZAP_MyApp::m_BadgeName(int id) { return RecordPiece(this, id, kNamePiece); }

// A record without "|" (every id but 0) has no description: the empty text.
String rt_ZAP_MyApp::m_BadgeDetail(int id) { return RecordPiece(this, id, kDetailPiece); }

// Score and badge services are not part of this game: the hooks are called after
// each finished game and report nothing.
int rt_ZAP_MyApp::m_GC_PostScore(int, int) { return 0; }
int rt_ZAP_MyApp::m_GC_Badges() { return 0; }
