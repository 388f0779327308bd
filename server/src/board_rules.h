// The board's numbers: how long a token lasts, the time allowed over a run's game time,
// and the sizes of a board page.
#pragma once
#include <cstdint>

inline constexpr int64_t kTokenLifetimeMs = int64_t(6) * 60 * 60 * 1000;
// A token issued this far in the future (clock steps between instances) is still taken.
inline constexpr int64_t kTokenClockSkewMs = 60 * 1000;
// Game time may exceed the time since the token was issued by this much: the game
// counts its first update before the client's request could leave.
inline constexpr double kGameTimeGraceSeconds = 2.0;
inline constexpr int kBoardDefaultLimit = 50;
inline constexpr int kBoardLongestLimit = 500;
// The largest replay a submission may carry (an hour of play is far smaller).
inline constexpr size_t kLongestReplayBytes = 8 * 1024 * 1024;
