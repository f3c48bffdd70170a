// The Reverse effects of codes 300 and above on Life Points, hands, decks and Cemeteries.
#include <algorithm>
#include <optional>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/reverse_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::field_actions {
namespace {

// --- Life Points -------------------------------------------------------------------------------

void Gain(ReverseCall& c) {
    AnnounceLowerMonster(c);
    GainLifePoints(c.side, c.param1);
}

// Both sides take Param1 damage, the monster's side first.
void DamageBoth(ReverseCall& c) {
    AnnounceMonster(c);
    InflictDamage(c.side, c.param1, {.source = c.side});
    InflictDamage(OtherOf(c), c.param1, {.source = c.side});
}

// A die each, rolled again while equal; the higher roll hits the other side.
void DieDuel(ReverseCall& c) {
    AnnounceMonster(c);
    // Each roll reseeds from the clock; a clock that stands still repeats the tie for ever, so
    // a tie that will not break ends the duel of dice without damage.
    constexpr int kMostRounds = 20;
    int own = 0, theirs = 0;
    for (int round = 1; round <= kMostRounds && own == theirs; ++round) {
        own = RollDie(c.side, 6);
        theirs = RollDie(OtherOf(c), 6);
    }
    if (own == theirs) return;
    const int players = PlayersHalf(c) ? own : theirs;
    const int computers = PlayersHalf(c) ? theirs : own;
    Announce(c.card,
             "Your roll is a " + std::to_string(players) + ", and your opponent's roll is a " +
                 std::to_string(computers) + ".",
             "Effect");
    const int winning = std::max(players, computers);
    const int damage = winning == 6 ? c.param2 : winning * c.param1;
    if (players > computers) {
        Announce(c.card, std::to_string(damage) + " damage is done to your opponent!", "Damage");
        InflictDamage(kOpponent, damage, {.source = c.side});
    } else {
        Announce(c.card, std::to_string(damage) + " damage is done to you!", "Damage");
        InflictDamage(kPlayer, damage, {.source = c.side});
    }
}

// --- Hands -------------------------------------------------------------------------------------

// The player discards Param1 cards one window at a time, each of which Done may skip.
void PlayerDiscards(int count) {
    for (int i = 1; i <= count && HandCount(kPlayer) > 0; ++i) play_effects::DiscardLoop(1, true);
}

void BothDiscard(ReverseCall& c) {
    int n = c.param1;
    if (PlayersHalf(c)) {
        AnnounceLowerMonster(c);
        OppDiscardCards(n);
        PlayerDiscards(c.param1);
    } else {
        AnnounceMonster(c);
        PlayerDiscards(c.param1);
        OppDiscardCards(n);
    }
}

// Param1 random cards of the other side's hand go under its deck, which is then shuffled. A full
// deck takes no more; the card goes to the Cemetery instead.
void HandIntoDeck(ReverseCall& c) {
    const int other = OtherOf(c);
    if (HandCount(other) <= 0) return;
    Announce(c.card, Whose(c) + "Monster's effect is activated!", "Effect");
    for (int i = 1; i <= c.param1 && HandCount(other) > 0; ++i) {
        const int position = game().rng.RandomInt(HandCount(other));
        const int card = HandPile(other)[position];
        const InPile from{other, PileKind::Hand, position};
        if (!MoveCard(card, from, {other, Landing::DeckBottom}))
            MoveCard(card, from, {other, Landing::Cemetery});
    }
    ShuffleDeck(other);
}

// --- Cemeteries and decks ----------------------------------------------------------------------

void CemeteryIntoDeck(ReverseCall& c) {
    AnnounceMonster(c);
    if (PlayersHalf(c)) {
        if (CemeteryCount(kPlayer) == 0) {
            Announce(0, "You have no legal targets in your Cemetery.", "Can't");
            return;
        }
        // The window disarms as it closes; a window left some other way must not leave it armed.
        const OwnCodeArmed armed(452_fx);
        Duel().PickerSide = kPlayer;
        ShowCemeteryPicker();
        return;
    }
    if (CemeteryCount(kOpponent) == 0) {
        Announce(0, "Your opponent has no legal targets in his or her Cemetery.", "Can't");
        return;
    }
    const int position = game().rng.RandomInt(CemeteryCount(kOpponent));
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, position});
    Announce(chosen.card, "Your opponent chooses this card.", "Effect");
    if (!MoveCard(chosen, {kOpponent, Landing::DeckBottom}))
        MoveCard(chosen, {kOpponent, Landing::Cemetery});
    ShuffleDeck(kOpponent);
}

// A monster from the own deck whose name holds the keyword and whose ATK is at most Param1.
// Only a monster can take a Monster zone, and only when one is free.
void SummonNamedFromDeck(ReverseCall& c) {
    AnnounceMonster(c);
    const PileRef deck = DeckPile(c.side);
    const auto candidate = [&](int i) {
        const CardRecord& r = Card(deck[i]);
        return IsKeywordMonster(r, c.textParam1) && r.Attack <= c.param1;
    };
    int first = 0;
    for (int i = 1; i <= deck.Count() && first == 0; ++i)
        if (candidate(i)) first = i;
    if (first == 0) {
        Announce(0,
                 SideText(c.side, "You have no legal targets in your deck.",
                          "Your opponent havs no legal targets in his or her deck."),
                 "Can't");
        return;
    }
    if (FindFreeMonsterSlot(c.side) == 0) return;
    // The copy chosen, held from its question or its box: another copy is another card.
    HeldCard chosen;
    int position = 0;
    if (PlayersHalf(c)) {
        chosen = play_effects::PileWalk(kPlayer, PileKind::Deck,
                                        [&](int i) -> std::optional<play_effects::WalkQuestion> {
                                            if (!candidate(i)) return std::nullopt;
                                            return play_effects::WalkQuestion{deck[i]};
                                        });
        position = ChooseDefenseMode(kPlayer, chosen.card);
    } else {
        chosen = HoldCard({c.side, PileKind::Deck, first});
        Announce(chosen.card, "Your opponent chooses this card.", "Effect");
    }
    PlaceFrom(c.side, chosen, {.position = position});
}

// Everything on the field, in the hands and in the Cemeteries goes back into the decks; both
// sides draw Param1.
void PileMovesUnder(int side, PileKind kind) {
    const PileRef pile = PileOf(side, kind);
    // A fixed count: a card a full deck turns away must not be taken up again.
    for (int n = pile.Count(); n > 0 && pile.Count() > 0; --n) {
        const int card = pile[1];
        const InPile from{side, kind, 1};
        if (!MoveCard(card, from, {side, Landing::DeckBottom}))
            MoveCard(card, from, {side, Landing::Cemetery});
    }
}

void ResetTheDuel(ReverseCall& c) {
    const int other = OtherOf(c);
    if (IsCemeteryRemovalBlocked(c.side, 440_fx)) return;
    AnnounceMonster(c);
    for (int i = 1; i <= 5; ++i) {
        for (int side : {c.side, other}) {
            ReturnMonsterToDeck(side, i, DeckEnd::Top);
            if (Occupied(MagicTrapAt(side, i))) ReturnMagicTrapToDeckBottom(side, i);
        }
    }
    for (int side : {c.side, other}) PileMovesUnder(side, PileKind::Hand);
    for (int side : {c.side, other}) PileMovesUnder(side, PileKind::Cemetery);
    ShuffleDeck(kBothSides);
    DrawCards(c.side, c.param1);
    DrawCards(other, c.param1);
}

// The monster destroys itself; each side may summon a monster of Level Param1 or Param2 from
// its deck, the monster's side first.
bool SummonableFor919(const ReverseCall& c, int side, int card) {
    const CardRecord& r = Card(card);
    return r.Class == kClassMonster && (r.Level == c.param1 || r.Level == c.param2) &&
           IsSummonableMonster(side, card);
}

void PlayerSummons919(const ReverseCall& c) {
    if (CountMonsters(kPlayer) >= 5 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const PileRef deck = DeckPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= deck.Count() && !any; ++i) any = SummonableFor919(c, kPlayer, deck[i]);
    if (!any) return;
    {
        const OwnCodeArmed armed(919_fx);
        game().effects.PickResult2 = c.param1;
        Duel().EffectAmount = c.param2;
        ShowDeckFormModal();
    }
    ShuffleDeck(kPlayer);
}

void ComputerSummons919(const ReverseCall& c) {
    if (CountMonsters(kOpponent) >= 5 || FindFreeMonsterSlot(kOpponent) == 0) return;
    const PileRef deck = DeckPile(kOpponent);
    int entry = 0;
    for (int i = 1; i <= deck.Count() && entry == 0; ++i)
        if (SummonableFor919(c, kOpponent, deck[i])) entry = i;
    if (entry == 0) return;
    const HeldCard held = HoldCard({kOpponent, PileKind::Deck, entry});
    Announce(held.card, "Your opponent Normal Summons this card.", "Effect");
    const int position = ChooseDefenseMode(kOpponent, held.card);
    PlaceFrom(kOpponent, held, {.position = position, .summonKind = kSummonNormal});
    Duel().OppNormalSummoned = 1;
}

void SelfDestructAndSummon(ReverseCall& c) {
    AnnounceMonster(c);
    if (OwnMonster(c) != nullptr) DestroyMonster(c.side, c.slot);
    if (PlayersHalf(c)) {
        PlayerSummons919(c);
        ComputerSummons919(c);
    } else {
        ComputerSummons919(c);
        PlayerSummons919(c);
    }
}

// The card Param1 is fetched from the own deck.
void FetchFromDeck(ReverseCall& c) {
    Announce(c.card, Whose(c) + "card's effect is activated!", "Effect");
    const int position = FindInDeck(c.side, c.param1);
    if (position > 0) {
        // The entry found may only count as the card: that entry is the one fetched.
        MoveCard(DeckPile(c.side)[position], {c.side, PileKind::Deck, position},
                 {c.side, Landing::Hand});
    } else {
        Announce(0,
                 SideText(c.side, "There are no legal cards in your deck.",
                          "There are no legal cards in your opponent's deck."),
                 "Can't");
    }
    ShuffleDeck(c.side);
}

}  // namespace

FxRange<ReverseHandler> ReverseCodesPiles() {
    return {"Reverse effects on hands, decks, Cemeteries and Life Points",
            1_fx,
            1568_fx,
            {{304_fx, &Gain, &Gain},
             {352_fx, &BothDiscard, &BothDiscard},
             {401_fx, &DamageBoth, &DamageBoth},
             {440_fx, &ResetTheDuel, &ResetTheDuel},
             {441_fx, &DieDuel, &DieDuel},
             {452_fx, &CemeteryIntoDeck, &CemeteryIntoDeck},
             {529_fx, &SummonNamedFromDeck, &SummonNamedFromDeck},
             {918_fx, &HandIntoDeck, &HandIntoDeck},
             {919_fx, &SelfDestructAndSummon, &SelfDestructAndSummon},
             {1267_fx, &FetchFromDeck, &FetchFromDeck}}};
}

}  // namespace vantor::field_actions
