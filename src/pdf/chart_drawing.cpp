/*
 * Draws the sizing chart page with cairo: a heading, upright bars for the starting demand of the
 * steps, and below them one level bar for the running kW. Both charts choose an axis scale from
 * the largest value they show and map values into the plot by a clamping function. What is painted
 * later covers what is there, so pale boxes come first, then bars, then the capability and rating
 * lines. The values over the upright bars are collected meanwhile and painted after the capability
 * line.
 */
#include "pdf/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text/cp437.h"
#include "pdf/chart_scale.h"
#include "pdf/label_drawing.h"
#include "pdf/line_drawing.h"

namespace planka::pdf {
namespace {

constexpr double Margin = 54;  // 0.75 in
// Greys run from 0 for black to 1 for white.
constexpr double StepGrey = 0.62;
constexpr double WorstGrey = 0.30;
constexpr double LockedRotorGrey = 0.90;
constexpr double LightingGrey = 0.88;
constexpr double LoadsGrey = 0.55;
constexpr double RatedGrey = 0.62;
// Sizes that read at 100 % zoom on screen: nothing below 8 points.
constexpr double ValueSize = 8.5;
constexpr double TickSize = 8.5;
constexpr double LegendSize = 8.5;
constexpr double AxisTitleSize = 9;

// Edges in points, with y growing downwards: top is the smaller number, and width and height come
// out positive.
struct Box {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

void filledBox(cairo_t* cr, const Box& box, double grey, double outline = 0.8) {
  drawFilledBox(cr, box.left, box.top, box.right, box.bottom, grey, outline);
}

// The locked-rotor demand: a light box with a dotted outline, behind the demand's bar.
void lockedRotorBox(cairo_t* cr, const Box& box) {
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
  cairo_set_source_rgb(cr, LockedRotorGrey, LockedRotorGrey, LockedRotorGrey);
  // Keeps the path after filling, so that the stroke below can outline the same rectangle.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  cairo_set_line_width(cr, 0.7);
  const double dots[] = {1.5, 1.5};
  // The dash pattern stays in force in the cairo state until the restore; without that, later
  // lines would be dotted too.
  cairo_set_dash(cr, dots, 2, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A white box with diagonal lines: the all-at-once demand, apart from the steps' grey.
void hatchedBox(cairo_t* cr, const Box& box) {
  filledBox(cr, box, 1.0);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
  // The diagonals start and end beyond the sides of the box, and the clip cuts them off there. The
  // restore lifts the clip again.
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.6);
  // Starting one box height to the left lets the slanted lines reach the top left corner. A swatch
  // 14 wide and 8 high gets lines starting at -8, -4, 0, 4, 8 and 12 from its left edge.
  for (double x = box.left - box.height(); x < box.right; x += 4) {
    cairo_move_to(cr, x, box.bottom);
    cairo_line_to(cr, x + box.height(), box.top);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

enum class Stroke { Solid, Dashed, RatedBand };

// A rated band is wide and grey, so that a black dashed line over it (a derated kW equal to the
// rated one) still shows both.
void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Stroke stroke) {
  drawLine(cr, x1, y1, x2, y2, width, stroke == Stroke::Dashed,
           stroke == Stroke::RatedBand ? RatedGrey : 0);
}

// The dashes are 1.4 wide, so a band of 4.5 shows about 1.5 points of grey on either side of them.
constexpr double RatedWidth = 4.5;
constexpr double DashedWidth = 1.4;

// A legend entry: a small sample and its text; returns where the next entry starts.
enum class Sample { Grey, LockedRotor, Hatched, DashedLine, RatedLine };
double legendEntry(cairo_t* cr, double x, double y, Sample sample, double grey,
                   const std::string& text) {
  const Box swatch{x, y + 1.5, x + 14, y + 9.5};
  // The grey argument counts for Sample::Grey alone; the other samples have fixed looks.
  switch (sample) {
    case Sample::Grey:
      filledBox(cr, swatch, grey);
      break;
    case Sample::LockedRotor:
      lockedRotorBox(cr, swatch);
      break;
    case Sample::Hatched:
      hatchedBox(cr, swatch);
      break;
    case Sample::DashedLine:
      line(cr, swatch.left, y + 5.5, swatch.right, y + 5.5, DashedWidth, Stroke::Dashed);
      break;
    case Sample::RatedLine:
      line(cr, swatch.left, y + 5.5, swatch.right, y + 5.5, RatedWidth, Stroke::RatedBand);
      break;
  }
  const LabelSize size = drawLabel(cr, text, x + 18, y, LegendSize);
  // The text starts 18 points in, and 14 points stay free after it. An entry at 54 with a text 60
  // wide puts the next one at 146.
  return x + 18 + size.width + 14;
}

// The value axis on the left of a vertical bar chart, with a grid line at every tick.
void valueAxisLeft(cairo_t* cr, const Box& plot, const AxisScale& scale) {
  // The half tick of tolerance keeps the top tick when the repeated additions come out slightly
  // too large. With a top of 200 and a tick of 50 the limit is 225, so 200 is drawn and 250 is
  // not.
  for (double v = 0; v <= scale.top + scale.tick / 2; v += scale.tick) {
    const double y = plot.bottom - v / scale.top * plot.height();
    // Zero gets no grid line, as the base line drawn at the end lies there.
    if (v > 0) {
      cairo_save(cr);
      cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
      cairo_set_line_width(cr, 0.4);
      cairo_move_to(cr, plot.left, y);
      cairo_line_to(cr, plot.right, y);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    line(cr, plot.left - 4, y, plot.left, y, 0.8, Stroke::Solid);
    drawLabel(cr, tickLabel(v, scale.tick), plot.left - 6, y - 5.5, TickSize, Align::Right);
  }
  line(cr, plot.left, plot.top, plot.left, plot.bottom, 0.8, Stroke::Solid);
  line(cr, plot.left, plot.bottom, plot.right, plot.bottom, 0.8, Stroke::Solid);
}

// A value label waiting to be drawn: the bars' values go on last, over the capability line, on
// a white ground so that the line never runs through a figure.
struct PendingLabel {
  std::string text;
  // For a level label, x is the point its alignment refers to and y its top edge. For an upward
  // one, x is the middle of the turned text and y its lower end, where reading starts.
  double x, y;
  LabelStyle style;
};

void drawPending(cairo_t* cr, const std::vector<PendingLabel>& labels) {
  for (const PendingLabel& pending : labels) {
    const LabelSize size = measureLabel(cr, pending.text, pending.style);
    const LabelStyle& style = pending.style;
    double left, top, width, height;
    // Turning the text swaps its sides: a label 30 wide and 11 high at (100, 200) covers 94.5 to
    // 105.5 across and 170 to 200 down.
    if (style.upwards) {
      left = pending.x - size.height / 2, top = pending.y - size.width;
      width = size.height, height = size.width;
    } else {
      const double shift = style.align == Align::Centre  ? size.width / 2
                           : style.align == Align::Right ? size.width
                                                         : 0;
      left = pending.x - shift, top = pending.y, width = size.width, height = size.height;
    }
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The white ground is one point wider than the text on both sides and one point shorter at top
    // and bottom.
    cairo_rectangle(cr, left - 1, top + 1, width + 2, height - 2);
    cairo_fill(cr);
    cairo_restore(cr);
    drawLabel(cr, pending.text, pending.x, pending.y, style);
  }
}

// A bar's value above it: level when it fits the bar's slot, else turned to read upwards.
// Returns the top of the room it takes.
double valueLabel(cairo_t* cr, std::vector<PendingLabel>& labels, const std::string& text,
                  double centre, double top, double slot) {
  LabelStyle style;
  style.size = ValueSize;
  style.align = Align::Centre;
  const LabelSize size = measureLabel(cr, text, style);
  // The remaining 5 % keeps neighbouring figures apart: in a slot of 40 points a figure may be 38
  // wide and still stay level.
  if (size.width <= slot * 0.95) {
    labels.push_back({text, centre, top - size.height - 1, style});
    return top - size.height - 1;
  }
  // An upward text starts at its anchor, two points above the bar, so it must not be centred along
  // its length.
  style.align = Align::Left;
  style.upwards = true;
  labels.push_back({text, centre, top - 2, style});
  // Once turned, the text's width is the height it takes up.
  return top - 2 - size.width;
}

// Lays the chart out from the top down. y moves past the title, two legend lines and the wrapped
// note, and the plot gets the rest of the area, so a longer note makes the plot lower.
void startingChart(cairo_t* cr, const Box& area, const SizingChart& chart) {
  drawLabel(cr, "Starting demand of each step", area.left, area.top, 11, Align::Left, true);
  // One answer steers the legend entry, the wording of the note, the scale and the pale boxes, so
  // these agree with each other.
  const bool lockedRotor = chart.startersSave();
  double y = area.top + 19;
  double x = legendEntry(cr, area.left, y, Sample::Grey, StepGrey, "Step demand");
  x = legendEntry(cr, x, y, Sample::Grey, WorstGrey, "Worst step");
  if (lockedRotor) {
    legendEntry(cr, x, y, Sample::LockedRotor, 0,
                "Locked-rotor demand: the same step with every motor started across the line");
  }
  y += 14;
  x = legendEntry(cr, area.left, y, Sample::DashedLine, 0,
                  "Starting capability at " + utf8FromCp437(chart.dipText) + ": " +
                      figureText(chart.capabilityKva) + " kVA");
  if (chart.allAtOnce) legendEntry(cr, x, y, Sample::Hatched, 1, "All loads at once");
  y += 14;
  LabelStyle note;
  note.size = LegendSize;
  note.wrapWidth = area.width();
  const std::string meaning =
      std::string(
          "A bar is the demand the sizing compares with the capability: the step's "
          "starting kVA") +
      (lockedRotor ? " (by each motor's starting method)" : "") +
      " plus the running kW of the steps started before it, the lighting included. It is "
      "therefore larger than the step's STEP TOTAL in the report, by the running kW of the "
      "STEP TOTALs above it.";
  y += drawLabel(cr, meaning, area.left, y, note).height + 4;

  // The margins hold the tick figures on the left, the axis title above, and the step names with
  // their title below.
  const Box plot{area.left + 48, y + 26, area.right, area.bottom - 32};
  // Starting from the capability keeps its line inside the plot even when all demands are smaller.
  // A value left out of this maximum could be cut off at the top by the clamp in yOf.
  double largest = chart.capabilityKva;
  for (const ChartStep& step : chart.steps) {
    largest = std::max<double>(largest, step.demandKva);
    if (lockedRotor) largest = std::max<double>(largest, step.lockedRotorDemandKva);
  }
  if (chart.allAtOnce) largest = std::max<double>(largest, chart.allAtOnceKva);
  const AxisScale scale = axisScaleFor(largest);
  valueAxisLeft(cr, plot, scale);
  drawLabel(cr, "Starting kVA", plot.left - 44, plot.top - 20, AxisTitleSize, Align::Left, true);

  // The all-at-once bar takes a slot and a half, which sets it apart from the steps. With 4 steps
  // and a plot 440 wide there are 5.5 slots of 80 points, and the bars get the limit of 44 rather
  // than 48.
  const double slots = static_cast<double>(chart.steps.size()) + (chart.allAtOnce ? 1.5 : 0);
  // The lower limit of one slot avoids a division by zero when there are no steps and no
  // all-at-once bar.
  const double slot = plot.width() / std::max(slots, 1.0);
  const double barWidth = std::min(slot * 0.6, 44.0);
  auto yOf = [&](double v) {
    return plot.bottom - std::clamp(v / scale.top, 0.0, 1.0) * plot.height();
  };
  enum class Style { Step, Worst, AllAtOnce };
  std::vector<PendingLabel> values;
  // Draws a bar with its name; returns the top of its value label, drawn last.
  auto bar = [&](double centre, double value, const std::string& name, Style style) {
    // yOf turns larger values into smaller y, so the box hangs from the value's height down to the
    // base line.
    const Box box{centre - barWidth / 2, yOf(value), centre + barWidth / 2, plot.bottom};
    if (style == Style::AllAtOnce) {
      hatchedBox(cr, box);
    } else {
      filledBox(cr, box, style == Style::Worst ? WorstGrey : StepGrey);
    }
    drawLabel(cr, name, centre, plot.bottom + 3, TickSize, Align::Centre);
    return valueLabel(cr, values, figureText(value), centre, box.top, slot);
  };
  for (std::size_t i = 0; i < chart.steps.size(); ++i) {
    const ChartStep& step = chart.steps[i];
    const double centre = plot.left + slot * (static_cast<double>(i) + 0.5);
    // A step whose two demands are equal gets no pale box, as there is no saving to show.
    const bool behind = lockedRotor && step.lockedRotorDemandKva != step.demandKva;
    double lockedRotorTop = 0;
    if (behind) {
      // Wider than the demand's bar and behind it, so that what the starter saves shows above.
      const double half = std::min(slot * 0.42, barWidth / 2 + 6);
      // In a slot of 80 points half is 28, six more than half the bar; in a slot of 40 it is 16.8.
      // At 0.42 of the slot at most, neighbouring boxes cannot touch.
      lockedRotorTop = yOf(step.lockedRotorDemandKva);
      lockedRotorBox(cr, {centre - half, lockedRotorTop, centre + half, plot.bottom});
    }
    // The bar has to follow the pale box, which would otherwise cover it. The label top it returns
    // is needed for the check below.
    const double labelTop = bar(centre, step.demandKva, std::to_string(step.step),
                                step.worst ? Style::Worst : Style::Step);
    if (behind) {
      // Its value above it, level, when that clears the demand's own label.
      LabelStyle style;
      style.size = ValueSize;
      style.align = Align::Centre;
      style.grey = 0.35;
      const std::string text = figureText(step.lockedRotorDemandKva);
      const LabelSize size = measureLabel(cr, text, style);
      // Smaller y is higher, so the box must reach at least to the top of the demand's label. With
      // a box top of 100 and a label top of 110 the figure is drawn; with a label top of 95 it is
      // left out.
      if (size.width <= slot * 0.95 && lockedRotorTop <= labelTop) {
        values.push_back({text, centre, lockedRotorTop - size.height - 1, style});
      }
    }
  }
  if (chart.allAtOnce) {
    // The last step is centred half a slot before the end of the steps and this bar one slot after
    // it. With 4 steps in slots of 80 points that is 280 and 400 from the left edge.
    bar(plot.left + slot * (static_cast<double>(chart.steps.size()) + 1.0), chart.allAtOnceKva,
        "ALL", Style::AllAtOnce);
  }
  const double capabilityY = yOf(chart.capabilityKva);
  line(cr, plot.left, capabilityY, plot.right, capabilityY, DashedWidth, Stroke::Dashed);
  drawPending(cr, values);
  drawLabel(cr, "Step", plot.left + plot.width() / 2, plot.bottom + 16, AxisTitleSize,
            Align::Centre, true);
}

// Shows the job as one level bar, lighting first and motor loads after it, with the ratings as
// upright lines across it. The plot starts 30 points below the first legend line whether or not
// the alternator entry fills the second.
void runningChart(cairo_t* cr, const Box& area, const SizingChart& chart) {
  drawLabel(cr, "Running kW of the job against the set's rating", area.left, area.top, 11,
            Align::Left, true);
  const double legendY = area.top + 19;
  double x = legendEntry(cr, area.left, legendY, Sample::Grey, LightingGrey, "Lighting");
  x = legendEntry(cr, x, legendY, Sample::Grey, LoadsGrey, "Motor loads");
  x = legendEntry(cr, x, legendY, Sample::DashedLine, 0,
                  "Derated kW: " + figureText(chart.deratedKw));
  legendEntry(cr, x, legendY, Sample::RatedLine, 0, "Rated kW: " + figureText(chart.ratedKw));
  // The alternator figure is shown only when it exceeds the running kW; otherwise its box would
  // not reach past the job's bar.
  const bool alternator = chart.alternatorKw > chart.runningKw;
  if (alternator) {
    legendEntry(cr, area.left, legendY + 14, Sample::LockedRotor, 0,
                "Alternator kW required (each non-linear load's kW times its sizing factor): " +
                    figureText(chart.alternatorKw));
  }

  const Box plot{area.left + 48, legendY + 30, area.right - 10, area.bottom - 32};
  // The alternator kW can stay in the maximum even when it is not shown, as it is then no larger
  // than the running kW.
  const AxisScale scale = axisScaleFor(
      std::max({static_cast<double>(chart.runningKw), static_cast<double>(chart.ratedKw),
                static_cast<double>(chart.deratedKw), static_cast<double>(chart.alternatorKw)}));
  auto xOf = [&](double v) {
    return plot.left + std::clamp(v / scale.top, 0.0, 1.0) * plot.width();
  };

  for (double v = 0; v <= scale.top + scale.tick / 2; v += scale.tick) {
    line(cr, xOf(v), plot.bottom, xOf(v), plot.bottom + 4, 0.8, Stroke::Solid);
    drawLabel(cr, tickLabel(v, scale.tick), xOf(v), plot.bottom + 5, TickSize, Align::Centre);
  }
  line(cr, plot.left, plot.top, plot.left, plot.bottom, 0.8, Stroke::Solid);
  line(cr, plot.left, plot.bottom, plot.right, plot.bottom, 0.8, Stroke::Solid);
  drawLabel(cr, "Running kW", plot.left + plot.width() / 2, plot.bottom + 18, AxisTitleSize,
            Align::Centre, true);

  // The bar takes the middle 40 % of the plot's height, which leaves room for the pale box around
  // it and the text below.
  const double barTop = plot.top + plot.height() * 0.3;
  const double barBottom = plot.top + plot.height() * 0.7;
  if (alternator) {
    // Behind the job's bar, as far as the alternator must carry: the heating of the rectifiers.
    lockedRotorBox(cr, {plot.left, barTop - 6, xOf(chart.alternatorKw), barBottom + 6});
  }
  // The running kW includes the lighting, so the motor part begins where the lighting ends. With
  // 20 of 100 kW the bar changes grey at 20; the minimum keeps the lighting from passing the bar's
  // end.
  const double lightingRight = xOf(std::min(chart.lightingKw, chart.runningKw));
  filledBox(cr, {plot.left, barTop, lightingRight, barBottom}, LightingGrey);
  filledBox(cr, {lightingRight, barTop, xOf(chart.runningKw), barBottom}, LoadsGrey);
  drawLabel(cr, "Job", plot.left - 6, (barTop + barBottom) / 2 - 5.5, 9, Align::Right, true);
  // The pale box reaches 6 points below the bar, so with it the text moves from 3 to 9 points down
  // and keeps the same gap.
  drawLabel(cr,
            figureText(chart.runningKw) + " kW, " + figureText(chart.percentUsed, "%.0f") +
                " % of the derated kW used",
            plot.left + 4, barBottom + (alternator ? 9 : 3), LegendSize);

  // The rated kW as a wide grey band and the derated kW as black dashes drawn over it: when the
  // two are equal (no derating at the site) both stay visible, one inside the other.
  line(cr, xOf(chart.ratedKw), plot.top, xOf(chart.ratedKw), plot.bottom, RatedWidth,
       Stroke::RatedBand);
  line(cr, xOf(chart.deratedKw), plot.top, xOf(chart.deratedKw), plot.bottom, DashedWidth,
       Stroke::Dashed);
}

}  // namespace

// Places the heading lines at fixed distances from the top margin and divides what is left between
// the two charts.
void drawSizingChart(cairo_t* cr, PaperSize paper, const SizingChart& chart) {
  const double left = Margin, right = paper.width - Margin;
  std::string title = "Sizing chart of option " + std::to_string(chart.option);
  // Without a project name the colon is left out too. The name is held in code page 437 and must
  // be converted before it is drawn.
  if (!chart.project.empty()) title += ": " + utf8FromCp437(chart.project);
  drawLabel(cr, title, paper.width / 2, Margin, 14, Align::Centre, true);
  drawLabel(cr,
            "TARVEK generator set " + utf8FromCp437(chart.setModel) + " at " +
                utf8FromCp437(chart.dipText),
            paper.width / 2, Margin + 22, 11, Align::Centre);
  if (chart.allAtOnce) {
    drawLabel(cr,
              "Meets the dip with all loads starting at the same time: actual dip " +
                  figureText(chart.actualDipPercent) + " %",
              paper.width / 2, Margin + 38, 9, Align::Centre);
  } else {
    drawLabel(cr, "Meets the dip only if the loads are started in steps", paper.width / 2,
              Margin + 38, 9, Align::Centre);
  }

  // The starting chart gets 64 % of the height under the heading. On a page 792 points high it
  // runs from 124 to about 517, and the running chart from about 537 to 738.
  const double split = Margin + 70 + (paper.height - 2 * Margin - 70) * 0.64;
  startingChart(cr, {left, Margin + 70, right, split}, chart);
  runningChart(cr, {left, split + 20, right, paper.height - Margin}, chart);
}

std::function<void(PdfCanvas&)> chartPage(SizingChart chart) {
  // The function owns its chart, moved in from the parameter, so it may run after the caller's own
  // chart is gone.
  return [chart = std::move(chart)](PdfCanvas& canvas) {
    drawSizingChart(canvas.context(), canvas.paper(), chart);
    // Each call fills exactly one page and must close it, so that whatever is drawn next starts on
    // a new one.
    canvas.endPage();
  };
}

}  // namespace planka::pdf
