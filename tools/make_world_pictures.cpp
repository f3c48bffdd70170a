// Draws the pictures of the world outside the duels into a character-picture folder: the city
// map, the new-game host and the story's backgrounds. Runs at build time and needs no display.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "pictures/picture_kit.h"

namespace {

using vantor::pictures::Dice;

// The soft halo, three times the lantern's radius, goes down first so that the solid disc painted
// last stays crisp on top of it. The halo's alpha falls from 170 to 0 at its rim, which leaves no
// visible edge. On return the painter has no pen and a pale gold brush.
void Lantern(QPainter& p, QPointF at, double size) {
    QRadialGradient glow(at, size * 3);
    glow.setColorAt(0.0, QColor(0xff, 0xd0, 0x60, 170));
    glow.setColorAt(1.0, QColor(0xff, 0xa0, 0x20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size * 3, size * 3);
    p.setBrush(QColor(0xff, 0xe2, 0x8a));
    p.drawEllipse(at, size, size);
}

// Harrowmere seen from above: the bay, the river, the walls, the districts and the nine
// lanterns on their hills.
QImage CityMap() {
    // The shapes below are placed by fixed pixel numbers for 720 x 464, and few of them use w and
    // h. A new size would stretch the land and the scatter of houses but leave the river, the wall
    // and the lanterns where they are.
    const int w = 720, h = 464;
    // QImage leaves the pixels of a new image unset, so the land must cover the whole picture
    // before any half-transparent paint is blended over it.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient land(0, 0, w, h);
    land.setColorAt(0.0, QColor(0x3d, 0x4a, 0x2c));
    land.setColorAt(1.0, QColor(0x2a, 0x33, 0x1f));
    p.fillRect(img.rect(), land);

    // The bay along the bottom right and the river that crosses the city.
    QPainterPath bay;
    // The shore runs from (720, 250) on the right edge to (520, 464) on the bottom edge. The line
    // to the corner and the closing side then follow the picture's edges, so the shape fills as
    // water.
    bay.moveTo(w, 250);
    bay.cubicTo(620, 300, 660, 420, 520, h);
    bay.lineTo(w, h);
    bay.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x3a, 0x5a));
    p.drawPath(bay);
    QPainterPath river;
    river.moveTo(0, 150);
    river.cubicTo(180, 120, 260, 300, 420, 260);
    river.cubicTo(520, 236, 580, 300, 640, 320);
    // The river is an open line, drawn by an 18-pixel pen. The brush has to be off, because Qt
    // fills an open path as if its ends were joined, which would turn the land between the bends
    // to water.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x27, 0x4b, 0x70), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);

    // Blocks of houses, scattered but the same in every build.
    Dice dice(4711);
    for (int i = 0; i < 260; ++i) {
        // Each draw has its own initializer, so the order x, y, width, height is fixed by the
        // language. The houses share one sequence of numbers, and one draw more or less in this
        // loop would move the houses that come after it.
        const double x = dice.Next() * w, y = dice.Next() * h;
        const double bw = 6 + dice.Next() * 14, bh = 5 + dice.Next() * 10;
        // The shade starts at 0x6a, which is 106, so the darkest house is (106, 88, 66).
        // Subtracting 18 and 40 gives a warm brown and keeps green and blue well above zero.
        const int shade = 0x6a + int(dice.Next() * 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shade, shade - 18, shade - 40));
        p.drawRect(QRectF(x, y, bw, bh));
    }

    // The city wall.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x84), 5));
    // This box has its centre at (340, 230) and radii of 300 and 200. The streets below use the
    // same three values, so that they end on the wall. Change them together.
    p.drawEllipse(QRectF(40, 30, 600, 400));

    // Streets from the old square to the gates.
    p.setPen(QPen(QColor(0xc9, 0xb9, 0x90, 200), 3));
    const QPointF square(340, 230);
    for (int gate = 0; gate < 8; ++gate) {
        // The eight streets lie 45 degrees apart, turned by 0.3 radians so that none runs level or
        // upright. For gate 0 the offset is (300 * 0.955, 200 * 0.296), about (287, 59), so the
        // street ends near (627, 289), on the wall.
        const double a = gate * M_PI / 4 + 0.3;
        p.drawLine(square, square + QPointF(300 * std::cos(a), 200 * std::sin(a)));
    }

    // These are drawn after the houses, wall and streets, so nothing of the city covers a lantern.
    // The array's size is fixed: a missing entry would become a lantern at (0, 0), and a tenth
    // would not compile.
    const QPointF lanterns[9] = {{120, 350}, {280, 400}, {420, 330}, {580, 400}, {620, 260},
                                 {360, 90},  {600, 120}, {100, 200}, {110, 110}};
    for (const QPointF& at : lanterns) Lantern(p, at, 5);

    // A compass rose in the corner.
    const QPointF rose(660, 60);
    p.setPen(QPen(QColor(0xe8, 0xdc, 0xb8), 2));
    p.drawLine(rose + QPointF(0, -30), rose + QPointF(0, 30));
    p.drawLine(rose + QPointF(-30, 0), rose + QPointF(30, 0));
    QFont f("DejaVu Sans");
    // A size in pixels keeps the letter the same whatever screen resolution Qt assumes. A point
    // size would depend on it.
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    // The text takes its colour from the pen set for the rose. Its box spans y 8 to 26, four
    // pixels above the tip of the upper arm at y 30, and is centred on the rose's x.
    p.drawText(QRectF(rose.x() - 10, rose.y() - 52, 20, 18), Qt::AlignCenter, "N");
    return img;
}

// The keeper of the Lantern Hall: a hooded figure holding up a lantern.
QImage Host() {
    const int w = 160, h = 200;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0.0, QColor(0x1a, 0x12, 0x2e));
    back.setColorAt(1.0, QColor(0x07, 0x05, 0x10));
    p.fillRect(img.rect(), back);
    // The lantern comes before the figure so that the cloak and hood cover its halo, which reaches
    // 24 pixels from the centre. The arm drawn at the end stops just under the bright disc.
    Lantern(p, QPointF(118, 70), 8);

    // Cloak and hood.
    QPainterPath cloak;
    cloak.moveTo(30, h);
    cloak.cubicTo(36, 130, 50, 100, 80, 96);
    cloak.cubicTo(110, 100, 124, 130, 130, h);
    cloak.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x1e, 0x2a));
    p.drawPath(cloak);
    p.setBrush(QColor(0x4a, 0x16, 0x22));
    // The hood is a dark oval, and the smaller face goes on top with its centre six pixels lower.
    // That leaves a rim of 18 pixels above the brow but 6 below the chin, so the face seems to
    // look out from under the cloth.
    p.drawEllipse(QPointF(80, 74), 30, 34);
    p.setBrush(QColor(0xe6, 0xc4, 0xa0));
    p.drawEllipse(QPointF(80, 80), 18, 22);
    // Eyes and the arm raised to the lantern.
    p.setBrush(QColor(0x20, 0x18, 0x10));
    p.drawEllipse(QPointF(73, 78), 2.2, 2.2);
    p.drawEllipse(QPointF(87, 78), 2.2, 2.2);
    p.setPen(QPen(QColor(0x5a, 0x1e, 0x2a), 10, Qt::SolidLine, Qt::RoundCap));
    // The arm is one thick line in the cloak's colour. With a 10-pixel pen its round end reaches
    // up to y 81, three pixels short of the lantern's disc, whose lowest point is y 78.
    p.drawLine(QPointF(104, 130), QPointF(118, 86));
    return img;
}

// The story's backgrounds: painted scenes of 601 x 249 pixels, the size of the story window's
// picture, in the palette of the map: dusk blues, lantern gold, harbour greens.
constexpr int kSceneW = 601;
// Several scenes write 601 and 249, or positions worked out from them, as plain numbers. Changing
// these two constants alone would resize the canvas and not those shapes.
constexpr int kSceneH = 249;

// The black fill gives defined pixels to parts a scene has not yet painted, since a new QImage
// does not clear itself. The scenes below start from this canvas and paint from back to front.
QImage Canvas() {
    QImage img(kSceneW, kSceneH, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Nothing is painted below `until`, so the canvas stays black there. Scenes that pass a shorter
// sky start their water at that same height, as the lock gates do with 140 for both. Room
// interiors use the same gradient as a plain back wall.
void Sky(QPainter& p, QColor top, QColor bottom, double until = kSceneH) {
    QLinearGradient g(0, 0, 0, until);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillRect(QRectF(0, 0, kSceneW, until), g);
}

// A star takes three numbers from the caller's dice: brightness, then the two for its place. The
// dice is shared with whatever the scene draws next, so a new star count also changes the houses
// or waves that follow.
void Stars(QPainter& p, Dice& dice, int count, double below) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const int a = 90 + int(dice.Next() * 150);
        p.setBrush(QColor(0xf4, 0xf0, 0xdc, a));
        p.drawEllipse(QPointF(dice.Next() * kSceneW, dice.Next() * below), 0.9, 0.9);
    }
}

// The rim is the same colour with alpha 0, so the light fades without shifting towards another
// hue. The painter is left with no pen and this gradient as its brush, so a caller must set a new
// brush before it fills its next shape.
void Glow(QPainter& p, QPointF at, double radius, QColor color) {
    QRadialGradient g(at, radius);
    g.setColorAt(0.0, color);
    QColor edge = color;
    edge.setAlpha(0);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

// The halo has four times the moon's radius and a low alpha. It is painted first so that it does
// not tint the solid disc.
void Moon(QPainter& p, QPointF at, double r) {
    Glow(p, at, r * 4, QColor(0xd8, 0xe0, 0xf0, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xea, 0xd8));
    p.drawEllipse(at, r, r);
}

// A flame as a teardrop, gold at the heart; `low` burns smaller and redder.
void Flame(QPainter& p, QPointF base, double size, bool low = false) {
    // `base` is the middle of the flame's foot, and the flame grows upwards, which means towards
    // smaller y. Size 10 gives a flame 10 wide at the foot and 18 high, or 9 high when it burns
    // low. The halo is centred at 40 percent of the height.
    const double h = low ? size * 0.9 : size * 1.8;
    Glow(p, base - QPointF(0, h * 0.4), size * (low ? 2.2 : 4),
         low ? QColor(0xd0, 0x60, 0x20, 120) : QColor(0xff, 0xc8, 0x50, 150));
    QPainterPath f;
    f.moveTo(base + QPointF(-size * 0.5, 0));
    // The two curves mirror each other and meet at the tip. Both have a control point straight
    // below it, at 70 percent of the height, which draws the sides together into a sharp point
    // instead of a round top.
    f.cubicTo(base + QPointF(-size * 0.6, -h * 0.5), base + QPointF(0, -h * 0.7),
              base + QPointF(0, -h));
    f.cubicTo(base + QPointF(0, -h * 0.7), base + QPointF(size * 0.6, -h * 0.5),
              base + QPointF(size * 0.5, 0));
    f.closeSubpath();
    // The gradient runs from foot to tip, so stop 0 is the colour at the foot: pale gold for a
    // full flame and dark red for a low one.
    QLinearGradient g(base, base - QPointF(0, h));
    g.setColorAt(0.0, low ? QColor(0xc0, 0x40, 0x10) : QColor(0xff, 0xf0, 0xb0));
    g.setColorAt(1.0, low ? QColor(0x80, 0x20, 0x08) : QColor(0xff, 0x90, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(f);
}

// A lantern tower: a tapering shaft, an open cage at the top and its flame.
void Tower(QPainter& p, double x, double baseY, double w, double h, QColor stone, bool lit = true,
           bool low = false) {
    // `x` is the tower's axis, `baseY` its foot and `h` the shaft alone; cage and cap add another
    // `w` on top. With w 64, h 118 and baseY 200 the shaft ends at y 82, about 46 wide, and the
    // cap's point is at y 18.
    QPainterPath shaft;
    shaft.moveTo(x - w / 2, baseY);
    shaft.lineTo(x - w * 0.36, baseY - h);
    shaft.lineTo(x + w * 0.36, baseY - h);
    shaft.lineTo(x + w / 2, baseY);
    shaft.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(shaft);
    const double top = baseY - h;
    // The flame goes in before the bars and the cap, so that they pass in front of it and it looks
    // caged. It scales with the tower: for w 64 it is about 25 high, inside a cage of 35.
    if (lit) Flame(p, QPointF(x, top - 4), w * 0.22, low);
    p.setPen(QPen(stone.darker(130), 2));
    // The three bars lean inwards, from 0.3 of the width at the foot to 0.2 under the cap; the
    // middle one stands upright.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(x + i * w * 0.3, top), QPointF(x + i * w * 0.2, top - w * 0.55));
    p.setPen(Qt::NoPen);
    QPainterPath cap;
    cap.moveTo(x - w * 0.42, top - w * 0.55);
    cap.lineTo(x, top - w * 1.0);
    cap.lineTo(x + w * 0.42, top - w * 0.55);
    cap.closeSubpath();
    p.setBrush(stone.darker(120));
    p.drawPath(cap);
}

// A row of houses in silhouette with steep roofs and a few lit windows.
void Roofs(QPainter& p, Dice& dice, double baseY, double minH, double maxH, QColor color,
           double windows = 0.3) {
    // The row starts left of the picture and runs past its right edge, so that neither side ends
    // in a gap. A house is at least 26 wide, which moves x on at each turn and ends the loop.
    double x = -10;
    while (x < kSceneW + 10) {
        const double w = 26 + dice.Next() * 40;
        const double h = minH + dice.Next() * (maxH - minH);
        QPainterPath house;
        house.moveTo(x, baseY);
        house.lineTo(x, baseY - h);
        // The ridge rises 0.45 of the house's width above its walls, so a house can stand taller
        // than `maxH`, which limits the walls alone.
        house.lineTo(x + w / 2, baseY - h - w * 0.45);
        house.lineTo(x + w, baseY - h);
        house.lineTo(x + w, baseY);
        house.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(house);
        // The chimney is filled with the brush still set from the house, so the two merge into one
        // silhouette. Its draw is made whether or not a chimney follows.
        if (dice.Next() < 0.4) p.drawRect(QRectF(x + w * 0.7, baseY - h - w * 0.5, 5, w * 0.3));
        // Window slots start 8 below the eaves and must lie more than 10 above the ground, so
        // walls of 18 or less have none. A number is drawn for each slot, lit or not. `windows`
        // can therefore be changed, even to 0, without moving the houses.
        for (double wy = baseY - h + 8; wy < baseY - 10; wy += 14)
            for (double wx = x + 6; wx < x + w - 8; wx += 12)
                if (dice.Next() < windows) {
                    p.setBrush(QColor(0xf0, 0xb8, 0x50, 200));
                    p.drawRect(QRectF(wx, wy, 4, 6));
                    p.setBrush(color);
                }
        x += w + dice.Next() * 4;
    }
}

// `near` is the colour at the picture's bottom edge and `far` the one at the horizon, `top`. The
// water is opaque and reaches the bottom, so it hides what was painted there earlier.
void Water(QPainter& p, Dice& dice, double top, QColor near, QColor far) {
    QLinearGradient g(0, top, 0, kSceneH);
    g.setColorAt(0.0, far);
    g.setColorAt(1.0, near);
    p.fillRect(QRectF(0, top, kSceneW, kSceneH - top), g);
    for (int i = 0; i < 70; ++i) {
        const double y = top + 3 + dice.Next() * (kSceneH - top);
        const double x = dice.Next() * kSceneW;
        // Ripples grow longer towards the viewer. With `top` at 140, a ripple at y 195 is halfway
        // down, so the factor is 55 / 110 and its length is 8 to 23 pixels. Close to the horizon
        // it stays near 8.
        const double len = 8 + dice.Next() * 30 * (y - top) / (kSceneH - top + 1);
        p.setPen(QPen(QColor(0xff, 0xff, 0xff, 26 + int(dice.Next() * 30)), 1));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

// A flame's trembling reflection on water below it.
void Reflection(QPainter& p, double x, double top, double length, QColor color) {
    // Twelve strokes widen from 2 to 9.7 pixels on their left side while the alpha falls from 110
    // to 22. The sideways sway comes from a sine of the index and not from dice, so a reflection
    // can be added without changing the random shapes around it. The alpha of the colour passed in
    // is replaced.
    for (int i = 0; i < 12; ++i) {
        const double y = top + i * length / 12;
        const double half = 2 + i * 0.7;
        const double sway = 2.5 * std::sin(i * 1.7);
        QColor c = color;
        c.setAlpha(110 - i * 8);
        p.setPen(QPen(c, 1.5));
        p.drawLine(QPointF(x + sway - half, y), QPointF(x + sway + half * (i % 2 ? 0.5 : 1), y));
    }
}

// A streak slants 7 pixels to the left over 18 down, so some starting points are taken beyond the
// right edge to let rain enter from that side.
void Rain(QPainter& p, Dice& dice, int count, int alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = dice.Next() * (kSceneW + 60), y = dice.Next() * kSceneH;
        p.setPen(QPen(QColor(0xb0, 0xc0, 0xd8, alpha), 1));
        p.drawLine(QPointF(x, y), QPointF(x - 7, y + 18));
    }
}

// Courses of stone across a rectangle.
void Masonry(QPainter& p, const QRectF& r, QColor stone, double course = 14) {
    p.fillRect(r, stone);
    p.setPen(QPen(stone.darker(135), 1));
    // Odd rows start one course further in, so the upright joints do not line up from row to row.
    // A stone is 2.2 courses long: with a course of 14 that is about 31 pixels.
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += course, ++row) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        // The joints are cut at the rectangle's bottom when the last row is not a full course. A
        // wall from y 60 to 249 with courses of 15 has its last row at 240, and its joints stop at
        // 249 instead of 255.
        for (double x = r.left() + (row % 2 ? course : 0); x < r.right(); x += course * 2.2)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + course, r.bottom())));
    }
}

// A hooded figure seen from behind or the front, as a dark shape.
void Hooded(QPainter& p, double x, double baseY, double h, QColor cloak) {
    // All points are shares of the height `h`, measured up from the feet at (x, baseY). The hood's
    // control points lie at 1.02 h but the curve does not reach them: its top is at 0.97 h, about
    // 107 pixels for a figure of 110.
    QPainterPath body;
    body.moveTo(x - h * 0.28, baseY);
    body.cubicTo(x - h * 0.26, baseY - h * 0.5, x - h * 0.2, baseY - h * 0.7, x - h * 0.12,
                 baseY - h * 0.82);
    body.cubicTo(x - h * 0.12, baseY - h * 1.02, x + h * 0.12, baseY - h * 1.02, x + h * 0.12,
                 baseY - h * 0.82);
    body.cubicTo(x + h * 0.2, baseY - h * 0.7, x + h * 0.26, baseY - h * 0.5, x + h * 0.28, baseY);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cloak);
    p.drawPath(body);
    // A factor of 200 halves the brightness, so the opening of the hood is a darker oval and no
    // face has to be drawn.
    p.setBrush(cloak.darker(200));
    p.drawEllipse(QPointF(x, baseY - h * 0.85), h * 0.06, h * 0.075);
}

void Chain(QPainter& p, QPointF from, QPointF to, QColor metal) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // One link takes 9 pixels. From (150, 106) to (190, 200) the length is about 102, which gives
    // 11 links, centred in equal parts of the line. A span under 9 pixels gives 0 links, and the
    // loop that divides by `links` does not run.
    const int links = int(len / 9);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < links; ++i) {
        const QPointF at = from + d * ((i + 0.5) / links);
        p.setPen(QPen(metal, 2));
        // Links alternate between a tall oval seen from the side and a flat one seen from the
        // front. The ovals are not turned with the line, so a chain looks best when it hangs
        // steeply.
        if (i % 2)
            p.drawEllipse(at, 2.0, 5.0);
        else
            p.drawEllipse(at, 5.0, 2.5);
    }
}

// The humps of the harbour serpent breaking the water.
void Serpent(QPainter& p, double x, double waterY, double scale, QColor skin) {
    p.setPen(Qt::NoPen);
    // The humps go off to the right, 46 pixels apart at scale 1, with radii of 18, 15, 12 and 9,
    // so the back seems to sink away. `x` is the centre of the largest hump.
    for (int i = 0; i < 4; ++i) {
        const double cx = x + i * 46 * scale, r = (18 - i * 3) * scale;
        QPainterPath hump;
        hump.moveTo(cx - r, waterY);
        hump.cubicTo(cx - r, waterY - r * 1.3, cx + r, waterY - r * 1.3, cx + r, waterY);
        hump.closeSubpath();
        p.setBrush(skin);
        p.drawPath(hump);
        p.setBrush(skin.lighter(140));
        p.drawEllipse(QPointF(cx, waterY - r * 0.9), r * 0.2, r * 0.12);
    }
    // The head rising from the water.
    QPainterPath head;
    // The neck leaves the water between x - 40 and x - 22, to the left of the first hump, which
    // begins at x - 18. The gap of 4 pixels lets water show between the two.
    head.moveTo(x - 40 * scale, waterY);
    head.cubicTo(x - 44 * scale, waterY - 40 * scale, x - 30 * scale, waterY - 56 * scale,
                 x - 12 * scale, waterY - 52 * scale);
    head.lineTo(x - 4 * scale, waterY - 46 * scale);
    head.cubicTo(x - 20 * scale, waterY - 40 * scale, x - 26 * scale, waterY - 20 * scale,
                 x - 22 * scale, waterY);
    head.closeSubpath();
    p.setBrush(skin);
    p.drawPath(head);
    p.setBrush(QColor(0xe8, 0xf0, 0x90));
    p.drawEllipse(QPointF(x - 18 * scale, waterY - 48 * scale), 2.0 * scale, 1.6 * scale);
}

// `h` is the wax alone. The flame of size 3 adds about 5 pixels, starting one pixel above the wax.
void Candle(QPainter& p, double x, double baseY, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xdc, 0xc0));
    p.drawRect(QRectF(x - 3, baseY - h, 6, h));
    Flame(p, QPointF(x, baseY - h - 1), 3);
}

// Light falling through water in slanting beams.
void Beams(QPainter& p, Dice& dice, int count, QColor color) {
    for (int i = 0; i < count; ++i) {
        const double x = dice.Next() * kSceneW;
        QPainterPath beam;
        // A beam is 14 wide at the surface and 40 at the bottom, and slants to the right on the
        // way down. Its colour fades to alpha 0 at the picture's foot, and beams that cross look
        // brighter because they are blended one over the other.
        beam.moveTo(x, 0);
        beam.lineTo(x + 14, 0);
        beam.lineTo(x + 60, kSceneH);
        beam.lineTo(x + 20, kSceneH);
        beam.closeSubpath();
        QLinearGradient g(0, 0, 0, kSceneH);
        g.setColorAt(0.0, color);
        QColor end = color;
        end.setAlpha(0);
        g.setColorAt(1.0, end);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(beam);
    }
}

void Bubbles(QPainter& p, Dice& dice, int count) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        p.setPen(QPen(QColor(0xd0, 0xf0, 0xe8, 80 + int(dice.Next() * 80)), 1));
        const double r = 1 + dice.Next() * 3;
        p.drawEllipse(QPointF(dice.Next() * kSceneW, dice.Next() * kSceneH), r, r);
    }
}

// Carved marks on stone: short strokes in rows, no letters of any script.
void Carvings(QPainter& p, Dice& dice, const QRectF& r, QColor color) {
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    // Marks stand 14 apart in rows of 16. The table stone in the rune room, 100 x 20 at (250,
    // 186), gets one row at y 194 with six marks. A rectangle 14 high or less gets none.
    for (double y = r.top() + 8; y < r.bottom() - 6; y += 16)
        for (double x = r.left() + 8; x < r.right() - 8; x += 14) {
            // The angle stays between 0 and half a turn, where the sine is not negative, so a
            // stroke runs down from its row and does not reach into the one above.
            const double a = dice.Next() * M_PI;
            p.drawLine(QPointF(x, y), QPointF(x + 6 * std::cos(a), y + 8 * std::sin(a)));
            if (dice.Next() < 0.5) p.drawLine(QPointF(x + 3, y), QPointF(x + 3, y + 9));
        }
}

// 1: the Lantern Hall's steps at dusk, the tower and its flame above.
QImage HallSteps() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each scene seeds its own dice, so a change to the draws in one picture leaves the others as
    // they were. Within a scene, the order of the calls that use the dice is part of the picture.
    Dice dice(101);
    Sky(p, QColor(0x1c, 0x22, 0x4a), QColor(0xd0, 0x78, 0x48));
    Stars(p, dice, 30, 70);
    Roofs(p, dice, 200, 30, 70, QColor(0x2a, 0x22, 0x30), 0.2);
    Tower(p, 300, 200, 64, 118, QColor(0x3a, 0x30, 0x3c));
    // The Hall's front and its broad steps.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x44, 0x38, 0x40));
    // The front spans y 150 to 210 and is painted over the tower, whose foot is at y 200, so the
    // tower seems to rise from behind the Hall.
    p.drawRect(QRectF(180, 150, 240, 60));
    p.setBrush(QColor(0xf0, 0xb0, 0x50));
    p.drawRect(QRectF(285, 168, 30, 42));
    // Each step lies 8 lower and reaches 24 further out on both sides, and is a little darker. The
    // fifth spans y 242 to 250, just past the bottom edge, so no strip is left under the stairs.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(0x60 - i * 6, 0x54 - i * 6, 0x58 - i * 6));
        p.drawRect(QRectF(160 - i * 24, 210 + i * 8, 280 + i * 48, 8));
    }
    return img;
}

// 2: Marta's glassworks: furnace glow, panes on racks.
QImage Glassworks() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(102);
    Sky(p, QColor(0x24, 0x14, 0x10), QColor(0x40, 0x24, 0x14));
    Masonry(p, QRectF(0, 0, kSceneW, 200), QColor(0x3a, 0x26, 0x1c), 16);
    // The furnace mouth.
    Glow(p, QPointF(420, 150), 150, QColor(0xff, 0x80, 0x20, 140));
    QPainterPath arch;
    arch.moveTo(370, 200);
    arch.lineTo(370, 140);
    // Qt counts angles anticlockwise from the right, so 180 with a sweep of -180 goes from the
    // left end over the top to the right. The box's middle, y 140, must match the end of the side
    // line, or a connecting line appears. The other arched openings are built the same way.
    arch.arcTo(QRectF(370, 100, 100, 80), 180, -180);
    arch.lineTo(470, 200);
    arch.closeSubpath();
    QRadialGradient fire(QPointF(420, 170), 60);
    fire.setColorAt(0.0, QColor(0xff, 0xf0, 0xa0));
    fire.setColorAt(1.0, QColor(0xe0, 0x50, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(arch);
    // The floor is opaque and comes after the furnace, so it cuts the glow off at y 200. The racks
    // follow later, because their posts stand on the floor down to y 215.
    p.fillRect(QRectF(0, 200, kSceneW, 49), QColor(0x20, 0x14, 0x10));
    // Racks of panes catching the light.
    for (int r = 0; r < 2; ++r) {
        const double x0 = 30 + r * 150;
        p.setPen(QPen(QColor(0x1a, 0x10, 0x0c), 4));
        p.drawLine(QPointF(x0, 80), QPointF(x0, 215));
        p.drawLine(QPointF(x0 + 120, 80), QPointF(x0 + 120, 215));
        for (int i = 0; i < 6; ++i) {
            const double x = x0 + 10 + i * 18;
            // The gradient moves with the pane's x, so the six panes of a rack show the same warm
            // band. One gradient for the whole rack would colour each pane differently.
            QLinearGradient g(x, 90, x + 14, 200);
            g.setColorAt(0.0, QColor(0xa0, 0xd0, 0xe0, 110));
            g.setColorAt(0.5, QColor(0xff, 0xc0, 0x70, 150));
            g.setColorAt(1.0, QColor(0x60, 0x90, 0xa0, 90));
            p.setPen(QPen(QColor(0xe0, 0xf0, 0xf0, 120), 1));
            p.setBrush(g);
            p.drawRect(QRectF(x, 92 + (i % 2) * 6, 12, 110));
        }
    }
    return img;
}

// 3: slate roofs at night, birds on a chimney, the tower beyond.
QImage RooftopsAtNight() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(103);
    Sky(p, QColor(0x0a, 0x10, 0x28), QColor(0x2a, 0x36, 0x5a));
    Stars(p, dice, 90, 150);
    Moon(p, QPointF(90, 50), 16);
    Tower(p, 470, 170, 40, 110, QColor(0x1e, 0x22, 0x34));
    // These houses have walls at least 20 high on a base of y 190, so their eaves are at y 170 or
    // above. That puts the foot of the tower, at y 170, behind the row.
    Roofs(p, dice, 190, 20, 40, QColor(0x18, 0x1c, 0x2c), 0.15);
    // Slate roofs close by, seen from above the ridge.
    QPainterPath near;
    near.moveTo(0, 249);
    near.lineTo(0, 200);
    near.lineTo(200, 170);
    near.lineTo(380, 215);
    near.lineTo(601, 190);
    near.lineTo(601, 249);
    near.closeSubpath();
    QLinearGradient slate(0, 170, 0, 249);
    slate.setColorAt(0.0, QColor(0x3a, 0x44, 0x5a));
    slate.setColorAt(1.0, QColor(0x14, 0x18, 0x24));
    p.setPen(Qt::NoPen);
    p.setBrush(slate);
    p.drawPath(near);
    // The chimney and its birds.
    p.setBrush(QColor(0x2a, 0x24, 0x28));
    p.drawRect(QRectF(180, 128, 26, 48));
    p.setBrush(QColor(0x10, 0x10, 0x16));
    for (int i = 0; i < 4; ++i) {
        const double x = 184 + i * 7;
        p.drawEllipse(QPointF(x, 122), 3.5, 5);
        p.drawEllipse(QPointF(x + 1.5, 116), 2.2, 2.2);
    }
    // A bird in flight across the moon.
    p.setPen(QPen(QColor(0x10, 0x10, 0x16), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath wing;
    // The wings meet at (90, 52), almost on the moon's centre at (90, 50), so the bird shows dark
    // against the disc. Moving the moon means moving this path too.
    wing.moveTo(70, 52);
    wing.quadTo(80, 42, 90, 52);
    wing.quadTo(100, 42, 110, 52);
    p.drawPath(wing);
    return img;
}

// 4: the Tallow Gate at night, one lamp, a hooded shape.
QImage TallowGate() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(104);
    Sky(p, QColor(0x06, 0x08, 0x14), QColor(0x16, 0x1a, 0x2a));
    Stars(p, dice, 40, 100);
    Masonry(p, QRectF(0, 60, 230, 189), QColor(0x26, 0x24, 0x2a), 15);
    Masonry(p, QRectF(371, 60, 230, 189), QColor(0x26, 0x24, 0x2a), 15);
    // The gate's arch, dark beyond.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x24, 0x2a));
    p.drawRect(QRectF(230, 60, 141, 40));
    QPainterPath mouth;
    mouth.moveTo(240, 249);
    mouth.lineTo(240, 130);
    mouth.arcTo(QRectF(240, 90, 121, 80), 180, -180);
    mouth.lineTo(361, 249);
    mouth.closeSubpath();
    p.setBrush(QColor(0x05, 0x05, 0x0a));
    p.drawPath(mouth);
    // The lamp on its bracket and its pool of light.
    Glow(p, QPointF(212, 110), 110, QColor(0xf0, 0xb0, 0x50, 90));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 3));
    p.drawLine(QPointF(230, 100), QPointF(212, 100));
    Flame(p, QPointF(212, 116), 4);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 228, kSceneW, 21), QColor(0x1c, 0x1a, 0x1c));
    // The figure is painted last, with its feet at y 232, four pixels onto the pavement that
    // starts at y 228. That makes it stand in front of the dark arch.
    Hooded(p, 300, 232, 110, QColor(0x3c, 0x3c, 0x44));
    return img;
}

// 5: the Brackwater lock gates, chains and grey river.
QImage LockGates() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(105);
    Sky(p, QColor(0x5a, 0x64, 0x70), QColor(0xa0, 0xa4, 0xa4), 140);
    Roofs(p, dice, 140, 14, 30, QColor(0x4a, 0x50, 0x58), 0.0);
    Water(p, dice, 140, QColor(0x3a, 0x44, 0x48), QColor(0x70, 0x7a, 0x7c));
    // Two great timber gates meeting in a shallow V, stone walls on either side.
    Masonry(p, QRectF(0, 100, 90, 149), QColor(0x5c, 0x58, 0x50), 14);
    Masonry(p, QRectF(511, 100, 90, 149), QColor(0x5c, 0x58, 0x50), 14);
    p.setPen(Qt::NoPen);
    for (int side = 0; side < 2; ++side) {
        QPainterPath gate;
        const double x0 = side ? 511 : 90, x1 = 300;
        gate.moveTo(x0, 110);
        gate.lineTo(x1, 124);
        gate.lineTo(x1, 200);
        gate.lineTo(x0, 200);
        gate.closeSubpath();
        p.setBrush(QColor(0x4a, 0x36, 0x24));
        p.drawPath(gate);
        p.setPen(QPen(QColor(0x30, 0x22, 0x16), 2));
        for (int i = 1; i < 6; ++i) {
            // Works for both leaves: on the right one x1 - x0 is -211, so the planks step
            // leftwards from the wall. Plank 3 there is at 511 - 105.5, which is 405.5. The
            // plank's top follows the leaf's slope of 14 pixels, staying 2 below its edge.
            const double x = x0 + (x1 - x0) * i / 6;
            p.drawLine(QPointF(x, 112 + 14 * i / 6.0), QPointF(x, 200));
        }
        // The plank pen has to be taken off again, or the second leaf and the balance beams would
        // be drawn with an outline.
        p.setPen(Qt::NoPen);
    }
    // The balance beams and their chains.
    p.setBrush(QColor(0x36, 0x28, 0x1a));
    p.drawRect(QRectF(20, 96, 200, 10));
    p.drawRect(QRectF(381, 96, 200, 10));
    Chain(p, QPointF(150, 106), QPointF(190, 200), QColor(0x90, 0x90, 0x98));
    Chain(p, QPointF(450, 106), QPointF(410, 200), QColor(0x90, 0x90, 0x98));
    return img;
}

// 6: the Hall's ledger room: desk, open ledger, candles.
QImage LedgerRoom() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(106);
    Sky(p, QColor(0x2a, 0x1c, 0x14), QColor(0x14, 0x0c, 0x08));
    // Shelves of ledgers along the back wall.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 30 + shelf * 50;
        p.fillRect(QRectF(20, y + 40, 561, 5), QColor(0x3a, 0x24, 0x14));
        // The step is made in the body because it depends on the book's random width. A book's top
        // is found from its height, so books of 28 to 38 pixels stand on the same board at y + 40.
        for (double x = 24; x < 575;) {
            const double w = 8 + dice.Next() * 8, h = 28 + dice.Next() * 10;
            const int shade = 0x40 + int(dice.Next() * 50);
            p.fillRect(QRectF(x, y + 40 - h, w, h), QColor(shade + 20, shade / 2 + 10, shade / 3));
            x += w + 1;
        }
    }
    // The candlelight is blended over the shelves before the desk is drawn, so it warms the back
    // wall and leaves the desk and pages in their own colours.
    Glow(p, QPointF(300, 180), 190, QColor(0xff, 0xb0, 0x50, 90));
    // The desk and the open ledger.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x2c, 0x18));
    p.drawRect(QRectF(120, 196, 361, 53));
    QPainterPath left, right;
    left.moveTo(300, 200);
    left.quadTo(250, 188, 200, 196);
    left.lineTo(210, 170);
    left.quadTo(255, 162, 300, 174);
    left.closeSubpath();
    // The right page mirrors the left about x 300: 200 becomes 400, 210 becomes 390 and 250
    // becomes 350. The ruled lines below mirror in the same way, so change both halves together.
    right.moveTo(300, 200);
    right.quadTo(350, 188, 400, 196);
    right.lineTo(390, 170);
    right.quadTo(345, 162, 300, 174);
    right.closeSubpath();
    p.setBrush(QColor(0xee, 0xe2, 0xc4));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x60), 1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(218, 178 + i * 4), QPointF(290, 180 + i * 4));
        p.drawLine(QPointF(310, 180 + i * 4), QPointF(382, 178 + i * 4));
    }
    Candle(p, 170, 196, 26);
    Candle(p, 432, 196, 20);
    Candle(p, 448, 196, 32);
    return img;
}

// 7: the tower's lamp-room with the Ninth Lantern's cage.
QImage LampRoom() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(107);
    Sky(p, QColor(0x0c, 0x0c, 0x1c), QColor(0x22, 0x1a, 0x24));
    // Tall windows open on the night sky.
    for (int i = 0; i < 4; ++i) {
        const double x = 40 + i * 150;
        QPainterPath win;
        win.moveTo(x, 190);
        win.lineTo(x, 60);
        win.arcTo(QRectF(x, 30, 70, 60), 180, -180);
        win.lineTo(x + 70, 190);
        win.closeSubpath();
        p.setPen(QPen(QColor(0x3a, 0x30, 0x38), 4));
        p.setBrush(QColor(0x10, 0x18, 0x34));
        p.drawPath(win);
    }
    Stars(p, dice, 40, 180);
    // The great cage in the middle, its flame within.
    Glow(p, QPointF(300, 120), 160, QColor(0xff, 0xc0, 0x50, 120));
    // The flame comes before the rings and bars, so the cage passes in front of it.
    Flame(p, QPointF(300, 160), 14);
    p.setPen(QPen(QColor(0xb8, 0x90, 0x40), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(240, 70, 120, 24));
    p.drawEllipse(QRectF(240, 160, 120, 24));
    // The bars join the middles of the two rings, y 82 and y 172, and run from x 244 to 355.6,
    // just inside the rings' 240 to 360. The lower ring ends at y 184, where the plinth begins.
    for (int i = 0; i < 7; ++i) {
        const double x = 244 + i * 18.6;
        p.drawLine(QPointF(x, 82), QPointF(x, 172));
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 190, kSceneW, 59), QColor(0x2a, 0x22, 0x24));
    p.setBrush(QColor(0x4a, 0x3c, 0x38));
    p.drawRect(QRectF(230, 184, 140, 14));
    return img;
}

// 8: flooded streets at night under driving rain.
QImage Flood() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(108);
    Sky(p, QColor(0x0a, 0x0e, 0x18), QColor(0x22, 0x2a, 0x38));
    Roofs(p, dice, 175, 50, 110, QColor(0x16, 0x1a, 0x24), 0.25);
    // The water starts at y 170, five pixels above the houses' feet, and is painted over them, so
    // the houses stand in the flood and not on its edge.
    Water(p, dice, 170, QColor(0x08, 0x10, 0x1c), QColor(0x28, 0x34, 0x48));
    // The lit windows tremble in the floodwater.
    for (double x = 40; x < kSceneW; x += 95 + dice.Next() * 40)
        Reflection(p, x, 176, 50, QColor(0xf0, 0xb0, 0x50));
    // A mooring post and a half-sunk cart.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x18, 0x14));
    p.drawRect(QRectF(120, 150, 10, 40));
    p.drawRect(QRectF(420, 184, 70, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x18, 0x14), 4));
    p.drawEllipse(QPointF(440, 198), 14, 14);
    // Rain comes last so that it falls in front of the houses, the water and the cart.
    Rain(p, dice, 420, 90);
    return img;
}

// 9: the foot of the tower stair: wet stone, a dark doorway.
QImage StairFoot() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(109);
    Masonry(p, QRectF(0, 0, kSceneW, kSceneH), QColor(0x2e, 0x2e, 0x34), 18);
    // Wet stone shines in streaks.
    for (int i = 0; i < 30; ++i) {
        const double x = dice.Next() * kSceneW, y = dice.Next() * 180;
        p.setPen(QPen(QColor(0x90, 0xa0, 0xb8, 40), 2));
        p.drawLine(QPointF(x, y), QPointF(x, y + 12 + dice.Next() * 20));
    }
    // The doorway and the first steps winding up into the dark.
    QPainterPath door;
    door.moveTo(250, 230);
    door.lineTo(250, 90);
    door.arcTo(QRectF(250, 50, 100, 80), 180, -180);
    door.lineTo(350, 230);
    door.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x04, 0x04, 0x08));
    p.drawPath(door);
    // Each step is 16 higher, 8 further right and 12 narrower than the one before, so both ends
    // draw in and the stair seems to recede. The fifth spans x 294 to 336 at y 158.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(0x1a + i * 4, 0x1a + i * 4, 0x20 + i * 4));
        p.drawRect(QRectF(262 + i * 8, 222 - i * 16, 90 - i * 12, 9));
    }
    // A torch beside the door.
    Glow(p, QPointF(200, 110), 90, QColor(0xf0, 0xa0, 0x40, 90));
    p.setBrush(QColor(0x30, 0x20, 0x14));
    p.drawRect(QRectF(196, 116, 8, 24));
    Flame(p, QPointF(200, 116), 6);
    p.fillRect(QRectF(0, 230, kSceneW, 19), QColor(0x1a, 0x1a, 0x20));
    return img;
}

// The city under a dawn sky with its nine lantern towers; `lowOne` leaves one burning low.
QImage Dawn(uint32_t seed, bool lowOne) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(seed);
    Sky(p, QColor(0x3a, 0x4a, 0x7a), QColor(0xf0, 0xb8, 0x80));
    Glow(p, QPointF(300, 249), 220, QColor(0xff, 0xd0, 0x80, 110));
    const double xs[9] = {40, 105, 170, 235, 300, 365, 430, 495, 560};
    for (int i = 0; i < 9; ++i) {
        // Heights repeat as 70, 88, 106, and the middle tower gets 40 more: index 4 gives 70 + 18
        // + 40 = 128. It is also the wider one, and the one that `lowOne` makes burn low.
        const double h = 70 + (i % 3) * 18 + (i == 4 ? 40 : 0);
        Tower(p, xs[i], 210, i == 4 ? 34 : 24, h, QColor(0x4a, 0x3a, 0x4c), true, lowOne && i == 4);
    }
    // The roofs come after the towers. Their walls rise at least 20 from y 230, which brings them
    // up to the towers' feet at y 210.
    Roofs(p, dice, 230, 20, 55, QColor(0x3a, 0x2c, 0x3c), 0.1);
    p.fillRect(QRectF(0, 228, kSceneW, 21), QColor(0x2a, 0x20, 0x2c));
    return img;
}

// 11: the old harbour wall at night, a green glow under the water.
QImage HarbourWallNight() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(111);
    Sky(p, QColor(0x04, 0x08, 0x14), QColor(0x12, 0x1c, 0x2c), 150);
    Stars(p, dice, 80, 140);
    Moon(p, QPointF(520, 40), 10);
    Water(p, dice, 150, QColor(0x04, 0x10, 0x14), QColor(0x10, 0x24, 0x2c));
    Glow(p, QPointF(380, 215), 110, QColor(0x40, 0xff, 0x90, 110));
    // A second glow, small and bright, on the same centre makes the light look as if it had a
    // source, where the wide one alone would be an even haze.
    Glow(p, QPointF(380, 215), 30, QColor(0xa0, 0xff, 0xc0, 150));
    // The wall running out into the water.
    QPainterPath wall;
    wall.moveTo(0, 249);
    wall.lineTo(0, 120);
    wall.lineTo(260, 140);
    wall.lineTo(260, 170);
    wall.lineTo(120, 249);
    wall.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x26, 0x2c));
    p.drawPath(wall);
    p.setPen(QPen(QColor(0x16, 0x18, 0x1e), 1));
    // The wall's top falls 20 pixels over 260, about 2.3 for every 30, so a joint starts on the
    // sloping edge.
    for (int i = 1; i < 9; ++i) p.drawLine(QPointF(i * 30, 120 + i * 2.3), QPointF(i * 30, 249));
    Hooded(p, 210, 140, 40, QColor(0x10, 0x12, 0x18));
    return img;
}

// 12: Ada's rune room: carved stones and lamplight.
QImage RuneRoom() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(112);
    Sky(p, QColor(0x20, 0x1c, 0x18), QColor(0x10, 0x0c, 0x0a));
    Glow(p, QPointF(300, 110), 200, QColor(0xf0, 0xc0, 0x70, 70));
    // Stones leaning on the wall and lying on the table.
    const QRectF stones[4] = {
        {40, 60, 90, 140}, {150, 90, 70, 110}, {400, 70, 80, 130}, {500, 100, 70, 100}};
    // The four stones have different tops but end at y 200, where the table begins. A stone's
    // carvings follow its own shape at once, as they are confined to the same rectangle.
    for (const QRectF& r : stones) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x56, 0x4e));
        p.drawRoundedRect(r, 12, 12);
        Carvings(p, dice, r, QColor(0x2a, 0x28, 0x24));
    }
    // Carvings leaves a thick round pen behind. Without this reset the table would get an outline
    // in the colour of the marks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x26, 0x18));
    p.drawRect(QRectF(0, 200, kSceneW, 49));
    // A hanging lamp over the table.
    p.setPen(QPen(QColor(0x20, 0x18, 0x10), 2));
    p.drawLine(QPointF(300, 0), QPointF(300, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x40, 0x20));
    p.drawRect(QRectF(290, 80, 20, 6));
    Flame(p, QPointF(300, 98), 6);
    p.setBrush(QColor(0x6a, 0x64, 0x5a));
    p.drawRoundedRect(QRectF(250, 186, 100, 20), 6, 6);
    Carvings(p, dice, QRectF(250, 186, 100, 20), QColor(0x30, 0x2c, 0x26));
    return img;
}

// 13: a fishing quay with nets and boats.
QImage Quay() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(113);
    Sky(p, QColor(0x70, 0x90, 0xb0), QColor(0xd8, 0xd0, 0xb8), 130);
    Water(p, dice, 130, QColor(0x2c, 0x4a, 0x5c), QColor(0x6a, 0x88, 0x98));
    // Boats at their moorings.
    for (int i = 0; i < 3; ++i) {
        const double x = 260 + i * 110, y = 160 + i * 14;
        QPainterPath hull;
        hull.moveTo(x, y);
        hull.lineTo(x + 80, y);
        hull.quadTo(x + 70, y + 18, x + 40, y + 20);
        hull.quadTo(x + 10, y + 18, x, y);
        // The mast below sets a brown pen, so the next hull needs it turned off again. The boats
        // lie 110 apart with hulls 80 long and do not overlap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a - i * 10, 0x3a, 0x24));
        p.drawPath(hull);
        p.setPen(QPen(QColor(0x3a, 0x2a, 0x1c), 3));
        p.drawLine(QPointF(x + 40, y), QPointF(x + 40, y - 70));
    }
    // The quay's planks and the nets hung to dry.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x46, 0x30));
    p.drawRect(QRectF(0, 190, 230, 59));
    p.setBrush(QColor(0x4a, 0x38, 0x26));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(10 + i * 46, 190, 6, 59));
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x1c), 4));
    p.drawLine(QPointF(30, 190), QPointF(30, 90));
    p.drawLine(QPointF(200, 190), QPointF(200, 90));
    p.setPen(QPen(QColor(0x50, 0x5a, 0x50, 200), 1));
    // The 17 pairs of crossing cords run from one post, at x 30, to the other, at about x 200.
    // Sine and cosine make the lower hem waver by 6 pixels around y 170 without using the dice.
    for (int i = 0; i <= 16; ++i) {
        const double x = 30 + i * 10.6;
        p.drawLine(QPointF(x, 92), QPointF(x + 8, 170 + 6 * std::sin(i)));
        p.drawLine(QPointF(x + 8, 92), QPointF(x, 170 + 6 * std::cos(i)));
    }
    return img;
}

// 14: Zeke's pump workshop: pipes, wheels and the diving bell.
QImage Workshop() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(114);
    Sky(p, QColor(0x2a, 0x26, 0x22), QColor(0x16, 0x14, 0x12));
    // Pipes along the walls.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        // The pipes get thinner and redder towards the last, from 8 pixels to 5. The flat cap ends
        // them exactly at the picture's edge and at the floor line, where a round one would bulge
        // out.
        p.setPen(QPen(QColor(0x8a - i * 8, 0x6a - i * 6, 0x3a), 8 - i, Qt::SolidLine, Qt::FlatCap));
        QPainterPath pipe;
        pipe.moveTo(0, 40 + i * 26);
        pipe.lineTo(120 + i * 20, 40 + i * 26);
        pipe.quadTo(150 + i * 20, 40 + i * 26, 150 + i * 20, 70 + i * 26);
        pipe.lineTo(150 + i * 20, 200);
        p.drawPath(pipe);
    }
    // Wheels on the wall.
    for (int i = 0; i < 2; ++i) {
        const QPointF c(470 + i * 70, 70 + i * 50);
        const double r = 34 - i * 8;
        p.setPen(QPen(QColor(0x6a, 0x5a, 0x44), 5));
        p.drawEllipse(c, r, r);
        for (int s = 0; s < 6; ++s) {
            const double a = s * M_PI / 3;
            p.drawLine(c, c + QPointF(r * std::cos(a), r * std::sin(a)));
        }
    }
    // The diving bell on its cradle, lamplit.
    Glow(p, QPointF(320, 120), 120, QColor(0xf0, 0xb0, 0x50, 70));
    QPainterPath bell;
    bell.moveTo(250, 200);
    bell.lineTo(258, 110);
    // The control point at y 40 pulls the dome up, but the curve gets half of the way there: its
    // crown is at y 75.
    bell.quadTo(320, 40, 382, 110);
    bell.lineTo(390, 200);
    bell.closeSubpath();
    // The gradient covers the bell's own width, x 250 to 390. The bright stop at 0.4 puts the
    // shine at x 306, left of the middle, which makes the flat shape look round.
    QLinearGradient brass(250, 0, 390, 0);
    brass.setColorAt(0.0, QColor(0x7a, 0x58, 0x24));
    brass.setColorAt(0.4, QColor(0xe0, 0xb8, 0x60));
    brass.setColorAt(1.0, QColor(0x5a, 0x40, 0x1a));
    p.setPen(Qt::NoPen);
    p.setBrush(brass);
    p.drawPath(bell);
    p.setBrush(QColor(0x20, 0x30, 0x3a));
    p.setPen(QPen(QColor(0x40, 0x30, 0x14), 3));
    p.drawEllipse(QPointF(320, 140), 18, 18);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 200, kSceneW, 49), QColor(0x20, 0x1c, 0x18));
    return img;
}

// 15: the harbour mouth, a serpent's back in the swell.
QImage HarbourMouth() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(115);
    Sky(p, QColor(0x3a, 0x50, 0x6a), QColor(0xa8, 0xb0, 0xa8), 120);
    Water(p, dice, 120, QColor(0x12, 0x2e, 0x3a), QColor(0x4a, 0x6a, 0x78));
    // The two headlands with their beacons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x30, 0x30));
    QPainterPath left, right;
    left.moveTo(0, 170);
    left.lineTo(0, 90);
    left.quadTo(60, 80, 130, 124);
    left.lineTo(150, 130);
    left.closeSubpath();
    right.moveTo(601, 170);
    right.lineTo(601, 84);
    right.quadTo(530, 80, 460, 122);
    right.lineTo(440, 128);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    Tower(p, 40, 92, 16, 30, QColor(0x3a, 0x3a, 0x3c));
    Tower(p, 560, 86, 16, 30, QColor(0x3a, 0x3a, 0x3c));
    // From the head at about x 216 to the end of the last hump at x 407, the serpent fits into the
    // open water between the headlands, which reach x 150 and x 440.
    Serpent(p, 260, 180, 1.0, QColor(0x1a, 0x4a, 0x40));
    return img;
}

// 16: the harbour gate, closed and barred.
QImage HarbourGate() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(116);
    Sky(p, QColor(0x14, 0x18, 0x2a), QColor(0x3a, 0x3e, 0x52));
    Stars(p, dice, 30, 60);
    Masonry(p, QRectF(0, 40, 170, 209), QColor(0x3a, 0x38, 0x3c), 16);
    Masonry(p, QRectF(431, 40, 170, 209), QColor(0x3a, 0x38, 0x3c), 16);
    // Battlements.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x38, 0x3c));
    // The teeth are 20 wide with gaps of 14, and reach from y 26 to 42. The overlap of two pixels
    // with the wall's top at y 40 hides the joint.
    for (double x = 0; x < kSceneW; x += 34) p.drawRect(QRectF(x, 26, 20, 16));
    p.drawRect(QRectF(170, 40, 261, 30));
    // The two timber leaves with iron bands and the bar across them.
    QLinearGradient wood(170, 0, 431, 0);
    wood.setColorAt(0.0, QColor(0x3a, 0x28, 0x18));
    wood.setColorAt(0.5, QColor(0x5a, 0x40, 0x26));
    wood.setColorAt(1.0, QColor(0x3a, 0x28, 0x18));
    p.setBrush(wood);
    p.drawRect(QRectF(170, 70, 261, 179));
    p.setPen(QPen(QColor(0x26, 0x1a, 0x10), 2));
    p.drawLine(QPointF(300.5, 70), QPointF(300.5, 249));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2e));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(170, 90 + i * 55, 261, 8));
    p.setBrush(QColor(0x4a, 0x30, 0x1a));
    // The bar comes after the bands and is 20 pixels longer than the gate at both ends, so it
    // overlaps the stone and seems to hold the leaves shut.
    p.drawRect(QRectF(150, 150, 301, 16));
    // A lantern on the wall beside the gate.
    Glow(p, QPointF(140, 100), 70, QColor(0xf0, 0xb0, 0x50, 90));
    Flame(p, QPointF(140, 106), 4);
    return img;
}

// 17: inside the diving bell: brass, a porthole, lamplight.
QImage InsideBell() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(117);
    QLinearGradient brass(0, 0, kSceneW, 0);
    brass.setColorAt(0.0, QColor(0x3a, 0x28, 0x10));
    brass.setColorAt(0.5, QColor(0x8a, 0x64, 0x2a));
    brass.setColorAt(1.0, QColor(0x3a, 0x28, 0x10));
    p.fillRect(img.rect(), brass);
    // Rivets along the seams.
    p.setPen(Qt::NoPen);
    for (double y : {30.0, 219.0})
        for (double x = 10; x < kSceneW; x += 22) {
            p.setBrush(QColor(0xc0, 0x98, 0x50));
            p.drawEllipse(QPointF(x, y), 3, 3);
        }
    // The porthole onto green water.
    const QPointF c(300, 122);
    QRadialGradient sea(c, 70);
    sea.setColorAt(0.0, QColor(0x30, 0x80, 0x70));
    sea.setColorAt(1.0, QColor(0x06, 0x20, 0x20));
    p.setBrush(sea);
    p.drawEllipse(c, 70, 70);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd0, 0xa8, 0x58), 12));
    // The frame's pen is 12 wide on a radius of 76, so it covers 70 to 82 and meets the glass,
    // whose radius is 70, without a gap. The eight bolts sit on the same radius, in the middle of
    // the frame.
    p.drawEllipse(c, 76, 76);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.setBrush(QColor(0x6a, 0x4c, 0x1c));
        p.drawEllipse(c + QPointF(76 * std::cos(a), 76 * std::sin(a)), 4, 4);
    }
    p.setPen(QPen(QColor(0xd0, 0xf0, 0xe0, 120), 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const double r = 1 + dice.Next() * 3;
        // The bubbles are placed within 40 pixels of the centre in both directions. The furthest
        // corner is about 57 away and the largest bubble adds 4, so they stay inside the glass.
        p.drawEllipse(c + QPointF(dice.Next() * 80 - 40, dice.Next() * 80 - 40), r, r);
    }
    // The lamp hung on its hook.
    Glow(p, QPointF(110, 110), 110, QColor(0xff, 0xc0, 0x60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x20, 0x10));
    p.drawRect(QRectF(100, 94, 20, 4));
    p.drawRect(QRectF(100, 122, 20, 4));
    Flame(p, QPointF(110, 120), 5);
    return img;
}

// 18: the drowned streets of the Old Harbour.
QImage DrownedStreets() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(118);
    Sky(p, QColor(0x1a, 0x5a, 0x5a), QColor(0x02, 0x10, 0x14));
    Beams(p, dice, 6, QColor(0xa0, 0xf0, 0xd0, 40));
    // Ruined houses, roofs broken, weed on their walls.
    double x = -10;
    // Unlike in Roofs, gaps of at least 12 pixels are left between the houses, so the water shows
    // through the street. A house also takes a varying number of draws, but the sequence still
    // follows from the seed.
    while (x < kSceneW) {
        const double w = 40 + dice.Next() * 50, h = 60 + dice.Next() * 90;
        QPainterPath house;
        house.moveTo(x, 249);
        house.lineTo(x, 249 - h);
        house.lineTo(x + w * 0.3, 249 - h - 14 * dice.Next());
        house.lineTo(x + w * 0.6, 249 - h + 10);
        house.lineTo(x + w, 249 - h - 6);
        house.lineTo(x + w, 249);
        house.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x2a, 0x2c));
        p.drawPath(house);
        p.setBrush(QColor(0x02, 0x0e, 0x10));
        // The openings form one column, 24 apart, and start 16 below the wall's nominal height, so
        // a taller ruin has more of them. The limit of y 236 keeps them off the bottom edge.
        for (double wy = 249 - h + 16; wy < 236; wy += 24)
            p.drawRect(QRectF(x + w * 0.3, wy, 8, 12));
        p.setPen(QPen(QColor(0x20, 0x5a, 0x30), 2));
        for (int i = 0; i < 3; ++i) {
            const double sx = x + dice.Next() * w;
            QPainterPath weed;
            weed.moveTo(sx, 249);
            weed.quadTo(sx + 8, 249 - 30, sx - 2, 249 - 50 - dice.Next() * 40);
            p.drawPath(weed);
        }
        x += w + 12 + dice.Next() * 30;
    }
    Bubbles(p, dice, 40);
    return img;
}

// 19: the Drowned Lantern above a great sealed stone.
QImage DrownedLantern() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(119);
    Sky(p, QColor(0x08, 0x30, 0x34), QColor(0x02, 0x08, 0x0a));
    Beams(p, dice, 4, QColor(0x90, 0xf0, 0xc0, 30));
    // The sealed stone: a great disc carved in rings.
    const QPointF c(300, 230);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x3a, 0x36));
    p.drawEllipse(c, 210, 60);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // The rings shrink to 160, 110 and 60 pixels while their alpha grows to 90, 120 and 150,
        // so the seal looks brightest at its heart. The disc's lower edge would be at y 290, and
        // the picture cuts it off.
        p.setPen(QPen(QColor(0x60, 0xc0, 0x90, 60 + i * 30), 2));
        p.drawEllipse(c, 210 - i * 50, 60 - i * 14);
    }
    Carvings(p, dice, QRectF(140, 196, 320, 26), QColor(0x70, 0xe0, 0xa0, 120));
    // The Lantern on its pillar, green-gold, above the seal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x26, 0x24));
    p.drawRect(QRectF(290, 110, 20, 90));
    Glow(p, QPointF(300, 84), 140, QColor(0x60, 0xff, 0xa0, 110));
    Flame(p, QPointF(300, 100), 10);
    p.setPen(QPen(QColor(0x80, 0x90, 0x60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(282, 60, 36, 46));
    Bubbles(p, dice, 30);
    return img;
}

// 20: the harbour at dawn, a Lantern burning on the wall.
QImage HarbourDawn() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(120);
    Sky(p, QColor(0x4a, 0x60, 0x90), QColor(0xf8, 0xc8, 0x90), 140);
    // The sun's glow is centred on the horizon, y 140. The opaque water painted later covers its
    // lower half, and the reflection at the same x, 470, brings the light back onto the surface.
    Glow(p, QPointF(470, 140), 90, QColor(0xff, 0xe0, 0xa0, 160));
    Roofs(p, dice, 140, 12, 30, QColor(0x5a, 0x4a, 0x5a), 0.0);
    Water(p, dice, 140, QColor(0x2a, 0x3a, 0x5a), QColor(0xc8, 0xa8, 0x90));
    Reflection(p, 470, 142, 90, QColor(0xff, 0xe0, 0xa0));
    // The harbour wall and the Lantern on it, green at the heart.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x32, 0x3a));
    p.drawRect(QRectF(0, 170, 330, 22));
    Glow(p, QPointF(250, 130), 60, QColor(0x80, 0xff, 0xb0, 110));
    Tower(p, 250, 172, 26, 36, QColor(0x4a, 0x3e, 0x48));
    // This small glow comes after the tower, so it lies over the golden flame and turns its heart
    // green. The larger one drawn before the tower stays behind it as a halo.
    Glow(p, QPointF(250, 126), 14, QColor(0x90, 0xff, 0xc0, 140));
    return img;
}

// 21: the Thieves' den: a shuttered chandlery, grey cloaks on pegs, a stove.
QImage ThievesDen() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(121);
    // Plank walls.
    Sky(p, QColor(0x26, 0x1c, 0x16), QColor(0x12, 0x0c, 0x0a));
    p.setPen(QPen(QColor(0x0e, 0x0a, 0x08), 1));
    for (double x = 0; x < kSceneW; x += 18 + dice.Next() * 6)
        p.drawLine(QPointF(x, 0), QPointF(x, 200));
    // The shuttered window, light leaking between the slats.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x22, 0x18));
    p.drawRect(QRectF(320, 40, 100, 90));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(0x9a, 0xa8, 0xc0, 70));
        p.drawRect(QRectF(324, 48 + i * 14, 92, 2));
    }
    // Bundles of candles hung from a beam: the chandler's stock.
    p.fillRect(QRectF(0, 14, kSceneW, 8), QColor(0x1a, 0x10, 0x0a));
    for (int b = 0; b < 4; ++b) {
        const double x = 40 + b * 72;
        // The candles of a bundle hang 4 apart and fan out: (c - 2) * 1.5 moves the lower ends
        // from -3 to 3 pixels, with the middle one upright. The lengths alternate so that the ends
        // are uneven.
        for (int c = 0; c < 5; ++c) {
            p.setPen(QPen(QColor(0xd8, 0xcc, 0xa8), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + c * 4, 22),
                       QPointF(x + c * 4 + (c - 2) * 1.5, 58 + (c % 2) * 6));
        }
    }
    // Grey cloaks on their pegs.
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 62;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x2a, 0x1c));
        p.drawRect(QRectF(x - 3, 88, 6, 6));
        QPainterPath cloak;
        cloak.moveTo(x, 92);
        cloak.cubicTo(x - 14, 96, x - 22, 150, x - 24, 190);
        cloak.lineTo(x + 24, 190);
        cloak.cubicTo(x + 22, 150, x + 14, 96, x, 92);
        p.setBrush(QColor(0x6a - i * 4, 0x6a - i * 4, 0x70 - i * 4));
        p.drawPath(cloak);
        p.setBrush(QColor(0x4a, 0x4a, 0x50));
        p.drawEllipse(QPointF(x, 104), 9, 11);
    }
    // The stove, its grate glowing, and its pipe up through the roof.
    Glow(p, QPointF(470, 200), 120, QColor(0xff, 0x80, 0x30, 110));
    p.setBrush(QColor(0x1c, 0x1a, 0x1a));
    p.drawRect(QRectF(462, 0, 16, 150));
    p.drawEllipse(QRectF(430, 140, 80, 70));
    p.setBrush(QColor(0xff, 0x90, 0x30));
    p.drawRoundedRect(QRectF(452, 170, 36, 16), 4, 4);
    // The floor covers the bottom ten pixels of the stove's oval and gives it a flat base. The
    // legs have to come after it, since they stand on the floor from y 200 to 214.
    p.fillRect(QRectF(0, 200, kSceneW, 49), QColor(0x1e, 0x14, 0x0e));
    p.setBrush(QColor(0x1c, 0x1a, 0x1a));
    p.drawRect(QRectF(440, 200, 8, 14));
    p.drawRect(QRectF(492, 200, 8, 14));
    return img;
}

// Ties a file name to the function that paints it. The pointer takes no arguments, so a scene with
// parameters needs a small wrapper before it can go into the table.
struct Scene {
    const char* file;
    QImage (*draw)();
};

// Binds Dawn's seed and its low-burning middle tower, since the table can hold no arguments.
QImage DawnLow() {
    return Dawn(110, true);
}

// The backgrounds the chapters name, by file.
const Scene kScenes[] = {
    {"STBG01.JPG", HallSteps},
    {"STBG02.JPG", Glassworks},
    {"STBG03.JPG", RooftopsAtNight},
    {"STBG04.JPG", TallowGate},
    {"STBG05.JPG", LockGates},
    {"STBG06.JPG", LedgerRoom},
    {"STBG07.JPG", LampRoom},
    {"STBG08.JPG", Flood},
    {"STBG09.JPG", StairFoot},
    {"STBG10.JPG", DawnLow},
    {"STBG11.JPG", HarbourWallNight},
    {"STBG12.JPG", RuneRoom},
    {"STBG13.JPG", Quay},
    {"STBG14.JPG", Workshop},
    {"STBG15.JPG", HarbourMouth},
    {"STBG16.JPG", HarbourGate},
    {"STBG17.JPG", InsideBell},
    {"STBG18.JPG", DrownedStreets},
    {"STBG19.JPG", DrownedLantern},
    {"STBG20.JPG", HarbourDawn},
    {"STBG21.JPG", ThievesDen},
};

// Reports a failure and returns it instead of stopping, which lets the caller try the remaining
// pictures. The format is given outright, so the host's file name, which comes from the command
// line, need not end in a JPEG suffix.
bool Save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!img.save(path, "JPG", 92)) {
        std::fprintf(stderr, "make_world_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while the application object is built, so this must be set before
    // that line. The object itself is needed for the font work in the city map.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The count is checked after the application object is built, because Qt removes the options
    // it knows from argc and argv. Wrong usage exits with 2, a failed folder or picture with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_world_pictures CHAR_PIC_FOLDER HOST_FILE\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its missing parents, and also succeeds when it already exists.
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_world_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = Save(CityMap(), dir, "MAINMAP.JPG");
    // Save stands to the left of `&&` so that it runs even after an earlier failure. With `ok`
    // first, one bad file would skip the rest, and one run would not report them all. The loop
    // over the scenes keeps the same order.
    ok = Save(Host(), dir, QString::fromLocal8Bit(argv[2])) && ok;
    for (const Scene& scene : kScenes) ok = Save(scene.draw(), dir, scene.file) && ok;
    return ok ? 0 : 1;
}
