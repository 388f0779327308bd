// rt_VERoraru_KVPlayer: the game's tracker-style music player. Five voices (two drum
// kits, lead, accompaniment, bass) play WAV instrument samples on audio channels, reading
// their notes from a song stored as an image of 64 one-bar patterns, while the player
// recomposes the order of patterns, silences and chords bar by bar from a song seed.
// The loader runs inside the render hook (it decodes patterns by drawing and reading
// pixels back), the sequencer inside the update hook.
// Relies on the framework's graphics, audio, random and app modules only.
#pragma once
#include "framework/audio.h"
#include "framework/graphics.h"
#include "runtime/runtime.h"

// The song's layout: cell (pattern p, voice v, row r) is record p * 512 + v * 64 + r,
// and its field k is element 8 * record + k of f_song. Every field is 5 bits (0..31).
namespace kv {

constexpr int kPatterns = 64;       // only 0..62 are ever decoded
constexpr int kDecodedPatterns = 63;
constexpr int kVoiceColumns = 8;    // only the first f_voiceCount are played
constexpr int kRows = 64;           // rows of a pattern; one pattern is one bar
constexpr int kFields = 8;
constexpr int kSongInts = kPatterns * kVoiceColumns * kRows * kFields + 1;  // 262145
constexpr int kFrameSize = 64;      // a pattern is one 64 x 64 frame of the song image

// Fields of a cell.
constexpr int kNote = 0;    // 0 none; melodic 1..31 index the pitch table; drums pick a pad
constexpr int kVolume = 1;  // 0 keep, 1..30 set (value - 1) / 29, 31 silence
constexpr int kEffect = 2;
constexpr int kParam = 3;

// Effects.
constexpr int kSlideUpFine = 1;    // rate += p / 180
constexpr int kSlideDownFine = 2;  // rate -= p / 180
constexpr int kSlideUp = 3;        // rate += p / 15
constexpr int kSlideDown = 4;      // rate -= p / 15
constexpr int kPatternBreak = 8;   // the bar ends after this row
constexpr int kPatternHop = 27;    // p = 1 next pattern on odd bars left, p = 2 previous on even

// Voices.
constexpr int kDrumVoiceA = 0, kDrumVoiceB = 1, kLeadVoice = 2, kAccompanyVoice = 3, kBassVoice = 4;
constexpr int kVoices = 5;

// Player states (f_state). There is no 1: only these two are ever set.
constexpr int kStopped = 0, kPlaying = 2;

constexpr int kLoaderSteps = 70;        // a whole load; at most kStepsPerRender per render
constexpr int kStepsPerRender = 3;

// Index of field k of cell (pattern, voice, row) in f_song.
constexpr int SongIndex(int pattern, int voice, int row, int field) {
  return kFields * (pattern * kVoiceColumns * kRows + voice * kRows + row) + field;
}

}  // namespace kv

struct rt_VERoraru_KVPlayer : Object {
  // ---- Fields, in declaration order. ----
  int f_topChannel = 0;        // voice v plays on channel f_topChannel - 1 - v
  Array<int> f_variantCounts;  // 8; [1..4] from m_KV_Init, read by nothing
  int f_chunkStep = 0;         // loader step 1..70; 0 = nothing to load
  Array<int> f_instrument;     // 8; [1] kit of voice 0, [2] kit of voice 1, [3] lead, [4] accompaniment, [5] bass
  Array<rt_audio_Sound*> f_kitA;   // 9; drum pads 1..8 of voice 0
  Array<rt_audio_Sound*> f_kitB;   // 9; drum pads 1..8 of voice 1
  Array<rt_audio_Sound*> f_tones;  // 8; [2] lead, [3] accompaniment, [4] bass
  String f_songFile;           // song image, relative to the data folder
  rt_graphics_Image* f_songImage = nullptr;
  Array<int> f_songPixels;     // the song image's pixels, 0xAARRGGBB, read without the GPU
  int f_songPixelsWidth = 0;
  Array<int> f_song;           // kv::kSongInts cells' fields
  Array<int> f_lastPattern;    // 8; per voice the highest pattern holding anything for it
  int f_nextRowTime = 0;       // milliseconds at which the next row is due
  int f_state = kv::kStopped;
  int f_voiceCount = kv::kVoices;
  Array<int> f_audioChannel;   // 8; channel of each voice, refreshed on every note
  Array<int> f_sounding;       // 8; 1 once a sample was started, 0 when the player stopped it
  Array<int> f_pattern;        // 8; pattern each voice reads
  int f_row = 0;               // 0..63
  int f_barsLeft = 0;          // bars left in the current section
  Array<int> f_muted;          // 8; 1 = silent in this section
  Array<int> f_leadIn;         // 8; 1 = may come in during the last rows before the next section
  Array<int> f_mutedNext;      // 8; f_muted planned for the next section
  float f_transpose = 0;       // rate factor of the current chord letter
  String f_chordQueue;         // chord letters still to come, one per bar; the first is current
  Array<float> f_rate;         // 8; playback rate of each voice
  Array<float> f_envelope;     // 8; envelope counter of each voice
  // The music's level at full volume; the game's music volume scales it.
  static constexpr float kFullMasterVolume = 0.5f;
  float f_masterVolume = kFullMasterVolume;  // scales every volume the player sets
  Array<float> f_volume;       // 8; volume of each voice before f_masterVolume
  int f_tempo = 95;            // a row lasts 8000 / f_tempo milliseconds
  int f_songSeed = 0;          // added to every reseeding of the random generator
  int f_random = 0;            // the player's own generator state (see framework/random.h)
  int f_section = 0;           // sections started so far
  // Ours: a started song begins playing once its last loader step has run.
  int f_playWhenLoaded = 0;

  rt_VERoraru_KVPlayer();
  void mark() override;

  // ---- Operations, in slot order. ----
  // Voices use channels topChannel - 1 down to topChannel - f_voiceCount.
  virtual int m_KV_Init(int topChannel, int a, int b, int c, int d);
  // One loader step; only while a frame is being rendered.
  virtual int m_KV_LoadChunk();
  // Render hook: up to three loader steps, then a black screen.
  virtual int m_KV_Alive_R();
  // Stops every sounding voice; andHalt = 1 also stops the song.
  virtual int m_KV_Stop(int andHalt);
  // Playback rate of a chord letter (keyboard layout of the pitch table); 0 for others.
  virtual float m_GetPitch_Alpha(int code);
  // Playback rate of note 1..32; 0 for others.
  virtual float m_GetPitch(int note);
  // Plays one cell on voice v.
  virtual int m_KV_PlayNote(int v, int note, int volume, int effect, int p);
  // A whole number lo..hi from the shared random generator.
  virtual int m_Rand(float lo, float hi);
  // Four chord letters of progression n.
  virtual String m_KV_GetChord(int n);
  // One sequencer tick: at most one row.
  virtual int m_KV_MusicPlay();
  // Update hook: paused and musicOn are 0 or 1.
  virtual int m_KV_Alive_U(int paused, int musicOn);

  // Starts a song: loads the image and the five instruments (kit of voice 0, kit of
  // voice 1, lead, accompaniment, bass) over the next renders, then plays it from its
  // first bar, composing with songSeed. Whatever was playing stops at once.
  virtual int m_KV_StartSong(String songFile, int kitA, int kitB, int lead, int accompany, int bass,
                             int songSeed);
  // Ours: plays the started song again from its first bar, composed with a new seed,
  // without loading it again; a song still loading plays once it is loaded. Nothing
  // happens before a song was started.
  int Replay(int songSeed);

  // ---- Steps of the operations above, one concern each. ----
  void Rewind(int songSeed);                  // start: first bar, first row, new seed
  void DecodePattern(int pattern, int step);  // loader
  void EndBar();                              // composition: chord queue, bars left
  void StartSection();                        // composition: patterns, silences, lead-ins
  void Reseed(int extra, int discards);       // composition: seed from section and song seed
  void HopPattern(int v, int p);              // sequencer: effect 27
  void ApplyEnvelope(int v, int volume, int silent);  // notes: volume and fade
  void ApplySlide(int v, int effect, int p);          // notes: effects 1..4
};
