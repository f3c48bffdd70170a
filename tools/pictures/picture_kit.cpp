/*
 * Turns text into random seeds and supplies the fonts, points, stars, colours and emblem glyphs
 * that the picture tools draw with. An emblem starts as a number: a path builder turns it into a
 * silhouette on a square from -1 to 1, and one shared routine moves and scales that silhouette
 * onto the painter. The builders know nothing of pixels or colours; centre and size come with the
 * call, and the fill is whatever brush the caller has set. No state is kept between calls, so
 * equal input gives equal shapes.
 */
#include "picture_kit.h"

#include <QPen>
#include <cmath>

namespace vantor::pictures {

// Hashes whole UTF-16 code units, not bytes, in unsigned arithmetic that wraps at 32 bits.
// DrawPortrait seeds its Dice with the result, so changing a constant, a shift or the order of
// steps gives existing names different pictures. Empty text skips the loop and still yields a
// fixed seed.
uint32_t SeedOf(const QString& text) {
    uint32_t h = 2166136261u;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    // A multiplication carries a change only towards higher bits, so a difference in the last
    // letter would leave the low bits poorly mixed. The shifts fold high bits back onto low ones
    // between the multiplications.
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

QFont Font(const char* family, double pixels, bool bold) {
    QFont f(family);
    // Rounds to whole pixels and keeps the size at 1 or more, because Qt refuses a pixel size of
    // zero or less: 0.3 rounds to 0 and becomes 1, 11.6 becomes 12.
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPointF Polar(QPointF centre, double radius, double angleDeg) {
    // Qt's y axis points down, so growing angles turn clockwise on the screen: 0 lies right of the
    // centre, 90 below it and -90 above it.
    const double a = angleDeg * M_PI / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// Walks round the centre in steps of half a point, putting even corners on the outer radius and
// odd ones on the inner. With 4 points there are 8 corners 45 degrees apart, and the first outer
// corner lies at turnDeg.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turnDeg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF p = Polar(centre, i % 2 ? inner : outer, turnDeg + i * 180.0 / points);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QColor AttributeColour(int mainType) {
    switch (mainType) {
        case 1:
            return QColor(0x9a, 0x6a, 0x3a);
        case 2:
            return QColor(0x2f, 0x7c, 0xc8);
        case 3:
            return QColor(0xd4, 0x3a, 0x1e);
        case 4:
            return QColor(0x3c, 0xa8, 0x5a);
        case 5:
            return QColor(0xe8, 0xc0, 0x38);
        case 6:
            return QColor(0x6a, 0x2c, 0x8e);
        case 7:
            return QColor(0xf0, 0xe8, 0xd0);
        // Numbers outside 1 to 7 still give a usable colour, so callers need not check the range
        // first.
        default:
            return QColor(0x80, 0x80, 0x80);
    }
}

namespace {

// Glyphs are drawn on a square from -1 to 1.
QPainterPath Poly(std::initializer_list<QPointF> points) {
    // The first point has to open the subpath with moveTo; a lineTo there would draw an edge from
    // the origin. Points follow the outline in order, and the last is joined back to the first.
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Disc(QPointF c, double rx, double ry) {
    // rx and ry are half-axes, so Disc({0, 0}, 0.7, 0.7) is 1.4 units wide.
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Runs from the base up the left side, dips into a notch near the middle, rises to the tip and
// comes down the right side. The last curve ends on the starting point, so the outline is closed
// without closeSubpath. Type 18 and attribute 3 share this shape, and an edit changes both.
QPainterPath Flame() {
    QPainterPath f;
    f.moveTo(0, 0.95);
    f.cubicTo(-0.75, 0.9, -0.8, 0.1, -0.3, -0.35);
    f.cubicTo(-0.2, -0.1, -0.1, 0.0, -0.05, 0.05);
    f.cubicTo(-0.1, -0.4, 0.1, -0.7, 0.15, -0.95);
    f.cubicTo(0.5, -0.5, 0.85, 0.0, 0.7, 0.5);
    f.cubicTo(0.6, 0.8, 0.3, 0.95, 0, 0.95);
    return f;
}

// Starts at the tip and goes down the right side, then up the left with the x values mirrored.
// Type 17 and attribute 2 both use it.
QPainterPath Drop() {
    QPainterPath d;
    d.moveTo(0, -0.95);
    d.cubicTo(0.35, -0.4, 0.7, 0.05, 0.7, 0.35);
    d.cubicTo(0.7, 0.75, 0.38, 0.95, 0, 0.95);
    d.cubicTo(-0.38, 0.95, -0.7, 0.75, -0.7, 0.35);
    d.cubicTo(-0.7, 0.05, -0.35, -0.4, 0, -0.95);
    return d;
}

// side is 1 for the right wing and -1 for the left: it multiplies the x values only, which mirrors
// the shape. The inner edge sits at 0.05, so a pair leaves a gap of 0.1 in the middle for a body
// to fill.
QPainterPath Wing(double side) {
    QPainterPath w;
    w.moveTo(0.05 * side, -0.1);
    w.cubicTo(0.4 * side, -0.7, 0.8 * side, -0.8, 1.0 * side, -0.6);
    w.lineTo(0.75 * side, -0.35);
    w.lineTo(0.9 * side, -0.15);
    w.lineTo(0.6 * side, 0.0);
    w.lineTo(0.7 * side, 0.2);
    w.cubicTo(0.4 * side, 0.2, 0.2 * side, 0.2, 0.05 * side, 0.2);
    w.closeSubpath();
    return w;
}

// Parts are joined in two ways. united merges areas into one outline, while addRect and addEllipse
// append a separate subpath, and under Qt's default odd-even fill a region covered by two such
// subpaths comes out empty. Check for overlaps before swapping one way for the other. Keep shapes
// within -1 to 1, or the glyph outgrows the size asked for.
QPainterPath TypePath(int subType) {
    QPainterPath path;
    switch (subType) {
        case 1: {  // Dragon: wings, a neck and a horned head
            path = Wing(1).united(Wing(-1));
            QPainterPath neck;
            neck.moveTo(-0.12, 0.9);
            neck.cubicTo(-0.2, 0.3, 0.1, 0.0, -0.05, -0.55);
            neck.lineTo(0.15, -0.55);
            neck.cubicTo(0.3, 0.0, 0.1, 0.3, 0.15, 0.9);
            neck.closeSubpath();
            path = path.united(neck);
            path = path.united(Poly({{-0.25, -0.5}, {0.35, -0.62}, {0.3, -0.45}, {0.0, -0.38}}));
            path = path.united(Poly({{-0.05, -0.55}, {-0.2, -0.85}, {0.05, -0.6}}));
            break;
        }
        case 2:  // Magic User: a pointed hat over a staff with an orb
            path = Poly({{-0.55, 0.05}, {0.1, -0.95}, {0.2, -0.4}, {0.55, 0.05}});
            path.addRect(QRectF(-0.75, 0.05, 1.5, 0.14));
            path.addRect(QRectF(0.55, -0.3, 0.1, 1.25));
            path.addEllipse(QPointF(0.6, -0.42), 0.17, 0.17);
            path.addEllipse(QPointF(-0.15, 0.55), 0.35, 0.38);
            break;
        case 3: {  // Undead: a skull
            path = Disc({0, -0.15}, 0.7, 0.65);
            path.addRect(QRectF(-0.38, 0.35, 0.76, 0.45));
            QPainterPath holes;
            holes.addEllipse(QPointF(-0.28, -0.1), 0.18, 0.2);
            holes.addEllipse(QPointF(0.28, -0.1), 0.18, 0.2);
            holes.addPolygon(QPolygonF({{0, 0.15}, {-0.1, 0.35}, {0.1, 0.35}}));
            // The slits start at x -0.26, -0.06 and 0.14 and run down to 0.8, the lower edge of
            // the jaw, which leaves four teeth.
            for (int i = 0; i < 3; ++i) holes.addRect(QRectF(-0.26 + i * 0.2, 0.55, 0.07, 0.25));
            path = path.subtracted(holes);
            break;
        }
        case 4:  // Warrior: a sword upright
            path = Poly({{-0.1, 0.35}, {-0.1, -0.7}, {0, -0.95}, {0.1, -0.7}, {0.1, 0.35}});
            path.addRect(QRectF(-0.5, 0.35, 1.0, 0.14));
            path.addRect(QRectF(-0.07, 0.49, 0.14, 0.35));
            path.addEllipse(QPointF(0, 0.9), 0.11, 0.09);
            break;
        case 5:  // Animal Warrior: an axe with an eared crest
            path.addRect(QRectF(-0.07, -0.8, 0.14, 1.7));
            path = path.united(
                Poly({{0.07, -0.65}, {0.75, -0.85}, {0.6, -0.35}, {0.75, 0.1}, {0.07, -0.1}}));
            path = path.united(Poly({{-0.07, -0.8}, {-0.35, -0.95}, {-0.2, -0.6}}));
            path = path.united(Poly({{-0.07, -0.55}, {-0.45, -0.6}, {-0.2, -0.35}}));
            break;
        case 6:  // Animal: a paw print
            path = Disc({0, 0.35}, 0.45, 0.4);
            path.addEllipse(QPointF(-0.55, -0.15), 0.18, 0.24);
            path.addEllipse(QPointF(-0.2, -0.5), 0.18, 0.25);
            path.addEllipse(QPointF(0.2, -0.5), 0.18, 0.25);
            path.addEllipse(QPointF(0.55, -0.15), 0.18, 0.24);
            break;
        case 7:  // Bird: wide wings and a fan tail
            path.moveTo(0, -0.15);
            path.cubicTo(-0.4, -0.6, -0.8, -0.55, -1.0, -0.35);
            path.cubicTo(-0.6, -0.25, -0.3, 0.0, -0.12, 0.25);
            path.lineTo(-0.3, 0.85);
            path.lineTo(0, 0.6);
            path.lineTo(0.3, 0.85);
            path.lineTo(0.12, 0.25);
            path.cubicTo(0.3, 0.0, 0.6, -0.25, 1.0, -0.35);
            path.cubicTo(0.8, -0.55, 0.4, -0.6, 0, -0.15);
            path.addEllipse(QPointF(0, -0.3), 0.14, 0.14);
            break;
        case 8: {  // Demon: a horned head
            path = Disc({0, 0.2}, 0.5, 0.6);
            QPainterPath horn;
            horn.moveTo(-0.3, -0.2);
            horn.cubicTo(-0.8, -0.3, -0.9, -0.7, -0.7, -0.95);
            horn.cubicTo(-0.6, -0.65, -0.4, -0.5, -0.05, -0.35);
            horn.closeSubpath();
            // The horn is described once for the left side; scaling x by -1 reflects it about the
            // middle for the right.
            path = path.united(horn).united(QTransform().scale(-1, 1).map(horn));
            QPainterPath eyes;
            eyes.addPolygon(QPolygonF({{-0.32, 0.05}, {-0.08, 0.15}, {-0.3, 0.22}}));
            eyes.addPolygon(QPolygonF({{0.32, 0.05}, {0.08, 0.15}, {0.3, 0.22}}));
            // The eyes are cut out and not painted, so whatever lies behind the glyph shows
            // through them.
            path = path.subtracted(eyes);
            break;
        }
        case 9: {  // Angel: a halo over wings
            path = Wing(1).united(Wing(-1));
            // Only the wings move down by 0.3, because the halo and the head are added afterwards.
            path.translate(0, 0.3);
            QPainterPath halo =
                Disc({0, -0.65}, 0.45, 0.16).subtracted(Disc({0, -0.65}, 0.33, 0.08));
            path = path.united(halo);
            path.addEllipse(QPointF(0, 0.05), 0.16, 0.16);
            break;
        }
        case 10:  // Insect: three body parts and six legs
            path = Disc({0, -0.55}, 0.2, 0.18);
            path.addEllipse(QPointF(0, -0.15), 0.25, 0.22);
            path.addEllipse(QPointF(0, 0.45), 0.32, 0.45);
            for (int s : {-1, 1}) {
                for (int i = 0; i < 3; ++i) {
                    // The legs fan out: the first pair runs from y -0.3 up to -0.55, the second
                    // stays level at -0.1, and the third runs from 0.1 down to 0.35. s mirrors
                    // them to the other side.
                    const double y = -0.3 + i * 0.2;
                    path.addPolygon(QPolygonF({{0.0 * s, y},
                                               {0.85 * s, y - 0.25 + i * 0.25},
                                               {0.85 * s, y - 0.17 + i * 0.25},
                                               {0.0 * s, y + 0.08}}));
                }
            }
            break;
        case 11: {  // Dinosaur: a spiked back over heavy legs
            path.moveTo(-1.0, 0.3);
            path.cubicTo(-0.6, -0.6, 0.4, -0.7, 0.8, -0.1);
            path.lineTo(0.95, 0.05);
            path.lineTo(0.6, 0.2);
            path.lineTo(0.45, 0.8);
            path.lineTo(0.25, 0.8);
            path.lineTo(0.2, 0.35);
            path.lineTo(-0.3, 0.35);
            path.lineTo(-0.35, 0.8);
            path.lineTo(-0.55, 0.8);
            path.lineTo(-0.6, 0.35);
            path.closeSubpath();
            for (int i = 0; i < 5; ++i) {
                // The middle spike is the tallest. At i = 2 the tip is at -0.75 over a base at
                // -0.35; at i = 0 and i = 4 the tip is at -0.51 and the base at -0.19, following
                // the curve of the back.
                const double x = -0.55 + i * 0.28;
                path = path.united(Poly({{x - 0.12, -0.35 + std::abs(i - 2) * 0.08},
                                         {x, -0.75 + std::abs(i - 2) * 0.12},
                                         {x + 0.12, -0.35 + std::abs(i - 2) * 0.08}}));
            }
            break;
        }
        case 12: {  // Reptile: a coiled serpent
            QPainterPath s;
            s.moveTo(-0.7, 0.8);
            s.cubicTo(0.6, 0.8, 0.7, 0.2, 0.0, 0.1);
            s.cubicTo(-0.7, 0.0, -0.6, -0.6, 0.3, -0.65);
            // DrawUnit fills paths and draws no lines, so the open curve must first be turned into
            // the outline of a thick band. Without the stroker the area between the curve and its
            // chord would be filled.
            QPainterPathStroker stroke;
            stroke.setWidth(0.26);
            stroke.setCapStyle(Qt::RoundCap);
            path = stroke.createStroke(s);
            path.addEllipse(QPointF(0.42, -0.68), 0.22, 0.16);
            break;
        }
        case 13:  // Fish: a body and a forked tail
            path = Disc({-0.15, 0}, 0.6, 0.38);
            path = path.united(Poly({{0.3, 0}, {0.95, -0.45}, {0.8, 0}, {0.95, 0.45}}));
            path = path.united(Poly({{-0.3, -0.3}, {0.05, -0.65}, {0.15, -0.3}}));
            path = path.subtracted(Disc({-0.5, -0.08}, 0.07, 0.07));
            break;
        case 14: {  // Sea Dragon: a fin and coils over a wave
            QPainterPath body;
            body.moveTo(-0.9, 0.2);
            body.cubicTo(-0.6, -0.5, -0.2, -0.5, 0.0, 0.1);
            body.cubicTo(0.2, 0.6, 0.6, 0.5, 0.9, -0.2);
            QPainterPathStroker stroke;
            stroke.setWidth(0.3);
            stroke.setCapStyle(Qt::RoundCap);
            path = stroke.createStroke(body);
            path = path.united(Poly({{-0.6, -0.2}, {-0.45, -0.8}, {-0.2, -0.25}}));
            path = path.united(Poly({{0.95, -0.35}, {0.7, -0.5}, {0.75, -0.05}}));
            QPainterPath wave;
            wave.moveTo(-1, 0.7);
            // The crests end at x -0.5, 0, 0.5 and 1, so the last one meets the right edge, where
            // the wave drops to its base.
            for (int i = 0; i < 4; ++i) wave.quadTo(-0.75 + i * 0.5, 0.45, -0.5 + i * 0.5, 0.7);
            wave.lineTo(1, 0.95);
            wave.lineTo(-1, 0.95);
            wave.closeSubpath();
            path = path.united(wave);
            break;
        }
        case 15: {  // Machine: a gear
            path = Star({0, 0}, 0.95, 0.72, 10, 0);
            // The disc of 0.78 is a little larger than the star's inner radius of 0.72, so it
            // rounds off the valleys between the teeth. The hub is cut last, since uniting the
            // disc afterwards would fill it again.
            QPainterPath round = Disc({0, 0}, 0.78, 0.78);
            path = path.united(round).subtracted(Disc({0, 0}, 0.3, 0.3));
            break;
        }
        case 16:  // Electric: a lightning bolt
            path = Poly({{0.2, -0.95},
                         {-0.5, 0.1},
                         {-0.05, 0.1},
                         {-0.25, 0.95},
                         {0.5, -0.15},
                         {0.05, -0.15},
                         {0.3, -0.95}});
            break;
        case 17:  // Water: a drop
            path = Drop();
            break;
        case 18:  // Fire: a flame
            path = Flame();
            break;
        case 19:  // Rock: a faceted boulder
            path = Poly({{-0.85, 0.6},
                         {-0.7, -0.2},
                         {-0.25, -0.7},
                         {0.35, -0.6},
                         {0.85, -0.1},
                         {0.8, 0.6}});
            // The facet shares its two upper corners with the boulder, so the cut opens at the top
            // edge as a notch.
            path = path.subtracted(Poly({{-0.25, -0.7}, {-0.05, -0.1}, {0.35, -0.6}}));
            break;
        case 20: {  // Plant: a leaf on a stem
            path.moveTo(0, 0.6);
            path.cubicTo(-0.9, 0.2, -0.6, -0.7, 0.3, -0.95);
            path.cubicTo(0.6, -0.3, 0.5, 0.4, 0, 0.6);
            path.addRect(QRectF(-0.05, 0.5, 0.1, 0.45));
            path = path.subtracted(Poly({{0, 0.45}, {0.25, -0.75}, {0.05, 0.45}}));
            break;
        }
        case 21: {  // Illusionary Beast: an eye
            path.moveTo(-1, 0);
            path.quadTo(0, -0.8, 1, 0);
            path.quadTo(0, 0.8, -1, 0);
            // The hole must be cut before the pupil is added. The pupil's radius of 0.16 then lies
            // inside the hole of 0.32 and leaves an open ring as the iris.
            path = path.subtracted(Disc({0, 0}, 0.32, 0.32));
            path.addEllipse(QPointF(0, 0), 0.16, 0.16);
            break;
        }
        // An unknown number draws a disc, so the emblem is never empty.
        default:
            path = Disc({0, 0}, 0.7, 0.7);
            break;
    }
    return path;
}

// The counterpart of TypePath for attributes, on the same square. The numbering is separate: 1 is
// a mountain here and a dragon there.
QPainterPath AttributePath(int mainType) {
    QPainterPath path;
    switch (mainType) {
        case 1:  // Earth: twin peaks
            path = Poly({{-0.95, 0.7}, {-0.35, -0.6}, {-0.05, 0.0}, {0.3, -0.8}, {0.95, 0.7}});
            break;
        case 2:
            path = Drop();
            break;
        case 3:
            path = Flame();
            break;
        case 4: {  // Air: three gusts
            for (int i = 0; i < 3; ++i) {
                QPainterPath gust;
                // The gusts start at y -0.5, 0 and 0.5 and each climbs by 0.45 to the right. As in
                // TypePath, a stroker gives the open curves an area to fill.
                const double y = -0.5 + i * 0.5;
                gust.moveTo(-0.9, y);
                gust.cubicTo(0.2, y - 0.1, 0.7, y - 0.3, 0.6, y - 0.45);
                QPainterPathStroker stroke;
                stroke.setWidth(0.2);
                stroke.setCapStyle(Qt::RoundCap);
                path = path.united(stroke.createStroke(gust));
            }
            break;
        }
        case 5:  // Light: a sun
            path = Star({0, 0}, 0.95, 0.5, 8, -90);
            path = path.united(Disc({0, 0}, 0.5, 0.5));
            break;
        case 6:  // Dark: a crescent
            // The second disc is shifted right and up, so the remaining crescent is thickest at
            // the lower left.
            path = Disc({0, 0}, 0.85, 0.85).subtracted(Disc({0.4, -0.25}, 0.7, 0.7));
            break;
        case 7:  // God: a crown
            path = Poly({{-0.85, 0.6},
                         {-0.85, -0.4},
                         {-0.45, 0.0},
                         {0, -0.8},
                         {0.45, 0.0},
                         {0.85, -0.4},
                         {0.85, 0.6}});
            break;
        default:
            path = Disc({0, 0}, 0.6, 0.6);
            break;
    }
    return path;
}

// A path coordinate of 1 lands size / 2 from the given point: at size 18 the scale is 9, and a tip
// at 0.95 lies 8.55 away. The pen is off because its width would be scaled as well. save and
// restore give the caller back its own pen and transform.
void DrawUnit(QPainter& p, const QPainterPath& path, QPointF at, double size) {
    p.save();
    p.translate(at);
    p.scale(size / 2, size / 2);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

}  // namespace

// Set the brush before calling; it alone decides the colour of the glyph.
void DrawTypeGlyph(QPainter& p, int subType, QPointF at, double size) {
    DrawUnit(p, TypePath(subType), at, size);
}

void DrawAttributeGlyph(QPainter& p, int mainType, QPointF at, double size) {
    DrawUnit(p, AttributePath(mainType), at, size);
}

}  // namespace vantor::pictures
