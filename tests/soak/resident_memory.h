// The process's resident memory, from /proc/self/statm.
#pragma once

// Bytes resident now; -1 when /proc cannot be read.
long ResidentBytes();
