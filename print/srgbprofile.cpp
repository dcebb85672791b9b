#include "print/srgbprofile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

Vector Apply(const Matrix& m, const Vector& v) {
    Vector r{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            r[i] += m[i][k] * v[k];
    return r;
}

Matrix Inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

// XYZ of a chromaticity at luminance 1.
Vector FromChromaticity(double x, double y) {
    return {x / y, 1.0, (1.0 - x - y) / y};
}

// The ICC connection space's white, D50, as the header and tags give it.
constexpr Vector kD50{0.9642, 1.0, 0.8249};

// sRGB's primaries under D65, adapted to D50 with the Bradford transform as
// matrix/TRC profiles expect; columns are red, green and blue.
Matrix AdaptedPrimaries() {
    const Vector white = FromChromaticity(0.3127, 0.3290);
    const std::array<Vector, 3> primaries{
        FromChromaticity(0.64, 0.33), FromChromaticity(0.30, 0.60), FromChromaticity(0.15, 0.06)};
    Matrix p{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            p[r][c] = primaries[c][r];
    // Scale each primary so that full red, green and blue add up to the white.
    const Vector scale = Apply(Inverse(p), white);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            p[r][c] *= scale[c];

    const Matrix bradford{
        {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Vector from = Apply(bradford, white);
    const Vector to = Apply(bradford, kD50);
    Matrix gain{};
    for (int i = 0; i < 3; ++i)
        gain[i][i] = to[i] / from[i];
    return Multiply(Multiply(Inverse(bradford), gain), Multiply(bradford, p));
}

// The sRGB transfer function, from encoded value to linear light.
double ToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

class Writer {
public:
    void u8(quint8 v) { m_bytes.append(char(v)); }
    void u16(quint16 v) {
        u8(quint8(v >> 8));
        u8(quint8(v));
    }
    void u32(quint32 v) {
        u16(quint16(v >> 16));
        u16(quint16(v));
    }
    void signature(const char (&s)[5]) { m_bytes.append(s, 4); }
    void s15Fixed16(double v) { u32(quint32(qint32(std::lround(v * 65536.0)))); }
    void text(const char* s) { m_bytes.append(s, qsizetype(std::strlen(s)) + 1); }
    void zeros(qsizetype n) { m_bytes.append(n, '\0'); }
    void align() { zeros((4 - m_bytes.size() % 4) % 4); }
    qsizetype size() const { return m_bytes.size(); }
    QByteArray& bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray XyzTag(const Vector& v) {
    Writer w;
    w.signature("XYZ ");
    w.zeros(4);
    for (double c : v)
        w.s15Fixed16(c);
    return w.bytes();
}

} // namespace

QByteArray SrgbIccProfile() {
    struct Tag {
        const char* signature;
        QByteArray data;
    };

    Writer desc;
    desc.signature("desc");
    desc.zeros(4);
    desc.u32(quint32(sizeof(kSrgbProfileName)));
    desc.text(kSrgbProfileName);
    desc.zeros(4 + 4);      // no Unicode description: language code, count
    desc.zeros(2 + 1 + 67); // no Macintosh ScriptCode description

    Writer copyright;
    copyright.signature("text");
    copyright.zeros(4);
    copyright.text("No copyright, use freely");

    // 1024 samples keep the curve within a unit of 16 bits everywhere.
    constexpr int kSamples = 1024;
    Writer curve;
    curve.signature("curv");
    curve.zeros(4);
    curve.u32(kSamples);
    for (int i = 0; i < kSamples; ++i)
        curve.u16(quint16(std::lround(ToLinear(double(i) / (kSamples - 1)) * 65535.0)));

    const Matrix primaries = AdaptedPrimaries();
    const auto column = [&](int c) {
        return Vector{primaries[0][c], primaries[1][c], primaries[2][c]};
    };
    // The display's own white, D65: where absolute colorimetric rendering takes it.
    const Vector white = FromChromaticity(0.3127, 0.3290);

    const std::array<Tag, 9> tags{{{"desc", desc.bytes()},
                                   {"cprt", copyright.bytes()},
                                   {"wtpt", XyzTag(white)},
                                   {"rXYZ", XyzTag(column(0))},
                                   {"gXYZ", XyzTag(column(1))},
                                   {"bXYZ", XyzTag(column(2))},
                                   {"rTRC", curve.bytes()},
                                   {"gTRC", curve.bytes()},
                                   {"bTRC", curve.bytes()}}};

    // Tag data after the header and the table, each on a 4-byte boundary; the
    // three channels share one curve.
    Writer data;
    const qsizetype dataStart = 128 + 4 + qsizetype(tags.size()) * 12;
    std::array<quint32, 9> offsets{};
    qsizetype curveOffset = -1;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const bool isCurve = tags[i].data.startsWith("curv");
        if (isCurve && curveOffset >= 0) {
            offsets[i] = quint32(curveOffset);
            continue;
        }
        offsets[i] = quint32(dataStart + data.size());
        if (isCurve)
            curveOffset = offsets[i];
        data.bytes().append(tags[i].data);
        data.align();
    }
    const quint32 total = quint32(dataStart + data.size());

    Writer w;
    w.u32(total);
    w.zeros(4);        // no preferred colour management module
    w.u32(0x02100000); // version 2.1
    w.signature("mntr");
    w.signature("RGB ");
    w.signature("XYZ ");
    // A fixed creation date: the same profile bytes in every file.
    for (quint16 field : {2024, 1, 1, 0, 0, 0})
        w.u16(field);
    w.signature("acsp");
    w.zeros(4 + 4 + 4 + 4 + 8); // platform, flags, manufacturer, model, attributes
    w.u32(0);                   // perceptual rendering intent
    for (double c : kD50)
        w.s15Fixed16(c);
    w.zeros(4 + 16 + 28); // creator, profile ID (none in version 2), reserved
    w.u32(quint32(tags.size()));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        w.bytes().append(tags[i].signature, 4);
        w.u32(offsets[i]);
        w.u32(quint32(tags[i].data.size()));
    }
    w.bytes().append(data.bytes());
    return w.bytes();
}
