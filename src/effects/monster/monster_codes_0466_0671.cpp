// The monster effects of codes 466-671, the player's and the computer's.
#include <string>
#include <vector>

#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::monster_effects {

namespace {

// --- 620: remove Cemetery cards of a Main-Type, destroy a stronger monster -------------------

std::vector<int> Stronger(const MonsterCall& c) {
    std::vector<int> zones;
    const int own = Source(c).CurrentAttack;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(OtherOf(c), z);
        if (FaceUp(m) && m.CurrentAttack > own) zones.push_back(z);
    }
    return zones;
}
std::vector<int> OfMainType(int side, int mainType) {
    return PositionsIn(CemeteryPile(side),
                       [mainType](int card) { return CardOrEmpty(card).MainType == mainType; });
}
bool CanRemoveAndDestroy(const MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    return !Stronger(c).empty() &&
           static_cast<int>(OfMainType(c.side, m.Param2).size()) >= m.Param1;
}
void RemoveAndDestroy(MonsterCall& c) {
    if (!CanRemoveAndDestroy(c)) {
        Refuse("You can't activate that effect.");
        return;
    }
    const MonsterSlot& m = Source(c);
    DuelState& d = Duel();
    game().effects.PickResult1 = m.Param2;
    for (int i = 0; i < m.Param1 && !DuelIsOver(); ++i) {
        d.PendingEffect.ArmedCode = 620_fx;
        d.PickerSide = kPlayer;
        ShowCemeteryPicker();
    }
    d.PendingEffect.ArmedCode = 0;
    if (DuelIsOver()) return;
    const int zone = ChoiceLoop(Stronger(c), "Choose this Monster?",
                                [](int z) { return MonsterAt(kOpponent, z).CardNumber; });
    if (zone != 0) DestroyMonster(kOpponent, zone, 0);
    MarkUsed(c);
}
void RemoveAndDestroyComputer(MonsterCall& c) {
    if (!CanRemoveAndDestroy(c)) return;
    const MonsterSlot& m = Source(c);
    const int times = m.Param1, mainType = m.Param2;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    for (int i = 0; i < times; ++i) {
        const std::vector<int> found = OfMainType(kOpponent, mainType);
        if (found.empty()) break;
        Announce(CemeteryPile(kOpponent)[found.front()],
                 "Your opponent removes this card from his or her Cemetery.", "Effect");
        // Onto the Removed pile, as the player's removal puts it.
        RemoveCemeteryCardFromGame(kOpponent, found.front());
    }
    const std::vector<int> stronger = Stronger(c);
    if (!stronger.empty()) {
        Announce(MonsterAt(kPlayer, stronger.front()).CardNumber,
                 "Your opponent destroys this Monster of yours!", "Effect");
        DestroyMonster(kPlayer, stronger.front(), 0);
    }
    MarkUsed(c);
}

// --- 622: remove a face-up monster by a click, instead of attacking --------------------------

void RemoveByClick(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    if (m.EffectUsed != 0 || m.AttackedThisTurn != 0) return;
    Announce(0, "Choose a target.", "Choose");
    Duel().PendingEffect.ArmedCode = 622_fx;
    Duel().PendingEffect.SourceSlot = c.position;
}

// --- 650: one random discard after a battle win ----------------------------------------------

void OneRandomDiscard(MonsterCall& c) {
    const int other = OtherOf(c);
    if (HandCount(other) <= 0) return;
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    const int r = game().rng.RandomInt(HandCount(other));
    Announce(HandPile(other)[r],
             SideText(c.side, "Your opponent discards this card.", "You discard this card."),
             "Effect");
    SendHandCardToCemetery(other, r);
}

// --- 652: the equip card's Token after a battle win ------------------------------------------

void EquipsToken(MonsterCall& c) {
    const int slot = Duel().CurrentMTSlot;
    if (CountMonsters(c.side) > 4 || slot < 1 || slot > 5) return;
    const MagicTrapSlot& equip = MagicTrapAt(c.side, slot);
    const int token = equip.Param2;
    Announce(equip.CardNumber,
             SideText(c.side, "Your card effect is activated!",
                      "Your opponent's Monster's effect is activated!"),
             "Triggered Effect");
    const int position = PlayersHalf(c) ? ChooseDefenseMode(kPlayer, 0) : 1;
    if (CountMonsters(c.side) > 4 || DuelIsOver()) return;
    PlaceMonster(c.side, token, {.position = position, .summonKind = kSummonByEffect});
}

// --- 654: pay to attack directly this turn ---------------------------------------------------

void PayToAttackDirectly(MonsterCall& c) {
    MonsterSlot& m = Source(c);
    if (m.Param1 >= Duel().PlayerLP || m.EffectFlag != 0) {
        Refuse("You can't activate that effect.");
        return;
    }
    AnnounceSource(c, "This Monster can attack your opponent directly during this turn!", "Effect");
    m.EffectFlag = 1;
    Pay(kPlayer, m.Param1);
}

// --- 668: revive a monster of one Sub-Type when destroyed ------------------------------------

std::vector<int> RevivableOfSubType(int side, int subType) {
    return PositionsIn(CemeteryPile(side), [&](int card) {
        return CardOrEmpty(card).SubType == subType && CanSpecialSummon(side, card);
    });
}
void ReviveSubType(MonsterCall& c) {
    if (CountMonsters(c.side) > 4) return;
    const CardRecord& gone = SourceRecord(c);
    if (RevivableOfSubType(c.side, gone.Param1).empty()) return;
    PileRef cemetery = CemeteryPile(c.side);
    const std::vector<int> candidates = RevivableOfSubType(c.side, gone.SubType);
    int at = 0;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    if (PlayersHalf(c)) {
        at = ChoiceLoop(candidates, "Choose this card?", [&](int i) { return cemetery[i]; });
    } else if (!candidates.empty()) {
        at = candidates.front();
        Announce(cemetery[at], "Your opponent chooses this card?", "Effect");
    }
    if (at == 0 || DuelIsOver()) return;
    const int card = cemetery[at];
    const int position = PlayersHalf(c) ? ChooseDefenseMode(kPlayer, 0) : kAttackPosition;
    if (CountMonsters(c.side) > 4 || DuelIsOver() || cemetery[at] != card) return;
    RemoveFromCemetery(c.side, at);
    PlaceMonster(c.side, card, {.position = position, .summonKind = kSummonByEffect});
}

// --- 669: a deck monster of one Sub-Type into the hand ---------------------------------------

// The computer's pick: the first candidate of Level 7 up, else 5-6, else 4, else 1-3; a card
// of no band (Level 0) is taken last, the first of them.
int ComputersPick669(const PileRef& deck, const std::vector<int>& candidates) {
    const int bands[][2] = {{7, 99}, {5, 6}, {4, 4}, {1, 3}};
    for (const auto& band : bands)
        for (int i : candidates)
            if (Card(deck[i]).Level >= band[0] && Card(deck[i]).Level <= band[1]) return i;
    return candidates.front();
}
void SearchSubType(MonsterCall& c) {
    const int subType = SourceRecord(c).Param1;
    PileRef deck = DeckPile(c.side);
    const std::vector<int> candidates =
        PositionsIn(deck, [subType](int card) { return CardOrEmpty(card).SubType == subType; });
    const bool player = PlayersHalf(c);
    if (candidates.empty()) {
        Refuse(player ? "You don't have any legal cards in your deck."
                      : "There are no legal cards in your opponent's deck.");
        return;
    }
    int at = 0;
    if (player) {
        at = ChoiceLoop(candidates, "Choose this card?", [&](int i) { return deck[i]; });
    } else {
        at = ComputersPick669(deck, candidates);
        Announce(deck[at], "Your opponent chooses this card.", "Selection");
    }
    if (at == 0 || DuelIsOver()) return;
    const int card = deck[at];
    RemoveFromDeck(c.side, at, 0);
    AddCardToHand(c.side, card, 0);
    ShuffleDeck(c.side);
}

// --- 670: the other side discards its hand and draws as many ---------------------------------

void NewHand(MonsterCall& c) {
    const int other = OtherOf(c);
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    const int n = HandCount(other);
    DiscardHand(other, c.side);
    if (!DuelIsOver()) DrawCards(other, n);
}

}  // namespace

// LEAST FORM: no row yet for 466, 467, 470, 478, 482, 483, 484, 485, 486, 488, 503, 505, 506, 507, 511, 512, 513, 524, 528, 536, 554, 555, 557, 559, 568, 569, 570, 571, 572, 577, 579, 582, 584, 618
FxRange<MonsterHandler> MonsterCodes0466To0671() {
    return {"monster effects 466-671",
            466_fx,
            671_fx,
            {
                {620_fx, &RemoveAndDestroy, &RemoveAndDestroyComputer},
                {622_fx, &RemoveByClick, nullptr},
                {650_fx, &OneRandomDiscard, &OneRandomDiscard},
                {652_fx, &EquipsToken, &EquipsToken},
                {654_fx, &PayToAttackDirectly, nullptr},
                {668_fx, &ReviveSubType, &ReviveSubType},
                {669_fx, &SearchSubType, &SearchSubType},
                {670_fx, &NewHand, &NewHand},
            }};
}

}  // namespace vantor::monster_effects
