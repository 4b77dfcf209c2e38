// planka pdf: a document of the programs (.TSP, .OPT, .GSP) as PDF. With "--out-dir DIR" each
// PDF is named after the kind of document and the time, which makes the command usable as the
// printer: PLANKA_PRINTER='|planka pdf --out-dir DIR -' turns every job the programs print into
// a PDF in DIR.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "cli/arguments/command_error.h"
#include "cli/output/document_output.h"
#include "cli/output/foreign_input.h"
#include "cli/output/new_file_output.h"
#include "cli/output/paper_option.h"
#include "cli/output/pdf_maker.h"
#include "cli/verbs/verbs.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "pdf/pdf_error.h"

namespace planka::cli {
namespace {

// Our longest document is a few dozen kilobytes; anything far larger is not one of them, and
// reading it whole would only use up memory.
constexpr std::size_t MaxDocumentBytes = 4 * 1024 * 1024;

struct PdfOptions {
  std::string input;  // a file, or "-" for standard input
  DocumentOutput output;
  std::string outDirectory;
  bool makeDirectory = false;
  std::string paper = "letter";
};

std::string inputName(const std::string& input) {
  return input == "-" ? std::string("standard input") : input;
}

std::string readDocumentInput(const std::string& input) {
  // A named file goes through the platform's reader, which takes only a regular file within the
  // limit, so that a named pipe or a device never holds the command up.
  if (input != "-") {
    try {
      return readWholeFile(input, MaxDocumentBytes);
    } catch (const Failure& failure) {
      throw fileError(input, failureReason(failure));
    }
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fileError(inputName(input), std::strerror(errno));
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > MaxDocumentBytes)
      throw fileError(inputName(input), "not a document of this system: it is too large");
  }
  return bytes;
}

// "OPT-20261223-142501", from the kind the bytes show and the local time.
std::string outputStem(PdfMaker& maker, std::string_view document) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return maker.kindCode(document) + "-" + stamp;
}

// "JOB.OPT" -> "JOB.OPT.pdf", beside the document: the name keeps the kind, so that the PDFs
// of JOB.OPT and JOB.GSP are two files.
std::string pdfNameBeside(const std::string& document) { return document + ".pdf"; }

// Bytes that are none of our documents are refused with what they are: another file of this
// system by its name (a saved job, ...), else the reason the document reader gives, else as
// none of the three kinds. Checked before any PDF is made.
void refuseWhatIsNoDocument(PdfMaker& maker, std::string_view document, const std::string& input,
                            const std::string& paper) {
  if (maker.kindCode(document) != "DOC") return;
  if (const std::optional<std::string> reason = foreignInputReason(document)) {
    throw fileError(inputName(input), *reason);
  }
  try {
    (void)maker.documentPdf(document, paper);
  } catch (const pdf::PdfError& error) {
    throw fileError(inputName(input), error.what());
  }
  throw fileError(inputName(input),
                  "not a document of this system: it is none of the transfer switch "
                  "specification (.TSP), the option report (.OPT) and the generator set "
                  "specification (.GSP)");
}

void runPdf(PdfOptions options) {
  // In planka itself this hands the command line over to the PDF helper, before standard input
  // is read.
  PdfMaker& maker = pdfMaker();
  // Standard input has no name to give the PDF: it goes to standard output, as with "-o -",
  // but never to a terminal.
  if (options.output.file.empty() && options.outDirectory.empty() && options.input != "-") {
    options.output.file = pdfNameBeside(options.input);
  }
  if (options.outDirectory.empty())
    refusePdfOnTerminal(options.output, "-o OUT.pdf or --out-dir DIR");
  const std::string document = readDocumentInput(options.input);
  refuseWhatIsNoDocument(maker, document, options.input, options.paper);
  std::string bytes;
  try {
    bytes = maker.documentPdf(document, options.paper);
  } catch (const pdf::PdfError& error) {
    throw fileError(inputName(options.input), error.what());
  }
  if (!options.outDirectory.empty()) {
    if (options.makeDirectory) makeDirectoryWhenMissing(options.outDirectory);
    writeNewFileIn(options.outDirectory, outputStem(maker, document), ".pdf", bytes);
  } else {
    writeDocument(options.output, bytes, {options.input});
  }
}

void definePdf(VerbArguments& verb) {
  auto options = std::make_shared<PdfOptions>();
  verb.option("FILE", options->input,
              "The document, or - for standard input; the PDF is FILE with .pdf added "
              "(JOB.OPT.pdf) unless -o or --out-dir is given (standard output for -)")
      .required()
      .typeName("FILE|-");
  addDocumentOutputOptions(verb, options->output);
  Argument outDir =
      verb.option("--out-dir", options->outDirectory,
                  "Write the PDF into DIR as KIND-YYYYMMDD-HHMMSS.pdf (a suffix -2, -3, ... "
                  "when that name is taken; no file is ever replaced)")
          .typeName("DIR");
  verb.flag("--make-dir", options->makeDirectory,
            "Make DIR of --out-dir when it is missing (the default printer's prints/)")
      .needs(outDir);
  outDir.excludes(verb.defined("--output"));
  outDir.excludes(verb.defined("--force"));
  addPaperOption(verb, options->paper, "Paper size (default letter)");
  verb.run([options] { runPdf(*options); });
}

}  // namespace

const VerbDefinition PdfVerb{
    "pdf",
    "A .TSP, .OPT or .GSP document as PDF: one page for each of its pages, in DejaVu Sans Mono "
    "(fonts-dejavu-core), embedded; an .OPT followed by its sizing chart, rebuilt from the "
    "report's own figures.\n"
    "As the printer of the programs: PLANKA_PRINTER='|planka pdf --out-dir DIR -' writes each "
    "printed job as DIR/KIND-YYYYMMDD-HHMMSS.pdf.",
    definePdf};

}  // namespace planka::cli
