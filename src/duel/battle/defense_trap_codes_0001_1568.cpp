// The answers to an attack: those aimed at the attack itself or the attacker, with the hand
// card, and those across the field (the lasting card, clearing and purging, positions,
// redirection, and the cards that Sacrifice to Special Summon). One handler serves both sides
// where the two cards behave alike; the words change with the side.
#include <algorithm>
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
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/defense_trap_frame.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::battle {

namespace {

// Each handler runs the same path over one DefenseTrapCall: test whether the card fits this
// attack, offer it through MayActivate and Propose, pay a cost if there is one, let Unanswered
// give the other cards their turn, then act and spend or keep the card. A return before the window
// leaves the attack as it was, while checks repeated after it catch monsters that an answer has
// removed. Handlers reach both fields through attackingSide and side, and IsPlayers splits off the
// computer's judgement and wording. The table at the end ties effect codes to handlers, and some
// codes share one and are told apart inside it by EffectCode.
const Offer kTrapActivation{.title = "Trap Activation"};
const Offer kTrapCard{.title = "Trap Card"};
// The codes asked as "Would you like to activate this card?" and announced as "this card".
Offer ThisCard(const std::string& title, bool turnUp) {
    return {.question = Question::This,
            .announcement = Announcement::This,
            .title = title,
            .turnUp = turnUp};
}

// Reads the zone as it stands at the call, so a handler that calls this after its window gets the
// ATK left by any answer, not the ATK at the declaration.
int AttackerAtk(const DefenseTrapCall& c) {
    return AttackerOf(c).CurrentAttack;
}

// An answer that takes the attacker's ATK after its window: when the attacker has left, there is
// none to take, and the card is spent without effect.
bool SpentWithoutAttacker(const DefenseTrapCall& c, bool redraw = true) {
    // True means the card is already spent and the caller must return at once. The redraw flag is
    // passed on to UseUp, so a caller that ends with UseUp(c, false) passes false here as well.
    if (AttackerThere(c)) return false;
    UseUp(c, redraw);
    return true;
}

// --- Wiping the attacker's field -------------------------------------------------------------

void WipeField(DefenseTrapCall& c, int cause) {
    // Shared by 39, 336 and 1058, whose own conditions are tested before they call it. The cause
    // is the effect code; it goes to DestroyAllMonsters and also decides whether the damage step
    // runs.
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    BeginActing(c);
    // Clears the whole attacking side, not just the attacker, so no check that the attacker still
    // stands is needed after the window.
    DestroyAllMonsters(c.attackingSide, cause);
    EndActing(c);
    const MagicTrapSlot& mt = AnswerCard(c);
    // Only 336 adds damage, with its Param1 as the amount. The slot must be read before UseUp,
    // since the card is spent there.
    if (cause == 336_fx) InflictDamage(c.attackingSide, mt.Param1, {.source = c.side});
    StopAttack();
    UseUp(c);
}

void Answer39(DefenseTrapCall& c) {
    WipeField(c, 39_fx);
}

// All three cards named by the parameters must lie in the answering side's Cemetery. With two of
// the three there, the handler returns before anything is offered.
void Answer1058(DefenseTrapCall& c) {
    const MagicTrapSlot& mt = AnswerCard(c);
    if (!IsInCemetery(c.side, mt.Param1) || !IsInCemetery(c.side, mt.Param2) ||
        !IsInCemetery(c.side, mt.Param3))
        return;
    WipeField(c, 1058_fx);
}

// The attacker must have arrived by summon kind 7; for any other kind the card is not even
// offered.
void Answer336(DefenseTrapCall& c) {
    if (AttackerOf(c).SummonKind != 7) return;
    WipeField(c, 336_fx);
}

// --- Removing the attacker --------------------------------------------------------------------

void DestroyAttacker(const DefenseTrapCall& c) {
    // Does not check for the attacker itself. The pair BeginActing and EndActing must stay
    // balanced around the destruction, so an early return must not be put between them.
    BeginActing(c);
    DestroyMonster(c.attackingSide, AttackerZone(c));
    EndActing(c);
}

// The attacker is required before the offer, so a card is never proposed against an empty
// attacking zone. Everything after Unanswered runs only when the window leaves the card standing.
void Answer615(DefenseTrapCall& c) {
    if (!AttackerThere(c) || !MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    DestroyAttacker(c);
    UseUp(c);
}

// The condition lies on the attacked monster, not the attacker: it must be face up and its name
// must contain the card's TextParam1. A face-down target therefore fails before its name is looked
// at.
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

// Follows the same steps as 615, but the attacker goes back to the hand of the attacking side
// instead of being destroyed.
void Answer767(DefenseTrapCall& c) {
    if (!AttackerThere(c) || !MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    BeginActing(c);
    ReturnMonsterToHand(c.attackingSide, AttackerZone(c));
    EndActing(c);
    UseUp(c);
}

void Answer81(DefenseTrapCall& c) {
    if (!AttackerThere(c)) return;
    // The computer never spends its own last Life Points on it.
    if (!IsPlayers(c) && (CountMonsters(kPlayer) < 1 || AttackerAtk(c) >= Duel().OppLP)) return;
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    if (SpentWithoutAttacker(c)) return;
    // The ATK is copied before the damage and the destruction, so both sides lose the same amount
    // whatever the first InflictDamage sets off. The player is hit first, then the computer, and
    // the attacker is destroyed last.
    const int n = AttackerAtk(c);
    Announce(AnswerCard(c).CardNumber, std::to_string(n) + " damage is done to each player!",
             IsPlayers(c) ? "Effect" : "Trap Activation");
    InflictDamage(kPlayer, n, {.source = c.side});
    InflictDamage(kOpponent, n, {.source = c.side});
    DestroyAttacker(c);
    UseUp(c);
}

// The player pages the hand from the first card until one is discarded.
void PlayerDiscardsOne() {
    // Refusing each card starts the round again from position 1, so the only ways out are one
    // discard or an empty hand. The count is taken anew on each round.
    for (;;) {
        const int count = HandCount(kPlayer);
        if (count <= 0) return;
        for (int position = 1; position <= count; ++position) {
            const HeldCard asked = HoldCard({kPlayer, PileKind::Hand, position});
            if (AskYesNo(asked.card, "Discard this card?", "Confirmation")) {
                DiscardHandCard(asked);
                return;
            }
        }
    }
}

// The computer lets go of its last monster card, or of its last card when it holds none.
void OppDiscardsOne() {
    const PileRef hand = HandPile(kOpponent);
    if (hand.Count() <= 0) return;
    // Starts at the last position as the fallback and then searches backwards for a monster. A
    // hand of monster, trap, monster, magic gives position 3; a hand of trap, magic keeps position
    // 2.
    int position = hand.Count();
    for (int i = hand.Count(); i >= 1; --i) {
        if (hand[i] > 0 && Card(hand[i]).Class == kClassMonster) {
            position = i;
            break;
        }
    }
    const HeldCard held = HoldCard({kOpponent, PileKind::Hand, position});
    // The card number is copied before the discard because the announcement that follows still
    // needs it.
    const int card = held.card;
    DiscardHandCard(held);
    Announce(card, "Your opponent discard this card.", "Discard");
}

void Answer542(DefenseTrapCall& c) {
    // The hand must cover the full Param1 before the offer, since the discards are made one at a
    // time and PlayerDiscardsOne simply returns on an empty hand.
    const int discards = AnswerCard(c).Param1;
    if (!AttackerThere(c) || HandCount(c.side) < discards) return;
    const Offer offer{.announcement = Announcement::This, .title = "Confirmation", .turnUp = false};
    if (!MayActivate(c) || !Propose(c, offer)) return;
    // The discards are the price and come before the window, so they are gone even when Unanswered
    // then stops the card. With Param1 at 2, the loop makes two separate choices.
    for (int k = 0; k < discards; ++k) {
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
    // The two sides pay differently: the player's window gets no count and works from the armed
    // code, while the computer's call is given the number. A caller must have compared the hand
    // with the count beforehand, as 862 and 983 do.
    if (IsPlayers(c)) {
        // The guard needs a name so that it lives until the window has closed; an unnamed
        // temporary would be destroyed before the window opened.
        const OwnCodeArmed armed(code);
        ShowDiscardFormForCost();
    } else {
        int n = count;
        OppDiscardCards(n);
    }
}

// Needs the card Set and enough cards in hand, and pays before the window opens. The attacker is
// then put on top of its side's deck, so it is the next card there rather than lost among the
// rest.
void Answer983(DefenseTrapCall& c) {
    const int discards = AnswerCard(c).Param1;
    if (!AnswerIsSet(c) || HandCount(c.side) < discards) return;
    if (!MayActivate(c) || !Propose(c, ThisCard("Card Activation", true))) return;
    PayDiscards(c, 983_fx, discards);
    if (!Unanswered(c)) return;
    ReturnMonsterToDeck(c.attackingSide, AttackerZone(c), DeckEnd::Top);
    UseUp(c);
}

void Answer1210(DefenseTrapCall& c) {
    MagicTrapSlot& mt = AnswerCard(c);
    // The class is read once at the start and used three times: for the targeting test, for the
    // response window and as the ResponseEvent during the destruction.
    const int cardClass = Card(mt.CardNumber).Class;
    // The card only answers an attack on the exact monster whose number is in Param1, compared by
    // number and not by name.
    if (!AnswerIsSet(c) || !TargetThere(c) || TargetOf(c).CardNumber != mt.Param1) return;
    if (!CanTargetMonster(c.attackingSide, AttackerZone(c), cardClass, c.side)) return;
    // The computer keeps the card when its monster's DEF already holds: against ATK 1800 it
    // declines with DEF 1800 and goes on with DEF 1799. The player is not held to this.
    if (!IsPlayers(c) && TargetOf(c).CurrentDefense >= AttackerAtk(c)) return;
    if (!MayActivate(c)) return;
    // The player may still refuse, so the target is turned up only after the yes. The computer has
    // already decided: the card and the target are turned up and redrawn first, and the result of
    // Propose is not used.
    if (IsPlayers(c)) {
        if (!Propose(c, ThisCard("", false))) return;
        TargetOf(c).FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
    } else {
        mt.FaceDown = 0;
        TargetOf(c).FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Propose(c, ThisCard("Effect", false));
    }
    if (!Unanswered(c, cardClass)) return;
    // The card takes the attacked monster down with the attacker: once that monster has left,
    // the card is spent without effect.
    if (!TargetThere(c)) {
        UseUp(c);
        return;
    }
    DuelState& d = Duel();
    // ResponseEvent carries the card's class through both destructions and the damage and must be
    // back at 0 before the handler ends. A return added between the two writes would leave it set
    // for later play.
    d.ResponseEvent = cardClass;
    BeginActing(c);
    DestroyMonster(c.attackingSide, AttackerZone(c));
    DestroyMonster(c.side, TargetZone(c));
    EndActing(c);
    InflictDamage(c.attackingSide, mt.Param2, {.source = c.side});
    d.ResponseEvent = 0;
    UseUp(c);
}

// --- The attacker's ATK as damage or Life Points ----------------------------------------------

void Answer194(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, {.title = "Trap Activation", .turnUp = false})) return;
    if (!Unanswered(c)) return;
    // The attack is stopped before the attacker is looked for, so it ends even when the attacker
    // has left and there is no ATK to turn into damage.
    StopAttack();
    if (SpentWithoutAttacker(c, false)) return;
    // The ATK is taken after the window, so a change made by an answer counts: an attacker lowered
    // from 2000 to 1500 deals 1500 to its own side.
    const int n = AttackerAtk(c);
    const std::string amount = std::to_string(n);
    Announce(AnswerCard(c).CardNumber,
             IsPlayers(c) ? "You do " + amount + " damage to your opponent!"
                          : "Your opponent does " + amount + " damage to you!",
             "Damage");
    InflictDamage(c.attackingSide, n, {.source = c.side});
    UseUp(c, false);
}

// Same order as 194, with the attacker's ATK going to the answering side as Life Points instead of
// hurting the attacking side.
void Answer800(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, {.title = "Trap Activation", .turnUp = false})) return;
    if (!Unanswered(c)) return;
    StopAttack();
    if (SpentWithoutAttacker(c, false)) return;
    GainLifePoints(c.side, AttackerAtk(c));
    UseUp(c, false);
}

// Unlike 800, this gain does not stop the attack, so the battle goes on after the Life Points are
// added. The card must also be Set.
void Answer310(DefenseTrapCall& c) {
    if (!AnswerIsSet(c)) return;
    if (IsPlayers(c) && CountMonsters(c.attackingSide) < 1) return;
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    if (SpentWithoutAttacker(c)) return;
    GainLifePoints(c.side, AttackerAtk(c));
    UseUp(c);
}

// --- Ending the attack or the Battle Phase ----------------------------------------------------

void Answer116(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    StopAttack();
    // The phase that changes is that of the attacking side: the computer's when the player
    // answers, the player's when the computer does. Only the player's own phase is shown anew.
    if (IsPlayers(c)) {
        Duel().OppPhase = Phase::Main2;
    } else {
        Duel().Phase = Phase::Main2;
        ShowPhase();
    }
    UseUp(c, false);
}

void Answer191(DefenseTrapCall& c) {
    if (!MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    StopAttack();
    // Param1 is the number of cards drawn by the answering side. It is read before UseUp spends
    // the card that holds it.
    DrawCards(c.side, AnswerCard(c).Param1);
    UseUp(c);
}

// 178, 427, 439: the card binds itself to the attacker; what it then does to it is the lasting
// effects' business.
void BindToAttacker(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || !MayActivate(c) || !Propose(c, kTrapCard)) return;
    if (!Unanswered(c)) return;
    StopAttack();
    if (!AttackerThere(c)) {
        // Nothing left to bind to: the card is spent.
        UseUp(c);
        return;
    }
    // Adding 6 keeps the attacking side's zones apart from the answering side's own: zones 1 to 5
    // become 7 to 11, so an attacker in zone 3 is stored as 9. Answers 130 and 153 bind to an own
    // monster with the plain 1 to 5.
    KeepBound(c, AttackerZone(c) + 6);
    RefreshBoard(Redraw::MagicTrapZones);
}

// 1059, 1143: a lasting card that may leave the attacker unable to attack. The computer's 1059
// is turned face up as soon as it is announced.
void LastingLock(DefenseTrapCall& c, const std::string& title, bool upAtOnce) {
    if (!MayActivate(c) || !Propose(c, ThisCard(title, false))) return;
    // The early turn comes before the window, so the computer's 1059 already lies face up while it
    // is being answered. KeepFaceUp is called again after the window for either side.
    if (!IsPlayers(c) && upAtOnce) {
        KeepFaceUp(c);
        RefreshBoard(Redraw::MagicTrapZones);
    }
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(Redraw::MagicTrapZones);
    // The test must come after the card is face up, since its lasting effect may be what holds the
    // attacker. If the attacker may still attack, the battle simply goes on.
    if (!CanAttack(c.attackingSide, AttackerZone(c))) StopAttack();
}

void Answer1059(DefenseTrapCall& c) {
    const MagicTrapSlot& mt = AnswerCard(c);
    if (!AnswerIsSet(c)) return;
    // Only the computer is asked here for both parameter cards in its Cemetery; for the player
    // this handler goes on to MayActivate with no such test.
    if (!IsPlayers(c) && (!IsInCemetery(c.side, mt.Param1) || !IsInCemetery(c.side, mt.Param2)))
        return;
    LastingLock(c, "Card Activation", true);
}

void Answer1143(DefenseTrapCall& c) {
    // Param1 is the lowest Level the card answers: with Param1 at 4, a Level 4 attacker qualifies
    // and a Level 3 attacker does not.
    if (!AnswerIsSet(c) || AttackerOf(c).Level < AnswerCard(c).Param1) return;
    LastingLock(c, "Trap Card Activation", false);
}

// --- Shields for the Life Points ---------------------------------------------------------------

void Answer1090(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || !MayActivate(c) || !Propose(c, ThisCard("Card Activation", true)))
        return;
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(Redraw::MagicTrapZones);
    DuelState& d = Duel();
    // OfSide picks the answering side's cell out of the pair and the flag is written through it;
    // -1 stands for on. The cell is apart from the card, so the block does not depend on the card
    // staying on the field.
    OfSide(c.side, d.PlayerBattleDamageBlock, d.OppBattleDamageBlock) = -1;
    UseUp(c);
}

// Pays its discards before the window, as 983 does, so an answered card still costs them. What it
// leaves behind is a flag of the answering side, set to -1 only after the window has passed.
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
    // The card is held before any question, and its number is copied for the prompt, so the
    // discard is aimed at that same card. The player may refuse and nothing changes; the computer
    // announces and goes straight on.
    const HeldCard held = HoldCard({c.side, PileKind::Hand, c.zone});
    const int card = held.card;
    if (IsPlayers(c)) {
        if (!AskYesNo(card, "Would you like to activate this card's effect?", "Confirmation"))
            return;
    } else {
        Announce(card, "Your opponent activates this card's effect.", "Effect");
    }
    // The discard comes first and the attack ends after it. No response window is opened here, so
    // once the card leaves the hand nothing in this handler can keep the attack going.
    DiscardHandCard(held);
    StopAttack();
    RefreshBoard();
}

// The effects here read the defending card's zone record by number.
const MagicTrapSlot& Rec(const DefenseTrapCall& c) {
    return AnswerCard(c);
}

// --- The lasting card --------------------------------------------------------------------------

void Answer149(DefenseTrapCall& c) {
    if (!AnswerIsSet(c)) return;
    // The computer only spends the card while the player has a monster on the field.
    if (!IsPlayers(c) && CountMonsters(kPlayer) < 1) return;
    if (!MayActivate(c)) return;
    if (IsPlayers(c)) {
        if (!Propose(c, kTrapActivation)) return;
    } else {
        // The computer turns its card up before proposing it, so it is already visible during the
        // window. The player's card is turned up only when the window has passed.
        KeepFaceUp(c);
        RefreshBoard(Redraw::MagicTrapZones);
        Propose(c, {.title = "Trap Activation", .turnUp = false});
    }
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- Clearing and removing ----------------------------------------------------------------------

void Answer912(DefenseTrapCall& c) {
    // The computer wants something to gain and little to lose: the player must have at least one
    // card in these zones and the computer itself no more than one.
    if (!IsPlayers(c) && (CountMagicTraps(kPlayer) < 1 || CountMagicTraps(kOpponent) > 1)) return;
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    // The sweep covers zones 1 to 5 on both sides, including the zone of this card when it lies
    // there, so no separate UseUp follows.
    for (int side : {kPlayer, kOpponent})
        for (int zone = 1; zone <= 5; ++zone)
            if (Occupied(MagicTrapAt(side, zone))) DestroyMagicTrap(side, zone);
    RefreshBoard(Redraw::MagicTrapZones);
}

// An empty zone is ruled out first, so a position left over in an unoccupied slot cannot count as
// a defending monster.
bool DefendingAt(int side, int zone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return Occupied(m) && m.Position == 1;
}

void Answer642(DefenseTrapCall& c) {
    // The computer looks for at least one defending player monster before it offers the card. The
    // player has no such test and may spend it with nothing to remove.
    if (!IsPlayers(c)) {
        bool any = false;
        for (int zone = 1; zone <= 5; ++zone) any = any || DefendingAt(kPlayer, zone);
        if (!any) return;
    }
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    // Each zone is tested after the window, so a monster that changed position in an answer is
    // judged by where it stands now. The monsters are removed from the game rather than destroyed.
    for (int zone = 1; zone <= 5; ++zone)
        if (DefendingAt(c.attackingSide, zone)) RemoveMonsterFromGame(c.attackingSide, zone);
    UseUp(c);
}

// --- Destroying chosen monsters of the attacking side ------------------------------------------

// The attacking side's strongest monster in attack position, the lowest zone on a tie; the
// attacker itself when it shares that ATK.
int StrongestAttacking(const DefenseTrapCall& c) {
    // Zone 0 means none found yet. With 1800, 2500 and 2500 in zones 1 to 3, the strict comparison
    // settles on zone 2; if the attacker is the one in zone 3, the equal ATK then moves the choice
    // to 3.
    int best = 0;
    for (int zone = 1; zone <= 5; ++zone) {
        const MonsterSlot& m = MonsterAt(c.attackingSide, zone);
        if (!Occupied(m) || m.Position != 0) continue;
        if (best == 0 || m.CurrentAttack > MonsterAt(c.attackingSide, best).CurrentAttack)
            best = zone;
    }
    if (best != 0 && AttackerThere(c) &&
        AttackerOf(c).CurrentAttack == MonsterAt(c.attackingSide, best).CurrentAttack)
        best = AttackerZone(c);
    return best;
}

void Answer111(DefenseTrapCall& c) {
    if (!IsPlayers(c) && CountMonsters(kPlayer) < 1) return;
    if (!MayActivate(c) || !Propose(c, kTrapActivation)) return;
    EndsPass(c);
    if (!Unanswered(c)) return;
    // The choice is made after the window, so it reflects the field as the answers left it. With
    // no monster in attack position the result is 0: nothing is destroyed, but the card is still
    // spent.
    const int victim = StrongestAttacking(c);
    if (victim != 0) {
        Announce(MonsterAt(c.attackingSide, victim).CardNumber,
                 Whose(OtherOf(c)) + "Monster is destroyed!", "Effect");
        BeginActing(c);
        DestroyMonster(c.attackingSide, victim);
        EndActing(c);
    }
    UseUp(c);
}

// The filter for ChooseZone in 255: the attacker cannot be picked to fight itself, and empty zones
// are left out.
bool OtherThanAttacker(const DefenseTrapCall& c, int zone) {
    return zone != AttackerZone(c) && Occupied(MonsterAt(c.attackingSide, zone));
}

// The attacker fights another monster of its own side; every loss is its side's.
void FightOwnSide(const DefenseTrapCall& c, int chosen) {
    const int side = c.attackingSide;
    const MonsterSlot& m = MonsterAt(side, chosen);
    if (m.Position == 0) {
        // The difference is taken before anything is destroyed, since the slots may no longer hold
        // these monsters afterwards. ATK 1900 against 1500 destroys the chosen monster and costs
        // the side 400; 1500 against 1900 destroys the attacker and also costs 400; equal ATK
        // destroys both without damage.
        const int d = AttackerOf(c).CurrentAttack - m.CurrentAttack;
        if (d > 0) {
            DestroyMonster(side, chosen, Destroyed::ByBattle);
            InflictDamage(side, d, {.source = c.side, .unpreventable = true});
        } else if (d < 0) {
            DestroyMonster(side, AttackerZone(c), Destroyed::ByBattle);
            InflictDamage(side, -d, {.source = c.side, .unpreventable = true});
        } else {
            DestroyMonster(side, AttackerZone(c), Destroyed::ByBattle);
            DestroyMonster(side, chosen, Destroyed::ByBattle);
        }
        return;
    }
    // Against a defending monster a win deals no damage, and a loss costs Life Points without
    // destroying the attacker: 1500 against DEF 2000 costs 500. Equal values change nothing.
    const int d = AttackerOf(c).CurrentAttack - m.CurrentDefense;
    if (d > 0) {
        DestroyMonster(side, chosen, Destroyed::ByBattle);
    } else if (d < 0) {
        InflictDamage(side, -d, {.source = c.side, .unpreventable = true});
    }
}

void Answer255(DefenseTrapCall& c) {
    // Two monsters are needed on the computer's side, the attacker and one more for it to fight.
    // The sides are fixed here because the table gives this code no second handler.
    if (CountMonsters(kPlayer) < 1 || CountMonsters(kOpponent) < 2) return;
    if (!MayActivate(c) || !Propose(c, {})) return;
    if (!Unanswered(c)) return;
    const int chosen =
        ChooseZone(c.attackingSide, &OtherThanAttacker, c, "Choose this monster?", "Effect");
    // The attacker may have left during the window, in which case there is no fight. The attack is
    // stopped and the card spent either way.
    if (chosen != 0 && AttackerThere(c)) FightOwnSide(c, chosen);
    StopAttack();
    UseUp(c);
}

// --- Sacrifice and purge (248 strong monsters, 997 weak ones) ----------------------------------

bool Strong(const DefenseTrapCall& c) {
    return Rec(c).EffectCode == 248_fx;
}
// Whether an ATK passes the card's threshold: at least it for 248, at most for 997.
bool Passes(const DefenseTrapCall& c, int atk, int threshold) {
    // The threshold itself passes in both directions. With a threshold of 1500, code 248 catches
    // 1500 and 2000, and code 997 catches 1500 and 1000.
    return Strong(c) ? atk >= threshold : atk <= threshold;
}
// The own monster fit to be Sacrificed: the card's type, ATK on the far side of the threshold.
bool FitForPurge(const DefenseTrapCall& c, int zone) {
    // The Sacrifice lies on the opposite side of Param2 from what the purge catches: with Param2
    // at 1000, code 248 takes an own monster of 1000 or less, and 997 one of 1000 or more. A
    // monster at exactly that value is fit under both.
    const MonsterSlot& m = MonsterAt(c.side, zone);
    if (!Occupied(m) || m.MainType != Rec(c).Param1) return false;
    return Strong(c) ? m.CurrentAttack <= Rec(c).Param2 : m.CurrentAttack >= Rec(c).Param2;
}
// Takes any of the zone filters with the signature that ChooseZone also uses. Zones count from 1,
// so 0 is free to mean none and callers can test the result as a yes or no.
int FirstFit(const DefenseTrapCall& c, bool (*fits)(const DefenseTrapCall&, int)) {
    for (int zone = 1; zone <= 5; ++zone)
        if (fits(c, zone)) return zone;
    return 0;
}

void PurgeField(const DefenseTrapCall& c) {
    const int other = c.attackingSide;
    BeginActing(c);
    for (int zone = 1; zone <= 5; ++zone) {
        const MonsterSlot& m = MonsterAt(other, zone);
        if (!Occupied(m)) continue;
        // The player is shown each enemy monster, even those that survive, and Param2 decides. For
        // the computer, Param3 decides, and only the monsters about to be destroyed are announced.
        if (IsPlayers(c)) {
            Announce(m.CardNumber, "Your opponent's Monster is revealed.", "Reveal");
            if (Passes(c, m.CurrentAttack, Rec(c).Param2)) DestroyMonster(other, zone);
        } else if (Passes(c, m.CurrentAttack, Rec(c).Param3)) {
            Announce(m.CardNumber, "Your Monster is destroyed.", "Reveal");
            DestroyMonster(other, zone);
        }
    }
    EndActing(c);
}

void PurgeHand(const DefenseTrapCall& c) {
    const int other = c.attackingSide;
    const std::string text = IsPlayers(c) ? "Your opponent discards this card."
                             : Strong(c)  ? "Your discard discard this card."
                                          : "Your discard this card.";
    int position = 1;
    // The position moves on only when a card stays, because a discard brings the next card into
    // the same place. With two fitting cards at 1 and 2, both are taken at position 1; stepping on
    // each time would skip the second. The count is read anew for the same reason.
    while (position <= HandCount(other)) {
        const int card = HandPile(other)[position];
        // The class is tested before the ATK so that other cards are never measured against the
        // threshold. Hand cards are judged by the printed ATK from the card data, against Param2
        // for both sides.
        if (card > 0 && Card(card).Class == kClassMonster &&
            Passes(c, Card(card).Attack, Rec(c).Param2)) {
            const HeldCard held = HoldCard({other, PileKind::Hand, position});
            Announce(card, text, "Effect");
            DiscardHandCard(held);
        } else {
            ++position;
        }
    }
}

void SacrificeAndPurge(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || FirstFit(c, &FitForPurge) == 0) return;
    const int attackerAtk = AttackerOf(c).CurrentAttack;
    // The computer waits for an attacker that the purge on the field would catch, using the same
    // Param3. The player may use the card against any attacker.
    if (!IsPlayers(c) && !Passes(c, attackerAtk, Rec(c).Param3)) return;
    if (!MayActivate(c)) return;
    int chosen = 0;
    if (IsPlayers(c)) {
        if (!Propose(c, {})) return;
        chosen = ChooseZone(kPlayer, &FitForPurge, c, "Sacrifice this monster?", "Confirmation");
    } else {
        Propose(c, ThisCard("Activation", true));
        chosen = FirstFit(c, &FitForPurge);
    }
    // No fit monster stands any more when the Sacrifice is chosen: there is no price to pay, and
    // the card is spent without effect.
    if (chosen == 0) {
        UseUp(c);
        return;
    }
    if (!IsPlayers(c)) {
        MonsterAt(kOpponent, chosen).FaceDown = 0;
        RefreshBoard();
        Announce(MonsterAt(kOpponent, chosen).CardNumber, "Your opponent sacrifices this Monster.",
                 "Effect");
    }
    // The Sacrifice is the card's price, chosen as it is activated and held from then on.
    const HeldMonster sacrifice = HoldMonster(c.side, chosen);
    if (!Unanswered(c)) return;
    // An answer took the chosen monster away: the price is not paid (a monster brought into its
    // zone is not it), and the card is spent without effect.
    if (!sacrifice.Stands()) {
        UseUp(c);
        return;
    }
    // The order matters from here: the card is turned up, the Sacrifice paid, and only then are
    // the field and the hand purged. Each reads its threshold from the card's record, so UseUp
    // must stay last.
    KeepFaceUp(c);
    if (IsPlayers(c)) {
        DestroyMonster(kPlayer, chosen);
    } else {
        DestroyMonsterByEffect(kOpponent, chosen, Cause::ByEffect);
    }
    RefreshBoard(Redraw::MagicTrapZones);
    PurgeField(c);
    PurgeHand(c);
    DuelState& d = Duel();
    // There are four separate records, one for each mix of side and code, so a 248 and a 997 from
    // either side can run together. Entry 1 keeps the threshold and entry 2 is set to 3,
    // overwriting what an earlier use left there.
    Pair& virus = IsPlayers(c) ? (Strong(c) ? d.DrawVirusB : d.DrawVirusD)
                               : (Strong(c) ? d.DrawVirusA : d.DrawVirusC);
    virus[1] = Rec(c).Param2;
    virus[2] = 3;
    UseUp(c);
}

// --- Redirecting the attack ---------------------------------------------------------------------

bool LegalForRedirect(const DefenseTrapCall& c, int zone) {
    const MonsterSlot& m = MonsterAt(c.side, zone);
    // The answering card's own monster: destroyed in its window, another card Set into its zone
    // names none for it.
    const int card = c.card.card != 0 ? c.card.card : Rec(c).CardNumber;
    return FaceUp(m) && m.CardNumber == Card(card).Param1;
}

void Answer217(DefenseTrapCall& c) {
    // A redirection needs a second own monster besides the one under attack, so fewer than two
    // ends it at once.
    if (CountMonsters(c.side) < 2) return;
    const bool legal = FirstFit(c, &LegalForRedirect) != 0;
    if (!IsPlayers(c) && !legal) return;
    if (!MayActivate(c)) return;
    if (IsPlayers(c)) {
        if (!Propose(c, {})) return;
        if (!Unanswered(c)) return;
        // The player may offer the card without a legal monster, so the test is made here, after
        // the window. On failure the handler returns before the card is turned up or the attack
        // moved.
        if (FirstFit(c, &LegalForRedirect) == 0) {
            Announce(0, "You don't have a legal Monster on the Field.", "Can't");
            return;
        }
        // The card may have left its zone during the window; only a card still Set there is turned
        // face up.
        if (AnswerIsSet(c)) {
            KeepFaceUp(c);
            RefreshBoard(Redraw::MagicTrapZones);
        }
        const int zone =
            ChooseZone(kPlayer, &LegalForRedirect, c, "Choose this monster?", "Confirmation");
        if (zone != 0) Redirect(c, zone);
        return;
    }
    Propose(c, ThisCard("Effect", false));
    if (!Unanswered(c)) return;
    KeepFaceUp(c);
    RefreshBoard(Redraw::MagicTrapZones);
    // The zone is looked up again because an answer may have removed the monster found before the
    // offer. With none left, the attack stays on its first target.
    const int zone = FirstFit(c, &LegalForRedirect);
    if (zone == 0) return;
    Announce(MonsterAt(kOpponent, zone).CardNumber,
             "Your opponent chooses this Monster. (Slot" + std::to_string(zone) + ")", "Effect");
    Redirect(c, zone);
    EndsPass(c);
}

// The filter for 137: any own monster will do, face down or not, except the one already under
// attack.
bool OtherOwnMonster(const DefenseTrapCall& c, int zone) {
    return zone != TargetZone(c) && Occupied(MonsterAt(c.side, zone));
}

void Answer137(DefenseTrapCall& c) {
    if (CountMonsters(kPlayer) < 2) return;
    if (!MayActivate(c) || !Propose(c, {})) return;
    if (!Unanswered(c)) return;
    const int zone =
        ChooseZone(kPlayer, &OtherOwnMonster, c, "Change to this monster?", "Confirmation");
    if (zone != 0) Redirect(c, zone);
    UseUp(c);
}

// --- Changing battle positions -----------------------------------------------------------------

const Offer kQuietActivation{.title = "Trap Activation", .turnUp = false};

void Answer153(DefenseTrapCall& c) {
    if (CountMonsters(c.side) < 1 || !AnswerIsSet(c)) return;
    // The card is only for an attacked monster in defence position, as its effect is to turn that
    // monster to attack.
    if (!TargetThere(c) || TargetOf(c).Position != 1) return;
    if (!MayActivate(c) || !Propose(c, kQuietActivation)) return;
    if (!Unanswered(c)) return;
    if (!TargetThere(c)) {
        UseUp(c);
        return;
    }
    // The card is bound to the monster before the position is changed, and it stays on the field.
    // If the target has left during the window, the branch above spends it, since there is nothing
    // to bind to.
    KeepBound(c, TargetZone(c));
    TargetOf(c).Position = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

void Answer130(DefenseTrapCall& c) {
    if (CountMonsters(c.side) < 1 || !AnswerIsSet(c)) return;
    if (!MayActivate(c) || !Propose(c, kQuietActivation)) return;
    if (!Unanswered(c)) return;
    // The two halves are independent: the attacker is turned to defence if it still stands, even
    // when the own target is gone and the card has nothing to bind to.
    if (AttackerThere(c))
        SetMonsterPosition(c.attackingSide, AttackerZone(c), kDefencePosition, Changed::Forced);
    if (!TargetThere(c)) {
        UseUp(c);
        return;
    }
    KeepBound(c, TargetZone(c));
    RefreshBoard(Redraw::MagicTrapZones);
}

void Answer519(DefenseTrapCall& c) {
    if (CountMagicTraps(c.side) < 1 || !AnswerIsSet(c) || !FaceUp(AttackerOf(c))) return;
    if (!MayActivate(c) || !Propose(c, kQuietActivation)) return;
    // The window is opened with the class for magic cards rather than the default, so the answers
    // are told what kind of card they face.
    if (!Unanswered(c, kClassMagic)) return;
    if (AttackerThere(c)) {
        // The attacker is turned face down first and then forced into defence position, so it is
        // already hidden when the position change is handled.
        AttackerOf(c).FaceDown = 1;
        SetMonsterPosition(c.attackingSide, AttackerZone(c), kDefencePosition, Changed::Forced);
    }
    UseUp(c);
}

void Answer271(DefenseTrapCall& c) {
    const Offer offer{.announcement = Announcement::This, .title = "Trap Card"};
    if (!MayActivate(c) || !Propose(c, offer)) return;
    if (!Unanswered(c)) return;
    for (int zone = 1; zone <= 5; ++zone) {
        const MonsterSlot& m = MonsterAt(c.attackingSide, zone);
        // Face-down monsters are left alone. The new position is worked out from the present one
        // for each monster, so a mixed field swaps: one in attack goes to defence and one in
        // defence goes to attack.
        if (FaceUp(m))
            SetMonsterPosition(c.attackingSide, zone,
                               m.Position == kAttackPosition ? kDefencePosition : kAttackPosition,
                               Changed::Forced);
    }
    if (!IsPlayers(c)) StopAttack();
    UseUp(c);
}

// One face-up own monster whose name contains TextParam1 is enough, and the search stops at the
// first.
bool OwnFaceUpNamed(const DefenseTrapCall& c) {
    for (int zone = 1; zone <= 5; ++zone) {
        const MonsterSlot& m = MonsterAt(c.side, zone);
        if (FaceUp(m) && NameContains(Card(m.CardNumber), Rec(c).TextParam1)) return true;
    }
    return false;
}

void Answer290(DefenseTrapCall& c) {
    if (!AnswerIsSet(c) || !OwnFaceUpNamed(c)) return;
    if (!MayActivate(c) ||
        !Propose(c, {.announcement = Announcement::This, .title = "Trap Card", .turnUp = false}))
        return;
    if (!Unanswered(c)) return;
    const int loss = Rec(c).Param1;
    // Each monster on the attacking side is brought face up into attack position, and the loss
    // goes into its bonus for the turn. With a loss of 500, a bonus of 300 becomes -200; a bonus
    // of -32500 stops at -32768.
    for (int zone = 1; zone <= 5; ++zone) {
        MonsterSlot& m = MonsterAt(c.attackingSide, zone);
        if (!Occupied(m)) continue;
        m.Position = 0;
        m.FaceDown = 0;
        // A 16-bit cell: a large loss stops at its floor instead of wrapping round.
        m.TurnAttackBonus = std::clamp(m.TurnAttackBonus - loss, -32768, 32767);
    }
    RefreshBoard();
    // Set after the positions, when the attacking side's monsters all stand in attack position. As
    // with the other flags here, -1 stands for on.
    Duel().MustAttack = -1;
    UseUp(c);
}

// --- The lasting card read by other rules ------------------------------------------------------

void Answer859(DefenseTrapCall& c) {
    if (!AnswerIsSet(c)) return;
    // The two sides are tested differently: the player goes through MayActivate, while the
    // computer only needs a monster of its own on the field.
    if (IsPlayers(c) ? !MayActivate(c) : CountMonsters(kOpponent) < 1) return;
    if (!Propose(c, ThisCard("Card Activation", false))) return;
    if (!Unanswered(c, Card(Rec(c).CardNumber).Class)) return;
    KeepFaceUp(c);
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- Mass destruction -------------------------------------------------------------------------

bool HoldsKeyCard(const DefenseTrapCall& c, int zone) {
    // Accepts a monster that counts as the key card, where the next filter insists on the very
    // number. In 1004 the computer uses only the strict one.
    const MonsterSlot& m = MonsterAt(c.side, zone);
    return Occupied(m) && CountsAsCard(m.CardNumber, Rec(c).Param1);
}
bool HoldsExactKeyCard(const DefenseTrapCall& c, int zone) {
    return Occupied(MonsterAt(c.side, zone)) && MonsterAt(c.side, zone).CardNumber == Rec(c).Param1;
}

void Answer1004(DefenseTrapCall& c) {
    const int key = Rec(c).Param1;
    const int discards = Rec(c).Param2;
    if (!AnswerIsSet(c) || HandCount(c.side) < discards) return;
    // The player needs the key card face up. The computer needs the exact card and at least two
    // player monsters, so it does not pay this price for a single attacker.
    if (IsPlayers(c) ? !IsFaceUpOnField(kPlayer, key)
                     : FirstFit(c, &HoldsExactKeyCard) == 0 || CountMonsters(kPlayer) < 2)
        return;
    if (!MayActivate(c) || !Propose(c, ThisCard("Card Activation", false))) return;
    int chosen = 0;
    // Discards and Sacrifice are both paid before the response window. The computer's Sacrifice is
    // looked up again after its discards, and its number is announced while the monster still
    // stands.
    if (IsPlayers(c)) {
        for (int k = 0; k < discards; ++k) ShowDiscardFormForCost();
        // A monster that only counts as the key card may be given when no zone holds the card
        // itself.
        chosen = ChooseZone(kPlayer,
                            FirstFit(c, &HoldsExactKeyCard) ? &HoldsExactKeyCard : &HoldsKeyCard, c,
                            "Choose this card?", "Confirmation");
    } else {
        int n = discards;
        OppDiscardCards(n);
        chosen = FirstFit(c, &HoldsExactKeyCard);
        Announce(MonsterAt(kOpponent, chosen).CardNumber, "Your opponent chooses this card.",
                 "Effect");
    }
    if (chosen != 0) DestroyMonsterByEffect(c.side, chosen, Cause::ByEffect);
    CheckTrapResponse(OtherSide(c.side), Card(Rec(c).CardNumber).Class, 0);
    // Negated: the discards and the Sacrifice are spent, and the card stays where it is.
    if (Duel().EffectNegated != 0) return;
    const int other = c.attackingSide;
    long long total = 0;
    for (int zone = 1; zone <= 5; ++zone) {
        // Face-down monsters are neither destroyed nor counted. ATK and effect code must be read
        // before DestroyMonster, because afterwards the slot may no longer hold that monster.
        const MonsterSlot& m = MonsterAt(other, zone);
        if (!FaceUp(m)) continue;
        total += m.CurrentAttack;
        OfferSummonFromHandOrDeck(other, m.EffectCode, Pairs::Count);
        DestroyMonster(other, zone);
    }
    // Five ATKs can pass what a 16-bit cell holds; the damage stops there instead of wrapping.
    InflictDamage(other, static_cast<int>(std::min<long long>(total, 32767)), {.source = c.side});
    UseUp(c);
    // The loop only counted the possible summons; they are offered here, once the field is
    // cleared, the damage dealt and the card spent, so a newly summoned monster cannot be caught
    // by the same sweep.
    OfferSummonFromHandOrDeck(other, 0, Pairs::Offer);
}

// --- Sacrifice and Special Summon (1252 also from the Cemetery) --------------------------------

bool FitForSummonSacrifice(const DefenseTrapCall& c, int zone) {
    const MonsterSlot& m = MonsterAt(c.side, zone);
    return Occupied(m) && CountsAsCard(m.CardNumber, Rec(c).Param2);
}

// Where the summoned card comes from.
enum class Pile { None, Hand, Deck, Cemetery };

// Asks for hand, then deck, then Cemetery, and only about piles that hold the card. Refusing all
// of them leads back to the first question, so a player who holds the card somewhere cannot leave
// without a summon.
Pile PlayerPile(int card, bool cemeteryToo) {
    // The questions come round again until one is accepted; with the card in none of the piles
    // there is nothing to accept and no summon.
    for (;;) {
        bool any = false;
        if (FindInHand(kPlayer, card) > 0) {
            any = true;
            if (AskYesNo(card, "Would you like to Special Summon this card from your hand?",
                         "Confirmation"))
                return Pile::Hand;
        }
        if (FindInDeck(kPlayer, card) > 0) {
            any = true;
            if (AskYesNo(card, "Would you like to Special Summon this card from your deck?",
                         "Confirmation"))
                return Pile::Deck;
        }
        if (cemeteryToo && FindInCemetery(kPlayer, card) > 0) {
            any = true;
            if (AskYesNo(card, "Would you like to Special Summon this card from your Cemetery?",
                         "Confirmation"))
                return Pile::Cemetery;
        }
        if (!any) return Pile::None;
    }
}

// The computer takes the first pile that holds the card, in the order deck, Cemetery, hand, so a
// copy in hand is used last.
Pile OppPile(int card, bool cemeteryToo) {
    if (FindInDeck(kOpponent, card) > 0) {
        Announce(card, "Your opponent Special Summons this card from his or her deck.",
                 "Special Summon");
        return Pile::Deck;
    }
    if (cemeteryToo && FindInCemetery(kOpponent, card) > 0) {
        Announce(card, "Your opponent Special Summons this card from his or her Cemetery.",
                 "Special Summon");
        return Pile::Cemetery;
    }
    if (FindInHand(kOpponent, card) > 0) {
        Announce(card, "Your opponent Special Summons this card from his or her hand.",
                 "Special Summon");
        return Pile::Hand;
    }
    return Pile::None;
}

void SacrificeAndSummon(DefenseTrapCall& c) {
    // The two codes differ only in this: 1252 may also fetch the card from the Cemetery, 1256 only
    // from hand or deck.
    const bool cemeteryToo = Rec(c).EffectCode == 1252_fx;
    const int needed = Rec(c).Param1;
    const int card = Rec(c).Param3;
    int fitting = 0;
    // Param1 is how many monsters must be given and Param2 what they must count as. With Param1 at
    // 2 and one fitting monster, the card is not offered.
    for (int zone = 1; zone <= 5; ++zone) fitting += FitForSummonSacrifice(c, zone) ? 1 : 0;
    if (!AnswerIsSet(c) || fitting < needed) return;
    if (!Propose(c, ThisCard("Card Activation", false))) return;
    for (int k = 0; k < std::min(fitting, needed); ++k) {
        int zone = 0;
        if (IsPlayers(c)) {
            zone = ChooseZone(kPlayer, &FitForSummonSacrifice, c, "Sacrifice this card?",
                              "Confirmation");
        } else {
            zone = FirstFit(c, &FitForSummonSacrifice);
            if (zone != 0)
                Announce(MonsterAt(kOpponent, zone).CardNumber,
                         "Your opponent sacrifices this card!", "Effect");
        }
        // The fitting monsters are looked up again for each Sacrifice, and the loop ends early
        // when none is picked, so zone 0 never reaches the destruction.
        if (zone == 0) break;
        DestroyMonsterByEffect(c.side, zone, Cause::ByEffect);
    }
    // With no free zone the card would have nowhere to go; it stays in its pile.
    const Pile pile = FindFreeMonsterSlot(c.side) == 0 ? Pile::None
                      : IsPlayers(c)                   ? PlayerPile(card, cemeteryToo)
                                                       : OppPile(card, cemeteryToo);
    if (pile != Pile::None) {
        // The entry found may only count as the card; that entry is the one summoned.
        int found = 0;
        // In each case the entry is read before it is taken out, since its position means nothing
        // once the pile has changed. The card leaves its pile before it is placed, so it is never
        // in both at once.
        switch (pile) {
            case Pile::Hand: {
                const int at = FindInHand(c.side, card);
                found = HandPile(c.side)[at];
                TakeOutNow(HoldCopy(found, {c.side, PileKind::Hand, at}));
                break;
            }
            case Pile::Deck: {
                const int at = FindInDeck(c.side, card);
                found = DeckPile(c.side)[at];
                TakeOutNow(HoldCopy(found, {c.side, PileKind::Deck, at}));
                break;
            }
            default: {
                const int at = FindInCemetery(c.side, card);
                found = CemeteryPile(c.side)[at];
                TakeOutNow(HoldCopy(found, {c.side, PileKind::Cemetery, at}));
                break;
            }
        }
        PlaceMonster(c.side, found,
                     {.position = ChooseDefenseMode(c.side, found), .summonKind = kSummonOther});
        // Only a search of the deck is followed by a shuffle, and it comes after the card has been
        // taken out, so the position found stays valid until then.
        if (pile == Pile::Deck) ShuffleDeck(c.side);
    }
    // This is set even when no card was summoned, because the Sacrifices have been made by then.
    Duel().Battle.AttackNotCounted = -1;
    RefreshBoard(Redraw::MagicTrapZones);
}

// --- The name-keyword card ----------------------------------------------------------------------

void Answer1328(DefenseTrapCall& c) {
    // The attacked monster must be face up with a name containing TextParam1; both are checked
    // before the offer.
    if (!MayActivate(c) || !AnswerIsSet(c) || !FaceUp(TargetOf(c))) return;
    if (!NameContains(Card(TargetOf(c).CardNumber), Rec(c).TextParam1)) return;
    if (!Propose(c, ThisCard("Card Activation", false))) return;
    // The slot number must be set before the call, as it is not among the arguments. The attacked
    // monster's zone is passed along, and the rest of the effect is left to resolveMTEffect.
    Duel().CurrentMTSlot = c.zone;
    resolveMTEffect(c.side, Rec(c).CardNumber, TargetZone(c), 0, 0, 0);
}

}  // namespace

// The first handler of each entry is for the player's answers, the second for the computer's.
// Codes 137 and 255 work on the player's side by name, so their second entry is null. A new code
// must lie between the two bounds given first, and one that shares a handler must be told apart
// inside it, as Strong does for 248 and 997.
FxRange<DefenseTrapHandler> DefenseTrapCodes0001To1568() {
    return {"defence traps 1-1568",
            1_fx,
            1568_fx,
            {
                {39_fx, &Answer39, &Answer39},
                {81_fx, &Answer81, &Answer81},
                {111_fx, &Answer111, &Answer111},
                {116_fx, &Answer116, &Answer116},
                {130_fx, &Answer130, &Answer130},
                {137_fx, &Answer137, nullptr},
                {149_fx, &Answer149, &Answer149},
                {153_fx, &Answer153, &Answer153},
                {178_fx, &BindToAttacker, &BindToAttacker},
                {191_fx, &Answer191, &Answer191},
                {194_fx, &Answer194, &Answer194},
                {217_fx, &Answer217, &Answer217},
                {248_fx, &SacrificeAndPurge, &SacrificeAndPurge},
                {255_fx, &Answer255, nullptr},
                {271_fx, &Answer271, &Answer271},
                {290_fx, &Answer290, &Answer290},
                {310_fx, &Answer310, &Answer310},
                {336_fx, &Answer336, &Answer336},
                {427_fx, &BindToAttacker, &BindToAttacker},
                {439_fx, &BindToAttacker, &BindToAttacker},
                {519_fx, &Answer519, &Answer519},
                {542_fx, &Answer542, &Answer542},
                {615_fx, &Answer615, &Answer615},
                {642_fx, &Answer642, &Answer642},
                {671_fx, &Answer671, &Answer671},
                {767_fx, &Answer767, &Answer767},
                {800_fx, &Answer800, &Answer800},
                {859_fx, &Answer859, &Answer859},
                {862_fx, &Answer862, &Answer862},
                {912_fx, &Answer912, &Answer912},
                {983_fx, &Answer983, &Answer983},
                {997_fx, &SacrificeAndPurge, &SacrificeAndPurge},
                {1004_fx, &Answer1004, &Answer1004},
                {1058_fx, &Answer1058, &Answer1058},
                {1059_fx, &Answer1059, &Answer1059},
                {1090_fx, &Answer1090, &Answer1090},
                {1143_fx, &Answer1143, &Answer1143},
                {1210_fx, &Answer1210, &Answer1210},
                {1252_fx, &SacrificeAndSummon, &SacrificeAndSummon},
                {1256_fx, &SacrificeAndSummon, &SacrificeAndSummon},
                {1328_fx, &Answer1328, &Answer1328},
                {1458_fx, &Answer1458, &Answer1458},
            }};
}

}  // namespace vantor::battle
