// Every arm of the roads that make cards leave the field, played on a board where each side
// holds a monster of the other's by two control effects at once: a 300 Equipment card bound to
// it and a 1105 monster naming it. An arm that ends one of them (the 300 card destroyed, returned
// or removed; the 1105 monster gone) leaves the monster with the side whose other effect still
// holds it: given back to its owner while a holder of the taker's still stands is a fault. The
// test prints how many runs ended one hold while the other stood, by road.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "state/game.h"

namespace vantor::testing {
namespace {

// The zone of the monster or Magic/Trap card with this identity on the side, in `d`; 0 none.
int MonsterZoneIn(const DuelState& d, int side, int id) {
    const auto& zones = OfSide(side, d.PlayerMonsters, d.OppMonsters);
    for (int z = 1; z <= 5; ++z)
        if (id != 0 && zones[z].CardNumber > 0 && zones[z].Id == id) return z;
    return 0;
}
int MagicTrapZoneIn(const DuelState& d, int side, int id) {
    const auto& zones = OfSide(side, d.PlayerMagicTraps, d.OppMagicTraps);
    for (int z = 1; z <= 5; ++z)
        if (id != 0 && zones[z].CardNumber > 0 && zones[z].Id == id) return z;
    return 0;
}

class ArmsControlHeldTest : public ArmsCheck {
public:
    // One side's double hold: the taken monster, the 300 card and the 1105 monster, by identity.
    struct Hold {
        int taken = 0, card = 0, taker = 0;
    };
    Hold holds[3];
    int card300 = 0, monster1105 = 0;
    int takenCard[3]{};  // the monster each side takes, the same for every run
    std::map<std::string, std::string> found;  // "road: side code" -> what went wrong
    std::map<Road, int> ended;                 // runs that ended one hold while the other stood

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        const auto first = [this](int code) {
            const auto cards = cardsByCode.find(code);
            return cards == cardsByCode.end() || cards->second.empty() ? 0 : cards->second.front();
        };
        card300 = first(300_fx);
        monster1105 = first(1105_fx);
        for (int side : {kPlayer, kOpponent}) takenCard[side] = TakeOrdinary();
        enterHook = [this](const Entry& e) {
            for (int side : {kPlayer, kOpponent}) LayHold(side);
            Enter(e);
        };
    }
    void TearDown() override {
        enterHook = nullptr;
        ArmsCheck::TearDown();
    }

    // The side takes a monster of the other's by a 300 card and a 1105 monster, in free zones.
    void LayHold(int side) {
        holds[side] = {};
        const int zone = FindFreeMonsterSlot(side);
        if (zone == 0) return;
        const int taken = takenCard[side];
        const int takenId = PutMonster(side, zone, taken, {.owned = 0}).Id;
        const int takerZone = FindFreeMonsterSlot(side);
        int cardZone = 0;
        for (int z = 5; z >= 1 && cardZone == 0; --z)
            if (MagicTrapAt(side, z).CardNumber == 0) cardZone = z;
        if (takerZone == 0 || cardZone == 0) {
            ClearMonsterSlot(side, zone);
            return;
        }
        MonsterSlot& taker = PutMonster(side, takerZone, monster1105);
        taker.Param2 = zone;
        taker.PartnerId = takenId;
        PutMagicTrap(side, cardZone, card300, {.target = zone});
        // Laid by hand as cards new to the duel: their landings are no copies of others.
        for (int card : {taken, monster1105, card300}) d.MonsterEffects.CalledCards.push_back(card);
        holds[side] = {takenId, MagicTrapAt(side, cardZone).Id, taker.Id};
    }

    // What the run's end did to the side's hold that the rules do not allow; "" when nothing.
    std::string Judge(const DuelState& end, int side) {
        const Hold& h = holds[side];
        if (h.taken == 0) return "";
        const bool cardStands = MagicTrapZoneIn(end, side, h.card) != 0;
        const bool takerStands = MonsterZoneIn(end, side, h.taker) != 0;
        if (cardStands == takerStands) return "";  // both hold it, or neither
        ++ended[currentRoad];
        if (MonsterZoneIn(end, OtherSide(side), h.taken) == 0) return "";
        return std::string(side == kPlayer ? "the player's" : "the computer's") +
               " taken monster went back to its owner while its " +
               (cardStands ? "300 card" : "1105 monster") + " still held it";
    }

    Road currentRoad = Road::HandMagic;

    void Check(const std::vector<Road>& roads) {
        ASSERT_NE(card300, 0);
        ASSERT_NE(monster1105, 0);
        const auto began = std::chrono::steady_clock::now();
        const int entered = ForEachEntered(roads, 0, [&](const Entry& e, const Outcome& plain) {
            if (!plain.ended) return;
            currentRoad = e.road;
            for (int side : {kPlayer, kOpponent}) {
                const std::string why = Judge(*plain.ended, side);
                if (!why.empty())
                    found[std::string(RoadName(e.road)) + ": " +
                          (e.side == kPlayer ? "player " : "computer ") + std::to_string(e.code)] +=
                        why;
            }
        });
        std::cout << entered << " arms entered in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  << " s; runs that ended one hold while the other stood:";
        for (Road road : roads) std::cout << " " << RoadName(road) << " " << ended[road];
        std::cout << "\n";
        for (const auto& [key, why] : found) ADD_FAILURE() << key << ": " << why;
    }
};

TEST_F(ArmsControlHeldTest, HandPlaysLeaveATakenMonsterWithTheSideStillHoldingIt) {
    Check(kHandPlays);
}
TEST_F(ArmsControlHeldTest, FieldClicksAndComputerEffectsLeaveATakenMonsterWithItsHolder) {
    Check({Road::SetCardClick, Road::FaceUpCardClick, Road::MonsterClick, Road::ComputerEffects});
}

}  // namespace
}  // namespace vantor::testing
