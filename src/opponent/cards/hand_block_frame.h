#pragma once
// The steps the computer's burn, discard and draw blocks share: the scan of its hand with
// tries, the guards, the player's window, the hand exit and the Life Point arithmetic. Once
// the duel is decided nothing here acts any more.
#include <functional>
#include <string_view>

#include "opponent/cards/card_play_tables.h"
#include "platform/function_ref.h"
#include "state/card_table.h"

namespace vantor::card_plays {

// The card at the computer's hand position; 0 past the hand.
int OppHandCardAt(int position);
// The record of that card (the empty record for 0).
const CardRecord& OppHandRecord(int position);

// Runs the block's scan `tries` times, each reading the hand count afresh and trying positions
// 1 up to it; playAt answers whether it played. TryEnd::AtFirstPlay: a try ends at its first
// play and the next try begins.
enum class TryEnd { AfterWholeHand, AtFirstPlay };
void ScanTries(int tries, TryEnd end, FunctionRef<bool(int position)> playAt);

// The play guards of a hand card: no face-up 162 in a Magic/Trap zone, no face-up 434 on the
// field, and its class may be activated now.
bool HandGuardsOpen(int position);
// A Magic card of the code at the position.
bool IsMagicOf(int position, int code);

// The player's response window; true when it left the effect to run.
bool PlayerLetsItRun(int kind = kClassMagic);
// The played card, last seen at the position, goes to the Cemetery from where it lies now (a
// window, an answer or the effect may have moved the hand) and the hand closes up.
void HandExit(int position, int card);
// The dialogue box and, when asked, the board.
void Aftercare(bool refresh = true);

// Clamps a worked-out amount into the 16 bits Life Points and counts live in.
int Clamp16(long long value);
// Half of the value, an exact half to the even neighbour.
int Half(int value);
// The player loses the amount, caused by the computer: kLifeDamage for most burn, kLifeCost
// where the card makes the player pay.
void DamagePlayer(long long amount, int kind);
// The computer pays Life Points for its own card.
void PayCost(long long amount);

// The number of copies of card among both sides' Cemeteries (kBothSides) or one side's.
int CopiesInCemetery(int side, int card);

}  // namespace vantor::card_plays

namespace vantor::card_plays {

// How a hand card is played: its announcement, whether it leaves the hand before the window
// (early exit), the window's kind, and what follows. The texts are views: a composed text
// must outlive the play.
struct HandPlay {
    std::string_view title = "Magic Card";
    std::string_view text = "Your opponent plays this card!";
    bool earlyExit = false;
    int windowKind = kClassMagic;
    bool showHand = true;  // ShowOppHandDebug afterwards
    bool refresh = true;   // and RefreshBoard()
    int armedCode = 0;     // armed around the window, for answers that react to the code
    int target = 0;        // the player's monster the card targets; it answers after the window
};
// Announces the card at the position, lets the player answer (and the targeted monster, even
// after a negation), runs the effect (with the card's record) unless negated or answered, and sends
// the card to the Cemetery either way. beforeWindow runs right after the announcement (and the
// early exit), negated or not. Answers whether the effect ran.
bool PlayHandCard(int position, const HandPlay& how,
                  const std::function<void(const CardRecord&)>& effect,
                  const std::function<void(const CardRecord&)>& beforeWindow = {});

// The last hand position holding card number a or b, passing over `except`; 0 when none.
int LastOwnCopy(int a, int b, int except);
// A card played with a discard of its own: the announcement, the discard shown and sent to the
// Cemetery, the window, the effect unless negated, then the played card's exit.
void PlayWithOwnDiscard(int position, int discard,
                        const std::function<void(const CardRecord&)>& effect);

}  // namespace vantor::card_plays
