// Draws the duelists' portraits into a character-picture folder: one for every duelist whose
// entry in the character-picture table names a picture, and for every duelist a story chapter
// shows, under that name. What each looks like comes from the cast (tools/content/cast.py).
// Runs at build time, needs no display, and draws the same files on every run. The last
// argument is a stamp file written when every portrait was saved.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <map>

#include "pictures/portraits.h"
#include "platform/headless_ui.h"
#include "platform/resources.h"
#include "state/game.h"
#include "world/character_pictures.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_portraits CHAR_PIC_FOLDER CAST_PY STAMP_FILE\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_portraits: cannot create %s\n", argv[1]);
        return 1;
    }
    QFile castFile(QString::fromLocal8Bit(argv[2]));
    if (!castFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_portraits: cannot read %s\n", argv[2]);
        return 1;
    }
    QString error;
    const auto cast = vantor::pictures::ReadCast(QString::fromUtf8(castFile.readAll()), &error);
    if (cast.empty()) {
        std::fprintf(stderr, "make_portraits: %s: %s\n", argv[2], qPrintable(error));
        return 1;
    }

    vantor::platform::HeadlessUi ui;
    vantor::platform::SetUi(&ui);
    vantor::Game game;
    vantor::SetGame(&game);
    vantor::SetCharacterPictures();
    std::map<int, QString> files;  // duelist -> file name
    for (int n = 1; n <= vantor::kCharacterCount; ++n) {
        const std::string& name = game.world.CharacterPictures[n];
        if (!name.empty()) files[n] = QString::fromStdString(name);
    }
    static const QRegularExpression shown(R"(\bCHAR(\d\d)\.JPG\b)",
                                          QRegularExpression::CaseInsensitiveOption);
    for (std::string_view path : vantor::platform::ResourcesIn("custom")) {
        const auto text = vantor::platform::Resource(path);
        if (!text) continue;
        const QString script = QString::fromLatin1(text->data(), qsizetype(text->size()));
        for (auto m = shown.globalMatch(script); m.hasNext();) {
            const auto hit = m.next();
            files.emplace(hit.captured(1).toInt(), hit.captured(0).toUpper());
        }
    }

    for (const auto& [number, file] : files) {
        const auto who = cast.find(number);
        if (who == cast.end()) {
            std::fprintf(stderr, "make_portraits: duelist %d is not in the cast\n", number);
            return 1;
        }
        const QString path = dir.filePath(file);
        if (!vantor::pictures::DrawPortrait(who->second).save(path, "JPG", 90)) {
            std::fprintf(stderr, "make_portraits: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile stamp(QString::fromLocal8Bit(argv[3]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        stamp.write(QByteArray::number(qsizetype(files.size())) + " portraits\n") < 0) {
        std::fprintf(stderr, "make_portraits: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
