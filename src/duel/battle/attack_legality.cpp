// Whether a monster may attack, whether it may be chosen as a target, and what its attack
// costs. The same rules serve both sides.
#include <array>
#include <cctype>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"

namespace vantor {

namespace {

// Zones run from 1 to 5. The public functions ask this before they touch the board, so the helpers
// behind them index without a test of their own.
bool ValidSlot(int slot) {
    return slot >= 1 && slot <= 5;
}

// The side's Magic/Trap zone holds a face-up card of the code that may act now.
bool UsableCard(int side, int zone, int code) {
    // The zone and its code are tested first, so CanUseFaceUpCard is asked only about an occupied
    // zone with the right card.
    const MagicTrapSlot& z = MagicTrapAt(side, zone);
    return Occupied(z) && z.EffectCode == code && CanUseFaceUpCard(side, zone);
}

// Reads the marks on the monsters still standing: one that attacked and then left the field no
// longer counts.
bool HasAttackedOnce(int side) {
    for (int n = 1; n <= 5; ++n) {
        const MonsterSlot& m = MonsterAt(side, n);
        if (Occupied(m) && m.AttackedThisTurn == 1) return true;
    }
    return false;
}

// Rows that look at one zone number n of either side.
bool LockedByZone(int s, int z, int n) {
    // The attacker is zone z of side s, while n is the zone number looked at on both sides;
    // CanAttack runs n from 1 to 5, and one hit is enough to lock.
    const int o = OtherSide(s);
    const MonsterSlot& a = MonsterAt(s, z);
    const int cardClassOf = Card(MagicTrapAt(o, n).CardNumber).Class;
    if (UsableCard(o, n, 28_fx) && CanBeAffected(s, z, cardClassOf)) return true;
    // On the attacker's own side its own zone is left out, so a 151 monster does not lock itself,
    // only its neighbours and the other side.
    if ((n != z && MonsterAt(s, n).EffectCode == 151_fx) || MonsterAt(o, n).EffectCode == 151_fx)
        return true;
    // This card stops one SubType, the one held in its Param1.
    if (UsableCard(o, n, 166_fx) && MagicTrapAt(o, n).Param1 == a.SubType) return true;
    for (int side : {s, o}) {
        // The limit itself is locked too: with Param2 at 1500, a monster of 1500 ATK stays put and
        // one of 1499 may attack. The card works from either side of the field.
        if (UsableCard(side, n, 167_fx) && FaceUp(MagicTrapAt(side, n)) &&
            MagicTrapAt(side, n).Param2 <= a.CurrentAttack)
            return true;
        // Counts the attacks of the attacker's side, whichever side owns the card: after the first
        // one, the rest of that side is locked.
        if (UsableCard(side, n, 208_fx) && HasAttackedOnce(s)) return true;
        if (UsableCard(side, n, 363_fx) && a.PlacedNormally == 1) return true;
    }
    for (int code : {178_fx, 359_fx, 427_fx, 439_fx}) {
        // These cards lock just the monster they are bound to. It stands across the field from the
        // card, so its zone is asked for as z + 6: zone 2 goes in as 8.
        if (UsableCard(o, n, code) && BoundTo(MagicTrapAt(o, n), o, z + 6)) return true;
    }
    // A 260 card on the attacker's own side locks only a monster it can affect; one on the other
    // side locks without that question.
    if (UsableCard(s, n, 260_fx) && CanBeAffected(s, z, Card(MagicTrapAt(s, n).CardNumber).Class))
        return true;
    if (UsableCard(o, n, 260_fx)) return true;
    return false;
}

// Rows that look at the whole board once.
bool LockedByBoard(int s, int z) {
    const DuelState& d = Duel();
    const int o = OtherSide(s);
    const MonsterSlot& a = MonsterAt(s, z);
    for (int n = 1; n <= 5; ++n) {
        const MagicTrapSlot& other = MagicTrapAt(o, n);
        // The lock holds while neither card named in Param1 and Param2 lies in the owner's
        // Cemetery; either one arriving there lifts it.
        if (FaceUp(other) && other.EffectCode == 1059_fx && !IsInCemetery(o, other.Param1) &&
            !IsInCemetery(o, other.Param2))
            return true;
        for (int side : {s, o}) {
            const MagicTrapSlot& c = MagicTrapAt(side, n);
            // With Param1 at 4, monsters of Level 4 and above are locked and Level 3 may attack,
            // on both sides of the field.
            if (FaceUp(c) && c.EffectCode == 1143_fx && c.Param1 <= a.Level) return true;
        }
    }
    const FieldCardSlot& f = d.FieldCard;
    // Binds only the computer's monsters, and only while the player has none and the counters have
    // reached Param1: with Param1 at 3, two counters do not lock yet and three do.
    return s == kOpponent && f.Owner == 1 && f.CardNo > 0 && f.EffectCode == 1322_fx &&
           CountMonsters(kPlayer) == 0 && f.Counters >= f.Param1;
}

bool OwnCodeForbids(int s, int z) {
    const MonsterSlot& a = MonsterAt(s, z);
    const int code = a.EffectCode;
    // Position is tested for the computer's monster alone; for the player's monster no rule in
    // CanAttack looks at it.
    if (s == kOpponent && a.Position == 1) return true;
    if (a.CannotAttack == 1) return true;
    // These codes are held back only while PlacedNormally is 1; placed otherwise, they pass this
    // rule.
    if (a.PlacedNormally == 1 &&
        (code == 128_fx || code == 418_fx || code == 419_fx || code == 420_fx || code == 421_fx))
        return true;
    if (code == 374_fx || code == 480_fx || code == 481_fx || code == 1275_fx) return true;
    // Needs a monster on the other side, so these two can never attack directly.
    if ((code == 345_fx || code == 1567_fx) && CountMonsters(OtherSide(s)) == 0) return true;
    if (s == kOpponent && (code == 181_fx || code == 420_fx) && a.Position == 1 && a.Param1 > 0)
        return true;
    return a.PlacedNormally == 1 && (code == 865_fx || code == 866_fx);
}

// Another occupied zone of the side than z holds a monster for which `test` holds.
template <class Test>
bool AnotherZone(int s, int z, Test test) {
    // Leaving z out keeps a monster from shielding itself. The test runs on occupied zones only,
    // so it need not ask about empty ones.
    for (int n = 1; n <= 5; ++n) {
        if (n != z && Occupied(MonsterAt(s, n)) && test(MonsterAt(s, n))) return true;
    }
    return false;
}
// Zone z is not left out here: a caller that wants to exclude the monster itself must do so in its
// test, by card number or name.
template <class Test>
bool AnyZone(int s, Test test) {
    for (int n = 1; n <= 5; ++n) {
        if (Occupied(MonsterAt(s, n)) && test(MonsterAt(s, n))) return true;
    }
    return false;
}

std::string Lowered(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for a negative char, which letters
    // outside ASCII can be. The text came in by value, so the card's name is not changed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// D's own code keeps it from being chosen.
bool OwnCodeShields(int s, int z) {
    const DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(s, z);
    // A face-down monster gets nothing from its own code.
    if (!FaceUp(m)) return false;
    switch (m.EffectCode) {
        case 308_fx: {
            const int field = d.FieldCard.CardNo;
            // The field card may match by its number or by its RulesName, so a card that counts as
            // the named one serves as well. The test for a card above 0 comes before the lookup.
            return field > 0 && (field == m.Param1 || Card(field).RulesName == m.Param1);
        }
        case 580_fx:
            return true;
        case 385_fx:
            // The count includes the monster itself, so more than 1 means that at least one other
            // stands beside it.
            return CountMonsters(s) > 1;
        case 679_fx: {
            // The attacker named, not its zone: a monster that came into it is not attacking.
            const HeldMonster attacker = NamedAttacker(OtherSide(s));
            const int attack =
                attacker.Stands() ? MonsterAt(attacker.side, attacker.slot).CurrentAttack : 0;
            // With 800 ATK it cannot be chosen by an attacker of 1600 or more, while one of 1599
            // may choose it. An attacker that has left the field counts as 0.
            return attack >= 2 * m.CurrentAttack;
        }
        case 784_fx:
            // The monster's own zone is searched too, so it meets the condition by itself when its
            // SubType is the one in Param1.
            return AnyZone(s, [&](const MonsterSlot& x) { return x.SubType == m.Param1; });
        case 932_fx:
        case 933_fx:
            // The partner need not be face-up: its card number in another zone is enough.
            return AnotherZone(s, z,
                               [&](const MonsterSlot& x) { return x.CardNumber == m.Param1; });
        case 1472_fx:
            return CountFaceUpMonstersBy(s, TypeField::MainType, m.Param1) >= 2;
        case 1552_fx:
            // Another face-up monster of its side whose name holds its keyword.
            return AnotherZone(s, z, [&](const MonsterSlot& x) {
                return FaceUp(x) && NameContains(Card(x.CardNumber), m.TextParam1);
            });
        default:
            return false;
    }
}

// The other monsters and cards of D's side keep it from being chosen.
bool SideShields(int s, int z) {
    const MonsterSlot& m = MonsterAt(s, z);
    const CardRecord& record = Card(m.CardNumber);
    const std::string& name = record.Name;
    auto Contains = [&record](const std::string&, const std::string& keyword) {
        return NameContains(record, keyword);
    };
    const bool up = FaceUp(m);
    if (up && AnotherZone(s, z, [&](const MonsterSlot& x) {
            return (x.EffectCode == 392_fx || x.EffectCode == 544_fx) && x.SubType == m.Param1;
        }))
        return true;
    // The keyword belongs to the shielding monster and is looked for in the name of the one under
    // attack, so one shield can cover several names.
    if (up && AnotherZone(s, z, [&](const MonsterSlot& x) {
            return x.EffectCode == 566_fx && Contains(name, x.TextParam1);
        }))
        return true;
    if (s == kPlayer && AnyZone(s, [&](const MonsterSlot& x) {
            return FaceUp(x) && x.EffectCode == 597_fx && Contains(name, x.TextParam1) &&
                   Lowered(name) != Lowered(Card(x.CardNumber).Name);
        }))
        return true;
    for (int n = 1; n <= 5; ++n) {
        const MagicTrapSlot& c = MagicTrapAt(s, n);
        if (!FaceUp(c) || c.EffectCode != 658_fx) continue;
        // The card's Param1 names one monster. While that one stands face-up, attacks can go only
        // to it and its copies; once it is gone or face-down, this card shields nobody.
        const bool chosenStands =
            AnyZone(s, [&](const MonsterSlot& x) { return FaceUp(x) && x.CardNumber == c.Param1; });
        if (chosenStands && m.CardNumber != c.Param1) return true;
    }
    if (up && AnotherZone(s, z, [&](const MonsterSlot& x) {
            return x.EffectCode == 930_fx && x.Param1 == m.CardNumber;
        }))
        return true;
    // Asks nothing of the monster under attack, so a face-down one is covered as well; the
    // shielding monster must be face-up with Position at 1.
    if (AnotherZone(s, z, [](const MonsterSlot& x) {
            return FaceUp(x) && x.EffectCode == 1219_fx && x.Position == 1;
        }))
        return true;
    // The card number is compared, not the zone, so two copies of the shielding monster do not
    // cover each other.
    if (AnyZone(s, [&](const MonsterSlot& x) {
            return FaceUp(x) && x.EffectCode == 1266_fx && x.CardNumber != m.CardNumber &&
                   Contains(name, x.TextParam1);
        }))
        return true;
    if (AnyZone(s, [&](const MonsterSlot& x) {
            // The face-up copies of the shielding card are taken off the count of monsters bearing
            // its keyword. With three such monsters, one of them the shield itself, 2 remain:
            // enough for a Param1 of 2, not for 3.
            return FaceUp(x) && x.EffectCode == 1289_fx && x.CardNumber != m.CardNumber &&
                   CountMonstersNamed(s, x.TextParam1) - CountFaceUpCopies(s, x.CardNumber) >=
                       x.Param1 &&
                   Contains(name, x.TextParam1);
        }))
        return true;
    if (up && AnyZone(s, [&](const MonsterSlot& x) {
            return FaceUp(x) && x.EffectCode == 1349_fx && x.CardNumber != m.CardNumber;
        }))
        return true;
    // Here the zone is compared, not the card: two face-up monsters of code 1553 shield each
    // other, and neither can be chosen.
    return AnotherZone(s, z,
                       [](const MonsterSlot& x) { return FaceUp(x) && x.EffectCode == 1553_fx; });
}

// The Sacrifices the computer's monster needs before it may attack: 0 none.
int SacrificesNeeded(const MonsterSlot& a) {
    // Codes 120 and 708 carry their price on the monster, in Param1 and Param2; the other listed
    // ones cost a fixed single Sacrifice.
    switch (a.EffectCode) {
        case 59_fx:
        case 920_fx:
            return 1;
        case 120_fx:
            return a.Param1;
        case 708_fx:
            return a.Param2;
        default:
            return 0;
    }
}

// Finds the computer's Sacrifices in zone order among the monsters no stronger than the
// attacker; true when enough were found.
bool FindOpponentSacrifices(int z) {
    auto& list = Duel().Summoning.SelectionList;
    // Cleared before the early returns, because PayAttackCost reads the list after a true answer
    // and would otherwise sacrifice zones left from an earlier search.
    for (int i = 1; i <= 5; ++i) list[i] = 0;
    const MonsterSlot& a = MonsterAt(kOpponent, z);
    const int needed = SacrificesNeeded(a);
    if (needed <= 0) return true;
    // The attacker is in the count but cannot be its own price: with 2 needed and 2 monsters out,
    // only one is available and the attack fails.
    if (needed >= CountMonsters(kOpponent)) return false;
    int found = 0;
    for (int n = 1; n <= 5 && found < needed; ++n) {
        const MonsterSlot& m = MonsterAt(kOpponent, n);
        // Equal ATK is still accepted. An attacker of 1800 that needs two, beside monsters of
        // 1500, 2000 and 1800 in zones 1, 2 and 4, gets zones 1 and 4.
        if (n == z || !Occupied(m) || m.CurrentAttack > a.CurrentAttack) continue;
        list[++found] = n;
    }
    return found == needed;
}

// Position 1 is the top of the deck. The card is read and shown before the move, since afterwards
// another card lies there; the deck must not be empty.
void DiscardDeckTopForCost(int s) {
    const int card = DeckPile(s)[1];
    Announce(card,
             SideText(s, "This card is discarded from your deck!",
                      "This card is discarded from your opponent's deck!"),
             "Cost");
    MoveCard(card, {s, PileKind::Deck, 1}, {s, Landing::Cemetery});
}

}  // namespace

// Says nothing about the price of the attack or about a lock by a reverse effect: PayAttackCost
// and LockedByReverseEffect answer those and have to be asked separately.
bool CanAttack(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return false;
    if (OwnCodeForbids(side, slot)) return false;
    for (int n = 1; n <= 5; ++n) {
        if (LockedByZone(side, slot, n)) return false;
    }
    return !LockedByBoard(side, slot);
}

// A side or zone out of range counts as attackable, the opposite of CanAttack's answer, because no
// monster stands there to be shielded.
bool CanBeAttacked(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot)) return true;
    return !OwnCodeShields(side, slot) && !SideShields(side, slot);
}

// With `pay` false nothing is paid, but for the computer the call still rewrites the selection
// list. With `pay` true, an unaffordable price returns false before anything is taken.
bool PayAttackCost(int side, int slot, bool pay) {
    if (!IsSide(side) || !ValidSlot(slot)) return false;
    const MonsterSlot& a = MonsterAt(side, slot);
    int lifeCost = 0;
    if (a.EffectCode == 52_fx || a.EffectCode == 1268_fx) lifeCost = a.Param1;
    if (a.EffectCode == 128_fx) lifeCost = a.Param2;
    int deckCost = 0;
    for (int n = 1; n <= 5; ++n) {
        for (int s : {kPlayer, kOpponent}) {
            const MagicTrapSlot& c = MagicTrapAt(s, n);
            // Cards of code 177 add up from both sides, while 105 charges only the side across
            // from it. A monster costing 1000 with two 177 cards of 500 out pays 2000 in all.
            if (FaceUp(c) && c.EffectCode == 177_fx) lifeCost += c.Param1;
        }
        const MagicTrapSlot& c = MagicTrapAt(OtherSide(side), n);
        if (FaceUp(c) && c.EffectCode == 105_fx) deckCost += c.Param1;
    }
    bool ok = true;
    if (side == kPlayer) {
        // The player may pay down to exactly 0 Life Points and must have every deck card due. The
        // computer is tested on its Sacrifices alone; its life and deck costs are charged below
        // without a test.
        ok = (lifeCost <= 0 || lifeCost <= LifePoints(kPlayer)) && deckCost <= DeckCount(kPlayer);
    } else {
        ok = FindOpponentSacrifices(slot);
    }
    if (!pay || !ok) return ok;
    if (lifeCost > 0) PayLifeCost(side, lifeCost);
    // The deck is counted again on each round, so a computer's deck shorter than the price is
    // emptied and the loop stops there.
    for (int k = 0; k < deckCost && DeckCount(side) > 0; ++k) {
        DiscardDeckTopForCost(side);
    }
    if (side == kOpponent) {
        // The monsters chosen, not their zones: one Sacrifice's departure may take a later one
        // away and bring another monster into its zone, which is not the price.
        const auto list = Duel().Summoning.SelectionList;
        std::array<HeldMonster, 6> chosen{};
        for (int i = 1; i <= 5; ++i) chosen[i] = HoldMonster(kOpponent, list[i]);
        for (int i = 1; i <= 5; ++i) {
            // Asked anew before each Sacrifice, as the one before it may have removed this monster
            // too. The card is announced before it is destroyed, while its zone still holds it.
            if (!chosen[i].Stands()) continue;
            const int zone = chosen[i].slot;
            Announce(MonsterAt(kOpponent, zone).CardNumber,
                     "Your opponent sacrifices this Monster.", "Sacrifice");
            DestroyMonster(kOpponent, zone);
        }
    }
    return ok;
}

// Looks for a monster of code 33 across the field whose marked zone, kept in its Param3, is this
// one. The lock therefore ends when that monster leaves.
bool LockedByReverseEffect(int side, int slot) {
    if (!IsSide(side) || !ValidSlot(slot) || !Occupied(MonsterAt(side, slot))) return false;
    const int other = OtherSide(side);
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& o = MonsterAt(other, z);
        if (Occupied(o) && o.EffectCode == 33_fx && MarkedZone(o, o.Param3, other) == slot)
            return true;
    }
    return false;
}

// Zone and id are stored together: the zone alone could not tell the attacker from a monster that
// enters it later. NamedAttacker reads the pair back.
void NameAttacker(int side, int slot) {
    BattleState& b = Duel().Battle;
    const int id = MonsterIdAt(side, slot);
    if (side == kPlayer) {
        b.PlayerAttackerSlot = slot;
        b.PlayerAttackerId = id;
    } else if (side == kOpponent) {
        b.OppAttackerSlot = slot;
        b.OppAttackerId = id;
    }
}

void NoteBattleFighter(int side, int slot) {
    if (!IsSide(side)) return;
    // An empty zone keeps its number: the attack still names it, though nothing stands there.
    HeldMonster held = HoldMonster(side, slot);
    if (held.card == 0) held = {side, ValidSlot(slot) ? slot : 0, 0, 0};
    BattleState& b = Duel().Battle;
    // OfSide hands back the record itself, so the assignment writes the battle state of that side
    // and leaves the other fighter alone.
    OfSide(side, b.PlayerFighter, b.OppFighter) = held;
}

namespace battle {
// Gives the live record for writing and does not check the side, so the caller must pass a real
// one; BattleFighter below gives a copy and does check.
HeldMonster& FighterRecord(int side) {
    BattleState& b = Duel().Battle;
    return OfSide(side, b.PlayerFighter, b.OppFighter);
}
}  // namespace battle

HeldMonster BattleFighter(int side) {
    const BattleState& b = Duel().Battle;
    if (!IsSide(side)) return {};
    return OfSide(side, b.PlayerFighter, b.OppFighter);
}

namespace {

// The monster a battle cell named, held as the copy it named; none when nothing was named.
HeldMonster HeldAt(int side, int slot, int id) {
    // The card number is what the zone holds now, but the id is the one noted when the attack was
    // named. If another monster has moved in, the two ids differ and the result no longer stands.
    if (!ValidSlot(slot) || id == 0) return {};
    return {side, slot, MonsterAt(side, slot).CardNumber, id};
}

}  // namespace

// May return a monster that has since left, so callers ask Stands() before they read its zone, as
// OwnCodeShields does for code 679.
HeldMonster NamedAttacker(int side) {
    const BattleState& b = Duel().Battle;
    if (!IsSide(side)) return {};
    return HeldAt(side, OfSide(side, b.PlayerAttackerSlot, b.OppAttackerSlot),
                  OfSide(side, b.PlayerAttackerId, b.OppAttackerId));
}

}  // namespace vantor
