/*
 * Paints trading-card pictures with QPainter: a finished card from its values, or a placeholder
 * that shows just the kind. Drawing happens in the units of one 200 by 290 sheet, which RenderCard
 * maps to the wanted pixel size, so no drawing code deals in pixels. A card goes down in layers:
 * frame, name bar, level marks, art, then text box, each painted over the last. Its art is
 * improvised from a Dice seeded by the card's name, which is handed from step to step, so the
 * order of the draws is part of the picture. Small pictures leave out lettering and use simpler
 * shapes instead.
 */
#include "card_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "picture_kit.h"

namespace vantor::pictures {

namespace {

// The sheet every card is laid out on.
constexpr double kSheetW = 200;
constexpr double kSheetH = 290;
// In sheet units. The name bar ends at y 41 and the art starts at 64; the level marks and the kind
// tag live in that gap, around y 52, so moving either rectangle means moving them too.
const QRectF kNameBar(13, 13, kSheetW - 26, 28);
const QRectF kArt(22, 64, kSheetW - 44, 132);
const QRectF kTextBox(15, 206, kSheetW - 30, 70);

// The order is fixed: KindOf and IsMagic pick entries by index, with 4 for Magic and 5 for Trap. A
// new kind in the middle would shift them.
const CardKind kKinds[kCardKindCount] = {
    {"NP_NOR", "Normal Monster", QColor(0xc9, 0xa5, 0x5a), true},
    {"NP_EFF", "Effect Monster", QColor(0xd5, 0x78, 0x2e), true},
    {"NP_FUS", "Fusion Monster", QColor(0x7d, 0x4f, 0xa8), true},
    {"NP_RIT", "Ritual Monster", QColor(0x3f, 0x6f, 0xc0), true},
    {"NP_MAG", "Magic Card", QColor(0x1f, 0x9a, 0x86), false},
    {"NP_TRA", "Trap Card", QColor(0xa6, 0x3c, 0x8c), false},
};

// Compares addresses, not contents, so the kind must be a reference into kKinds. A copy of the
// Magic entry would count as not Magic.
bool IsMagic(const CardKind& kind) {
    return &kind == &kKinds[4];
}

// The card body: border, the kind's frame, the name bar, the art window and the text box,
// empty.
void DrawFrame(QPainter& p, const CardKind& kind) {
    // No pen for the two body shapes: the dark one fills the whole sheet and the frame sits 5
    // units inside it, so what stays visible around the frame is the border.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x1e, 0x16));
    p.drawRoundedRect(QRectF(0, 0, kSheetW, kSheetH), 8, 8);
    QLinearGradient frame(0, 0, 0, kSheetH);
    frame.setColorAt(0.0, kind.frame.lighter(125));
    frame.setColorAt(1.0, kind.frame.darker(125));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(5, 5, kSheetW - 10, kSheetH - 10), 6, 6);

    p.setBrush(QColor(0xf2, 0xea, 0xd6));
    p.setPen(QPen(kind.frame.darker(170), 1.5));
    p.drawRect(kNameBar);

    p.setPen(QPen(kind.frame.darker(200), 2));
    QLinearGradient dark(0, kArt.top(), 0, kArt.bottom());
    dark.setColorAt(0.0, QColor(0x1a, 0x16, 0x2a));
    dark.setColorAt(1.0, QColor(0x08, 0x06, 0x10));
    p.setBrush(dark);
    p.drawRect(kArt);

    p.setPen(QPen(kind.frame.darker(170), 1.5));
    p.setBrush(QColor(0xe9, 0xdf, 0xc4));
    p.drawRect(kTextBox);
}

// Lines stand 14 units apart. The last one ends lastLength from the box's left edge, but like the
// others it starts 8 units in, so a lastLength of 90 gives a stroke of 82.
void RuledLines(QPainter& p, double top, int lines, double lastLength) {
    p.setPen(QPen(QColor(0x9a, 0x8c, 0x70), 1.2));
    for (int i = 0; i < lines; ++i) {
        const double y = top + i * 14;
        const double end = i == lines - 1 ? kTextBox.left() + lastLength : kTextBox.right() - 8;
        p.drawLine(QPointF(kTextBox.left() + 8, y), QPointF(end, y));
    }
}

// Whatever is not Magic is tagged as a trap, so both callers come here only for kinds that are not
// monsters.
void KindTag(QPainter& p, const CardKind& kind) {
    p.setPen(QColor(0x14, 0x10, 0x0a));
    p.setFont(Font("DejaVu Sans", 11, true));
    p.drawText(QRectF(13, 44, kSheetW - 26, 16), Qt::AlignRight | Qt::AlignVCenter,
               IsMagic(kind) ? "[ MAGIC ]" : "[ TRAP ]");
}

// The emblem in the placeholder's art window tells the kinds apart even on the small pictures.
void DrawKindEmblem(QPainter& p, const CardKind& kind, const QRectF& art) {
    const QPointF c = art.center();
    const QColor light = kind.frame.lighter(165);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    const std::string file = kind.file;
    // A bust built around a point: a round head above a domed body, 60 units wide at scale 1. It
    // uses the painter's current pen and brush, so each branch must set those first.
    auto figure = [&](QPointF at, double s) {
        p.drawEllipse(at + QPointF(0, -26 * s), 13 * s, 13 * s);
        QPainterPath body;
        body.moveTo(at + QPointF(-30 * s, 36 * s));
        body.quadTo(at + QPointF(-30 * s, -8 * s), at + QPointF(0, -8 * s));
        body.quadTo(at + QPointF(30 * s, -8 * s), at + QPointF(30 * s, 36 * s));
        body.closeSubpath();
        p.drawPath(body);
    };
    if (file == "NP_NOR") {
        figure(c + QPointF(0, 6), 1.0);
    } else if (file == "NP_EFF") {
        // The twelve strokes need a pen, but the figure after them must not have an outline, so
        // the pen is switched off again before it is drawn.
        p.setPen(QPen(light, 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) p.drawLine(Polar(c, 44, i * 30), Polar(c, 60, i * 30));
        p.setPen(Qt::NoPen);
        figure(c + QPointF(0, 6), 0.9);
    } else if (file == "NP_FUS") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, 6));
        // The centres are 34 apart and the radii are 30, so the two rings overlap, and the disc
        // sits in the middle of the shared part.
        p.drawEllipse(c + QPointF(-17, 0), 30, 30);
        p.drawEllipse(c + QPointF(17, 0), 30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(c, 9, 9);
    } else if (file == "NP_RIT") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, 5));
        p.drawEllipse(c, 48, 48);
        QPainterPath tri;
        tri.moveTo(Polar(c, 44, -90));
        tri.lineTo(Polar(c, 44, 30));
        tri.lineTo(Polar(c, 44, 150));
        tri.closeSubpath();
        p.drawPath(tri);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(c + QPointF(0, 4), 8, 8);
    } else if (file == "NP_MAG") {
        p.drawPath(Star(c, 52, 13, 4, -90));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, 4));
        p.drawEllipse(c, 30, 30);
    } else {
        // A snapping jaw of spikes; the lower jaw is the upper one mirrored, its spikes
        // between the upper ones.
        QPainterPath jaw;
        // Seven teeth of 16 units make 112, exactly the distance from left to right, so the last
        // tooth ends on the jaw's corner.
        const double left = c.x() - 56, right = c.x() + 56;
        jaw.moveTo(left, c.y() - 28);
        for (int i = 0; i < 7; ++i) {
            jaw.lineTo(left + (i + 0.5) * 16, c.y());
            jaw.lineTo(left + (i + 1) * 16, c.y() - 28);
        }
        jaw.lineTo(right, c.y() - 50);
        jaw.lineTo(left, c.y() - 50);
        jaw.closeSubpath();
        p.drawPath(jaw);
        // The transform flips first and moves afterwards: y becomes 2 * (c.y + 4) - y and x grows
        // by 8, half a tooth. Upper tips at c.y thus become lower tips at c.y + 8, under the gaps
        // between the upper ones, leaving the jaw slightly open.
        p.drawPath(QTransform().translate(8, 2 * (c.y() + 4)).scale(1, -1).map(jaw));
    }
}

// --- A card's own art ---------------------------------------------------------------------

QColor Shifted(QColor c, double hueShift, double satScale) {
    // Turns the hue by degrees and scales the saturation, leaving value and alpha alone. Qt
    // reports a hue of -1 for greys, which must not enter the sum.
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    if (h < 0) h = 0;  // an achromatic colour
    // Adding 1 before fmod keeps a negative shift in range: hue 0.02 moved by -28 degrees gives
    // 0.942 and not -0.058. This holds for shifts down to -360.
    h = float(std::fmod(h + hueShift / 360.0 + 1.0, 1.0));
    s = float(std::clamp(s * satScale, 0.0, 1.0));
    return QColor::fromHsvF(h, s, v, a);
}

// Fills the art window with a dark sky, one of five light effects and perhaps a ground line. It
// relies on the caller's clip, as several shapes reach well past the window, and it must leave the
// painter without a pen, because MonsterFigure sets none before drawing.
void Backdrop(QPainter& p, Dice& d, QColor base) {
    const QRectF& a = kArt;
    const QColor top = base.darker(int(d.Between(260, 420)));
    const QColor bottom = base.darker(int(d.Between(130, 220)));
    QLinearGradient sky(a.topLeft(), d.Next() < 0.5 ? a.bottomLeft() : a.bottomRight());
    sky.setColorAt(0.0, top);
    sky.setColorAt(1.0, bottom);
    p.fillRect(a, sky);

    const QPointF focus(d.Between(a.left() + 20, a.right() - 20),
                        d.Between(a.top() + 15, a.center().y()));
    const QColor glow = base.lighter(int(d.Between(140, 190)));
    p.setPen(Qt::NoPen);
    switch (d.Below(5)) {
        case 0: {  // rays from a point
            const int rays = 10 + d.Below(12);
            const double turn = d.Between(0, 360);
            // Steps by two so that lit wedges alternate with gaps: 12 rays give six wedges of 30
            // degrees. The length of 220 exceeds the window's diagonal of about 204, so the
            // wedges' outer ends fall outside the clip wherever the focus lies.
            for (int i = 0; i < rays; i += 2) {
                QPainterPath ray;
                ray.moveTo(focus);
                ray.lineTo(Polar(focus, 220, turn + i * 360.0 / rays));
                ray.lineTo(Polar(focus, 220, turn + (i + 1) * 360.0 / rays));
                ray.closeSubpath();
                p.setBrush(QColor(glow.red(), glow.green(), glow.blue(), 40));
                p.drawPath(ray);
            }
            break;
        }
        case 1: {  // rings around a point
            p.setBrush(Qt::NoBrush);
            const int rings = 3 + d.Below(5);
            const double step = d.Between(9, 18);
            for (int i = 1; i <= rings; ++i) {
                // Each ring is fainter than the one inside it, from an alpha of 100 for the first
                // down by 10 a ring.
                p.setPen(QPen(QColor(glow.red(), glow.green(), glow.blue(), 110 - i * 10),
                              d.Between(1, 3)));
                p.drawEllipse(focus, i * step, i * step * d.Between(0.8, 1.1));
            }
            p.setPen(Qt::NoPen);
            break;
        }
        case 2: {  // drifting motes
            const int motes = 30 + d.Below(40);
            for (int i = 0; i < motes; ++i) {
                p.setBrush(QColor(glow.red(), glow.green(), glow.blue(), 60 + d.Below(150)));
                const double r = d.Between(0.6, 2.4);
                p.drawEllipse(
                    QPointF(d.Between(a.left(), a.right()), d.Between(a.top(), a.bottom())), r, r);
            }
            break;
        }
        case 3: {  // slanting bands
            const double angle = d.Between(-50, 50);
            const int bands = 3 + d.Below(5);
            p.save();
            p.translate(a.center());
            p.rotate(angle);
            for (int i = 0; i < bands; ++i) {
                p.setBrush(QColor(glow.red(), glow.green(), glow.blue(), 25 + d.Below(40)));
                // Coordinates are relative to the window's centre. A band reaches 150 to either
                // side, more than the window's half diagonal of about 102, so its ends stay hidden
                // at any angle.
                p.drawRect(QRectF(-150, -90 + i * 180.0 / bands, 300, d.Between(6, 20)));
            }
            p.restore();
            break;
        }
        default: {  // a great disc, sun or moon
            const double r = d.Between(18, 38);
            // The halo fades to full transparency exactly at the rim of the ellipse it fills, so
            // no edge shows around the disc.
            QRadialGradient halo(focus, r * 2.6);
            halo.setColorAt(0.0, QColor(glow.red(), glow.green(), glow.blue(), 150));
            halo.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
            p.setBrush(halo);
            p.drawEllipse(focus, r * 2.6, r * 2.6);
            p.setBrush(glow.lighter(130));
            p.drawEllipse(focus, r, r);
            break;
        }
    }

    // A ground line of hills or waves for most, nothing for the floating ones.
    if (d.Next() < 0.7) {
        QPainterPath ground;
        const double base_y = d.Between(a.bottom() - 42, a.bottom() - 14);
        const double rough = d.Between(4, 22);
        ground.moveTo(a.left(), a.bottom());
        double y = base_y;
        // A random walk in steps of 12 units, each moving the line by at most half of rough. The
        // clamp keeps it near base_y; as base_y is at least 14 above the window's bottom, the
        // lowest point is still 4 above it. The walk runs one step past the right edge so the
        // ground fills the window's full width.
        for (double x = a.left(); x <= a.right() + 12; x += 12) {
            y = std::clamp(y + (d.Next() - 0.5) * rough, base_y - 20, base_y + 10);
            ground.lineTo(x, y);
        }
        ground.lineTo(a.right() + 12, a.bottom());
        ground.closeSubpath();
        p.setBrush(base.darker(int(d.Between(280, 420))));
        p.drawPath(ground);
    }
}

void MonsterFigure(QPainter& p, Dice& d, const CardLook& c, QColor base) {
    const QPointF at = kArt.center() + QPointF(d.Between(-14, 14), d.Between(-8, 10));
    const double size = d.Between(72, 104);
    const double turn = d.Between(-14, 14);
    const bool mirrored = d.Next() < 0.5;
    // The glyph is drawn around the origin and placed by the transform, so mirroring and turning
    // happen about its own centre. The mirror applies before the turn. One choice of mirrored
    // serves the echoes, the shadow and the figure, so they face the same way.
    auto glyph = [&](QPointF where, double s, double rotate) {
        p.save();
        p.translate(where);
        p.rotate(rotate);
        if (mirrored) p.scale(-1, 1);
        DrawTypeGlyph(p, c.subType, QPointF(0, 0), s);
        p.restore();
    };
    // Echoes of the figure behind it, fewer and fainter for the plain monsters.
    const int echoes = d.Below(3);
    for (int i = 0; i < echoes; ++i) {
        p.setBrush(QColor(base.red(), base.green(), base.blue(), 70));
        glyph(QPointF(d.Between(kArt.left() + 20, kArt.right() - 20),
                      d.Between(kArt.top() + 20, kArt.bottom() - 20)),
              size * d.Between(0.3, 0.5), d.Between(-40, 40));
    }
    // The shadow uses the figure's own size and turn, 3 right and 4 down, and has to come before
    // the figure that covers most of it.
    p.setBrush(QColor(0, 0, 0, 130));
    glyph(at + QPointF(3, 4), size, turn);
    QLinearGradient fill(at - QPointF(0, size / 2), at + QPointF(0, size / 2));
    fill.setColorAt(0.0, base.lighter(int(d.Between(160, 210))));
    fill.setColorAt(1.0, base.lighter(int(d.Between(100, 130))));
    p.setBrush(fill);
    glyph(at, size, turn);
    // The attribute's sign, small, where the figure leaves room.
    p.setBrush(QColor(255, 255, 255, 90));
    const QPointF corner(d.Next() < 0.5 ? kArt.left() + 16 : kArt.right() - 16, kArt.top() + 16);
    DrawAttributeGlyph(p, c.mainType, corner, 18);
}

void MagicSigil(QPainter& p, Dice& d, QColor base) {
    const QPointF c = kArt.center() + QPointF(d.Between(-10, 10), d.Between(-6, 6));
    const int points = 4 + d.Below(6);
    const double outer = d.Between(40, 58);
    const double inner = outer * d.Between(0.25, 0.6);
    const double turn = d.Between(-90, 0);
    const QColor light = base.lighter(int(d.Between(150, 200)));
    p.setBrush(Qt::NoBrush);
    const int rings = 1 + d.Below(3);
    // Ring radii are 0.7, 0.95 and 1.2 times outer, with alphas of 200, 150 and 100. At the
    // largest outer, 58, the third ring has a radius of 69.6, more than half the window's height
    // of 132, and the clip trims it.
    for (int i = 0; i < rings; ++i) {
        p.setPen(QPen(QColor(light.red(), light.green(), light.blue(), 200 - i * 50),
                      d.Between(1.5, 3.5)));
        p.drawEllipse(c, outer * (0.7 + i * 0.25), outer * (0.7 + i * 0.25));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(Star(c + QPointF(3, 3), outer, inner, points, turn));
    QRadialGradient fill(c, outer);
    fill.setColorAt(0.0, light.lighter(140));
    fill.setColorAt(1.0, light);
    p.setBrush(fill);
    p.drawPath(Star(c, outer, inner, points, turn));
    // Runes orbiting the sigil.
    const int runes = 3 + d.Below(6);
    p.setBrush(light.lighter(120));
    for (int i = 0; i < runes; ++i) {
        // The squares start from the star's own turn and are spread evenly, so they rotate
        // together with it. At 1.12 times outer they lie just beyond its points.
        const QPointF at = Polar(c, outer * 1.12, turn + i * 360.0 / runes);
        p.drawRect(QRectF(at - QPointF(2.5, 2.5), QSizeF(5, 5)));
    }
    p.setBrush(base.darker(200));
    p.drawEllipse(c, inner * 0.45, inner * 0.45);
}

void TrapDevice(QPainter& p, Dice& d, QColor base) {
    const QPointF c = kArt.center() + QPointF(d.Between(-8, 8), d.Between(-6, 6));
    const QColor light = base.lighter(int(d.Between(150, 200)));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    switch (d.Below(4)) {
        case 0: {  // jaws with a seeded bite
            const int teeth = 5 + d.Below(5);
            const double width = d.Between(90, 130), depth = d.Between(20, 34);
            const double left = c.x() - width / 2, step = width / teeth;
            QPainterPath jaw;
            jaw.moveTo(left, c.y() - depth);
            for (int i = 0; i < teeth; ++i) {
                jaw.lineTo(left + (i + 0.5) * step, c.y() - 2);
                jaw.lineTo(left + (i + 1) * step, c.y() - depth);
            }
            jaw.lineTo(left + width, c.y() - depth - 22);
            jaw.lineTo(left, c.y() - depth - 22);
            jaw.closeSubpath();
            p.drawPath(jaw);
            // The flip maps y to 2 * c.y + 4 - y, so tips at c.y - 2 reappear at c.y + 6: the gap
            // is 8 units whatever the depth. The sideways move is half a tooth, 10 units for a
            // width of 100 with five teeth.
            p.drawPath(QTransform().translate(step / 2, 2 * c.y() + 4).scale(1, -1).map(jaw));
            break;
        }
        case 1: {  // a cage with its lock
            const int bars = 4 + d.Below(5);
            const double w = d.Between(70, 110), h = d.Between(70, 100);
            const QRectF cage(c.x() - w / 2, c.y() - h / 2, w, h);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(light, d.Between(2.5, 4.5)));
            p.drawRoundedRect(cage, 6, 6);
            // Starts at 1 because the cage's outline already forms both outer bars: with bars at 4
            // and a width of 80, the inner ones stand at 20, 40 and 60.
            for (int i = 1; i < bars; ++i) {
                const double x = cage.left() + i * w / bars;
                p.drawLine(QPointF(x, cage.top()), QPointF(x, cage.bottom()));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(light.lighter(120));
            p.drawRect(QRectF(c.x() - 9, c.y() - 4, 18, 16));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(light.lighter(120), 3));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
            // this is the upper half of the ellipse, the lock's shackle.
            p.drawArc(QRectF(c.x() - 6, c.y() - 14, 12, 16), 0, 180 * 16);
            break;
        }
        case 2: {  // a net cast over a spiral
            p.save();
            p.translate(c);
            p.rotate(d.Between(-30, 30));
            p.setPen(QPen(light, 1.6));
            const int mesh = 5 + d.Below(4);
            const double span = 120;
            // Runs up to and including mesh so both outer strands are drawn. The factors 0.6 and
            // 0.8 pull the far ends together, which makes the net look slack instead of a plain
            // grid.
            for (int i = 0; i <= mesh; ++i) {
                const double t = -span / 2 + i * span / mesh;
                p.drawLine(QPointF(t, -span / 2), QPointF(t * 0.6, span / 2));
                p.drawLine(QPointF(-span / 2, t), QPointF(span / 2, t * 0.8));
            }
            p.restore();
            QPainterPath spiral;
            spiral.moveTo(c);
            const double turns = d.Between(2, 4);
            // The radius grows by 12 units a turn, so three turns reach about 36 from the centre.
            // The net's rotation has been restored by now and does not affect the spiral.
            for (double t = 0; t < turns * 360; t += 12) spiral.lineTo(Polar(c, t / 360.0 * 12, t));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(light.lighter(130), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(spiral);
            p.setPen(Qt::NoPen);
            break;
        }
        default: {  // a pit ringed with spikes
            const double rx = d.Between(40, 60), ry = d.Between(14, 22);
            const QPointF pit = c + QPointF(0, 20);
            p.setBrush(QColor(0, 0, 0, 200));
            p.drawEllipse(pit, rx, ry);
            p.setBrush(light);
            const int spikes = 6 + d.Below(6);
            for (int i = 0; i < spikes; ++i) {
                // Spreads the spikes from -0.8 to 0.8 of rx, both ends included. With rx at 50 and
                // six spikes they stand 16 apart, from -40 to 40. Dividing by spikes - 1 needs at
                // least two spikes, which the 6 in the count provides.
                const double x = pit.x() - rx * 0.8 + i * (rx * 1.6) / (spikes - 1);
                const double h = d.Between(25, 55);
                QPainterPath spike;
                spike.moveTo(x - 4, pit.y() + 4);
                spike.lineTo(x, pit.y() - h);
                spike.lineTo(x + 4, pit.y() + 4);
                spike.closeSubpath();
                p.drawPath(spike);
            }
            break;
        }
    }
}

// Painted last over the art. The radius is 117 and darkening starts at 0.6 of it, about 70 units
// out: the middle of the top edge, 66 away, stays untouched, while the corners, about 102 away,
// get an alpha near 100.
void Vignette(QPainter& p) {
    QRadialGradient v(kArt.center(), kArt.width() * 0.75);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(v);
    p.drawRect(kArt);
}

// The name fitted to its bar, shrunk as far as it must.
void DrawName(QPainter& p, const QString& name, double right) {
    const QRectF box(kNameBar.left() + 7, kNameBar.top(), right - kNameBar.left() - 10,
                     kNameBar.height());
    // Narrower letters first, then smaller ones.
    double px = 14;
    int stretch = 100;
    QFont f = Font("DejaVu Sans", px, true);
    // Stretch drops from 100 to 72 in steps of 4 before the size moves at all, then the size falls
    // by half a unit down to 7. A name still too wide at 7 is drawn at that size, so the loop ends
    // for any length.
    while (px > 7 && QFontMetricsF(f).horizontalAdvance(name) > box.width()) {
        if (stretch > 72)
            stretch -= 4;
        else
            px -= 0.5;
        f = Font("DejaVu Sans", px, true);
        // Font returns a fresh font each round, so the stretch has to be applied again or the
        // narrowing would be lost.
        f.setStretch(stretch);
    }
    p.setFont(f);
    p.setPen(QColor(0x22, 0x1a, 0x10));
    p.drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
}

void DrawCard(QPainter& p, const CardLook& c, bool small) {
    const CardKind& kind = KindOf(c.cls, c.subKind);
    DrawFrame(p, kind);
    // Everything random on the card comes from this one sequence. Adding, removing or reordering a
    // draw changes all that follow it, and so the look of existing cards. Nothing before the text
    // box draws differently for small, which keeps the art of both sizes the same.
    Dice d(SeedOf(c.name));

    // The attribute roundel at the end of the name bar; Magic and Trap wear their kind's.
    const QPointF roundel(kNameBar.right() - 14, kNameBar.center().y());
    const QColor sign = kind.monster ? AttributeColour(c.mainType) : kind.frame;
    p.setPen(QPen(sign.darker(180), 1.5));
    p.setBrush(sign);
    p.drawEllipse(roundel, 11, 11);
    p.setBrush(QColor(0xfa, 0xf4, 0xe4));
    if (kind.monster)
        DrawAttributeGlyph(p, c.mainType, roundel, 14);
    else if (IsMagic(kind))
        p.drawPath(Star(roundel, 8, 2.5, 4));
    else
        p.drawPath(Star(roundel, 8, 4, 3, 90));
    if (!small) DrawName(p, c.name, roundel.x() - 12);

    if (kind.monster) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x7a, 0x1a));
        // The row grows leftwards from the right. The cap of 12 keeps it on the card: the twelfth
        // star is centred at 176 - 11 * 13.5 = 27.5. A level of zero or less draws none.
        for (int i = 0; i < std::min(c.level, 12); ++i)
            p.drawPath(Star(QPointF(kSheetW - 24 - i * 13.5, 52), 6.5, 2.8, 5));
    } else if (!small) {
        KindTag(p, kind);
    }

    QColor base = kind.monster ? AttributeColour(c.mainType) : kind.frame;
    base = Shifted(base, d.Between(-28, 28), d.Between(0.7, 1.15));
    // Saved before clipping so that restore lifts the clip again; otherwise the text box would not
    // show. The clip lies one unit inside the window because the 2-unit outline reaches that far
    // in.
    p.save();
    p.setClipRect(kArt.adjusted(1, 1, -1, -1));
    Backdrop(p, d, base);
    if (kind.monster)
        MonsterFigure(p, d, c, base);
    else if (IsMagic(kind))
        MagicSigil(p, d, base);
    else
        TrapDevice(p, d, base);
    Vignette(p);
    p.restore();
    // The outline is drawn again to finish the art's cut edge. It needs an empty brush, or the
    // rectangle would paint over the art.
    p.setPen(QPen(kind.frame.darker(200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kArt);

    // The text box: the type on top and the card's values below, lines standing for its text.
    if (small) {
        p.setPen(Qt::NoPen);
        p.setBrush(base.lighter(150));
        p.drawRect(QRectF(kTextBox.left() + 8, kTextBox.top() + 10, kTextBox.width() - 16, 12));
        if (kind.monster) {
            p.setBrush(QColor(0xf2, 0xea, 0xd6));
            DrawTypeGlyph(p, c.subType, QPointF(kTextBox.center().x(), kTextBox.top() + 46), 30);
        }
        return;
    }
    if (kind.monster) {
        p.setPen(QColor(0x22, 0x1a, 0x10));
        p.setFont(Font("DejaVu Sans", 10, true));
        p.drawText(QRectF(kTextBox.left() + 8, kTextBox.top() + 3, kTextBox.width() - 16, 14),
                   Qt::AlignLeft | Qt::AlignVCenter, "[" + c.typeName + "]");
        p.setBrush(AttributeColour(c.mainType).darker(130));
        p.setPen(Qt::NoPen);
        DrawTypeGlyph(p, c.subType, QPointF(kTextBox.right() - 14, kTextBox.top() + 11), 14);
        // Drawn from the dice after the art and only on large cards. Keep such size-dependent
        // draws down here, behind all the shared ones.
        RuledLines(p, kTextBox.top() + 24, 2, 60 + d.Between(0, 80));
        p.setPen(QColor(0x22, 0x1a, 0x10));
        p.setFont(Font("DejaVu Sans", 10, true));
        p.drawText(QRectF(kTextBox.left() + 8, kTextBox.bottom() - 18, kTextBox.width() - 16, 14),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QString("ATK/%1  DEF/%2").arg(c.attack).arg(c.defense));
    } else {
        RuledLines(p, kTextBox.top() + 14, 4, 50 + d.Between(0, 90));
    }
}

}  // namespace

// Points to the first of kCardKindCount entries. Pass these on by reference, since the Magic test
// depends on their addresses.
const CardKind* CardKinds() {
    return kKinds;
}

// The class decides first: 2 and 3 are Magic and Trap whatever the subkind. Any other class is
// taken as a monster, and a subkind not listed falls back to the normal one, so there is always a
// valid entry to return.
const CardKind& KindOf(int cls, int subKind) {
    if (cls == 2) return kKinds[4];
    if (cls == 3) return kKinds[5];
    switch (subKind) {
        case 1:
            return kKinds[1];
        case 2:
        case 12:
            return kKinds[2];
        case 3:
        case 10:
            return kKinds[3];
        default:
            return kKinds[0];
    }
}

// Draws at twice the size and scales down smoothly, which softens edges beyond plain antialiasing.
// Both w and h must be positive, as an empty QImage cannot be painted on. The callback runs once,
// before this returns, so it may capture locals by reference.
QImage RenderCard(int w, int h, const std::function<void(QPainter&)>& draw) {
    QImage big(w * 2, h * 2, QImage::Format_RGB32);
    // The format has no alpha, so the black fill is what shows outside the card's rounded corners.
    big.fill(Qt::black);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each axis has its own factor, so the sheet fills the image exactly; a shape other than 200
    // to 290 stretches the card a little.
    p.scale(big.width() / kSheetW, big.height() / kSheetH);
    draw(p);
    // Painting must be finished before the image is read for scaling.
    p.end();
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Uses no dice, so a kind looks the same each time. The kind must come from the table, since
// KindTag tells Magic by its address.
void DrawPlaceholder(QPainter& p, const CardKind& kind, bool small) {
    DrawFrame(p, kind);
    if (!small) {
        p.setPen(QColor(0x22, 0x1a, 0x10));
        p.setFont(Font("DejaVu Sans", 14, true));
        p.drawText(kNameBar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, kind.label);
    }
    // Level marks for monsters, a kind tag for the others.
    p.setPen(Qt::NoPen);
    if (kind.monster) {
        p.setBrush(QColor(0xf0, 0x7a, 0x1a));
        // Four plain discs, 17 units apart from the right, stand in for a level, as a placeholder
        // has no card to take one from.
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(kSheetW - 24 - i * 17, 52), 6, 6);
    } else if (!small) {
        KindTag(p, kind);
    }
    p.save();
    p.setClipRect(kArt.adjusted(1, 1, -1, -1));
    DrawKindEmblem(p, kind, kArt);
    p.restore();
    if (!small) RuledLines(p, kTextBox.top() + 14, 4, 90);
}

QImage DrawCardPicture(const CardLook& card, bool small) {
    const int w = small ? kSmallW : kLargeW, h = small ? kSmallH : kLargeH;
    return RenderCard(w, h, [&](QPainter& p) { DrawCard(p, card, small); });
}

}  // namespace vantor::pictures
