// Replays as the command line asks for them: every run keeps its replay in memory for a
// crash report, --record FILE writes it to a file as well, and --replay FILE plays a
// file through the host instead of taking input (in the real window, or headless).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/replay_records.h"
#include "host/board_settings.h"
#include "host/command_line.h"

class Window;
class GlfwWindow;

// Before start-up. For --replay: reads the file and takes the settings it was recorded
// with into *options; false, having said why on standard output (and in *said), when it
// cannot be played (exit with kReplayUnreadable). Otherwise starts keeping the replay,
// and for --record opens its file; false, having said why, when that cannot be written.
bool PrepareReplays(LaunchOptions* options, const char* gameVersion, std::string* said = nullptr);

// The board's settings a run starts with, kept in its replay's header, and read back.
void RecordBoardSettings(const BoardSettings& board, ReplayHeader* header);
BoardSettings RecordedBoardSettings(const ReplayHeader& header);

// For --replay: makes the recorded window the current one, showing its frames in shown
// (null when headless). Before start-up, after the real window (if any) is open.
void InstallReplayWindow(GlfwWindow* shown);
// The same on a web page: frames shown on the canvas, which keeps the page's size.
void InstallReplayCanvas(Window* shown);

// The loop entry's part: plays the prepared replay through the host and returns true,
// or returns false when there is none to play.
bool PlayPreparedReplay();
// The frame loop's part after a normal end: the recording's trailer and last flush.
void FinishRecording();
// The replay of this run so far, ended as if the run ended now (what a page offers for
// download); empty when nothing is kept.
std::vector<uint8_t> RecordingSnapshot();

// Swaps the headless graphics and audio devices (no OpenGL, no OpenAL) into the host
// and the framework, after start-up made the real ones.
void InstallHeadlessDevices();

// The exit status the playback ended with (0 when none ran), or kRecordingUnwritten
// when the --record file could not be written.
int ReplayExitStatus();
// True once writing the --record file failed (the game goes on; the player is told).
bool RecordingWriteFailed();
