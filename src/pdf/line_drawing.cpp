/*
 * Strokes lines and outlined boxes on a cairo context.
 */
#include "pdf/line_drawing.h"

namespace planka::pdf {

void drawLine(cairo_t* cr, double x1, double y1, double x2, double y2, double width, bool dashed,
              double grey) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_set_line_width(cr, width);
  // The save and restore around this keep the dashes out of later strokes.
  if (dashed) {
    const double dashes[] = {5, 3};
    cairo_set_dash(cr, dashes, 2, 0);
  }
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Nothing is restored here: black and the outline width stay set in the context.
void drawFilledBox(cairo_t* cr, double left, double top, double right, double bottom,
                   double grey, double outline) {
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_set_source_rgb(cr, grey, grey, grey);
  // Keeps the path, which the outline below still needs.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

}  // namespace planka::pdf
