/*
 * Reads the cast of duelists out of a Python-like source text and paints a portrait for one of
 * them. ReadCast makes one look per cast row and then fills in the place from the stage table and
 * the named lists. DrawPortrait stacks background, body, face, hair, emblem and frame, back to
 * front, at twice the final size. One Dice, seeded by the name, is handed through the steps by
 * reference, so a portrait repeats exactly as long as the order and number of throws stay the
 * same. The temper string picks colours and features, the place string the scenery.
 */
#include "portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "picture_kit.h"

namespace vantor::pictures {

namespace {

// --- Reading the cast ---------------------------------------------------------------------

// The numbers of a list written as "[1, 2] + list(range(47, 59))".
std::vector<int> NumbersOf(QString text) {
    // Takes the text by value because it is cut up on the way. The example above gives 47 to 58
    // first and then 1 and 2: ranges come before single numbers, whatever their order in the text.
    std::vector<int> numbers;
    static const QRegularExpression range(R"(range\((\d+),\s*(\d+)\))");
    for (auto m = range.globalMatch(text); m.hasNext();) {
        const auto r = m.next();
        // The upper bound is left out, as in Python, so range(47, 59) ends at 58. A range whose
        // start is not below its end adds nothing.
        for (int n = r.captured(1).toInt(); n < r.captured(2).toInt(); ++n) numbers.push_back(n);
    }
    // The ranges must go before single numbers are collected, or their bounds would be picked up
    // too and 59 would wrongly join the list.
    text.remove(range);
    static const QRegularExpression number(R"(\d+)");
    for (auto m = number.globalMatch(text); m.hasNext();)
        numbers.push_back(m.next().captured(0).toInt());
    return numbers;
}

QString Assignment(const QString& text, const QString& name) {
    // Multiline mode ties ^ and $ to line ends, so the name must start its line and be followed by
    // exactly " = ". Only that line is captured, which means a list has to be written on one line.
    // The name goes into the pattern unescaped and must hold no special characters.
    const QRegularExpression line("^" + name + R"( = ([^\n]*)$)",
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(text);
    // A missing assignment gives an empty string, which ReadCast treats as an error.
    return m.hasMatch() ? m.captured(1) : QString();
}

// --- Drawing ------------------------------------------------------------------------------

// Portraits are laid out at this size and drawn at twice it.
constexpr double kW = kPortraitW;
constexpr double kH = kPortraitH;
// The centre of the head, from which face, collar and emblem are measured. The cloak, the hood and
// the long hair also use fixed heights such as 104, 112 and 118, so moving the head means
// adjusting those too.
const QPointF kHead(72, 70);
constexpr double kHeadRx = 25, kHeadRy = 30;

// The trim colours the collar and the frame, some headgear, and the badge of a duelist whose theme
// is a card type.
struct Palette {
    QColor cloak, trim;
};

Palette PaletteOf(const QString& temper) {
    // Built once, on the first call. A temper that is not listed falls back to two greys, so a new
    // one in the cast still draws, with none of the special features.
    static const std::map<QString, Palette> palettes = {
        {"bright", {QColor(0xe0, 0x8a, 0x2a), QColor(0xff, 0xe0, 0x70)}},
        {"merchant", {QColor(0x3e, 0x6a, 0x3a), QColor(0xc8, 0xa0, 0x50)}},
        {"noble", {QColor(0x5a, 0x2a, 0x7a), QColor(0xe8, 0xc8, 0x58)}},
        {"gruff", {QColor(0x5a, 0x4a, 0x3a), QColor(0x9a, 0x8a, 0x70)}},
        {"shy", {QColor(0x9a, 0xb0, 0xd8), QColor(0xf0, 0xd8, 0xe8)}},
        {"veteran", {QColor(0x2a, 0x3a, 0x5a), QColor(0xb0, 0xb8, 0xc8)}},
        {"scholar", {QColor(0x2a, 0x6a, 0x6a), QColor(0xd8, 0xc8, 0xa0)}},
        {"mystic", {QColor(0x3a, 0x2a, 0x6a), QColor(0x9a, 0x8a, 0xff)}},
        {"joker", {QColor(0xb8, 0x2a, 0x3a), QColor(0x3a, 0xa8, 0x4a)}},
        {"fierce", {QColor(0x1e, 0x1a, 0x1e), QColor(0xd0, 0x24, 0x24)}},
        {"machine", {QColor(0x6a, 0x70, 0x78), QColor(0x40, 0xe0, 0xe8)}},
        {"memorial_first", {QColor(0x6a, 0x4a, 0x2a), QColor(0xff, 0xc8, 0x50)}},
        {"memorial_second", {QColor(0x1e, 0x5a, 0x5e), QColor(0x8a, 0xe0, 0xd0)}},
        {"rival_corvin", {QColor(0x2a, 0x2a, 0x3a), QColor(0xd8, 0x3a, 0x2a)}},
        {"rival_selka", {QColor(0x4a, 0x3a, 0x7a), QColor(0xd8, 0xd8, 0xf0)}},
        {"morvane", {QColor(0x14, 0x0a, 0x1e), QColor(0xe0, 0xb0, 0x30)}},
    };
    const auto it = palettes.find(temper);
    return it != palettes.end() ? it->second
                                : Palette{QColor(0x50, 0x50, 0x50), QColor(0xc0, 0xc0, 0xc0)};
}

// The number of throws depends on the place: stage1 takes none, stage5 takes eight. Skin and hair
// are thrown afterwards from the same dice, so moving a duelist to another place can change their
// looks as well.
void Background(QPainter& p, Dice& d, const QString& place) {
    struct Sky {
        const char* place;
        QColor top, bottom;
    };
    static const Sky skies[] = {
        {"stage1", QColor(0x4a, 0x30, 0x1e), QColor(0x1e, 0x12, 0x0a)},
        {"stage2", QColor(0x1e, 0x4a, 0x4a), QColor(0x0a, 0x1a, 0x1e)},
        {"stage3", QColor(0x4a, 0x2a, 0x5a), QColor(0x1a, 0x0e, 0x22)},
        {"stage4", QColor(0x2a, 0x4a, 0x7a), QColor(0x0a, 0x16, 0x2e)},
        {"stage5", QColor(0x3a, 0x1e, 0x3a), QColor(0x10, 0x08, 0x14)},
        {"stage6", QColor(0x6a, 0x12, 0x1a), QColor(0x16, 0x04, 0x08)},
        {"secret", QColor(0x2a, 0x2a, 0x2e), QColor(0x08, 0x08, 0x0a)},
        {"memorial_first", QColor(0x1a, 0x16, 0x30), QColor(0x06, 0x04, 0x10)},
        {"memorial_second", QColor(0x0e, 0x3a, 0x40), QColor(0x02, 0x10, 0x16)},
        {"stage_a", QColor(0x5a, 0x7a, 0x5a), QColor(0x22, 0x34, 0x24)},
        {"stage_b", QColor(0x16, 0x1e, 0x4a), QColor(0x04, 0x06, 0x16)},
    };
    // These greys stay in force for a place that is not in the table; such a portrait gets the
    // plain gradient without scenery.
    QColor top(0x40, 0x40, 0x40), bottom(0x10, 0x10, 0x10);
    for (const Sky& s : skies) {
        if (place == s.place) top = s.top, bottom = s.bottom;
    }
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillRect(QRectF(0, 0, kW, kH), g);

    p.setPen(Qt::NoPen);
    const QColor light = top.lighter(170);
    if (place == "stage1" || place == "stage5") {
        // The arches of the Lantern Hall; the chapel's window for the cathedral quarter.
        p.setBrush(QColor(light.red(), light.green(), light.blue(), 60));
        // Arches 40 wide start at x 8, 56 and 104, which leaves gaps of 8. The control point at 12
        // pulls the top of each up to y 31, halfway between 50 and 12.
        for (int i = 0; i < 3; ++i) {
            QPainterPath arch;
            const double x = 8 + i * 48;
            arch.moveTo(x, kH);
            arch.lineTo(x, 50);
            arch.quadTo(x + 20, 12, x + 40, 50);
            arch.lineTo(x + 40, kH);
            arch.closeSubpath();
            p.drawPath(arch);
        }
        if (place == "stage5") {
            for (int i = 0; i < 8; ++i) {
                // Each slice has its own hue step of 45 with up to 29 added, so neighbouring panes
                // stay at least 16 apart and never share a hue.
                p.setBrush(QColor::fromHsv((i * 45 + d.Below(30)) % 360, 160, 200, 90));
                QPainterPath pie;
                pie.moveTo(kW / 2, 34);
                pie.arcTo(QRectF(kW / 2 - 30, 4, 60, 60), i * 45, 45);
                pie.closeSubpath();
                p.drawPath(pie);
            }
        }
    } else if (place == "stage2") {
        // A string of market lanterns.
        p.setBrush(Qt::NoBrush);
        // The brush is off while the string is drawn, since an open path would otherwise be filled
        // as an area under the curve.
        p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1));
        QPainterPath string;
        string.moveTo(0, 20);
        string.quadTo(kW / 2, 50, kW, 18);
        p.drawPath(string);
        p.setPen(Qt::NoPen);
        for (int i = 1; i < 6; ++i) {
            // Sixths of the way along the string give five lanterns and none at the ends. The 6
            // added to y hangs them below the string. The glow fades to full transparency at its
            // radius of 12, so its ellipse shows no edge.
            const QPointF at = string.pointAtPercent(i / 6.0) + QPointF(0, 6);
            QRadialGradient glow(at, 12);
            glow.setColorAt(0, QColor(0xff, 0xc0, 0x50, 200));
            glow.setColorAt(1, QColor(0xff, 0xa0, 0x30, 0));
            p.setBrush(glow);
            p.drawEllipse(at, 12, 12);
            p.setBrush(QColor(0xff, 0xd8, 0x80));
            p.drawEllipse(at, 3.5, 4.5);
        }
    } else if (place == "stage3" || place == "stage_b") {
        // Stars are drawn before the roofs, so those that fall behind a house are covered. stage_b
        // uses the stars alone.
        p.setBrush(QColor(0xf4, 0xf0, 0xdc, 160));
        for (int i = 0; i < 30; ++i)
            p.drawEllipse(QPointF(d.Between(0, kW), d.Between(0, 70)), 0.7, 0.7);
        if (place == "stage3") {
            // Roofs of the old quarter.
            p.setBrush(bottom.darker(150));
            QPainterPath roofs;
            roofs.moveTo(0, kH);
            double x = 0;
            // Houses are added until the right edge is reached. Heights are y values, so a smaller
            // h is a taller house, with its ridge 10 to 22 above the eaves. The last house may run
            // past the edge, where the image cuts it off.
            while (x < kW) {
                const double w = d.Between(18, 34), h = d.Between(70, 100);
                roofs.lineTo(x, h);
                roofs.lineTo(x + w / 2, h - d.Between(10, 22));
                roofs.lineTo(x + w, h);
                x += w;
            }
            roofs.lineTo(kW, kH);
            roofs.closeSubpath();
            p.drawPath(roofs);
        }
    } else if (place == "stage4" || place == "memorial_second") {
        // The harbour's water, and bubbles for those who went under it.
        p.setBrush(QColor(0x10, 0x30, 0x50, place == "stage4" ? 150 : 0));
        p.drawRect(QRectF(0, 92, kW, kH - 92));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xa0, 0xd0, 0xf0, 90), 1));
        for (int i = 0; i < 6; ++i) {
            // stage4 gets ripples at fixed heights from 96 to 136, while memorial_second gets
            // bubbles at random heights with radii of 3, 4 and 5.
            const double y = place == "stage4" ? 96 + i * 8 : d.Between(10, 140);
            if (place == "stage4")
                p.drawLine(QPointF(d.Between(0, 60), y), QPointF(d.Between(80, kW), y));
            else
                p.drawEllipse(QPointF(d.Between(6, kW - 6), y), 3 + i % 3, 3 + i % 3);
        }
        p.setPen(Qt::NoPen);
    } else if (place == "stage6" || place == "memorial_first") {
        // The lantern's light behind them.
        const QPointF at(place == "stage6" ? kW / 2 : 28, 34);
        QRadialGradient glow(at, 60);
        glow.setColorAt(0, QColor(0xff, 0xc8, 0x50, 170));
        glow.setColorAt(1, QColor(0xff, 0x90, 0x20, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 60, 60);
        p.setBrush(QColor(0xff, 0xe8, 0xa0));
        p.drawEllipse(at, 6, 8);
    } else if (place == "secret") {
        // Crypt masonry.
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        for (int row = 0; row < 12; ++row) {
            const double y = row * 14;
            p.drawLine(QPointF(0, y), QPointF(kW, y));
            // Odd rows start 14 further right, half of the 28 wide stones, so the upright joints
            // are staggered.
            for (double x = (row % 2) * 14; x < kW; x += 28)
                p.drawLine(QPointF(x, y), QPointF(x, y + 14));
        }
        p.setPen(Qt::NoPen);
    } else if (place == "stage_a") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xe0, 0xf0, 0xe0, 90), 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            QPainterPath gust;
            // A gust is 80 long and may start at -20, so some come in from beyond the left edge.
            const double y = d.Between(10, 110), x = d.Between(-20, 60);
            gust.moveTo(x, y);
            gust.cubicTo(x + 30, y - 6, x + 60, y + 6, x + 80, y - 4);
            p.drawPath(gust);
        }
        p.setPen(Qt::NoPen);
    }
}

QColor SkinOf(Dice& d) {
    static const QColor tones[] = {QColor(0xf2, 0xd0, 0xb0), QColor(0xe6, 0xbc, 0x98),
                                   QColor(0xd0, 0x9c, 0x74), QColor(0xb0, 0x7c, 0x56),
                                   QColor(0x8a, 0x5c, 0x3c), QColor(0x6a, 0x44, 0x2c)};
    // The bound must match the number of tones above: a larger one would read past the array, a
    // smaller one would leave tones unused.
    return tones[d.Below(6)];
}

QColor HairOf(Dice& d, const QString& temper) {
    // The fixed colours return without a throw. Adding a temper here therefore shifts the later
    // throws in Face and Hair for that temper. The bound of 7 below has to match the table, as in
    // SkinOf.
    if (temper == "veteran" || temper == "morvane") return QColor(0xc8, 0xc8, 0xc8);
    if (temper == "rival_selka") return QColor(0xe0, 0xe0, 0xf0);
    static const QColor hair[] = {QColor(0x1a, 0x14, 0x10), QColor(0x4a, 0x30, 0x1a),
                                  QColor(0x8a, 0x3a, 0x1a), QColor(0xd8, 0xb0, 0x60),
                                  QColor(0x6a, 0x4a, 0x2a), QColor(0xa8, 0x2a, 0x1a),
                                  QColor(0x2a, 0x2a, 0x30)};
    return hair[d.Below(7)];
}

void Body(QPainter& p, const Palette& pal, QColor skin) {
    p.setPen(Qt::NoPen);
    // The neck is a shade darker than the face to set it apart. It reaches from y 88 to 110, and
    // its ends are hidden later, the upper by the face and the lower by the cloak, which starts at
    // 104.
    p.setBrush(skin.darker(115));
    p.drawRect(QRectF(kHead.x() - 9, kHead.y() + 18, 18, 22));
    QPainterPath cloak;
    cloak.moveTo(6, kH);
    cloak.cubicTo(10, 118, 30, 104, kHead.x(), 104);
    cloak.cubicTo(114, 104, 134, 118, 138, kH);
    cloak.closeSubpath();
    QLinearGradient g(0, 104, 0, kH);
    g.setColorAt(0, pal.cloak.lighter(125));
    g.setColorAt(1, pal.cloak.darker(140));
    p.setBrush(g);
    p.drawPath(cloak);
    // Collar in the trim colour.
    QPainterPath collar;
    // The outer edge comes down to 124 and the inner one to 114, which leaves a V-shaped band over
    // the top of the cloak.
    collar.moveTo(kHead.x() - 22, 105);
    collar.lineTo(kHead.x(), 124);
    collar.lineTo(kHead.x() + 22, 105);
    collar.lineTo(kHead.x() + 14, 103);
    collar.lineTo(kHead.x(), 114);
    collar.lineTo(kHead.x() - 14, 103);
    collar.closeSubpath();
    p.setBrush(pal.trim);
    p.drawPath(collar);
}

// Must run after Body and before Hair, so that the head covers the neck and hoods, beards and hats
// lie over the face. A machine gets a face of its own and leaves early.
void Face(QPainter& p, Dice& d, const PortraitLook& who, QColor skin) {
    const QString& t = who.temper;
    p.setPen(Qt::NoPen);
    if (t == "machine") {
        p.setBrush(QColor(0x90, 0x98, 0xa0));
        p.drawRoundedRect(QRectF(kHead.x() - 24, kHead.y() - 28, 48, 56), 8, 8);
        p.setBrush(QColor(0x20, 0x24, 0x28));
        p.drawRect(QRectF(kHead.x() - 19, kHead.y() - 8, 38, 10));
        p.setBrush(QColor(0x40, 0xe0, 0xe8));
        // The light starts 15 left of centre and shifts right by less than 14. Being 10 wide, it
        // ends at most 9 right of centre, well inside the visor, which reaches 19 each way.
        p.drawRect(QRectF(kHead.x() - 15 + d.Between(0, 14), kHead.y() - 6, 10, 6));
        p.setBrush(QColor(0x60, 0x68, 0x70));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(kHead.x() - 10 + i * 8, kHead.y() + 12, 4, 8));
        p.drawRect(QRectF(kHead.x() - 2, kHead.y() - 44, 4, 16));
        p.setBrush(QColor(0xff, 0x50, 0x40));
        p.drawEllipse(QPointF(kHead.x(), kHead.y() - 45), 4, 4);
        return;
    }
    p.setBrush(skin);
    p.drawEllipse(kHead, kHeadRx, kHeadRy);
    p.drawEllipse(QPointF(kHead.x() - kHeadRx, kHead.y() + 2), 4, 7);
    p.drawEllipse(QPointF(kHead.x() + kHeadRx, kHead.y() + 2), 4, 7);

    const bool glowing = t == "morvane" || t == "mystic";
    // Half the distance between the eyes, from 8 to 10.5. Brows and spectacles use the same two
    // values and so follow the eyes.
    const double eyeY = kHead.y() + 2, spread = 9 + d.Between(-1, 1.5);
    p.setBrush(glowing ? QColor(0xc0, 0xa0, 0xff) : QColor(0x22, 0x1a, 0x14));
    // Comes after the general choice and replaces it, so of the two glowing tempers only the
    // mystic keeps violet eyes.
    if (t == "morvane") p.setBrush(QColor(0xff, 0xc0, 0x30));
    p.drawEllipse(QPointF(kHead.x() - spread, eyeY), 2.6, t == "shy" ? 1.6 : 2.6);
    p.drawEllipse(QPointF(kHead.x() + spread, eyeY), 2.6, t == "shy" ? 1.6 : 2.6);

    // Brows: slanted in for the fierce and the gruff, raised for the bright.
    const QColor brow = skin.darker(220);
    p.setPen(QPen(brow, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Added at the inner ends and subtracted at the outer ones. With 3 the outer end lies 10 above
    // the eye and the inner 4, a scowl; with -2 they lie 5 and 9 above, a raised look.
    const double slant = (t == "fierce" || t == "gruff" || t == "rival_corvin" || t == "morvane")
                             ? 3
                         : (t == "bright" || t == "joker") ? -2
                                                           : 0;
    p.drawLine(QPointF(kHead.x() - spread - 5, eyeY - 7 - slant),
               QPointF(kHead.x() - spread + 4, eyeY - 7 + slant));
    p.drawLine(QPointF(kHead.x() + spread - 4, eyeY - 7 + slant),
               QPointF(kHead.x() + spread + 5, eyeY - 7 - slant));

    // The mouth: a smile, a line or a frown.
    QPainterPath mouth;
    const double my = kHead.y() + 17, mw = 7 + d.Between(0, 3);
    // Moves the control point of the mouth, and the curve bends half as far. As y grows downwards,
    // 5 lowers the middle by 2.5 and makes a smile, while -3 lifts it by 1.5 into a frown.
    const double curve = (t == "bright" || t == "joker" || t == "merchant")  ? 5
                         : (t == "gruff" || t == "fierce" || t == "morvane") ? -3
                                                                             : 1;
    mouth.moveTo(kHead.x() - mw, my);
    mouth.quadTo(kHead.x(), my + curve, kHead.x() + mw, my);
    p.setPen(QPen(QColor(0x7a, 0x2a, 0x2a), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);

    if (t == "shy") {
        p.setBrush(QColor(0xff, 0x70, 0x80, 80));
        p.drawEllipse(QPointF(kHead.x() - 15, kHead.y() + 10), 5, 3);
        p.drawEllipse(QPointF(kHead.x() + 15, kHead.y() + 10), 5, 3);
    } else if (t == "bright") {
        p.setBrush(skin.darker(140));
        // Freckles alternate between left and right, three to a cheek. Their twelve throws also
        // affect what the dice gives afterwards.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(kHead.x() + (i % 2 ? 1 : -1) * d.Between(8, 16),
                                  kHead.y() + d.Between(7, 12)),
                          0.9, 0.9);
    } else if (t == "scholar") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 1.5));
        p.drawEllipse(QPointF(kHead.x() - spread, eyeY), 6, 6);
        p.drawEllipse(QPointF(kHead.x() + spread, eyeY), 6, 6);
        // The bridge joins the inner rims: each lens has a radius of 6 round an eye, so the line
        // runs between spread - 6 on either side of the nose.
        p.drawLine(QPointF(kHead.x() - spread + 6, eyeY), QPointF(kHead.x() + spread - 6, eyeY));
        p.setPen(Qt::NoPen);
    } else if (t == "veteran") {
        p.setPen(QPen(skin.darker(160), 1.4));
        p.drawLine(QPointF(kHead.x() + 12, eyeY - 10), QPointF(kHead.x() + 18, eyeY + 8));
        p.setPen(Qt::NoPen);
    } else if (t == "fierce" || t == "rival_corvin") {
        p.setBrush(QColor(0xc0, 0x20, 0x20, 170));
        for (int s : {-1, 1}) p.drawRect(QRectF(kHead.x() + s * 16 - 3, eyeY + 5, 6, 2.5));
    }
}

// Three groups leave early: machines with no hair, hooded tempers and those with long hair. The
// rest get a cap of hair first and then their own extras over it. The hair colour does not show
// under a hood, which is painted in the cloak's colour.
void Hair(QPainter& p, Dice& d, const PortraitLook& who, const Palette& pal, QColor hair) {
    const QString& t = who.temper;
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    const double top = kHead.y() - kHeadRx - 8;
    // Draws the hair as a crescent between an outer curve over the skull and an inner hairline.
    // extra shifts the ends at the temples: with -6 they sit at y 64, the outer curve peaks near
    // 39, just above the head's top at 40, and the hairline near 54.
    auto cap = [&](double extra) {
        QPainterPath path;
        path.moveTo(kHead.x() - kHeadRx - 2, kHead.y() + extra);
        path.cubicTo(kHead.x() - kHeadRx - 4, top - 6, kHead.x() + kHeadRx + 4, top - 6,
                     kHead.x() + kHeadRx + 2, kHead.y() + extra);
        path.cubicTo(kHead.x() + 14, kHead.y() - 18, kHead.x() - 14, kHead.y() - 20,
                     kHead.x() - kHeadRx - 2, kHead.y() + extra);
        p.drawPath(path);
    };
    if (t == "machine") return;
    if (t == "mystic" || t == "memorial_first" || t == "morvane") {
        // A hood in the cloak's colour.
        QPainterPath hood;
        // The outline goes up the outside and back along the inside, so the face stays open. Above
        // the head the cloth reaches from y 26 to 44 and covers the top of the forehead.
        hood.moveTo(kHead.x() - 38, 112);
        hood.cubicTo(kHead.x() - 40, 30, kHead.x() - 10, 26, kHead.x(), 26);
        hood.cubicTo(kHead.x() + 10, 26, kHead.x() + 40, 30, kHead.x() + 38, 112);
        hood.lineTo(kHead.x() + 26, 112);
        hood.cubicTo(kHead.x() + 30, 60, kHead.x() + 20, 44, kHead.x(), 44);
        hood.cubicTo(kHead.x() - 20, 44, kHead.x() - 30, 60, kHead.x() - 26, 112);
        hood.closeSubpath();
        p.setBrush(pal.cloak.darker(110));
        p.drawPath(hood);
        if (t == "mystic") {
            p.setBrush(pal.trim);
            p.drawPath(Star(QPointF(kHead.x(), kHead.y() - 20), 4, 1.6, 4));
        } else if (t == "morvane") {
            p.setBrush(pal.trim);
            QPainterPath crown;
            crown.moveTo(kHead.x() - 18, 34);
            // Five points 9 apart, with tips at 18 and 24 in turn and valleys at 30. The last
            // valley lies at -18 + 5 * 9 = 27, the x of the closing corner below, so a change in
            // the count needs a change there.
            for (int i = 0; i < 5; ++i) {
                crown.lineTo(kHead.x() - 18 + i * 9 + 4.5, 18 + (i % 2) * 6);
                crown.lineTo(kHead.x() - 18 + (i + 1) * 9, 30);
            }
            crown.lineTo(kHead.x() + 27, 34);
            crown.closeSubpath();
            p.drawPath(crown);
        }
        return;
    }
    if (t == "shy" || t == "rival_selka" || t == "memorial_second") {
        // Long hair falling past the shoulders.
        QPainterPath fall;
        // The outer edge arches over the head and the inner edge returns along the face to a
        // parting left of centre. The ends at 118 lie over the cloak, because Body has been drawn
        // before.
        fall.moveTo(kHead.x() - kHeadRx - 6, 118);
        fall.cubicTo(kHead.x() - kHeadRx - 12, top - 10, kHead.x() + kHeadRx + 12, top - 10,
                     kHead.x() + kHeadRx + 6, 118);
        fall.lineTo(kHead.x() + kHeadRx - 6, 118);
        fall.cubicTo(kHead.x() + kHeadRx, 60, kHead.x() + 10, kHead.y() - 20, kHead.x() - 6,
                     kHead.y() - 16);
        fall.cubicTo(kHead.x() - 18, kHead.y() - 8, kHead.x() - kHeadRx, 70,
                     kHead.x() - kHeadRx + 4, 118);
        fall.closeSubpath();
        p.drawPath(fall);
        return;
    }
    cap(-6);
    if (t == "fierce" || t == "rival_corvin" || t == "bright") {
        // Spikes, or a tail for the bright ones.
        const int spikes = t == "bright" ? 0 : 5 + d.Below(3);
        for (int i = 0; i < spikes; ++i) {
            // Spreads the spikes evenly from -160 to -20 degrees, with -90 straight up: five of
            // them stand at -160, -125, -90, -55 and -20. The max keeps the division valid if the
            // count is ever set to one.
            const double a = -160 + i * 140.0 / std::max(1, spikes - 1);
            QPainterPath spike;
            spike.moveTo(Polar(kHead - QPointF(0, 10), 22, a - 12));
            spike.lineTo(Polar(kHead - QPointF(0, 10), 40 + d.Between(0, 8), a));
            spike.lineTo(Polar(kHead - QPointF(0, 10), 22, a + 12));
            spike.closeSubpath();
            p.drawPath(spike);
        }
        if (t == "bright") p.drawEllipse(QPointF(kHead.x() + kHeadRx + 8, kHead.y() - 6), 8, 18);
    }
    if (t == "noble") {
        p.setBrush(pal.trim);
        QPainterPath circlet;
        circlet.addRect(QRectF(kHead.x() - 22, kHead.y() - 24, 44, 4));
        p.drawPath(circlet);
        p.drawPath(Star(QPointF(kHead.x(), kHead.y() - 24), 5, 2, 4));
    } else if (t == "merchant") {
        p.setBrush(pal.cloak.darker(130));
        // Brim and crown share one colour and overlap, so they read as a single hat. Its base at y
        // 44 hides the top of the hair.
        p.drawEllipse(QPointF(kHead.x(), kHead.y() - 26), 30, 10);
        p.drawRect(QRectF(kHead.x() - 22, kHead.y() - 42, 44, 16));
    } else if (t == "gruff" || t == "veteran") {
        p.setBrush(hair);
        QPainterPath beard;
        beard.moveTo(kHead.x() - kHeadRx + 1, kHead.y() + 4);
        // The control point sets the length: the middle of the beard reaches 34 below the head's
        // centre for the gruff and 23.5 for the veteran, with the chin at 30. The upper edge dips
        // to 17.5, about level with the mouth.
        beard.cubicTo(kHead.x() - 22, kHead.y() + (t == "gruff" ? 44 : 30), kHead.x() + 22,
                      kHead.y() + (t == "gruff" ? 44 : 30), kHead.x() + kHeadRx - 1, kHead.y() + 4);
        beard.cubicTo(kHead.x() + 12, kHead.y() + 22, kHead.x() - 12, kHead.y() + 22,
                      kHead.x() - kHeadRx + 1, kHead.y() + 4);
        p.drawPath(beard);
    } else if (t == "joker") {
        // A jester's cap of two colours with bells.
        for (int s : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(kHead.x(), kHead.y() - 28);
            horn.cubicTo(kHead.x() + s * 20, kHead.y() - 60, kHead.x() + s * 40, kHead.y() - 50,
                         kHead.x() + s * 46, kHead.y() - 30);
            horn.lineTo(kHead.x() + s * 26, kHead.y() - 20);
            horn.closeSubpath();
            p.setBrush(s < 0 ? pal.cloak : pal.trim);
            p.drawPath(horn);
            p.setBrush(QColor(0xf0, 0xd0, 0x40));
            p.drawEllipse(QPointF(kHead.x() + s * 46, kHead.y() - 28), 4, 4);
        }
    }
}

// theme is read in two ways: as an attribute number when mainTheme is set, otherwise as a card
// type number. Badge colour and glyph must follow the same flag, or the sign would not fit its
// colour.
void Emblem(QPainter& p, const PortraitLook& who, const Palette& pal) {
    const QPointF at(kHead.x() + 30, 136);
    const QColor badge = who.mainTheme ? AttributeColour(who.theme) : pal.trim;
    p.setPen(QPen(badge.darker(200), 1.5));
    p.setBrush(badge);
    p.drawEllipse(at, 13, 13);
    // Picks a dark glyph on a light badge and a pale one on a dark badge. Attribute 7 has a
    // lightness of 224 and gets the dark one, attribute 6 with 93 the pale one. The glyph
    // functions fill with this brush, so it must be set before they are called.
    p.setBrush(badge.lightness() > 150 ? QColor(0x20, 0x18, 0x10) : QColor(0xfa, 0xf4, 0xe4));
    if (who.mainTheme)
        DrawAttributeGlyph(p, who.theme, at, 17);
    else
        DrawTypeGlyph(p, who.theme, at, 18);
}

}  // namespace

// On failure the error text is set and an empty map returned, dropping rows already read. error is
// written without a check and must point to a string; on success it is left untouched.
std::map<int, PortraitLook> ReadCast(const QString& text, QString* error) {
    std::map<int, PortraitLook> cast;
    // A row such as 7: ("x", "Some Name", "shy", (M, 3) gives number 7, the name, the temper shy
    // and attribute 3; S in place of M makes the 3 a card type. The first quoted text is skipped.
    // The raw string needs its own delimiter because the pattern itself contains a bracket
    // followed by a quote.
    static const QRegularExpression row(
        R"re(^\s*(\d+): \("[^"]*", "([^"]*)", "([^"]*)", \((S|M), (\d+)\))re",
        QRegularExpression::MultilineOption);
    for (auto m = row.globalMatch(text); m.hasNext();) {
        const auto r = m.next();
        PortraitLook look;
        look.number = r.captured(1).toInt();
        look.name = r.captured(2);
        look.temper = r.captured(3);
        look.mainTheme = r.captured(4) == "M";
        look.theme = r.captured(5).toInt();
        // If a number occurs twice, the later row replaces the earlier one.
        cast[look.number] = look;
    }
    // Where each stands.
    const int stagesAt = text.indexOf("STAGES = {");
    // The table ends at the first closing brace, so it must hold no nested braces. If STAGES is
    // missing, the check below catches it through stagesAt.
    const int stagesEnd = text.indexOf('}', stagesAt);
    if (cast.empty() || stagesAt < 0 || stagesEnd < 0) {
        *error = "no CAST rows or no STAGES";
        return {};
    }
    static const QRegularExpression stage(R"((\d+): \[([^\]]*)\])");
    // Searching only the cut-out table keeps similar rows elsewhere in the text from counting as
    // stages. A row 3: [12, 14] puts duelists 12 and 14 at "stage3".
    for (auto m = stage.globalMatch(text.mid(stagesAt, stagesEnd - stagesAt)); m.hasNext();) {
        const auto s = m.next();
        for (int n : NumbersOf(s.captured(2))) {
            // Numbers without a cast row are skipped. Without the count check, operator[] would
            // add an empty look for them.
            if (cast.count(n)) cast[n].place = "stage" + s.captured(1);
        }
    }
    // These lists are applied after the stages and in this order, so a duelist named more than
    // once ends up at the last place that lists them.
    const std::pair<const char*, const char*> lists[] = {{"SECRET", "secret"},
                                                         {"MEMORIAL_FIRST", "memorial_first"},
                                                         {"MEMORIAL_SECOND", "memorial_second"},
                                                         {"STAGE_A", "stage_a"},
                                                         {"STAGE_B", "stage_b"}};
    for (const auto& [name, place] : lists) {
        const QString value = Assignment(text, name);
        // All five lists must be present. One written as [] passes, because its text is not empty,
        // and simply places nobody.
        if (value.isEmpty()) {
            *error = QString("no list ") + name;
            return {};
        }
        for (int n : NumbersOf(value)) {
            if (cast.count(n)) cast[n].place = place;
        }
    }
    return cast;
}

QImage DrawPortrait(const PortraitLook& who) {
    // A new QImage holds undefined pixels, hence the fill. Drawing at double size and halving at
    // the end smooths fine strokes.
    QImage big(kPortraitW * 2, kPortraitH * 2, QImage::Format_RGB32);
    big.fill(Qt::black);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the helpers work in portrait units and need not know about the doubled image.
    p.scale(2, 2);
    Dice d(SeedOf(who.name));
    const Palette pal = PaletteOf(who.temper);
    // Background, skin, hair colour, face and hair all throw the same dice in this order. Swapping
    // two calls or adding a throw changes everything drawn from the dice after it, and with it
    // existing portraits.
    Background(p, d, who.place);
    const QColor skin = SkinOf(d);
    const QColor hair = HairOf(d, who.temper);
    Body(p, pal, skin);
    Face(p, d, who, skin);
    Hair(p, d, who, pal, hair);
    Emblem(p, who, pal);
    // A thin frame in the duelist's trim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.trim.darker(130), 2));
    // A pen 2 wide, centred 1 inside the edge, covers exactly the outermost 2 units, so none of
    // the frame is cut off.
    p.drawRect(QRectF(1, 1, kW - 2, kH - 2));
    // Painting has to be finished before the image is read for scaling.
    p.end();
    return big.scaled(kPortraitW, kPortraitH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vantor::pictures
