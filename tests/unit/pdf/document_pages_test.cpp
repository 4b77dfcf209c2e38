// What counts as a document of ours and how it is split into sheets: the golden documents of
// every kind come back page for page, line for line, and each kind of foreign input is refused
// with its reason.

#include "pdf/document_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_test_support.h"

namespace planka::pdf {
namespace {

using testing::goldenDocument;
using testing::plainPages;

// An empty project is itself checked: the transfer switch and genset specification cases expect no
// project name.
struct GoldenCase {
  const char* path;
  DocumentKind kind;
  std::size_t pages;
  const char* project;
};

class GoldenDocuments : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDocuments, ComeBackPageForPageWithTheirKindAndProject) {
  const GoldenCase& c = GetParam();
  const std::string bytes = goldenDocument(c.path);
  const DocumentReading reading = readDocumentPages(bytes);
  // Stops before the optional is dereferenced below, and prints the refusal so that a failing
  // golden file tells why.
  ASSERT_TRUE(reading.document) << reading.refusal;
  EXPECT_EQ(reading.document->kind, c.kind);
  EXPECT_EQ(reading.document->project, c.project);
  EXPECT_EQ(reading.document->sheets.size(), c.pages);
  EXPECT_EQ(reading.document->sheets, plainPages(bytes));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, GoldenDocuments,
    ::testing::Values(
        GoldenCase{"transfer/golden/two_switches.TSP", DocumentKind::TransferSwitch, 4, ""},
        GoldenCase{"transfer/golden/fourteen_switches.TSP", DocumentKind::TransferSwitch, 5, ""},
        GoldenCase{"sizing_documents/golden/two_steps.OPT", DocumentKind::OptionReport, 2,
                   "HARBOR VIEW CLINIC"},
        GoldenCase{"sizing_documents/golden/no_loads.OPT", DocumentKind::OptionReport, 2,
                   "PUMP STATION 4"},
        GoldenCase{"genspec/golden/diesel_day_tank.GSP", DocumentKind::GensetSpecification, 6, ""},
        GoldenCase{"genspec/golden/air_cooled_gasoline.GSP", DocumentKind::GensetSpecification, 6,
                   ""}));

TEST(DocumentPages, AGensetSpecificationPageOfSixtyFourLinesFitsOneSheet) {
  const DocumentReading reading =
      readDocumentPages(goldenDocument("genspec/golden/diesel_day_tank.GSP"));
  ASSERT_TRUE(reading.document);
  // Index 3 is page 4. Its 64 lines stay under the limit of 66, and the footer must be the last
  // line: nothing blank may be kept after it.
  EXPECT_EQ(reading.document->sheets[3].size(), 64u);
  EXPECT_EQ(reading.document->sheets[3].back(), std::string(57, ' ') + "page 4 of 6");
}

// The first line loses its two trailing blanks but keeps the two in front, and the empty second
// line stays. The form feed after the last line end adds no fourth line. The literal is split
// after \xF8 because the F would otherwise be read as one more hex digit.
TEST(DocumentPages, LinesKeepTheirLeadingBlanksAndCodePage437Bytes) {
  const DocumentReading reading = readDocumentPages(
      "  \xC9\xCD\xBB  \r\n\r\n \xF8"
      "F\r\n\f");
  ASSERT_TRUE(reading.document) << reading.refusal;
  EXPECT_EQ(reading.document->sheets, (std::vector<Sheet>{{"  \xC9\xCD\xBB", "",
                                                           " \xF8"
                                                           "F"}}));
  EXPECT_EQ(reading.document->kind, DocumentKind::Other);
}

// Three form feeds give four sheets: "the footer" needs no line end before its form feed, the two
// form feeds in a row leave an empty sheet between them, and "two" counts although no form feed
// closes it.
TEST(DocumentPages, FormFeedsEndPagesAndAnEmptyPageInTheMiddleStays) {
  const DocumentReading reading = readDocumentPages("one\r\n\fthe footer\f\ftwo");
  ASSERT_TRUE(reading.document) << reading.refusal;
  EXPECT_EQ(reading.document->sheets, (std::vector<Sheet>{{"one"}, {"the footer"}, {}, {"two"}}));
}

// The line feed at the very end closes "c" and does not open an empty fourth line.
TEST(DocumentPages, ALoneLineFeedEndsALineToo) {
  const DocumentReading reading = readDocumentPages("a\nb\r\nc\n");
  ASSERT_TRUE(reading.document);
  EXPECT_EQ(reading.document->sheets, (std::vector<Sheet>{{"a", "b", "c"}}));
}

std::string repeated(const std::string& text, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += text;
  return bytes;
}

std::string linesOf(int count, const std::string& text = "x") { return repeated(text + "\r\n", count); }

// Six lines, blank ones included; the load list test and the case of too many sheets count on that
// number.
std::string optionReportHeading() {
  return "                         T A R V E K   G E N E R A T O R S\r\n\r\n"
         "                             GENERATOR SIZING SOFTWARE\r\n\r\n\r\n"
         "      PROJECT: LONG LIST                       DATE: 12-22-2026  TIME: 10:30:00\r\n";
}

TEST(DocumentPages, EightyColumnsAndSixtySixLinesFitAndTrailingBlanksDoNotCount) {
  const std::string wide(80, 'W');
  const DocumentReading reading = readDocumentPages(linesOf(66, wide + "    ") + "\f");
  ASSERT_TRUE(reading.document) << reading.refusal;
  ASSERT_EQ(reading.document->sheets.size(), 1u);
  EXPECT_EQ(reading.document->sheets[0].size(), 66u);
  EXPECT_EQ(reading.document->sheets[0][65], wide);
}

// The limit itself is accepted, and the last form feed does not begin page 1001. The refused cases
// below hold the other side with 1001 pages.
TEST(DocumentPages, AThousandPagesAreTheMostADocumentHas) {
  const DocumentReading reading = readDocumentPages(repeated("x\r\n\f", 1000));
  ASSERT_TRUE(reading.document) << reading.refusal;
  EXPECT_EQ(reading.document->sheets.size(), 1000u);
}

// 6 heading lines and 90 loads make 96 lines: 66 on the first sheet and 30 on the second. The form
// feed then starts a third sheet instead of filling up the second. The kind matters here, since a
// page of 67 lines without this heading is refused as too long.
TEST(DocumentPages, TheOptionReportsLoadListRunsOnOverTheNextSheet) {
  const DocumentReading reading =
      readDocumentPages(optionReportHeading() + linesOf(90, "load") + "\fpage 2\f");
  ASSERT_TRUE(reading.document) << reading.refusal;
  EXPECT_EQ(reading.document->kind, DocumentKind::OptionReport);
  EXPECT_EQ(reading.document->project, "LONG LIST");
  ASSERT_EQ(reading.document->sheets.size(), 3u);
  EXPECT_EQ(reading.document->sheets[0].size(), 66u);
  EXPECT_EQ(reading.document->sheets[1].size(), 96u - 66u);
  EXPECT_EQ(reading.document->sheets[2], (Sheet{"page 2"}));
}

struct RefusedCase {
  // Becomes part of the test's name through the lambda below, so it must be unique and made of
  // letters and digits.
  const char* name;
  // A std::string, not a char pointer, since some cases hold NUL bytes and need their length
  // given.
  std::string bytes;
  const char* reason;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, WithItsReason) {
  const DocumentReading reading = readDocumentPages(GetParam().bytes);
  EXPECT_FALSE(reading.document);
  EXPECT_EQ(reading.refusal, GetParam().reason);
}

// Offsets count from 0, while lines and pages count from 1. In "Binary" the bytes 7F E L F pass
// and the 02 at offset 4 is the first one refused. 4000 form feeds between two letters separate
// 4001 pages. The option report has one page of 6 + 66001 = 66007 lines; 1000 sheets hold 66000,
// so the rest needs sheet 1001, which shows that the limit also holds after a page is divided.
INSTANTIATE_TEST_SUITE_P(
    NotOurs, Refused,
    ::testing::Values(RefusedCase{"Empty", "", "it is empty"},
                      RefusedCase{"OnlyBlanksAndPageEnds", "  \r\n\f\r\n \f", "it is empty"},
                      RefusedCase{"Binary",
                                  std::string("\x7F"
                                              "ELF\x02\x01\x01\0\0",
                                              9),
                                  "it is not a text document (control byte 2 at offset 4)"},
                      RefusedCase{"NulByte", std::string("text\0more", 9),
                                  "it is not a text document (control byte 0 at offset 4)"},
                      RefusedCase{"PrinterEscape",
                                  "\x1B"
                                  "E text\r\n",
                                  "it is not a text document (control byte 27 at offset 0)"},
                      RefusedCase{"LoneCarriageReturn", "over\rprint\r\n",
                                  "it is not a text document (control byte 13 at offset 4)"},
                      RefusedCase{"LineTooWide", "ok\r\n" + std::string(81, 'W') + "\r\n",
                                  "line 2 of page 1 is 81 characters wide; a page holds 80"},
                      RefusedCase{"PageTooLong", "page one\f" + linesOf(67) + "\f",
                                  "page 2 has 67 lines; a page holds 66"},
                      // Counted before anything is split: no PDF of gigabytes from form feeds.
                      RefusedCase{"MorePagesThanAnyDocument", repeated("x\r\n\f", 1001),
                                  "it has 1001 pages; a document has at most 1000"},
                      RefusedCase{"PagesOfFormFeedsAfterText", "x" + repeated("\f", 4000) + "x",
                                  "it has 4001 pages; a document has at most 1000"},
                      RefusedCase{"AnOptionReportRunningOnOverTooManySheets",
                                  optionReportHeading() + linesOf(66 * 1000 + 1, "load"),
                                  "it has 1001 sheets; a document has at most 1000"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The first three codes are also the extensions of the golden files; a document of no known kind
// still gets a code.
TEST(DocumentKinds, CodesAndNamesForTheFileNameAndTitle) {
  EXPECT_EQ(kindCode(DocumentKind::TransferSwitch), "TSP");
  EXPECT_EQ(kindCode(DocumentKind::OptionReport), "OPT");
  EXPECT_EQ(kindCode(DocumentKind::GensetSpecification), "GSP");
  EXPECT_EQ(kindCode(DocumentKind::Other), "DOC");
  EXPECT_EQ(kindName(DocumentKind::OptionReport), "Generator set option report");
}

// The first sample has an empty line below its footer, which must not hide it. "page 2 of 6" in
// the same column is not enough, as the number has to be 1, and a sheet without lines gives Other
// instead of failing.
TEST(DocumentKinds, TheFooterOfTheFirstPageDecides) {
  EXPECT_EQ(recogniseKind({"text", "", std::string(57, ' ') + "page 1 of 6", ""}),
            DocumentKind::GensetSpecification);
  EXPECT_EQ(recogniseKind({"text", std::string(32, ' ') + "PAGE 1"}), DocumentKind::TransferSwitch);
  EXPECT_EQ(recogniseKind({"text", std::string(57, ' ') + "page 2 of 6"}), DocumentKind::Other);
  EXPECT_EQ(recogniseKind({}), DocumentKind::Other);
}

}  // namespace
}  // namespace planka::pdf
