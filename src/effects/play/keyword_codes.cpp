// The name-keyword effects of Magic and Trap cards: a monster out of the hand or deck, found by
// a word in its name or by its number. The player is asked and picks in the windows; the
// computer decides by fixed rules and says each step.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

const char* const kNoDeckCard = "You have no legal cards in your deck.";
const char* const kOppNoDeckCard = "Your opponent has no legal cards in his or her deck.";

enum class From { Hand, Deck };

// The card at `position` of the side's hand or deck is Special Summoned by the effect. Without
// a free zone it stays where it is rather than be lost.
// The held copy is summoned wherever its pile has moved it; gone, nothing comes.
void SummonOutOf(int side, const HeldCard& held) {
    if (held.card == 0 || FindFreeMonsterSlot(side) == 0) return;
    const int stance = ChooseDefenseMode(side, held.card);
    PlaceFrom(side, held, {.position = stance, .summonKind = kSummonByEffect});
}

// Asks until a Yes: the hand question (when `inHand`), then the deck one (when `inDeck`).
From AskPile(bool inHand, bool inDeck, int handShown, int deckShown, const std::string& handText,
             const std::string& deckText) {
    for (;;) {
        if (inHand && AskYesNo(handShown, handText)) return From::Hand;
        if (inDeck && AskYesNo(deckShown, deckText)) return From::Deck;
    }
}

// --- 946: a keyword monster of at most Level Param1, from the hand or the deck ------------------

bool Qualifies946(int side, int card, const CardRecord& trap) {
    return card > 0 && NameContains(Card(card), trap.TextParam1) && CanSpecialSummon(side, card) &&
           Card(card).Level <= trap.Param1;
}
int LastQualifying946(const PileRef& pile, int side, const CardRecord& trap) {
    int found = 0;
    for (int i = 1; i <= pile.Count(); ++i)
        if (Qualifies946(side, pile[i], trap)) found = i;
    return found;
}

void Summon946(const KeywordCall& c) {
    const CardRecord& trap = Card(c.card);
    const bool inHand = LastQualifying946(HandPile(kPlayer), kPlayer, trap) > 0;
    const bool inDeck = LastQualifying946(DeckPile(kPlayer), kPlayer, trap) > 0;
    const From from =
        inHand ? AskPile(true, true, 0, 0, "Would you like to Special Summon from your hand?",
                         "Would you like to Special Summon from your deck?")
               : From::Deck;
    DuelState& d = Duel();
    d.Play.NameKeyword = trap.TextParam1;
    game().effects.PickResult2 = trap.Param1;
    d.PendingEffect.ArmedCode = 946_fx;
    if (from == From::Hand) {
        FormOf<frmHand>().ShowModal();
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    if (inDeck && DeckFormHasChoice())
        ShowDeckFormModal();
    else
        Announce(0, kNoDeckCard, "Can't");
    d.PendingEffect.ArmedCode = 0;
    ShuffleDeck(kPlayer);
}

// The computer prefers the deck: its last qualifying card, else the hand's last.
void Summon946Opp(const KeywordCall& c) {
    const CardRecord& trap = Card(c.card);
    const int inDeck = LastQualifying946(DeckPile(kOpponent), kOpponent, trap);
    const int inHand = LastQualifying946(HandPile(kOpponent), kOpponent, trap);
    if (inDeck == 0 && inHand == 0) return;
    if (FindFreeMonsterSlot(kOpponent) == 0) return;  // the card would be lost
    const From from = inDeck > 0 ? From::Deck : From::Hand;
    const int position = inDeck > 0 ? inDeck : inHand;
    const PileKind kind = from == From::Deck ? PileKind::Deck : PileKind::Hand;
    const HeldCard chosen = HoldCard({kOpponent, kind, position});
    Announce(chosen.card,
             from == From::Hand ? "Your opponent Special Summons this card from his or her hand!"
                                : "Your opponent Special Summons this card from his or her deck!",
             "Special Summon");
    ShowCard(0);
    SummonOutOf(kOpponent, chosen);
    if (from == From::Deck) ShuffleDeck(kOpponent);
}

// --- 1184: the cards Param1-3 from the deck to the hand -----------------------------------------

// Whatever counts as a named card is found, and the card found is the one that moves.
void FetchNamedCards(const KeywordCall& c) {
    const CardRecord& r = Card(c.card);
    const bool player = c.side == kPlayer;
    bool any = false;
    for (int named : {r.Param1, r.Param2, r.Param3}) {
        if (named <= 0) continue;
        const int position = FindInDeck(c.side, named);
        if (position == 0) continue;
        const int found = DeckPile(c.side)[position];
        // A full hand keeps the card in the deck: nothing is put into it to tell of.
        if (!MoveCard(found, {c.side, PileKind::Deck, position}, {c.side, Landing::Hand})) continue;
        any = true;
        const PileRef hand = HandPile(c.side);
        Announce(hand.Count() > 0 ? hand[hand.Count()] : found,
                 SideText(c.side, "This card is put into your hand.",
                          "This card is put into your opponent's hand."),
                 "Effect");
        ShowCard(0);
    }
    if (!any) Announce(0, player ? kNoDeckCard : kOppNoDeckCard, "Can't");
    if (!player && any) ShuffleDeck(kOpponent);
}

// --- 1187: the card Param3 from the hand or the deck ---------------------------------------------

void Summon1187(const KeywordCall& c) {
    const int wanted = Card(c.card).Param3;
    const HeldCard inHand = HoldCard({kPlayer, PileKind::Hand, FindInHand(kPlayer, wanted)});
    const HeldCard inDeck = HoldCard({kPlayer, PileKind::Deck, FindInDeck(kPlayer, wanted)});
    if (inHand.card == 0 && inDeck.card == 0) {
        Announce(0, "You don't have any legal cards in your hand or deck.", "Can't");
        ShuffleDeck(kPlayer);
        return;
    }
    const From from = AskPile(inHand.card > 0, inDeck.card > 0, inHand.card, inDeck.card,
                              "Would you like to Special Summon this card from your hand?",
                              "Would you like to Special Summon this card from your deck?");
    ShowCard(0);
    SummonOutOf(kPlayer, from == From::Hand ? inHand : inDeck);
    if (from == From::Deck) ShuffleDeck(kPlayer);
}

// The computer takes the deck's copy when there is one.
void Summon1187Opp(const KeywordCall& c) {
    const int wanted = Card(c.card).Param3;
    const int inHand = FindInHand(kOpponent, wanted);
    const int inDeck = FindInDeck(kOpponent, wanted);
    if ((inHand == 0 && inDeck == 0) || FindFreeMonsterSlot(kOpponent) == 0) return;
    const From from = inDeck > 0 ? From::Deck : From::Hand;
    const HeldCard held = HoldCard({kOpponent, from == From::Deck ? PileKind::Deck : PileKind::Hand,
                                    inDeck > 0 ? inDeck : inHand});
    Announce(held.card,
             from == From::Deck ? "Your opponent Special Summons this card from his or her deck."
                                : "Your opponent Special Summons this card from his or her hand.",
             "Effect");
    ShowCard(0);
    SummonOutOf(kOpponent, held);
    if (from == From::Deck) ShuffleDeck(kOpponent);
}

// --- 1316: a normal keyword monster from the deck; the keyword monsters may attack directly ----

void Summon1316(const KeywordCall& c) {
    DuelState& d = Duel();
    const std::string keyword = d.Play.NameKeyword;
    bool found = false;
    const PileRef deck = DeckPile(kPlayer);
    for (int i = 1; i <= deck.Count(); ++i) {
        const CardRecord& r = Card(deck[i]);
        if (r.Class == kClassMonster && r.SubKind == 0 && NameContains(r, keyword)) found = true;
    }
    d.PendingEffect.ArmedCode = 1316_fx;
    if (found && DeckFormHasChoice())
        ShowDeckFormModal();
    else
        Announce(0, "You don't have a legal Normal Monster in your deck to Special Summon.",
                 "Can't");
    d.PendingEffect.ArmedCode = 0;
    ShuffleDeck(kPlayer);
    for (int slot = 1; slot <= 5; ++slot) {
        MonsterSlot& m = MonsterAt(kPlayer, slot);
        if (Occupied(m) && m.FaceDown == 0 && NameContains(Card(m.CardNumber), keyword))
            m.EffectFlag = 1;
    }
}

// --- 1327: a keyword card of the deck to the hand, answering a monster that left ---------------

void TurnTrapFaceUp(const KeywordCall& c) {
    TurnHeldFaceUp(c.trap);
}

void Fetch1327(const KeywordCall& c) {
    TurnTrapFaceUp(c);
    const CardRecord& trap = Card(c.card);
    DuelState& d = Duel();
    d.Play.NameKeyword = trap.TextParam1;
    game().effects.PickResult2 = c.monsterCard > 0 ? Card(c.monsterCard).Level : 0;
    d.PendingEffect.ArmedCode = 1327_fx;
    // Keyword cards the window would refuse (no monster, too high a Level) get the refusal
    // rather than a window that can only be closed.
    if (DeckFormHasChoice())
        ShowDeckFormModal();
    else
        Announce(0, kNoDeckCard, "Can't");
    d.PendingEffect.ArmedCode = 0;
    ShuffleDeck(kPlayer);
}

// The computer takes the deck's last card with the keyword, whatever it is.
void Fetch1327Opp(const KeywordCall& c) {
    TurnTrapFaceUp(c);
    const std::string& keyword = Card(c.card).TextParam1;
    const PileRef deck = DeckPile(kOpponent);
    int position = 0;
    for (int i = 1; i <= deck.Count(); ++i)
        if (NameContains(Card(deck[i]), keyword)) position = i;
    if (position > 0) {
        const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, position});
        Announce(chosen.card, "Your opponent chooses this card.", "Effect");
        ShowCard(0);
        MoveCard(chosen, {kOpponent, Landing::Hand});
    } else {
        Announce(0, kOppNoDeckCard, "Can't");
    }
    ShuffleDeck(kOpponent);
}

// --- 1328: the trap binds itself to the attacked monster, which turns to defence
// -------------------

void Guard1328(const KeywordCall& c) {
    const int slot = c.monsterCard;
    if (TurnHeldFaceUp(c.trap)) BindTo(MagicTrapAt(c.side, c.trap.slot), c.side, slot);
    if (slot >= 1 && slot <= 5) MonsterAt(c.side, slot).Position = kDefencePosition;
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace

FxRange<KeywordHandler> KeywordCodes() {
    return {"name-keyword effects",
            1_fx,
            1568_fx,
            {
                {946_fx, &Summon946, &Summon946Opp},
                {1184_fx, &FetchNamedCards, &FetchNamedCards},
                {1187_fx, &Summon1187, &Summon1187Opp},
                {1316_fx, &Summon1316, nullptr},
                {1327_fx, &Fetch1327, &Fetch1327Opp},
                {1328_fx, &Guard1328, &Guard1328},
            }};
}

}  // namespace vantor::play_effects
