#include "duel/turn/closed_duel.h"

#ifdef VANTOR_CHECK_MOVES
#include <stdexcept>
#include <string>

#include "state/card_table.h"
#include "state/game.h"
#endif

namespace vantor {

#ifdef VANTOR_CHECK_MOVES
namespace {

int gCloseOwnDepth = 0;

// The source folder the site lies in ("duel", "world", ...), from the last "src/" of its path;
// empty outside the sources.
std::string_view FolderOf(std::string_view file) {
    const size_t src = file.rfind("src/");
    if (src == std::string_view::npos) return {};
    file.remove_prefix(src + 4);
    return file.substr(0, file.find('/'));
}

// The game around the duels (the title, the world, the collection) shows its own boxes between
// them, the decided duel's flag still standing; every other road is the duel's.
bool OfTheDuel(const RoadSite& site) {
    const std::string_view folder = FolderOf(site.file_name());
    return folder != "app" && folder != "world" && folder != "collection" && folder != "qt";
}

const char* ResultText(int result) {
    switch (result) {
        case kDuelWon:
            return "won";
        case kDuelLost:
            return "lost";
        case kDuelDrawn:
            return "drawn";
        default:
            return "decided";
    }
}

}  // namespace

void ExpectDuelOpen(const char* what, std::string_view text, const RoadSite& site) {
    if (Duel().DuelOver == 0 || gCloseOwnDepth > 0 || !OfTheDuel(site)) return;
    std::string file = site.file_name();
    if (const size_t src = file.rfind("src/"); src != std::string::npos) file.erase(0, src);
    throw std::logic_error(std::string(what) + " \"" + std::string(text) + "\" at " + file + ":" +
                           std::to_string(site.line()) + " (" + site.function_name() +
                           ") came after the duel was " + ResultText(Duel().DuelResult) +
                           " and closed");
}

void ExpectDuelOpen(const char* what, int card, const RoadSite& site) {
    if (Duel().DuelOver == 0) return;
    const bool known = card >= 1 && card <= kCardCount;
    ExpectDuelOpen(what, known ? Card(card).Name : "card " + std::to_string(card), site);
}

CloseOwnRoad::CloseOwnRoad() {
    ++gCloseOwnDepth;
}
CloseOwnRoad::~CloseOwnRoad() {
    --gCloseOwnDepth;
}
#endif

}  // namespace vantor
