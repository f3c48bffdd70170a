// The discard window's picks by the pending code: restricted discards, and hand monsters taken
// as fusion materials or ritual Sacrifices.
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

namespace {

// Decides which hand card a click in the discard window may take and what becomes of it. The form
// runs the arm for the armed code, with DiscardAnyCard as the fallback, and uses the same arms to
// ask whether any hand card passes at all. Tests therefore come before ProbeEnds and changes after
// it. Most arms end in DiscardChosen; the fusion, ritual and 1546 arms move or select the card
// their own way.
DiscardForm& Window() {
    return FormOf<DiscardForm>();
}

// The accepted card is discarded with its triggers, and the board shows the hand from its start.
void DiscardChosen(const PickCall& call) {
    DuelState& d = Duel();
    // Hidden first, unloaded last: the discard and its triggers run with the window out of sight.
    Window().Hide();
    DiscardCard(call.card, {kPlayer, PileKind::Hand, call.position}, kPlayer, Discarded::AsCost);
    ShowHandList();
    // One click pays one discard and the window then closes, so with DiscardsLeft at 2 it drops to
    // 1 and the window must be shown again for the other.
    d.DiscardsLeft -= 1;
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    Window().Unload();
}

int ByClass(const PickCall& c) {
    return Card(c.card).Class;
}

bool MonsterOfMainType(const PickCall& c) {
    return IsMonsterCard(c.card) && Card(c.card).MainType == game().effects.PickResult2;
}

void Monster257(PickCall& c) {
    if (!Holds(c, IsMonsterCard(c.card), kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void MainType783(PickCall& c) {
    if (!Holds(c, MonsterOfMainType(c), kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void MainType876(PickCall& c) {
    if (!Holds(c, MonsterOfMainType(c), kCantChoose) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

// Unlike the other Class arms, this one reads the wanted Class from EffectAmount, not PickResult2.
void ClassOfAmount(PickCall& c) {
    if (!Holds(c, ByClass(c) == Duel().EffectAmount, kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void ClassInvalid(PickCall& c) {
    if (!Holds(c, ByClass(c) == game().effects.PickResult2, kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void ClassCantChoose(PickCall& c) {
    if (!Holds(c, ByClass(c) == game().effects.PickResult2, kCantChoose) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

// Either number will do: with 40 in PickResult2 and 52 in EffectAmount, card 52 passes and card 41
// is refused.
void TwoNamed(PickCall& c) {
    const bool named = c.card == game().effects.PickResult2 || c.card == Duel().EffectAmount;
    if (!Holds(c, named, kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void OneNamed(PickCall& c) {
    if (!Holds(c, c.card == game().effects.PickResult2, kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

// The played card waits in the hand at PickResult2 while the others are discarded.
void NotThePlayed593(PickCall& c) {
    // Compares positions, not card numbers, so a second copy of the played card may still be
    // discarded.
    if (!Holds(c, c.position != game().effects.PickResult2, kCantChoose) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

void Piece1053(PickCall& c) {
    if (!Holds(c, IsOmbrakPiece(c.card), kInvalid) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

// A Cemetery monster of a lower Level that may come back must wait for this discard.
bool LowerMonsterToRevive(int level) {
    const PileRef cemetery = CemeteryPile(kPlayer);
    // Piles count from 1; an empty Cemetery skips the loop and gives false.
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int card = cemetery[i];
        // Strictly lower: for a Level 4 discard a Level 3 monster counts, another Level 4 does
        // not.
        if (CanSpecialSummon(kPlayer, card) && Card(card).Level < level) return true;
    }
    return false;
}

void SubType994(PickCall& c) {
    const CardRecord& r = Card(c.card);
    const bool ok = r.SubType == game().effects.PickResult2 && LowerMonsterToRevive(r.Level);
    if (!Holds(c, ok, kCantChoose) || ProbeEnds(c)) return;
    // Set after ProbeEnds, so probing the hand leaves EffectAmount alone.
    Duel().EffectAmount = r.Level;
    DiscardChosen(c);
}

void Keyword1546(PickCall& c) {
    if (!Holds(c, NameContains(Card(c.card), Duel().Play.PickKeyword), kCantChoose) || ProbeEnds(c))
        return;
    // Goes straight to the Cemetery without DiscardChosen, so DiscardsLeft is not reduced here.
    MoveCard(c.card, {kPlayer, PileKind::Hand, c.position}, {kPlayer, Landing::Cemetery});
    Window().Unload();
}

void FusionMaterial(PickCall& c) {
    if (ProbeEnds(c)) return;
    SelectFusionMaterials(2, c.position);
    // With nothing remaining the question is skipped and the window closes; a Yes returns early
    // and keeps it open for another pick.
    if (Duel().Summoning.SelectionRemaining > 0 &&
        AskYesNo(0, "Would you like to fuse more Monsters from your hand?", "Confirmation"))
        return;
    Window().Unload();
}

void RitualSacrifice(PickCall& c) {
    // Under 1277 the Ritual Monster comes from the Fusion Deck, not the hand.
    const HeldCard& monster = Duel().Summoning.SummonedCard;
    // Matched by position, so another copy of the Ritual Monster can be sacrificed: with the
    // monster at position 2, a click on 2 is refused and one on 3 goes on.
    const bool itself =
        c.code == 29_fx && monster.pile == PileKind::Hand && c.position == WhereNow(monster);
    if (!Holds(c, !itself,
               "You can't choose that Monster.  It's the one that will be Ritual Summoned.") ||
        ProbeEnds(c))
        return;
    SelectRitualSacrifices(2, c.position);
    if (Duel().Summoning.SelectionRemaining > 0 &&
        AskYesNo(0, "Would you like to sacrifice more Monsters from your hand?", "Confirmation"))
        return;
    Window().Unload();
}

}  // namespace

// Any card: the discard costs and the hand limit.
void DiscardAnyCard(PickCall& c) {
    // The form passes card 0 when its position lies outside the hand; the null refusal ends that
    // click without a message.
    if (!Holds(c, c.card > 0, nullptr) || ProbeEnds(c)) return;
    DiscardChosen(c);
}

FxRange<PickHandler> DiscardPickCodes() {
    return {
        "discard window picks",
        1_fx,
        1568_fx,
        {
            {5_fx, &FusionMaterial},     {29_fx, &RitualSacrifice},   {257_fx, &Monster257},
            {593_fx, &NotThePlayed593},  {783_fx, &MainType783},      {876_fx, &MainType876},
            {934_fx, &ClassOfAmount},    {964_fx, &ClassInvalid},     {994_fx, &SubType994},
            {1017_fx, &FusionMaterial},  {1037_fx, &ClassCantChoose}, {1045_fx, &TwoNamed},
            {1046_fx, &OneNamed},        {1050_fx, &OneNamed},        {1053_fx, &Piece1053},
            {1130_fx, &ClassCantChoose}, {1148_fx, &ClassCantChoose}, {1149_fx, &ClassCantChoose},
            {1277_fx, &RitualSacrifice}, {1546_fx, &Keyword1546},
        }};
}

}  // namespace vantor::play_effects
