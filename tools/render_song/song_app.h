// SongApp: an application that does nothing but play one song with the music player,
// driven by the host's update and render calls, and reports each bar's composition.
#pragma once
#include <cstdio>

#include "host/app_device.h"
#include "music/player.h"

struct SongApp : rt_app_App {
  static constexpr int kUpdatesPerSecond = 60;

  rt_VERoraru_KVPlayer* f_player = nullptr;
  int f_seed = 0;
  FILE* f_report = nullptr;  // one line per bar; null for none
  int f_bars = 0;            // bars begun so far

  void mark() override;
  int m_OnCreate() override;
  int m_OnUpdate() override;
  int m_OnRender() override;

 private:
  void ReportBar();
};

// The asset pack's song and its instruments (see docs/assets.md).
constexpr const char* kSongFile = "music/song1.png";
constexpr int kKitA = 1, kKitB = 2, kLead = 1, kAccompany = 1, kBass = 1;
