// Data paths: which names get the data scheme, and which folder each scheme opens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/data_path.h"
#include "support/file_helpers.h"

namespace {

std::string Utf8(const String& s) { return PathToUtf8(s); }

TEST(DataPath, RelativeAssetNamesGetTheDataScheme) {
  struct Case {
    const char* path;
    const char* fixed;
  };
  const Case cases[] = {
      {"menu.png", "corvid://data/menu.png"},
      {"sfx/005.wav", "corvid://data/sfx/005.wav"},
      {"./menu.png", "./menu.png"},
      {"/tmp/menu.png", "/tmp/menu.png"},
      {"corvid://data/x.png", "corvid://data/x.png"},
      {"corvid://internal/a.txt", "corvid://internal/a.txt"},
      {"C:/x.png", "C:/x.png"},
      // A ":/" after the first "/" is no scheme.
      {"sfx/a:/b.wav", "corvid://data/sfx/a:/b.wav"},
      {"", "corvid://data/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(rt_data_FixDataPath(String(c.path))), c.fixed) << c.path;
  }
}

TEST(DataPath, SchemesOpenFoldersBelowTheWorkingDirectory) {
  TempWorkingDir dir;
  for (const char* folder : {"data", "internal", "external", "cache"}) {
    mkdir(folder, 0755);
    WriteBytes(std::string(folder) + "/a.txt", std::vector<unsigned char>(folder, folder + 1));
  }
  WriteBytes("a.txt", {'w'});

  struct Case {
    const char* path;
    int firstByte;  // -1: cannot be opened
  };
  const Case cases[] = {
      {"corvid://data/a.txt", 'd'},
      {"corvid://internal/a.txt", 'i'},
      {"corvid://external/a.txt", 'e'},
      {"corvid://cache/a.txt", -1},
      {"corvid://a.txt", -1},
      {"corvid://data/missing.txt", -1},
      {"./a.txt", 'w'},
      {"a.txt", 'w'},
      {"data/a.txt", 'd'},
  };
  for (const Case& c : cases) {
    FILE* file = fopenFile(String(c.path), String("rb"));
    int first = file ? std::fgetc(file) : -1;
    if (file) std::fclose(file);
    EXPECT_EQ(first, c.firstByte) << c.path;
  }
  // A fixed asset name opens from data/.
  FILE* file = fopenFile(rt_data_FixDataPath(String("a.txt")), String("rb"));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::fgetc(file), 'd');
  std::fclose(file);
}

// A scheme's name can go into subfolders and back, but never above the scheme's folder.
TEST(DataPath, SchemeNamesThatClimbOutOfTheirFolderOpenNothing) {
  TempWorkingDir dir;
  mkdir("data", 0755);
  mkdir("data/sub", 0755);
  mkdir("internal", 0755);
  WriteBytes("data/a.txt", {'d'});
  WriteBytes("secret.txt", {'s'});
  WriteBytes("internal/secret.txt", {'i'});

  struct Case {
    const char* path;
    int firstByte;  // -1: cannot be opened
  };
  const Case cases[] = {
      {"corvid://data/../secret.txt", -1},
      {"corvid://data/..", -1},
      {"corvid://data/sub/../../secret.txt", -1},
      {"corvid://data/./../secret.txt", -1},
      {"corvid://data//../secret.txt", -1},
      {"corvid://data/../internal/secret.txt", -1},
      {"corvid://internal/../secret.txt", -1},
      {"corvid://data/sub/../a.txt", 'd'},   // back down inside data/
      {"corvid://data/./a.txt", 'd'},
      {"corvid://data/..a.txt", -1},         // a name, not a climb: missing here
  };
  WriteBytes("data/..b.txt", {'b'});
  for (const Case& c : cases) {
    FILE* file = fopenFile(String(c.path), String("rb"));
    int first = file ? std::fgetc(file) : -1;
    if (file) std::fclose(file);
    EXPECT_EQ(first, c.firstByte) << c.path;
  }
  FILE* dotted = fopenFile(String("corvid://data/..b.txt"), String("rb"));
  ASSERT_NE(dotted, nullptr);
  std::fclose(dotted);
}

// The C library would stop reading a name at its 0 character: "..\0x" would pass the
// climb check as one odd part and then open the folder above data/.
TEST(DataPath, NamesHoldingAZeroCharacterOpenNothing) {
  TempWorkingDir dir;
  mkdir("data", 0755);
  WriteBytes("data/a.txt", {'d'});
  WriteBytes("secret.txt", {'s'});
  struct Case {
    const char* label;
    std::vector<Char> name;
  };
  const Case cases[] = {
      {"climb cut at the 0", {'c', 'o', 'r', 'v', 'i', 'd', ':', '/', '/', 'd', 'a', 't', 'a', '/', '.', '.', 0, 'x', '/',
                              's', 'e', 'c', 'r', 'e', 't', '.', 't', 'x', 't'}},
      {"existing file then a 0", {'c', 'o', 'r', 'v', 'i', 'd', ':', '/', '/', 'd', 'a', 't', 'a', '/', 'a', '.', 't', 'x',
                                  't', 0}},
      {"plain name then a 0", {'s', 'e', 'c', 'r', 'e', 't', '.', 't', 'x', 't', 0, '.', 'p', 'n', 'g'}},
      {"only a 0", {0}},
  };
  for (const Case& c : cases) {
    FILE* file = fopenFile(String(c.name.data(), static_cast<int>(c.name.size())), String("rb"));
    EXPECT_EQ(file, nullptr) << c.label;
    if (file) std::fclose(file);
  }
  // The same names without the 0 do open, so the refusal is the 0's doing.
  FILE* file = fopenFile(String("corvid://data/a.txt"), String("rb"));
  ASSERT_NE(file, nullptr);
  std::fclose(file);
}

TEST(DataPath, NonAsciiNamesOpenAsUtf8) {
  TempWorkingDir dir;
  mkdir("data", 0755);
  WriteBytes("data/caf\xC3\xA9.txt", {'k'});
  WriteBytes("data/\xF0\x9F\x98\x80.txt", {'s'});
  struct Case {
    std::vector<Char> name;
    int firstByte;
  };
  const Case cases[] = {
      {{'c', 'a', 'f', 0xE9, '.', 't', 'x', 't'}, 'k'},
      // A character outside the 16-bit range arrives as a surrogate pair.
      {{0xD83D, 0xDE00, '.', 't', 'x', 't'}, 's'},
  };
  for (const Case& c : cases) {
    String name = String("corvid://data/") + String(c.name.data(), static_cast<int>(c.name.size()));
    FILE* file = fopenFile(name, String("rb"));
    ASSERT_NE(file, nullptr) << Utf8(name);
    EXPECT_EQ(std::fgetc(file), c.firstByte);
    std::fclose(file);
  }
}

}  // namespace

namespace {

// Runs ReportMissing and returns what it wrote on standard error.
std::string Report() {
  testing::internal::CaptureStderr();
  rt_data_ReportMissing();
  return testing::internal::GetCapturedStderr();
}

}  // namespace

// Failed asset names are gathered and reported once, in one line naming the folder.
TEST(DataPath, MissingAssetsAreReportedOnceInOneLine) {
  TempWorkingDir dir;
  EXPECT_EQ(Report(), "");  // nothing noted, nothing said
  rt_data_NoteMissing(String("corvid://data/common/icons.png"));
  rt_data_NoteMissing(String("corvid://data/sfx/001.wav"));
  rt_data_NoteMissing(String("corvid://data/common/icons.png"));  // named once
  rt_data_NoteMissing(String("./own.png"));                       // outside data/: as given
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(Report(), "Zorblat: could not load from " + std::string(cwd) +
                          "/data: common/icons.png, sfx/001.wav, ./own.png\n");
  EXPECT_EQ(Report(), "");  // forgotten once reported

  // The caller gets what was written, for the window.
  rt_data_NoteMissing(String("corvid://data/tanks.png"));
  testing::internal::CaptureStderr();
  rt_data_MissingReport report = rt_data_ReportMissing();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(report.folder, std::string(cwd) + "/data");
  EXPECT_EQ(report.names, std::vector<std::string>{"tanks.png"});
  EXPECT_TRUE(rt_data_ReportMissing().names.empty());
}
