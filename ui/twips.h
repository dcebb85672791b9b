#pragma once

#include <QRect>
#include <QtMath>

// Window positions are written in twips, one unit for every layout, turned
// into pixels here alone; 15 twips make one pixel at 96 dots per inch.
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
