/*
 * Lays out one page from the figures of a FuelStepsPage, top to bottom: a centred heading, the
 * fuel table, the tank and class lines, then a bar chart in the room that is left. The table and
 * the lines return the height at which they ended and the next block starts from there, so more
 * lines above lower the chart's top while its bottom stays at the margin. Measures are in points,
 * with y growing downwards. Optional figures are tested before use and give way to a wording such
 * as "no data". Texts in code page 437 are turned into UTF-8 before they reach drawLabel.
 */
#include "pdf/fuel_steps_drawing.h"

#include <algorithm>
#include <string>

#include "common/text/cp437.h"
#include "pdf/chart_scale.h"
#include "pdf/label_drawing.h"
#include "pdf/line_drawing.h"

namespace planka::pdf {
namespace {

constexpr double Margin = 54;  // 0.75 in
// The legend and the bars share these two greys (0 black, 1 white), so a change here keeps them in
// agreement.
constexpr double WithinGrey = 0.78;
constexpr double BeyondGrey = 0.30;

// The fuel table: the four points of the set's figures and the job's load; returns its bottom.
double fuelTable(cairo_t* cr, double left, double right, double top, const FuelStepsPage& page) {
  drawLabel(cr, "Fuel consumption (" + page.unit + ")", left, top, 11, Align::Left, true);
  const double y = top + 20;
  // Without rates there is no table, only one line, and the bottom returned is that much higher.
  if (!page.rates) {
    drawLabel(cr,
              "No fuel data for " + utf8FromCp437(page.setModel) + " with " +
                  utf8FromCp437(page.fuelText) + " in fuel_rates.csv",
              left, y, 9);
    return y + 14;
  }
  const std::string columns[] = {"Load",  "25 %",
                                 "50 %",  "75 %",
                                 "100 %", "Job: " + figureText(page.loadPercent, "%.0f") + " %"};
  const std::string values[] = {page.unit,
                                figureText((*page.rates)[0], "%.2f"),
                                figureText((*page.rates)[1], "%.2f"),
                                figureText((*page.rates)[2], "%.2f"),
                                figureText((*page.rates)[3], "%.2f"),
                                page.perHour ? figureText(*page.perHour, "%.2f") : "no data"};
  // Six equal columns: on letter paper (612 - 2 x 54) / 6 = 84 points each.
  const double cell = (right - left) / 6;
  const double rowHeight = 16;
  // Two rows need three rules across, and the six columns below need seven upright ones.
  for (int r = 0; r <= 2; ++r) {
    drawLine(cr, left, y + r * rowHeight, right, y + r * rowHeight, 0.6, false);
  }
  for (int c = 0; c <= 6; ++c) {
    drawLine(cr, left + c * cell, y, left + c * cell, y + 2 * rowHeight, 0.6, false);
  }
  for (int c = 0; c < 6; ++c) {
    const double centre = left + (c + 0.5) * cell;
    drawLabel(cr, columns[c], centre, y + 3, 8.5, Align::Centre, true);
    // Only the last column, the rate at the job's load, has its value in bold.
    drawLabel(cr, values[c], centre, y + rowHeight + 3, 8.5, Align::Centre, c == 5);
  }
  double bottom = y + 2 * rowHeight + 6;
  if (page.lightLoad) {
    drawLabel(
        cr, "Below a quarter load the 25 % rate is taken: a set at light load burns at least that.",
        left, bottom, 8);
    bottom += 12;
  }
  return bottom;
}

// The run time of the tank and the fuel of the class, when the job asks them.
double tankAndClass(cairo_t* cr, double left, double top, const FuelStepsPage& page) {
  double y = top;
  if (page.tankGallons) {
    std::string text = "Tank " + figureText(*page.tankGallons, "%g") + " gal: ";
    if (!page.liquidFuel) {
      text += "no run time for a gaseous fuel";
    } else if (page.runHours) {
      text += figureText(*page.runHours) + " h at the job's load";
    } else {
      text += "no data";
    }
    drawLabel(cr, text, left, y, 9);
    y += 14;
  }
  if (page.classHours) {
    std::string text = "NFPA 110 class " + figureText(*page.classHours, "%g") + ": ";
    // The fuel kind is tested first, so a gaseous fuel gets its own wording even where figures are
    // absent.
    if (!page.liquidFuel) {
      text += "no tank fuel for a gaseous fuel";
    } else if (page.classFuelGallons && page.rates) {
      // The factors are printed as words only; the result is classFuelGallons as the sizing gave
      // it. A change of 1.33 here alone would make the line contradict its own total.
      text += "1.33 x " + figureText(*page.classHours, "%g") + " h x " +
              figureText((*page.rates)[3], "%.2f") +
              " gal/h at full load = " + figureText(*page.classFuelGallons) + " gal";
    } else {
      text += "no data";
    }
    drawLabel(cr, text, left, y, 9);
    y += 14;
  }
  if (!page.tankGallons && !page.classHours) {
    drawLabel(cr, "The job gives no tank and no NFPA 110 class.", left, y, 9);
    y += 14;
  }
  return y;
}

// Draws the legend, the axis, one bar per step and the notes between `top` and `bottom`. The
// plot's height is what remains after fixed allowances, so `top` must stay well above `bottom`.
void stepChart(cairo_t* cr, double left, double right, double top, double bottom,
               const FuelStepsPage& page) {
  drawLabel(cr, "Load step pick-up against the G2 acceptance", left, top, 11, Align::Left, true);
  const double legendY = top + 18;
  drawFilledBox(cr, left, legendY + 1, left + 14, legendY + 9, WithinGrey);
  drawLabel(cr, "Within the acceptance", left + 18, legendY, 8);
  drawFilledBox(cr, left + 140, legendY + 1, left + 154, legendY + 9, BeyondGrey);
  drawLabel(cr, "Beyond it", left + 158, legendY, 8);
  drawLine(cr, left + 230, legendY + 5, left + 244, legendY + 5, 1.4, true);
  drawLabel(cr,
            page.acceptancePercent ? "G2 acceptance: " + figureText(*page.acceptancePercent, "%g") +
                                         " % of the rated kW (" + page.aspiration + ")"
                                   : std::string("G2 acceptance: no data"),
            left + 248, legendY, 8);

  // The 70 points under the plot hold the step numbers, the word "Step" and the note lines, the
  // last of which starts 66 below the axis. The 40 above leave room for the axis title and for the
  // figure over a full-height bar.
  const double plotLeft = left + 48, plotTop = legendY + 40, plotBottom = bottom - 70;
  double largest = page.largestPickupPercent;
  // The axis must reach the acceptance as well as the tallest bar, or the dashed line would be
  // pressed against the top.
  if (page.acceptancePercent) largest = std::max<double>(largest, *page.acceptancePercent);
  const AxisScale scale = axisScaleFor(largest);
  const double height = plotBottom - plotTop;
  // Turns a percentage into a height on the page: with scale.top at 100, a value of 25 lies a
  // quarter of the way up from plotBottom. The clamp keeps bars inside the plot.
  auto yOf = [&](double v) { return plotBottom - std::clamp(v / scale.top, 0.0, 1.0) * height; };
  // Adding the tick again and again gathers rounding error; the half tick of allowance keeps the
  // topmost tick from being lost and is too small to let in another.
  for (double v = 0; v <= scale.top + scale.tick / 2; v += scale.tick) {
    // Zero gets no grid line, as the axis itself is drawn there.
    if (v > 0) drawLine(cr, plotLeft, yOf(v), right, yOf(v), 0.4, false, 0.85);
    drawLine(cr, plotLeft - 4, yOf(v), plotLeft, yOf(v), 0.8, false);
    drawLabel(cr, tickLabel(v, scale.tick), plotLeft - 6, yOf(v) - 5, 7.5, Align::Right);
  }
  drawLine(cr, plotLeft, plotTop, plotLeft, plotBottom, 0.8, false);
  drawLine(cr, plotLeft, plotBottom, right, plotBottom, 0.8, false);
  drawLabel(cr, "% of rated kW", plotLeft - 44, plotTop - 16, 8.5, Align::Left, true);

  // The 1 avoids a division by zero when there are no steps.
  const double slot = (right - plotLeft) / std::max<double>(1, page.pickupPercent.size());
  // On letter paper the plot is 456 points wide: 4 steps give slots of 114 and bars held at 44, 12
  // steps give slots of 38 and bars of 22.8.
  const double barWidth = std::min(slot * 0.6, 44.0);
  for (std::size_t i = 0; i < page.pickupPercent.size(); ++i) {
    const double centre = plotLeft + slot * (static_cast<double>(i) + 0.5);
    const double value = page.pickupPercent[i];
    // A step exactly at the acceptance counts as within it; with no acceptance known, no bar is
    // dark.
    const bool beyond = page.acceptancePercent && value > *page.acceptancePercent;
    drawFilledBox(cr, centre - barWidth / 2, yOf(value), centre + barWidth / 2, plotBottom,
              beyond ? BeyondGrey : WithinGrey);
    drawLabel(cr, figureText(value), centre, yOf(value) - 10, 6.5, Align::Centre);
    // The step numbers are a separate list, so a bar without a matching entry goes unnumbered
    // instead of reading past the end.
    drawLabel(cr, i < page.steps.size() ? std::to_string(page.steps[i]) : "", centre,
              plotBottom + 3, 8, Align::Centre);
  }
  // Drawn after the bars so that the dashes stay visible across them.
  if (page.acceptancePercent) {
    drawLine(cr, plotLeft, yOf(*page.acceptancePercent), right, yOf(*page.acceptancePercent), 1.4,
         true);
  }
  drawLabel(cr, "Step", plotLeft + (right - plotLeft) / 2, plotBottom + 15, 8.5, Align::Centre,
            true);

  double y = plotBottom + 32;
  drawLabel(cr, "Largest step: " + figureText(page.largestPickupPercent) + " % of the rated kW",
            left, y, 9);
  y += 13;
  drawLabel(cr,
            page.frequencyClassG2
                ? "Frequency class G2 asked: a set whose largest step is beyond its acceptance is "
                  "passed over."
                : "No frequency class asked: the figures are shown only.",
            left, y, 8);
  y += 11;
  drawLabel(
      cr,
      "Starting kW = starting kVA x starting power factor: 0.35 for a motor, 0.95 on a drive, "
      "1.0 for a UPS,",
      left, y, 7.5);
  drawLabel(cr,
            "a kW line and the lighting, unless a line gives its own; the lighting is picked up "
            "with the first step.",
            left, y + 10, 7.5);
}

}  // namespace

void drawFuelStepsPage(cairo_t* cr, PaperSize paper, const FuelStepsPage& page) {
  const double left = Margin, right = paper.width - Margin;
  std::string title = "Fuel and load steps of option " + std::to_string(page.option);
  if (!page.project.empty()) title += ": " + utf8FromCp437(page.project);
  drawLabel(cr, title, paper.width / 2, Margin, 14, Align::Centre, true);
  drawLabel(cr,
            "TARVEK generator set " + utf8FromCp437(page.setModel) + ", " +
                utf8FromCp437(page.fuelText) + ", rated " + figureText(page.ratedKw) + " kW",
            paper.width / 2, Margin + 22, 11, Align::Centre);
  drawLabel(cr,
            "Running load of the job: " + figureText(page.runningKw) + " kW, " +
                figureText(page.loadPercent, "%.0f") + " % of the rated kW",
            paper.width / 2, Margin + 38, 9, Align::Centre);

  double y = fuelTable(cr, left, right, Margin + 70, page);
  y = tankAndClass(cr, left, y + 6, page);
  stepChart(cr, left, right, y + 20, paper.height - Margin, page);
}

// The page is moved into the function object, so the builder can run after the caller's figures
// are gone. Drawing and ending the page are kept apart: drawFuelStepsPage alone leaves the page
// open.
std::function<void(PdfCanvas&)> fuelStepsPage(FuelStepsPage page) {
  return [page = std::move(page)](PdfCanvas& canvas) {
    drawFuelStepsPage(canvas.context(), canvas.paper(), page);
    canvas.endPage();
  };
}

}  // namespace planka::pdf
