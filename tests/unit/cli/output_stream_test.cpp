// The output names that are a stream of the running program and not a file to replace.

#include "cli/output/output_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace planka::cli {
namespace {

TEST(OutputStream, TheSystemsStreamNamesAreTheStreamAndEveryOtherNameAFile) {
  const struct {
    const char* name;
    std::optional<int> fd;
  } cases[] = {
      {"", 1},
      {"-", 1},
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/stdin", 0},
      {"/dev//stdout", 1},
      {"//dev/./stdout", 1},
      {"/dev/stdout/", 1},
      {"/dev/fd/1", 1},
      {"/dev/fd/2", 2},
      {"/dev/fd/7", 7},
      {"/proc/self/fd/3", 3},
      {"/dev/fd/007", 7},
      // Files, or names the system would not take for a stream.
      {"dev/stdout", std::nullopt},
      {"./-", std::nullopt},
      {"--", std::nullopt},
      {"/dev/stdoutx", std::nullopt},
      {"/dev/fd", std::nullopt},
      {"/dev/fd/", std::nullopt},
      {"/dev/fd/x", std::nullopt},
      {"/dev/fd/-1", std::nullopt},
      {"/dev/fd/+1", std::nullopt},
      {"/dev/fd/1/x", std::nullopt},
      {"/dev/../dev/stdout", std::nullopt},
      {"/dev/fd/99999999999", std::nullopt},
      {"/proc/1/fd/1", std::nullopt},
      {"/tmp/stdout", std::nullopt},
      {"OUT.pdf", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(streamDescriptorOf(c.name), c.fd) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace planka::cli
