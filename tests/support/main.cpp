#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <google/protobuf/stubs/logging.h>

namespace {

/// One pattern of a GoogleTest filter, with '*' and '?'.
bool matchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    return matchesPattern(name, pattern.substr(1)) || (!name.empty() && matchesPattern(name.substr(1), pattern));
  }
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         matchesPattern(name.substr(1), pattern.substr(1));
}

bool matchesAny(std::string_view name, std::string_view patterns) {
  for (std::size_t start = 0; start <= patterns.size();) {
    const std::size_t end = std::min(patterns.find(':', start), patterns.size());
    if (matchesPattern(name, patterns.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

/// Positive patterns, then optionally '-' and negative ones, as GoogleTest reads them.
bool matchesFilter(std::string_view name, std::string_view filter) {
  const std::size_t minus = filter.find('-');
  const std::string_view positive = filter.substr(0, minus);
  const bool chosen = positive.empty() || matchesAny(name, positive);
  return chosen && (minus == std::string_view::npos || !matchesAny(name, filter.substr(minus + 1)));
}

/// A ctest entry may run only a part of a program's tests, which QEL_TEST_PART names as a filter of its own; the
/// filter given to the program still holds. A part that holds none of the chosen tests runs nothing, and passes.
bool choosePart() {
  const char* part = std::getenv("QEL_TEST_PART");
  if (!part) return true;
  const std::string filter = GTEST_FLAG_GET(filter);
  const auto& unit = *testing::UnitTest::GetInstance();
  std::string chosen;
  bool anyChosen = false;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const auto& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
      if (!matchesFilter(name, filter)) continue;
      anyChosen = true;
      if (matchesFilter(name, part)) chosen += name + ":";
    }
  }
  // A filter that names no test at all still says so, in every part.
  if (anyChosen && chosen.empty()) return false;
  GTEST_FLAG_SET(filter, chosen.empty() ? "-*" : chosen);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  google::protobuf::SetLogHandler(nullptr);  // Tests feed the codec bad bytes on purpose.
  if (!choosePart()) {
    std::puts("None of the chosen tests is in this part.");
    return EXIT_SUCCESS;
  }
  return RUN_ALL_TESTS();
}
