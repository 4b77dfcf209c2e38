#include "pdf/chart_drawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/text/cp437.h"
#include "pdf/chart_scale.h"
#include "pdf/document_fonts.h"

namespace planka::pdf {
namespace {

constexpr double Margin = 54;  // 0.75 in
constexpr double StepGrey = 0.78;
constexpr double WorstGrey = 0.30;
constexpr double LightingGrey = 0.88;
constexpr double LoadsGrey = 0.55;

enum class Align { Left, Centre, Right };

struct Box {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

std::string figure(double value, const char* format = "%.1f") {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Text whose box has its top at y and its left edge, centre or right edge at x.
void label(cairo_t* cr, const std::string& utf8, double x, double y, double size,
           Align align = Align::Left, bool bold = false) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(LabelFontFamily);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  const double w = static_cast<double>(width) / PANGO_SCALE;
  const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, left, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

void filledBox(cairo_t* cr, const Box& box, double grey) {
  cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// A white box with diagonal lines: the all-at-once demand, apart from the steps' grey.
void hatchedBox(cairo_t* cr, const Box& box) {
  filledBox(cr, box, 1.0);
  cairo_save(cr);
  cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.6);
  for (double x = box.left - box.height(); x < box.right; x += 4) {
    cairo_move_to(cr, x, box.bottom);
    cairo_line_to(cr, x + box.height(), box.top);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, bool dashed) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, width);
  if (dashed) {
    const double dashes[] = {5, 3};
    cairo_set_dash(cr, dashes, 2, 0);
  }
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A legend entry: a small sample and its text; returns where the next entry starts.
enum class Sample { Grey, Hatched, SolidLine, DashedLine };
double legendEntry(cairo_t* cr, double x, double y, Sample sample, double grey,
                   const std::string& text) {
  const Box swatch{x, y + 1, x + 14, y + 9};
  switch (sample) {
    case Sample::Grey:
      filledBox(cr, swatch, grey);
      break;
    case Sample::Hatched:
      hatchedBox(cr, swatch);
      break;
    case Sample::SolidLine:
    case Sample::DashedLine:
      line(cr, swatch.left, y + 5, swatch.right, y + 5, 1.4, sample == Sample::DashedLine);
      break;
  }
  label(cr, text, x + 18, y, 8);
  return x + 18 + 4.7 * static_cast<double>(text.size()) + 14;
}

// The value axis on the left of a vertical bar chart, with a grid line at every tick.
void valueAxisLeft(cairo_t* cr, const Box& plot, const AxisScale& scale) {
  for (double v = 0; v <= scale.top + scale.tick / 2; v += scale.tick) {
    const double y = plot.bottom - v / scale.top * plot.height();
    if (v > 0) {
      cairo_save(cr);
      cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
      cairo_set_line_width(cr, 0.4);
      cairo_move_to(cr, plot.left, y);
      cairo_line_to(cr, plot.right, y);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    line(cr, plot.left - 4, y, plot.left, y, 0.8, false);
    label(cr, tickLabel(v, scale.tick), plot.left - 6, y - 5, 7.5, Align::Right);
  }
  line(cr, plot.left, plot.top, plot.left, plot.bottom, 0.8, false);
  line(cr, plot.left, plot.bottom, plot.right, plot.bottom, 0.8, false);
}

void startingChart(cairo_t* cr, const Box& area, const SizingChart& chart) {
  label(cr, "Starting demand of each step", area.left, area.top, 11, Align::Left, true);
  double x = area.left;
  const double legendY = area.top + 18;
  x = legendEntry(cr, x, legendY, Sample::Grey, StepGrey, "Step demand");
  x = legendEntry(cr, x, legendY, Sample::Grey, WorstGrey, "Worst step");
  if (chart.allAtOnce) legendEntry(cr, x, legendY, Sample::Hatched, 1, "All loads at once");
  legendEntry(cr, area.left, legendY + 13, Sample::DashedLine, 0,
              "Starting capability at " + utf8FromCp437(chart.dipText) + ": " +
                  figure(chart.capabilityKva) + " kVA");

  const Box plot{area.left + 48, legendY + 44, area.right, area.bottom - 30};
  double largest = chart.capabilityKva;
  for (const ChartStep& step : chart.steps) largest = std::max<double>(largest, step.demandKva);
  if (chart.allAtOnce) largest = std::max<double>(largest, chart.allAtOnceKva);
  const AxisScale scale = axisScaleFor(largest);
  valueAxisLeft(cr, plot, scale);
  label(cr, "Starting kVA", plot.left - 44, plot.top - 16, 8.5, Align::Left, true);

  const double slots = static_cast<double>(chart.steps.size()) + (chart.allAtOnce ? 1.5 : 0);
  const double slot = plot.width() / std::max(slots, 1.0);
  const double barWidth = std::min(slot * 0.6, 44.0);
  auto yOf = [&](double v) {
    return plot.bottom - std::clamp(v / scale.top, 0.0, 1.0) * plot.height();
  };
  auto bar = [&](double centre, double value, const std::string& name, int style) {
    const Box box{centre - barWidth / 2, yOf(value), centre + barWidth / 2, plot.bottom};
    if (style == 2) {
      hatchedBox(cr, box);
    } else {
      filledBox(cr, box, style == 1 ? WorstGrey : StepGrey);
    }
    label(cr, figure(value), centre, box.top - 10, 6.5, Align::Centre);
    label(cr, name, centre, plot.bottom + 3, 8, Align::Centre);
  };
  for (std::size_t i = 0; i < chart.steps.size(); ++i) {
    const ChartStep& step = chart.steps[i];
    bar(plot.left + slot * (static_cast<double>(i) + 0.5), step.demandKva,
        std::to_string(step.step), step.worst ? 1 : 0);
  }
  if (chart.allAtOnce) {
    bar(plot.left + slot * (static_cast<double>(chart.steps.size()) + 1.0), chart.allAtOnceKva,
        "ALL", 2);
  }
  const double capabilityY = yOf(chart.capabilityKva);
  line(cr, plot.left, capabilityY, plot.right, capabilityY, 1.4, true);
  label(cr, "Step", plot.left + plot.width() / 2, plot.bottom + 15, 8.5, Align::Centre, true);
}

void runningChart(cairo_t* cr, const Box& area, const SizingChart& chart) {
  label(cr, "Running kW of the job against the set's rating", area.left, area.top, 11, Align::Left,
        true);
  const double legendY = area.top + 18;
  double x = legendEntry(cr, area.left, legendY, Sample::Grey, LightingGrey, "Lighting");
  x = legendEntry(cr, x, legendY, Sample::Grey, LoadsGrey, "Motor loads");
  x = legendEntry(cr, x, legendY, Sample::DashedLine, 0, "Derated kW: " + figure(chart.deratedKw));
  legendEntry(cr, x, legendY, Sample::SolidLine, 0, "Rated kW: " + figure(chart.ratedKw));

  const Box plot{area.left + 48, legendY + 30, area.right - 10, area.bottom - 30};
  const AxisScale scale = axisScaleFor(
      std::max({static_cast<double>(chart.runningKw), static_cast<double>(chart.ratedKw),
                static_cast<double>(chart.deratedKw)}));
  auto xOf = [&](double v) {
    return plot.left + std::clamp(v / scale.top, 0.0, 1.0) * plot.width();
  };

  for (double v = 0; v <= scale.top + scale.tick / 2; v += scale.tick) {
    line(cr, xOf(v), plot.bottom, xOf(v), plot.bottom + 4, 0.8, false);
    label(cr, tickLabel(v, scale.tick), xOf(v), plot.bottom + 5, 7.5, Align::Centre);
  }
  line(cr, plot.left, plot.top, plot.left, plot.bottom, 0.8, false);
  line(cr, plot.left, plot.bottom, plot.right, plot.bottom, 0.8, false);
  label(cr, "Running kW", plot.left + plot.width() / 2, plot.bottom + 16, 8.5, Align::Centre, true);

  const double barTop = plot.top + plot.height() * 0.3;
  const double barBottom = plot.top + plot.height() * 0.7;
  const double lightingRight = xOf(std::min(chart.lightingKw, chart.runningKw));
  filledBox(cr, {plot.left, barTop, lightingRight, barBottom}, LightingGrey);
  filledBox(cr, {lightingRight, barTop, xOf(chart.runningKw), barBottom}, LoadsGrey);
  label(cr, "Job", plot.left - 6, (barTop + barBottom) / 2 - 5, 8, Align::Right, true);
  label(cr,
        figure(chart.runningKw) + " kW, " + figure(chart.percentUsed, "%.0f") +
            " % of the derated kW used",
        plot.left + 4, barBottom + 3, 8);

  line(cr, xOf(chart.deratedKw), plot.top, xOf(chart.deratedKw), plot.bottom, 1.4, true);
  line(cr, xOf(chart.ratedKw), plot.top, xOf(chart.ratedKw), plot.bottom, 1.4, false);
}

}  // namespace

void drawSizingChart(cairo_t* cr, PaperSize paper, const SizingChart& chart) {
  const double left = Margin, right = paper.width - Margin;
  std::string title = "Sizing chart of option " + std::to_string(chart.option);
  if (!chart.project.empty()) title += ": " + utf8FromCp437(chart.project);
  label(cr, title, paper.width / 2, Margin, 14, Align::Centre, true);
  label(cr,
        "TARVEK generator set " + utf8FromCp437(chart.setModel) + " at " +
            utf8FromCp437(chart.dipText),
        paper.width / 2, Margin + 22, 11, Align::Centre);
  if (chart.allAtOnce) {
    label(cr,
          "Meets the dip with all loads starting at the same time: actual dip " +
              figure(chart.actualDipPercent) + " %",
          paper.width / 2, Margin + 38, 9, Align::Centre);
  } else {
    label(cr, "Meets the dip only if the loads are started in steps", paper.width / 2, Margin + 38,
          9, Align::Centre);
  }

  const double split = Margin + 70 + (paper.height - 2 * Margin - 70) * 0.62;
  startingChart(cr, {left, Margin + 70, right, split}, chart);
  runningChart(cr, {left, split + 20, right, paper.height - Margin}, chart);
}

}  // namespace planka::pdf
