// "Zorblat Theme", our song for the music player, in C major, written in the
// generator's song notation. Every pattern is one bar of 64 rows (4 rows to a
// beat, 16 to a measure); the player picks patterns per voice at random and
// transposes the melodic voices with its chord letters, so each voice's
// patterns are interchangeable phrases over a C chord.
//
// Notation:
//   [voice n]   starts pattern n (0..62) of voice drums, perc, lead, accompany
//               or bass; the lines below it, up to the next header, fill it.
//   drums/perc  one character per row: '.' nothing, a kit letter plays that
//               pad, upper case accented. '|' and spaces are only for the eye.
//               drums (kit 1): k kick, s snare, c clap, l/m/t low/mid/high tom,
//                              x crash, r rimshot
//               perc  (kit 2): h closed hat, o open hat, z shaker, j tambourine,
//                              i rim click, b cowbell, g conga, p zap
//   melodic     tokens pitch[:rows][@volume][/uN or /dN], e.g. e5:2 or c6:8/d2:
//               the pitch (c4, f#3, bb2) sounds for `rows` rows (default 1) at
//               `volume` 1..30, sliding up or down by N/180 of the rate per row;
//               '-' is a rest that lets the last note ring out, 'x' cuts it.
//   #           starts a comment.
namespace assets {

extern const char* const kScore;
const char* const kScore = R"(
# ---------------------------------------------------------------- drums (kit 1)
[drums 0]   # the groove: half-time backbeat
K.....k.S.......|K.....k.S.....k.|K.....k.S.......|K.....k.S...s.ss
[drums 1]   # driving
K...k...S...k...|K...k...S...k.k.|K...k...S...k...|K...k...S..sS.SS
[drums 2]   # tom fill at the end
K.....k.S.......|K.....k.S.....k.|K.....k.S.......|L.l.M.m.T.t.S.SS
[drums 3]   # crash opener, clap pickup
X.......S.......|K.....k.S.....k.|K.....k.S.......|K.k...k.S..Ck.C.
[drums 4]   # four on the floor with rimshots
K.......K...r...|K.......K...r...|K.......K...r...|K...K...K.K.SSSS
[drums 5]   # claps instead of snare
K.....k.C.......|K.....k.C.....k.|K.....k.C.......|K.....k.C.c.C.cc

# ------------------------------------------------------------- percussion (kit 2)
[perc 0]    # eighth-note hats
H.h.H.h.H.h.H.o.|H.h.H.h.H.h.H.o.|H.h.H.h.H.h.H.o.|H.h.H.h.H.h.O.o.
[perc 1]    # hats and shaker in sixteenths
HzhzHzhzHzhzHzoz|HzhzHzhzHzhzHzoz|HzhzHzhzHzhzHzoz|HzhzHzhzHzhzO.O.
[perc 2]    # off-beat open hats
..O...o...O...o.|..O...o...O...o.|..O...o...O...o.|..O...o...o.o.O.
[perc 3]    # congas and cowbell
g..g..G.b...g.g.|g..g..G.b...g.G.|g..g..G.b...g.g.|g..g..G.b.b.GgGg
[perc 4]    # tambourine, zaps at the end
j...J...j...J...|j...J...j...J...|j...J...j...J...|j...J...p.p.p.pP
[perc 5]    # sparse rims, then hats
i.......i.....i.|h.h.h.h.h.h.h.h.|i.......i.....i.|h.h.h.h.O...P...

# ------------------------------------------------------------------------- lead
[lead 0]    # the theme
e5:2 g5:2 a5:4 g5:2 e5:2 d5:4      | c5:2 d5:2 e5:4 g5:4 e5:4
e5:2 g5:2 a5:4 c6:2 a5:2 g5:4      | a5:2 g5:2 e5:2 d5:2 c5:6 x:2
[lead 1]    # the answer, falling away at the end
c6:4 a5:2 g5:2 a5:4 c6:4           | d6:2 c6:2 a5:4 g5:6 x:2
e5:2 g5:2 a5:2 c6:2 d6:4 e6:4      | d6:2 c6:2 a5:2 g5:2 c6:8/d2
[lead 2]    # riff on a repeated C
c5:2 c5:2 g5:2 c5:2 a5:2 c5:2 g5:2 e5:2 | c5:2 c5:2 g5:2 c5:2 a5:2 g5:2 e5:2 d5:2
c5:2 c5:2 g5:2 c5:2 a5:2 c5:2 c6:2 a5:2 | g5:2 e5:2 d5:2 e5:2 c5:4 x:4
[lead 3]    # long notes
g5:8 e5:8 | a5:8 g5:8 | c6:8 a5:8 | g5:12 x:4
[lead 4]    # call and response, leaving room
c5:2 e5:2 g5:4 -:8 | a5:2 g5:2 e5:4 -:8 | c6:2 a5:2 g5:4 -:8 | e5:2 d5:2 c5:4 -:8
[lead 5]    # trills up high
e6:1 d6:1 e6:1 d6:1 c6:4 a5:4 g5:4 | a5:2 c6:2 d6:4 c6:8/u2
e6:1 d6:1 e6:1 d6:1 c6:4 a5:4 c6:4 | d6:4 c6:4 a5:4 g5:4

# ---------------------------------------------------------------- accompaniment
[accompany 0]   # rolling arpeggio
c4:2 e4:2 g4:2 c5:2 g4:2 e4:2 c4:2 e4:2 | c4:2 e4:2 g4:2 c5:2 g4:2 e4:2 c4:2 e4:2
a3:2 c4:2 e4:2 a4:2 e4:2 c4:2 a3:2 c4:2 | g3:2 c4:2 e4:2 g4:2 e4:2 c4:2 g3:2 c4:2
[accompany 1]   # short off-beat stabs
-:2 g4:1 x:1 -:2 e4:1 x:1 -:2 g4:1 x:1 -:2 e4:1 x:1
-:2 g4:1 x:1 -:2 e4:1 x:1 -:2 g4:1 x:1 -:2 e4:1 x:1
-:2 g4:1 x:1 -:2 e4:1 x:1 -:2 g4:1 x:1 -:2 e4:1 x:1
-:2 a4:1 x:1 -:2 g4:1 x:1 -:2 e4:1 x:1 d4:2 c4:2
[accompany 2]   # broken chords in quarters
c4:4 g4:4 e5:4 g4:4 | c4:4 g4:4 e5:4 g4:4 | a3:4 e4:4 c5:4 e4:4 | g3:4 d4:4 g4:4 d4:4
[accompany 3]   # held notes
e4:8 g4:8 | e4:8 d4:8 | c4:8 e4:8 | g4:16
[accompany 4]   # fast arpeggio
c4 e4 g4 c5 c4 e4 g4 c5 c4 e4 g4 c5 c4 e4 g4 c5
c4 e4 g4 c5 c4 e4 g4 c5 c4 e4 g4 c5 c4 e4 g4 c5
a3 c4 e4 a4 a3 c4 e4 a4 a3 c4 e4 a4 a3 c4 e4 a4
g3 c4 e4 g4 g3 c4 e4 g4 g3 c4 e4 g4 g3 c4 e4 g4

# ------------------------------------------------------------------------- bass
[bass 0]    # the groove
c2:3 c2:1 x:2 c3:2 c2:2 g2:2 a2:2 g2:2 | c2:3 c2:1 x:2 c3:2 c2:2 g2:2 a2:2 g2:2
c2:3 c2:1 x:2 c3:2 c2:2 g2:2 a2:2 g2:2 | c2:3 c2:1 x:2 c3:2 g2:2 e2:2 d2:2 g1:2
[bass 1]    # walking
c2:4 e2:4 g2:4 a2:4 | c3:4 a2:4 g2:4 e2:4 | c2:4 e2:4 g2:4 a2:4 | c3:4 g2:4 e2:4 d2:4
[bass 2]    # octave pump
c2:2 c3:2 c2:2 c3:2 c2:2 c3:2 c2:2 c3:2 | c2:2 c3:2 c2:2 c3:2 c2:2 c3:2 c2:2 c3:2
c2:2 c3:2 c2:2 c3:2 c2:2 c3:2 c2:2 c3:2 | c2:2 c3:2 c2:2 c3:2 g1:2 g2:2 a1:2 a2:2
[bass 3]    # syncopated
c2:3 c2:3 c2:2 g2:3 g2:3 a2:2 | c2:3 c2:3 c2:2 g2:3 g2:3 a2:2
c2:3 c2:3 c2:2 g2:3 g2:3 a2:2 | c2:3 c2:3 c2:2 e2:2 d2:2 c2:4
[bass 4]    # long roots
c2:12 g1:4 | c2:12 a1:4 | c2:12 g1:4 | c2:8 d2:4 e2:4
)";

}  // namespace assets
