// The monsters whose own effect keeps them on the field when beaten in battle.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/arm_words.h"
#include "duel/battle/battle_tables.h"
#include "duel/responses/responses.h"

namespace vantor::battle {

namespace {

// Judges by effect code whether a beaten monster keeps its place through its own power.
// ResolveBattleDestruction looks a handler up with the monster's code and calls it before the
// equipment passes. The call's answer starts at -1, destroyed, and the handlers here write nothing
// to it but 0, so one that returns early leaves the monster beaten. Most are plain tests of the
// board. Those that announce or move cards first ask RealBattle, because an otherSlot of 0 is a
// prediction and must leave the board as it was.
bool RealBattle(const DestructionCall& c) {
    return c.otherSlot >= 1;
}
const MonsterSlot& Judged(const DestructionCall& c) {
    return MonsterAt(c.side, c.slot);
}
// The monster it battled; zone 0 reads the empty record.
const MonsterSlot& Other(const DestructionCall& c) {
    return MonsterAt(OtherSide(c.side), c.otherSlot);
}
// A failed test leaves the answer alone instead of writing -1, so it can never undo a 0 that is
// already there.
void StaysIf(DestructionCall& c, bool stays) {
    if (stays) c.answer = 0;
}

// Has no RealBattle test, so a prediction gets the same answer as a real battle; nothing is shown
// or moved here.
void CannotBeDestroyed(DestructionCall& c) {
    c.answer = 0;
}

// The monsters it absorbed, held as monster cards in its side's Magic/Trap zones, go instead.
void AbsorbedMonsters(DestructionCall& c) {
    if (!RealBattle(c)) return;
    // The loop does not stop at the first find: with absorbed monsters in zones 2 and 4, both are
    // announced and destroyed in this one call, and the answer is set to 0 twice.
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& card = MagicTrapAt(c.side, z);
        // The zone must be known to be occupied before the card's number is used to look up its
        // class, so the order of these tests matters.
        if (!Occupied(card) || !BoundTo(card, c.side, c.slot) ||
            Card(card.CardNumber).Class != kClassMonster)
            continue;
        c.answer = 0;
        // Shown before the card is destroyed, since the message takes its number from the zone.
        Announce(card.CardNumber,
                 SideText(c.side, "Your Equipped Monster is destroyed!",
                          "Your opponent's Equipment Monster is destroyed!"),
                 "Effect");
        DestroyMagicTrap(c.side, z);
    }
}

// Needs an opposing zone as well as the right turn: a prediction leaves the answer at -1 even in
// the side's own turn.
void SafeInOwnTurn(DestructionCall& c) {
    StaysIf(c, RealBattle(c) && Duel().TurnSide == c.side);
}
// The limit itself counts as strong. With Param1 at 1900, an opposing ATK of 1900 keeps the
// monster and 1850 does not. Which of the two attacked is not looked at.
void SafeFromStrongAttackers(DestructionCall& c) {
    StaysIf(c, Other(c).CurrentAttack >= Judged(c).Param1);
}
void SafeWhileMarkStands(DestructionCall& c) {
    // The monster it marked, not whatever came into that zone since.
    const int zone = MarkedZone(Judged(c), Judged(c).Param2, c.side);
    // The range is tested before the zone is read, so a result outside 1 to 5 means no protection.
    StaysIf(c, zone >= 1 && zone <= 5 && Occupied(MonsterAt(OtherSide(c.side), zone)));
}
// Param1 names the one MainType that can still destroy it; an opposing monster of another MainType
// leaves it standing.
void SafeFromOtherMainTypes(DestructionCall& c) {
    StaysIf(c, Other(c).MainType != Judged(c).Param1);
}
// Compares ATK with ATK whatever the battle positions; DEF plays no part.
void SafeFromEqualAttack(DestructionCall& c) {
    StaysIf(c, Other(c).CurrentAttack == Judged(c).CurrentAttack);
}
// Param1 is included: at 4, a Level 4 opponent cannot destroy it and a Level 5 one can.
void SafeFromLowLevels(DestructionCall& c) {
    StaysIf(c, Other(c).Level <= Judged(c).Param1);
}
// Counts the hand of the monster's own side. With Param1 at 1, a hand of 0 or 1 protects it and a
// hand of 2 does not.
void SafeWithSmallHand(DestructionCall& c) {
    StaysIf(c, HandCount(c.side) <= Judged(c).Param1);
}
// The count must match exactly: with Param1 at 2, a third monster on the other side ends the
// protection just as a single one does.
void SafeByMonsterCount(DestructionCall& c) {
    StaysIf(c, CountMonsters(OtherSide(c.side)) == Judged(c).Param1);
}
void SafeWithPiecesInCemetery(DestructionCall& c) {
    StaysIf(c, CountOmbrakPiecesEx(c.side) > 0);
}

// One pass of offers; 1 a card was chosen and sent away, 0 none chosen, -1 nothing to offer.
int OfferSubstitutes(const DestructionCall& c) {
    const DuelState& d = Duel();
    bool offered = false;
    auto chosen = [&offered](int card) {
        // Set before the question, so a refused card still counts as offered; that is what tells a
        // result of 0 from -1.
        offered = true;
        return AskYesNo(card, "Would you like to choose this card?", "Confirmation");
    };
    // The judged monster is still on the field and in this count, so one is taken off: a count of
    // 1 means there is no other monster to offer.
    if (CountMonsters(kPlayer) - 1 > 0) {
        for (int z = 1; z <= 5; ++z) {
            if (z == c.slot || !Occupied(MonsterAt(kPlayer, z))) continue;
            if (chosen(MonsterAt(kPlayer, z).CardNumber)) {
                SendMonsterToCemetery(kPlayer, z);
                return 1;
            }
        }
    }
    if (CountMagicTraps(kPlayer) > 0) {
        for (int z = 1; z <= 5; ++z) {
            if (!Occupied(MagicTrapAt(kPlayer, z))) continue;
            if (chosen(MagicTrapAt(kPlayer, z).CardNumber)) {
                SendMagicTrapToCemetery(kPlayer, z);
                return 1;
            }
        }
    }
    // The question comes last in the condition, so it is asked only when there is a field card and
    // it has passed the owner test.
    if (d.FieldCard.CardNo > 0 && d.FieldCard.Owner == 1 && chosen(d.FieldCard.CardNo)) {
        SendMagicTrapToCemetery(kPlayer, kFieldCardSlot);
        return 1;
    }
    return offered ? 0 : -1;
}

// Another card of its side goes to the Cemetery in its place.
void PlayerSubstitute(DestructionCall& c) {
    // Taking off the judged monster itself, 1 monster and 0 Magic/Trap cards give 0, and the
    // player is not asked at all.
    if (!RealBattle(c) || CountMonsters(kPlayer) + CountMagicTraps(kPlayer) - 1 <= 0) return;
    // Refusing here leaves the answer at -1. After a yes, refusing the single cards only starts
    // another pass.
    if (!AskYesNo(Judged(c).CardNumber, "Would you like to activate this card's effect?",
                  "Confirmation"))
        return;
    // The passes repeat until a card is chosen; a pass with nothing to offer (zones blocked by
    // the other side count as monsters) ends the offer, and the monster goes.
    for (;;) {
        const int outcome = OfferSubstitutes(c);
        if (outcome < 0) return;
        if (outcome > 0) {
            c.answer = 0;
            return;
        }
    }
}

void OpponentSubstitute(DestructionCall& c) {
    if (!RealBattle(c) || CountMagicTraps(kOpponent) < 1) return;
    int zone = 0;
    // Runs downwards and overwrites, so the lowest occupied zone wins: with cards in zones 2 and
    // 4, zone is first 4, then 2.
    for (int z = 5; z >= 1; --z) {
        if (Occupied(MagicTrapAt(kOpponent, z))) zone = z;
    }
    if (zone == 0) return;
    Announce(Judged(c).CardNumber, "Your opponent activates this card's effect!",
             "Effect Activation");
    // Must come before the card is sent away, because its number is read from the zone.
    Announce(MagicTrapAt(kOpponent, zone).CardNumber, "Your opponent chooses this card.", "Effect");
    SendMagicTrapToCemetery(kOpponent, zone);
    c.answer = 0;
}

}  // namespace

// Each row holds a code, the player's handler and the computer's. Most rows name one handler
// twice, since it works from the call's side. Row 1063 needs two: the player is asked, the
// computer picks for itself.
FxRange<DestructionHandler> DestructionCodes() {
    return {"monsters kept from battle destruction",
            1_fx,
            1568_fx,
            {{51_fx, &AbsorbedMonsters, &AbsorbedMonsters},
             {151_fx, &AbsorbedMonsters, &AbsorbedMonsters},
             {197_fx, &SafeInOwnTurn, &SafeInOwnTurn},
             {281_fx, &SafeFromStrongAttackers, &SafeFromStrongAttackers},
             {378_fx, &SafeWhileMarkStands, &SafeWhileMarkStands},
             {409_fx, &SafeFromOtherMainTypes, &SafeFromOtherMainTypes},
             {450_fx, &SafeFromEqualAttack, &SafeFromEqualAttack},
             {477_fx, &SafeFromLowLevels, &SafeFromLowLevels},
             {501_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {536_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {538_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {657_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {677_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {896_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {923_fx, &SafeWithSmallHand, &SafeWithSmallHand},
             {987_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1002_fx, &SafeByMonsterCount, &SafeByMonsterCount},
             {1014_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1030_fx, &SafeWithPiecesInCemetery, &SafeWithPiecesInCemetery},
             {1063_fx, &PlayerSubstitute, &OpponentSubstitute},
             {1069_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1168_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1230_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1306_fx, &CannotBeDestroyed, &CannotBeDestroyed},
             {1307_fx, &CannotBeDestroyed, &CannotBeDestroyed}}};
}

}  // namespace vantor::battle
