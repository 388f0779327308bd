// TempWorkingDir: a fresh empty temporary directory made the working directory for one
// test, so code under test finds no data/ and no state file and writes only there. The
// previous working directory is restored and the directory removed afterwards.
#pragma once
#include <string>

class TempWorkingDir {
 public:
  TempWorkingDir();
  ~TempWorkingDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};
