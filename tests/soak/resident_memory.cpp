// ResidentBytes: the second field of /proc/self/statm, in pages.
#include "soak/resident_memory.h"

#include <unistd.h>

#include <fstream>

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long totalPages = 0, residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return -1;
  return residentPages * sysconf(_SC_PAGESIZE);
}
