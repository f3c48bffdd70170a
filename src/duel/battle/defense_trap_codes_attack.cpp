// The answers to an attack aimed at the attack itself or the attacker, with the hand card. One
// handler serves both sides where the two cards behave alike; the words change with the side.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/defense_trap_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

// Decides how a face-down card, or a card in hand, answers a declared attack by hitting the
// attacker, the attack or the Life Points at stake. The table at the end maps each effect code to
// its handler, and the handler learns from the call which side answers. Most handlers run the same
// steps: test the conditions, ask or announce through Propose, open the other side's response
// window with Unanswered, apply the effect, then let the card go with UseUp. A return before
// Propose leaves no trace, while a false Unanswered means the card has already been destroyed, so
// the handler must simply stop.
const Offer kTrapActivation{.title = "Trap Activation"};
const Offer kTrapCard{.title = "Trap Card"};
// The codes asked as "Would you like to activate this card?" and announced as "this card".
Offer ThisCard(const std::string& title, bool turnUp) {
    return {.question = Question::This,
            .announcement = Announcement::This,
            .title = title,
            .turnUp = turnUp};
}

// Looks the attacker up afresh on each call. Once it has left its zone this reads the empty record
// of zone 0, so a value needed after a destruction must be saved first.
int AttackerAtk(const DefenseTrapCall& c) {
    return AttackerOf(c).CurrentAttack;
}

// --- Wiping the attacker's field -------------------------------------------------------------

void WipeField(DefenseTrapCall& c, int cause) {
    // Shared by 39, 336 and 1058, whose own conditions are tested before they call it. The cause
    // is passed on to the destruction and also selects the extra damage below.
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    // Comes before the response window, so the computer's scan of its later zones ends even when
    // this answer is negated.
    EndsPass(c);
    if (!Unanswered(c)) return;
    BeginActing(c);
    DestroyAllMonsters(c.attackingSide, cause);
    EndActing(c);
    const MagicTrapSlot& mt = AnswerCard(c);
    // Only 336 adds damage, taken from the card's Param1, and only if the destruction has not
    // already ended the duel. It must precede UseUp, which removes the card the amount is read
    // from.
    if (cause == 336_fx && !DuelIsOver())
        InflictDamage(c.attackingSide, mt.Param1, {.source = c.side});
    StopAttack();
    UseUp(c);
}

void Answer39(DefenseTrapCall& c) {
    WipeField(c, 39_fx);
}

// The three cards numbered in Param1 to Param3 must all lie in the answering side's Cemetery.
// Testing this first means no question is asked when one is absent.
void Answer1058(DefenseTrapCall& c) {
    const MagicTrapSlot& mt = AnswerCard(c);
    if (!IsInCemetery(c.side, mt.Param1) || !IsInCemetery(c.side, mt.Param2) ||
        !IsInCemetery(c.side, mt.Param3))
        return;
    WipeField(c, 1058_fx);
}

void Answer336(DefenseTrapCall& c) {
    if (AttackerOf(c).SummonKind != 7) return;
    WipeField(c, 336_fx);
}

// --- Removing the attacker --------------------------------------------------------------------

void DestroyAttacker(const DefenseTrapCall& c) {
    BeginActing(c);
    DestroyMonster(c.attackingSide, c.attackerSlot, 0);
    EndActing(c);
}

void Answer615(DefenseTrapCall& c) {
    if (!AttackerThere(c) || !MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    DestroyAttacker(c);
    UseUp(c);
}

// Needs a face-up target whose card name contains the answering card's TextParam1, so the attacked
// monster, not the attacker, decides whether this may be used.
void Answer1458(DefenseTrapCall& c) {
    if (!AttackerThere(c) || !FaceUp(TargetOf(c))) return;
    if (!NameContains(Card(TargetOf(c).CardNumber), AnswerCard(c).TextParam1)) return;
    const Offer offer{
        .announcement = Announcement::This, .title = "Card Activation", .turnUp = false};
    if (!MayActivate(c) || !Propose(c, offer)) return;
    if (!Unanswered(c)) return;
    DestroyAttacker(c);
    UseUp(c);
}

void Answer767(DefenseTrapCall& c) {
    if (!AttackerThere(c) || !MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    BeginActing(c);
    ReturnMonsterToHand(c.attackingSide, c.attackerSlot);
    EndActing(c);
    UseUp(c);
}

// Both sides lose the attacker's ATK, then the attacker is destroyed. The computer also wants at
// least one monster on the player's field and more Life Points than that ATK: against 2000 ATK it
// answers with 2001 left, but not with 2000.
void Answer81(DefenseTrapCall& c) {
    if (!AttackerThere(c)) return;
    // The computer never spends its own last Life Points on it.
    if (!IsPlayers(c) && (CountMonsters(kPlayer) < 1 || AttackerAtk(c) >= Duel().OppLP)) return;
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    // Read after the response window, so ATK changes made there count, and kept so that the
    // announcement and both hits use one amount.
    const int n = AttackerAtk(c);
    Announce(AnswerCard(c).CardNumber, std::to_string(n) + " damage is done to each player!",
             IsPlayers(c) ? "Effect" : "Trap Activation");
    // The player is hit first. If that ends the duel, the computer takes no damage and the
    // attacker stays.
    InflictDamage(kPlayer, n, {.source = c.side});
    if (!DuelIsOver()) InflictDamage(kOpponent, n, {.source = c.side});
    if (!DuelIsOver()) DestroyAttacker(c);
    UseUp(c);
}

// The player pages the hand from the first card until one is discarded.
void PlayerDiscardsOne() {
    // Refusing every card starts again from the first, so the only ways out are a discard, an
    // empty hand or the end of the duel. The count is taken anew on each round.
    for (;;) {
        const int count = HandCount(kPlayer);
        if (count <= 0) return;
        for (int position = 1; position <= count; ++position) {
            const int card = HandPile(kPlayer)[position];
            if (AskYesNo(card, "Discard this card?", "Confirmation")) {
                DiscardHandPosition(kPlayer, position);
                return;
            }
            if (DuelIsOver()) return;
        }
    }
}

// The computer lets go of its last monster card, or of its last card when it holds none.
void OppDiscardsOne() {
    const PileRef hand = HandPile(kOpponent);
    if (hand.Count() <= 0) return;
    // Starts from the last card as the fallback, then searches backwards for a monster. With four
    // cards and monsters at 1 and 3, position 3 goes; with no monsters, position 4 goes.
    int position = hand.Count();
    for (int i = hand.Count(); i >= 1; --i) {
        if (hand[i] > 0 && Card(hand[i]).Class == kClassMonster) {
            position = i;
            break;
        }
    }
    // The card number is saved before the discard because the announcement needs it once the card
    // has left the hand.
    const int card = hand[position];
    DiscardHandPosition(kOpponent, position);
    Announce(card, "Your opponent discard this card.", "Discard");
}

// The discards are a cost: they are paid before the response window, so a negated answer does not
// give them back. The hand must hold at least Param1 cards before anything is asked.
void Answer542(DefenseTrapCall& c) {
    const int discards = AnswerCard(c).Param1;
    if (!AttackerThere(c) || HandCount(c.side) < discards) return;
    const Offer offer{.announcement = Announcement::This, .title = "Confirmation", .turnUp = false};
    if (!MayActivate(c) || !Propose(c, offer)) return;
    for (int k = 0; k < discards && !DuelIsOver(); ++k) {
        if (IsPlayers(c)) {
            PlayerDiscardsOne();
        } else {
            OppDiscardsOne();
        }
    }
    if (!Unanswered(c)) return;
    DestroyAttacker(c);
    UseUp(c);
}

// A discard for a cost through the player's discard window, or the computer's own discards.
void PayDiscards(const DefenseTrapCall& c, int code, int count) {
    if (IsPlayers(c)) {
        // The code is armed only around the player's discard window and cleared straight after, so
        // it does not linger into later effects.
        Duel().PendingEffect.ArmedCode = code;
        ShowDiscardFormForCost();
        Duel().PendingEffect.ArmedCode = 0;
    } else {
        int n = count;
        OppDiscardCards(n);
    }
}

// Pays its discards before the response window, as 542 does, but returns the attacker to the Deck
// instead of destroying it.
void Answer983(DefenseTrapCall& c) {
    const int discards = AnswerCard(c).Param1;
    if (!AnswerIsSet(c) || HandCount(c.side) < discards) return;
    if (!MayActivate(c) || !Propose(c, ThisCard("Card Activation", true))) return;
    PayDiscards(c, 983_fx, discards);
    if (!Unanswered(c)) return;
    ReturnMonsterToDeck(c.attackingSide, c.attackerSlot, 1);
    UseUp(c);
}

// Works only when the attacked monster is the card numbered in Param1. It destroys both attacker
// and target, then deals Param2 damage to the attacking side.
void Answer1210(DefenseTrapCall& c) {
    MagicTrapSlot& mt = AnswerCard(c);
    const int cardClass = Card(mt.CardNumber).Class;
    if (!AnswerIsSet(c) || !TargetThere(c) || TargetOf(c).CardNumber != mt.Param1) return;
    if (!CanTargetMonster(c.attackingSide, c.attackerSlot, cardClass, c.side)) return;
    // The computer gives up its monster only when the attack would beat its defense: 1500 against
    // 1600 ATK qualifies, 1600 against 1600 does not.
    if (!IsPlayers(c) && TargetOf(c).CurrentDefense >= AttackerAtk(c)) return;
    if (!MayActivate(c)) return;
    // The player may still refuse, so the target is turned up only after a Yes. The computer's
    // announcement always returns true, so its cards are turned first and the result is ignored.
    if (IsPlayers(c)) {
        if (!Propose(c, ThisCard("", false))) return;
        TargetOf(c).FaceDown = 0;
        RefreshBoard(0, 1);
    } else {
        mt.FaceDown = 0;
        TargetOf(c).FaceDown = 0;
        RefreshBoard(1, 1);
        Propose(c, ThisCard("Effect", false));
    }
    if (!Unanswered(c, cardClass)) return;
    DuelState& d = Duel();
    // Holds the card's class while the destructions and the damage run, and goes back to 0 before
    // the card is used up.
    d.ResponseEvent = cardClass;
    BeginActing(c);
    DestroyMonster(c.attackingSide, c.attackerSlot, 0);
    DestroyMonster(c.side, c.targetSlot, 0);
    EndActing(c);
    if (!DuelIsOver()) InflictDamage(c.attackingSide, mt.Param2, {.source = c.side});
    d.ResponseEvent = 0;
    UseUp(c);
}

// --- The attacker's ATK as damage or Life Points ----------------------------------------------

void Answer194(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, {.title = "Trap Activation", .turnUp = false})) return;
    if (!Unanswered(c)) return;
    StopAttack();
    const int n = AttackerAtk(c);
    const std::string amount = std::to_string(n);
    Announce(AnswerCard(c).CardNumber,
             IsPlayers(c) ? "You do " + amount + " damage to your opponent!"
                          : "Your opponent does " + amount + " damage to you!",
             "Damage");
    InflictDamage(c.attackingSide, n, {.source = c.side});
    UseUp(c, false);
}

void Answer800(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, {.title = "Trap Activation", .turnUp = false})) return;
    if (!Unanswered(c)) return;
    StopAttack();
    GainLifePoints(c.side, AttackerAtk(c));
    UseUp(c, false);
}

// Unlike 800, this gain does not stop the attack, so the battle goes on after the Life Points are
// added.
void Answer310(DefenseTrapCall& c) {
    if (!AnswerIsSet(c)) return;
    if (IsPlayers(c) && CountMonsters(c.attackingSide) < 1) return;
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    GainLifePoints(c.side, AttackerAtk(c));
    UseUp(c);
}

// --- Ending the attack or the Battle Phase ----------------------------------------------------

void Answer116(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    StopAttack();
    // The answering side is never the attacking one, so the player's card moves the opponent's
    // phase and the computer's card moves the player's, which is also shown on screen.
    if (IsPlayers(c)) {
        Duel().OppPhase = 5;
    } else {
        Duel().Phase = 5;
        ShowPhase();
    }
    UseUp(c, false);
}

void Answer191(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    StopAttack();
    DrawCards(c.side, AnswerCard(c).Param1);
    UseUp(c);
}

// 178, 427, 439: the card binds itself to the attacker; what it then does to it is the lasting
// effects' business.
void BindToAttacker(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || !MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    // Monster zones are stored in Target with an offset of 6, so an attacker in zone 3 is kept as
    // 9. Code that reads Target must use the same offset.
    AnswerCard(c).Target = c.attackerSlot + 6;
    StopAttack();
    RefreshBoard(1, 1);
}

// 1059, 1143: a lasting card that may leave the attacker unable to attack. The computer's 1059
// is turned face up as soon as it is announced.
void LastingLock(DefenseTrapCall& c, const std::string& title, bool upAtOnce) {
    // The card stays on the field, so UseUp is not called on this path.
    if (!MayActivate(c) || !Propose(c, ThisCard(title, false))) return;
    if (!IsPlayers(c) && upAtOnce) {
        KeepFaceUp(c);
        RefreshBoard(0, 1);
    }
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(1, 1);
    // Asked only after the card is face up, so that its own lasting effect can count. An attacker
    // that may still attack carries on.
    if (!CanAttack(c.attackingSide, c.attackerSlot)) StopAttack();
}

// Only the computer is held here to having the cards of Param1 and Param2 in its Cemetery.
void Answer1059(DefenseTrapCall& c) {
    const MagicTrapSlot& mt = AnswerCard(c);
    if (!AnswerIsSet(c)) return;
    if (!IsPlayers(c) && (!IsInCemetery(c.side, mt.Param1) || !IsInCemetery(c.side, mt.Param2)))
        return;
    LastingLock(c, "Card Activation", true);
}

// The attacker's Level must reach Param1: with a Param1 of 4, Level 3 is passed over and Level 4
// is answered.
void Answer1143(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || AttackerOf(c).Level < AnswerCard(c).Param1) return;
    LastingLock(c, "Trap Card Activation", false);
}

// --- Shields for the Life Points ---------------------------------------------------------------

void Answer1090(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || !MayActivate(c) || !Propose(c, ThisCard("Card Activation", true)))
        return;
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(0, 1);
    DuelState& d = Duel();
    // OfSide picks the flag of the answering side, the one being protected. The flag belongs to
    // the duel, not to the card, so it stays set after UseUp.
    OfSide(c.side, d.PlayerBattleDamageBlock, d.OppBattleDamageBlock) = -1;
    UseUp(c);
}

// The discards are paid before the response window, and the shield is raised for the answering
// side only if the answer stands.
void Answer862(DefenseTrapCall& c) {
    const int discards = AnswerCard(c).Param1;
    if (!AnswerIsSet(c) || HandCount(c.side) < discards) return;
    if (!MayActivate(c) || !Propose(c, ThisCard("Card Activation", true))) return;
    PayDiscards(c, 862_fx, discards);
    if (!Unanswered(c)) return;
    DuelState& d = Duel();
    OfSide(c.side, d.PlayerDamageShield, d.OppDamageShield) = -1;
    UseUp(c);
}

// --- The hand card against a direct attack (c.zone is its hand position) -----------------------

void Answer671(DefenseTrapCall& c) {
    // Here the zone is a hand position, so AnswerCard and the helpers built on it must not be
    // used: they would read a Magic/Trap zone. The number is read before the discard, for the
    // question or announcement.
    const int card = HandPile(c.side)[c.zone];
    if (IsPlayers(c)) {
        if (!AskYesNo(card, "Would you like to activate this card's effect?", "Confirmation"))
            return;
    } else {
        Announce(card, "Your opponent activates this card's effect.", "Effect");
    }
    DiscardHandPosition(c.side, c.zone);
    StopAttack();
    RefreshBoard(0, 0);
}

}  // namespace

// Both columns name the same handler because each one tells the sides apart itself. A new code
// needs a row here to be reached through this table, and 178, 427 and 439 show that several codes
// may share one handler.
FxRange<DefenseTrapHandler> DefenseTrapCodesAttack() {
    return {"answers aimed at the attack",
            {
                {39_fx, &Answer39, &Answer39},
                {81_fx, &Answer81, &Answer81},
                {116_fx, &Answer116, &Answer116},
                {178_fx, &BindToAttacker, &BindToAttacker},
                {191_fx, &Answer191, &Answer191},
                {194_fx, &Answer194, &Answer194},
                {310_fx, &Answer310, &Answer310},
                {336_fx, &Answer336, &Answer336},
                {427_fx, &BindToAttacker, &BindToAttacker},
                {439_fx, &BindToAttacker, &BindToAttacker},
                {542_fx, &Answer542, &Answer542},
                {615_fx, &Answer615, &Answer615},
                {671_fx, &Answer671, &Answer671},
                {767_fx, &Answer767, &Answer767},
                {800_fx, &Answer800, &Answer800},
                {862_fx, &Answer862, &Answer862},
                {983_fx, &Answer983, &Answer983},
                {1058_fx, &Answer1058, &Answer1058},
                {1059_fx, &Answer1059, &Answer1059},
                {1090_fx, &Answer1090, &Answer1090},
                {1143_fx, &Answer1143, &Answer1143},
                {1210_fx, &Answer1210, &Answer1210},
                {1458_fx, &Answer1458, &Answer1458},
            }};
}

}  // namespace vantor::battle
