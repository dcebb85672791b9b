#include "print/pagetext.h"

#include <hb.h>
#include <pango/pangocairo.h>

#include <QByteArray>
#include <QColor>

#include <algorithm>
#include <optional>
#include <vector>

namespace PrintPage {

namespace {

// DejaVu Sans comes with the program's package; each script it lacks has its
// own font after it, the reading's language's first, as characters several
// scripts share (the danda of Devanagari and Bengali) take the first font
// that has them; then Symbola, whose emoji and symbols are outlines a PDF
// embeds; fontconfig adds whatever else is installed after these.
QByteArray FamiliesFor(const QString& language) {
    static const struct {
        const char* language;
        const char* family;
    } kScriptFamilies[] = {
        {"hi", "Lohit Devanagari"}, {"mr", "Lohit Devanagari"}, {"ta", "Lohit Tamil"},
        {"te", "Lohit Telugu"},     {"bn", "Lohit Bengali"},
    };
    QByteArray families("DejaVu Sans");
    QByteArray first;
    for (const auto& entry : kScriptFamilies)
        if (language == QLatin1String(entry.language))
            first = entry.family;
    if (!first.isEmpty())
        families += ',' + first;
    for (const auto& entry : kScriptFamilies)
        if (first != entry.family && !families.contains(entry.family))
            families += QByteArray(",") + entry.family;
    return families + ",Symbola,sans-serif";
}

// Ligatures would come out of a copy as one odd character ("fi" as U+FB01).
// Only the optional ones are off: those a script needs (Arabic, the Indic
// conjuncts) are features of their own.
constexpr char kFeatures[] = "liga 0, clig 0";

// Every text is shaped at this size and drawn scaled to its own: fontconfig
// sorts the fallback fonts once per size and weight, which is most of the
// cost of a page otherwise. Unhinted outlines scale exactly.
constexpr double kShapedPoints = 10;

double ScaleOf(const TextStyle& style) {
    return style.points / kShapedPoints;
}

// The replacement mark, which DejaVu Sans draws.
constexpr char16_t kReplacement = u'\uFFFD';

std::shared_ptr<PangoFontDescription> FontFor(const TextStyle& style, const char* families) {
    std::shared_ptr<PangoFontDescription> font(pango_font_description_new(),
                                               pango_font_description_free);
    pango_font_description_set_family(font.get(), families);
    pango_font_description_set_weight(font.get(),
                                      style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), style.points * PANGO_SCALE);
    return font;
}

std::shared_ptr<PangoFontDescription> ShapedFontFor(const TextStyle& style, const char* families) {
    TextStyle shaped = style;
    shaped.points = kShapedPoints;
    return FontFor(shaped, families);
}

PangoAttribute* Spanning(PangoAttribute* attribute, guint start, guint end) {
    attribute->start_index = start;
    attribute->end_index = end;
    return attribute;
}

guint16 Channel(int value) {
    return guint16(value * 0x101);
}

// The attributes that set a run apart: weight and colour. It keeps the size
// of the text it runs into, and so shares that text's fonts.
void AddRunIn(PangoAttrList* attributes, const TextStyle& style, guint start, guint end) {
    pango_attr_list_insert(
        attributes,
        Spanning(pango_attr_weight_new(style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), start,
                 end));
    pango_attr_list_insert(
        attributes,
        Spanning(pango_attr_foreground_new(Channel(qRed(style.color)), Channel(qGreen(style.color)),
                                           Channel(qBlue(style.color))),
                 start, end));
}

// Byte offsets into UTF-8 for a run given in UTF-16 units.
guint Utf8Offset(const QString& text, qsizetype utf16) {
    return guint(
        QStringView(text).left(std::clamp<qsizetype>(utf16, 0, text.size())).toUtf8().size());
}

std::shared_ptr<PangoLayout> NewLayout(const PageTextContext& context, const QByteArray& utf8,
                                       const TextStyle& style, double width, int maxLines,
                                       const QString& text, const RunIn* runIn) {
    std::shared_ptr<PangoLayout> layout(pango_layout_new(context.Context()), g_object_unref);
    PangoLayout* l = layout.get();
    const double scale = ScaleOf(style);
    pango_layout_set_font_description(l, ShapedFontFor(style, context.Families()).get());
    pango_layout_set_text(l, utf8.constData(), int(utf8.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new(kFeatures));
    if (style.tracking > 0)
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(
                                               int(style.tracking * style.points * PANGO_SCALE)));
    if (runIn && runIn->length > 0)
        AddRunIn(attributes, runIn->style, Utf8Offset(text, runIn->start),
                 Utf8Offset(text, runIn->start + runIn->length));
    pango_layout_set_attributes(l, attributes);
    pango_attr_list_unref(attributes);
    if (width > 0) {
        pango_layout_set_width(l, int(width / scale * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    if (maxLines > 0) {
        pango_layout_set_height(l, -maxLines);
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
    }
    return layout;
}

// The byte offsets of the clusters drawn with no font's glyph.
std::vector<int> MissingClusters(PangoLayout* layout) {
    std::vector<int> missing;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run)
            continue;
        const PangoGlyphString* glyphs = run->glyphs;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            if (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                missing.push_back(run->item->offset + glyphs->log_clusters[i]);
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    std::sort(missing.begin(), missing.end());
    return missing;
}

// A run's own colour where an attribute sets it (a run-in caption).
std::optional<QRgb> RunColor(const PangoItem* item) {
    for (GSList* at = item->analysis.extra_attrs; at; at = at->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(at->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& c = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            return qRgb(c.red >> 8, c.green >> 8, c.blue >> 8);
        }
    }
    return std::nullopt;
}

constexpr unsigned long kNoGlyph = ~0ul;

// The font's glyph for a space, or kNoGlyph.
unsigned long SpaceGlyph(cairo_scaled_font_t* font) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    unsigned long glyph = kNoGlyph;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, " ", 1, &glyphs, &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1 && glyphs[0].index != 0)
        glyph = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return glyph;
}

bool IsBlank(const char* at) {
    return g_unichar_isspace(g_utf8_get_char(at));
}

// Draws one run left to right, telling the PDF which text each glyph stands
// for. A word whose glyphs are not simply one per character (a conjunct, a
// vowel sign drawn before its consonant, a mark placed over its letter) is
// given as one cluster: the PDF then carries the whole word as its text, and
// a copy gives back the word as typed rather than glyphs pieced together by
// where they sit on the page.
void ShowRun(cairo_t* cr, const char* text, const PangoGlyphItem* run, double x, double baseline) {
    const PangoItem* item = run->item;
    const PangoGlyphString* glyphs = run->glyphs;
    const char* const start = text + item->offset;
    // Each glyph drawn, and where its advance ends.
    struct Drawn {
        cairo_glyph_t glyph;
        double end;
    };
    std::vector<Drawn> drawn;
    std::vector<cairo_text_cluster_t> clusters;
    cairo_scaled_font_t* font =
        pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(item->analysis.font));
    if (!font)
        return;
    // A blank Pango leaves without a glyph (at the end of a broken line) is
    // drawn as the font's space, so that a reader of the PDF finds the words
    // of the two lines apart; any other glyphless cluster leaves no text.
    const unsigned long space = SpaceGlyph(font);
    QByteArray shownText;
    const auto keep = [&](int from, const cairo_text_cluster_t& cluster) {
        if (cluster.num_glyphs == 0)
            return;
        clusters.push_back(cluster);
        shownText.append(start + from, cluster.num_bytes);
    };
    double pen = x;
    int i = 0;
    while (i < glyphs->num_glyphs) {
        // The glyphs of one word, or of one blank.
        const int first = i;
        const bool blank = IsBlank(start + glyphs->log_clusters[i]);
        bool simple = true;
        int last = i;
        while (last + 1 < glyphs->num_glyphs) {
            const int next = glyphs->log_clusters[last + 1];
            if (next != glyphs->log_clusters[last] && (blank || IsBlank(start + next)))
                break;
            ++last;
        }
        const int from = glyphs->log_clusters[first];
        const int to =
            last + 1 < glyphs->num_glyphs ? glyphs->log_clusters[last + 1] : item->length;
        std::vector<cairo_text_cluster_t> own;
        for (int g = first; g <= last; ++g) {
            const PangoGlyphInfo& info = glyphs->glyphs[g];
            const int end = g + 1 <= last ? glyphs->log_clusters[g + 1] : to;
            const int bytes = end - glyphs->log_clusters[g];
            const bool one =
                bytes > 0 && g_utf8_next_char(start + glyphs->log_clusters[g]) == start + end;
            // Letter spacing moves a glyph along its line; a mark sits on
            // another glyph, above or below it, with no width of its own.
            simple = simple && one && info.geometry.y_offset == 0 && info.geometry.width > 0;
            const bool blankWithoutGlyph = info.glyph == PANGO_GLYPH_EMPTY && one &&
                                           IsBlank(start + glyphs->log_clusters[g]) &&
                                           space != kNoGlyph;
            const unsigned long glyph = blankWithoutGlyph ? space : info.glyph;
            const bool shown = glyph != PANGO_GLYPH_EMPTY && !(glyph & PANGO_GLYPH_UNKNOWN_FLAG);
            const double advance = double(info.geometry.width) / PANGO_SCALE;
            if (shown)
                drawn.push_back({{glyph, pen + double(info.geometry.x_offset) / PANGO_SCALE,
                                  baseline + double(info.geometry.y_offset) / PANGO_SCALE},
                                 pen + advance});
            pen += advance;
            own.push_back({bytes, shown ? 1 : 0});
        }
        if (simple) {
            for (int g = first; g <= last; ++g)
                keep(glyphs->log_clusters[g], own[std::size_t(g - first)]);
        } else {
            int count = 0;
            for (const cairo_text_cluster_t& c : own)
                count += c.num_glyphs;
            keep(from, {to - from, count});
            // A reader of the PDF places the word's text from its first
            // glyph to the end of its last: left to right, with the glyph
            // that reaches furthest (never a mark of no width) last.
            const auto begin = drawn.end() - count;
            std::stable_sort(begin, drawn.end(),
                             [](const Drawn& a, const Drawn& b) { return a.glyph.x < b.glyph.x; });
            const auto furthest = std::max_element(
                begin, drawn.end(), [](const Drawn& a, const Drawn& b) { return a.end < b.end; });
            if (furthest != drawn.end())
                std::rotate(furthest, furthest + 1, drawn.end());
        }
        i = last + 1;
    }
    std::vector<cairo_glyph_t> shown(drawn.size());
    std::transform(drawn.begin(), drawn.end(), shown.begin(),
                   [](const Drawn& d) { return d.glyph; });
    cairo_set_scaled_font(cr, font);
    cairo_show_text_glyphs(cr, shownText.constData(), int(shownText.size()), shown.data(),
                           int(shown.size()), clusters.data(), int(clusters.size()),
                           cairo_text_cluster_flags_t(0));
}

// The ellipsis that ends a line cut short: its text is the ellipsis, not
// the words it stands for, which the page does not show.
void ShowEllipsis(cairo_t* cr, const PangoGlyphItem* run, double x, double baseline) {
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
        reinterpret_cast<PangoCairoFont*>(run->item->analysis.font));
    if (!font)
        return;
    std::vector<cairo_glyph_t> shown;
    double pen = x;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run->glyphs->glyphs[i];
        if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
            shown.push_back({info.glyph, pen + double(info.geometry.x_offset) / PANGO_SCALE,
                             baseline + double(info.geometry.y_offset) / PANGO_SCALE});
        pen += double(info.geometry.width) / PANGO_SCALE;
    }
    const char ellipsis[] = "\u2026";
    const cairo_text_cluster_t cluster{int(sizeof ellipsis - 1), int(shown.size())};
    cairo_set_scaled_font(cr, font);
    cairo_show_text_glyphs(cr, ellipsis, cluster.num_bytes, shown.data(), cluster.num_glyphs,
                           &cluster, 1, cairo_text_cluster_flags_t(0));
}

} // namespace

PageTextContext::PageTextContext(const QString& language)
    : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      m_families(FamiliesFor(language)) {
    // Unhinted, in points: lines break the same on any printer and in the PDF.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, 72);
    pango_context_set_round_glyph_positions(m_context, FALSE);
    pango_context_set_language(m_context,
                               pango_language_from_string(language.toUtf8().constData()));
}

PageTextContext::~PageTextContext() {
    g_object_unref(m_context);
}

double PageTextContext::Ascent(const TextStyle& style) const {
    double& perPoint = m_ascentPerPoint[style.bold ? 1 : 0];
    if (perPoint == 0) {
        // The first font of the list: the page's own.
        PangoFont* font =
            pango_context_load_font(m_context, ShapedFontFor(style, Families()).get());
        hb_font_extents_t extents{};
        if (font && hb_font_get_h_extents(pango_font_get_hb_font(font), &extents))
            perPoint = double(extents.ascender) / PANGO_SCALE / kShapedPoints;
        if (font)
            g_object_unref(font);
        if (perPoint <= 0)
            perPoint = 0.93; // DejaVu Sans's own
    }
    return perPoint * style.points;
}

namespace {

// The text with each cluster the layout found no font for replaced.
QString WithReplacements(PangoLayout* layout, const QByteArray& utf8,
                         const std::vector<int>& missing) {
    // Whole characters as a reader sees them (a letter with its marks, an
    // emoji sequence) go or stay together.
    int count = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
    QByteArray drawable;
    const char* const begin = utf8.constData();
    const char* at = begin;
    int index = 0;
    while (at < begin + utf8.size()) {
        const char* end = g_utf8_next_char(at);
        int next = index + 1;
        while (end < begin + utf8.size() && next < count && !attrs[next].is_cursor_position) {
            end = g_utf8_next_char(end);
            ++next;
        }
        const int from = int(at - begin);
        const int to = int(end - begin);
        const bool drawn = std::none_of(missing.begin(), missing.end(),
                                        [from, to](int byte) { return byte >= from && byte < to; });
        if (drawn)
            drawable.append(at, to - from);
        else
            drawable.append(QString(QChar(kReplacement)).toUtf8());
        at = end;
        index = next;
    }
    return QString::fromUtf8(drawable);
}

} // namespace

TextBlock::TextBlock(const PageTextContext& context, const QString& text, const TextStyle& style,
                     double width, int maxLines, const RunIn* runIn)
    : m_style(style), m_ascent(context.Ascent(style)) {
    const QByteArray utf8 = text.toUtf8();
    m_layout = NewLayout(context, utf8, style, width, maxLines, text, runIn);
    const std::vector<int> missing = MissingClusters(m_layout.get());
    if (missing.empty())
        return;
    // Laid out again with the marks in place. The replacement marks change
    // the lengths a run-in caption counts on; captions are the program's own
    // text and never need one, names can.
    const QString shown = WithReplacements(m_layout.get(), utf8, missing);
    m_layout = NewLayout(context, shown.toUtf8(), style, width, maxLines, shown,
                         shown.size() == text.size() ? runIn : nullptr);
}

int TextBlock::LineCount() const {
    return pango_layout_get_line_count(m_layout.get());
}

double TextBlock::NaturalWidth() const {
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE * ScaleOf(m_style);
}

void TextBlock::DrawLine(cairo_t* cr, int line, double x, double top) const {
    PangoLayoutLine* shown = pango_layout_get_line_readonly(m_layout.get(), line);
    if (!shown)
        return;
    const char* text = pango_layout_get_text(m_layout.get());
    cairo_save(cr);
    cairo_translate(cr, x, top + line * m_style.leading + m_ascent);
    const double scale = ScaleOf(m_style);
    cairo_scale(cr, scale, scale);
    double pen = 0;
    for (GSList* at = shown->runs; at; at = at->next) {
        auto* run = static_cast<PangoGlyphItem*>(at->data);
        SetInk(cr, RunColor(run->item).value_or(m_style.color));
        if (run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) {
            ShowEllipsis(cr, run, pen, 0);
        } else if (run->item->analysis.level % 2 == 0) {
            ShowRun(cr, text, run, pen, 0);
        } else {
            // Right to left: Pango's own drawing, which maps its glyphs back.
            cairo_move_to(cr, pen, 0);
            pango_cairo_show_glyph_item(cr, text, run);
        }
        pen += double(pango_glyph_string_get_width(run->glyphs)) / PANGO_SCALE;
    }
    cairo_restore(cr);
}

void TextBlock::Draw(cairo_t* cr, double x, double top) const {
    for (int line = 0; line < LineCount(); ++line)
        DrawLine(cr, line, x, top);
}

void SetInk(cairo_t* cr, QRgb color) {
    cairo_set_source_rgb(cr, qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0);
}

} // namespace PrintPage
