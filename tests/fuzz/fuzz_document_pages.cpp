// Any bytes as a document for a PDF: the reader either refuses them with a reason or gives
// sheets that fit the page (80 columns, 66 lines), without trailing blanks, holding only bytes a
// document of ours holds; and the sheets of a document read back from them are the same. The
// chart of an option report read back from the same bytes is either nothing or a chart of at
// least one step, exactly one of them the worst, every figure a number.

#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string>

#include "pdf/document_pages.h"
#include "pdf/report_chart_reading.h"

namespace {

void checkChart(std::string_view bytes) {
  const std::optional<planka::pdf::SizingChart> chart =
      planka::pdf::sizingChartOfReportText(bytes);
  if (!chart) return;
  if (chart->steps.empty() || chart->option < 1) std::abort();
  int worst = 0;
  for (const planka::pdf::ChartStep& step : chart->steps) {
    worst += step.worst ? 1 : 0;
    if (!std::isfinite(step.demandKva) || step.lockedRotorDemandKva != step.demandKva) {
      std::abort();
    }
  }
  if (worst != 1 || chart->lockedRotorKnown) std::abort();
  for (const float figure : {chart->capabilityKva, chart->allAtOnceKva, chart->runningKw,
                             chart->lightingKw, chart->ratedKw, chart->deratedKw,
                             chart->percentUsed, chart->actualDipPercent}) {
    if (!std::isfinite(figure)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace planka::pdf;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkChart(bytes);
  const DocumentReading reading = readDocumentPages(bytes);
  if (!reading.document) {
    if (reading.refusal.empty()) std::abort();
    return 0;
  }
  if (reading.document->sheets.empty()) std::abort();
  std::string rewritten;
  for (const Sheet& sheet : reading.document->sheets) {
    if (sheet.size() > static_cast<std::size_t>(SheetLines)) std::abort();
    for (const std::string& line : sheet) {
      if (line.size() > static_cast<std::size_t>(SheetColumns)) std::abort();
      if (!line.empty() && line.back() == ' ') std::abort();
      for (const char c : line) {
        if (static_cast<unsigned char>(c) < 32) std::abort();
      }
      rewritten += line + "\r\n";
    }
    rewritten += '\f';
  }
  // Sheets written out as a document read back as themselves, when nothing ran on to a next sheet.
  const DocumentReading again = readDocumentPages(rewritten);
  if (!again.document) std::abort();
  if (again.document->kind != DocumentKind::OptionReport &&
      again.document->sheets != reading.document->sheets) {
    std::abort();
  }
  return 0;
}
