/*
 * Turns one option of the current job into report text and hands it to sendDocument together with
 * a description of the destination question, whose prepareScreen callback clears rows 19 to 24 for
 * the question. The text is complete before sendDocument is called, so the question plays no part
 * in its content.
 */
#include "sizing/screens/option_report.h"

#include <string>

#include "common/ui/destination_question.h"
#include "common/ui/location_numbers.h"
#include "sizing/documents/option_report_document.h"

namespace planka {

namespace {

constexpr int kFirstQuestionRow = 19;
constexpr int kLastQuestionRow = 24;

// The question is asked below the option, which stays on screen above it.
void blankBelowTheOption(ProgramContext& context) {
  for (int row = kFirstQuestionRow; row <= kLastQuestionRow; ++row) {
    context.blankRow(row);
  }
  context.screen().locate(kFirstQuestionRow, 1);
}

DestinationQuestion optionReportDestination() {
  DestinationQuestion question;
  question.prepareScreen = blankBelowTheOption;
  question.extension = ".OPT";
  question.location = location::SizingWriteReport;
  question.questionPlace = location::SizingWriteReport;
  question.firstStepNumber = 5040;
  return question;
}

}  // namespace

void printOptionReport(SizingProgram& program, int viewedOption) {
  ProgramContext& context = program.context;
  // Must come before the indexing below: options count from 1, so with three found, 0 and 4 both
  // return here, leaving screen and typed-ahead keys untouched. A negative number would otherwise
  // become a huge index in the cast to size_t.
  if (viewedOption < 1 || viewedOption > sizing::optionsFound(program.options)) return;
  const sizing::SizingOption& option =
      program.options.options[static_cast<std::size_t>(viewedOption)];
  const std::string report = sizing::buildOptionReport({
      .configuration = program.configuration,
      .loads = program.loads,
      .totals = program.totals,
      .option = option,
      .viewedOption = viewedOption,
      .model = program.models->text.row(static_cast<int>(option.modelRow)),
      .applicationsPhone = context.settings.applicationsPhone,
  });
  sendDocument(context, optionReportDestination(), report);
  // Keys pressed while the printer or disk was busy belong to no question any more.
  context.console.discardTypeAhead();
}

}  // namespace planka
