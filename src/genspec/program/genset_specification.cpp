#include "genspec/program/genset_specification.h"

#include "common/ui/destination_question.h"
#include "common/ui/location_numbers.h"
#include "genspec/pages/genset_document.h"

namespace planka {

namespace {

// Where a disk that refuses writing (write protected, not ready) takes the dialogue: back to
// the destination question, so that the user may choose the printer, another disk or abort.
constexpr int kRefusedDiskPlace = 23;
constexpr int kFirstStepNumber = 3100;

DestinationQuestion gensetDestinationQuestion() {
  DestinationQuestion question;
  question.questionRow = 1;
  question.questionColumn = 1;
  question.extension = ".GSP";
  question.location = location::GenspecWriteDocument;
  question.questionPlace = kRefusedDiskPlace;
  question.fileNamePlace = location::GenspecFileNameQuestion;
  question.reopenPlace = location::GenspecOpenOutput;
  question.firstStepNumber = kFirstStepNumber;
  return question;
}

}  // namespace

void produceGensetSpecification(ProgramContext& context, const GensetSpecificationInput& input) {
  const std::string document = buildGensetSpecification(input);
  sendDocument(context, gensetDestinationQuestion(), document);
}

}  // namespace planka
