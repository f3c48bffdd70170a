// The Set cards either side may use in any battle, the player's and the computer's. Each card
// reaches the monster of its own side in this battle whichever side attacks, and is not used
// when that side has none there.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/battle_tables.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

MagicTrapSlot& Zone(const BattleTrapCall& c, int side) {
    return MagicTrapAt(side, c.zone);
}
// The card still lies in its zone: the window may have taken it away and another come in.
bool CardHere(const BattleTrapCall& c, int side) {
    const MagicTrapSlot& mt = Zone(c, side);
    return mt.CardNumber == c.card && mt.Id == c.cardId;
}
bool IsSet(const BattleTrapCall& c, int side) {
    return Zone(c, side).FaceDown == 1;
}
// The side's monster in the battle; once it has left, the empty record of zone 0, which an effect
// never changes (a card whose monster left is spent without effect).
MonsterSlot& Mine(const BattleTrapCall& c, int side) {
    return MonsterAt(side, c.SlotOf(side));
}
MonsterSlot& Theirs(const BattleTrapCall& c, int side) {
    return MonsterAt(OtherSide(side), c.SlotOf(OtherSide(side)));
}
bool HasMine(const BattleTrapCall& c, int side) {
    return c.SlotOf(side) != 0;
}
bool HasTheirs(const BattleTrapCall& c, int side) {
    return c.SlotOf(OtherSide(side)) != 0;
}
// A face-up monster that keeps the other side's cards from weakening it.
bool Lock769(int side) {
    return IsEffectOnField(OtherSide(side), 769_fx, kZoneMonsters);
}
bool FaceUpAt(int side, int slot) {
    return FaceUp(MonsterAt(side, slot));
}
bool HasOtherFaceUp(int side, int exceptSlot) {
    for (int s = 1; s <= 5; ++s)
        if (s != exceptSlot && FaceUpAt(side, s)) return true;
    return false;
}

// --- The player's questions --------------------------------------------------------------------
enum class Wording { Placed, Set, This };

void Ask(BattleTrapCall& c, bool usable, Wording w, int kind = 3, int summonKind = 0) {
    c.usable = usable;
    c.kind = kind;
    c.summonKind = summonKind;
    const std::string name = Card(c.card).Name;
    switch (w) {
        case Wording::Placed:
            c.text = "You have a " + name + " placed.  Would you like to activate it now?";
            break;
        case Wording::Set:
            c.text = "You have a Set [" + name + "].  Would you like to activate it now?";
            break;
        case Wording::This:
            c.text = "Would you like to activate this card?";
            break;
    }
}

// --- The computer's announcements --------------------------------------------------------------
void Tell(BattleTrapCall& c, bool usable, bool turnedUp, std::string text, std::string title,
          int kind = 3, int summonKind = 0) {
    c.usable = usable;
    c.turnedUp = turnedUp;
    c.text = std::move(text);
    c.title = std::move(title);
    c.kind = kind;
    c.summonKind = summonKind;
}
std::string ActivatesA(const BattleTrapCall& c) {
    return "Your opponent activates a " + Card(c.card).Name + "!";
}
constexpr const char* kActivatesThis = "Your opponent activates this card!";

// --- Effects shared by both sides --------------------------------------------------------------
// With the monster gone there is nothing to equip: the card leaves the field unused.
void Equip(BattleTrapCall& c, int side) {
    if (!HasMine(c, side) || !CardHere(c, side)) {
        c.stays = false;
        return;
    }
    MagicTrapSlot& mt = Zone(c, side);
    mt.FaceDown = 0;
    BindTo(mt, side, c.SlotOf(side));
    if (side == kPlayer) RefreshBoard(Redraw::MagicTrapZones);
}

// Every occupied zone of `side` changes by `change` on both turn bonuses.
void ChangeRow(int side, int change) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (m.CardNumber == 0) continue;
        m.TurnAttackBonus += change;
        m.TurnDefenseBonus += change;
    }
}

// Every face-up monster of the side is doubled, at most to 35000 ATK, and marked to go at the
// end of the turn.
void DoubleFaceUp(int side) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (!FaceUp(m)) continue;
        if (2LL * m.CurrentAttack > 35000)
            m.TurnAttackBonus = 35000 - m.CurrentAttack;
        else
            m.TurnAttackBonus += m.CurrentAttack;
        m.EndTurnFate = 1;
    }
}

void Halve(MonsterSlot& m) {
    m.TurnAttackBonus -= HalfToEven(m.BaseAttack);
}

// The monster cards a deck summon of the card's Sub-Type may take: ATK at most `most`.
bool QualifiesForDeckSummon(int side, int card, int subType, int most) {
    const CardRecord& r = Card(card);
    return r.Class == kClassMonster && r.SubType == subType && r.Attack <= most &&
           CanSpecialSummon(side, card);
}

// The computer's deck summon: the strongest qualifying card, the first on a tie; 0 with none or
// without a free zone (the card would have nowhere to go).
int OppDeckSummonPosition(int subType, int most) {
    if (FindFreeMonsterSlot(kOpponent) == 0) return 0;
    int best = 0;
    const PileRef deck = DeckPile(kOpponent);
    for (int i = 1; i <= deck.Count(); ++i) {
        const int card = deck[i];
        if (!QualifiesForDeckSummon(kOpponent, card, subType, most)) continue;
        if (best == 0 || Card(card).Attack > Card(deck[best]).Attack) best = i;
    }
    return best;
}

void OppDeckSummon(int position) {
    const int card = DeckPile(kOpponent)[position];
    if (!TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Deck, position}))) return;
    ShowCard(card);
    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
    ShowCard(0);
    PlaceMonster(kOpponent, card);
}

// The player's deck summon through the deck window; false when no card of the deck can be
// taken (or no zone is free for it), with nothing shown.
bool PlayerDeckSummon(const BattleTrapCall& c, int side) {
    const OwnCodeArmed armed(1154_fx);
    game().effects.PickResult2 = c.p1;
    Duel().EffectAmount = c.p2;
    const bool choice = FindFreeMonsterSlot(kPlayer) != 0 && DeckFormHasChoice();
    if (choice) {
        if (CardHere(c, side)) Zone(c, side).FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        ShowDeckFormModal();
    }
    armed.Disarm();
    return choice;
}

// --- 54, 906: equipment of the own monster in the battle ---------------------------------------
void Player54(BattleTrapCall& c) {
    if (c.resolve) return Equip(c, kPlayer);
    c.stays = true;
    Ask(c, CountMonsters(kPlayer) > 0 && IsSet(c, kPlayer) && HasMine(c, kPlayer), Wording::Placed);
}
void Opp54(BattleTrapCall& c) {
    if (c.resolve) return Equip(c, kOpponent);
    c.stays = true;
    Tell(c, CountMonsters(kOpponent) > 0 && IsSet(c, kOpponent) && HasMine(c, kOpponent), false,
         ActivatesA(c), "Trap Activate");
}

// --- 132, 133: a die roll for every own monster or against every opposing one ------------------
void Player132(BattleTrapCall& c) {
    if (!c.resolve) return Ask(c, true, Wording::Placed);
    const int roll = RollDie(kPlayer, 6);
    if (roll > 0) ChangeRow(kPlayer, c.p1 * roll);
}
void Player133(BattleTrapCall& c) {
    if (!c.resolve) return Ask(c, CountMonsters(kOpponent) > 0, Wording::Placed);
    const int roll = RollDie(kPlayer, 6);
    if (roll > 0) ChangeRow(kOpponent, -c.p1 * roll);
}
void Opp132(BattleTrapCall& c) {
    if (!c.resolve)
        return Tell(c, CountMonsters(kOpponent) > 0, false, ActivatesA(c), "Trap Activate");
    ChangeRow(kOpponent, RollDie(kOpponent, 6) * c.p1);
}
void Opp133(BattleTrapCall& c) {
    if (!c.resolve)
        return Tell(c, CountMonsters(kPlayer) > 0, false, ActivatesA(c), "Trap Activate");
    ChangeRow(kPlayer, -RollDie(kOpponent, 6) * c.p1);
}

// --- 169: the opposing monster in the battle loses ATK -----------------------------------------
void Player169(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasTheirs(c, kPlayer)) Theirs(c, kPlayer).TurnAttackBonus -= c.p1;
        return;
    }
    Ask(c, CountMonsters(kOpponent) > 0 && IsSet(c, kPlayer) && HasTheirs(c, kPlayer),
        Wording::Placed);
}
void Opp169(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasTheirs(c, kOpponent)) Theirs(c, kOpponent).TurnAttackBonus -= c.p1;
        return;
    }
    Tell(c, CountMonsters(kPlayer) > 0 && IsSet(c, kOpponent) && HasTheirs(c, kOpponent), true,
         ActivatesA(c), "Trap Card");
}

// --- 360: the own monster gains by the monster cards in the own Cemetery -----------------------
void Player360(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasMine(c, kPlayer))
            Mine(c, kPlayer).TurnAttackBonus += CountCemeteryByClass(kPlayer, kClassMonster) * c.p1;
        return;
    }
    Ask(c, CountMonsters(kPlayer) > 0 && IsSet(c, kPlayer) && HasMine(c, kPlayer), Wording::Placed);
}
void Opp360(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasMine(c, kOpponent))
            Mine(c, kOpponent).TurnAttackBonus +=
                c.p1 * CountCemeteryByClass(kOpponent, kClassMonster);
        return;
    }
    Tell(c,
         CountMonsters(kOpponent) > 0 && HasMine(c, kOpponent) &&
             CountCemeteryByClass(kOpponent, kClassMonster) >= 1,
         true, ActivatesA(c), "Trap Card");
}

// --- 656: the opposing monster in the battle loses half its ATK --------------------------------
void Player656(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasTheirs(c, kPlayer)) Halve(Theirs(c, kPlayer));
        if (CardHere(c, kPlayer)) Zone(c, kPlayer).FaceDown = 0;
        return;
    }
    Ask(c,
        CountMonsters(kOpponent) > 0 && !Lock769(kPlayer) && IsSet(c, kPlayer) &&
            HasTheirs(c, kPlayer),
        Wording::This);
}
void Opp656(BattleTrapCall& c) {
    if (c.resolve) {
        if (HasTheirs(c, kOpponent)) Halve(Theirs(c, kOpponent));
        return;
    }
    Tell(c,
         CountMonsters(kPlayer) > 0 && !Lock769(kOpponent) && IsSet(c, kOpponent) &&
             HasTheirs(c, kOpponent),
         true, ActivatesA(c), "Trap Card");
}

// --- 1566: the own monster gains by the monster cards of both Cemeteries, then goes ------------
void Gain1566(const BattleTrapCall& c, int side) {
    if (!HasMine(c, side)) return;
    MonsterSlot& m = Mine(c, side);
    m.TurnAttackBonus += c.p1 * CountCemeteryByClass(kBothSides, kClassMonster);
    m.EndTurnFate = 1;
}
void Player1566(BattleTrapCall& c) {
    if (c.resolve) return Gain1566(c, kPlayer);
    Ask(c, CountMonsters(kPlayer) > 0 && IsSet(c, kPlayer) && HasMine(c, kPlayer), Wording::This);
}
void Opp1566(BattleTrapCall& c) {
    if (c.resolve) return Gain1566(c, kOpponent);
    Tell(c,
         CountMonsters(kOpponent) > 0 && HasMine(c, kOpponent) &&
             Mine(c, kOpponent).Position == 0 && !Lock769(kOpponent) && IsSet(c, kOpponent),
         true, ActivatesA(c), "Trap Card");
}

// --- 73, 84: the own monster gains, the opposing one loses ATK and DEF -------------------------
void Raise(MonsterSlot& m, int atk, int def) {
    if (!Occupied(m)) return;  // the monster left: the zone-0 record
    m.TurnAttackBonus += atk;
    m.TurnDefenseBonus += def;
}
void Player73(BattleTrapCall& c) {
    if (c.resolve) return Raise(Mine(c, kPlayer), c.p1, c.p2);
    Ask(c, CountMonsters(kPlayer) > 0 && IsSet(c, kPlayer) && HasMine(c, kPlayer), Wording::Set);
}
void Opp73(BattleTrapCall& c) {
    if (c.resolve) return Raise(Mine(c, kOpponent), c.p1, c.p2);
    Tell(c,
         CountMonsters(kOpponent) > 0 && HasMine(c, kOpponent) &&
             (c.attackingSide == kPlayer || c.p1 > 0),
         true, "Your opponent activates " + Card(c.card).Name + "!", "Trap Card");
}
void Player84(BattleTrapCall& c) {
    if (c.resolve) return Raise(Theirs(c, kPlayer), -c.p1, -c.p2);
    Ask(c, CountMonsters(kOpponent) > 0 && IsSet(c, kPlayer) && HasTheirs(c, kPlayer),
        Wording::Set);
}
// The computer weakens the player's monster only where that can turn the battle.
bool Opp84Helps(const BattleTrapCall& c) {
    if (CountMonsters(kPlayer) == 0 || !HasTheirs(c, kOpponent)) return false;
    if (c.attackingSide == kPlayer) return c.p1 > 0;
    const MonsterSlot& attacker = MonsterAt(kOpponent, c.SlotOf(kOpponent));
    const MonsterSlot& attacked = Theirs(c, kOpponent);
    if (attacked.Position == 1)
        return c.p2 > 0 && attacker.CurrentAttack >= attacked.CurrentDefense - c.p2;
    return c.p1 > 0 && attacker.CurrentAttack >= attacked.CurrentAttack - c.p1;
}
void Opp84(BattleTrapCall& c) {
    if (c.resolve) return Raise(Theirs(c, kOpponent), -c.p1, -c.p2);
    Tell(c, Opp84Helps(c), true, "Your opponent activates " + Card(c.card).Name + "!", "Trap Card");
}

// --- 309: every own face-up monster doubled when the own battle monster has the Sub-Type -------
bool Double309Usable(const BattleTrapCall& c, int side) {
    return CountMonsters(side) > 0 && IsSet(c, side) && HasMine(c, side) &&
           Mine(c, side).SubType == Card(c.card).Param1;
}
void Player309(BattleTrapCall& c) {
    if (c.resolve) return DoubleFaceUp(kPlayer);
    Ask(c, Double309Usable(c, kPlayer), Wording::Placed, 2);
}
void Opp309(BattleTrapCall& c) {
    if (c.resolve) return DoubleFaceUp(kOpponent);
    Tell(c, Double309Usable(c, kOpponent), false, "Your opponent activated this card!",
         "Activation", 2);
}

// --- 910: the attacked monster gains the ATK of a partner --------------------------------------
void Player910(BattleTrapCall& c) {
    const int mine = c.SlotOf(kPlayer);
    if (!c.resolve) {
        return Ask(c,
                   CountMonsters(kOpponent) > 0 && c.attackingSide == kOpponent &&
                       IsSet(c, kPlayer) && mine != 0 && HasOtherFaceUp(kPlayer, mine),
                   Wording::This);
    }
    // No other face-up monster left to choose ends the pass with nothing changed; with the
    // attacked monster gone there is nothing to strengthen.
    if (mine == 0) return;
    HeldMonster partner;
    while (partner.card == 0 && HasOtherFaceUp(kPlayer, mine)) {
        for (int s = 1; s <= 5 && partner.card == 0; ++s) {
            const MonsterSlot& m = MonsterAt(kPlayer, s);
            if (s == mine || !FaceUp(m)) continue;
            const HeldMonster asked = HoldMonster(kPlayer, s);
            if (AskYesNo(m.CardNumber, "Choose this Monster of yours?", "Confirmation"))
                partner = asked;
        }
    }
    // Both are looked up again after the choice: one that left takes its part with it.
    if (partner.card == 0 || c.SlotOf(kPlayer) == 0 || !partner.Stands()) return;
    MonsterAt(kPlayer, mine).TurnAttackBonus += MonsterAt(kPlayer, partner.slot).CurrentAttack;
    RefreshBoard();
}
// The computer's face-up monsters other than its one in the battle whose ATK added to it reaches
// the attacker's; the first in zone order, or 0.
int Partner(const BattleTrapCall& c) {
    const int mine = c.SlotOf(kOpponent);
    const int need = MonsterAt(kPlayer, c.SlotOf(kPlayer)).CurrentAttack;
    for (int s = 1; s <= 5; ++s)
        if (s != mine && FaceUpAt(kOpponent, s) &&
            MonsterAt(kOpponent, mine).CurrentAttack + MonsterAt(kOpponent, s).CurrentAttack >=
                need)
            return s;
    return 0;
}
void Opp910(BattleTrapCall& c) {
    const int mine = c.SlotOf(kOpponent);
    if (!c.resolve) {
        return Tell(c,
                    c.attackingSide == kPlayer && CountMonsters(kPlayer) > 0 &&
                        IsSet(c, kOpponent) && mine != 0 && Partner(c) != 0,
                    false, kActivatesThis, "Card Activation");
    }
    // A partner gone by now, or the computer's own monster, leaves everything as it was.
    const int zone = mine == 0 ? 0 : Partner(c);
    if (zone == 0) return;
    const HeldMonster partner = HoldMonster(kOpponent, zone);
    ShowCard(partner.card);
    Announce(partner.card, "Your opponent chooses this card.", "Effect");
    ShowCard(0);
    // Both are looked up again after the choice is told: one that left takes its part with it.
    if (c.SlotOf(kOpponent) == 0 || !partner.Stands()) return;
    MonsterAt(kOpponent, mine).TurnAttackBonus += MonsterAt(kOpponent, zone).CurrentAttack;
    RefreshBoard();
}

// --- 771: the attacked monster gains the DEF of the side's other face-up monsters --------------
// The BaseDefense of the side's face-up monsters other than the one in `mine`; -1 with none.
int OthersDefense(int side, int mine) {
    int sum = -1;
    for (int s = 1; s <= 5; ++s)
        if (s != mine && FaceUpAt(side, s))
            sum = (sum < 0 ? 0 : sum) + MonsterAt(side, s).BaseDefense;
    return sum;
}
void Gain771(const BattleTrapCall& c, int side) {
    if (!HasMine(c, side)) return;
    const int others = OthersDefense(side, c.SlotOf(side));
    Mine(c, side).TurnDefenseBonus += others < 0 ? 0 : others;
}
void Player771(BattleTrapCall& c) {
    if (c.resolve) return Gain771(c, kPlayer);
    const int mine = c.SlotOf(kPlayer);
    Ask(c,
        !Lock769(kPlayer) && CountMonsters(kPlayer) > 1 && c.attackingSide == kOpponent &&
            IsSet(c, kPlayer) && mine != 0 && HasOtherFaceUp(kPlayer, mine),
        Wording::This, Card(c.card).Class);
}
bool Opp771Helps(const BattleTrapCall& c) {
    const int mine = c.SlotOf(kOpponent);
    if (c.attackingSide != kPlayer || Lock769(kOpponent) || CountMonsters(kOpponent) <= 1 ||
        !IsSet(c, kOpponent) || mine == 0 || MonsterAt(kOpponent, mine).Position != 1)
        return false;
    const int others = OthersDefense(kOpponent, mine);
    return others >= 0 && MonsterAt(kOpponent, mine).BaseDefense + others >=
                              MonsterAt(kPlayer, c.SlotOf(kPlayer)).CurrentAttack;
}
void Opp771(BattleTrapCall& c) {
    if (c.resolve) return Gain771(c, kOpponent);
    Tell(c, Opp771Helps(c), true, kActivatesThis, "Card Activation", Card(c.card).Class);
}

// --- 1154: each side Special Summons a monster of the Sub-Type from its deck -------------------
bool AttackerHasSubType(const BattleTrapCall& c) {
    const int slot = c.SlotOf(c.attackingSide);
    return slot != 0 && MonsterAt(c.attackingSide, slot).SubType == c.p1;
}
void Player1154(BattleTrapCall& c) {
    if (!c.resolve) return Ask(c, IsSet(c, kPlayer) && AttackerHasSubType(c), Wording::This);
    PlayerDeckSummon(c, kPlayer);
    const int position = OppDeckSummonPosition(c.p1, c.p2);
    if (position == 0) return;
    OppDeckSummon(position);
    ShuffleDeck(kOpponent);
}
void Opp1154(BattleTrapCall& c) {
    if (!c.resolve) {
        return Tell(c, IsSet(c, kOpponent) && AttackerHasSubType(c), false, kActivatesThis,
                    "Trap Card Activation");
    }
    const int position = OppDeckSummonPosition(c.p1, c.p2);
    if (position == 0)
        Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
    else
        OppDeckSummon(position);
    ShuffleDeck(kOpponent);
    if (!PlayerDeckSummon(c, kOpponent)) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        ShuffleDeck(kPlayer);
    }
}

// --- 1263: one of two named cards from the deck ------------------------------------------------
// The card the computer summons rather than takes into its hand.
constexpr int kFetchedToField = 1424;

// The first position of the computer's deck holding either card, or 0.
int OppDeckPositionOf(int a, int b) {
    const PileRef deck = DeckPile(kOpponent);
    for (int i = 1; i <= deck.Count(); ++i)
        if (deck[i] == a || deck[i] == b) return i;
    return 0;
}
void Player1263(BattleTrapCall& c) {
    if (!c.resolve) return Ask(c, IsSet(c, kPlayer), Wording::This, 2, 9);
    const OwnCodeArmed armed(1263_fx);
    game().effects.PickResult2 = c.p1;
    Duel().EffectAmount = c.p2;
    if (DeckFormHasChoice()) {
        ShowDeckFormModal();
    } else {
        // The question closed the card window: this box shows no card.
        Announce(0, "You don't have any legal cards in your deck.", "Can't");
        ShuffleDeck(kPlayer);
    }
    armed.Disarm();
}
void Opp1263(BattleTrapCall& c) {
    if (!c.resolve) {
        bool usable = CountMonsters(kOpponent) == 0 && IsSet(c, kOpponent);
        if (usable) {
            // The search cells are written even when neither card is found.
            game().effects.PickResult2 = c.p1;
            Duel().EffectAmount = c.p2;
            usable = OppDeckPositionOf(c.p1, c.p2) != 0;
        }
        return Tell(c, usable, true, kActivatesThis, "Card Activation", 2);
    }
    const int position = OppDeckPositionOf(c.p1, c.p2);
    if (position == 0) return;  // the answer took it from the deck
    const OwnCodeArmed armed(1263_fx);
    const int card = DeckPile(kOpponent)[position];
    TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Deck, position}));
    ShowCard(card);
    if (CountMonsters(kOpponent) < 5 && card == kFetchedToField) {
        Announce(card, "Your opponent Special Summons this card!", "Effect");
        PlaceMonster(kOpponent, card, {.position = kDefencePosition});
    } else {
        Announce(card, "Your opponent puts this card into his or her hand.", "Effect");
        AddCardToHand(kOpponent, card, Added::Answerable);
    }
    ShowCard(0);
    ShuffleDeck(kOpponent);
    armed.Disarm();
}

// --- 1276: a random hand card is summoned, or else sent to the Cemetery ------------------------
bool SummonableInHand(int side) {
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (Card(hand[i]).Class == kClassMonster && CanSpecialSummon(side, hand[i])) return true;
    return false;
}
// The chosen card leaves the hand; a monster that may be summoned and has a free zone comes to
// the field, anything else goes to the Cemetery. It is found by its identity after its
// announcement: the position it was chosen at may hold another card by then.
void SummonChosenHandCard(const HeldCard& chosen) {
    const int position = WhereNow(chosen);
    const int card = chosen.card;
    if (position == 0 || !TakeOutNow(chosen)) return;
    const int side = chosen.side;
    if (Card(card).Class == kClassMonster && CanSpecialSummon(side, card) &&
        FindFreeMonsterSlot(side) != 0)
        PlaceMonster(side, card, {.position = ChooseDefenseMode(side, card)});
    else
        SendToCemetery(side, card);
}
void Player1276(BattleTrapCall& c) {
    if (!c.resolve)
        return Ask(c, IsSet(c, kPlayer) && SummonableInHand(kPlayer), Wording::This, 3, 9);
    if (HandCount(kPlayer) <= 0) return;
    const OwnCodeArmed armed(1276_fx);
    const int k = game().rng.RandomInt(HandCount(kPlayer));
    const HeldCard chosen = HoldCard({kPlayer, PileKind::Hand, k});
    ShowCard(chosen.card);
    Announce(chosen.card, "Your opponent chooses this card.", "Effect");
    ShowCard(0);
    SummonChosenHandCard(chosen);
    armed.Disarm();
}
void Opp1276(BattleTrapCall& c) {
    if (!c.resolve) {
        return Tell(
            c, IsSet(c, kOpponent) && SummonableInHand(kOpponent) && CountMonsters(kOpponent) == 0,
            false, kActivatesThis, "Card Activation", 3, 9);
    }
    if (HandCount(kOpponent) <= 0) return;
    const OwnCodeArmed armed(1276_fx);
    const int k = game().rng.RandomInt(HandCount(kOpponent));
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Hand, k});
    ShowCard(chosen.card);
    Announce(chosen.card, "This card is chosen.", "Effect");
    ShowCard(0);
    SummonChosenHandCard(chosen);
    armed.Disarm();
}

}  // namespace

FxRange<BattleTrapHandler> BattleTrapCodes() {
    return {"Set cards in any battle",
            1_fx,
            1568_fx,
            {{54_fx, &Player54, &Opp54},
             {906_fx, &Player54, &Opp54},
             {132_fx, &Player132, &Opp132},
             {133_fx, &Player133, &Opp133},
             {169_fx, &Player169, &Opp169},
             {360_fx, &Player360, &Opp360},
             {73_fx, &Player73, &Opp73},
             {1566_fx, &Player1566, &Opp1566},
             {84_fx, &Player84, &Opp84},
             {309_fx, &Player309, &Opp309},
             {656_fx, &Player656, &Opp656},
             {910_fx, &Player910, &Opp910},
             {771_fx, &Player771, &Opp771},
             {1154_fx, &Player1154, &Opp1154},
             {1263_fx, &Player1263, &Opp1263},
             {1276_fx, &Player1276, &Opp1276}}};
}

}  // namespace vantor::battle
