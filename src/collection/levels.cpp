#include "collection/levels.h"

#include <string>

#include "board/screen/announce.h"
#include "state/game.h"

namespace vantor {

namespace {

struct Level {
    int32_t leaveAt;  // TotalDuelPoints needed for the next level
    const char* perk;
    int bonus;
};

// Index = level; level 10 is never left.
const Level kLevels[11] = {
    {0, "", 0},
    {100, "", 0},
    {300, "You may now include two copies of any card in your deck!", 0},
    {600, "", 0},
    {1000,
     "You may now include three copies of any card in your deck, and the Password Mode has "
     "now been unlocked!",
     0},
    {2000, "", 0},
    {4000, "", 500},
    {7000, "", 0},
    {11000, "Your chance to get rare cards from opponents is increased!", 0},
    {20000, "", 1000},
    {0, "", 3000},
};

static_assert(kThreeCopiesLevel == 4, "the level-up message of level 4 announces three copies");

}  // namespace

int NextLevelThreshold(int level) {
    if (level < 1 || level > 9) return 0;
    return kLevels[level].leaveAt;
}

void CheckLevelUp() {
    PlayerProfile& p = game().profile;
    for (;;) {
        const int level = p.DuelistLevel;
        if (level >= 10) return;
        if (level < 1) {
            // Below the start level the threshold is 0; the start level is never announced.
            if (p.TotalDuelPoints < 0) return;
            p.DuelistLevel = 1;
            continue;
        }
        if (p.TotalDuelPoints < kLevels[level].leaveAt) return;
        const int reached = level + 1;
        p.DuelistLevel = reached;
        std::string text = "Your Duelist level has increased to " + std::to_string(reached) + "! ";
        const Level& info = kLevels[reached];
        if (info.bonus > 0)
            text += "You gain a bonus of " + std::to_string(info.bonus) + " Duel Points!";
        else
            text += info.perk;
        Announce(0, text, "Level Up");
        // The bonus is paid once the player has read of it.
        p.DuelPoints = PointsPlus(p.DuelPoints, info.bonus);
    }
}

}  // namespace vantor
