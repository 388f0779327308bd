// For benchmarks that load the game's pictures: the game reads data/ below the working
// directory, so with ZORBLAT_DATA_DIR set the benchmark moves to that folder's parent.
// Header only: every .cpp in bench/ is a program of its own.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void EnterDataParent() {
  const char* dir = std::getenv("ZORBLAT_DATA_DIR");
  if (!dir) return;
  std::string parent(dir);
  while (!parent.empty() && parent.back() == '/') parent.pop_back();
  parent = parent.substr(0, parent.find_last_of('/'));
  if (!parent.empty() && chdir(parent.c_str()) != 0) std::perror("chdir");
}
