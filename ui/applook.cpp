#include "ui/applook.h"

#include "core/language.h"
#include "ui/appstyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QMenu>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// Free, shipped with the program's package, and close to Verdana's widths.
const char kFallbackFamily[] = "DejaVu Sans";

QString FamilyName(FontFace face) {
    switch (face) {
    case FontFace::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    case FontFace::Verdana:
        break;
    }
    return QStringLiteral("Verdana");
}

// The family a face is drawn with: the face itself where it is installed,
// otherwise its substitute. Qt would find the substitute by itself too, but
// only after asking fontconfig for the nearest match of the missing face,
// which costs start-up a font sort; its own family table answers at once.
QString DrawnFamily(FontFace face) {
    static const std::array<QString, 2> drawn = [] {
        const QStringList installed = QFontDatabase::families();
        std::array<QString, 2> families;
        for (FontFace f : {FontFace::Verdana, FontFace::MsSansSerif}) {
            const QString name = FamilyName(f);
            QFont::insertSubstitution(name, QString::fromLatin1(kFallbackFamily));
            families[std::size_t(f)] = installed.contains(name) ? name : QFont::substitute(name);
        }
        return families;
    }();
    return drawn[std::size_t(face)];
}

} // namespace

namespace {

// The font made for a language's script, where Latin fonts lack it, drawn
// in lines as high as the fixed layouts': Lohit's for Devanagari and Bengali
// (Marathi's with the letter shapes Marathi writes), Noto's interface fonts
// for Tamil and Telugu, whose Lohit lines are half as high again.
const struct {
    const char* code;
    const char* family;
} kScriptFamilies[] = {
    {"hi", "Lohit Devanagari"},   {"mr", "Lohit Marathi"},       {"bn", "Lohit Bengali"},
    {"ta", "Noto Sans Tamil UI"}, {"te", "Noto Sans Telugu UI"},
};

QString ScriptFamily(const QString& code) {
    for (const auto& entry : kScriptFamilies)
        if (code == QLatin1String(entry.code))
            return QString::fromLatin1(entry.family);
    return QString();
}

bool IsScriptFamily(const QString& family) {
    for (const auto& entry : kScriptFamilies)
        if (family == QLatin1String(entry.family))
            return true;
    return false;
}

// A script's font, and the face beside it where the script's font has no
// Latin letters. Lohit Devanagari has them, and stands alone: Qt sorts every
// installed font for the fallbacks of a font that names a second family, each
// time a size or weight of it is first drawn.
QStringList ScriptFamilies(const QString& script, const QString& face) {
    static QHash<QString, bool> drawsLatin;
    auto known = drawsLatin.find(script);
    if (known == drawsLatin.end())
        known = drawsLatin.insert(
            script, QFontDatabase::writingSystems(script).contains(QFontDatabase::Latin));
    return *known ? QStringList{script} : QStringList{script, face};
}

} // namespace

QFont UiFont(double points, bool bold, bool underline, FontFace face) {
    QFont font = LatinFont(points, bold, face);
    font.setUnderline(underline);
    // Qt looks a script's font up in the family list's order and warns on
    // standard error each time the first family cannot shape the script; a
    // window in an Indic language names the font made for its script first,
    // and DejaVu Sans still draws the Latin letters that font lacks.
    const QString script = ScriptFamily(Language::Code());
    if (!script.isEmpty())
        font.setFamilies(ScriptFamilies(script, DrawnFamily(face)));
    return font;
}

bool InScriptFont(const QFont& font) {
    return IsScriptFamily(font.families().value(0, font.family()));
}

QFont LatinFont(double points, bool bold, FontFace face) {
    QFont font(DrawnFamily(face));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

namespace {
const char kLatinFontProperty[] = "tavrinLatinFont";
} // namespace

QFont OwnNameFont(const QString& code, double points) {
    return OwnNamesFont({code}, points);
}

QFont OwnNamesFont(const QStringList& codes, double points) {
    QFont font = LatinFont(points);
    QStringList families;
    for (const QString& code : codes) {
        const QString family = ScriptFamily(code);
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    }
    if (!families.isEmpty())
        font.setFamilies(families << DrawnFamily(FontFace::Verdana));
    return font;
}

void KeepLatinFont(QWidget* widget) {
    widget->setProperty(kLatinFontProperty, true);
}

void FollowLanguageInFonts(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    const QString script = ScriptFamily(Language::Code());
    for (QWidget* widget : widgets) {
        // Menus are windows of their own that need not follow the
        // application's font: each is given the language's.
        const bool ownFont =
            widget->testAttribute(Qt::WA_SetFont) || qobject_cast<QMenu*>(widget) != nullptr;
        if (!ownFont || widget->property(kLatinFontProperty).toBool())
            continue;
        QFont font = widget->font();
        const QStringList families = font.families();
        // The face the font was laid out with comes last in a script's list;
        // a script's font alone was given where Verdana's face was, as every
        // window that changes its language is laid out in that face.
        QString face = families.value(families.size() - 1, font.family());
        if (IsScriptFamily(face))
            face = DrawnFamily(FontFace::Verdana);
        if (!script.isEmpty())
            font.setFamilies(ScriptFamilies(script, face));
        else
            font.setFamilies({face});
        widget->setFont(font);
    }
}

void ChooseLanguage(const QString& code) {
    if (code.isEmpty())
        Language::SelectFromDesktop();
    else
        Language::Select(code);
    const auto followInFonts = [] {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            app->setFont(UiFont(8.25));
        for (QWidget* window : QApplication::topLevelWidgets())
            FollowLanguageInFonts(window);
    };
    // No text may meet a font that lacks its script, which Qt warns about: a
    // script's font draws Latin text too, so it comes before the texts in
    // that script, and leaves only after them; the texts are then laid out
    // once more in the fonts they keep.
    const bool scriptFont = !ScriptFamily(Language::Code()).isEmpty();
    if (scriptFont)
        followInFonts();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (scriptFont)
        return;
    followInFonts();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent again(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &again);
    }
}

void ApplyAppLook(QApplication& app) {
    // The fixed layouts assume one known style; Fusion is on every Qt install.
    app.setStyle(new AppStyle);
    app.setFont(UiFont(8.25));
    // The icon's pictures are decoded as soon as a window has an icon; the
    // first window goes up without waiting for them and takes the icon a
    // moment later, as every window does that has none of its own.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(AppIcon()); });
}

QIcon AppIcon() {
    // QIcon reads a file only when a size of it is asked for, but the window
    // system asks for every size the icon has as the window is shown: the 64
    // pixel drawing, the 32 pixel icon on a doubled screen, is offered only
    // where it is needed.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/tavrin-%1.png").arg(size), QSize(size, size));
    if (qGuiApp->devicePixelRatio() > 1.0)
        icon.addFile(QStringLiteral(":/icons/tavrin-64.png"), QSize(64, 64));
    return icon;
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text, bool fillBackground) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
    widget->setAutoFillBackground(fillBackground);
}

QString CaptionText(const QString& caption) {
    const QString& raw = caption;
    QString shown;
    shown.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == QLatin1Char('&') && i + 1 < raw.size())
            ++i;
        shown.append(raw.at(i));
    }
    return shown;
}
