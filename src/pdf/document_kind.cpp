/*
 * Identifies a document by fixed text on its first page and turns the result into a file
 * extension, a title and a project name. The option report heading is tested before any footer.
 * recogniseKind and projectOf share that test, so a project is read only from a page known to have
 * the PROJECT line. Footers are compared exactly, which relies on lines that arrive without
 * trailing blanks.
 */
#include "pdf/document_kind.h"

#include "sizing/documents/option_report_document.h"

namespace planka::pdf {
namespace {

constexpr std::string_view ProjectLabel = "      PROJECT: ";
constexpr std::size_t ProjectWidth = 30;

bool isOptionReport(const std::vector<std::string>& lines) {
  // The size check must stay first: it guards the reads of lines[2] and lines[5].
  return lines.size() >= 6 && lines[0] == sizing::kOptionReportTitle &&
         lines[2] == sizing::kOptionReportSubtitle && lines[5].starts_with(ProjectLabel);
}

// The footer is the last line of the page that is not empty.
std::string_view lastTextLine(const std::vector<std::string>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (!line->empty()) return *line;
  }
  // A page of empty lines gives an empty view, which matches neither footer.
  return {};
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace

DocumentKind recogniseKind(const std::vector<std::string>& firstPageLines) {
  if (isOptionReport(firstPageLines)) return DocumentKind::OptionReport;
  const std::string_view footer = withoutLeadingBlanks(lastTextLine(firstPageLines));
  // The whole footer has to match, so "page 1 of 60" or "PAGE 10" falls through to Other.
  if (footer == "page 1 of 6") return DocumentKind::GensetSpecification;
  if (footer == "PAGE 1") return DocumentKind::TransferSwitch;
  return DocumentKind::Other;
}

std::string_view kindCode(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::TransferSwitch:
      return "TSP";
    case DocumentKind::OptionReport:
      return "OPT";
    case DocumentKind::GensetSpecification:
      return "GSP";
    case DocumentKind::Other:
      break;
  }
  return "DOC";
}

std::string_view kindName(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::TransferSwitch:
      return "Transfer switch specification";
    case DocumentKind::OptionReport:
      return "Generator set option report";
    case DocumentKind::GensetSpecification:
      return "Generator set specification";
    case DocumentKind::Other:
      break;
  }
  return "Document";
}

std::string projectOf(DocumentKind kind, const std::vector<std::string>& firstPageLines) {
  if (kind != DocumentKind::OptionReport || !isOptionReport(firstPageLines)) return {};
  // The label is 15 characters long, so this takes columns 15 to 44, or fewer on a shorter line.
  std::string project = firstPageLines[5].substr(ProjectLabel.size(), ProjectWidth);
  // If the field is all blanks, npos + 1 wraps to 0 and erase empties the string.
  project.erase(project.find_last_not_of(' ') + 1);
  return project;
}

}  // namespace planka::pdf
