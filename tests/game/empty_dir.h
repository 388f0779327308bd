// EmptyWorkingDir: a fresh empty directory made the working directory for one test,
// so the game finds no data/ and no state file; the previous one is restored after.
#pragma once
#include <string>

class EmptyWorkingDir {
 public:
  EmptyWorkingDir();
  ~EmptyWorkingDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};
