#pragma once
// The card pictures the game ships: the placeholders of the six card kinds and a picture of its
// own for every card, drawn on one 200 x 290 sheet with the kind's frame.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace vantor::pictures {

inline constexpr int kLargeW = 200, kLargeH = 290;  // the card window's picture
inline constexpr int kSmallW = 57, kSmallH = 82;    // the board's zones and piles

struct CardKind {
    const char* file;  // the placeholder's file name without ".JPG"
    const char* label;
    QColor frame;
    bool monster;
};

// The six kinds in the order Normal, Effect, Fusion, Ritual, Magic, Trap.
const CardKind* CardKinds();
inline constexpr int kCardKindCount = 6;
// The kind whose frame a card wears, told apart as the game tells its placeholders apart.
const CardKind& KindOf(int cls, int subKind);

// Renders a drawing on the card sheet at twice the wanted size and scales it down smoothly.
QImage RenderCard(int w, int h, const std::function<void(QPainter&)>& draw);

void DrawPlaceholder(QPainter& p, const CardKind& kind, bool small);

// What a card's picture is drawn from.
struct CardLook {
    QString name;
    int cls = 1;
    int subKind = 0;
    int mainType = 0;  // attribute
    int subType = 0;   // type
    int level = 0;
    int attack = 0;
    int defense = 0;
    QString typeName;  // "Dragon", shown on the large picture; empty for Magic and Trap
};

// The card's own picture: the kind's frame, its name and level, its attribute and type as
// emblems, and an art window whose composition the name decides.
QImage DrawCardPicture(const CardLook& card, bool small);

}  // namespace vantor::pictures
