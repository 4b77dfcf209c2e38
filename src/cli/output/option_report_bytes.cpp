#include "cli/output/option_report_bytes.h"
#include "cli/output/pdf_helper.h"

#include "cli/jobs/data_location.h"
#include "common/platform/settings.h"

namespace planka::cli {

sizing::OptionReportInput optionReportInputOf(const SizedJob& sized, int option,
                                              const sizing::ModelData& models,
                                              const std::string& applicationsPhone) {
  const sizing::SizingOption& chosen = chosenOption(sized, option);
  return {
      .configuration = sized.job.configuration,
      .loads = sized.sizing.loads,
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
