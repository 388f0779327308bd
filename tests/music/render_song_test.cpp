// Real sound: the song renderer plays the asset pack's song with its instruments
// through the real audio device on OpenAL Soft's wave backend. The runs go side by
// side in child processes (each plays in real time): two with the same seed, and one
// per voice with only that voice heard.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "devices/io_wav.h"

namespace {

const double kSeconds = 8.0;  // past the first bar (5.4 s after about 0.5 s of loading)
const double kSoloSeconds = 3.0;

std::string DataDir() {
  const char* env = std::getenv("ZORBLAT_DATA_DIR");
  return env ? env : ZORBLAT_SOURCE_DIR "/data";
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

struct Render {
  std::string name;
  std::string env;  // variables set for the run
  std::string args;
  std::string wav, out, err;
  int status = -1;
  io_test::Capture capture;
  std::string why;  // empty when the capture was read

  // Samples started on the voice, from the renderer's closing lines.
  int Started(int voice) const {
    std::string prefix = "voice " + std::to_string(voice) + " channel ";
    for (const std::string& line : LinesStartingWith(ReadText(err), prefix)) {
      return std::atoi(line.substr(line.find(": ") + 2).c_str());
    }
    return -1;
  }
  double Rms(int channel, double fromSeconds) const {
    double sum = 0;
    int n = 0;
    for (int f = static_cast<int>(fromSeconds * capture.hertz); f < capture.Frames(); ++f, ++n) {
      double v = capture.samples[f * capture.channels + channel];
      sum += v * v;
    }
    return n ? std::sqrt(sum / n) : 0;
  }
};

// Each test asks for the runs it reads; runs not made yet in this process are made
// side by side, and kept for later tests.
class RenderSongTest : public ::testing::Test {
 protected:
  static std::string Args(const std::string& name) {
    if (name.rfind("solo", 0) == 0) {
      return "--seed 5 --solo " + name.substr(4) + " --seconds " + std::to_string(kSoloSeconds);
    }
    return "--seed 5 --seconds " + std::to_string(kSeconds);  // seed5a, seed5b
  }
  // seed5b asks for the player's loading lines; every other run is quiet.
  static std::string Env(const std::string& name) { return name == "seed5b" ? "ZORBLAT_VERBOSE=1 " : ""; }

  // Runs the renderer for every name not yet run; fails the test when a run did not
  // give a stereo capture.
  void Need(const std::vector<std::string>& names) {
    static std::vector<Render>* done = new std::vector<Render>;
    const std::string tool = ZORBLAT_BINARY_DIR "/tools/render_song/zorblat_render_song";
    ASSERT_TRUE(Exists(tool)) << tool << " is not built";
    ASSERT_TRUE(Exists(DataDir() + "/music/song1.png")) << "no data in " << DataDir() << ": run scripts/build.sh";
    const std::string dir = io_test::TempDir();
    std::vector<Render> fresh;
    for (const std::string& name : names) {
      bool have = false;
      for (const Render& r : *done) have = have || r.name == name;
      if (have) continue;
      Render run;
      run.name = name;
      run.args = Args(name);
      run.env = Env(name);
      run.wav = dir + "/" + name + ".wav";
      run.out = dir + "/" + name + ".out";
      run.err = dir + "/" + name + ".err";
      fresh.push_back(run);
    }
    // The shell starts every run, then waits for each status in turn.
    std::string script;
    for (size_t i = 0; i < fresh.size(); ++i) {
      const Render& r = fresh[i];
      script += r.env + "'" + tool + "' " + r.args + " --data '" + DataDir() + "' '" + r.wav + "' >'" + r.out + "' 2>'" +
                r.err + "' & p" + std::to_string(i) + "=$!; ";
    }
    for (size_t i = 0; i < fresh.size(); ++i) {
      script += "wait $p" + std::to_string(i) + "; echo $? >'" + fresh[i].out + ".status'; ";
    }
    if (!fresh.empty()) std::system(("bash -c \"" + script + "\"").c_str());
    for (Render& r : fresh) {
      std::string status = ReadText(r.out + ".status");
      r.status = status.empty() ? -1 : std::atoi(status.c_str());
      io_test::ReadCapture(r.wav, &r.capture, &r.why);
      done->push_back(r);
    }
    runs_ = done;
    for (const std::string& name : names) {
      const Render& r = Get(name);
      ASSERT_EQ(r.name, name);
      ASSERT_EQ(r.status, 0) << r.name << ": " << ReadText(r.err);
      ASSERT_TRUE(r.why.empty()) << r.name << ": " << r.why;
      ASSERT_EQ(r.capture.channels, 2) << r.name;
    }
  }

  const Render& Get(const std::string& name) const {
    for (const Render& r : *runs_) {
      if (r.name == name) return r;
    }
    return runs_->front();
  }

  std::vector<Render>* runs_ = nullptr;
};

// Standard output stays empty by default; ZORBLAT_VERBOSE=1 shows the song's name once
// and a row:voice:step line per decoded field.
TEST_F(RenderSongTest, LoaderLinesOnlyWhenVerboseAndEveryVoicePlays) {
  ASSERT_NO_FATAL_FAILURE(Need({"seed5a", "seed5b"}));
  EXPECT_EQ(ReadText(Get("seed5a").out), "");
  const std::string verbose = ReadText(Get("seed5b").out);
  std::vector<std::string> out = LinesStartingWith(verbose, "Music File : ");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], "Music File : music/song1.png");
  EXPECT_GT(LinesStartingWith(verbose, "0:").size(), 10u);
  for (int v = 0; v < 5; ++v) EXPECT_GT(Get("seed5a").Started(v), 5) << "voice " << v;
}

TEST_F(RenderSongTest, SongSoundsInBothChannelsWithoutClippingOrGaps) {
  ASSERT_NO_FATAL_FAILURE(Need({"seed5a"}));
  const Render& run = Get("seed5a");
  EXPECT_NEAR(run.capture.Frames() / static_cast<double>(run.capture.hertz), kSeconds, 0.6);
  EXPECT_GT(run.Rms(0, 1.0), 0.03);
  EXPECT_GT(run.Rms(1, 1.0), 0.03);
  int clipped = 0;
  for (float s : run.capture.samples) clipped += std::fabs(s) >= 0.999f;
  EXPECT_EQ(clipped, 0);
  // Once the song has begun, no quarter second is silent.
  std::vector<double> rms = io_test::WindowRms(run.capture, 0.25);
  size_t first = 0;
  while (first < rms.size() && rms[first] <= 0.005) ++first;
  EXPECT_LT(first * 0.25, 2.0) << "the song began late";
  for (size_t w = first; w < rms.size(); ++w) EXPECT_GT(rms[w], 0.005) << "at " << w * 0.25 << " s";
}

TEST_F(RenderSongTest, SameSeedComposesTheSameBars) {
  ASSERT_NO_FATAL_FAILURE(Need({"seed5a", "seed5b"}));
  std::vector<std::string> a = LinesStartingWith(ReadText(Get("seed5a").err), "bar ");
  std::vector<std::string> b = LinesStartingWith(ReadText(Get("seed5b").err), "bar ");
  ASSERT_GE(a.size(), 2u);
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(a[0], "bar 1 section 0 (0 left) chord   queue ' ' | voice patterns 0 0 0 0 0");
  EXPECT_EQ(a[1], b[1]);
  EXPECT_EQ(a[1].rfind("bar 2 section 1 ", 0), 0u) << a[1];
}

TEST_F(RenderSongTest, EachVoiceSoundsOnItsOwnChannelAndSide) {
  ASSERT_NO_FATAL_FAILURE(Need({"solo0", "solo1", "solo2", "solo3", "solo4"}));
  for (int v = 0; v < 5; ++v) {
    const Render& run = Get("solo" + std::to_string(v));
    for (int other = 0; other < 5; ++other) {
      if (other == v) {
        EXPECT_GT(run.Started(other), 0) << "voice " << v;
      } else {
        EXPECT_EQ(run.Started(other), 0) << "voice " << v << " let voice " << other << " through";
      }
    }
    const double left = run.Rms(0, 0.5), right = run.Rms(1, 0.5);
    EXPECT_GT(left + right, 0.01) << "voice " << v;
    // The first drum kit sits left, the second right, the melodic voices in the middle.
    if (v == 0) {
      EXPECT_GT(left, 2 * right);
    } else if (v == 1) {
      EXPECT_GT(right, 2 * left);
    } else {
      EXPECT_NEAR(left, right, 0.1 * (left + right)) << "voice " << v;
      // Tones, not a drifting offset: the bass's lowest notes are near 65 Hz.
      double mean = 0;
      for (int f = 0; f < run.capture.Frames(); ++f) mean += run.capture.samples[f * 2];
      mean /= run.capture.Frames();
      EXPECT_LT(std::fabs(mean), 0.1 * left) << "voice " << v;
      EXPECT_GT(io_test::ZeroCrossingFrequency(run.capture, 0, run.capture.Frames() - 1), 40) << "voice " << v;
    }
  }
}

}  // namespace
