/*
 * Sets and measures text through Pango on a cairo context. Measuring and drawing build their
 * layout by the same function, so the room reported beforehand is the room the label takes.
 */
#include "pdf/label_drawing.h"

#include <pango/pangocairo.h>

#include <cstdio>

#include "pdf/document_fonts.h"

namespace planka::pdf {
namespace {

// The caller owns the layout returned and must release it with g_object_unref.
PangoLayout* layoutOf(cairo_t* cr, const std::string& utf8, const LabelStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(LabelFontFamily);
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Wrapping takes precedence: when both widths are set, the ellipsis width is ignored.
  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  } else if (style.ellipsizeWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(style.ellipsizeWidth * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  return layout;
}

// The logical box counts the full line height, not just the inked shapes, so labels on a row line
// up whatever their letters.
LabelSize sizeOf(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  return {static_cast<double>(logical.width) / PANGO_SCALE,
          static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace

// The format must take exactly one double; a result beyond 63 characters is cut.
std::string figureText(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

LabelSize measureLabel(cairo_t* cr, const std::string& utf8, const LabelStyle& style) {
  PangoLayout* layout = layoutOf(cr, utf8, style);
  const LabelSize size = sizeOf(layout);
  g_object_unref(layout);
  return size;
}

LabelSize drawLabel(cairo_t* cr, const std::string& utf8, double x, double y,
                    const LabelStyle& style) {
  PangoLayout* layout = layoutOf(cr, utf8, style);
  const LabelSize size = sizeOf(layout);
  // A centred label 60 points wide at x = 300 starts at 270, a right-aligned one at 240.
  const double shift = style.align == Align::Left     ? 0
                       : style.align == Align::Centre ? size.width / 2
                                                      : size.width;
  cairo_save(cr);
  cairo_set_source_rgb(cr, style.grey, style.grey, style.grey);
  if (style.upwards) {
    cairo_translate(cr, x, y);
    // A quarter turn anticlockwise: from here the first coordinate runs up the page, so `shift`
    // slides the text along its reading direction and half the height centres it across x.
    cairo_rotate(cr, -1.5707963267948966);
    cairo_move_to(cr, -shift, -size.height / 2);
  } else {
    cairo_move_to(cr, x - shift, y);
  }
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
  return size;
}

}  // namespace planka::pdf
