/*
 * Puts a sheet of code page 437 text on a page through one Pango layout, reused for each line that
 * has text. The place of a line comes from its index and the centred origin alone, so no line can
 * push another down.
 */
#include "pdf/sheet_drawing.h"

#include <pango/pangocairo.h>

#include "common/text/cp437.h"
#include "pdf/document_fonts.h"

namespace planka::pdf {
// On letter paper, 612 by 792 points, the left edge is (612 - 481.6) / 2 = 65.2 and the top (792 -
// 712.8) / 2 = 39.6.
SheetOrigin sheetOrigin(PaperSize paper) {
  return {(paper.width - SheetColumns * DocumentColumnWidth) / 2,
          (paper.height - SheetLines * DocumentLinePitch) / 2};
}

void drawSheet(cairo_t* cr, PaperSize paper, const Sheet& sheet) {
  const auto [left, top] = sheetOrigin(paper);

  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Unhinted metrics keep the advance exact, so column 80 is where it should be.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  PangoContext* context = pango_layout_get_context(layout);
  pango_cairo_context_set_font_options(context, options);
  pango_context_set_round_glyph_positions(context, FALSE);
  cairo_font_options_destroy(options);
  // The layout was made before its context got these options, so it must be told to drop what it
  // had worked out.
  pango_layout_context_changed(layout);

  PangoFontDescription* font = pango_font_description_from_string(DocumentFontFamily);
  pango_font_description_set_absolute_size(font, DocumentFontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    // Skipping a blank line leaves its gap, since i still counts it.
    if (sheet[i].empty()) continue;
    const std::string text = utf8FromCp437(sheet[i]);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    cairo_move_to(cr, left, top + static_cast<double>(i) * DocumentLinePitch);
    pango_cairo_show_layout(cr, layout);
  }
  g_object_unref(layout);
}

}  // namespace planka::pdf
