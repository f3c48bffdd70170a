// The Cemetery window's picks by the pending code: to the hand, out of play, Special Summons,
// back to a deck, positions handed back, and the completion of the marks.
#include <algorithm>
#include <functional>
#include <vector>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"

namespace vantor::play_effects {

// "You can't choose this card." is one of this window's refusals, yet no card's pick here turns
// a card down with it: each refuses in its own words, so the sentence is never shown.

namespace {

// Answers a pick in the Cemetery window according to the effect code that is pending, with the
// table at the end pairing codes with handlers. Most handlers go through Arm, which checks the
// tests, stops a probe, runs the move and then closes the window with the resets asked for. The
// mark handlers instead act on the positions stored in the duel state and ignore which card was
// clicked. PickResult1, PickResult2 and EffectAmount carry values both ways: they bring in what a
// pick must match, and some arms overwrite them with the answer. The reset flags are bits, so
// kBoth (3) is kCode and kSide together.
enum Resets { kNone = 0, kCode = 1, kSide = 2, kBoth = 3 };

int& PickResult1() {
    return game().effects.PickResult1;
}
// Its meaning depends on the code: a type, class, card number or level limit to match on the way
// in, and a position, Attack or level-based value on the way out. An arm that does both, such as
// Back1406, destroys the limit when it writes the answer.
int& PickResult2() {
    return game().effects.PickResult2;
}
const CardRecord& Rec(const PickCall& c) {
    return Card(c.card);
}

// Only the window's own code goes: a monster the pick placed may have armed its own click.
void Close(int resets, int code) {
    DuelState& d = Duel();
    if ((resets & kCode) && d.PendingEffect.ArmedCode == code) d.PendingEffect.ArmedCode = 0;
    if (resets & kSide) d.PickerSide = 0;
    // The window is unloaded whatever the flags say, so an arm with kNone still closes it and
    // leaves only the armed code and the picker side as they were.
    FormOf<ShowDiscardForm>().Unload();
}

// An arm: its tests (first failure refuses with its text), then its move and its resets.
struct Test {
    // Worked out when the caller builds the list, before Arm runs. Every test is therefore
    // evaluated even if an earlier one fails, so a later test can't count on an earlier one as its
    // guard.
    bool ok;
    const char* refusal;
};
void Arm(PickCall& c, std::initializer_list<Test> tests, const std::function<void()>& move,
         int resets) {
    for (const Test& t : tests)
        if (!Holds(c, t.ok, t.refusal)) return;
    // Placed after the tests and before the move, so a probe gets the same refusals as a real pick
    // but changes neither the board nor the armed code.
    if (ProbeEnds(c)) return;
    move();
    Close(resets, c.code);
}

// The card goes to the player's hand even when c.side is the opponent's Cemetery.
void ToHand(const PickCall& c) {
    MoveCard(c.card, {c.side, PileKind::Cemetery, c.position}, {kPlayer, Landing::Hand});
}

// --- To the hand -----------------------------------------------------------------------------
void Hand136(PickCall& c) {
    Arm(
        c, {},
        [&] {
            ToHand(c);
            FormOf<ShowDiscardForm>().Hide();
        },
        kBoth);
    // Arm doesn't report whether it moved anything, so the probe has to be checked again here.
    // With no tests in the list, no refusal can end this arm early.
    if (!c.probe) ShowHandList();
}
void Hand853(PickCall& c) {
    Arm(
        c, {{IsMonsterCard(c.card) && Rec(c).SubKind == 0, kInvalid}}, [&] { ToHand(c); }, kNone);
}
void Hand960(PickCall& c) {
    Arm(
        c, {{Rec(c).SubType == PickResult2(), kCantChoose}}, [&] { ToHand(c); }, kSide);
}
void Hand1018(PickCall& c) {
    Arm(
        c, {{NameContains(Rec(c), Duel().Play.NameKeyword), kCantChoose}}, [&] { ToHand(c); },
        kSide);
}
void Hand1044(PickCall& c) {
    Arm(
        c, {{IsOmbrakPiece(c.card), kCantChoose}}, [&] { ToHand(c); }, kSide);
}

// --- Out of play -----------------------------------------------------------------------------
void RemoveFromPlay(const PickCall& c) {
    // The card stays with the side whose Cemetery held it, unlike ToHand, which always gives it to
    // the player.
    MoveCard(c.card, {c.side, PileKind::Cemetery, c.position}, {c.side, Landing::Removed});
}
void Remove(PickCall& c, std::initializer_list<Test> tests, int resets) {
    Arm(
        c, tests, [&] { RemoveFromPlay(c); }, resets);
}
void Remove262(PickCall& c) {
    Remove(c, {{IsMonsterCard(c.card), kInvalid}}, kNone);
}
void Remove470(PickCall& c) {
    Remove(c, {{Rec(c).MainType == PickResult2(), "That card is illegal."}}, kNone);
}
// The effect takes a monster, so the arm asks for one, as 262 does.
void Remove521(PickCall& c) {
    Remove(c, {{IsMonsterCard(c.card), kInvalid}}, kBoth);
}
void Remove620(PickCall& c) {
    Remove(c, {{Rec(c).MainType == PickResult1(), kInvalid}}, kBoth);
}
void Remove683(PickCall& c) {
    Remove(c, {{Rec(c).SubKind == 5, kInvalid}}, kBoth);
}
void Remove713(PickCall& c) {
    Remove(c, {{Rec(c).SubType == PickResult1(), kInvalid}}, kBoth);
}
void Remove898(PickCall& c) {
    Remove(c, {{Rec(c).Class == PickResult2(), kCantChoose}}, kSide);
}
void Remove1031(PickCall& c) {
    Remove(c, {{IsOmbrakPiece(c.card), kInvalid}}, kSide);
}
void Remove1061(PickCall& c) {
    Remove(c, {{Rec(c).MainType == PickResult2(), kCantChoose}}, kSide);
}
void Remove1074(PickCall& c) {
    // Compares card numbers, not copies, so any copy of the wanted card passes.
    Remove(c, {{c.card == PickResult2(), kCantChoose}}, kCode);
}
void Remove1097(PickCall& c) {
    // EffectAmount holds a subtype to match here, not an amount.
    Remove(c, {{Rec(c).SubType == Duel().EffectAmount, kCantChoose}}, kNone);
}
void Remove1110(PickCall& c) {
    const int amount = Duel().EffectAmount;
    // Two card numbers pass: the one in PickResult2, and the one in EffectAmount if the player's
    // Cemetery holds at least two copies of it. With one copy 1 > 1 fails; with two, 2 > 1 passes.
    // If both values name the same card, the first half accepts a single copy.
    const bool ok =
        c.card == PickResult2() || (c.card == amount && CountInCemetery(kPlayer, amount) > 1);
    Remove(c, {{ok, kCantChoose}}, kNone);
}
void Remove1205(PickCall& c) {
    Arm(
        c, {{Rec(c).Class == PickResult2(), kCantChoose}},
        [&] {
            FormOf<ShowDiscardForm>().Hide();
            RemoveFromPlay(c);
        },
        kNone);
}
void Remove1495(PickCall& c) {
    Arm(
        c, {{IsMonsterCard(c.card) && Rec(c).SubKind == 0, kCantChoose}},
        [&] {
            // Hands the monster's Attack on through PickResult2, replacing whatever it held; the
            // test above doesn't read that value.
            PickResult2() = Rec(c).Attack;
            RemoveFromPlay(c);
        },
        kNone);
}

// --- Special Summons -------------------------------------------------------------------------
void Summon459(PickCall& c) {
    Arm(
        c, {{Rec(c).SubType == PickResult1(), "That Monster is invalid."}},
        [&] {
            // The place is passed along with the card number because a Cemetery can hold several
            // copies of one card.
            SummonChosen(c.card, kSummonByEffect, InPile{c.side, PileKind::Cemetery, c.position});
        },
        kBoth);
}
void Summon1072(PickCall& c) {
    Arm(
        c, {{CanSpecialSummon(kPlayer, c.card) && Rec(c).SubType == PickResult2(), kCantChoose}},
        [&] {
            // The copy picked, held across the question: gone meanwhile, no other copy comes.
            const HeldCard picked = HoldCopy(c.card, {c.side, PileKind::Cemetery, c.position});
            const int position = ChooseDefenseMode(kPlayer, 0);
            // The monster comes to the player either way, but its owner follows the Cemetery it
            // came from: a pick from the opponent's is entered as owned by the other side.
            PlaceFrom(kPlayer, picked,
                      {.position = position,
                       .owner = c.side == kPlayer ? kOwnedBySide : kOwnedByOtherSide});
        },
        kNone);
}
void Summon1077(PickCall& c) {
    Arm(
        c, {{CanSpecialSummon(kPlayer, c.card), kCantChoose}},
        [&] {
            SummonChosen(c.card, kSummonByEffect, InPile{c.side, PileKind::Cemetery, c.position});
        },
        kNone);
}
void Summon1113(PickCall& c) {
    Arm(
        c,
        {{CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card), kCantChoose},
         {NameContains(Rec(c), Duel().Play.PickKeyword), kCantChoose}},
        [&] {
            SummonChosen(c.card, kSummonByEffect, InPile{c.side, PileKind::Cemetery, c.position});
        },
        kNone);
}
// Despite the name, nothing is removed from play: the window is hidden and the monster is summoned
// straight from the Cemetery.
void RemoveThenSummon(const PickCall& c) {
    FormOf<ShowDiscardForm>().Hide();
    SummonChosen(c.card, kSummonByEffect, InPile{c.side, PileKind::Cemetery, c.position});
}
// A Magic or Trap card may hold the keyword in its name too; only a monster is summoned.
void Summon1281(PickCall& c) {
    Arm(
        c, {{IsMonsterCard(c.card) && NameContains(Rec(c), Duel().Play.NameKeyword), kCantChoose}},
        [&] { RemoveThenSummon(c); }, kCode);
}
void Summon1315(PickCall& c) {
    Arm(
        c,
        {{IsMonsterCard(c.card) && NameContains(Rec(c), Duel().Play.NameKeyword) &&
              Rec(c).SubKind == 0,
          kCantChoose}},
        [&] { RemoveThenSummon(c); }, kCode);
}
void Summon1310(PickCall& c) {
    const bool ok =
        CanSpecialSummon(kOpponent, c.card) && IsMonsterCard(c.card) && CanNormalSummon(c.card);
    Arm(
        c, {{ok, kCantChoose}},
        [&] {
            // The copy picked, held across the question: gone meanwhile, no other copy comes.
            const HeldCard picked = HoldCopy(c.card, {kOpponent, PileKind::Cemetery, c.position});
            FormOf<ShowDiscardForm>().Hide();
            // The player chooses the battle position, although the tests and the placement are for
            // the opponent.
            const int position = ChooseDefenseMode(kPlayer, 0);
            PlaceFrom(kOpponent, picked, {.position = position, .owner = kOwnedByOtherSide});
        },
        kNone);
}

// --- Positions and values handed back ----------------------------------------------------------
void Back880(PickCall& c) {
    Arm(
        c, {{CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card), kInvalid}},
        [&] { PickResult2() = c.position; }, kSide);
}
// The card being played, by its identity; by its place (the Cemetery's last card) when it has
// none.
bool IsPlayedCopy(const PickCall& c) {
    const PileRef pile = CemeteryPile(c.side);
    const int played = Duel().PlayedCopyId;
    // Positions count from 1, so the last card's position equals the count: in a pile of 7, only
    // position 7 is taken for the played card.
    if (played == 0) return c.position == pile.Count();
    // The range is checked first, so Id is not asked about a position outside the pile.
    return c.position >= 1 && c.position <= pile.Count() && pile.Id(c.position) == played;
}

// EffectAmount comes in as the class wanted and goes out as the position picked. This works
// because the tests are evaluated before the move overwrites it.
void Back903(PickCall& c) {
    Arm(
        c,
        {{Rec(c).Class == Duel().EffectAmount, kInvalid},
         {!IsPlayedCopy(c),
          "You can't choose that card (it is the card that is currently being played)."}},
        [&] { Duel().EffectAmount = c.position; }, kSide);
}
void Back994(PickCall& c) {
    // The level limit is strict: with EffectAmount 5, a level 4 monster passes and a level 5 one
    // is refused. If that level 4 monster lies at position 3, EffectAmount is 3 afterwards.
    const bool ok = CanSpecialSummon(kPlayer, c.card) && Rec(c).SubType == PickResult2() &&
                    Rec(c).Level < Duel().EffectAmount;
    Arm(
        c, {{ok, kCantChoose}}, [&] { Duel().EffectAmount = c.position; }, kSide);
}
void Back1406(PickCall& c) {
    // Here the limit is included: with PickResult2 at 4, a level 4 monster passes, and if it lies
    // at position 9, PickResult2 then holds 9.
    const bool ok = IsMonsterCard(c.card) && Rec(c).SubType == Duel().EffectAmount &&
                    Rec(c).Level <= PickResult2();
    Arm(
        c, {{ok, kCantChoose}}, [&] { PickResult2() = c.position; }, kCode);
}
void Back1474(PickCall& c) {
    Arm(
        c, {{CanSpecialSummon(kPlayer, c.card) && IsMonsterCard(c.card), kCantChoose}},
        [&] { PickResult2() = c.position; }, kNone);
}
void Back1547(PickCall& c) {
    // Hands back a number derived from the Level, not a position, so whoever reads PickResult2
    // must go by the code that ran.
    Arm(
        c, {{NameContains(Rec(c), Duel().Play.PickKeyword), kCantChoose}},
        [&] { PickResult2() = HalfToEven(Rec(c).Level); }, kNone);
}

// --- Back to a deck ----------------------------------------------------------------------------
// The card leaves the Cemetery for the bottom of the deck; a full deck keeps it in the Cemetery.
void ToDeckBottom(int side, const PickCall& c) {
    MoveCard(c.card, {side, PileKind::Cemetery, c.position}, {side, Landing::DeckBottom});
}
void Deck449(PickCall& c) {
    // Only a pick from the opponent's Cemetery goes on, which is why the move below can name
    // kOpponent outright.
    if (!Holds(c, c.side == kOpponent, nullptr)) return;
    Arm(
        c, {},
        [&] {
            ToDeckBottom(kOpponent, c);
            // Must follow the move: shuffling first would leave the returned card at a known
            // place, the bottom.
            ShuffleDeck(kOpponent);
        },
        kBoth);
}
void Deck452(PickCall& c) {
    Arm(
        c, {},
        [&] {
            ToDeckBottom(kPlayer, c);
            ShuffleDeck(kPlayer);
        },
        kBoth);
}
void Deck973(PickCall& c) {
    // Shuts out the last PickResult2 cards of the pile: with 10 cards and a value of 2, positions
    // 1 to 8 pass. The card then goes on the player's deck, whichever side's Cemetery held it.
    const bool ok = c.position >= 1 && c.position <= CemeteryPile(c.side).Count() - PickResult2();
    Arm(
        c, {{ok, kInvalid}},
        [&] {
            // A full deck takes no card.
            MoveCard(c.card, {c.side, PileKind::Cemetery, c.position}, {kPlayer, Landing::DeckTop});
        },
        kSide);
}
// The opener counts the cards of the class, so the arm asks for that class too.
void Deck1181(PickCall& c) {
    Arm(
        c, {{Rec(c).Class == PickResult2(), kCantChoose}},
        [&] {
            FormOf<ShowDiscardForm>().Hide();
            ToDeckBottom(kPlayer, c);
            // Being inside the move, this is skipped for a probe or a refusal without another
            // check, and it runs before the window is unloaded.
            ShowHandList();
        },
        kCode);
}

// --- The marks ---------------------------------------------------------------------------------
// The marked positions, highest first, so each removal leaves the lower ones in place.
std::vector<int> Marks() {
    std::vector<int> marks;
    const auto& list = Duel().Summoning.SelectionList;
    // Slots are read from 1 to 5, and a slot holding 0 or less counts as unmarked. Repeats aren't
    // filtered out, so each position must be marked only once.
    for (int i = 1; i <= 5; ++i)
        if (list[i] > 0) marks.push_back(list[i]);
    // Sorting through reverse iterators gives descending order: marks 2, 7, 5 become 7, 5, 2.
    // Taking 2 first would slide the card at 7 down to 6, and the next removals would hit the
    // wrong cards.
    std::sort(marks.rbegin(), marks.rend());
    return marks;
}

void RemoveMarked(int position) {
    const PileRef pile = CemeteryPile(kPlayer);
    // A mark that no longer points into the pile is skipped, and the remaining marks are still
    // handled.
    if (position < 1 || position > pile.Count()) return;
    MoveCard(pile[position], {kPlayer, PileKind::Cemetery, position}, {kPlayer, Landing::Removed});
}

void Marks180(PickCall& c) {
    if (ProbeEnds(c)) return;
    for (int position : Marks()) {
        // Read afresh on each pass, since every move changes the pile.
        const int card = CemeteryPile(kPlayer)[position];
        MoveCard(card, {kPlayer, PileKind::Cemetery, position}, {kPlayer, Landing::Hand});
    }
    FormOf<ShowDiscardForm>().Hide();
    Close(kBoth, c.code);
}

void Marks184(PickCall& c) {
    if (ProbeEnds(c)) return;
    DuelState& d = Duel();
    // A click while marks are still owed gives up the whole action: no card moves, both resets run
    // and the hand list returns. Marks338 and Marks482 instead keep the window open in that case.
    if (d.Summoning.SelectionRemaining != 0) {
        Close(kBoth, c.code);
        ShowHandList();
        return;
    }
    // The marked cards go first and stay gone even if the waiting monster is then not found and
    // nothing is summoned.
    for (int position : Marks()) RemoveMarked(position);
    // The monster that waited for the marks, found where the removals left it.
    if (const int at = WaitingSummonPosition(); at > 0)
        PlaceFrom(kPlayer, d.Summoning.WaitingSummon.card, {kPlayer, PileKind::Hand, at},
                  {.usesNormalSummon = true, .summonKind = kSummonNormal});
    FormOf<ShowDiscardForm>().Hide();
    Close(kBoth, c.code);
}

// Removes the marked cards and summons the hand monster that waited for them.
void SummonAfterMarks(int position, int resets, int code) {
    // Differs from the ending of Marks184 in taking the battle position from its caller and in not
    // setting usesNormalSummon.
    DuelState& d = Duel();
    for (int mark : Marks()) RemoveMarked(mark);
    // Found where the removals left it.
    if (const int at = WaitingSummonPosition(); at > 0)
        PlaceFrom(kPlayer, d.Summoning.WaitingSummon.card, {kPlayer, PileKind::Hand, at},
                  {.position = position, .summonKind = kSummonNormal});
    // The summon takes a card out of the hand, so the old index could now point at a different
    // card; the display starts again from the first one.
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    FormOf<ShowDiscardForm>().Hide();
    Close(resets, code);
}

void Marks338(PickCall& c) {
    if (!Holds(c, CemeteryMarkPossible(), nullptr)) return;
    // While marks are still owed the click simply returns, leaving the window open and the code
    // armed so that marking can continue.
    if (Duel().Summoning.SelectionRemaining > 0 || ProbeEnds(c)) return;
    SummonAfterMarks(Duel().Summoning.SummonPosition, kBoth, c.code);
}

void Marks482(PickCall& c) {
    if (!Holds(c, CemeteryMarkPossible(), nullptr)) return;
    if (Duel().Summoning.SelectionRemaining > 0 || ProbeEnds(c)) return;
    // Comes after the probe check, so a probe leaves PickResult1 alone.
    PickResult1() = 0;
    // Passes 0 as the position, where Marks338 passes the stored SummonPosition.
    SummonAfterMarks(0, kBoth, c.code);
}

void Effect1146(PickCall& c) {
    // The wanted subtype is kept on the window itself, not in the pick results.
    const int subType = FormOf<ShowDiscardForm>().CemeteryEffectSubType;
    if (!Holds(c, IsMonsterCard(c.card) && Rec(c).SubType == subType, kCantChoose) || ProbeEnds(c))
        return;
    // This handler bypasses Arm and never calls Close, so it does not itself unload the window or
    // reset the armed code and picker side.
    TakeCemeteryEffectCard(c.card, c.position);
}

}  // namespace

// One handler may serve several codes, as Marks338 does for 338 to 342. It hands c.code to Close
// rather than a fixed number, so a pick under 340 clears 340; a new shared handler must do the
// same.
FxRange<PickHandler> CemeteryPickCodes() {
    return {"Cemetery window picks",
            1_fx,
            1568_fx,
            {
                {136_fx, &Hand136},     {180_fx, &Marks180},    {184_fx, &Marks184},
                {262_fx, &Remove262},   {338_fx, &Marks338},    {339_fx, &Marks338},
                {340_fx, &Marks338},    {341_fx, &Marks338},    {342_fx, &Marks338},
                {449_fx, &Deck449},     {452_fx, &Deck452},     {459_fx, &Summon459},
                {470_fx, &Remove470},   {482_fx, &Marks482},    {483_fx, &Marks482},
                {521_fx, &Remove521},   {620_fx, &Remove620},   {622_fx, &Marks482},
                {683_fx, &Remove683},   {684_fx, &Remove683},   {713_fx, &Remove713},
                {714_fx, &Remove713},   {715_fx, &Remove713},   {716_fx, &Remove713},
                {853_fx, &Hand853},     {880_fx, &Back880},     {898_fx, &Remove898},
                {903_fx, &Back903},     {960_fx, &Hand960},     {973_fx, &Deck973},
                {994_fx, &Back994},     {1018_fx, &Hand1018},   {1031_fx, &Remove1031},
                {1036_fx, &Remove1031}, {1037_fx, &Remove1031}, {1044_fx, &Hand1044},
                {1061_fx, &Remove1061}, {1072_fx, &Summon1072}, {1074_fx, &Remove1074},
                {1077_fx, &Summon1077}, {1097_fx, &Remove1097}, {1110_fx, &Remove1110},
                {1113_fx, &Summon1113}, {1146_fx, &Effect1146}, {1181_fx, &Deck1181},
                {1205_fx, &Remove1205}, {1281_fx, &Summon1281}, {1310_fx, &Summon1310},
                {1315_fx, &Summon1315}, {1406_fx, &Back1406},   {1407_fx, &Back1406},
                {1408_fx, &Back1406},   {1430_fx, &Back1406},   {1474_fx, &Back1474},
                {1495_fx, &Remove1495}, {1547_fx, &Back1547},
            }};
}

}  // namespace vantor::play_effects
