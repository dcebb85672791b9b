#pragma once

#include <QFont>
#include <QRect>
#include <QtMath>

// Window positions are written in twips, as the layouts were designed;
// 15 twips make one pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

inline int Twips(int twips) {
    return qRound(double(twips) / kTwipsPerPixel);
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

inline QPoint TwipsPoint(int left, int top) {
    return QPoint(Twips(left), Twips(top));
}

// The layouts were drawn with Verdana; DejaVu Sans has close metrics and is
// free. Sizes are in points at 96 dpi, turned into pixels so that text keeps
// its place in the fixed layouts whatever the screen's dpi setting.
QFont UiFont(double points, bool bold = false, bool underline = false);

// Stand-in for MS Sans Serif.
QFont UiSansFont(double points, bool bold = false);
