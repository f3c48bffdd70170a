#pragma once
// The duelists' portraits: a bust in the duelist's own colours, hair and dress by temper, the
// emblem of the deck's theme on the chest, and the place where they stand behind them.
#include <QImage>
#include <QString>
#include <map>

namespace vantor::pictures {

inline constexpr int kPortraitW = 144, kPortraitH = 160;  // the area window's picture box

struct PortraitLook {
    int number = 0;
    QString name;
    QString temper;          // "bright", "noble", ... as the dialogue is written
    bool mainTheme = false;  // the theme is an attribute, else a type
    int theme = 0;
    QString place;  // "stage1".."stage6", "secret", "memorial_first", "memorial_second",
                    // "stage_a", "stage_b"
};

// The duelists as tools/content/cast.py lists them, by number. An empty map and the reason in
// `error` when the text does not read as that file.
std::map<int, PortraitLook> ReadCast(const QString& castText, QString* error);

QImage DrawPortrait(const PortraitLook& who);

}  // namespace vantor::pictures
