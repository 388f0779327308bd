// A fresh temporary directory made the working directory for one test, and the
// helpers the file tests share. The previous working directory is restored after.
#pragma once
#include <string>
#include <vector>

class TempWorkingDir {
 public:
  TempWorkingDir();
  ~TempWorkingDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadBytes(const std::string& path);
// Names in a directory, without "." and "..", sorted.
std::vector<std::string> ListDir(const std::string& path);
