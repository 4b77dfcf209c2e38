#include "cli/output/option_report_bytes.h"
#include "cli/output/pdf_helper.h"

#include "cli/jobs/data_location.h"
#include "common/platform/settings.h"

namespace planka::cli {

sizing::ReportLoads reportLoadsOf(const SizedJob& sized) {
  // The lines as the sizing leaves them, however many: for a job the screens could hold they are
  // the screens' own lines and figures, bit for bit.
  std::vector<sizing::MotorLoad> lines;
  lines.reserve(sized.sizing.figures.lines.size());
  for (const sizing::LineFigures& figures : sized.sizing.figures.lines) {
    sizing::MotorLoad load = figures.line.load;
    // A UPS is sized as a load given in kW and is listed as one.
    if (figures.line.extension.kind == sizing::LoadKind::Ups) load.codeLetter.assign(1, '@');
    lines.push_back(std::move(load));
  }
  return sizing::ReportLoads(std::move(lines));
}

sizing::OptionReportInput optionReportInputOf(const SizedJob& sized, int option,
                                              const sizing::ModelData& models,
                                              const std::string& applicationsPhone) {
  const sizing::SizingOption& chosen = chosenOption(sized, option);
  return {
      .configuration = sized.job.configuration,
      .loads = reportLoadsOf(sized),
      .totals = sized.sizing.totals,
      .option = chosen,
      .viewedOption = option,
      .model = models.text.row(static_cast<int>(chosen.modelRow)),
      .applicationsPhone = applicationsPhone,
  };
}

std::string optionReportBytes(const SizedJob& sized, int option, const sizing::ModelData& models) {
  // The programs' own settings file, found as they find it.
  const InstallationSettings settings =
      loadInstallationSettings(installationSettingsDirectory(installationDirectory()));
  return sizing::buildOptionReport(
      optionReportInputOf(sized, option, models, settings.applicationsPhone));
}

}  // namespace planka::cli
