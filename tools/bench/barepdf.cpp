// The floor for a PDF on the command line: a bare program that lays out one
// line with Pango and writes it on a Cairo PDF surface, as the page is drawn.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], 595, 842);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Tavrin reading", -1);
    cairo_move_to(cr, 100, 100);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? 0 : 1;
}
