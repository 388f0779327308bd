// Runs one audio scenario in a forked child with its own OpenAL Soft device on the
// `wave` backend, so every case gets a fresh device and a complete captured WAV file
// (the backend finishes the file only when the device closes). OpenAL reads its
// configuration once per process, so the test process itself never touches OpenAL.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "devices/audio.h"
#include "io_wav.h"

namespace io_test {

// Values a scenario records for the parent to check (the child cannot fail a test).
struct Report {
  std::vector<double> values;
  void Add(double value) { values.push_back(value); }
};

struct AudioRun {
  bool ok = false;      // the child opened the device, ran, closed it and exited 0
  std::string error;    // why not
  Report report;
  Capture capture;      // what the device mixed, from device open to close
};

struct AudioOptions {
  bool stereo = false;  // mono 16-bit at 22050 Hz unless stereo
};

AudioRun RunAudio(const std::string& name, const AudioOptions& options,
                  const std::function<void(gxtkAudio* audio, Report& report)>& scenario);

void SleepSeconds(double seconds);

}  // namespace io_test
