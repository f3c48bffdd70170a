// The deck window's picks by the pending code: to the hand, Special Summons, other moves,
// positions handed back and the five marks of 176.
#include <functional>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

int& PickResult1() {
    return game().effects.PickResult1;
}
int& PickResult2() {
    return game().effects.PickResult2;
}
int& Amount() {
    return Duel().EffectAmount;
}
const CardRecord& Rec(const PickCall& c) {
    return Card(c.card);
}
ShowDeckForm& Window() {
    return FormOf<ShowDeckForm>();
}

struct Test {
    bool ok;
    const char* refusal;  // null: the click ends without a message
};

// An arm: its tests in order, then its move; `clearCode` resets the pending code; the window
// closes after the move.
void Arm(PickCall& c, std::initializer_list<Test> tests, const std::function<void()>& move,
         bool clearCode) {
    for (const Test& t : tests)
        if (!Holds(c, t.ok, t.refusal)) return;
    if (ProbeEnds(c)) return;
    move();
    // Only the window's own code goes: a monster the move placed may have armed its own click.
    if (clearCode && Duel().PendingEffect.ArmedCode == c.code) Duel().PendingEffect.ArmedCode = 0;
    Window().Unload();
}

InPile InDeck(const PickCall& c) {
    return {kPlayer, PileKind::Deck, c.position};
}
// The card leaves the deck before it lands: what answers its landing must not find it there.
void HandThenRemove(const PickCall& c) {
    MoveCard(c.card, InDeck(c), {kPlayer, Landing::Hand});
}
void RemoveThenHand(const PickCall& c) {
    Window().Hide();
    MoveCard(c.card, InDeck(c), {kPlayer, Landing::Hand});
}
void SummonThenRemove(const PickCall& c, int summonKind = kSummonByEffect) {
    SummonChosen(c.card, summonKind, InDeck(c));
}
void RemoveThenSummon(const PickCall& c) {
    Window().Hide();
    SummonChosen(c.card, kSummonByEffect, InDeck(c));
}
void AttackThenRemove(const PickCall& c) {
    PlaceFrom(kPlayer, c.card, InDeck(c));
    ShuffleDeck(kPlayer);
}
bool Monster(const PickCall& c) {
    return IsMonsterCard(c.card);
}
bool Named(const PickCall& c, int number) {
    return number > 0 && CountsAsCard(c.card, number);
}

// --- To the hand -------------------------------------------------------------------------------
void Hand135(PickCall& c) {
    Arm(
        c, {},
        [&] {
            HandThenRemove(c);
            ShowHandList();
        },
        true);
}
void Hand173(PickCall& c) {
    const bool within =
        PickResult2() < 1 ? Rec(c).Defense <= Amount() : Rec(c).Attack <= PickResult2();
    Arm(
        c, {{Monster(c) && within, "That card can't be chosen."}},
        [&] {
            HandThenRemove(c);
            ShowHandList();
        },
        true);
}
void Hand1024(PickCall& c) {
    Arm(
        c, {{IsOmbrakPiece(c.card), kCantChoose}},
        [&] {
            HandThenRemove(c);
            ShuffleDeck(kPlayer);
        },
        true);
}
void Hand1053(PickCall& c) {
    Arm(
        c, {{IsOmbrakPiece(c.card), kCantChoose}},
        [&] {
            Window().Hide();
            HandThenRemove(c);
            ShuffleDeck(kPlayer);
        },
        true);
}
void Hand1313(PickCall& c) {
    Arm(
        c, {{NameContains(Rec(c), Duel().Play.NameKeyword), kCantChoose}},
        [&] { RemoveThenHand(c); }, false);
}
void Hand1327(PickCall& c) {
    const bool ok = Monster(c) && Rec(c).Level <= PickResult2() &&
                    NameContains(Rec(c), Duel().Play.NameKeyword);
    Arm(
        c, {{ok, kCantChoose}}, [&] { RemoveThenHand(c); }, true);
}

// --- Special Summons ---------------------------------------------------------------------------
void Summon16(PickCall& c) {
    Arm(
        c, {{Named(c, PickResult2()) || Named(c, Amount()), kCantChoose}},
        [&] { SummonThenRemove(c, 6); }, false);
}
void Summon919(PickCall& c) {
    const int level = Rec(c).Level;
    const bool ok = Monster(c) && (level == PickResult2() || level == Amount()) &&
                    IsSummonableMonster(kPlayer, c.card);
    Arm(
        c, {{ok, kCantChoose}},
        [&] {
            Window().Hide();
            SummonThenRemove(c, kSummonNormal);
            Duel().PlayerNormalSummoned = 1;
        },
        true);
}
void Summon946(PickCall& c) {
    const bool ok = NameContains(Rec(c), Duel().Play.NameKeyword) &&
                    Rec(c).Level <= PickResult2() && CanSpecialSummon(kPlayer, c.card);
    Arm(
        c, {{ok, kCantChoose}}, [&] { RemoveThenSummon(c); }, false);
}
void Summon969(PickCall& c) {
    const bool ok = Monster(c) && Rec(c).SubType == Amount() && Rec(c).Level <= PickResult2();
    Arm(
        c, {{ok, kCantChoose}}, [&] { SummonThenRemove(c); }, true);
}
void Summon1145(PickCall& c) {
    const bool ok = Monster(c) && Rec(c).MainType == PickResult2() && Rec(c).SubType == Amount() &&
                    Rec(c).Attack <= PickResult1();
    Arm(
        c, {{ok, kCantChoose}}, [&] { AttackThenRemove(c); }, true);
}
// The monster effect that opens it hands over the Sub-Type of the monster to call, and the
// window takes that Sub-Type, not a Level of the same number: the card's text names a Sub-Type,
// the opener offers the window only for a deck monster of it and the computer's arm calls one,
// so the window never waits on a card the opener did not count.
void Summon1149(PickCall& c) {
    Arm(
        c,
        {{Monster(c), kCantChoose},
         {CanSpecialSummon(kPlayer, c.card) && Rec(c).SubType == Amount(), nullptr}},
        [&] {
            SummonThenRemove(c);
            ShuffleDeck(kPlayer);
        },
        true);
}
void Summon1154(PickCall& c) {
    const bool ok = Monster(c) && Rec(c).SubType == PickResult2() && Rec(c).Attack <= Amount() &&
                    CanSpecialSummon(kPlayer, c.card);
    Arm(
        c, {{ok, nullptr}}, [&] { AttackThenRemove(c); }, true);
}
void Summon1157(PickCall& c) {
    const bool ok = Monster(c) && NameContains(Rec(c), Duel().Play.PickKeyword) &&
                    CanSpecialSummon(kPlayer, c.card);
    Arm(
        c, {{ok, kCantChoose}}, [&] { SummonThenRemove(c); }, false);
}
void Summon1316(PickCall& c) {
    const bool ok =
        Monster(c) && Rec(c).SubKind == 0 && NameContains(Rec(c), Duel().Play.NameKeyword);
    Arm(
        c, {{ok, kCantChoose}}, [&] { RemoveThenSummon(c); }, true);
}
void Summon1405(PickCall& c) {
    const bool ok = Monster(c) && Rec(c).SubType == Amount() && Rec(c).Level <= PickResult2();
    Arm(
        c, {{ok, kCantChoose}}, [&] { RemoveThenSummon(c); }, true);
}
void Summon1263(PickCall& c) {
    Arm(
        c, {{c.card == Amount() || c.card == PickResult2(), kCantChoose}},
        [&] {
            Window().Hide();
            // Without a free zone the card could only be lost: it goes to the hand unasked.
            const bool summon =
                FindFreeMonsterSlot(kPlayer) != 0 &&
                AskYesNo(0, "Special Summon this card?  If no, it will be put into your hand.",
                         "Confirmation");
            if (summon)
                SummonChosen(c.card, kSummonByEffect, InDeck(c));
            else
                MoveCard(c.card, InDeck(c), {kPlayer, Landing::Hand});
            ShuffleDeck(kPlayer);
        },
        false);
}

// --- Other moves -------------------------------------------------------------------------------
void Move550(PickCall& c) {
    Arm(
        c, {{Monster(c), kCantChoose}},
        [&] {
            MoveCard(c.card, InDeck(c), {kPlayer, Landing::Cemetery});
            ShowHandList();
        },
        true);
}
void Move1048(PickCall& c) {
    Arm(
        c, {{IsOmbrakPiece(c.card), kCantChoose}},
        [&] {
            Window().Hide();
            MoveCard(c.card, InDeck(c), {kPlayer, Landing::Cemetery});
            ShuffleDeck(kPlayer);
        },
        true);
}
void Move1021(PickCall& c) {
    Arm(
        c, {},
        [&] {
            PickResult2() = c.card;
            MoveCard(c.card, InDeck(c), {kPlayer, Landing::Removed});
        },
        true);
}
void Move1459(PickCall& c) {
    Arm(
        c, {},
        [&] {
            MoveCard(c.card, InDeck(c), {kPlayer, Landing::Removed});
            SlotTable& places = Duel().SlotMarksC;
            for (int i = 1; i <= 5; ++i) {
                if (places(i, 1) != 0) continue;
                places(i, 1) = c.card;
                places(i, 2) = PickResult2();
                break;
            }
        },
        true);
}

// --- Positions handed back ---------------------------------------------------------------------
void Back209(PickCall& c) {
    Arm(
        c, {{Monster(c) && CanSpecialSummon(kPlayer, c.card), kCantChoose}},
        [&] { PickResult2() = c.position; }, false);
}
void Back736(PickCall& c) {
    Arm(
        c, {{Monster(c) && Rec(c).Level == PickResult2(), kCantChoose}},
        [&] {
            PickResult1() = c.position;
            ShowHandList();
        },
        true);
}
void Back1547(PickCall& c) {
    // A keyword Magic or Trap card has Level 0 and would pass any limit: only monsters count.
    const bool ok =
        IsKeywordMonster(Rec(c), Duel().Play.PickKeyword) && Rec(c).Level <= PickResult2();
    Arm(
        c, {{ok, kCantChoose}}, [&] { Amount() = c.position; }, false);
}

// Five different positions; the cards stay in the deck for the opener.
void Marks176(PickCall& c) {
    auto& list = Duel().Summoning.SelectionList;
    const int made = std::clamp(Amount(), 0, 5);
    bool chosen = false;
    for (int i = 1; i <= made; ++i) chosen = chosen || list[i] == c.position;
    if (!Holds(c, !chosen, "That card has already been chosen.") || ProbeEnds(c)) return;
    Amount() = made + 1;
    list[Amount()] = c.position;
    Announce(0, "Chosen.", "Chosen");
    if (Amount() >= 5) Window().Unload();
}

}  // namespace

FxRange<PickHandler> DeckPickCodes() {
    return {"deck window picks",
            1_fx,
            1568_fx,
            {
                {16_fx, &Summon16},     {135_fx, &Hand135},     {173_fx, &Hand173},
                {176_fx, &Marks176},    {209_fx, &Back209},     {550_fx, &Move550},
                {736_fx, &Back736},     {919_fx, &Summon919},   {946_fx, &Summon946},
                {969_fx, &Summon969},   {1021_fx, &Move1021},   {1024_fx, &Hand1024},
                {1048_fx, &Move1048},   {1052_fx, &Move1048},   {1053_fx, &Hand1053},
                {1054_fx, &Hand1053},   {1145_fx, &Summon1145}, {1149_fx, &Summon1149},
                {1154_fx, &Summon1154}, {1157_fx, &Summon1157}, {1263_fx, &Summon1263},
                {1313_fx, &Hand1313},   {1316_fx, &Summon1316}, {1327_fx, &Hand1327},
                {1405_fx, &Summon1405}, {1459_fx, &Move1459},   {1547_fx, &Back1547},
            }};
}

}  // namespace vantor::play_effects
