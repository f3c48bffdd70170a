// The play effects of codes 264-500.
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

DuelState& D() {
    return Duel();
}

bool HasMonster(const PileRef& pile) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (Card(pile[i]).Class == kClassMonster) return true;
    return false;
}

// The player's Cemetery window in revive mode under `code`; the next Cemetery view is a plain one
// however the window was left.
void ShowRevivePicker(int code) {
    DuelState& d = D();
    d.PickerSide = kPlayer;
    d.PickerMode = 1;
    ShowPicker<ShowDiscardForm>(code);
    d.PickerMode = 0;
}

// Whether the revive picker under `code` has a monster the player may raise.
bool RevivePickerHasChoice(int code) {
    DuelState& d = D();
    const int armed = d.PendingEffect.ArmedCode, side = d.PickerSide, mode = d.PickerMode;
    d.PendingEffect.ArmedCode = code;
    d.PickerSide = kPlayer;
    d.PickerMode = 1;
    const bool any = CemeteryFormHasChoice();
    d.PendingEffect.ArmedCode = armed;
    d.PickerSide = side;
    d.PickerMode = mode;
    return any;
}

// --- Revivals ----------------------------------------------------------------------------------

// The player raises a monster of its own Cemetery; the opponent then sets its newest one.
void BothRevive(PlayCall& c) {
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 265_fx)) return;
    if (HasMonster(CemeteryPile(kPlayer)) && RevivePickerHasChoice(265_fx))
        ShowRevivePicker(265_fx);
    if (DuelIsOver()) return;
    const PileRef theirs = CemeteryPile(kOpponent);
    int newest = 0;
    for (int i = 1; i <= theirs.Count(); ++i)
        if (Card(theirs[i]).Class == kClassMonster) newest = i;
    if (CountMonsters(kOpponent) > 4 || newest == 0) return;
    const int card = theirs[newest];
    Announce(card, "Your opponent chooses this card.");
    RemoveFromCemetery(kOpponent, newest);
    PlaceMonster(kOpponent, card, {.position = kDefencePosition, .faceDown = true});
}

// The card stays on the field bound to the monster it raises.
void ReviveAndAttach(PlayCall& c) {
    c.used = false;
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 266_fx)) {
        c.used = true;
        return;
    }
    DuelState& d = D();
    if (CountMagicTraps(kPlayer) >= 5) {
        Refuse(c, "You already have five Magic/Trap cards on the Field.");
        return;
    }
    if (CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    if (!RevivePickerHasChoice(266_fx)) {
        Refuse(c, "You don't have any monsters in your Cemetery.");
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    if (DuelIsOver()) return;
    d.PendingEffect.ArmedCode = 266_fx;
    if (c.handIndex > 0)
        PutMagicTrapOnField(c.handIndex, 0, 0);
    else if (c.mtSlot > 0)
        MagicTrapAt(kPlayer, c.mtSlot).FaceDown = 0;
    d.Play.EffectPlayingFlag = -1;
    ShowRevivePicker(266_fx);
    d.Play.EffectPlayingFlag = 0;
}

// A Permanent Trap: it stays in its zone bound to the monster it raises.
void ReviveByTrap(PlayCall& c) {
    if (CountMonsters(kPlayer) >= 5) {
        Announce(0, "You already have five Monsters on the Field.");
        return;
    }
    c.used = false;
    if (!Answered(c, kRespondToTrap) || IsCemeteryRemovalBlocked(kPlayer, 267_fx)) {
        if (c.mtSlot > 0) DestroyMagicTrap(kPlayer, c.mtSlot);
        Disarm();
        return;
    }
    if (!RevivePickerHasChoice(267_fx)) {
        Refuse(c, "You don't have any Monsters in your Cemetery.", "Effect");
        return;
    }
    Announce(0, "Choose a target.");
    ShowRevivePicker(267_fx);
}

// --- Searches ----------------------------------------------------------------------------------

// Takes the card at the deck position into the hand.
void DeckToHand(int position) {
    const int card = DeckPile(kPlayer)[position];
    RemoveFromDeck(kPlayer, position, 0);
    AddCardToHand(kPlayer, card, 0);
}

// The card found moves, whether it is card Param1 or only counts as it.
void NamedCardToHand(PlayCall& c) {
    if (Answered(c)) {
        const int position = FindInDeck(kPlayer, c.param1);
        if (position == 0)
            Announce(0, "You have no legal cards in your deck.", "Can't");
        else
            DeckToHand(position);
    }
    ShuffleDeck(kPlayer);
}

// The player chooses before the answer; a negation leaves the card in the Cemetery.
void CemeterySubTypeToHand(PlayCall& c) {
    const PileRef pile = CemeteryPile(kPlayer);
    const auto matches = [&](int card) { return Card(card).SubType == c.param1; };
    const int position = QuestionWalk(pile, matches);
    if (position == 0) {
        Refuse(c, "You don't have any legal cards in your Cemetery.");
        return;
    }
    const int card = pile[position];
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 393_fx)) return;
    const int now = pile[position] == card ? position : FindInCemetery(kPlayer, card);
    if (now == 0) return;
    RemoveFromCemetery(kPlayer, now);
    AddCardToHand(kPlayer, card, 0);
}

void KeywordCardToHand(PlayCall& c) {
    if (!Answered(c)) return;
    const int position = QuestionWalk(DeckPile(kPlayer),
                                      [&](int card) { return NameContains(Card(card), c.text1); });
    if (position == 0)
        Announce(0, "You don't have any legal targets left in your deck.", "Can't");
    else
        DeckToHand(position);
}

void SubTypeMonsterToHand(PlayCall& c) {
    const auto matches = [&](int card) {
        const CardRecord& r = Card(card);
        return r.SubType == c.param1 && r.Level <= c.param2;
    };
    bool any = false;
    const PileRef deck = DeckPile(kPlayer);
    for (int i = 1; i <= deck.Count() && !any; ++i) any = matches(deck[i]);
    if (!any)
        Announce(0, "You don't have any legal targets left in your deck.", "Can't");
    else if (Answered(c))
        DeckToHand(QuestionWalk(deck, matches));
    ShuffleDeck(kPlayer);
}

void SubKindCardToHand(PlayCall& c) {
    const int position =
        QuestionWalk(DeckPile(kPlayer), [&](int card) { return Card(card).SubKind == c.param1; });
    if (position == 0)
        Announce(0, "You don't have a legal target in your deck.", "Can't");
    else
        DeckToHand(position);
    ShuffleDeck(kPlayer);
}

}  // namespace

// LEAST FORM: no row yet for 275, 279, 309, 322, 333, 334, 337, 406, 408, 425, 430, 431, 442, 443, 457, 476, 479, 498, 500
FxRange<PlayHandler> PlayCodes0264To0500() {
    return {
        "play effects 264-500",
        264_fx,
        500_fx,
        {
            {265_fx, &BothRevive, nullptr},
            {266_fx, &ReviveAndAttach, nullptr},
            {267_fx, &ReviveByTrap, nullptr},
            {269_fx, &ArmOnceAnswered, nullptr},  // OwnTargetTable, OppTargetTable
            {274_fx, &NamedCardToHand, nullptr},
            {276_fx, &ArmIfAnswered, nullptr},  // OwnTargetTable
            {288_fx, &ArmForTarget, nullptr},   // OwnTargetTable, OppTargetTable
            {299_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {300_fx, &ArmForTarget, nullptr},   // OppTargetTable
            {306_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {315_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {317_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {323_fx, &ArmForTarget, nullptr},   // OwnTargetTable, OppTargetTable
            {325_fx, &ArmForTarget, nullptr},   // OppMagicTrapTargetTable
            {359_fx, &ArmForTarget, nullptr},   // OppTargetTable
            {362_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {368_fx, &ArmForTarget, nullptr},   // OppMagicTrapTargetTable, OwnMagicTrapTargetTable,
                                                // BattleForm::FieldCardPic_MouseDown
            {393_fx, &CemeterySubTypeToHand, nullptr},
            {422_fx, &KeywordCardToHand, nullptr},
            {429_fx, &SubTypeMonsterToHand, nullptr},
            {433_fx, &SubKindCardToHand, nullptr},
            {475_fx, &ArmForTarget, nullptr},  // OwnTargetTable
        }};
}

}  // namespace vantor::play_effects
