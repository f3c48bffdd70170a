// Draws the game's own pictures into a card-picture folder: the title background, the logo,
// the card backs, the placeholder pictures by card kind (large and small) and the packs. Runs
// at build time and needs no display. The cards' own pictures are make_card_pictures'.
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
#include <cstdlib>

#include "pictures/card_art.h"
#include "pictures/picture_kit.h"

namespace {

using namespace vantor::pictures;

// The back is laid out on the card sheet, as the card pictures are.
constexpr double kSheetW = kLargeW;
// DrawBack measures everything in these large-card units, even for the small back, so it relies on
// the painter it is given to fit the sheet to the picture.
constexpr double kSheetH = kLargeH;

// --- The title background ---------------------------------------------------------------------

QImage TitleBackground() {
    const int w = 465, h = 440;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(0x07, 0x05, 0x16));
    sky.setColorAt(0.45, QColor(0x1d, 0x11, 0x3a));
    sky.setColorAt(0.75, QColor(0x2a, 0x14, 0x33));
    sky.setColorAt(1.0, QColor(0x06, 0x05, 0x0c));
    // The fill must come first and cover the whole picture, because a new QImage starts with
    // undefined pixels.
    p.fillRect(img.rect(), sky);

    // Stars, fewer towards the horizon.
    Dice dice(20070101);
    // Each star takes four numbers from the dice: x, height, opacity and size. An extra draw, or a
    // changed order, moves every star after it.
    for (int i = 0; i < 220; ++i) {
        const double x = dice.Next() * w;
        // The power bends fractions towards 0, which is the top. A draw of 0.5 becomes about 0.33
        // and lands at y 102, where without the power it would be 154.
        const double y = std::pow(dice.Next(), 1.6) * h * 0.7;
        const int a = 60 + int(dice.Next() * 170);
        const double r = dice.Next() < 0.9 ? 0.7 : 1.4;
        // Nothing in this function turns the pen on again, so the moon, ridges, keep and vignette
        // are also drawn without outlines.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 226, 255, a));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // A veiled moon with its glow.
    const QPointF moon(348, 96);
    QRadialGradient glow(moon, 150);
    glow.setColorAt(0.0, QColor(170, 150, 255, 110));
    glow.setColorAt(0.4, QColor(110, 80, 200, 45));
    // The glow fades to nothing at 150, the radius of the ellipse drawn with it, so no rim shows
    // against the sky.
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(moon, 150, 150);
    // The bright centre sits up and to the left of the disk's own centre, which shades the lower
    // right side.
    QRadialGradient disk(moon + QPointF(-8, -8), 40);
    disk.setColorAt(0.0, QColor(0xf4, 0xf0, 0xff));
    disk.setColorAt(1.0, QColor(0xa9, 0xa2, 0xd6));
    p.setBrush(disk);
    p.drawEllipse(moon, 31, 31);
    p.setBrush(QColor(0x95, 0x8e, 0xc4, 120));
    p.drawEllipse(moon + QPointF(9, 6), 7, 6);
    p.drawEllipse(moon + QPointF(-10, 11), 4, 4);
    p.drawEllipse(moon + QPointF(-4, -13), 5, 4);

    // Mountain ranges, far then near.
    auto range = [&](double base, double height, double roughness, uint32_t seed, QColor c) {
        // Each ridge has dice of its own, so changing one seed or shape leaves the other ridges
        // and the stars as they were.
        Dice d(seed);
        QPainterPath path;
        path.moveTo(0, h);
        double y = base;
        // The width of 465 is 31 steps of 15, so the last point falls exactly on the right edge. A
        // step that does not divide the width would leave a slanted gap there.
        for (int x = 0; x <= w; x += 15) {
            y += (d.Next() - 0.5) * roughness;
            // Smaller y is higher, so a crest may rise by the full height but sink by only 0.3 of
            // it: base 300 and height 70 give 230 to 321. The clamped value is where the next step
            // starts.
            y = std::clamp(y, base - height, base + height * 0.3);
            path.lineTo(x, y);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(c);
        p.drawPath(path);
    };
    // The lighter far ridge goes first, since each ridge is filled down to the bottom edge and
    // covers what lies behind it.
    range(300, 70, 48, 7, QColor(0x22, 0x17, 0x3d));
    range(335, 55, 40, 11, QColor(0x16, 0x0f, 0x28));

    // A dark keep on the ridge, a few windows still lit.
    const QColor keep(0x0b, 0x08, 0x14);
    p.setBrush(keep);
    // The walls end at y 370 to 375, below the near ridge's lowest possible crest at 351.5, so the
    // keep stands in the ground whatever the seed gives.
    p.drawRect(QRectF(70, 250, 70, 120));
    p.drawRect(QRectF(52, 285, 30, 90));
    p.drawRect(QRectF(132, 272, 28, 100));
    // Battlements 9 wide every 15 run from x 70 to 139, within the wall's 70 to 140. They reach 2
    // below its top at 250, so no seam shows.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(70 + i * 15, 242, 9, 10));
    QPainterPath spire;
    spire.moveTo(92, 250);
    spire.lineTo(105, 188);
    spire.lineTo(118, 250);
    spire.closeSubpath();
    p.drawPath(spire);
    p.setBrush(QColor(0xff, 0xc8, 0x6a, 220));
    // The windows come after the walls and the spire, which would otherwise cover them. The last
    // one lies in the spire.
    for (QRectF r : {QRectF(86, 270, 4, 7), QRectF(112, 296, 4, 7), QRectF(60, 300, 3, 6),
                     QRectF(142, 290, 3, 6), QRectF(102, 222, 3, 6)}) {
        p.drawRect(r);
    }

    // Mist along the valley.
    for (int i = 0; i < 4; ++i) {
        const double y = 330 + i * 22;
        // Gradient points are picture coordinates, not relative to the filled band, so each band
        // needs its own. Bands 28 tall every 22 overlap by 6, where both are nearly transparent.
        QLinearGradient mist(0, y - 14, 0, y + 14);
        mist.setColorAt(0.0, QColor(180, 170, 230, 0));
        mist.setColorAt(0.5, QColor(180, 170, 230, 26));
        mist.setColorAt(1.0, QColor(180, 170, 230, 0));
        p.fillRect(QRectF(0, y - 14, w, 28), mist);
    }
    // Drawn after the mist, so this nearest ridge stays dark in front of it.
    range(395, 20, 18, 23, QColor(0x08, 0x06, 0x10));

    // Darker edges keep the eye on the middle, where the buttons sit.
    QRadialGradient vignette(QPointF(w / 2.0, h / 2.0), w * 0.75);
    // The radius is 465 * 0.75, about 349, so the middle stays clear out to about 192. A corner,
    // 320 away, gets an opacity of about 155.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 190));
    p.setBrush(vignette);
    p.drawRect(img.rect());
    return img;
}

// --- The logo ---------------------------------------------------------------------------------

QImage TitleLogo() {
    const int w = 440, h = 110;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0.0, QColor(0x07, 0x05, 0x16));
    back.setColorAt(1.0, QColor(0x12, 0x0b, 0x29));  // the background's sky where the logo ends
    p.fillRect(img.rect(), back);

    // A ribbon with swallow-tailed ends behind the name.
    QPainterPath ribbon;
    ribbon.moveTo(6, 30);
    ribbon.lineTo(60, 22);
    ribbon.quadTo(w / 2.0, 4, w - 60, 22);
    ribbon.lineTo(w - 6, 30);
    ribbon.lineTo(w - 26, 55);
    ribbon.lineTo(w - 6, 80);
    ribbon.lineTo(w - 60, 88);
    ribbon.quadTo(w / 2.0, 106, 60, 88);
    ribbon.lineTo(6, 80);
    ribbon.lineTo(26, 55);
    ribbon.closeSubpath();
    QLinearGradient red(0, 10, 0, 100);
    red.setColorAt(0.0, QColor(0x4a, 0x06, 0x16));
    red.setColorAt(0.5, QColor(0x9c, 0x16, 0x2c));
    red.setColorAt(1.0, QColor(0x3c, 0x05, 0x12));
    p.setBrush(red);
    p.setPen(QPen(QColor(0xd9, 0xb4, 0x5a), 2.2));
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(0xd9, 0xb4, 0x5a, 110), 1));
    p.setBrush(Qt::NoBrush);
    // The steps apply to a point in reverse: the centre moves to the origin, the shape shrinks,
    // then it moves back. The ribbon's tip at (6, 30) lands at about (19, 35), inside the outer
    // edge.
    QTransform inner;
    inner.translate(w / 2.0, h / 2.0);
    inner.scale(0.94, 0.8);
    inner.translate(-w / 2.0, -h / 2.0);
    p.drawPath(inner.map(ribbon));

    // The name in gold, outlined, fitted to the ribbon.
    QPainterPath text;
    text.addText(0, 0, Font("DejaVu Serif", 44, true), "Vantor! Trelvane");
    const QRectF box = text.boundingRect();
    // The smaller ratio wins, so the name fits both limits without distortion. A box of 400 by 40
    // gives 0.8, not 1.25, and ends up 320 by 32.
    const double scale = std::min(320.0 / box.width(), 50.0 / box.height());
    QTransform t;
    t.translate(w / 2.0, h / 2.0);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    text = t.map(text);
    // The stroke straddles the letter edges and the gold fill then covers its inner half, leaving
    // a dark rim of 2. Filling first would let the stroke eat into the letters.
    p.setPen(QPen(QColor(0x1e, 0x05, 0x08), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    QLinearGradient gold(0, h / 2.0 - 26, 0, h / 2.0 + 26);
    gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xc2));
    gold.setColorAt(0.45, QColor(0xf0, 0xbe, 0x48));
    gold.setColorAt(1.0, QColor(0x8c, 0x58, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(text);

    p.setBrush(QColor(0xf4, 0xd8, 0x7a));
    p.drawPath(Star(QPointF(40, 55), 9, 3.5, 4));
    p.drawPath(Star(QPointF(w - 40, 55), 9, 3.5, 4));
    return img;
}

// --- Cards ---------------------------------------------------------------------------------

void DrawBack(QPainter& p, bool small) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x12, 0x0c));
    p.drawRoundedRect(QRectF(0, 0, kSheetW, kSheetH), 8, 8);
    QLinearGradient rim(0, 0, kSheetW, kSheetH);
    rim.setColorAt(0.0, QColor(0x8a, 0x62, 0x36));
    rim.setColorAt(0.5, QColor(0x5a, 0x3c, 0x1e));
    rim.setColorAt(1.0, QColor(0x8a, 0x62, 0x36));
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(5, 5, kSheetW - 10, kSheetH - 10), 6, 6);

    const QRectF panel(13, 13, kSheetW - 26, kSheetH - 26);
    const QPointF c = panel.center();
    QRadialGradient sky(c, 160);
    sky.setColorAt(0.0, QColor(0x4a, 0x2c, 0x8e));
    sky.setColorAt(0.6, QColor(0x1e, 0x12, 0x4a));
    sky.setColorAt(1.0, QColor(0x0b, 0x08, 0x1c));
    p.setBrush(sky);
    p.drawRoundedRect(panel, 4, 4);

    // Rings and rays around an orb.
    const QColor gold(0xe2, 0xb8, 0x5c);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Opacity falls from 200 to 150 to 100 outwards. The small back gets wider lines because
        // the same sheet is shown there at a reduced size.
        p.setPen(
            QPen(QColor(gold.red(), gold.green(), gold.blue(), 200 - i * 50), small ? 3 : 1.6));
        p.drawEllipse(c, 40.0 + i * 17, 56.0 + i * 24);
    }
    p.setPen(QPen(QColor(0xe2, 0xb8, 0x5c, 90), 1));
    // 24 rays at 15 degrees close the full circle. Even ones end at radius 36 and odd ones at 46,
    // so short and long alternate.
    for (int i = 0; i < 24; ++i)
        p.drawLine(Polar(c, 30, i * 15), Polar(c, 36.0 + (i % 2) * 10, i * 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe2, 0xb8, 0x5c));
    p.drawPath(Star(c, 34, 12, 8, -90));
    QRadialGradient orb(c + QPointF(-4, -4), 18);
    orb.setColorAt(0.0, QColor(0xff, 0xf0, 0xb8));
    orb.setColorAt(0.6, QColor(0xf0, 0x8a, 0x2a));
    orb.setColorAt(1.0, QColor(0x8a, 0x2a, 0x10));
    p.setBrush(orb);
    p.drawEllipse(c, 15, 15);

    // Corner marks.
    p.setBrush(gold);
    for (QPointF corner :
         {panel.topLeft() + QPointF(12, 12), panel.topRight() + QPointF(-12, 12),
          panel.bottomLeft() + QPointF(12, -12), panel.bottomRight() + QPointF(-12, -12)}) {
        p.drawPath(Star(corner, 7, 2.5, 4));
    }
}

// --- Booster packs ---------------------------------------------------------------------------

struct PackLook {
    // Holds the full file name with its extension, unlike the card kinds' names, to which main
    // adds the ending.
    const char* file;
    const char* title;
    QColor colour;
};

// The six packs of the shops: a sealed foil wrapper with crimped ends, each in its own colour.
const PackLook kPackLooks[] = {
    {"pack_a.jpg", "ONE", QColor(0x2f, 0x5f, 0xc8)},
    {"pack_b.jpg", "TWO", QColor(0xb8, 0x2a, 0x2a)},
    {"pack_c.jpg", "THREE", QColor(0x2a, 0x8a, 0x4a)},
    {"pack_d.jpg", "FOUR", QColor(0x7a, 0x3a, 0xb0)},
    {"pack_e.jpg", "FIVE", QColor(0xc8, 0x8a, 0x1e)},
    {"pack_f.jpg", "SEVEN", QColor(0x1e, 0x8a, 0x9a)},
};

// Works in units of 120 by 170 on a picture twice that size, then shrinks it smoothly so that
// edges and lettering come out finer.
QImage Pack(const PackLook& look) {
    const int w = 120, h = 170;
    QImage img(w * 2, h * 2, QImage::Format_RGB32);
    // The white stays visible as the margin around the wrapper.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);

    // The wrapper, with a sheen running across it.
    const QRectF body(8, 10, w - 16, h - 20);
    QLinearGradient foil(body.topLeft(), body.bottomRight());
    foil.setColorAt(0.0, look.colour.lighter(160));
    foil.setColorAt(0.35, look.colour);
    foil.setColorAt(0.55, look.colour.lighter(135));
    foil.setColorAt(1.0, look.colour.darker(170));
    p.setPen(QPen(look.colour.darker(220), 1.2));
    p.setBrush(foil);
    p.drawRect(body);

    // Crimped seals at both ends.
    for (double y : {body.top(), body.bottom() - 9}) {
        QPainterPath teeth;
        // The path starts on the base line at y + 9 and returns to it after each tooth, so closing
        // it draws only the straight base.
        teeth.moveTo(body.left(), y + 9);
        for (double x = body.left(); x < body.right() - 0.1; x += 6) {
            teeth.lineTo(x + 3, y);
            teeth.lineTo(x + 6, y + 9);
        }
        teeth.closeSubpath();
        p.setBrush(look.colour.darker(140));
        p.setPen(Qt::NoPen);
        p.drawPath(teeth);
    }

    // The emblem: a card fan behind a star.
    const QPointF centre(w / 2.0, h / 2.0 - 6);
    // The seals switched the pen off, so it is set again here. It also outlines the star, because
    // restore brings back this pen after each card.
    p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1));
    for (int i = -1; i <= 1; ++i) {
        // Without save and restore, each card's shift and turn would add to the one before. The
        // cards lie at -16, 0 and 16 degrees.
        p.save();
        p.translate(centre);
        p.rotate(i * 16);
        p.setBrush(QColor(0xf4, 0xec, 0xd6));
        p.drawRoundedRect(QRectF(-14, -22, 28, 40), 2, 2);
        p.restore();
    }
    p.setBrush(QColor(0xf4, 0xd8, 0x7a));
    p.drawPath(Star(centre, 13, 5.5, 5));

    // The pack's name on a band.
    const QRectF band(body.left(), h - 52, body.width(), 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRect(band);
    // Text is drawn with the pen, which was off for the band.
    p.setPen(QColor(0xff, 0xf6, 0xc2));
    p.setFont(Font("DejaVu Sans", 11, true));
    p.drawText(band, Qt::AlignCenter, QString("PACK ") + look.title);
    p.setFont(Font("DejaVu Serif", 9, true));
    p.drawText(QRectF(body.left(), body.top() + 12, body.width(), 16), Qt::AlignCenter, "Vantor!");
    // Ends the painting before the picture is read for scaling.
    p.end();
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool Save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // The format is named outright, so the file is a JPEG whatever its extension.
    if (!img.save(path, "JPG", 92)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because Qt removes the options it recognises
    // from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures CARD_PIC_FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too, and succeeds if the folder is already there.
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = Save(TitleBackground(), dir, "BG_TAVIK2.JPG");
    // Save stands to the left of && so that it runs even after an earlier failure. One bad file is
    // reported and the rest are still written.
    ok = Save(TitleLogo(), dir, "TITLE_LOGO.JPG") && ok;
    ok = Save(RenderCard(kLargeW, kLargeH, [](QPainter& p) { DrawBack(p, false); }), dir,
              "BACK.JPG") &&
         ok;
    ok = Save(RenderCard(kSmallW, kSmallH, [](QPainter& p) { DrawBack(p, true); }), dir,
              "BACK_S.JPG") &&
         ok;
    // Each kind gives two files, the large one under its plain name and the small one with _S
    // added.
    for (int k = 0; k < kCardKindCount; ++k) {
        const CardKind& kind = CardKinds()[k];
        ok = Save(RenderCard(kLargeW, kLargeH,
                             [&](QPainter& p) { DrawPlaceholder(p, kind, false); }),
                  dir, QString(kind.file) + ".JPG") &&
             ok;
        ok =
            Save(RenderCard(kSmallW, kSmallH, [&](QPainter& p) { DrawPlaceholder(p, kind, true); }),
                 dir, QString(kind.file) + "_S.JPG") &&
            ok;
    }
    for (const PackLook& look : kPackLooks) ok = Save(Pack(look), dir, look.file) && ok;
    // A single failed picture makes the exit code 1, so the calling build step can notice it.
    return ok ? 0 : 1;
}
