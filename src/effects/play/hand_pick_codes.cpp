// The hand window's picks by the pending code: Special Summons from the hand, cards put under
// the deck, instant-win pieces to the Cemetery and a position handed back.
#include <functional>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

int& PickResult2() {
    return game().effects.PickResult2;
}
const CardRecord& Rec(const PickCall& c) {
    return Card(c.card);
}
frmHand& Window() {
    return FormOf<frmHand>();
}

void Arm(PickCall& c, bool ok, const std::function<void()>& move, bool clearCode = false) {
    if (!Holds(c, ok, kCantChoose) || ProbeEnds(c)) return;
    move();
    // Only the window's own code goes: a monster the move placed may have armed its own click.
    if (clearCode && Duel().PendingEffect.ArmedCode == c.code) Duel().PendingEffect.ArmedCode = 0;
    Window().Unload();
}

InPile InHand(const PickCall& c) {
    return {kPlayer, PileKind::Hand, c.position};
}
// Under a full deck there is no room: the card goes to the Cemetery instead.
void UnderDeck(const PickCall& c) {
    if (!MoveCard(c.card, InHand(c), {kPlayer, Landing::DeckBottom}))
        MoveCard(c.card, InHand(c), {kPlayer, Landing::Cemetery});
}

void TakeOutThenPlace(const PickCall& c, int summonKind = kSummonByEffect) {
    SummonChosen(c.card, summonKind, InHand(c));
}
void RemoveThenPlace(const PickCall& c) {
    Window().Hide();
    TakeOutThenPlace(c);
}

void Summon16(PickCall& c) {
    const int a = PickResult2(), b = Duel().EffectAmount;
    const bool ok = (a > 0 && CountsAsCard(c.card, a)) || (b > 0 && CountsAsCard(c.card, b));
    Arm(c, ok, [&] { TakeOutThenPlace(c, 6); });
}
void Back209(PickCall& c) {
    Arm(c, IsMonsterCard(c.card) && CanSpecialSummon(kPlayer, c.card),
        [&] { PickResult2() = c.position; });
}
void Summon946(PickCall& c) {
    const bool ok = NameContains(Rec(c), Duel().Play.NameKeyword) &&
                    CanSpecialSummon(kPlayer, c.card) && Rec(c).Level <= PickResult2();
    Arm(c, ok, [&] { RemoveThenPlace(c); });
}
void Summon972(PickCall& c) {
    Arm(c, CanSpecialSummon(kPlayer, c.card) && Rec(c).SubType == PickResult2(),
        [&] { TakeOutThenPlace(c, kSummonByEffect); });
}
void Summon1300(PickCall& c) {
    Arm(c, CanSpecialSummon(kPlayer, c.card) && Rec(c).MainType == PickResult2(),
        [&] { RemoveThenPlace(c); });
}
// Under the deck; a full deck sends the card to the Cemetery instead.
void UnderDeck984(PickCall& c) {
    Arm(
        c, true, [&] { UnderDeck(c); }, true);
}
void UnderDeck1025(PickCall& c) {
    Arm(
        c, true,
        [&] {
            UnderDeck(c);
            ShuffleDeck(kPlayer);
        },
        true);
}
void Piece1026(PickCall& c) {
    Arm(c, IsOmbrakPiece(c.card), [&] {
        Window().Hide();
        MoveCard(c.card, InHand(c), {kPlayer, Landing::Cemetery});
        Duel().CurrentIndex = 1;
        ShowHandCard(Duel().PlayerHand[1]);
    });
}

}  // namespace

FxRange<PickHandler> HandPickCodes() {
    return {"hand window picks",
            1_fx,
            1568_fx,
            {
                {16_fx, &Summon16},
                {209_fx, &Back209},
                {946_fx, &Summon946},
                {972_fx, &Summon972},
                {984_fx, &UnderDeck984},
                {1025_fx, &UnderDeck1025},
                {1026_fx, &Piece1026},
                {1029_fx, &Piece1026},
                {1174_fx, &UnderDeck984},
                {1300_fx, &Summon1300},
            }};
}

}  // namespace vantor::play_effects
