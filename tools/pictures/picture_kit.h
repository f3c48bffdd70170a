#pragma once
// What the picture tools share: a fixed dice so that every build draws the same pictures, the
// seed a name gives, simple shapes, and the emblems of the card types and attributes.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace vantor::pictures {

class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double Between(double low, double high) { return low + Next() * (high - low); }
    int Below(int n) { return std::min(n - 1, int(Next() * n)); }

private:
    uint32_t state_;
};

// FNV-1a of the text, stirred once more so that names differing in one letter scatter widely.
uint32_t SeedOf(const QString& text);

QFont Font(const char* family, double pixels, bool bold);
QPointF Polar(QPointF centre, double radius, double angleDeg);
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDeg = -90);

// The attribute colours: 1 Earth, 2 Water, 3 Fire, 4 Air, 5 Light, 6 Dark, 7 God; grey beyond.
QColor AttributeColour(int mainType);

// The silhouette of a card type (1 Dragon ... 21 Illusionary Beast), filled with the painter's
// brush, centred on `at`, about `size` across. An unknown type draws a plain disc.
void DrawTypeGlyph(QPainter& p, int subType, QPointF at, double size);
// The attribute's sign in the same way (a mountain, a drop, a flame, ...).
void DrawAttributeGlyph(QPainter& p, int mainType, QPointF at, double size);

}  // namespace vantor::pictures
