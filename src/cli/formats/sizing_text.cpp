/*
 * Builds the printed table for one sized job from top to bottom: configuration, load rows, totals,
 * steps, options. Rows of figures come from masks filled by formatMask, and every row goes through
 * TextBlock, which trims it and turns code page 437 into UTF-8. The flag for a plain job travels
 * down from sizedJobText and leaves out the second row of a load, the across-the-line totals and
 * the alternator line of an option. Two conditions end the block early: required entries not made,
 * and no option found.
 */
#include "cli/formats/sizing_text.h"

#include "cli/formats/engine_figure_text.h"
#include "cli/formats/figure_text.h"
#include "cli/formats/machine_words.h"
#include "common/format/number_format.h"
#include "common/text/cp437.h"
#include "sizing/documents/option_texts.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/starting_method.h"
#include "sizing/job/job_words.h"

namespace planka::cli {

namespace {

// Every line of the table fits an 80-column terminal.
constexpr std::string_view kLoadHeading =
    "  LINE STEP QTY      HP CODE  START KVA    RUN KW  MOTOR USE";
// The fields are filled in the order of the list in writeLoads, eight in all, so a field added or
// moved here needs the same change there and in the heading.
constexpr std::string_view kLoadMask =
    R"(  #### #### ### ####.## \  \ ######.## ######.##  \                            \)";
// The second row of a line of a job that asks more than the screens: how it starts, its
// locked-rotor kVA and, for a non-linear load, its sizing factor. The method's text has room for
// the longest ("vfd 1.125 x FLC, 6-pulse-filtered, factor 1.4"), and the row is 80 columns.
constexpr std::string_view kLineDetailMask =
    R"(       \                                            \ LOCKED ROTOR KVA ######.##)";
constexpr std::string_view kStepHeading =
    "  STEP  START KVA    RUN KW  DEMAND KVA  LOCKED ROTOR DEMAND KVA";
// Five fields, in the order writeSteps passes its values.
constexpr std::string_view kStepMask =
    "  #### ######.## ######.## #########.## ######################.##";
constexpr std::string_view kOptionHeadingTop =
    "                                      RATED DERATED   KW   RATED       MAX";
constexpr std::string_view kOptionHeading =
    "  OPT SET MODEL FRAME COOLING          KW      KW  USED     KVA START KVA P.F.";
// Ten fields, filled by the first row of writeOption: number, three texts, then six figures. The
// percent sign is printed as it stands, after the share used.
constexpr std::string_view kOptionMask =
    R"(  ### \       \ \   \ \           \ #####.# #####.# ### % #####.# #######.# #.#)";
const std::string kOptionTextIndent(6, ' ');

// Gathers the rows of a block. Callers hand in code page 437 text without a line end; the block
// holds UTF-8.
class TextBlock {
 public:
  void line(const std::string& text) {
    // Blanks at the end of a line (a cut text field) carry nothing for a reader.
    const auto end = text.find_last_not_of(' ');
    // "AB  " keeps two characters. A text of blanks alone becomes an empty row that still gets its
    // line end, which is also how line("") makes the gaps between sections.
    text_ += utf8FromCp437(end == std::string::npos ? "" : text.substr(0, end + 1));
    text_ += '\n';
  }
  // Moves the text out, so it is the last call on a block.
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
  // These figures are set in free form and not in a mask, so the length of the row follows the
  // values.
  out.line("  ALTITUDE" + freeNumber(c.altitudeFt) + "FT   TEMPERATURE" +
           freeNumber(c.temperatureF) + "F   LIGHTING" + freeNumber(c.lightingKw) + "KW");
}

// A figure of a job held in double precision, as the JSON and CSV outputs write it: as a float.
std::string figureWord(double value) { return shortestText(static_cast<float>(value)); }

// "autotransformer tap 65 %", "soft-starter 3 x FLC", "vfd 1.25 x FLC, 6-pulse, factor 2",
// "ups, 12-pulse, factor 1.4".
std::string startText(const sizing::LineFigures& f) {
  // A UPS is named by its kind, because its method says nothing a reader needs here; other loads
  // are named by their starting method. Tap and current limit follow only when the line has them.
  const sizing::LoadExtension& e = f.line.extension;
  std::string text = e.kind == sizing::LoadKind::Ups
                         ? std::string(sizing::loadKindName(e.kind))
                         : std::string(sizing::startingMethodName(f.method));
  if (f.tapPercent) text += " tap " + std::to_string(*f.tapPercent) + " %";
  if (f.currentLimit) text += " " + figureWord(*f.currentLimit) + " x FLC";
  if (const std::optional<sizing::Rectifier> rectifier = sizing::nonLinearRectifier(e)) {
    // The rectifier is named when the factor follows from it, not when the job gives the factor.
    if (!e.sizingFactor) text += ", " + std::string(sizing::rectifierName(*rectifier));
    // This is the factor held in the line's figures, whereas the test above looks at the job's own
    // entry. A job that gives 2 prints ", factor 2"; one that leaves it out prints ", 6-pulse,
    // factor 2". The figure must be set for each line that has a rectifier.
    text += ", factor " + figureWord(*f.sizingFactor);
  }
  return text;
}

// A plain job gets one row a load, another job two; the second row carries no number and belongs
// to the row above it.
void writeLoads(TextBlock& out, const std::vector<sizing::LineFigures>& lines, bool plain) {
  if (lines.empty()) {
    out.line("  NO MOTOR LOADS");
    return;
  }
  out.line(std::string(kLoadHeading));
  int number = 0;
  for (const sizing::LineFigures& f : lines) {
    const sizing::MotorLoad& load = f.line.load;
    out.line(formatMask(kLoadMask,
                        {static_cast<float>(++number), load.step, load.quantity, load.horsepower,
                         load.codeLetter, load.startingKva, load.runningKw, load.description}));
    if (!plain) out.line(formatMask(kLineDetailMask, {startText(f), f.lockedRotorKva}));
  }
}

// Written for plain jobs too, so the locked-rotor column appears in both kinds of block.
void writeSteps(TextBlock& out, const std::vector<sizing::StepFigures>& steps) {
  out.line(std::string(kStepHeading));
  for (const sizing::StepFigures& s : steps) {
    out.line(formatMask(kStepMask,
                        {s.step, s.startingKva, s.runningKw, s.demandKva, s.lockedRotorDemandKva}));
  }
}

// The option and the figures must come from the same index, since nothing here ties one to the
// other. The rows under the first are indented and appear only when they have something to say.
void writeOption(TextBlock& out, int number, const sizing::SizingOption& option,
                 const sizing::OptionFigures& figures, bool plain, const sizing::Job& sizedJob,
                 const sizing::ModelData& models) {
  const sizing::SizingConfiguration& job = sizedJob.configuration;
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  out.line(formatMask(kOptionMask, {static_cast<float>(number), model.setModel, model.frame,
                                    std::string(sizing::coolingText(model.setModel)),
                                    option.ratedKw, option.deratedKw, option.percentUsed,
                                    option.ratedKva, option.maxStartingKva, option.powerFactor}));
  // Depends on the job's voltage dip alone, so the same text stands under each option of a job.
  out.line(kOptionTextIndent + sizing::requirementsText(job.voltageDip));
  // An empty text means there is nothing to report, and the row is left out instead of printed
  // blank.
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
  if (!plain) {
    // The figures stand inside a sentence here, so the mask's padding is taken off: "ALTERNATOR KW
    // REQUIRED 312.5 (63 % OF THE RATED KW)".
    out.line(kOptionTextIndent + "ALTERNATOR KW REQUIRED " +
             unpadded(formatMask("#######.#", figures.alternatorKwRequired)) + " (" +
             unpadded(formatMask("###", figures.alternatorPercentOfRatedKw)) +
             " % OF THE RATED KW)");
  }
  // Outside the test for a plain job, so engine figures are shown for both kinds when there are
  // lines for them.
  for (const std::string& line : engineFigureLines(figures, sizedJob)) {
    out.line(kOptionTextIndent + line);
  }
}

}  // namespace

std::string sizedJobText(const SizedJob& sized, const sizing::ModelData& models) {
  const sizing::SizingConfiguration& job = sized.job.configuration;
  const sizing::ExtendedSizing& s = sized.sizing;
  TextBlock out;
  out.line(sized.path);
  writeConfiguration(out, job);
  out.line("");
  writeLoads(out, sizedLines(sized), s.plain);
  // The configuration and loads are already written, so an incomplete job still shows what was
  // entered, followed by the names of the missing entries. Totals, steps and options are not read
  // in this case.
  if (!s.requiredEntriesMade) {
    out.line("");
    out.line("  " + std::string(sizing::kRequiredEntryText) + ": " + missingEntries(job));
    return out.take();
  }
  out.line(
      formatMask("  TOTALS  RUNNING KW ######.##  STARTING KVA ######.##  WORST STEP KVA ######.##",
                 {s.totals.totalRunningKw, s.totals.totalStartingKva, s.totals.worstStepKva}));
  if (!s.plain) {
    out.line(formatMask(
        "  ACROSS THE LINE               STARTING KVA ######.##  WORST STEP KVA ######.##",
        {s.figures.lockedRotorStartingKva, s.figures.lockedRotorWorstStepKva}));
    out.line(formatMask("  ALTERNATOR KW REQUIRED ######.##", s.figures.alternatorKwRequired));
  }
  out.line("");
  writeSteps(out, s.figures.steps);
  out.line("");
  // The count decides how far the option lists are read below; with none found, the steps above
  // still show the demand that no generator met.
  const int count = optionsFound(sized);
  if (count == 0) {
    out.line("  " + std::string(sizing::kNoGeneratorText));
    return out.take();
  }
  out.line(formatMask("  ## OPTION(S)", static_cast<float>(count)));
  out.line(std::string(kOptionHeadingTop));
  out.line(std::string(kOptionHeading));
  // Options are numbered from 1 and element 0 is not printed, so both lists need count + 1
  // elements: a count of 3 reads elements 1, 2 and 3.
  for (int k = 1; k <= count; ++k) {
    writeOption(out, k, s.options.options[static_cast<std::size_t>(k)],
                s.optionFigures[static_cast<std::size_t>(k)], s.plain, sized.job, models);
  }
  return out.take();
}

}  // namespace planka::cli
