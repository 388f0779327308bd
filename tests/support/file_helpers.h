// File helpers the file tests share, beside the temporary working directory
// they run in (TempWorkingDir, from the test support).
#pragma once
#include <string>
#include <vector>

#include "support/temp_working_dir.h"

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadBytes(const std::string& path);
// Names in a directory, without "." and "..", sorted.
std::vector<std::string> ListDir(const std::string& path);
