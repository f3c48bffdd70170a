// The Cemetery window's revives with a summon of their own: each arm tests the monster on
// show and places it; the window has taken it out of the Cemetery first.
#include "board/predicates.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

// Maps a pending code to the test and summon its revive needs. An arm runs its Holds tests first,
// then ProbeEnds, and only then touches the board, so a probe that merely asks whether a card
// could pass moves nothing. The arms are local to this file and are reached through the table at
// its end.
constexpr const char* kCannotCard = "You cannot choose that card.";
constexpr const char* kCannotMonster = "You cannot choose that Monster.";
constexpr const char* kCantMonster = "You can't choose that Monster.";

void SetFaceDown265(PickCall& c) {
    if (ProbeEnds(c)) return;
    c.card = PlaceMonster(kPlayer, c.card, {.position = kDefencePosition, .faceDown = true});
}

// Serves 266 and 267. The window is unloaded here before the monster is placed; no other arm in
// this table does that itself.
void Attack266(PickCall& c) {
    if (ProbeEnds(c)) return;
    FormOf<ShowDiscardForm>().Unload();
    c.card = PlaceMonster(kPlayer, c.card);
}

// The opener must leave the wanted Sub-Type in PickResult1 before the window is used.
void SubType521(PickCall& c) {
    if (!Holds(c, Card(c.card).SubType == game().effects.PickResult1, kCannotCard) || ProbeEnds(c))
        return;
    SummonChosen(c.card);
}

void Keyword541(PickCall& c) {
    // The order picks the message: a card that cannot be Special Summoned gets kCannotCard, and
    // its name is never tested.
    if (!Holds(c, CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card), kCannotCard) ||
        !Holds(c, NameContains(Card(c.card), Duel().Play.PickKeyword), kCannotMonster) ||
        ProbeEnds(c))
        return;
    SummonChosen(c.card);
}

void Normal548(PickCall& c) {
    const bool ok =
        CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card) && Card(c.card).SubKind == 0;
    if (!Holds(c, ok, kCannotMonster) || ProbeEnds(c)) return;
    c.card = PlaceMonster(kPlayer, c.card, {.position = kDefencePosition});
}

void Ritual980(PickCall& c) {
    // SubKind 3 or 10 passes; a monster of SubKind 0, which 548 takes, is refused here.
    const int kind = Card(c.card).SubKind;
    if (!Holds(c, kind == 3 || kind == 10, kCantMonster) || ProbeEnds(c)) return;
    c.card = PlaceMonster(kPlayer, c.card);
}

void Fusion981(PickCall& c) {
    if (!Holds(c, IsFusionMonster(c.card), kCantMonster) || ProbeEnds(c)) return;
    c.card = PlaceMonster(kPlayer, c.card);
}

}  // namespace

FxRange<PickHandler> CemeteryReviveCodes() {
    return {"Cemetery window revives",
            1_fx,
            1568_fx,
            {
                {265_fx, &SetFaceDown265},
                {266_fx, &Attack266},
                {267_fx, &Attack266},
                {521_fx, &SubType521},
                {541_fx, &Keyword541},
                {548_fx, &Normal548},
                {980_fx, &Ritual980},
                {981_fx, &Fusion981},
            }};
}

}  // namespace vantor::play_effects
