#pragma once
// The shapes the on-summon pass uses on both sides: the answer of a Set card to a summon, the
// weakest monster by ATK + DEF, a choice shown to the player (a face-down card as its back) and
// the search of a card through the hand, the deck and the Cemetery. Each side's column of the
// on-summon table calls them; none is written twice.
#include <functional>
#include <string>
#include <string_view>

#include "board/moves.h"

namespace vantor::summoning {

// A card of `side` answering the other side's summon. Zones 1-5 in order: a card with `code`
// that may be activated and `fits` is offered to the player with `question`, or announced by
// the computer, which never declines. A card turned face-up by an effect (170) still answers,
// unless `setOnly`. On Yes: `before`, the cost, the other side's
// window, `apply` unless it negated, then the card is destroyed unless `apply` answered that it
// took care of the zone itself. A row ends at its first offered card unless `everyCard`.
struct SetCardAnswer {
    int code = 0;
    std::function<bool(int zone)> fits{};
    std::function<int(int zone)> cost{};     // Life Points, none when empty
    std::function<void(int zone)> before{};  // before the cost, after the Yes
    // The effect, unless negated: the card's zone while it still stands there (0 once the
    // window took it away) and the card as it stood when activated; true: the card was already
    // dealt with.
    std::function<bool(int zoneNow, const MagicTrapSlot& stood)> apply{};
    std::function<int(int zone)> window{};  // the window's kind, a Trap when empty
    std::string_view question = "Would you like to activate this card?";
    bool everyCard = false;
    bool setOnly = false;
    bool defaultNo = false;                                             // the player's question
    std::string_view announcement = "Your opponent activates a card!";  // the computer's card
    std::string_view title = "Trap Activation";
};
void AnswerWithSetCards(int side, const SetCardAnswer& answer);

// The side's occupied zone with the lowest CurrentAttack + CurrentDefense, the first on a tie;
// 0 when none.
int WeakestByAtkDef(int side);

// A card in a zone as the player is shown it: the computer's by its back while it lies face-down;
// the player's own as the card it is.
int ShownMonster(int side, int zone);
int ShownMagicTrap(int side, int zone);

// Where a search through the side's hand, deck and Cemetery found a card.
enum class Pile { None, Hand, Deck, Cemetery };
struct Found {
    Pile pile = Pile::None;
    int position = 0;
};
// The first copy of `card` in the hand, else the deck, else the Cemetery.
Found FindInHandDeckCemetery(int side, int card);
// The pile the card was found in, `found.position` as where to look first.
InPile Where(int side, const Found& found);

// The player Special Summons the card in the position he chooses. It leaves `from` only once a
// free zone is sure, so that a full field cannot lose it; a held copy that left meanwhile (the
// position question may be answered) is not replaced by another copy.
void SummonForPlayer(const HeldCard& held, bool usesNormalSummon = false);
// The same for a Token, which lies in no pile.
void SummonTokenForPlayer(int token);
// The player is asked whether the card's effect is activated, the card shown.
bool AskCardEffect(int shown);

// A random position 1..count of a pile, from the game's generator.
int RandomPosition(int count);

// Every copy of exactly `card` in the side's hand, then its deck, goes to its Cemetery, each
// announced with its pile's text.
void RemoveCopies(int side, int card, const std::string& handText, const std::string& deckText);

// What follows every on-summon effect of `first` side's summon of `summoned`, that side's cards
// before the other's: a Normal Summon adds a counter to each face-up 1254 card, a Reverse summon
// sets off each face-up 1215 monster of the summoned card's Main-Type.
void CountNormalSummon(int first, int summoned);
void ReverseSummonTriggers(int first, int summoned);

// The markers a summon armed for the card's own effect (1291, 1292) are used up, whatever way
// the pass ended, and the summon's alternative-rule flag is reset.
void UseUpSummonMarkers(int card);

}  // namespace vantor::summoning
