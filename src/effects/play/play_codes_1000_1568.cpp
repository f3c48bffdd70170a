// The play effects of codes 1000-1568.
#include <functional>
#include <optional>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

int& PickResult1() {
    return game().effects.PickResult1;
}
int& PickResult2() {
    return game().effects.PickResult2;
}

const char* const kCantPlay = "You can't play that card.";
const char* const kCantActivate = "You can't activate that card.";
const char* const kNoDeckCard = "You have no legal cards in your deck.";

bool PileHolds(const PileRef& pile, const std::function<bool(int card)>& test) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (test(pile[i])) return true;
    return false;
}
bool HasExact(const PileRef& pile, int card) {
    return PileHolds(pile, [card](int c) { return c == card; });
}
bool HasPiece(const PileRef& pile) {
    return PileHolds(pile, &IsOmbrakPiece);
}

// The player's Cemetery window under `code` on the own pile, shown when it holds a card the arm
// takes; true when it was shown.
bool OwnCemeteryPick(int code) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = code;
    d.PickerSide = kPlayer;
    if (!CemeteryFormHasChoice()) return false;
    ShowPicker<ShowDiscardForm>(code);
    return true;
}
// The deck window under `code`, when it holds a card the arm takes.
bool DeckPick(int code) {
    Duel().PendingEffect.ArmedCode = code;
    if (!DeckFormHasChoice()) return false;
    ShowDeckFormModal();
    return true;
}
// The discard window once under `code`, when the hand holds a card it takes.
void DiscardPick(int code) {
    Duel().PendingEffect.ArmedCode = code;
    if (!DiscardFormHasChoice()) return;
    DiscardForm& form = FormOf<DiscardForm>();
    form.Load();
    form.ShowModal();
}

// The player's Special Summon of a held copy, taken out first; without a free zone it stays
// where it is. The copy is held from where it was found, so the boxes before the summon cannot
// change which card comes.
enum class Pile { Hand, Deck, Cemetery };
PileKind KindOf(Pile pile) {
    return pile == Pile::Hand   ? PileKind::Hand
           : pile == Pile::Deck ? PileKind::Deck
                                : PileKind::Cemetery;
}
void SummonFrom(Pile pile, const HeldCard& held, int kind) {
    if (held.card == 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const int stance = ChooseDefenseMode(kPlayer, held.card);
    PlaceFrom(kPlayer, held, {.position = stance, .summonKind = kind});
    if (pile == Pile::Deck) ShuffleDeck(kPlayer);
}

// --- Fusion and ritual --------------------------------------------------------------------------

// The hand question of the material selections, then the field clicks for what is left.
void HandThenFieldMaterials(int code, const char* question, const char* fieldText) {
    DuelState& d = Duel();
    if (AskYesNo(0, question) && DiscardFormHasChoice()) FormOf<DiscardForm>().ShowModal();
    if (d.PendingEffect.ArmedCode != code) return;  // the summon is done
    if (d.Summoning.SelectionRemaining > 0)
        Announce(0, fieldText, "Choose");
    else
        Disarm();
}

// A Fusion Monster of Sub-Type Param1 from the Fusion Deck.
void FusionBySubType(PlayCall& c) {
    DuelState& d = Duel();
    PickResult2() = c.param1;
    bool any = false;
    for (int i = 1; i <= d.PlayerFusionCount; ++i)
        any = any || Card(d.PlayerFusionDeck[i]).SubType == c.param1;
    if (!any || !FusionDeckFormHasChoice()) {
        Refuse(c, kCantPlay);
        return;
    }
    if (!Answered(c)) return;
    c.used = false;
    PickResult1() = 0;
    Announce(0, "Choose the Fusion Monster from your Fusion Deck.", "Choose");
    ShowPicker<frmFusionDeck>(1017_fx);
    if (PickResult1() < 1 || PickResult1() > d.PlayerFusionCount) {
        Disarm();
        return;
    }
    auto& s = d.Summoning;
    s.SummonedCard = HoldCard({kPlayer, PileKind::FusionDeck, PickResult1()});
    const CardRecord& fusion = Card(s.SummonedCard.card);
    for (int i = 1; i <= 5; ++i) {
        s.SelectionList[i] = 0;
        s.RequiredMaterials[i] = fusion.Material[i];
    }
    s.SelectionRemaining = fusion.MaterialCount;
    HandThenFieldMaterials(1017_fx, "Would you like to fuse any cards from your hand?",
                           "Select the Monsters to be fused from the Field.");
}

void StartRitual(int code, int levels) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = code;
    auto& s = d.Summoning;
    for (int i = 1; i <= 5; ++i) s.SelectionList[i] = 0;
    s.SelectionRemaining = levels;
    HandThenFieldMaterials(code, "Would you like to sacrifice any cards from your hand?",
                           "Select the Monsters to be sacrificed from the Field.");
}

// The Ritual Monster is one of two named hand cards, the player's choice.
void RitualOfTwo(PlayCall& c) {
    PickResult1() = 0;
    for (int wanted : {c.param1, c.param2}) {
        const int position = FindInHand(kPlayer, wanted);
        if (PickResult1() != 0 || position == 0) continue;
        const bool yes =
            AskYesNo(Duel().PlayerHand[position], "Would you like to Ritual Summon this card?");
        ShowCard(0);
        // An answer to the question may have moved the hand: the card is found again.
        if (yes) PickResult1() = FindInHand(kPlayer, wanted);
    }
    c.used = false;
    if (PickResult1() < 1) {
        Refuse(c, kCantPlay);
        Disarm();
        return;
    }
    // The Ritual monster is held by name: the answers may move the hand.
    HeldCard& monster = Duel().Summoning.SummonedCard;
    monster = HoldCard({kPlayer, PileKind::Hand, PickResult1()});
    if (!Answered(c)) {
        c.used = true;
        return;
    }
    if (WhereNow(monster) == 0) {  // an answer took it from the hand
        Refuse(c, kCantPlay);
        Disarm();
        return;
    }
    StartRitual(29_fx, Card(monster.card).Level);
}

// The Ritual Monster comes from the Fusion Deck; the Levels needed are the card's own.
void RitualFromFusionDeck(PlayCall& c) {
    const DuelState& d = Duel();
    int position = 0;
    for (int i = 1; i <= d.PlayerFusionCount; ++i)
        if (d.PlayerFusionDeck[i] == c.param2) position = i;
    if (position == 0) {
        Refuse(c, kCantPlay);
        return;
    }
    PickResult1() = position;
    Duel().Summoning.SummonedCard = HoldCard({kPlayer, PileKind::FusionDeck, position});
    c.used = false;
    if (!Answered(c)) {
        c.used = true;
        return;
    }
    StartRitual(1277_fx, c.param1);
}

// --- Life Points and damage ---------------------------------------------------------------------

void BurnWhileAhead(PlayCall& c) {
    if (Duel().OppLP <= c.param2) {
        Refuse(c, kCantActivate);
        Disarm();
        return;
    }
    if (Answered(c)) DealDamage(kOpponent, c.param1);
}

void NoBattleDamageThisTurn(PlayCall& c) {
    if (Answered(c, kClassTrap)) Duel().PlayerBattleDamageBlock = -1;
}

// With exactly Param1 cards in the hand, Param2 dice burn Param3 a pip.
void DiceBurn(PlayCall& c) {
    if (Duel().PlayerHandCount != c.param1) {
        Refuse(c, "You don't have the required number of cards in your hand.");
        return;
    }
    if (!Answered(c, kClassTrap)) return;
    int total = 0;
    for (int i = 0; i < c.param2; ++i) total += RollDie(kPlayer, 6);
    DealDamage(kOpponent, total * c.param3);
}

// --- The five pieces
// ------------------------------------------------------------------------------

void DrawPerPiece(PlayCall& c) {
    const int n = CountOmbrakPiecesEx(kPlayer);
    if (n < 1 || n * c.param1 >= Duel().PlayerLP) {
        Refuse(c, kCantPlay);
        return;
    }
    if (!Answered(c)) return;
    PayLifeCost(kPlayer, n * c.param1);
    DrawCards(kPlayer, CountOmbrakPiecesEx(kPlayer));
}

void PieceBackToHand(PlayCall& c) {
    if (!HasPiece(CemeteryPile(kPlayer)) || c.param1 >= Duel().PlayerLP) {
        Refuse(c, kCantPlay);
        return;
    }
    if (!Answered(c)) return;
    PayLifeCost(kPlayer, c.param1);
    OwnCemeteryPick(1044_fx);
}

// A named piece discarded for the card's effect; the card leaves first. False when refused: the
// card stays and nothing else may happen.
bool DiscardNamedPiece(PlayCall& c, int other, int code) {
    const PileRef hand = HandPile(kPlayer);
    if (!HasExact(hand, c.param1) && !(other > 0 && HasExact(hand, other))) {
        Refuse(c, kCantPlay);
        return false;
    }
    PickResult2() = c.param1;
    Duel().EffectAmount = other;
    LeaveEarly(c);
    DiscardPick(code);
    return true;
}

void PieceDiscardBurn(PlayCall& c) {
    if (!DiscardNamedPiece(c, c.param2, 1045_fx)) return;
    DealDamage(kOpponent, c.param3);
    Disarm();
}

void PieceDiscardDraw(PlayCall& c) {
    if (!DiscardNamedPiece(c, 0, 1046_fx)) return;
    DrawCards(kPlayer, c.param2);
    Disarm();
}

void PieceDiscardMill(PlayCall& c) {
    if (!DiscardNamedPiece(c, 0, 1050_fx)) return;
    for (int i = 0; i < c.param2 && Duel().OppDeckCount > 0; ++i)
        MoveCard(Duel().OppDeck[1], {kOpponent, PileKind::Deck, 1}, {kOpponent, Landing::Cemetery});
    Disarm();
}

void PiecesToCemetery(PlayCall& c) {
    if (Duel().PlayerDeckCount < 1) {
        Refuse(c, kCantPlay);
        return;
    }
    for (int i = 1; i <= c.param1; ++i) {
        if (!HasPiece(DeckPile(kPlayer)) || !DeckPick(1048_fx)) {
            Announce(0, kNoDeckCard, "Can't");
            break;
        }
        if (i < c.param1 && !AskYesNo(0, "Put another part into your Cemetery?")) break;
    }
    ShuffleDeck(kPlayer);
}

void BurnPerPiece(PlayCall& c) {
    if (CountOmbrakPiecesEx(kPlayer) < 1) {
        Refuse(c, kCantPlay);
        return;
    }
    if (Answered(c)) DealDamage(kOpponent, CountOmbrakPiecesEx(kPlayer) * c.param1);
}

// Each piece sent is answered on its own; the burn comes whatever the answers.
void PiecesToCemeteryThenBurn(PlayCall& c) {
    if (Duel().PlayerDeckCount < 1) {
        Refuse(c, kCantPlay);
        return;
    }
    for (int i = 0; i < c.param1; ++i) {
        if (!HasPiece(DeckPile(kPlayer))) {
            Announce(0, kNoDeckCard, "Can't");
            break;
        }
        if (Answered(c)) DeckPick(1052_fx);
    }
    Disarm();
    ShuffleDeck(kPlayer);
    DealDamage(kOpponent, c.param2);
}

void PiecesExchange(PlayCall& c) {
    if (!HasPiece(HandPile(kPlayer))) {
        Refuse(c, kCantPlay);
        return;
    }
    LeaveEarly(c);
    for (int i = 0; i < c.param1; ++i) DiscardPick(1053_fx);
    for (int i = 0; i < c.param2; ++i)
        if (HasPiece(DeckPile(kPlayer))) DeckPick(1053_fx);
    Disarm();
}

void PieceFromDeck(PlayCall& c) {
    if (c.param1 >= Duel().PlayerLP) {
        Refuse(c, kCantPlay);
        return;
    }
    if (!Answered(c)) return;
    Duel().PendingEffect.ArmedCode = 1054_fx;
    if (!HasPiece(DeckPile(kPlayer)) || !DeckFormHasChoice()) {
        Announce(0, kNoDeckCard, "Can't");
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    ShowDeckFormModal();
}

// --- Named-card summons
// ---------------------------------------------------------------------------

// Half the Life Points for card Param2 from the deck; the Normal Summon of the turn is spent.
void SummonForHalfLife(PlayCall& c) {
    DuelState& d = Duel();
    if (FindInCemetery(kPlayer, c.param1) == 0 || d.PlayerNormalSummoned != 0) {
        Refuse(c, kCantActivate);
        return;
    }
    PayLifeCost(kPlayer, HalfToEven(d.PlayerLP));
    if (!Answered(c)) return;
    const int position = FindInDeck(kPlayer, c.param2);
    if (position == 0) {
        Announce(0, kNoDeckCard, "Can't");
        return;
    }
    SummonFrom(Pile::Deck, HoldCard({kPlayer, PileKind::Deck, position}), kSummonOther);
    d.PlayerNormalSummoned = 1;
}

// Card Param1 of the Cemetery leaves the game for card Param2.
void RemoveToSummon(PlayCall& c) {
    if (!HasExact(CemeteryPile(kPlayer), c.param1)) {
        Refuse(c, "You don't have the required card in your Cemetery.");
        return;
    }
    PickResult2() = c.param1;
    OwnCemeteryPick(1074_fx);
    if (!Answered(c)) return;
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    PlaceMonster(kPlayer, c.param2, {.position = ChooseDefenseMode(kPlayer, c.param2)});
}

// Whether the side's zone holds the card itself (`exact`) or a card counting as it.
bool ZoneHolds(int slot, int card, bool exact) {
    const int there = MonsterAt(kPlayer, slot).CardNumber;
    return there > 0 && (exact ? there == card : CountsAsCard(there, card));
}
int ZonesHolding(int card, bool exact) {
    int n = 0;
    for (int slot = 1; slot <= 5; ++slot) n += ZoneHolds(slot, card, exact) ? 1 : 0;
    return n;
}

// Two of card Param1 and one of card Param2 are Sacrificed; the fetch of card Param3 follows.
void SacrificeThreeForNamed(PlayCall& c) {
    if (ZonesHolding(c.param1, true) < 2 || ZonesHolding(c.param2, true) < 1) {
        Refuse(c, "You don't have all of the required cards on the Field.");
        return;
    }
    if (FindInHand(kPlayer, c.param3) == 0) {
        Refuse(c, "You don't have the required Monster in your hand.");
        return;
    }
    LeaveEarly(c);
    int firsts = 2, seconds = 1;
    auto offer = [](int slot, int card, int& wanted) {
        if (wanted <= 0 || !ZoneHolds(slot, card, true)) return;
        const bool yes = AskYesNo(card, "Would you like to sacrifice this card?");
        ShowCard(0);
        if (!yes) return;
        DestroyMonsterByEffect(kPlayer, slot, Cause::ByEffect);
        --wanted;
    };
    // A Sacrifice that takes another wanted monster with it leaves fewer to ask about.
    auto askable = [&] {
        return (firsts > 0 && ZonesHolding(c.param1, true) > 0) ||
               (seconds > 0 && ZonesHolding(c.param2, true) > 0);
    };
    while (askable()) {
        for (int slot = 1; slot <= 5; ++slot) {
            offer(slot, c.param1, firsts);
            offer(slot, c.param2, seconds);
        }
    }
    resolveMTEffect(kPlayer, c.card, 0, 0, 0, 0);
    Disarm();
}

// Asks until a Yes: each pile that holds the card, in order; answers the pile.
Pile AskSummonPile(const std::optional<int> shown[3], const char* const questions[3]) {
    for (;;)
        for (int p = 0; p < 3; ++p) {
            if (!shown[p]) continue;
            const bool yes = AskYesNo(*shown[p], questions[p]);
            ShowCard(0);
            if (yes) return static_cast<Pile>(p);
        }
}

// Param1 monsters counting as card Param2 are Sacrificed for card Param3 from the hand, deck or
// Cemetery.
void SacrificeForNamedAnywhere(PlayCall& c) {
    if (ZonesHolding(c.param2, false) < c.param1) {
        Refuse(c, "You don't have the required cards on the Field.");
        return;
    }
    LeaveEarly(c);
    for (int i = 0; i < c.param1; ++i) {
        const int zone = QuestionWalk(5, [&](int slot) -> std::optional<WalkQuestion> {
            if (!ZoneHolds(slot, c.param2, false)) return std::nullopt;
            return WalkQuestion{MonsterAt(kPlayer, slot).CardNumber, "Sacrifice this card?"};
        });
        ShowCard(0);
        if (zone > 0) DestroyMonsterByEffect(kPlayer, zone, Cause::ByEffect);
    }
    Disarm();
    const int at[3] = {FindInHand(kPlayer, c.param3), FindInDeck(kPlayer, c.param3),
                       FindInCemetery(kPlayer, c.param3)};
    if (at[0] == 0 && at[1] == 0 && at[2] == 0) return;
    HeldCard found[3];
    std::optional<int> shown[3];
    for (int p = 0; p < 3; ++p) {
        if (at[p] == 0) continue;
        found[p] = HoldCard({kPlayer, KindOf(static_cast<Pile>(p)), at[p]});
        shown[p] = found[p].card;
    }
    const char* const questions[3] = {
        "Would you like to Special Summon this card from your hand?",
        "Would you like to Special Summon this card from your deck?",
        "Would you like to Special Summon this card from your Cemetery?"};
    const Pile pile = AskSummonPile(shown, questions);
    SummonFrom(pile, found[static_cast<int>(pile)], kSummonOther);
}

// One of two named deck cards, to the field or the hand.
void OneOfTwoFromDeck(PlayCall& c) {
    if (!Answered(c, kClassMagic, 9)) return;
    PickResult2() = c.param1;
    Duel().EffectAmount = c.param2;
    const PileRef deck = DeckPile(kPlayer);
    if ((HasExact(deck, c.param1) || HasExact(deck, c.param2)) && DeckPick(1263_fx)) return;
    Announce(0, "You don't have any legal cards in your deck.", "Can't");
    ShuffleDeck(kPlayer);
}

// A Permanent Trap offering card Param1 from the hand or deck; it stays face-up in its zone.
void OfferNamedFromZone(PlayCall& c) {
    if (c.mtSlot < 1) return;
    if (!Answered(c, kClassTrap)) return;
    TurnHeldFaceUp(c.zoneCard);
    RefreshBoard(Redraw::MagicTrapZones);
    c.used = false;
    Disarm();
    const bool wanted =
        AskYesNo(c.param1, "Would you like to Special Summon this card from your hand or deck?");
    ShowCard(0);
    if (!wanted) return;
    const HeldCard inDeck = HoldCard({kPlayer, PileKind::Deck, FindInDeck(kPlayer, c.param1)});
    const HeldCard inHand = HoldCard({kPlayer, PileKind::Hand, FindInHand(kPlayer, c.param1)});
    if (inDeck.card == 0 && inHand.card == 0) {
        Announce(0, "You have no legal cards in your hand or deck.", "Can't");
        ShuffleDeck(kPlayer);
        return;
    }
    for (;;) {
        if (inHand.card > 0 && AskYesNo(0, "Special Summon from your hand?")) {
            SummonFrom(Pile::Hand, inHand, kSummonByEffect);
            return;
        }
        if (inDeck.card > 0 && AskYesNo(0, "Special Summon from your deck?")) {
            SummonFrom(Pile::Deck, inDeck, kSummonByEffect);
            return;
        }
    }
}

// --- Field-wide
// -------------------------------------------------------------------------------------

// With exactly Param1 face-up copies of card Param2, everything on the opposing field goes.
void WipeOpposingField(PlayCall& c) {
    if (CountFaceUpCopies(kPlayer, c.param2) != c.param1) {
        Refuse(c, "You don't have the correct number of required cards on the Field.");
        return;
    }
    if (!Answered(c)) return;
    for (int slot = 1; slot <= 5; ++slot) {
        if (!Occupied(MonsterAt(kOpponent, slot))) continue;
        OfferSummonFromHandOrDeck(kOpponent, 1107_fx, Pairs::Count);
        if (Occupied(MonsterAt(kOpponent, slot))) DestroyMonster(kOpponent, slot);
    }
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MagicTrapAt(kOpponent, slot))) DestroyMagicTrap(kOpponent, slot);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

// The opponent's monsters of Sub-Type Param2, on the field and in the Cemetery, leave the game.
void RemoveSubType(PlayCall& c) {
    if (Duel().PlayerLP < c.param1) {
        Refuse(c, "You don't have enough Life Points.");
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    if (!Answered(c, kClassTrap)) return;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(kOpponent, slot);
        if (FaceUp(m) && m.SubType == c.param2) RemoveMonsterFromGame(kOpponent, slot);
    }
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count();) {
        const CardRecord& r = Card(cemetery[i]);
        if (r.Class != kClassMonster || r.SubType != c.param2 ||
            !MoveCard(cemetery[i], {kOpponent, PileKind::Cemetery, i},
                      {kOpponent, Landing::Removed}))
            ++i;
    }
}

// --- Cemetery and deck picks
// ------------------------------------------------------------------------

// Param1 Cemetery cards of Class Param2 go under the deck; the shuffled deck then gives Param3.
void CemeteryToDeckThenDraw(PlayCall& c) {
    if (CountCemeteryByClass(kPlayer, c.param2) < c.param1) {
        Refuse(c, "You don't have enough legal cards in your Cemetery.");
        return;
    }
    if (!Answered(c, kClassMagic, 3)) return;
    for (int i = 0; i < c.param1; ++i) {
        PickResult2() = c.param2;
        OwnCemeteryPick(1181_fx);
    }
    Disarm();
    ShuffleDeck(kPlayer);
    DrawCards(kPlayer, c.param3);
}

// A Permanent Magic card whose lasting effects run while it lies face-up in its zone.
void TurnFaceUpInZone(PlayCall& c) {
    if (c.mtSlot < 1 || !Answered(c)) return;
    TurnHeldFaceUp(c.zoneCard);
    RefreshBoard(Redraw::MagicTrapZones);
    c.used = false;
    Disarm();
}

void RemoveDeckCardForLater(PlayCall& c) {
    if (Duel().PlayerDeckCount < 1) {
        Refuse(c, "You don't have any cards in your deck.");
        return;
    }
    PickResult2() = c.param1;
    DeckPick(1459_fx);
}

void CountersOnFieldCard(PlayCall& c) {
    if (Duel().FieldCard.CardNo != c.param1) {
        Refuse(c, "The required card is not on the Field.");
        return;
    }
    Duel().FieldCard.Counters += c.param2;
}

// --- Name keywords
// ------------------------------------------------------------------------------------

bool KeywordMonster(int card, const std::string& keyword) {
    return card > 0 && IsKeywordMonster(Card(card), keyword);
}

void ReviveKeywordForLife(PlayCall& c) {
    if (CountMonsters(kPlayer) > 3 || Duel().PlayerLP < c.param1) {
        Refuse(c, kCantActivate);
        return;
    }
    if (!PileHolds(CemeteryPile(kPlayer),
                   [&](int card) { return KeywordMonster(card, c.text1); })) {
        Refuse(c, "You don't have a legal card in your Cemetery.");
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    if (!Answered(c, kClassTrap)) return;
    Duel().Play.PickKeyword = c.text1;
    OwnCemeteryPick(1113_fx);
    Disarm();
}

void KeywordCardToHand(PlayCall& c) {
    if (!Answered(c, Card(c.card).Class)) return;
    Duel().Play.NameKeyword = c.text1;
    const bool any =
        PileHolds(DeckPile(kPlayer), [&](int card) { return NameContains(Card(card), c.text1); });
    if (!any || !DeckPick(1313_fx)) Announce(0, "You have no legal targets in your deck.", "Can't");
    Disarm();
    ShuffleDeck(kPlayer);
}

void ReviveKeyword(PlayCall& c) {
    if (!PileHolds(CemeteryPile(kPlayer),
                   [&](int card) { return KeywordMonster(card, c.text1); })) {
        Refuse(c, "You have no legal targets in your Cemetery.");
        return;
    }
    if (!Answered(c, Card(c.card).Class)) return;
    Duel().Play.NameKeyword = c.text1;
    OwnCemeteryPick(1315_fx);
    Duel().PickerSide = 0;
    Disarm();
}

// Four named Cemetery cards leave the game; then the keyword fetch.
void RemoveFourThenFetch(PlayCall& c) {
    for (int card : {c.param1, c.param2, c.param3, c.param4}) {
        if (FindInCemetery(kPlayer, card) == 0) {
            Refuse(c, "You don't have the required cards in your Cemetery.");
            return;
        }
    }
    for (int card : {c.param1, c.param2, c.param3, c.param4}) {
        const int position = FindInCemetery(kPlayer, card);
        if (position > 0)
            MoveCard(CemeteryPile(kPlayer)[position], {kPlayer, PileKind::Cemetery, position},
                     {kPlayer, Landing::Removed});
    }
    Duel().Play.NameKeyword = c.text1;
    resolveMTEffect(kPlayer, c.card, 0, 0, 0, 0);
}

// Another keyword card of the hand is discarded for the draw.
void DiscardKeywordThenDraw(PlayCall& c) {
    const DuelState& d = Duel();
    bool another = false, skippedPlayed = c.handIndex == 0;
    for (int i = 1; i <= d.PlayerHandCount; ++i) {
        const int card = d.PlayerHand[i];
        if (!skippedPlayed && card == c.card) {
            skippedPlayed = true;
            continue;
        }
        another = another || NameContains(Card(card), c.text1);
    }
    if (!another) {
        Refuse(c, "You don't have the required card in your hand.");
        return;
    }
    LeaveEarly(c);
    if (Answered(c, kClassTrap)) {
        Duel().Play.PickKeyword = c.text1;
        DiscardPick(1546_fx);
        DrawCards(kPlayer, c.param1);
    }
    Disarm();
}

// A keyword card of the Cemetery sets the Level limit (half its Level) for a keyword monster of
// the deck.
void KeywordLevelSummon(PlayCall& c) {
    if (!PileHolds(CemeteryPile(kPlayer),
                   [&](int card) { return NameContains(Card(card), c.text1); })) {
        Refuse(c, "You don't have any legal cards in your Cemetery.");
        return;
    }
    if (!Answered(c, kClassTrap)) return;
    DuelState& d = Duel();
    d.Play.PickKeyword = c.text1;
    PickResult2() = -1;  // nothing passes until a Cemetery card is chosen
    OwnCemeteryPick(1547_fx);
    const int limit = PickResult2();
    const bool any = PileHolds(DeckPile(kPlayer), [&](int card) {
        return KeywordMonster(card, c.text1) && Card(card).Level <= limit;
    });
    d.EffectAmount = 0;
    if (any && DeckPick(1547_fx)) {
        const int position = d.EffectAmount;
        if (position >= 1 && position <= d.PlayerDeckCount) {
            const HeldCard card = HoldCard({kPlayer, PileKind::Deck, position});
            if (FindFreeMonsterSlot(kPlayer) > 0) {
                const int stance = ChooseDefenseMode(kPlayer, card.card);
                PlaceFrom(kPlayer, card, {.position = stance});
            }
        }
        Disarm();
        return;
    }
    Disarm();
    Announce(0, "You don't have any legal cards in your deck.", "Can't");
    ShuffleDeck(kPlayer);
}

}  // namespace

FxRange<PlayHandler> PlayCodes1000To1568() {
    return {
        "play effects 1000-1568",
        1000_fx,
        1568_fx,
        {
            {1012_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1017_fx, &FusionBySubType, nullptr},
            {1022_fx, &BurnWhileAhead, nullptr},
            {1043_fx, &DrawPerPiece, nullptr},
            {1044_fx, &PieceBackToHand, nullptr},
            {1045_fx, &PieceDiscardBurn, nullptr},
            {1046_fx, &PieceDiscardDraw, nullptr},
            {1047_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1048_fx, &PiecesToCemetery, nullptr},
            {1049_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
            {1050_fx, &PieceDiscardMill, nullptr},
            {1051_fx, &BurnPerPiece, nullptr},
            {1052_fx, &PiecesToCemeteryThenBurn, nullptr},
            {1053_fx, &PiecesExchange, nullptr},
            {1054_fx, &PieceFromDeck, nullptr},
            {1070_fx, &SummonForHalfLife, nullptr},
            {1074_fx, &RemoveToSummon, nullptr},
            {1090_fx, &NoBattleDamageThisTurn, nullptr},
            {1107_fx, &WipeOpposingField, nullptr},
            {1108_fx, &RemoveSubType, nullptr},
            {1113_fx, &ReviveKeywordForLife, nullptr},
            {1134_fx, &DiceBurn, nullptr},
            {1146_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1181_fx, &CemeteryToDeckThenDraw, nullptr},
            {1185_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1187_fx, &SacrificeThreeForNamed, nullptr},
            {1202_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1250_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1252_fx, &SacrificeForNamedAnywhere, nullptr},
            {1253_fx, &RitualOfTwo, nullptr},
            {1254_fx, &TurnFaceUpInZone, nullptr},
            {1263_fx, &OneOfTwoFromDeck, nullptr},
            {1277_fx, &RitualFromFusionDeck, nullptr},
            {1312_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1313_fx, &KeywordCardToHand, nullptr},
            {1315_fx, &ReviveKeyword, nullptr},
            {1316_fx, &RemoveFourThenFetch, nullptr},
            {1317_fx, &ArmIfAnswered, nullptr},  // OwnTargetTable
            {1331_fx, &OfferNamedFromZone, nullptr},
            {1459_fx, &RemoveDeckCardForLater, nullptr},
            {1546_fx, &DiscardKeywordThenDraw, nullptr},
            {1547_fx, &KeywordLevelSummon, nullptr},
            {1549_fx, &CountersOnFieldCard, nullptr},
            {1558_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1566_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {1568_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable
        }};
}

}  // namespace vantor::play_effects
