// The destination question and the scratch-file name check, as the transfer switch document
// uses them: the typed answers, the file names, the overwrite question and the failures of the
// disk and the printer, each with what the user sees and what is left on the disk.

#include "common/ui/destination_question.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "common/platform/scripted_console.h"
#include "common/ui/location_numbers.h"
#include "ui/ui_test_support.h"

namespace planka {
namespace {

namespace fs = std::filesystem;
using testing::fullRow;
using testing::readFile;
using testing::writeFile;

constexpr std::string_view kQuestion = "SEND SPEC TO PRINTER OR DISK FILE OR ABORT (P, D or A)? ";
const std::string kScratch = diskFileName(kScratchFileName, fileNameEncodingOfLocale());

// Three pages' worth of lines, larger than the small disk of the full-disk test.
std::string sampleDocument() {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "    line " + std::to_string(i) + " of the document\r\n";
  return bytes + "\f\r\n";
}

std::size_t openFileCount() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

std::vector<std::string> entriesOf(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class DestinationQuestionTest : public ::testing::Test {
 protected:
  DestinationQuestionTest() : context(console, planka01Identity(), InstallationSettings{}) {
    context.colours = testing::distinctScheme();
    question.extension = ".TSP";
    question.location = location::MenuWriteDocument;
    question.questionPlace = location::MenuWriteDocument;
    question.onAbort = [this] { ++aborts; };
    console.onKey([this](std::size_t index) {
      if (index == watchKey) watchedRow25 = console.screen().rowText(25);
      if (index == actionKey && action) action();
    });
  }

  // Answers the question with d and types a name into the file name field.
  void toFile(std::string_view name) {
    console.type("d\r");
    console.type(name);
    console.type("\r");
  }
  // Row 25 as it stood when the next scripted key was read (a message waiting for its key).
  void watchRow25AtNextKey() { watchKey = console.keysLeft(); }
  void abortAtTheQuestion() { console.type("a\r"); }

  DestinationOutcome send() { return sendDocument(context, question, document); }

  testing::WorkingDirectory directory;
  ScriptedConsole console;
  ProgramContext context;
  DestinationQuestion question;
  std::string document = sampleDocument();
  int aborts = 0;
  std::size_t watchKey = SIZE_MAX;
  std::string watchedRow25;
  std::size_t actionKey = SIZE_MAX;
  std::function<void()> action;
};

TEST_F(DestinationQuestionTest, WritesTheDocumentToTheNamedFile) {
  toFile("REPORT");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(readFile("REPORT.TSP"), document);
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"REPORT.TSP"}));
  const Screen& screen = console.screen();
  EXPECT_EQ(screen.rowText(10), fullRow("         " + std::string(kQuestion) + "d"));
  EXPECT_EQ(screen.rowText(11), fullRow(""));
  EXPECT_EQ(screen.rowText(12), fullRow("ENTER FILE NAME: REPORT"));
  EXPECT_TRUE(testing::runHasColours(screen, 12, 1, 17, {2, 1}));
  EXPECT_TRUE(testing::runHasColours(screen, 12, 18, 10, {3, 4}));
}

TEST_F(DestinationQuestionTest, TheNameEndsAtItsFirstBlank) {
  const std::pair<std::string, std::string> cases[] = {
      {"MY FILE", "MY.TSP"}, {"ABCDEFGHIJ", "ABCDEFGHIJ.TSP"}, {"report", "report.TSP"}};
  for (const auto& [typed, expected] : cases) {
    toFile(typed);
    EXPECT_EQ(send(), DestinationOutcome::Written) << typed;
    EXPECT_EQ(readFile(expected), document) << typed;
  }
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"ABCDEFGHIJ.TSP", "MY.TSP", "report.TSP"}));
}

// In a UTF-8 locale the typed name and the scratch file are both named in UTF-8 on disk.
TEST_F(DestinationQuestionTest, InAUtf8LocaleTheNameAndTheScratchFileAreUtf8OnDisk) {
  context.fileNames = FileNameEncoding::Utf8;
  writeFile("caf\xC3\xA9.TSP", "the old document\r\n");
  toFile("caf\x82");  // "café" as the keyboard gives it, in code page 437
  console.type("n");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"caf\xC3\xA9.TSP", "\u2265\u2265\u2265"}));
  EXPECT_EQ(readFile("caf\xC3\xA9.TSP"), "the old document\r\n");
}

TEST_F(DestinationQuestionTest, OnlyASingleLetterIsAnAnswer) {
  console.type("PRINTER\r");
  console.type("\r");
  console.type("x\r");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(aborts, 1);
  // Asked again each time on a cleared screen: only the last question shows.
  EXPECT_EQ(console.screen().rowText(10), fullRow("         " + std::string(kQuestion) + "a"));
  EXPECT_EQ(console.screen().rowText(11), fullRow(""));
  EXPECT_TRUE(entriesOf(".").empty());
}

TEST_F(DestinationQuestionTest, OverwriteAnsweredNoKeepsTheOldFile) {
  writeFile("REPORT.TSP", "the old document\r\n");
  toFile("REPORT");
  watchRow25AtNextKey();
  console.type("n");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(watchedRow25, fullRow("File already exists :: Overwrite (Y or N)? "));
  EXPECT_EQ(readFile("REPORT.TSP"), "the old document\r\n");
  // The scratch file waits for the next attempt, as on the PC.
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"REPORT.TSP", kScratch}));
}

TEST_F(DestinationQuestionTest, OverwriteAnsweredYesReplacesTheOldFile) {
  writeFile("REPORT.TSP", "the old document\r\n");
  toFile("REPORT");
  console.type("Y");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(readFile("REPORT.TSP"), document);
  EXPECT_EQ(console.screen().rowText(25), fullRow("File already exists :: Overwrite (Y or N)? Y"));
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"REPORT.TSP"}));
}

// A link planted under the scratch file's name would have the check empty another user's file;
// a pipe would hold it up. Both are left alone, the name is refused and the question comes back.
TEST_F(DestinationQuestionTest, SomethingPlantedUnderTheScratchNameIsABadFileName) {
  writeFile("VICTIM", "another user's document");
  const std::function<void()> plants[] = {
      [] { fs::create_symlink("VICTIM", kScratch); },
      [] { ASSERT_EQ(::mkfifo(kScratch.c_str(), 0600), 0); },
  };
  for (const auto& plant : plants) {
    plant();
    toFile("REPORT");
    watchRow25AtNextKey();
    console.type(" ");
    abortAtTheQuestion();
    EXPECT_EQ(send(), DestinationOutcome::Aborted);
    EXPECT_EQ(watchedRow25, fullRow("Bad file name :: Press a key to continue"));
    EXPECT_EQ(console.screen().rowText(10), fullRow("         " + std::string(kQuestion) + "a"));
    EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"VICTIM", kScratch}));
    EXPECT_EQ(readFile("VICTIM"), "another user's document");
    fs::remove(kScratch);
  }
}

// Names the PC would have refused, which here would make hidden files such as ".TSP".
TEST_F(DestinationQuestionTest, AnEmptyNameIsABadFileName) {
  for (std::string_view typed : {"", " X", "sub/", ".."}) {
    toFile(typed);
    watchRow25AtNextKey();
    console.type(" ");
    abortAtTheQuestion();
    fs::create_directory("sub");
    EXPECT_EQ(send(), DestinationOutcome::Aborted) << typed;
    EXPECT_EQ(watchedRow25, fullRow("Bad file name :: Press a key to continue")) << typed;
    EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"sub"})) << typed;
    EXPECT_TRUE(entriesOf("sub").empty()) << typed;
  }
}

TEST_F(DestinationQuestionTest, ANameInAnotherDirectoryHasItsScratchFileThere) {
  fs::create_directory("jobs");
  writeFile("jobs/SITE.TSP", "old");
  toFile("jobs/SITE");
  std::vector<std::string> whileAsked;
  actionKey = console.keysLeft();
  action = [&] { whileAsked = entriesOf("jobs"); };
  console.type("n");
  toFile("jobs/NEW");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(whileAsked, (std::vector<std::string>{"SITE.TSP", kScratch}));
  EXPECT_EQ(readFile("jobs/NEW.TSP"), document);
  EXPECT_EQ(readFile("jobs/SITE.TSP"), "old");
  EXPECT_EQ(entriesOf("jobs"), (std::vector<std::string>{"NEW.TSP", "SITE.TSP"}));
  EXPECT_EQ(entriesOf("."), (std::vector<std::string>{"jobs"}));
}

TEST_F(DestinationQuestionTest, AMissingDirectoryGoesBackToTheQuestion) {
  toFile("nodir/X");
  watchRow25AtNextKey();
  console.type(" ");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(watchedRow25, fullRow("File not found :: Press a key to continue"));
  EXPECT_TRUE(entriesOf(".").empty());
}

TEST_F(DestinationQuestionTest, AFileNameLeftWithAnArrowKeyIsNoName) {
  console.type("d\r");
  console.pressExtended(scan::Down);
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_TRUE(entriesOf(".").empty());
}

TEST_F(DestinationQuestionTest, AnUnreachablePrinterIsTriedAgainAfterEveryKey) {
  context.settings.printer = (directory.path() / "spool" / "lpt1").string();
  console.type("p\r");
  watchRow25AtNextKey();
  console.type(" ");
  console.type(" ");
  actionKey = console.keysLeft() - 1;  // the printer comes on while the second message waits
  action = [] { fs::create_directory("spool"); };
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(watchedRow25, fullRow("Device unavailable :: Press a key to continue"));
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(readFile("spool/lpt1"), document);
  EXPECT_EQ(console.screen().rowText(25), fullRow(""));
}

// A printer that never prints keeps the user at its message for as long as it fails; [Esc] there
// gives the printing up, and the question is asked again, so that the document can go to a file.
struct DeadPrinter {
  const char* what;
  std::string setting;
  std::string message;
  bool emptyPath = false;  // no program at all on the PATH
};

TEST_F(DestinationQuestionTest, EscapeAtAPrinterMessageAsksTheQuestionAgain) {
  ::mkfifo("no-reader", 0600);
  fs::create_directory("empty-path");
  const DeadPrinter cases[] = {
      {"a command that fails", "|false", "Device I/O error :: Press a key to continue"},
      {"a missing command", "|no-such-print-command",
       "Device unavailable :: Press a key to continue"},
      {"the default with no lp on the path", "|lp", "Device unavailable :: Press a key to continue",
       true},
      {"no printer set up", "", "Device unavailable :: Press a key to continue"},
      {"a pipe nobody reads", (directory.path() / "no-reader").string(),
       "Device unavailable :: Press a key to continue"},
  };
  const std::string path = std::getenv("PATH");
  for (const DeadPrinter& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("PATH", c.emptyPath ? (directory.path() / "empty-path").c_str() : path.c_str(), 1);
    const int beepsBefore = console.beeps();
    context.settings.printer = c.setting;
    console.type("p\r");
    console.type(" ");                                   // the retry fails the same way
    watchKey = console.keysRead() + console.keysLeft();  // the message that [Esc] answers
    console.pressCharacter(ch::Esc);
    abortAtTheQuestion();
    EXPECT_EQ(send(), DestinationOutcome::Aborted);
    EXPECT_EQ(watchedRow25, fullRow(c.message));
    EXPECT_EQ(console.beeps() - beepsBefore, 2);
    EXPECT_EQ(console.screen().rowText(10), fullRow("         " + std::string(kQuestion) + "a"));
    EXPECT_EQ(console.screen().rowText(25), fullRow(""));
  }
  ::setenv("PATH", path.c_str(), 1);

  // The document then goes to a file instead.
  context.settings.printer = "|false";
  console.type("p\r").pressCharacter(ch::Esc);
  toFile("REPORT");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(readFile("REPORT.TSP"), document);
}

// A print command that never ends is given up with [Esc] while the program waits for it: the
// printer did not answer, and after its message a key starts the job afresh, or [Esc] goes back
// to the question.
TEST_F(DestinationQuestionTest, EscapeWhileAPrintCommandRunsGivesThePrintingUp) {
  context.settings.printer = "|sleep 30";
  console.type("p\r");
  console.pressEscapeWhileWaiting().pressEscapeWhileWaiting();
  std::vector<std::string> messages;
  const std::size_t firstMessageKey = console.keysLeft();
  console.onKey([&](std::size_t index) {
    if (index >= firstMessageKey && index < firstMessageKey + 2)
      messages.push_back(console.screen().rowText(25));
  });
  console.type(" ");  // tried again: the command starts afresh, and is given up again
  console.pressCharacter(ch::Esc);
  abortAtTheQuestion();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(messages,
            (std::vector<std::string>{fullRow("Device timeout :: Press a key to continue"),
                                      fullRow("Device timeout :: Press a key to continue")}));
  EXPECT_EQ(console.waits(), 2);
  EXPECT_EQ(console.keysLeft(), 0u);
}

// A printer whose line broke (here a link to a device that refuses every write) comes back once
// the user has put it right: the retry opens it afresh and the document goes out whole.
TEST_F(DestinationQuestionTest, APrinterThatFailedIsOpenedAfreshForTheRetry) {
  fs::create_symlink("/dev/full", "lpt1");
  context.settings.printer = (directory.path() / "lpt1").string();
  console.type("p\r");
  watchRow25AtNextKey();
  actionKey = console.keysLeft();
  action = [] {
    fs::remove("lpt1");
    fs::create_symlink("spool", "lpt1");
  };
  console.type(" ");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(watchedRow25, fullRow("Device I/O error :: Press a key to continue"));
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_EQ(readFile("spool"), document);
}

// A print command takes the document as one job. One that fails (here it reads everything and
// then exits with an error while "broken" exists) gets the whole document again once the user
// has put it right, and the job that failed leaves nothing behind.
TEST_F(DestinationQuestionTest, AFailedPrintJobGoesOutAgainFromTheStart) {
  writeFile("lpt.sh", "if [ -e broken ]; then cat >/dev/null; exit 1; fi\nexec cat >>printed\n");
  writeFile("broken", "");
  context.settings.printer = "|sh lpt.sh";
  console.type("p\r");
  watchRow25AtNextKey();
  actionKey = console.keysLeft();
  action = [] { fs::remove("broken"); };
  console.type(" ");
  EXPECT_EQ(send(), DestinationOutcome::Written);
  EXPECT_EQ(watchedRow25, fullRow("Device I/O error :: Press a key to continue"));
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_EQ(readFile("printed"), document);
}

// A printer that runs out of paper once, in the middle of a line.
class PaperRunsOut : public OutputSink {
 public:
  explicit PaperRunsOut(int failingLine) : failingLine_(failingLine) {}
  void write(std::string_view bytes) override {
    if (++lines_ == failingLine_) throw Failure(code::OutOfPaper);
    printed += bytes;
  }
  void close() override {}
  std::string printed;

 private:
  int failingLine_;
  int lines_ = 0;
};

TEST_F(DestinationQuestionTest, APrinterFailureWritesTheFailedLineAgain) {
  PaperRunsOut printer(3);
  watchRow25AtNextKey();
  console.type(" ");
  writeLinesTo(context, printer, "one\r\ntwo\r\nthree\r\n\f\r\nfour", 1, 0);
  EXPECT_EQ(printer.printed, "one\r\ntwo\r\nthree\r\n\f\r\nfour");
  EXPECT_EQ(watchedRow25, fullRow("Out of paper error :: Press a key to continue"));
  EXPECT_EQ(console.beeps(), 1);
}

// A small file system of its own for the disk faults; needs the right to mount.
class MountedDirectory {
 public:
  MountedDirectory(const fs::path& path, const std::string& options) : path_(path) {
    fs::create_directory(path_);
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~MountedDirectory() {
    if (mounted_) ::umount(path_.c_str());
  }
  bool mounted() const { return mounted_; }
  void remountReadOnly() {
    ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
  }

 private:
  fs::path path_;
  bool mounted_ = false;
};

TEST_F(DestinationQuestionTest, AFullDiskLeavesTheOldFileAndGoesBackToTheQuestion) {
  MountedDirectory disk(directory.path() / "d", "size=8k");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  writeFile("d/REPORT.TSP", "the old document\r\n");
  const std::size_t filesOpenBefore = openFileCount();
  toFile("d/REPORT");
  console.type("y");
  watchRow25AtNextKey();
  console.type(" ");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(watchedRow25, fullRow("Disk full :: Press a key to continue"));
  EXPECT_EQ(readFile("d/REPORT.TSP"), "the old document\r\n");
  EXPECT_EQ(entriesOf("d"), (std::vector<std::string>{"REPORT.TSP"}));
  EXPECT_EQ(openFileCount(), filesOpenBefore);
}

TEST_F(DestinationQuestionTest, ANewFileThatCouldNotBeWrittenIsNotLeftBehindEmpty) {
  MountedDirectory disk(directory.path() / "disk", "size=4k");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  toFile("disk/NEW");
  console.type(" ");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_TRUE(entriesOf("disk").empty());
}

TEST_F(DestinationQuestionTest, AReadOnlyDiskIsReportedAndTheQuestionAskedAgain) {
  MountedDirectory disk(directory.path() / "disk", "size=64k");
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small disk";
  writeFile("disk/OLD.TSP", "old");
  disk.remountReadOnly();
  toFile("disk/OLD");
  watchRow25AtNextKey();
  console.type(" ");
  abortAtTheQuestion();
  EXPECT_EQ(send(), DestinationOutcome::Aborted);
  EXPECT_EQ(watchedRow25, fullRow("Disk write protected :: Press a key to continue"));
  EXPECT_EQ(readFile("disk/OLD.TSP"), "old");
  EXPECT_EQ(entriesOf("disk"), (std::vector<std::string>{"OLD.TSP"}));
}

}  // namespace
}  // namespace planka
