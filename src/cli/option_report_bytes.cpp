/*
 * Gathers the parts of a sized job, one option's model row and the telephone number from the
 * installation settings, and hands them to buildOptionReport().
 */
#include "cli/option_report_bytes.h"

#include "common/platform/settings.h"
#include "sizing/program/option_report_document.h"

namespace planka::cli {

std::string optionReportBytes(const SizedJob& sized, int option, const sizing::ModelData& models) {
  // Throws for an option that cannot be used, before the settings are loaded or modelRow selects a
  // model.
  const sizing::SizingOption& chosen = chosenOption(sized, option);
  // The programs' own settings file, found as they find it.
  const InstallationSettings settings =
      loadInstallationSettings(installationSettingsDirectory(executableDirectory()));
  return sizing::buildOptionReport({
      .configuration = sized.job.configuration,
      .loads = sized.sizing.loads,
      .totals = sized.sizing.totals,
      .option = chosen,
      .viewedOption = option,
      .model = models.text.row(static_cast<int>(chosen.modelRow)),
      .applicationsPhone = settings.applicationsPhone,
  });
}

}  // namespace planka::cli
