#pragma once
// The text of the pages we draw ourselves (the chart, the table of loads), in DejaVu Sans: one
// call places a label by its top and its left edge, centre or right edge, optionally bold,
// wrapped to a width, cut with an ellipsis to a width, or turned to read upwards; it says how
// much room the text took, so that legends and tables lay themselves out.

#include <cairo.h>

#include <string>

namespace planka::pdf {

enum class Align { Left, Centre, Right };

struct LabelStyle {
  double size = 8;  // points
  Align align = Align::Left;
  bool bold = false;
  double grey = 0;            // 0 black to 1 white
  double wrapWidth = 0;       // wrap at this width (points); 0: one line
  double ellipsizeWidth = 0;  // cut with "..." to this width; 0: never cut
  bool upwards = false;       // turned a quarter left, its start at (x, y)
};

struct LabelSize {
  double width = 0;
  double height = 0;
};

// Draws UTF-8 text with its box's top at y (its bottom, for text turned upwards) and x its
// left edge, centre or right edge by the alignment.
LabelSize drawLabel(cairo_t* cr, const std::string& utf8, double x, double y,
                    const LabelStyle& style);

// The same in the plain style of a size, an alignment and a weight.
inline LabelSize drawLabel(cairo_t* cr, const std::string& utf8, double x, double y, double size,
                           Align align = Align::Left, bool bold = false) {
  LabelStyle style;
  style.size = size;
  style.align = align;
  style.bold = bold;
  return drawLabel(cr, utf8, x, y, style);
}

// A figure for a label, by a printf format of one double ("%.1f", "%.2f", "%g"): 12.5 as "12.5".
std::string figureText(double value, const char* format = "%.1f");

// The room the text would take, drawing nothing.
LabelSize measureLabel(cairo_t* cr, const std::string& utf8, const LabelStyle& style);

}  // namespace planka::pdf
