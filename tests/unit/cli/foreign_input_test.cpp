// The files of this system that are no document are named for what they are.

#include "cli/output/foreign_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace planka::cli {
namespace {

// Checks the sentence foreignInputReason gives for a file's bytes against the exact wording a user
// is to read, with nullopt where it has nothing to say. The inputs are files of the source tree,
// read whole by sourceFile, and short literals. Only contents are passed on, so no case can be
// decided by a file's name.
std::string sourceFile(const std::string& path) {
  std::ifstream in(std::string(PLANKA_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(ForeignInput, ASavedJobTheSetupFileAndAPdfAreNamedAndADocumentIsNot) {
  const std::string job = sourceFile("data/examples/HOUSE.GSC");
  const std::string setup = sourceFile("data/SETUP.INT");
  // sourceFile gives an empty string for a file it cannot open, so a missing sample stops the test
  // here instead of showing up as a wrong reason.
  ASSERT_FALSE(job.empty());
  ASSERT_FALSE(setup.empty());
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::string> reason;
  } cases[] = {
      {"saved job", job,
       "a saved job (configuration file), not a document: use planka report (or planka spec) "
       "for its documents"},
      {"display setup", setup, "the display setup file (SETUP.INT), not a document"},
      {"TOML job", sourceFile("data/examples/HOUSE.toml"),
       "a job file (TOML), not a document: use planka report (or planka spec) for its "
       "documents"},
      {"PDF", "%PDF-1.5\n%...", "a PDF already, not a document to turn into one"},
      {"option report", sourceFile("tests/unit/sizing_documents/golden/two_steps.OPT"),
       std::nullopt},
      {"half a saved job", job.substr(0, job.size() / 2), std::nullopt},
      {"text", "a note\r\n", std::nullopt},
      // Which the lenient reader of saved jobs would take (texts read as the number 0).
      {"lines of text", [] {
         // 67 lines of three bytes each, 201 bytes in all.
         std::string lines;
         for (int i = 0; i < 67; ++i) lines += "x\r\n";
         return lines;
       }(), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(foreignInputReason(c.bytes), c.reason) << c.name;
}

}  // namespace
}  // namespace planka::cli
