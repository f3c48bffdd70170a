// Draws the pictures of the world outside the duels into a character-picture folder: the city
// map and the new-game host. Runs at build time and needs no display.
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

namespace {

// A fixed sequence so that every build draws the same pictures.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }

private:
    uint32_t state_;
};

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
    const int w = 720, h = 464;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient land(0, 0, w, h);
    land.setColorAt(0.0, QColor(0x3d, 0x4a, 0x2c));
    land.setColorAt(1.0, QColor(0x2a, 0x33, 0x1f));
    p.fillRect(img.rect(), land);

    // The bay along the bottom right and the river that crosses the city.
    QPainterPath bay;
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
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x27, 0x4b, 0x70), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);

    // Blocks of houses, scattered but the same in every build.
    Dice dice(4711);
    for (int i = 0; i < 260; ++i) {
        const double x = dice.Next() * w, y = dice.Next() * h;
        const double bw = 6 + dice.Next() * 14, bh = 5 + dice.Next() * 10;
        const int shade = 0x6a + int(dice.Next() * 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shade, shade - 18, shade - 40));
        p.drawRect(QRectF(x, y, bw, bh));
    }

    // The city wall.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x84), 5));
    p.drawEllipse(QRectF(40, 30, 600, 400));

    // Streets from the old square to the gates.
    p.setPen(QPen(QColor(0xc9, 0xb9, 0x90, 200), 3));
    const QPointF square(340, 230);
    for (int gate = 0; gate < 8; ++gate) {
        const double a = gate * M_PI / 4 + 0.3;
        p.drawLine(square, square + QPointF(300 * std::cos(a), 200 * std::sin(a)));
    }

    const QPointF lanterns[9] = {{120, 350}, {280, 400}, {420, 330}, {580, 400}, {620, 260},
                                 {360, 90},  {600, 120}, {100, 200}, {110, 110}};
    for (const QPointF& at : lanterns) Lantern(p, at, 5);

    // A compass rose in the corner.
    const QPointF rose(660, 60);
    p.setPen(QPen(QColor(0xe8, 0xdc, 0xb8), 2));
    p.drawLine(rose + QPointF(0, -30), rose + QPointF(0, 30));
    p.drawLine(rose + QPointF(-30, 0), rose + QPointF(30, 0));
    QFont f("DejaVu Sans");
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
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
    p.drawEllipse(QPointF(80, 74), 30, 34);
    p.setBrush(QColor(0xe6, 0xc4, 0xa0));
    p.drawEllipse(QPointF(80, 80), 18, 22);
    // Eyes and the arm raised to the lantern.
    p.setBrush(QColor(0x20, 0x18, 0x10));
    p.drawEllipse(QPointF(73, 78), 2.2, 2.2);
    p.drawEllipse(QPointF(87, 78), 2.2, 2.2);
    p.setPen(QPen(QColor(0x5a, 0x1e, 0x2a), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(104, 130), QPointF(118, 86));
    return img;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_world_pictures CHAR_PIC_FOLDER HOST_FILE\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_world_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = Save(CityMap(), dir, "MAINMAP.JPG");
    ok = Save(Host(), dir, QString::fromLocal8Bit(argv[2])) && ok;
    return ok ? 0 : 1;
}
