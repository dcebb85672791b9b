// tavrin-signart: draws the twelve sign pictures and the application icon of
// Tavrin with QPainter and writes them below an output folder:
//   signs/<sign>.jpg (200 x 200) and signs/<sign>@2x.jpg (400 x 400),
//   icons/tavrin-<size>.png and icons/tavrin.svg (the application),
//   icons/reading-<size>.png and icons/reading.svg (a reading file)
// Usage: QT_QPA_PLATFORM=offscreen tavrin-signart <output folder>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Path = QPainterPath;
using Profile = std::function<double(double)>;

// Used wherever degrees become radians: Polar, the crab carapace and Toes.
constexpr double kPi = 3.14159265358979323846;
// Side of the sign picture space. Mirrored reflects about x = kSize, SignPicture multiplies it by
// the scale, and SaveJpeg's size limit is based on kSize * kSize.
constexpr int kSize = 200;
// Centre of the rays and the ring. DrawRays' radius of 145 is larger than the roughly 141 units
// from here to a corner, so the gradient reaches every pixel.
const QPointF kCentre(100, 100);

// Window theme colours of the application.
const QColor kWindowBrown(85, 52, 21);
// Outermost colour of the ground gradient, seen in the corners.
const QColor kPanelBrown(51, 19, 19);

// ---------------------------------------------------------------------------
// Geometry helpers

QPointF Polar(QPointF c, double r, double deg) {
    // Qt's y axis points down, so positive angles turn clockwise on screen. For example,
    // Polar((100,100), 150, 90) gives (100, 250).
    const double a = deg * kPi / 180.0;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// Mirror about the vertical centre line, for symmetric emblems.
Path Mirrored(const Path& p) {
    // Maps x to 200 - x and keeps y, so a horn at x = 60 lands at x = 140. This only holds for
    // geometry in the 200 unit space; SignPicture scales the painter, not the paths, so that stays
    // true at @2x.
    return QTransform(-1, 0, 0, 1, kSize, 0).map(p);
}

// The calls are composed so that the path is scaled first, then rotated about its own origin, then
// moved to `at`. Pincer's base at the origin therefore ends up exactly on `at`.
Path Placed(const Path& p, QPointF at, double angleDeg, double scale = 1.0) {
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(angleDeg);
    t.scale(scale, scale);
    return t.map(p);
}

Path Circle(QPointF c, double r) {
    Path p;
    p.addEllipse(c, r, r);
    return p;
}

// Lens shape between two points, used for eyes, grains, ears and fins.
Path Leaf(QPointF a, QPointF b, double halfWidth) {
    // a must differ from b, since the normal divides by the chord length.
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Unit normal to the chord.
    const QPointF n(-d.y() / len, d.x() / len);
    const QPointF m = (a + b) / 2;
    Path p;
    p.moveTo(a);
    // A quadratic reaches half of its control point's offset at its apex, so offsetting the
    // control by 2 * halfWidth makes the lens halfWidth wide on each side.
    p.quadTo(m + n * 2 * halfWidth, b);
    p.quadTo(m - n * 2 * halfWidth, a);
    p.closeSubpath();
    return p;
}

// A falling drop of water, point up.
Path Drop(QPointF c, double r) {
    Path d;
    // The tip sits 2.4 r above the centre. Two cubics run down to the sides of a circle of radius
    // r, and the circle's lower half closes the round bottom.
    d.moveTo(c.x(), c.y() - 2.4 * r);
    d.cubicTo(c.x() + 0.3 * r, c.y() - 1.4 * r, c.x() + r, c.y() - 0.8 * r, c.x() + r, c.y());
    // Sweeps -180 degrees from the right-hand point. A negative sweep runs clockwise on screen, so
    // the arc passes through the bottom and ends at the left.
    d.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
    d.cubicTo(c.x() - r, c.y() - 0.8 * r, c.x() - 0.3 * r, c.y() - 1.4 * r, c.x(), c.y() - 2.4 * r);
    d.closeSubpath();
    return d;
}

// Piecewise linear profile through (t, value) knots, t ascending in 0..1.
Profile Knots(std::vector<std::pair<double, double>> k) {
    // Captures the knots by value, so the profile outlives the vector. k must not be empty. A t
    // below the first knot or above the last is clamped to that knot's value; for example
    // Knots({{0,5},{1,3.6}}) gives 4.3 at t = 0.5.
    return [k](double t) {
        if (t <= k.front().first)
            return k.front().second;
        for (size_t i = 1; i < k.size(); ++i) {
            if (t <= k[i].first) {
                // Equal neighbouring t values can never reach this division, because no t is both
                // above the first and at most the second.
                const double f = (t - k[i - 1].first) / (k[i].first - k[i - 1].first);
                return k[i - 1].second + f * (k[i].second - k[i - 1].second);
            }
        }
        return k.back().second;
    };
}

// Takes a central difference over 0.2% of the path length on each side, clamped to 0..1 at the
// ends, and returns the left-hand unit normal (-dy, dx).
QPointF NormalAt(const Path& spine, double t) {
    const double e = 0.002;
    const QPointF a = spine.pointAtPercent(std::max(0.0, t - e));
    const QPointF b = spine.pointAtPercent(std::min(1.0, t + e));
    const QPointF d = b - a;
    // When both samples coincide, as on a zero-length spine, the 1e-9 floor keeps the division
    // finite. The normal is then zero and the tube collapses onto the spine.
    const double len = std::max(1e-9, std::hypot(d.x(), d.y()));
    return QPointF(-d.y() / len, d.x() / len);
}

// Closed outline around a spine with varying half width: horns, tails, limbs, bodies.
Path Tube(const Path& spine, const Profile& halfWidth, int steps = 96) {
    // pointAtPercent measures along the length, so the steps are evenly spaced along the spine
    // whatever its curve parameters. Long, tightly curling spines pass more steps (160 for the
    // ram's horn, 400 for the crocodile).
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = spine.pointAtPercent(t);
        const QPointF n = NormalAt(spine, t) * halfWidth(t);
        left.push_back(p + n);
        right.push_back(p - n);
    }
    Path out;
    out.moveTo(left.front());
    for (size_t i = 1; i < left.size(); ++i)
        out.lineTo(left[i]);
    // Walking the right side backwards turns the two offset lines into one loop that does not
    // cross itself. The ends are cut straight across at the spine's ends.
    for (size_t i = right.size(); i-- > 0;)
        out.lineTo(right[i]);
    out.closeSubpath();
    return out;
}

// Cross strokes over a tube, for horn ridges and body segments.
Path Ribs(const Path& spine, const Profile& halfWidth, double from, double to, int count,
          double inset = 0.85) {
    // Ribs are spread evenly from `from` to `to` inclusive; 13 ribs over 0.05..0.85 are 0.8 / 12,
    // about 0.067 apart. inset shortens each rib so it stops inside the tube's metal rim.
    Path out;
    for (int i = 0; i < count; ++i) {
        // A single rib goes to the midpoint, which also keeps count - 1 from being zero in the
        // division.
        const double t = from + (to - from) * (count == 1 ? 0.5 : double(i) / (count - 1));
        const QPointF p = spine.pointAtPercent(t);
        const QPointF n = NormalAt(spine, t) * halfWidth(t) * inset;
        out.moveTo(p + n);
        out.lineTo(p - n);
    }
    return out;
}

Path Polyline(std::initializer_list<QPointF> pts) {
    // An empty list gives an empty path.
    Path p;
    bool first = true;
    for (const QPointF& q : pts) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    return p;
}

// Polyline with its corners rounded off, for bent limbs.
Path Rounded(const std::vector<QPointF>& pts, double r) {
    // pts needs at least one point. With two points the result is a straight line.
    Path p;
    p.moveTo(pts.front());
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const QPointF v = pts[i];
        const QPointF da = pts[i - 1] - v;
        const QPointF db = pts[i + 1] - v;
        const double la = std::hypot(da.x(), da.y());
        const double lb = std::hypot(db.x(), db.y());
        // Each corner is cut back by r along both legs, but never by more than half a leg, so
        // neighbouring roundings cannot overlap. The quad uses the corner itself as its control
        // point. For {{77,70},{70,94},{70,118}} with r = 8, both legs are about 24 long, so the
        // full 8 is cut.
        p.lineTo(v + da / la * std::min(r, la / 2));
        p.quadTo(v, v + db / lb * std::min(r, lb / 2));
    }
    p.lineTo(pts.back());
    return p;
}

// ---------------------------------------------------------------------------
// Shared metal look: every emblem is cast from the same gold-bronze.

QLinearGradient MetalGradient() {
    // Several bright and dark bands across the picture read as polished metal.
    QLinearGradient g(QPointF(30, 15), QPointF(170, 185));
    // The axis runs diagonally from (30,15) to (170,185) in painter coordinates rather than per
    // shape. Every stroke in a picture therefore crosses the same bands, which makes the whole
    // emblem read as one casting.
    g.setColorAt(0.00, QColor(255, 244, 190));
    g.setColorAt(0.16, QColor(226, 172, 72));
    g.setColorAt(0.34, QColor(255, 228, 142));
    g.setColorAt(0.50, QColor(190, 126, 44));
    g.setColorAt(0.66, QColor(246, 204, 110));
    g.setColorAt(0.84, QColor(166, 104, 34));
    g.setColorAt(1.00, QColor(226, 176, 84));
    return g;
}

// Round caps and joins keep open line ends and sharp corners of the spines from showing square
// metal tips.
QPen RoundPen(const QBrush& b, double w) {
    return QPen(b, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void CastShadow(QPainter& p, const Path& path, double w) {
    // save and restore undo the translate and the pen, so the caller's painter state is unchanged.
    p.save();
    p.translate(1.3, 1.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundPen(QColor(18, 6, 2, 120), w + 2.2));
    p.drawPath(path);
    p.restore();
}

// Dark edge, metal body, then an offset highlight for a raised look.
void MetalStroke(QPainter& p, const Path& path, double w) {
    // The dark edge is 1.6 wider, leaving 0.8 visible on each side of the gradient body.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(RoundPen(QColor(52, 25, 6), w + 1.6));
    p.drawPath(path);
    p.setPen(RoundPen(QBrush(MetalGradient()), w));
    p.drawPath(path);
    // The highlight is shifted up and left by 20% of the width and is 30% as wide, but never under
    // 0.6 units, so thin lines still get a visible glint.
    p.translate(-w * 0.2, -w * 0.2);
    p.setPen(RoundPen(QColor(255, 250, 222, 150), std::max(0.6, w * 0.3)));
    p.drawPath(path);
    p.restore();
}

// The picture ground: window brown with a sunburst of rays.
void DrawRays(QPainter& p) {
    // Stops beyond radius 145 would keep the last colour, but the corners lie at about 141, so the
    // dark panel colour just reaches them.
    QRadialGradient ground(kCentre, 145);
    ground.setColorAt(0.0, QColor(150, 98, 46));
    ground.setColorAt(0.45, kWindowBrown);
    ground.setColorAt(1.0, kPanelBrown);
    p.fillRect(0, 0, kSize, kSize, ground);

    // Alternate light wedges from the centre: a sunburst that fades outwards.
    QRadialGradient light(kCentre, 145);
    light.setColorAt(0.0, QColor(255, 214, 150, 80));
    light.setColorAt(1.0, QColor(255, 214, 150, 12));
    // Only the even slots of 36 are filled, giving 18 light wedges of 10 degrees with 10 degree
    // gaps. Each wedge is 150 long, past the corners, so none ends inside the picture.
    const int rays = 36;
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * 360.0 / rays;
        const double a1 = (i + 1) * 360.0 / rays;
        Path wedge;
        wedge.moveTo(kCentre);
        wedge.lineTo(Polar(kCentre, 150, a0));
        wedge.lineTo(Polar(kCentre, 150, a1));
        wedge.closeSubpath();
        p.fillPath(wedge, light);
    }
}

// A metal line (no fill).
void Line(QPainter& p, const Path& path, double w = 2.0) {
    // The shadow goes first so the metal covers all but its offset edge.
    CastShadow(p, path, w);
    MetalStroke(p, path, w);
}

// A closed shape: the rays are laid again inside it, so it hides what lies behind,
// then darkened so it stands out from the ground; metal rim.
void Shape(QPainter& p, const Path& path, double w = 3.0) {
    // The shadow is drawn before the interior, so the ray fill inside the shape hides the shadow's
    // inner part.
    CastShadow(p, path, w);
    p.save();
    // IntersectClip combines with any clip already active, such as none at top level.
    p.setClipPath(path, Qt::IntersectClip);
    // fillRect in DrawRays covers the full square, but the clip limits it to the shape. The shape
    // thus covers earlier parts with fresh ground, and later parts can overlap it in turn.
    DrawRays(p);
    // A translucent dark fill over the fresh rays sets the shape's inside apart from the ground
    // around it.
    p.fillPath(path, QColor(40, 15, 8, 165));
    p.restore();
    MetalStroke(p, path, w);
}

// A small solid metal dot (pupils, nostrils, rivets).
void Dot(QPainter& p, QPointF c, double r) {
    // A 1 unit dark rim around a gradient fill, so even a 1.1 radius dot keeps an edge.
    p.save();
    p.setPen(QPen(QColor(52, 25, 6), 1.0));
    p.setBrush(QBrush(MetalGradient()));
    p.drawEllipse(c, r, r);
    p.restore();
}

void DrawRing(QPainter& p) {
    // Darker corners make the disc read as a medallion.
    Path outside;
    // The square minus the disc of radius 92, filled translucent dark: only the corners outside
    // the ring darken.
    outside.addRect(0, 0, kSize, kSize);
    outside = outside.subtracted(Circle(kCentre, 92));
    p.fillPath(outside, QColor(30, 10, 6, 120));
    // SignPicture draws this after the emblem, so the ring at radius 92 covers anything that
    // strays past it. The fine inner line at 86.5 sits just outside the emblems' radius of about
    // 84.
    Line(p, Circle(kCentre, 92), 4.5);
    MetalStroke(p, Circle(kCentre, 86.5), 1.2);
}

// ---------------------------------------------------------------------------
// The twelve emblems, each in the 200 x 200 picture space, kept inside radius ~84.

void DrawAries(QPainter& p) {
    // Curled horns first so the face covers their roots.
    Path spine;
    // The horn spine is a spiral around this hub. Its radius shrinks from 40 to 10 while its angle
    // turns from -40 through -470 degrees, more than a full turn. At t = 0.5, for example, the
    // point is 25 out at -255 degrees.
    const QPointF hub(60, 100);
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const QPointF q = Polar(hub, 40 - 30 * t, -40 - 430 * t);
        if (i == 0)
            spine.moveTo(q);
        else
            spine.lineTo(q);
    }
    // The horn narrows from 10.5 at the root to 2.5 at the tip of the curl.
    const Profile hw = [](double t) { return 10.5 - 8.0 * t; };
    const Path horn = Tube(spine, hw, 160);
    const Path ridges = Ribs(spine, hw, 0.05, 0.85, 13);
    // Each horn is followed by its own ridges, so the ridges lie on top of their horn.
    for (bool right : {false, true}) {
        Shape(p, right ? Mirrored(horn) : horn, 2.6);
        Line(p, right ? Mirrored(ridges) : ridges, 1.2);
    }

    // The face is drawn after both horns, which is what covers the horn roots.
    Path face;
    face.moveTo(100, 56);
    face.cubicTo(114, 56, 123, 62, 122, 78);
    face.cubicTo(121, 100, 115, 122, 113, 138);
    face.cubicTo(112, 155, 88, 155, 87, 138);
    face.cubicTo(85, 122, 79, 100, 78, 78);
    face.cubicTo(77, 62, 86, 56, 100, 56);
    face.closeSubpath();
    Shape(p, face, 3.0);

    // Woolly forelock curls.
    Path wool;
    for (double x : {90.0, 100.0, 110.0}) {
        wool.moveTo(x - 4, 68);
        // Each curl is a 270 degree clockwise arc of an 8 unit circle centred at (x, 66). The open
        // quarter leaves a hooked curl, and a short line joins it from the move point.
        wool.arcTo(QRectF(x - 4, 62, 8, 8), 180, -270);
    }
    Line(p, wool, 1.4);

    const Path eye = Leaf(QPointF(84, 92), QPointF(95, 96), 2.6);
    Line(p, eye, 1.6);
    Line(p, Mirrored(eye), 1.6);
    Path nose;
    nose.moveTo(94, 136);
    nose.quadTo(91, 142, 96, 144);
    nose.moveTo(106, 136);
    nose.quadTo(109, 142, 104, 144);
    nose.moveTo(95, 149);
    nose.quadTo(100, 151, 105, 149);
    Line(p, nose, 1.6);
}

void DrawTaurus(QPainter& p) {
    Path hornSpine;
    hornSpine.moveTo(86, 70);
    hornSpine.cubicTo(58, 76, 38, 64, 48, 34);
    // Tapers from 11.3 at the root to 0.8 at the tip, never zero, so the point keeps a visible
    // rim.
    const Profile hw = [](double t) { return 10.5 * (1 - t) + 0.8; };
    const Path horn = Tube(hornSpine, hw);
    Shape(p, horn, 2.8);
    Shape(p, Mirrored(horn), 2.8);

    // The ears are drawn after the horns and before the head, so the head covers the bases of
    // both.
    const Path ear = Leaf(QPointF(80, 84), QPointF(46, 96), 7);
    Shape(p, ear, 2.4);
    Shape(p, Mirrored(ear), 2.4);

    // The head is drawn after the horns and ears so it hides their inner ends.
    Path head;
    head.moveTo(100, 62);
    head.cubicTo(116, 62, 128, 64, 128, 76);
    head.cubicTo(128, 96, 118, 106, 118, 122);
    head.cubicTo(130, 132, 128, 162, 100, 162);
    head.cubicTo(72, 162, 70, 132, 82, 122);
    head.cubicTo(82, 106, 72, 96, 72, 76);
    head.cubicTo(72, 64, 84, 62, 100, 62);
    head.closeSubpath();
    Shape(p, head, 3.0);

    Path muzzle;
    muzzle.moveTo(84, 130);
    muzzle.quadTo(100, 122, 116, 130);
    Line(p, muzzle, 1.6);
    Line(p, Circle(QPointF(90, 144), 4), 1.6);
    Line(p, Circle(QPointF(110, 144), 4), 1.6);
    // The nose ring marks him as a bull, not a cow.
    Path ring;
    ring.moveTo(93, 146);
    ring.cubicTo(93, 160, 107, 160, 107, 146);
    Line(p, ring, 2.2);

    const Path eye = Leaf(QPointF(80, 92), QPointF(92, 96), 3);
    Line(p, eye, 1.6);
    Line(p, Mirrored(eye), 1.6);
    // Pupils sit inside the leaf eyes: 87 lies between 80 and 92, and 113 is 200 - 87.
    Dot(p, QPointF(87, 94.5), 1.6);
    Dot(p, QPointF(113, 94.5), 1.6);

    Path tuft;
    tuft.moveTo(90, 64);
    tuft.quadTo(96, 74, 100, 68);
    tuft.quadTo(104, 74, 110, 64);
    Line(p, tuft, 1.4);
}

// One twin in a tunic; inward is +1 when the brother stands to the right.
void DrawTwin(QPainter& p, double cx, double inward) {
    // Parts are drawn back to front: legs and feet, outer arm, tunic and belt, inner arm, then
    // head. Each later Shape covers the one before it.
    const Profile legW = Knots({{0, 5}, {1, 3.6}});
    for (double dx : {-6.0, 6.0}) {
        // dx * 1.2 spreads each foot slightly outward from its hip.
        Shape(p, Tube(Polyline({{cx + dx, 118}, {cx + dx * 1.2, 160}}), legW), 2.0);
        Shape(p, Leaf(QPointF(cx + dx * 1.2 - 5, 162), QPointF(cx + dx * 1.2 + 5, 162), 2.6), 1.6);
    }
    // The outer arm sits on the side away from the brother (cx - inward * ...), hanging down
    // beside the body.
    Shape(
        p,
        Tube(Rounded({{cx - inward * 14, 68}, {cx - inward * 21, 92}, {cx - inward * 20, 116}}, 8),
             Knots({{0, 4.4}, {1, 3.4}})),
        2.0);

    Path tunic;
    tunic.moveTo(cx - 6, 60);
    tunic.quadTo(cx, 66, cx + 6, 60);
    tunic.quadTo(cx + 16, 62, cx + 17, 70);
    tunic.lineTo(cx + 13, 96);
    tunic.lineTo(cx + 19, 126);
    tunic.quadTo(cx, 130, cx - 19, 126);
    tunic.lineTo(cx - 13, 96);
    tunic.lineTo(cx - 17, 70);
    tunic.quadTo(cx - 16, 62, cx - 6, 60);
    tunic.closeSubpath();
    Shape(p, tunic, 2.6);
    Path belt = Polyline({{cx - 13, 96}, {cx + 13, 96}});
    belt.moveTo(cx, 100);
    belt.lineTo(cx, 126);
    Line(p, belt, 1.4);

    // Inner arm reaches over to clasp the brother's hand.
    Shape(p,
          Tube(Rounded({{cx + inward * 14, 68}, {cx + inward * 20, 86}, {100 - inward * 1, 94}}, 8),
               Knots({{0, 4.4}, {1, 3.4}})),
          2.0);

    Shape(p, Circle(QPointF(cx, 48), 10), 2.4);
    Path curls;
    curls.moveTo(cx - 9, 46);
    curls.quadTo(cx - 6, 36, cx, 41);
    curls.quadTo(cx + 6, 36, cx + 9, 46);
    Line(p, curls, 1.3);
}

void DrawGemini(QPainter& p) {
    // The twins stand at 72 and 128, mirror positions about x = 100, with opposite inward signs.
    DrawTwin(p, 72, 1);
    DrawTwin(p, 128, -1);
    // Drawn after both twins, so it lies over the meeting hands at the centre.
    Dot(p, QPointF(100, 94), 4.2);
}

// A pincer pointing up from its base at the origin.
Path Pincer() {
    // Two jaws with a notch between them, with the base at y = 0 and the tips near y = -50. Placed
    // uses the base as its anchor.
    Path c;
    c.moveTo(-8, 0);
    c.cubicTo(-16, -8, -16, -28, -8, -40);
    c.quadTo(-4, -48, 2, -50);
    c.quadTo(-4, -40, -2, -28);
    c.quadTo(6, -30, 12, -42);
    c.cubicTo(18, -30, 14, -8, 8, 0);
    c.closeSubpath();
    return c;
}

void DrawCancer(QPainter& p) {
    Path legs;
    // Each leg is a bent line from its origin on the body through its knee to its foot. The four
    // legs form one path drawn with a thick round pen.
    const QPointF origin[4] = {{72, 108}, {68, 116}, {69, 125}, {74, 133}};
    const QPointF knee[4] = {{46, 100}, {40, 114}, {42, 130}, {52, 144}};
    const QPointF foot[4] = {{34, 116}, {28, 132}, {34, 150}, {48, 160}};
    for (int i = 0; i < 4; ++i)
        legs.addPath(Polyline({origin[i], knee[i], foot[i]}));
    Line(p, legs, 4.0);
    Line(p, Mirrored(legs), 4.0);

    Path armSpine;
    armSpine.moveTo(80, 100);
    armSpine.quadTo(60, 98, 64, 76);
    // A constant 4.5 half width makes a uniform arm.
    const Path arm = Tube(armSpine, [](double) { return 4.5; });
    Shape(p, arm, 2.2);
    Shape(p, Mirrored(arm), 2.2);
    // The pincer is scaled to 0.8 and tilted by -20 degrees at (64, 76), which is where armSpine
    // ends.
    const Path claw = Placed(Pincer(), QPointF(64, 76), -20, 0.8);
    Shape(p, claw, 2.6);
    Shape(p, Mirrored(claw), 2.6);

    Path stalks = Polyline({{93, 96}, {90, 84}});
    stalks.addPath(Polyline({{107, 96}, {110, 84}}));
    Line(p, stalks, 2.0);
    Dot(p, QPointF(90, 83), 3.2);
    Dot(p, QPointF(110, 83), 3.2);

    // Carapace: an oval with small teeth along the front edges, as crabs have.
    Path shell;
    // An ellipse 34 wide and 24 tall around (100, 118), sampled every 2 degrees. Sine is negative
    // between 180 and 360, so both front edge ranges lie on the upper half of the shell.
    for (int deg = 0; deg <= 360; deg += 2) {
        const double a = deg * kPi / 180;
        double r = 1.0;
        const bool frontEdge = (deg > 196 && deg < 250) || (deg > 290 && deg < 344);
        if (frontEdge)
            r += 0.09 * (1.0 - std::abs(std::fmod((deg - 196) / 13.5, 1.0) - 0.5) * 2);
        // The 360 degree sample lands on the 0 degree point, so the outline meets itself before it
        // is closed.
        const QPointF q(100 + 34 * r * std::cos(a), 118 + 24 * r * std::sin(a));
        if (deg == 0)
            shell.moveTo(q);
        else
            shell.lineTo(q);
    }
    shell.closeSubpath();
    Shape(p, shell, 3.0);
}

void DrawLeo(QPainter& p) {
    const QPointF c(100, 104);
    // Mane: a ring of curling flame-shaped tufts.
    Path mane;
    // 18 tufts of 20 degrees each, starting straight up at -90 degrees.
    const int tufts = 18;
    const double step = 360.0 / tufts;
    for (int i = 0; i < tufts; ++i) {
        const double a = -90 + i * step;
        const QPointF valley = Polar(c, 58, a);
        // Only the first valley needs a move; each tuft ends on the next tuft's starting valley.
        if (i == 0)
            mane.moveTo(valley);
        // Each tuft rises from a valley at radius 58 to a tip at radius 80, three quarters of the
        // way across its slot, and falls back to the next valley. The lopsided tips make the tufts
        // lean like flames.
        mane.quadTo(Polar(c, 74, a + step * 0.15), Polar(c, 80, a + step * 0.75));
        mane.quadTo(Polar(c, 66, a + step * 0.8), Polar(c, 58, a + step));
    }
    mane.closeSubpath();
    Shape(p, mane, 2.6);
    Path strands;
    for (int i = 0; i < tufts; ++i) {
        // Strands start 30% into each tuft so they lie inside the flames, not on the valleys.
        const double a = -90 + i * step + step * 0.3;
        strands.moveTo(Polar(c, 46, a));
        strands.quadTo(Polar(c, 60, a + step * 0.1), Polar(c, 68, a + step * 0.45));
    }
    Line(p, strands, 1.3);

    // The ears are drawn before the face so the face covers their lower halves.
    for (bool right : {false, true}) {
        Path ear = Circle(QPointF(74, 72), 10);
        Path inner;
        inner.moveTo(68, 76);
        inner.quadTo(72, 64, 80, 70);
        Shape(p, right ? Mirrored(ear) : ear, 2.4);
        Line(p, right ? Mirrored(inner) : inner, 1.3);
    }

    Path face;
    face.moveTo(100, 66);
    face.cubicTo(120, 66, 134, 78, 134, 98);
    face.cubicTo(134, 120, 118, 144, 100, 148);
    face.cubicTo(82, 144, 66, 120, 66, 98);
    face.cubicTo(66, 78, 80, 66, 100, 66);
    face.closeSubpath();
    Shape(p, face, 3.0);

    const Path eye = Leaf(QPointF(80, 98), QPointF(94, 102), 3);
    Line(p, eye, 1.6);
    Line(p, Mirrored(eye), 1.6);
    Dot(p, QPointF(88, 100.5), 1.8);
    Dot(p, QPointF(112, 100.5), 1.8);

    Path nose;
    nose.moveTo(92, 116);
    nose.quadTo(100, 112, 108, 116);
    nose.quadTo(106, 124, 100, 127);
    nose.quadTo(94, 124, 92, 116);
    nose.closeSubpath();
    Shape(p, nose, 1.8);
    Path mouth;
    mouth.moveTo(96, 104);
    mouth.lineTo(94, 114);
    mouth.moveTo(104, 104);
    mouth.lineTo(106, 114);
    mouth.moveTo(100, 127);
    mouth.lineTo(100, 132);
    mouth.moveTo(88, 134);
    mouth.quadTo(94, 140, 100, 132);
    mouth.quadTo(106, 140, 112, 134);
    Line(p, mouth, 1.6);
    for (QPointF d : {QPointF(86, 126), QPointF(82, 130), QPointF(88, 131)}) {
        Dot(p, d, 1.1);
        // 200 - x is the same reflection that Mirrored applies.
        Dot(p, QPointF(200 - d.x(), d.y()), 1.1);
    }
}

// An ear of wheat along the top of a stalk: pairs of kernels angled upwards.
Path GrainEar(const Path& stalk) {
    // Kernel pairs sit at t = 0.66, 0.735, 0.81 and 0.885. The next step, 0.96, is past 0.95. Each
    // pair leans 1.2 steps ahead along the stalk and 4.5 out to either side.
    Path out;
    for (double t = 0.66; t < 0.95; t += 0.075) {
        const QPointF at = stalk.pointAtPercent(t);
        const QPointF ahead = stalk.pointAtPercent(std::min(1.0, t + 0.05)) - at;
        const QPointF n = NormalAt(stalk, t);
        out.addPath(Leaf(at, at + ahead * 1.2 + n * 4.5, 2.0));
        out.addPath(Leaf(at, at + ahead * 1.2 - n * 4.5, 2.0));
    }
    const QPointF tip = stalk.pointAtPercent(1.0);
    const QPointF before = stalk.pointAtPercent(0.95);
    // A final kernel runs from the 95% point to 60% past the tip, continuing the stalk's
    // direction.
    out.addPath(Leaf(before, tip + (tip - before) * 0.6, 2.0));
    return out;
}

void DrawVirgo(QPainter& p) {
    // Long wavy hair framing the face and falling over the shoulders.
    Path hair;
    // Hair comes first so the dress and face lie over it, leaving it visible as a frame.
    hair.moveTo(90, 32);
    hair.cubicTo(74, 32, 73, 46, 76, 56);
    hair.cubicTo(79, 66, 70, 72, 73, 80);
    hair.cubicTo(75, 86, 68, 90, 70, 96);
    hair.quadTo(80, 92, 84, 78);
    hair.lineTo(96, 78);
    hair.quadTo(102, 88, 110, 88);
    hair.cubicTo(104, 82, 109, 76, 105, 70);
    hair.cubicTo(101, 64, 106, 58, 104, 50);
    hair.cubicTo(103, 38, 98, 32, 90, 32);
    hair.closeSubpath();
    Shape(p, hair, 2.2);
    Path strands;
    strands.moveTo(79, 58);
    strands.cubicTo(81, 68, 74, 76, 77, 86);
    strands.moveTo(101, 60);
    strands.cubicTo(99, 68, 104, 76, 102, 84);
    Line(p, strands, 1.1);
    Path dress;
    dress.moveTo(84, 62);
    dress.quadTo(90, 70, 96, 62);
    dress.quadTo(106, 63, 108, 72);
    dress.lineTo(104, 98);
    dress.cubicTo(112, 122, 124, 150, 128, 166);
    dress.quadTo(92, 176, 54, 166);
    dress.cubicTo(60, 140, 74, 120, 80, 98);
    dress.lineTo(74, 72);
    dress.quadTo(76, 63, 84, 62);
    dress.closeSubpath();
    Shape(p, dress, 2.8);
    Line(p, Polyline({{80, 98}, {104, 98}}), 1.8);
    Path folds;
    folds.moveTo(88, 102);
    folds.quadTo(82, 132, 76, 166);
    folds.moveTo(96, 102);
    folds.quadTo(100, 134, 104, 168);
    Line(p, folds, 1.2);

    // Left arm hangs down, the hand by the skirt.
    Shape(p, Tube(Rounded({{77, 70}, {70, 94}, {70, 118}}, 8), Knots({{0, 4.4}, {1, 3.2}})), 2.0);

    // Face, with a hair parting over it.
    Path face;
    // Drawn after the dress, so the face lies over the neckline.
    face.addEllipse(QPointF(90, 48), 8.5, 10);
    Shape(p, face, 2.4);
    Path fringe;
    fringe.moveTo(81.6, 45);
    fringe.quadTo(86, 36, 90, 40);
    fringe.quadTo(94, 36, 98.4, 45);
    Line(p, fringe, 1.4);
    Dot(p, QPointF(86.5, 49), 1.1);
    Dot(p, QPointF(93.5, 49), 1.1);

    // The sheaf of grain resting in her right arm.
    const QPointF tops[3] = {{122, 28}, {140, 30}, {154, 46}};
    // All three stalks start at (112, 126) and share a control point, so they fan out from one
    // grip. They form one path drawn before any ear, so no stalk crosses over a kernel.
    Path stalks;
    std::vector<Path> each;
    for (const QPointF& top : tops) {
        Path s;
        s.moveTo(112, 126);
        s.quadTo(119, 84, top.x(), top.y());
        each.push_back(s);
        stalks.addPath(s);
    }
    Line(p, stalks, 1.6);
    for (const Path& s : each)
        Shape(p, GrainEar(s), 1.1);
    Path leafBlade;
    leafBlade.moveTo(117, 96);
    leafBlade.quadTo(134, 84, 140, 66);
    leafBlade.quadTo(130, 82, 117, 92);
    leafBlade.closeSubpath();
    Shape(p, leafBlade, 1.2);

    // The right arm is drawn last so it lies across the stalks and leaf, holding the sheaf.
    Shape(p, Tube(Rounded({{105, 70}, {112, 92}, {122, 86}}, 7), Knots({{0, 4.4}, {1, 3.2}})), 2.0);
}

void DrawLibra(QPainter& p) {
    Path base;
    base.moveTo(74, 166);
    base.lineTo(126, 166);
    base.lineTo(116, 154);
    base.lineTo(84, 154);
    base.closeSubpath();
    // Base and post are drawn first; the beam drawn later covers the top of the post.
    Shape(p, base, 2.6);
    Path post;
    post.addRoundedRect(QRectF(96, 62, 8, 92), 3, 3);
    Shape(p, post, 2.4);

    Path chains;
    // Each chain runs from a pan rim up to the hook at (42, 64) and down to the other rim. The
    // beam and the hook circle drawn afterwards cover the apex.
    chains.addPath(Polyline({{24, 118}, {42, 64}, {60, 118}}));
    Line(p, chains, 1.8);
    Line(p, Mirrored(chains), 1.8);

    Path beam;
    beam.addRoundedRect(QRectF(38, 58, 124, 7), 3.5, 3.5);
    Shape(p, beam, 2.6);
    Shape(p, Circle(QPointF(100, 58), 7), 2.4);
    Shape(p, Circle(QPointF(100, 44), 3.5), 2.0);
    Shape(p, Circle(QPointF(42, 64), 3), 1.6);
    Shape(p, Circle(QPointF(158, 64), 3), 1.6);

    // The pans come last so their rims cover the lower chain ends at (20,118) and (64,118).
    Path pan;
    pan.moveTo(20, 118);
    pan.lineTo(64, 118);
    pan.cubicTo(60, 140, 24, 140, 20, 118);
    pan.closeSubpath();
    Shape(p, pan, 2.6);
    Shape(p, Mirrored(pan), 2.6);
}

void DrawScorpio(QPainter& p) {
    // Side view: the tail raised over the back with its sting is the unmistakable shape.
    p.save();
    // Shrinks the scorpion by 10% about (100, 100) and moves it 8 to the right. For example, (44,
    // 166) maps to (57.6, 159.4).
    p.translate(108, 100);
    p.scale(0.9, 0.9);
    p.translate(-100, -100);

    // Legs come first so the abdomen and head drawn later cover their tops.
    Path legs;
    legs.addPath(Rounded({{60, 136}, {48, 148}, {44, 166}}, 5));
    legs.addPath(Rounded({{72, 138}, {64, 150}, {62, 167}}, 5));
    legs.addPath(Rounded({{88, 138}, {96, 150}, {96, 167}}, 5));
    legs.addPath(Rounded({{102, 137}, {114, 148}, {118, 166}}, 5));
    Line(p, legs, 3.0);

    // Far pincer, behind the body.
    Shape(p, Tube(Rounded({{58, 126}, {50, 116}, {50, 106}}, 5), Knots({{0, 4}, {1, 3.4}})), 1.8);
    // The far pincer is drawn before the body so the body overlaps it, placing it behind.
    Shape(p, Placed(Pincer(), QPointF(50, 106), -8, 0.62), 2.2);

    // The tail rises from the abdomen's end at (124,128), arches over and comes down at (112,64).
    // The sting leaf is anchored next to that point.
    Path tailSpine;
    tailSpine.moveTo(124, 128);
    tailSpine.cubicTo(156, 126, 166, 82, 148, 60);
    tailSpine.cubicTo(136, 46, 114, 48, 112, 64);
    const Profile tailW = Knots({{0, 9}, {1, 5}});
    Shape(p, Tube(tailSpine, tailW), 2.6);
    Line(p, Ribs(tailSpine, tailW, 0.12, 0.9, 6), 1.4);
    // Sting: a bulb and a hooked barb aimed forwards.
    Shape(p, Leaf(QPointF(111, 62), QPointF(104, 80), 6), 2.4);
    Path barb;
    barb.moveTo(104, 80);
    barb.quadTo(102, 88, 94, 88);
    Line(p, barb, 2.4);

    Path abdomenSpine = Polyline({{68, 131}, {128, 128}});
    // Widest, at 12, in the middle of the abdomen.
    const Profile abdomenW = Knots({{0, 10}, {0.5, 12}, {1, 8.5}});
    Shape(p, Tube(abdomenSpine, abdomenW), 2.8);
    Line(p, Ribs(abdomenSpine, abdomenW, 0.15, 0.85, 5), 1.4);
    Path head;
    head.addEllipse(QPointF(58, 131), 14, 10);
    Shape(p, head, 2.8);
    Dot(p, QPointF(52, 126), 1.8);

    // Near pincer reaching forwards.
    Shape(p, Tube(Rounded({{52, 134}, {36, 134}, {30, 124}}, 6), Knots({{0, 4.6}, {1, 3.8}})), 2.0);
    // The near pincer is drawn after the head so it lies in front of it.
    Shape(p, Placed(Pincer(), QPointF(30, 124), -52, 0.72), 2.4);
    // Undoes the scale and shift so later drawing (the ring) is unaffected.
    p.restore();
}

// A centaur archer facing right, drawing the bow.
void DrawSagittarius(QPainter& p) {
    // The whole centaur sits 4 units lower; restore at the end undoes it before the ring is drawn.
    p.save();
    p.translate(0, 4);

    // Legs first so the body covers their tops; hoof = the widened end.
    const Profile legW = Knots({{0, 5.5}, {0.45, 3.2}, {0.86, 2.6}, {0.88, 3.8}, {1, 3.8}});
    // Far legs first, then the tail, then near legs and body. legW tapers to 2.6 at 0.86 and jumps
    // to 3.8 by 0.88, and this widened last 12% forms the hoof.
    for (const Path& leg : {Rounded({{80, 118}, {74, 145}, {80, 165}}, 8),
                            Rounded({{110, 120}, {110, 145}, {113, 165}}, 8)})
        Shape(p, Tube(leg, legW), 2.0);

    Path tailSpine;
    tailSpine.moveTo(58, 102);
    tailSpine.cubicTo(44, 100, 34, 114, 36, 142);
    const Profile tailW = Knots({{0, 3}, {0.4, 6.5}, {1, 1}});
    Shape(p, Tube(tailSpine, tailW), 2.0);
    Path hair;
    hair.moveTo(50, 106);
    hair.cubicTo(42, 112, 40, 124, 41, 134);
    Line(p, hair, 1.1);

    // The near legs are drawn after the tail and with a thicker rim (2.2) than the far legs.
    for (const Path& leg : {Rounded({{64, 112}, {58, 145}, {66, 166}}, 8),
                            Rounded({{120, 116}, {132, 136}, {122, 150}}, 7)})
        Shape(p, Tube(leg, legW), 2.2);

    Path horse;
    horse.moveTo(116, 96);
    horse.cubicTo(100, 100, 84, 98, 70, 95);
    horse.cubicTo(54, 93, 48, 110, 56, 121);
    horse.cubicTo(60, 127, 70, 128, 78, 126);
    horse.cubicTo(90, 132, 104, 131, 112, 126);
    horse.cubicTo(124, 126, 132, 118, 130, 108);
    horse.cubicTo(128, 100, 122, 96, 116, 96);
    horse.closeSubpath();
    Shape(p, horse, 2.8);

    // The rider's back arm (drawing the string) goes behind the torso.
    Shape(p, Tube(Rounded({{114, 72}, {100, 60}, {115, 58}}, 6), Knots({{0, 4.4}, {1, 3.4}})), 1.8);

    // The torso is drawn after the back arm, so that arm appears behind it.
    Path torso;
    torso.moveTo(110, 104);
    torso.cubicTo(114, 92, 114, 84, 110, 70);
    torso.quadTo(118, 63, 128, 68);
    torso.cubicTo(126, 80, 124, 92, 130, 106);
    torso.closeSubpath();
    Shape(p, torso, 2.6);
    Shape(p, Circle(QPointF(119, 50), 8), 2.4);

    Path bow;
    bow.moveTo(143, 24);
    bow.cubicTo(162, 34, 162, 86, 143, 96);
    // The bow limb is 1 wide at its tips and 3.4 at the grip.
    Shape(p, Tube(bow, Knots({{0, 1.0}, {0.5, 3.4}, {1, 1.0}})), 1.8);
    // The string runs from both bow tips to (116, 58), the drawing hand, making a V.
    Line(p, Polyline({{143, 24}, {116, 58}, {143, 96}}), 0.9);
    Line(p, Polyline({{112, 58}, {160, 58}}), 2.0);
    Path head;
    head.moveTo(170, 58);
    head.lineTo(158, 52);
    head.lineTo(161, 58);
    head.lineTo(158, 64);
    head.closeSubpath();
    Shape(p, head, 1.5);

    // Bow arm held straight out to the grip.
    Shape(p, Tube(Polyline({{124, 68}, {154, 61}}), Knots({{0, 3.8}, {1, 3}})), 1.8);
    // Undoes the 4 unit shift.
    p.restore();
}

// Three short claws fanning out from a foot along direction dir.
Path Toes(QPointF foot, QPointF dir, double len) {
    // The direction becomes an angle in degrees; the three claws spread 40 degrees to either side
    // of it. For the front foot, dir is (64-70, 66-80) = (-6, -14), about -113 degrees.
    const double a = std::atan2(dir.y(), dir.x()) * 180 / kPi;
    Path out;
    for (double d : {-40.0, 0.0, 40.0}) {
        out.moveTo(foot);
        out.lineTo(Polar(foot, len, a + d));
    }
    return out;
}

void DrawCapricorn(QPainter& p) {
    // Makara, the crocodile, seen from above with its tail swung round.
    Path spine;
    // The spine runs from the snout tip at the top straight down to (100, 122), then swings right
    // and back up into the tail. All widths below are read along this length.
    spine.moveTo(100, 18);
    spine.lineTo(100, 122);
    spine.cubicTo(100, 160, 124, 172, 146, 158);
    spine.cubicTo(162, 148, 162, 128, 152, 118);

    // Sprawling legs with clawed feet.
    const Profile legW = Knots({{0, 7}, {0.6, 4.6}, {1, 4}});
    const std::vector<QPointF> front = {{92, 78}, {70, 80}, {64, 66}};
    const std::vector<QPointF> hind = {{92, 112}, {70, 112}, {64, 127}};
    Path claws;
    // Claws are built once from the left legs and mirrored together with them.
    claws.addPath(Toes(front[2], front[2] - front[1], 8));
    claws.addPath(Toes(hind[2], hind[2] - hind[1], 8));
    for (bool right : {false, true}) {
        for (const auto* leg : {&front, &hind}) {
            const Path limb = Tube(Rounded(*leg, 7), legW);
            Shape(p, right ? Mirrored(limb) : limb, 2.0);
        }
        Line(p, right ? Mirrored(claws) : claws, 1.8);
    }

    // Broad long snout, eye bumps, narrow neck, heavy body, serrated tail.
    const Profile base = Knots({{0, 6},
                                {0.03, 8},
                                {0.11, 9},
                                {0.15, 11.5},
                                {0.19, 11.5},
                                {0.22, 9.5},
                                {0.3, 16},
                                {0.44, 18},
                                {0.52, 13},
                                {0.6, 9},
                                {1, 1.2}});
    // Past 54% of the length, a triangle wave with a period of 1/34 of the length adds serrations.
    // Their height, 3.2 * (1.2 - t), shrinks toward the tip: 1.92 at t = 0.6 and 0.64 at t = 1.
    const Profile w = [base](double t) {
        if (t < 0.54)
            return base(t);
        const double phase = std::fmod((t - 0.54) * 34, 1.0);
        return base(t) + 3.2 * (1.0 - std::abs(phase - 0.5) * 2) * (1.2 - t);
    };
    // 400 steps give each serration about 12 samples, enough for its point to show.
    Shape(p, Tube(spine, w, 400), 2.6);

    Path teeth;
    // Five teeth per side, at t = 0.03, 0.052, 0.074, 0.096 and 0.118. Each starts 0.5 inside the
    // unserrated edge and points 3 out and 1.5 down.
    for (double t = 0.03; t < 0.12; t += 0.022) {
        for (double side : {-1.0, 1.0}) {
            const QPointF n = NormalAt(spine, t) * side;
            const QPointF edge = spine.pointAtPercent(t) + n * (base(t) - 0.5);
            teeth.moveTo(edge);
            teeth.lineTo(edge + n * 3 + QPointF(0, 1.5));
        }
    }
    Line(p, teeth, 1.2);
    // The nostrils sit 2.5 to either side of the spine, 1.5% of the way from the snout tip.
    Dot(p, spine.pointAtPercent(0.015) + QPointF(-2.5, 0), 1.3);
    Dot(p, spine.pointAtPercent(0.015) + QPointF(2.5, 0), 1.3);
    for (double side : {-1.0, 1.0})
        Shape(p, Circle(spine.pointAtPercent(0.16) + NormalAt(spine, 0.16) * 9 * side, 3.6), 1.8);

    // Armour: paired scutes on the back, cross bands along the tail.
    Path scutes;
    // Seven scute pairs, at t = 0.25 through 0.49, placed at 38% of base's half width. base is
    // used because w above 0.54 includes the serrations.
    for (double t = 0.25; t < 0.52; t += 0.04) {
        for (double side : {-1.0, 1.0})
            scutes.addPath(
                Circle(spine.pointAtPercent(t) + NormalAt(spine, t) * base(t) * 0.38 * side, 1.8));
    }
    Line(p, scutes, 1.0);
    // Four cross bands between 58% and 86% of the spine, each 60% of the half width, so they stay
    // clear of the serrated edge.
    Line(p, Ribs(spine, base, 0.58, 0.86, 4, 0.6), 1.2);
}

// An upright two-handled water pot centred on the origin, mouth up.
Path WaterPot() {
    // The mouth spans y = -42 and the foot y = 32, with the origin between them. The lip at y =
    // -44 used by the streams lies just past the mouth.
    Path pot;
    pot.moveTo(-14, -42);
    pot.lineTo(14, -42);
    pot.quadTo(9, -39, 8, -34);
    pot.cubicTo(24, -26, 27, 6, 12, 24);
    pot.lineTo(10, 28);
    pot.lineTo(12, 32);
    pot.lineTo(-12, 32);
    pot.lineTo(-10, 28);
    pot.lineTo(-12, 24);
    pot.cubicTo(-27, 6, -24, -26, -8, -34);
    pot.quadTo(-9, -39, -14, -42);
    pot.closeSubpath();
    return pot;
}

void DrawAquarius(QPainter& p) {
    // Moves the pot's origin to (70, 72) and turns it 112 degrees, so the mouth tips over to the
    // right and downward.
    QTransform pose;
    pose.translate(70, 72);
    pose.rotate(112);

    // Streams leave the lip and fall onto the waves.
    Path stream;
    const double lipX[4] = {-11, -4, 3, 10};
    const double endX[4] = {96, 108, 120, 132};
    for (int i = 0; i < 4; ++i) {
        // push is the difference of two mapped points, so the translation cancels. What remains is
        // a 16 unit step along the pot's own up axis, which makes each stream leave the mouth in
        // line with the pot.
        const QPointF a = pose.map(QPointF(lipX[i], -44));
        const QPointF push = pose.map(QPointF(lipX[i], -60)) - a;
        stream.moveTo(a);
        // The four streams fan out to land at x = 96, 108, 120 and 132 on y = 140.
        stream.cubicTo(a + push, QPointF(endX[i] - 6, 112), QPointF(endX[i], 140));
    }
    Line(p, stream, 2.0);

    // The handles are drawn before the pot so its body covers their ends.
    Path handles;
    handles.moveTo(-8, -30);
    handles.cubicTo(-30, -32, -32, -8, -19, -6);
    handles.moveTo(8, -30);
    handles.cubicTo(30, -32, 32, -8, 19, -6);
    Line(p, pose.map(handles), 2.6);
    Shape(p, pose.map(WaterPot()), 3.0);
    Path bands;
    bands.moveTo(-21, -14);
    bands.lineTo(21, -14);
    bands.moveTo(-22, -2);
    bands.lineTo(22, -2);
    Line(p, pose.map(bands), 1.4);

    Path waves;
    // Two rows, at 148 and 164, each with four periods of 26 units from x = 48 to 152. The control
    // points 10 above and below give the crests.
    for (double y : {148.0, 164.0}) {
        waves.moveTo(48, y);
        for (int i = 0; i < 4; ++i) {
            const double x = 48 + i * 26;
            waves.quadTo(x + 6.5, y - 10, x + 13, y);
            waves.quadTo(x + 19.5, y + 10, x + 26, y);
        }
    }
    Line(p, waves, 3.2);
    for (QPointF d : {QPointF(88, 134), QPointF(142, 130), QPointF(150, 140)})
        Shape(p, Drop(d, 2.6), 1.2);
}

// A fish facing right, centred on the origin, about 84 long.
void DrawFish(QPainter& p, QPointF at, bool facingLeft) {
    // Translates to `at` and, for a left-facing fish, mirrors x, so the same outline serves both
    // fish.
    const QTransform t = QTransform::fromTranslate(at.x(), at.y()).scale(facingLeft ? -1 : 1, 1);
    Path body;
    // The nose is at x = 42 and the tail fork at -42, giving the 84 unit length.
    body.moveTo(42, 0);
    body.cubicTo(30, -20, -6, -22, -24, -4);
    body.lineTo(-42, -18);
    body.quadTo(-34, 0, -42, 18);
    body.lineTo(-24, 4);
    body.cubicTo(-6, 22, 30, 20, 42, 0);
    body.closeSubpath();

    Path fins;
    fins.moveTo(4, -16);
    fins.quadTo(-6, -30, -16, -24);
    fins.quadTo(-10, -16, -8, -14);
    fins.moveTo(0, 16);
    fins.quadTo(-8, 26, -14, 22);
    fins.quadTo(-10, 16, -6, 14);
    // Fins come first so the body, drawn next, covers their roots.
    Shape(p, t.map(fins), 1.8);
    Shape(p, t.map(body), 3.0);

    Path detail;
    detail.moveTo(22, -12);
    detail.quadTo(16, 0, 22, 12);
    for (double x : {8.0, -4.0}) {
        for (double y : {-8.0, 0.0, 8.0}) {
            detail.moveTo(x, y - 4);
            detail.quadTo(x - 4, y, x, y + 4);
        }
    }
    detail.moveTo(-38, -12);
    detail.lineTo(-30, 0);
    detail.lineTo(-38, 12);
    Line(p, t.map(detail), 1.3);
    // The eye goes through the same transform, so it moves to the other side when the fish faces
    // left.
    Dot(p, t.map(QPointF(30, -4)), 2.6);
}

void DrawPisces(QPainter& p) {
    // The upper fish faces left and the lower one right, swimming in opposite directions.
    DrawFish(p, QPointF(100, 68), true);
    DrawFish(p, QPointF(100, 134), false);
}

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Application icon: an open palm on a blue ground. Drawn in a 256 unit box.

Path Capsule(QPointF a, QPointF b, double r) {
    // Stroking a segment with round caps at width 2r gives a stadium shape, which is returned as a
    // fillable outline.
    Path l;
    l.moveTo(a);
    l.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(2 * r);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(l);
}

Path PalmOutline() {
    Path hand;
    // The wrist rectangle reaches y = 260, past the 256 box; PalmItems clips it to the rounded
    // ground.
    hand.addRoundedRect(QRectF(76, 104, 108, 104), 34, 34);
    hand.addRect(QRectF(98, 180, 64, 80));
    hand.addPath(Capsule({92, 124}, {76, 44}, 12));
    hand.addPath(Capsule({118, 118}, {116, 24}, 12.5));
    hand.addPath(Capsule({144, 120}, {152, 34}, 12));
    hand.addPath(Capsule({166, 134}, {184, 68}, 11));
    hand.addPath(Capsule({98, 178}, {44, 124}, 14));
    // Overlapping fingers, palm and thumb are merged under winding fill into one outline, so the
    // stroke traces only the outer edge and no seams inside the hand.
    hand.setFillRule(Qt::WindingFill);
    return hand.simplified();
}

const QColor kSkinLight(255, 236, 214);
const QColor kSkinDark(240, 196, 158);
const QColor kInk(16, 32, 80);

QLinearGradient BlueGround(double height) {
    // A vertical gradient over the given height, for the pixel-sized icons. It uses the same
    // colours as BlueGroundPaint.
    QLinearGradient blue(0, 0, 0, height);
    blue.setColorAt(0, QColor(84, 150, 236));
    blue.setColorAt(1, QColor(20, 60, 168));
    return blue;
}

// The large icons are a short list of filled and stroked paths in a 256 unit
// box, so the same drawing can be painted into a PNG or written out as SVG.
struct Paint {
    // When `to` is invalid, color is used alone as a solid fill; otherwise it is the first
    // gradient stop.
    QColor color;          // solid colour, or the start of a gradient
    QColor to;             // gradient end; invalid for a solid colour
    QPointF from, toPoint; // gradient axis in icon units
};

// One drawing step shared by RenderIcon and RenderSvg. Items are painted in vector order, each
// within its own optional clip.
struct Item {
    Path path;
    std::optional<Paint> fill;
    QColor stroke;        // invalid: no outline
    double width = 0;     // stroke width in icon units...
    // RenderIcon uses the larger of width and minPixels device pixels, so a thin line at 16 pixels
    // does not fade out. RenderSvg writes width alone.
    double minPixels = 0; // ...but never thinner than this many device pixels
    bool roundCap = true;
    std::optional<Path> clip;
};

Paint Solid(const QColor& c) {
    return Paint{c, QColor(), QPointF(), QPointF()};
}

Paint Gradient(QPointF from, QPointF to, const QColor& a, const QColor& b) {
    return Paint{a, b, from, to};
}

Paint BlueGroundPaint() {
    return Gradient(QPointF(0, 0), QPointF(0, 256), QColor(84, 150, 236), QColor(20, 60, 168));
}

Paint SkinPaint() {
    return Gradient(QPointF(60, 30), QPointF(200, 240), kSkinLight, kSkinDark);
}

// The palm lines: this is a palm reading program.
Path PalmLines() {
    Path lines;
    lines.moveTo(114, 128);
    lines.cubicTo(98, 150, 98, 182, 112, 206);
    lines.moveTo(104, 146);
    lines.cubicTo(126, 150, 148, 158, 166, 172);
    lines.moveTo(178, 144);
    lines.cubicTo(156, 134, 134, 134, 116, 130);
    return lines;
}

// The open palm on its rounded blue ground, placed by t inside the 256 box.
std::vector<Item> PalmItems(const QTransform& t = QTransform()) {
    // The ground is inset 8 units inside the 256 box with 44 unit rounded corners.
    const QRectF ground(8, 8, 240, 240);
    Path groundPath;
    groundPath.addRoundedRect(ground, 44, 44);
    groundPath = t.map(groundPath);
    // For a transform without shear, the square root of the determinant's magnitude is its linear
    // scale. For the 0.55 badge, k is 0.55, so the outline's 7 becomes 3.85 and strokes keep their
    // weight relative to the palm.
    const double k = std::sqrt(std::abs(t.determinant()));
    const QColor lineInk(176, 104, 84);
    // The mapped ground path clips the palm and its lines, cutting off the wrist and anything else
    // that spills past the rounded corners.
    return {
        Item{groundPath, BlueGroundPaint(), QColor(12, 36, 104), 6 * k, 1.0, true, std::nullopt},
        Item{t.map(PalmOutline()), SkinPaint(), kInk, 7 * k, 1.1, true, groundPath},
        Item{t.map(PalmLines()), std::nullopt, lineInk, 5 * k, 1.0, true, groundPath},
    };
}

std::vector<Item> AppIconItems() {
    return PalmItems();
}

// A reading file: a sheet with a folded corner and lines of writing...
std::vector<Item> SheetItems() {
    Path sheet;
    // The top right corner is cut from (168,12) to (216,60). The fold triangle drawn next fills
    // that notch.
    sheet.moveTo(40, 12);
    sheet.lineTo(168, 12);
    sheet.lineTo(216, 60);
    sheet.lineTo(216, 244);
    sheet.lineTo(40, 244);
    sheet.closeSubpath();
    Path fold;
    fold.moveTo(168, 12);
    fold.lineTo(168, 60);
    fold.lineTo(216, 60);
    fold.closeSubpath();
    Path writing;
    for (int i = 0; i < 4; ++i) {
        // Four writing lines at y = 44, 70, 96 and 122, ending at 140, 158, 188 and 158.
        writing.moveTo(68, 44 + 26 * i);
        writing.lineTo(i == 0 ? 140 : 188 - 30 * (i % 2), 44 + 26 * i);
    }
    const QColor paperInk(70, 62, 56);
    return {
        Item{sheet,
             Gradient(QPointF(40, 12), QPointF(216, 244), QColor(255, 255, 255),
                      QColor(226, 222, 214)),
             paperInk, 6, 1.0, false, std::nullopt},
        Item{fold, Solid(QColor(206, 200, 190)), paperInk, 6, 1.0, false, std::nullopt},
        Item{writing, std::nullopt, QColor(150, 140, 130), 10, 1.0, true, std::nullopt},
    };
}

// ...with the palm in its lower right corner.
std::vector<Item> ReadingIconItems() {
    // The badge maps the palm's ground (8..248) to x 104.4..236.4 and y 116.4..248.4, inside the
    // sheet's lower right.
    std::vector<Item> items = SheetItems();
    QTransform badge;
    badge.translate(100, 112);
    badge.scale(0.55, 0.55);
    for (Item& i : PalmItems(badge))
        items.push_back(std::move(i));
    return items;
}

QBrush BrushFor(const Paint& paint) {
    // An invalid `to` marks a solid paint.
    if (!paint.to.isValid())
        return QBrush(paint.color);
    // The gradient axis is in icon units; RenderIcon's scaled painter maps it with the paths.
    QLinearGradient g(paint.from, paint.toPoint);
    g.setColorAt(0, paint.color);
    g.setColorAt(1, paint.to);
    return QBrush(g);
}

QImage RenderIcon(const std::vector<Item>& items, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Item coordinates live in a 256 unit box. At size 16, px is 16 units, so minPixels 1 raises
    // the ground stroke from 6 units to 16, one device pixel. At 48, px is about 5.33 and the 6
    // unit width stays.
    const double s = size / 256.0;
    p.scale(s, s);
    const double px = 1.0 / s; // one device pixel in icon units
    for (const Item& i : items) {
        // save and restore keep each item's clip and pen from carrying over to the next.
        p.save();
        if (i.clip)
            p.setClipPath(*i.clip);
        p.setBrush(i.fill ? BrushFor(*i.fill) : QBrush(Qt::NoBrush));
        if (i.stroke.isValid())
            p.setPen(QPen(i.stroke, std::max(i.width, i.minPixels * px), Qt::SolidLine,
                          i.roundCap ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(i.path);
        p.restore();
    }
    return img;
}

// At 24 and 32 pixels the scaled palm would blur: the sheet takes the crisp
// 16 pixel palm instead.
QImage Icon16();

QImage ReadingIcon(int size) {
    // Every size except 24 and 32 renders the sheet and palm badge as vectors.
    if (size != 24 && size != 32)
        return RenderIcon(ReadingIconItems(), size);
    QImage img = RenderIcon(SheetItems(), size);
    QPainter p(&img);
    // Icon16 goes into the bottom right 16 pixels: at 24 it starts at (8, 8), at 32 at (16, 16).
    p.drawImage(size - 16, size - 16, Icon16());
    return img;
}

// 48 pixels and up: the vector drawing, scaled from a 256 unit box.
QImage LargeIcon(int size) {
    // Renders the vector palm at whatever size AppIcon passes on.
    return RenderIcon(AppIconItems(), size);
}

QString SvgNumber(double v) {
    // Rounds to two decimals, then prints up to 8 significant digits in 'g' form, which drops
    // trailing zeros. 12.3456 becomes "12.35" and 44.0 becomes "44".
    return QString::number(std::round(v * 100) / 100, 'g', 8);
}

QString SvgPathData(const Path& path) {
    QString d;
    // QPainterPath stores quadratics, ellipses and rounded rectangles as cubics. The switch
    // therefore covers every element type it can hold.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = SvgNumber(e.x) + QLatin1Char(' ') + SvgNumber(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M") + xy;
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L") + xy;
            break;
        // A cubic is one CurveToElement holding the first control point, followed by two
        // CurveToDataElements. "C x y" plus two " x y" pairs make one complete SVG cubic command.
        case QPainterPath::CurveToElement:
            d += QStringLiteral("C") + xy;
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ') + xy;
            break;
        }
    }
    return d;
}

QString SvgColor(const QColor& c) {
    // Only #rrggbb is written, so alpha is dropped; every colour in these items is opaque.
    return c.name(QColor::HexRgb);
}

// The same drawing as SVG text, for the scalable icon folders.
QByteArray RenderSvg(const std::vector<Item>& items) {
    // Gradients and clip paths are collected in defs and paths in body, in item order, so the SVG
    // paints in the same order as RenderIcon.
    QString defs;
    QString body;
    int id = 0;
    for (const Item& i : items) {
        // id counts items from 1 and names both gradient g<id> and clip c<id>, so no two
        // definitions share an id.
        ++id;
        QString attrs;
        if (i.fill && i.fill->to.isValid()) {
            const Paint& g = *i.fill;
            // userSpaceOnUse places x1..y2 in the same 256 unit coordinates as the path, matching
            // the painter's gradient in RenderIcon.
            defs +=
                QStringLiteral("    <linearGradient id=\"g%1\" gradientUnits=\"userSpaceOnUse\" "
                               "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n"
                               "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
                               "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
                               "    </linearGradient>\n")
                    .arg(id)
                    .arg(SvgNumber(g.from.x()), SvgNumber(g.from.y()), SvgNumber(g.toPoint.x()),
                         SvgNumber(g.toPoint.y()), SvgColor(g.color), SvgColor(g.to));
            attrs += QStringLiteral(" fill=\"url(#g%1)\"").arg(id);
        } else if (i.fill) {
            attrs += QStringLiteral(" fill=\"%1\"").arg(SvgColor(i.fill->color));
        } else {
            attrs += QStringLiteral(" fill=\"none\"");
        }
        if (i.stroke.isValid()) {
            const QString cap = i.roundCap ? QStringLiteral("round") : QStringLiteral("butt");
            // Stroke width is the plain icon-unit width; the minPixels floor applies only to
            // bitmaps.
            attrs += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"%3\" "
                                    "stroke-linejoin=\"round\"")
                         .arg(SvgColor(i.stroke), SvgNumber(i.width), cap);
        }
        if (i.clip) {
            defs += QStringLiteral("    <clipPath id=\"c%1\"><path d=\"%2\"/></clipPath>\n")
                        .arg(id)
                        .arg(SvgPathData(*i.clip));
            attrs += QStringLiteral(" clip-path=\"url(#c%1)\"").arg(id);
        }
        // Qt's winding fill corresponds to SVG nonzero and its odd-even fill to evenodd.
        const QString fillRule = i.path.fillRule() == Qt::WindingFill
                                     ? QStringLiteral(" fill-rule=\"nonzero\"")
                                     : QStringLiteral(" fill-rule=\"evenodd\"");
        body +=
            QStringLiteral("  <path d=\"%1\"%2%3/>\n").arg(SvgPathData(i.path), attrs, fillRule);
    }
    // The 256 viewBox equals the icon-unit box, so coordinates need no scaling.
    const QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 256 256\">\n"
                       "  <defs>\n%1  </defs>\n%2</svg>\n")
            .arg(defs, body);
    return svg.toUtf8();
}

bool WriteFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    // Succeeds only when the file opens and every byte is written. It creates no folders, so main
    // makes them first.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Drawn at scale times the 200 x 200 geometry, so the @2x pictures carry real
// detail instead of enlarged pixels.
QImage SignPicture(void (*emblem)(QPainter&), int scale) {
    // RGB32 has no alpha, since the rays cover every pixel.
    QImage img(kSize * scale, kSize * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter instead of the geometry keeps every emblem in 200 unit coordinates while
    // anti-aliasing works at the finer resolution.
    p.scale(scale, scale);
    DrawRays(p);
    emblem(p);
    // The ring comes last so it covers the ground's corners and any emblem part past radius 92.
    DrawRing(p);
    return img;
}

// JPEG at quality 90, lowered only if the file would be over 25 KB per
// 200 x 200 pixels.
bool SaveJpeg(const QImage& img, const QString& file) {
    // The limit grows with pixel area: 25 000 bytes at 200 x 200 and 100 000 at 400 x 400.
    const qsizetype limit = 25000 * qsizetype(img.width()) * img.height() / (kSize * kSize);
    QByteArray bytes;
    // Tries quality 90, 85 and down to 60, keeping the first encoding within the limit. If none
    // fits, the quality 60 bytes are written anyway.
    for (int q = 90; q >= 60; q -= 5) {
        bytes.clear();
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPG", q);
        if (bytes.size() <= limit)
            break;
    }
    return WriteFile(file, bytes);
}

// 32 pixels: straight fingers on whole pixels, edges on half pixels so the
// one pixel outline and the finger gaps stay sharp.
QImage Icon32() {
    // A one pixel pen centred on a half-pixel coordinate covers exactly one pixel column or row.
    // The ground and finger edges on .5 therefore stay sharp at this size.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ground(0.5, 0.5, 31, 31);
    p.setPen(QPen(QColor(12, 36, 104), 1));
    p.setBrush(BlueGround(32));
    p.drawRoundedRect(ground, 6, 6);

    Path hand;
    hand.addRoundedRect(QRectF(8.5, 7.5, 4, 12), 2, 2);   // index
    hand.addRoundedRect(QRectF(12.5, 4.5, 4, 15), 2, 2);  // middle
    hand.addRoundedRect(QRectF(16.5, 5.5, 4, 14), 2, 2);  // ring
    hand.addRoundedRect(QRectF(20.5, 9.5, 4, 10), 2, 2);  // little
    hand.addRoundedRect(QRectF(8.5, 14.5, 16, 11), 3, 3); // palm
    // The wrist runs to 34.5, past the bottom edge; the rounded ground clip set below trims it.
    hand.addRect(QRectF(10.5, 22.5, 12, 12));             // wrist
    hand.addPath(Capsule({11, 22}, {4.5, 14.5}, 2.2));    // thumb
    hand.setFillRule(Qt::WindingFill);
    Path clip;
    clip.addRoundedRect(ground, 6, 6);
    p.setClipPath(clip);
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(kSkinLight);
    p.drawPath(hand.simplified());
    Path gaps;
    // The gap lines fall on the shared finger edges at 12.5, 16.5 and 20.5, from the lower
    // fingertip down to the palm top at 15. Merging the fingers removed those inner edges, so
    // these lines restore them.
    gaps.moveTo(12.5, 9);
    gaps.lineTo(12.5, 15);
    gaps.moveTo(16.5, 7);
    gaps.lineTo(16.5, 15);
    gaps.moveTo(20.5, 11);
    gaps.lineTo(20.5, 15);
    p.drawPath(gaps);
    return img;
}

// Crisp pixel art for the smallest images: a shape is drawn as a mask, its
// pixels are filled and every pixel touching it (4-neighbour) becomes a one
// pixel outline, so one pixel gaps between fingers show as dark lines.
QImage PixelMask(int size, const std::function<void(QPainter&)>& draw) {
    // Only the alpha of this image is used, as the shape's mask for PaintOutlined.
    QImage mask(size, size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter m(&mask);
    m.setRenderHint(QPainter::Antialiasing);
    draw(m);
    return mask;
}

void PaintOutlined(QPainter& p, const QImage& mask, const QColor& fill, const QColor& ink) {
    // A pixel counts as inside when its alpha is at least 128. Points outside the image count as
    // outside, so a shape touching the border gets no outline beyond it.
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
               qAlpha(mask.pixel(x, y)) >= 128;
    };
    p.save();
    // Without anti-aliasing, each 1 x 1 fillRect covers exactly one pixel.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // A pixel outside the shape but with an inside neighbour turns to ink. Fingers at
            // columns 7–8 and 10–11 leave column 9 empty, and it becomes a dark line between them.
            if (inside(x, y))
                p.fillRect(x, y, 1, 1, fill);
            else if (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1))
                p.fillRect(x, y, 1, 1, ink);
        }
    }
    p.restore();
}

// 16 pixels: four two-pixel fingers and a thumb.
QImage Icon16() {
    const QImage mask = PixelMask(16, [](QPainter& m) {
        // Four two-pixel fingers at columns 4, 7, 10 and 13 with one-pixel gaps, a palm and wrist
        // below, and three small rectangles stepping up and out as the thumb.
        for (const QRect& r : {QRect(4, 4, 2, 6), QRect(7, 2, 2, 8), QRect(10, 3, 2, 7),
                               QRect(13, 6, 2, 4), QRect(4, 8, 11, 5), QRect(6, 13, 7, 3),
                               QRect(3, 9, 1, 3), QRect(2, 8, 2, 2), QRect(1, 6, 2, 3)})
            m.fillRect(r, Qt::black);
    });
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The ground has no pen; the only outline comes from the ink pixels around the hand.
    p.setPen(Qt::NoPen);
    p.setBrush(BlueGround(16));
    p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);
    PaintOutlined(p, mask, kSkinLight, kInk);
    return img;
}

QImage AppIcon(int size) {
    // Any size up to 16 returns the fixed 16 x 16 pixel art.
    if (size <= 16)
        return Icon16();
    if (size == 32)
        return Icon32();
    return LargeIcon(size);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: tavrin-signart <output folder>\n";
        return 2;
    }
    // fromLocal8Bit decodes the folder name using the local 8-bit encoding.
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath's results are not checked; a missing folder shows up as a failed write below.
    for (const char* sub : {"signs", "icons"})
        root.mkpath(QString::fromLatin1(sub));

    // The names are the file stems written under signs/.
    const std::pair<const char*, void (*)(QPainter&)> signs[12] = {
        {"aries", DrawAries},         {"taurus", DrawTaurus},     {"gemini", DrawGemini},
        {"cancer", DrawCancer},       {"leo", DrawLeo},           {"virgo", DrawVirgo},
        {"libra", DrawLibra},         {"scorpio", DrawScorpio},   {"sagittarius", DrawSagittarius},
        {"capricorn", DrawCapricorn}, {"aquarius", DrawAquarius}, {"pisces", DrawPisces},
    };
    // Combined with &=, so every file is still attempted after a failure and the exit code reports
    // whether any failed.
    bool ok = true;
    for (const auto& [name, emblem] : signs) {
        const QString base = root.filePath(QStringLiteral("signs/") + QLatin1String(name));
        // Each sign is drawn twice, once at 200 x 200 and once at 400 x 400 for @2x.
        ok &= SaveJpeg(SignPicture(emblem, 1), base + QStringLiteral(".jpg"));
        ok &= SaveJpeg(SignPicture(emblem, 2), base + QStringLiteral("@2x.jpg"));
    }

    const std::vector<Item> reading = ReadingIconItems();
    // Each size gets both an application PNG and a reading-file PNG.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString px = QString::number(size);
        ok &= AppIcon(size).save(
            root.filePath(QStringLiteral("icons/tavrin-") + px + QStringLiteral(".png")));
        ok &= ReadingIcon(size).save(
            root.filePath(QStringLiteral("icons/reading-") + px + QStringLiteral(".png")));
    }
    ok &= WriteFile(root.filePath(QStringLiteral("icons/tavrin.svg")), RenderSvg(AppIconItems()));
    // The SVG uses the vector items, not the pixel-art forms used at 16, 24 and 32.
    ok &= WriteFile(root.filePath(QStringLiteral("icons/reading.svg")), RenderSvg(reading));

    if (!ok)
        err << "tavrin-signart: some files could not be written\n";
    return ok ? 0 : 1;
}
