// TempWorkingDir: made with mkdtemp under /tmp; a test that cannot get one aborts.
#include "support/temp_working_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

TempWorkingDir::TempWorkingDir() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
  char name[] = "/tmp/zorblat-test-XXXXXX";
  if (mkdtemp(name)) path_ = name;
  if (path_.empty() || chdir(path_.c_str()) != 0) std::abort();
}

TempWorkingDir::~TempWorkingDir() {
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::abort();
  std::error_code ignored;
  // A test may have taken the write bit away to make writes fail.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}
