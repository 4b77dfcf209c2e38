#pragma once
// The strokes the pages we draw ourselves share (the chart, the fuel and load steps page, the
// table of loads): a straight line, solid or dashed, in a grey, and a box filled with a grey and
// outlined in black. One drawing of each, so that the pages' rules, axes and bars are alike.

#include <cairo.h>

namespace planka::pdf {

// A line from (x1, y1) to (x2, y2), `width` points wide, dashed 5 on 3 off when asked, in a grey
// from 0 black to 1 white. The context's source, width and dash are left as they were.
void drawLine(cairo_t* cr, double x1, double y1, double x2, double y2, double width,
              bool dashed = false, double grey = 0);

// A box filled with a grey and outlined in black, `outline` points wide.
void drawFilledBox(cairo_t* cr, double left, double top, double right, double bottom,
                   double grey, double outline = 0.8);

}  // namespace planka::pdf
