// Draws a picture of its own, large and small, for every card of the card table that names
// one, under the file names the table gives, into a card-picture folder. Runs at build time,
// needs no display, and draws the same files on every run. The last argument is a stamp file
// written when every picture was saved.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "board/predicates.h"
#include "cards/card_library.h"
#include "pictures/card_art.h"
#include "platform/headless_ui.h"
#include "state/game.h"

namespace {

using namespace vantor::pictures;

struct Job {
    QString file;
    const CardLook* look;
    bool small;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_card_pictures CARD_PIC_FOLDER STAMP_FILE\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_card_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    vantor::platform::HeadlessUi ui;
    vantor::platform::SetUi(&ui);
    vantor::Game game;
    vantor::SetGame(&game);
    vantor::LoadCardLibrary();

    // One picture per file name: the few cards that share a name share the first one's
    // picture, and a small name equal to the large one is the large picture.
    std::vector<CardLook> looks(vantor::kCardCount + 1);
    std::vector<Job> jobs;
    std::map<QString, int> taken;  // upper-case file name -> card
    auto add = [&](const std::string& name, int card, bool small) {
        if (name.empty()) return;
        const QString file = QString::fromStdString(name);
        if (!taken.emplace(file.toUpper(), card).second) return;
        jobs.push_back({file, &looks[card], small});
    };
    for (int n = 1; n <= vantor::kCardCount; ++n) {
        const vantor::CardRecord& r = vantor::Card(n);
        if (r.Picture.empty()) continue;
        CardLook& look = looks[n];
        look.name = QString::fromLatin1(r.Name.c_str());
        look.cls = r.Class;
        look.subKind = r.SubKind;
        look.mainType = r.MainType;
        look.subType = r.SubType;
        look.level = r.Level;
        look.attack = r.Attack;
        look.defense = r.Defense;
        if (r.Class == vantor::kClassMonster)
            look.typeName = QString::fromStdString(vantor::MainOrSubTypeName(2, r.SubType));
        add(r.Picture, n, false);
    }
    for (int n = 1; n <= vantor::kCardCount; ++n) add(vantor::Card(n).SmallPicture, n, true);

    // Painting on images is safe from several threads; each takes the next job.
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            const QImage img = DrawCardPicture(*job.look, job.small);
            const QString path = dir.filePath(job.file);
            if (!img.save(path, "JPG", 88)) {
                std::fprintf(stderr, "make_card_pictures: cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (!ok) return 1;

    QFile stamp(QString::fromLocal8Bit(argv[2]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        stamp.write(QByteArray::number(qsizetype(jobs.size())) + " pictures\n") < 0) {
        std::fprintf(stderr, "make_card_pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
