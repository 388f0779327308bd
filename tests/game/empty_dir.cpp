// EmptyWorkingDir: a temporary working directory for game tests.
#include "empty_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

EmptyWorkingDir::EmptyWorkingDir() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
  // mkdtemp fills in the X's in place, so the name must be a writable array.
  char name[] = "/tmp/zorblat-game-XXXXXX";
  if (mkdtemp(name)) path_ = name;
  // Aborts if no directory was made or entered, rather than let the test run elsewhere.
  if (path_.empty() || chdir(path_.c_str()) != 0) std::abort();
}

EmptyWorkingDir::~EmptyWorkingDir() {
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::abort();
  std::error_code ignored;
  // Removal errors are ignored, so destruction never throws.
  std::filesystem::remove_all(path_, ignored);
}
