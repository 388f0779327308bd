// Playing one cell on a voice: lead-ins and transposition, drum pads, the volume and
// its envelope (hold, then fade), melodic notes with their pitch, and pitch slides.
// Every sound goes through the audio module's channel functions.
#include <algorithm>

#include "music/player.h"

namespace {

// Drum notes are the white keys q w e r t y u i of the pitch table's upper row.
constexpr int kPadNotes[] = {13, 15, 17, 18, 20, 22, 24, 25};
constexpr int kPads = sizeof(kPadNotes) / sizeof(kPadNotes[0]);

constexpr int kLeadInRow = 55;        // a voice may lead in on rows after this one
constexpr float kDrumPan = 0.35f;     // voice 0 left, voice 1 right
constexpr float kDrumEnvelope = 4.0f;  // a drum hit without a volume fades thirty rows later
constexpr float kNoteEnvelope = 1.5f;  // a set volume holds while the envelope counts to 1
constexpr float kEnvelopeStep = 0.1f;  // per row
constexpr float kVolumeSteps = 29.0f;  // volume field 1..30 is (value - 1) / 29
constexpr float kFineSlide = 180.0f, kCoarseSlide = 15.0f;
constexpr float kHighestRate = 4.0f, kLowestRate = 0.25f;
constexpr int kOnce = 0, kLooping = 1;

// Pad 1..8 of a drum note; 0 for any other note.
int PadOf(int note) {
  for (int pad = 1; pad <= kPads; ++pad) {
    if (kPadNotes[pad - 1] == note) return pad;
  }
  return 0;
}

bool IsDrumVoice(int v) { return v == kv::kDrumVoiceA || v == kv::kDrumVoiceB; }

bool IsMelodicVoice(int v) { return v >= kv::kLeadVoice && v <= kv::kBassVoice; }

}  // namespace

int rt_VERoraru_KVPlayer::m_KV_PlayNote(int v, int note, int volume, int effect, int p) {
  // 1. Silence, lead-in and the current chord's transposition.
  int silent = f_muted[v];
  if (f_state < kv::kPlaying) {  // not playing a song: no chord to follow
    f_transpose = 1;
  } else {
    // A voice that comes in at the next section may start in the last rows of this one.
    if (f_barsLeft <= 1 && f_row > kLeadInRow && f_leadIn[v] == 1 && f_mutedNext[v] == 0) silent = 0;
    // A letter with no rate (the space a song starts its queue with) does not transpose:
    // a rate of 0 would freeze the melodic voices for the whole first bar.
    const float chord = f_chordQueue.Length() > 0 ? m_GetPitch_Alpha(f_chordQueue[0]) : 0.0f;
    f_transpose = chord > 0 ? chord : 1.0f;
  }

  // 2. Channels of every voice.
  for (int i = 0; i < f_voiceCount; ++i) f_audioChannel[i] = f_topChannel - 1 - i;
  const int channel = f_audioChannel[v];

  // 3. Drum hit.
  if (IsDrumVoice(v) && note > 0 && silent == 0 && channel > 0) {
    rt_audio_StopChannel(channel);
    const int pad = PadOf(note);
    rt_audio_Sound* sound = nullptr;
    if (pad > 0) sound = v == kv::kDrumVoiceA ? f_kitA[pad] : f_kitB[pad];
    if (sound) {
      f_sounding[v] = 1;
      rt_audio_PlaySound(sound, channel, kOnce);
      rt_audio_SetChannelPan(channel, v == kv::kDrumVoiceA ? -kDrumPan : kDrumPan);
    }
    f_rate[v] = 1.0f;
    f_envelope[v] = kDrumEnvelope;
  }

  // 4. Volume and envelope, every row.
  ApplyEnvelope(v, volume, silent);

  // 5. Melodic note; 6. anything else.
  if (IsMelodicVoice(v) && note > 0) {
    if (silent != 0 || channel < 1) return 0;
    rt_audio_StopChannel(channel);
    const float rate = m_GetPitch(note) * f_transpose;
    f_rate[v] = rate;
    // Set after step 4 counted down: the note's volume holds for four more rows.
    f_envelope[v] = kNoteEnvelope;
    rt_audio_SetChannelRate(channel, rate);
    rt_audio_Sound* tone = f_tones[v];
    if (tone) {
      f_sounding[v] = 1;
      rt_audio_PlaySound(tone, channel, kLooping);
    }
  } else if (silent != 0) {
    return 0;
  }

  // 7. Pitch slide.
  if (channel < 1) return 0;
  ApplySlide(v, effect, p);
  return 0;
}

// A set volume holds while the envelope counts down from 1.5 to 1; then each row
// multiplies the stored volume by the falling envelope until it passes 0. Volume 31
// silences at once; volume 0 leaves the fade running.
void rt_VERoraru_KVPlayer::ApplyEnvelope(int v, int volume, int silent) {
  const int channel = f_audioChannel[v];
  float level = (volume - 1) / kVolumeSteps;
  if (level > 1) {
    f_envelope[v] = 0;
    level = 0;
  } else if (level < 0) {
    level = 0;
  }
  if (volume >= 1 && channel >= 1 && silent == 0) {
    f_envelope[v] = kNoteEnvelope;
    rt_audio_SetChannelVolume(channel, f_masterVolume * level);
    f_volume[v] = level;
  } else {
    level = f_volume[v];
  }

  float e = f_envelope[v] - kEnvelopeStep;
  f_envelope[v] = e;
  if (e < 0) {
    f_envelope[v] = 0;
    e = 0;
  }
  if (e < 1 && channel > 0) {
    rt_audio_SetChannelVolume(channel, f_masterVolume * e * level);
    f_volume[v] = e * level;
  }
}

// Slides up stop at the highest rate, slides down at the lowest.
void rt_VERoraru_KVPlayer::ApplySlide(int v, int effect, int p) {
  float rate = f_rate[v];
  switch (effect) {
    case kv::kSlideUpFine:
      rate = std::min(rate + p / kFineSlide, kHighestRate);
      break;
    case kv::kSlideDownFine:
      rate = std::max(rate - p / kFineSlide, kLowestRate);
      break;
    case kv::kSlideUp:
      rate = std::min(rate + p / kCoarseSlide, kHighestRate);
      break;
    case kv::kSlideDown:
      rate = std::max(rate - p / kCoarseSlide, kLowestRate);
      break;
    default:
      return;
  }
  f_rate[v] = rate;
  rt_audio_SetChannelRate(f_audioChannel[v], rate);
}
