// The board's standing conditions: cards that stay only while their condition holds.
#include "board/card_ids.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/turn_effects.h"

namespace vantor {

using namespace turn_effects;

namespace {

// The message comes before the destruction because the card number is read from the slot, which
// the destruction empties. KillMagicTrap keeps the same order.
void KillMonster(int side, int slot, const std::string& text, const std::string& title = "Effect") {
    Announce(MonsterAt(side, slot).CardNumber, text, title);
    DestroyMonster(side, slot);
}

void KillMagicTrap(int side, int slot, const std::string& text) {
    Announce(MagicTrapAt(side, slot).CardNumber, text);
    DestroyMagicTrap(side, slot);
}

std::string YourCard(int side) {
    // Whose(side) supplies the word for the holder, so the text fits a card of either side.
    return Whose(side) + "card is destroyed!";
}
std::string YourMonster(int side) {
    return Whose(side) + "Monster is destroyed!";
}

void EquipmentPass(int side) {
    const int other = OtherSide(side);
    for (int s = 1; s <= 5; ++s) {
        if (!FaceUp(MagicTrapAt(side, s))) continue;
        // Only cards of sub-kinds 5 and 9 depend on a monster here; every other face-up card in
        // the row is passed over.
        const int sub = Card(MagicTrapAt(side, s).CardNumber).SubKind;
        if (sub != 5 && sub != 9) continue;
        // While one of these codes is armed, the test for a missing monster is left out, so that a
        // card is not destroyed while its monster is between two zones. The tests for codes 606
        // and 692 further down still run.
        const int armed = Duel().PendingEffect.ArmedCode;
        const bool moving = armed == 266_fx || armed == 267_fx || armed == 300_fx ||
                            armed == 970_fx || armed == 980_fx || armed == 981_fx;
        if (!moving) {
            // Targets 1 to 5 are the card's own side and 7 to 11 the other side, so 9 means zone 3
            // across. Any other value, such as 0, leaves the card without a monster and it is
            // destroyed.
            const int t = MagicTrapAt(side, s).Target;
            // Its monster has left even when another has come into that zone since.
            const bool left = HolderTarget(MagicTrapAt(side, s), side) == 0;
            bool empty = true;
            if (t >= 1 && t <= 5)
                empty = left || !Occupied(MonsterAt(side, t));
            else if (t >= 7 && t <= 11)
                empty = left || !Occupied(MonsterAt(other, t - 6));
            if (empty) {
                KillMagicTrap(side, s, YourCard(side));
                continue;
            }
        }
        if (!FaceUp(MagicTrapAt(side, s))) continue;
        const MagicTrapSlot& c = MagicTrapAt(side, s);
        const int code = Card(c.CardNumber).EffectCode;
        if (code == 606_fx) {
            // One face-up card on this side with the wanted text in its name is enough, whether a
            // monster or a Magic or Trap card. The other side's cards do not count.
            bool named = false;
            for (int k = 1; k <= 5; ++k) {
                if (FaceUp(MonsterAt(side, k)) &&
                    NameHas(MonsterAt(side, k).CardNumber, c.TextParam1))
                    named = true;
                if (FaceUp(MagicTrapAt(side, k)) &&
                    NameHas(MagicTrapAt(side, k).CardNumber, c.TextParam1))
                    named = true;
            }
            if (!named)
                KillMagicTrap(side, s,
                              SideText(side, "This card of yours is destroyed!",
                                       "This card of your opponent's is destroyed!"));
        } else if (code == 692_fx && HandCount(side) >= c.Param2) {
            // Reaching Param2 is enough, counted in the hand of the card's holder.
            KillMagicTrap(side, s, YourCard(side));
        }
    }
}

void MonsterRow(int side, int u) {
    const int other = OtherSide(side);
    MonsterSlot& m = MonsterAt(side, u);
    // Every condition below belongs to a face-up monster; an empty or Set zone is left alone.
    if (!FaceUp(m)) return;
    switch (m.EffectCode) {
        case 122_fx:
            for (int k = 1; k <= 5; ++k) {
                // Cards of sub-kind 5 on this monster are destroyed from both sides. For a card
                // across the field this monster's zone is u + 6, so a monster in zone 2 is its
                // target 8.
                if (Occupied(MagicTrapAt(side, k)) && BoundTo(MagicTrapAt(side, k), side, u) &&
                    Card(MagicTrapAt(side, k).CardNumber).SubKind == 5)
                    KillMagicTrap(side, k, YourCard(side));
                if (Occupied(MagicTrapAt(other, k)) &&
                    BoundTo(MagicTrapAt(other, k), other, u + 6) &&
                    Card(MagicTrapAt(other, k).CardNumber).SubKind == 5)
                    KillMagicTrap(other, k, YourCard(other));
            }
            break;
        case 378_fx: {
            // The mark lapses once the monster it names has left, whatever came into its zone.
            const int t = MarkedZone(m, m.Param2, side);
            if (m.Param2 >= 1 && m.Param2 <= 5 && (t == 0 || !Occupied(MonsterAt(other, t)))) {
                // Only the mark is dropped and the monster stays. The zone and the identity are
                // cleared together, since one without the other would name the wrong monster.
                m.Param1 = m.Param2 = 0;
                m.MarkedId = 0;
            }
            break;
        }
        case 501_fx:
            if (CountOmbrakPieces(side) < 5) KillMonster(side, u, YourMonster(side));
            break;
        case 505_fx:
            FindCardIndex(side, m.Param1, 3);
            // FindCardIndex leaves its result in the duel-wide FoundEffect, so it has to be read
            // before another search can overwrite it.
            if (Duel().FoundEffect == 0) KillMonster(side, u, YourCard(side));
            break;
        case 515_fx: {
            bool other_type = false;
            // One face-up monster of another main type on this side is enough to destroy it. Set
            // monsters do not count.
            for (int k = 1; k <= 5; ++k)
                if (FaceUp(MonsterAt(side, k)) && MonsterAt(side, k).MainType != m.Param1)
                    other_type = true;
            if (other_type) KillMonster(side, u, YourCard(side));
            break;
        }
        case 526_fx: {
            // Its partner while that monster stands: one that came into the zone since is not
            // it. A link made before identities were known trusts the zone.
            const int t = m.Param2;
            if (t >= 1 && t <= 5 && Occupied(MonsterAt(side, t)) &&
                (m.PartnerId == 0 || MonsterIdAt(side, t) == m.PartnerId)) {
                // The partner's current values become this monster's base values at each check: a
                // partner at 1800 and 1200 gives it 1800 and 1200, and later changes are followed
                // the same way.
                m.BaseAttack = MonsterAt(side, t).CurrentAttack;
                m.BaseDefense = MonsterAt(side, t).CurrentDefense;
            } else {
                KillMonster(side, u, YourCard(side));
            }
            break;
        }
        case 552_fx: {
            const int t = MarkedZone(m, m.Param1, side);
            // The same lapse as for code 378, but the marked zone is kept in Param1 here.
            if (m.Param1 >= 1 && m.Param1 <= 5 && (t == 0 || !Occupied(MonsterAt(other, t)))) {
                m.Param1 = 0;
                m.MarkedId = 0;
            }
            break;
        }
        case 619_fx:
            if (m.Position == 1) KillMonster(side, u, YourMonster(side));
            break;
        case 751_fx: {
            // Redraw only after a real change: the redraw may start this upkeep anew, and two
            // such monsters redrawing every time would start it over without end.
            const int subType = m.Param1;
            bool changed = false;
            for (int k = 1; k <= 5; ++k) {
                MonsterSlot& t = MonsterAt(other, k);
                if (FaceUp(t) && t.SubType == subType && t.Position != 0) {
                    t.Position = 0;
                    changed = true;
                }
            }
            if (changed) RefreshBoard();
            break;
        }
        case 850_fx:
        case 957_fx:
            // One face-up monster of main type Param3 on either side sets the effect to 2. A value
            // of 1 is left as it is, so an effect already used is not marked anew.
            if (CountFaceUpMonstersBy(kBothSides, TypeField::MainType, m.Param3) > 0 &&
                m.EffectUsed == 0)
                m.EffectUsed = 2;
            break;
        case 924_fx: {
            bool set = false;
            for (int k = 1; k <= 5; ++k)
                set = set || (Occupied(MagicTrapAt(side, k)) && MagicTrapAt(side, k).FaceDown == 1);
            if (!set) KillMonster(side, u, YourMonster(side));
            break;
        }
        case 929_fx:
        case 930_fx:
        case 931_fx: {
            bool present = false;
            // Only the card number is compared, so a Set copy on this side also keeps the monster
            // on the field.
            for (int k = 1; k <= 5; ++k)
                present = present || MonsterAt(side, k).CardNumber == m.Param1;
            if (!present) KillMonster(side, u, YourMonster(side));
            break;
        }
        case 1123_fx:
            if (!IsFaceUpOnField(kBothSides, m.Param1))
                KillMonster(side, u, YourCard(side), "Triggered Effect");
            break;
        default:
            break;
    }
}

void MagicTrapRow(int side, int u) {
    const MagicTrapSlot& c = MagicTrapAt(side, u);
    if (!FaceUp(c)) return;
    if (c.EffectCode == 292_fx) {
        const FieldCardSlot& f = Duel().FieldCard;
        bool kept = false;
        // A Field card in play decides alone, by its number or by the name it counts as. Only with
        // no Field card can a face-up 523 monster of either side stand in for it, if it carries
        // the same Param1.
        if (f.CardNo > 0) {
            kept = f.CardNo == c.Param1 || Card(f.CardNo).RulesName == c.Param1;
        } else {
            for (int s : {kPlayer, kOpponent})
                for (int k = 1; k <= 5; ++k)
                    if (FaceUp(MonsterAt(s, k)) && MonsterAt(s, k).EffectCode == 523_fx &&
                        MonsterAt(s, k).Param1 == c.Param1)
                        kept = true;
        }
        if (!kept) KillMagicTrap(side, u, YourCard(side));
    } else if (c.EffectCode == 812_fx) {
        // The number is copied because c refers to a slot that the loop at the end may empty.
        const int card = c.CardNumber;
        int count = 0;
        for (int k = 1; k <= 5; ++k)
            count += FaceUp(MagicTrapAt(side, k)) && MagicTrapAt(side, k).CardNumber == card;
        // The count must be exact: with Param1 at 3 and Param2 at 2, the third face-up copy on
        // this side draws two cards and then all the copies are destroyed. Fewer or more copies do
        // nothing.
        if (count != c.Param1) return;
        const int draws = c.Param2;
        Announce(card, CardActivated(side));
        DrawCards(side, draws);
        // The row is tested afresh after the draw, which comes first, so only copies still face up
        // are destroyed.
        for (int k = 1; k <= 5; ++k)
            if (FaceUp(MagicTrapAt(side, k)) && MagicTrapAt(side, k).CardNumber == card)
                DestroyMagicTrap(side, k);
    }
}

}  // namespace

void CheckFieldConditions() {
    // Equipment of both sides is settled before any monster is looked at. The rows then run once,
    // the player's five zones before the opponent's, with each monster ahead of the Magic or Trap
    // card in the same zone. The loop does not go back: a zone already passed is not tested again
    // here when a later zone loses its card.
    EquipmentPass(kPlayer);
    EquipmentPass(kOpponent);
    for (int side : {kPlayer, kOpponent})
        for (int u = 1; u <= 5; ++u) {
            MonsterRow(side, u);
            MagicTrapRow(side, u);
        }
}

}  // namespace vantor
