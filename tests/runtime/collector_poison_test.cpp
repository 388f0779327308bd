// The collector's block caches and AddressSanitizer: a destroyed object's block waits
// poisoned in its cache, so a use after destruction is reported rather than read quietly
// from recycled memory, and it is usable again once handed out. Only a sanitized build
// (scripts/sanitize.sh) can see poisoning; elsewhere these tests skip.
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "collector_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZORBLAT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBLAT_ASAN 1
#endif
#endif

#ifdef ZORBLAT_ASAN
namespace {

// Everything a child's sanitizer wrote under the report prefix.
std::string ReadReports(const std::string& dir) {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

}  // namespace
#endif

TEST_F(CollectorTest, DestroyedBlocksArePoisonedUntilReused) {
#ifndef ZORBLAT_ASAN
  GTEST_SKIP() << "poisoning is visible only in an AddressSanitizer build (scripts/sanitize.sh)";
#else
  Node* garbage = gc_new<Node>();
  Node** field = &garbage->f_next;
  ForceCollect();
  ASSERT_EQ(Node::destroyed, 1);
  EXPECT_TRUE(__asan_address_is_poisoned(garbage));
  EXPECT_TRUE(__asan_address_is_poisoned(field));

  // A read of the dead object's field is reported. The child sends its report to a
  // directory of its own: the sanitizer run fails on any report in its usual place.
  char dir[] = "/tmp/zorblat-poison-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string prefix = std::string(dir) + "/report";
  ChildResult child = RunChild([&] {
    __sanitizer_set_report_path(prefix.c_str());
    // A plain load through the field's address, as stale code holding it would make.
    Node* volatile* stale = field;
    std::printf("%p\n", static_cast<void*>(*stale));
  });
  std::string report = ReadReports(dir);
  std::filesystem::remove_all(dir);
  EXPECT_NE(child.status, 0);
  EXPECT_NE(report.find("use-after-poison"), std::string::npos) << report;

  // The next object of its size takes the block back, and it is whole again.
  Node* again = gc_new<Node>();
  EXPECT_EQ(again, garbage);
  EXPECT_FALSE(__asan_address_is_poisoned(again));
  EXPECT_FALSE(__asan_address_is_poisoned(&again->f_next));
#endif
}
