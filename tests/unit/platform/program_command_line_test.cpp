// The programs' command line: --help and --version answered, anything else a usage error, and no
// arguments at all the ordinary start.

#include "common/platform/program_command_line.h"

#include <gtest/gtest.h>

#include "genspec/program/planka03_help.h"
#include "menu/planka01_help.h"
#include "planka_version.h"
#include "sizing/screens/planka02_help.h"

namespace planka {
namespace {

constexpr std::string_view kHelp = "PLANKA09 - a program\n";

TEST(ProgramCommandLine, NoArgumentsRunsTheProgram) {
  EXPECT_FALSE(answerCommandLine({}, "PLANKA09", kHelp).has_value());
}

TEST(ProgramCommandLine, HelpAndVersionGoToStandardOutputWithStatusZero) {
  struct Case {
    std::vector<std::string> arguments;
    std::string output;
  };
  const Case cases[] = {
      {{"--help"}, std::string(kHelp)},
      {{"-h"}, std::string(kHelp)},
      {{"--version"}, std::string("PLANKA09 (planka) ") + PLANKA_VERSION_TEXT + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const auto answer = answerCommandLine(c.arguments, "PLANKA09", kHelp);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, 0);
    EXPECT_EQ(answer->standardOutput, c.output);
    EXPECT_EQ(answer->standardError, "");
  }
}

TEST(ProgramCommandLine, AnythingElseIsOneUsageLineWithStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string named;
  };
  const Case cases[] = {
      {{"JOB.GSC"}, "JOB.GSC"},
      {{"--verbose"}, "--verbose"},
      {{""}, ""},
      {{"--help", "--version"}, "--version"},
      {{"--version", "x"}, "x"},
      {{"-x", "--help"}, "-x"},
      // Control bytes reach the terminal only escaped, and the message stays one line.
      {{"\x1b]0;X\a"}, "\\e]0;X\\a"},
      {{"a\nb"}, "a\\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const auto answer = answerCommandLine(c.arguments, "PLANKA09", kHelp);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, kUsageExitStatus);
    EXPECT_EQ(answer->standardOutput, "");
    EXPECT_EQ(answer->standardError, "PLANKA09: unexpected argument \"" + c.named +
                                         "\"; usage: PLANKA09 [--help | --version]\n");
  }
}

// Each program's help is one screen of a terminal: at most 24 lines of at most 80 columns, so
// it is read whole before it scrolls away, and it names how to start the system.
TEST(ProgramCommandLine, EachProgramsHelpFitsOneScreen) {
  const std::pair<const char*, std::string_view> helps[] = {
      {"PLANKA01", planka01HelpText()},
      {"PLANKA02", planka02HelpText()},
      {"PLANKA03", planka03HelpText()},
  };
  for (const auto& [name, text] : helps) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_TRUE(text.starts_with(name));
    EXPECT_NE(text.find("planka start"), std::string_view::npos);
    EXPECT_NE(text.find("PLANKA_PRINTER"), std::string_view::npos);
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
      ++lines;
      start = end + 1;
    }
    EXPECT_LE(lines, 24);
  }
}

}  // namespace
}  // namespace planka
