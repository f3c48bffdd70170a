// The picks of the windows that complete a handful of codes each.
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

// Carries out the player's choice in the opponent's hand, Fusion Deck, Removed pile and option
// list windows. A card arm tests the card where it has a condition, lets a probe end there, and
// only then stores or moves something and closes its window. Some arms act on the card at once;
// the others leave the chosen position in one of two shared pick cells. PickResult2 also serves as
// input: several arms compare the card with the value already in it.
int& PickResult1() {
    return game().effects.PickResult1;
}
int& PickResult2() {
    return game().effects.PickResult2;
}

// Both bounds count, so 414 and 417 are contact fusions and 418 is not. Fusion5 alone asks this;
// Fusion1017 tests a list of its own.
bool IsContactFusion(int effectCode) {
    return (effectCode >= 414_fx && effectCode <= 417_fx) || effectCode == 1006_fx ||
           effectCode == 1007_fx || effectCode == 1365_fx || effectCode == 1366_fx;
}

// --- OppHandForm: any card of the opponent's hand may be chosen ------------------------------
void CloseOppHand() {
    OppHandForm& form = FormOf<OppHandForm>();
    form.Hide();
    form.Unload();
}
void Discard90(PickCall& c) {
    if (ProbeEnds(c)) return;
    MoveCard(c.card, {kOpponent, PileKind::Hand, c.position}, {kOpponent, Landing::Cemetery});
    CloseOppHand();
    // The code is cleared only while it is still the one this window completes; a different code
    // armed by now stays.
    if (Duel().PendingEffect.ArmedCode == c.code) Duel().PendingEffect.ArmedCode = 0;
}
// Into the opponent's deck; a full deck sends the card to its Cemetery instead.
void Shuffle174(PickCall& c) {
    if (ProbeEnds(c)) return;
    const InPile from{kOpponent, PileKind::Hand, c.position};
    // The second move starts from the same hand position, so it relies on the failed first move
    // having left the card there.
    if (!MoveCard(c.card, from, {kOpponent, Landing::DeckBottom}))
        MoveCard(c.card, from, {kOpponent, Landing::Cemetery});
    ShuffleDeck(kOpponent);
    CloseOppHand();
    if (Duel().PendingEffect.ArmedCode == c.code) Duel().PendingEffect.ArmedCode = 0;
}
// The card is only looked at: it stays in the hand, and the armed code is left as it is.
void Seen695(PickCall& c) {
    if (ProbeEnds(c)) return;
    CloseOppHand();
}

// --- frmFusionDeck ---------------------------------------------------------------------------
void CloseFusionDeck() {
    FormOf<frmFusionDeck>().Unload();
}
void Fusion5(PickCall& c) {
    // The test runs before ProbeEnds, because a probe asks whether the card passes it. A refused
    // card returns with the window still open for another choice.
    if (!Holds(c, !IsContactFusion(Card(c.card).EffectCode),
               "That card can't be Fusion Summoned.") ||
        ProbeEnds(c))
        return;
    PickResult1() = c.position;
    CloseFusionDeck();
}
void Fusion1017(PickCall& c) {
    const int code = Card(c.card).EffectCode;
    const bool contact = (code >= 414_fx && code <= 417_fx) || code == 1365_fx || code == 1366_fx;
    // PickResult2 holds the wanted SubType and is only read; the answer goes to PickResult1, so
    // the two don't collide.
    if (!Holds(c, Card(c.card).SubType == PickResult2() && !contact, kCantChoose) || ProbeEnds(c))
        return;
    PickResult1() = c.position;
    CloseFusionDeck();
}
void Level540(PickCall& c) {
    // With 4 in PickResult2, a Level 4 card passes and a Level 5 card is refused.
    if (!Holds(c, Card(c.card).Level == PickResult2(), kCantChoose) || ProbeEnds(c)) return;
    // A card of the right Level that can't be Special Summoned still closes the window, and
    // PickResult1 keeps its earlier value.
    if (CanSpecialSummon(kPlayer, c.card)) PickResult1() = c.position;
    CloseFusionDeck();
}
void Fusion209(PickCall& c) {
    if (!Holds(c, IsMonsterCard(c.card) && CanSpecialSummon(kPlayer, c.card), kCantChoose) ||
        ProbeEnds(c))
        return;
    // The position goes to PickResult2 here, not to PickResult1 as in the other Fusion Deck arms.
    PickResult2() = c.position;
    CloseFusionDeck();
}

// --- frmRemoved ------------------------------------------------------------------------------
void Summon870(PickCall& c) {
    if (!Holds(c, CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card), kCantChoose) ||
        ProbeEnds(c))
        return;
    SummonChosen(c.card, kSummonByEffect, InPile{kPlayer, PileKind::Removed, c.position});
    FormOf<frmRemoved>().Unload();
}
void Hand1297(PickCall& c) {
    if (!Holds(c, Card(c.card).SubType == PickResult2(), kCantChoose) || ProbeEnds(c)) return;
    // The window is hidden before the card moves and unloaded only afterwards.
    FormOf<frmRemoved>().Hide();
    MoveCard(c.card, {kPlayer, PileKind::Removed, c.position}, {kPlayer, Landing::Hand});
    FormOf<frmRemoved>().Unload();
}

// --- frmSelect: the position is the option chosen ----------------------------------------------
void Option(PickCall& c) {
    PickResult2() = c.position;
    FormOf<frmSelect>().Unload();
}
bool FaceUpMagicTrapOnField() {
    for (int side : {kPlayer, kOpponent})
        for (int slot = 1; slot <= 5; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(side, slot);
            // An empty zone has no card number, and a face-down card doesn't count.
            if (z.CardNumber > 0 && z.FaceDown == 0) return true;
        }
    return false;
}
void Option1287(PickCall& c) {
    PickResult2() = c.position;
    // Option 1 is open at any time, option 2 needs a face-up Magic or Trap on either side, and
    // option 3 needs room for a monster: four on the player's side pass, five don't.
    const bool allowed = c.position == 1 || (c.position == 2 && FaceUpMagicTrapOnField()) ||
                         (c.position == 3 && CountMonsters(kPlayer) < 5);
    if (!allowed) {
        // The window stays open after a refusal; the next choice overwrites the position already
        // stored in PickResult2.
        Announce(0, "You can't choose that effect.", "Can't");
        return;
    }
    FormOf<frmSelect>().Unload();
}

}  // namespace

FxRange<PickHandler> OppHandPickCodes() {
    return {"opponent's hand window picks",
            1_fx,
            1568_fx,
            {{90_fx, &Discard90}, {174_fx, &Shuffle174}, {695_fx, &Seen695}}};
}

FxRange<PickHandler> FusionDeckPickCodes() {
    return {"Fusion Deck window picks",
            1_fx,
            1568_fx,
            {{5_fx, &Fusion5}, {209_fx, &Fusion209}, {540_fx, &Level540}, {1017_fx, &Fusion1017}}};
}

// Codes 870 and 1130 share one arm, so a change to Summon870 affects both.
FxRange<PickHandler> RemovedPickCodes() {
    return {"Removed pile window picks",
            1_fx,
            1568_fx,
            {{870_fx, &Summon870}, {1130_fx, &Summon870}, {1297_fx, &Hand1297}}};
}

FxRange<PickHandler> SelectPickCodes() {
    return {"option list picks",
            1_fx,
            1568_fx,
            {{404_fx, &Option}, {777_fx, &Option}, {1147_fx, &Option}, {1287_fx, &Option1287}}};
}

}  // namespace vantor::play_effects
