#include "cli/formats/sizing_text.h"

#include <algorithm>

#include "cli/formats/figure_text.h"
#include "common/format/number_format.h"
#include "common/text/cp437.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/documents/option_texts.h"

namespace planka::cli {

namespace {

constexpr std::string_view kLoadHeading =
    "  LINE STEP QTY        HP CODE  START KVA    RUN KW  MOTOR USE";
constexpr std::string_view kLoadMask =
    R"(  #### #### ### ######.## \  \ ######.## ######.##  \                            \)";
constexpr std::string_view kOptionHeading =
    "  OPTION SET MODEL FRAME COOLING       RATED KW DERATED KW  KW USED RATED KVA "
    "MAX START KVA    P.F.";
constexpr std::string_view kOptionMask =
    R"(  ###### \      \ \  \  \           \ ######.#   ######.# ###### %  ######.#      ######.# ######.#)";
const std::string kOptionTextIndent(9, ' ');

class TextBlock {
 public:
  void line(const std::string& text) {
    // Blanks at the end of a line (a cut text field) carry nothing for a reader.
    const auto end = text.find_last_not_of(' ');
    text_ += utf8FromCp437(end == std::string::npos ? "" : text.substr(0, end + 1));
    text_ += '\n';
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

void writeConfiguration(TextBlock& out, const sizing::SizingConfiguration& c) {
  out.line(
      formatMask(R"(  PROJECT: \                            \  DATE: \        \  TIME: \      \)",
                 {c.project, c.jobDate, c.jobTime}));
  out.line("  " + std::string(sizing::voltsPhaseText(c.voltsPhase)) + "   " +
           std::string(sizing::voltageDipText(c.voltageDip)) + "   " +
           std::string(sizing::fuelText(c.fuel)));
  out.line("  ALTITUDE" + freeNumber(c.altitudeFt) + "FT   TEMPERATURE" +
           freeNumber(c.temperatureF) + "F   LIGHTING" + freeNumber(c.lightingKw) + "KW");
}

void writeLoads(TextBlock& out, const sizing::MotorLoadList& loads) {
  const int count = std::clamp<int>(loads.loadCount, 0, sizing::MaxLoadLines);
  if (count == 0) {
    out.line("  NO MOTOR LOADS");
    return;
  }
  out.line(std::string(kLoadHeading));
  for (int i = 1; i <= count; ++i) {
    const sizing::MotorLoad& load = loads.lines[static_cast<std::size_t>(i)];
    out.line(formatMask(kLoadMask,
                        {static_cast<float>(i), load.step, load.quantity, load.horsepower,
                         load.codeLetter, load.startingKva, load.runningKw, load.description}));
  }
}

void writeOption(TextBlock& out, int number, const sizing::SizingOption& option,
                 const sizing::SizingConfiguration& job, const sizing::ModelData& models) {
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  out.line(formatMask(kOptionMask, {static_cast<float>(number), model.setModel, model.frame,
                                    std::string(sizing::coolingText(model.setModel)),
                                    option.ratedKw, option.deratedKw, option.percentUsed,
                                    option.ratedKva, option.maxStartingKva, option.powerFactor}));
  out.line(kOptionTextIndent + sizing::requirementsText(job.voltageDip));
  if (const std::string_view mode = sizing::startModeText(option); !mode.empty()) {
    out.line(kOptionTextIndent + std::string(mode));
  }
  if (const std::string dip = sizing::actualDipText(option); !dip.empty()) {
    out.line(kOptionTextIndent + dip);
  }
  if (sizing::carriesOver85Note(option)) {
    for (std::string_view line : sizing::kOver85Note) {
      out.line(kOptionTextIndent + std::string(line));
    }
  }
}

}  // namespace

std::string sizedJobText(const SizedJob& sized, const sizing::ModelData& models) {
  const sizing::SizingConfiguration& job = sized.job.configuration;
  const sizing::JobSizing& s = sized.sizing;
  TextBlock out;
  out.line(sized.path);
  writeConfiguration(out, job);
  out.line("");
  writeLoads(out, s.loads);
  if (!s.requiredEntriesMade) {
    out.line("");
    out.line("  " + std::string(sizing::kRequiredEntryText) + ": " + missingEntries(job));
    return out.take();
  }
  out.line(
      formatMask("  TOTALS   RUNNING KW ######.##   STARTING KVA ######.##   WORST STEP KVA "
                 "######.##",
                 {s.totals.totalRunningKw, s.totals.totalStartingKva, s.totals.worstStepKva}));
  out.line("");
  const int count = optionsFound(sized);
  if (count == 0) {
    out.line("  " + std::string(sizing::kNoGeneratorText));
    return out.take();
  }
  out.line(formatMask("  ## OPTION(S)", static_cast<float>(count)));
  out.line(std::string(kOptionHeading));
  for (int k = 1; k <= count; ++k) {
    writeOption(out, k, s.options.options[static_cast<std::size_t>(k)], job, models);
  }
  return out.take();
}

}  // namespace planka::cli
