// The boards on which arms act that their road's common board only dispatches: the summon kind,
// the place of the card, the strength and Life Points their cards' conditions ask for. Each is a
// fallback of its road, played for an arm no entry before it made act.
#include <string>
#include <vector>

#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_plays.h"
#include "state/summon_kinds.h"
#include "support/arm_universe.h"

namespace vantor::testing {

namespace {

bool InTable(const std::vector<std::string>& tables, const std::string& name) {
    for (const std::string& t : tables)
        if (t == name) return true;
    return false;
}

// The monster stands in zone 3 as the summon of the kind left it, and its side's summon pass
// runs: a monster summoned by Sacrifices (by the optional rule that changed them), Special
// Summoned by an effect, or by its Ritual.
template <int kKind, bool kAltRule>
void SummonedAs(ArmsCheck& check, const Entry& e) {
    MonsterSlot& m = check.PutMonster(e.side, 3, e.card);
    m.SummonKind = kKind;
    if (kAltRule) check.d.Summoning.AltSummonFlag = -1;
    IdentifyCards();
}
template <int kKind>
void RunSummonPass(ArmsCheck&, const Entry& e) {
    OnSummonEffects(e.side, 3, e.card, kKind);
}

// The computer's card that takes Life Points or burns from the hand, not from a Set zone.
void BurnFromHand(ArmsCheck& check, const Entry& e) {
    check.SetHand(kOpponent, {check.start.front, check.start.mover, e.card, check.start.behind1});
    MagicTrapAt(kOpponent, 3) = MagicTrapSlot{};
    IdentifyCards();
}
void ActivateSetCards(ArmsCheck&, const Entry&) {
    oppActivateSetCards();
}

// The player's side outclasses the computer's: its monsters strong, a Set card of its own in
// each of two Magic/Trap zones, the computer's Life Points low and its hand full.
void PlayerAhead(ArmsCheck& check, const Entry& e) {
    for (int z = 1; z <= 2; ++z) {
        MonsterSlot& m = MonsterAt(kPlayer, z);
        m.BaseAttack = m.CurrentAttack = 3000;
        m.BaseDefense = m.CurrentDefense = 3000;
        check.PutMagicTrap(kPlayer, z, check.start.magicNewcomer, {.faceDown = 1});
    }
    LifePoints(kOpponent) = 1000;
    IdentifyCards();
    (void)e;
}
// The same with the computer's monsters gone.
void PlayerAheadAlone(ArmsCheck& check, const Entry& e) {
    PlayerAhead(check, e);
    for (int z = 1; z <= 5; ++z) MonsterAt(kOpponent, z) = MonsterSlot{};
}

}  // namespace

std::vector<ArmBoard> ActingArmBoards() {
    std::vector<ArmBoard> boards;
    const ArmUniverse& arms = Arms();
    for (const int side : {kPlayer, kOpponent}) {
        const Road summon = side == kPlayer ? Road::HandSummon : Road::ComputerNormalSummon;
        for (const auto& [code, tables] : arms.tables[side == kPlayer ? 0 : 1]) {
            if (InTable(tables, "summoning::OnSummonTable")) {
                boards.push_back({summon, side, code, &SummonedAs<kSummonSacrifice, true>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonSacrifice, false>,
                                  &RunSummonPass<kSummonSacrifice>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonByEffect, false>,
                                  &RunSummonPass<kSummonByEffect>});
                boards.push_back({summon, side, code, &SummonedAs<kSummonNormal, false>,
                                  &RunSummonPass<kSummonNormal>});
            }
            if (side == kOpponent && InTable(tables, "card_plays::ActivateSetTable"))
                boards.push_back(
                    {Road::OppHandBlock, side, code, &BurnFromHand, &ActivateSetCards});
            if (side == kOpponent) {
                bool plays = false;
                for (const std::string& t : tables) plays = plays || t.rfind("card_plays::", 0) == 0;
                if (plays) {
                    boards.push_back({Road::OppHandBlock, side, code, &PlayerAhead});
                    boards.push_back({Road::OppHandBlock, side, code, &PlayerAheadAlone});
                }
            }
        }
    }
    return boards;
}

}  // namespace vantor::testing
