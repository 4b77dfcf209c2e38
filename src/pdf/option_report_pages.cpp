/*
 * Builds the list of page builders from one option's report and sizing; the order of the entries
 * is the printing order.
 */
#include "pdf/option_report_pages.h"

#include "pdf/chart_drawing.h"
#include "pdf/fuel_steps_drawing.h"
#include "pdf/fuel_steps_page.h"
#include "pdf/sizing_chart.h"
#include "pdf/starting_methods_page.h"

namespace planka::pdf {

std::vector<PageBuilder> optionReportPages(const OptionReportFigures& figures) {
  std::vector<PageBuilder> pages;
  pages.push_back(chartPage(sizingChartOf(figures.report, figures.sizing.figures)));
  pages.push_back(
      fuelStepsPage(fuelStepsPageOf(figures.job, figures.sizing, figures.option, figures.models)));
  // The table is made now and held by the lambda, which therefore keeps no reference to `figures`.
  pages.push_back([table = startingMethodsTableOf(figures.report, figures.sizing)](
                      PdfCanvas& canvas) { drawStartingMethodsPages(canvas, table); });
  return pages;
}

}  // namespace planka::pdf
