// The computer's Main Phase 1, from the instant-win piece back from the Cemetery to the cards
// that change the position of the player's monsters, with the card-play families between.
#include <string>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"

namespace vantor {
namespace {

// Carries out steps 12 to 22 of the computer's Main Phase 1 in the order of the table at the end.
// Most steps scan the hand for one effect code, test cost and target, and pass the effect as a
// callback to a play helper; the others hand over to a whole family of card plays. A scan callback
// returns false to leave a card and true once it has acted. The steps keep no variables between
// them: each reads hand, zones and Life Points afresh, so what one step changes the next one sees.
std::string NameOf(const MonsterSlot& m) {
    return Card(m.CardNumber).Name;
}

void AfterHandPlay() {
    ShowOppHandDebug();
    RefreshBoard();
}

// The piece nearest the top of the Cemetery's pile (the one sent there last) comes back.
void Step12PieceFromCemetery() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 1044_fx || !OppGateOpen(card)) return false;
        int piece = 0;
        for (int i = 1; i <= Duel().OppCemeteryCount; ++i) {
            // Later matches overwrite earlier ones, so the loop ends with the highest position,
            // the top of the pile; 0 means that no piece lies there.
            if (IsOmbrakPiece(Duel().OppCemetery[i])) piece = i;
        }
        // The cost may be at most two thirds of the Life Points: a cost of 2000 gives 6000 against
        // twice the Life Points, so 3000 is just enough and 2999 is not. The products are taken in
        // long long so that they cannot overflow an int.
        if (piece == 0 || 3LL * c.Param1 > 2LL * Duel().OppLP) return false;
        OppPlayCostFirst(p, c.Param1, [] {
            DuelState& d = Duel();
            int k = 0;
            // Searched again because the Cemetery may have changed since the test above; the
            // position found there is not carried over. If no piece is left, the card is spent for
            // nothing.
            for (int i = 1; i <= d.OppCemeteryCount; ++i) {
                if (IsOmbrakPiece(d.OppCemetery[i])) k = i;
            }
            if (k == 0) return;
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, k});
            Announce(chosen.card, "Your opponent chooses this card.", "Effect");
            MoveCard(chosen, {kOpponent, Landing::Hand});
        });
        return true;
    });
}

void Step13SetCards() {
    oppActivateSetCards();
}

void Step14RevealPlayersMonsters() {
    // With no monsters on the player's side there is nothing to reveal, and the hand is not looked
    // at.
    if (CountMonsters(kPlayer) == 0) return;
    ScanOppHand(1, ScanEnd::AtFirstAction, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).Class != kClassMagic || Card(card).EffectCode != 228_fx) return false;
        if (!OppGateOpen(card)) return false;
        OppPlay(p, {.title = "Magic Card"}, [] {
            for (int z = 1; z <= 5; ++z) {
                MonsterSlot& m = MonsterAt(kPlayer, z);
                // Each zone is read when its turn comes, since the effect of a monster revealed
                // earlier may have emptied or filled it.
                if (m.CardNumber == 0 || m.FaceDown != 1) continue;
                // Turned up before its effects run, so that they find the monster already face up.
                m.FaceDown = 0;
                ReverseEffects(kPlayer, m.CardNumber, m.EffectCode, 0, z, m.CardNumber);
            }
        });
        AfterHandPlay();
        return true;
    });
}

// Both sides lose Param1 per monster of their own, the amounts fixed before the card is shown.
void Step15DamageByMonsterCount() {
    ScanOppHand(2, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.Class != kClassMagic || c.EffectCode != 50_fx || !OppGateOpen(card)) return false;
        const int own = CountMonsters(kOpponent), players = CountMonsters(kPlayer);
        // The computer keeps a margin of three times its own loss: with two monsters and a Param1
        // of 500 it loses 1000 and needs at least 3000 Life Points. With no monster of its own it
        // risks nothing, but if both fields are empty the card would do nothing and stays in the
        // hand.
        if (Duel().OppLP < 3LL * own * c.Param1 || own + players == 0) return false;
        const int toPlayer = players * c.Param1, toSelf = own * c.Param1;
        OppPlay(p, {.title = "Magic Card"}, [=] {
            InflictDamage(kPlayer, toPlayer, {.source = kOpponent});
            InflictDamage(kOpponent, toSelf, {.source = kOpponent});
        });
        AfterHandPlay();
        return true;
    });
}

// The Sacrifice the 379 monster takes next: the last face-down monster, else the first face-up
// one with some ATK.
int NextPlayerSacrifice() {
    int choice = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (m.CardNumber == 0) continue;
        if (m.FaceDown == 1) {
            // Overwrites any earlier choice, so a face-down monster goes before a face-up one
            // wherever it stands: face up in zone 1 and face down in zones 2 and 4 gives zone 4.
            choice = z;
        } else if (m.CurrentAttack > 0 && choice == 0) {
            choice = z;
        }
    }
    return choice;
}

// Uses the same test as NextPlayerSacrifice, and the two must stay alike: otherwise the step could
// start on Sacrifices that the choice then never offers. A face-up monster with 0 ATK counts in
// neither.
int PlayerSacrificesAvailable() {
    int n = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (m.CardNumber != 0 && (m.FaceDown == 1 || m.CurrentAttack > 0)) ++n;
    }
    return n;
}

// The monster that takes the player's Sacrifices and stands on the player's field. It is
// played only when every Sacrifice it asks for can be made.
void Step16MonsterForThePlayer() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        DuelState& d = Duel();
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        // The summon uses up the computer's Normal Summon of the turn: it must still be unused
        // here, and it is marked as used once the monster has been placed.
        if (d.OppNormalSummoned != 0 || c.EffectCode != 379_fx) return false;
        // Param1 is the number of Sacrifices. With Param1 at 2 and three monsters, two of them
        // face up with 0 ATK, the first test passes but only one Sacrifice is available, so the
        // card stays.
        if (CountMonsters(kPlayer) < c.Param1 || PlayerSacrificesAvailable() < c.Param1) {
            return false;
        }
        int made = 0;
        for (int i = 0; i < c.Param1; ++i) {
            // Chosen anew in every round, because each destruction, and whatever it sets off,
            // changes the field.
            const int z = NextPlayerSacrifice();
            if (z == 0) break;
            const int gone = MonsterAt(kPlayer, z).CardNumber;
            Announce(0, "Your opponent sacrifices your " + Card(gone).Name + "!", "Sacrifice");
            DestroyMonster(kPlayer, z);
            // A Sacrifice counts only if the zone no longer holds the same card number, so a
            // monster that survived the attempt leaves the total short.
            if (MonsterAt(kPlayer, z).CardNumber != gone) ++made;
        }
        if (made < c.Param1 || FindFreeMonsterSlot(kPlayer) == 0) return false;
        // What the destroyed Sacrifices set off may have moved the hand, or taken the card.
        const HeldCard held = OppHandCopy(p, card);
        // The card is gone from where it was held, so there is nothing to place. The answer is
        // still true, since Sacrifices were made and the hand may have changed.
        if (WhereNow(held) == 0) return true;
        Announce(card, "Your opponent Special Summons this Monster to your Field!", "Effect");
        // The monster stands in the player's zone but is marked as belonging to the other side.
        PlaceFrom(kPlayer, held, {.owner = kOwnedByOtherSide});
        AfterHandPlay();
        d.OppNormalSummoned = 1;
        return true;
    });
}

void Step17DestroyMonsterCards() {
    oppDestroyMonsterCards();
}

// The player's strongest face-up attacker: the higher DEF on equal ATK, the lower zone on a tie.
int StrongestPlayerAttacker() {
    int best = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        // Position 0 is attack position, the value Step20DefenceToAttack writes. Monsters in
        // defence or face down are passed over.
        if (m.CardNumber == 0 || m.Position != 0 || m.FaceDown != 0) continue;
        if (best == 0) {
            best = z;
            continue;
        }
        const MonsterSlot& b = MonsterAt(kPlayer, best);
        // Both comparisons are strict, so an equal monster in a later zone does not take over:
        // 1800/1000 in zone 1 and 1800/1200 in zones 3 and 5 gives zone 3.
        if (m.CurrentAttack > b.CurrentAttack ||
            (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense > b.CurrentDefense)) {
            best = z;
        }
    }
    return best;
}

void Step18HalveAttack() {
    ScanOppHand(1, ScanEnd::AtFirstAction, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).Class != kClassMagic || Card(card).EffectCode != 656_fx) return false;
        // A 769 effect among the player's monsters keeps the card in the hand, whatever targets
        // there are.
        if (!OppGateOpen(card) || IsEffectOnField(kPlayer, 769_fx, kZoneMonsters)) return false;
        const int target = StrongestPlayerAttacker();
        if (target == 0) return false;
        OppPlayAgainst(p, {.title = "Magic Card"}, target, [target] {
            MonsterSlot& m = MonsterAt(kPlayer, target);
            Announce(0, "Your " + NameOf(m) + " is affected!", "Effect");
            // Half of the base ATK is taken off the bonus for the turn, not off the current ATK:
            // with a base of 2400 and a bonus of 500 the bonus becomes -700.
            m.TurnAttackBonus -= HalfToEven(m.BaseAttack);
            RefreshBoard();
        });
        return true;
    });
}

void Step19RemovalAndContinuousCards() {
    oppDestroyMagicTrapCards();
    oppContinuousCards();
}

// The first of the player's monsters the card may target and whose position it would turn.
int PositionTarget(int card, int fromPosition) {
    for (int z = 1; z <= 5; ++z) {
        if (!CanTargetMonster(kPlayer, z, Card(card).Class, kOpponent)) continue;
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (m.CardNumber == 0 || m.Position != fromPosition) continue;
        // A monster is worth turning only if it ends up on its lower value. In defence (1) an
        // 800/2000 monster qualifies, in attack (0) a 2000/800 one; with both values equal it is
        // left alone.
        const bool weakerSide = fromPosition == 1 ? m.CurrentAttack < m.CurrentDefense
                                                  : m.CurrentDefense < m.CurrentAttack;
        if (weakerSide) return z;
    }
    return 0;
}

void AfterPositionCard() {
    RefreshBoard();
    ShowOppHandDebug();
}

void Step20DefenceToAttack() {
    if (CountMonsters(kPlayer) == 0) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).Class != kClassMagic || Card(card).EffectCode != 15_fx) return false;
        if (!OppGateOpen(card)) return false;
        const int target = PositionTarget(card, 1);
        if (target == 0) return false;
        // Remembers which monster was aimed at, not just the zone, so the later Stands() tests can
        // tell it from a newcomer.
        const AimedMonster aimed = AimAt(kPlayer, target);
        // The change is announced before the player may answer it.
        Announce(card, "Your opponent plays this card!", "Magic Card");
        Announce(aimed.card, "Your Monster changes to Attack mode!", "Effect");
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        // The targeted monster answers even a negated card; one that came into its zone
        // meanwhile was never aimed at.
        const bool negated = Duel().EffectNegated != 0;
        const bool answered = aimed.Stands() && TargetedResponses(kPlayer, target);
        // Stands() is asked a second time because the monster's own response may have removed it
        // from the zone.
        if (!answered && !negated && aimed.Stands()) {
            MonsterSlot& m = MonsterAt(kPlayer, target);
            // Position and face are both set before the reverse effects run, so the effect meets
            // the monster as it will stay.
            m.Position = 0;
            if (m.FaceDown == 1) {
                m.FaceDown = 0;
                ReverseEffects(kPlayer, m.CardNumber, m.EffectCode, 0, target, m.CardNumber);
            }
        }
        // Reached on every path: the card is spent whether the position changed, the monster
        // answered or the play was negated.
        OppHandCardToCemetery(p, card);
        AfterPositionCard();
        return true;
    });
}

void Step21AttackToDefence() {
    if (CountMonsters(kPlayer) == 0) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).Class != kClassMagic || Card(card).EffectCode != 14_fx) return false;
        if (!OppGateOpen(card)) return false;
        const int target = PositionTarget(card, 0);
        if (target == 0) return false;
        // The number is kept from before the play, for the text shown with the card and for the
        // message inside the effect.
        const int aimed = MonsterAt(kPlayer, target).CardNumber;
        const std::string text =
            "Your opponent plays this card! Your " + Card(aimed).Name + " changes to Defense mode!";
        OppPlayAgainst(p, {.text = text, .title = "Magic Card"}, target, [target, aimed] {
            MonsterSlot& m = MonsterAt(kPlayer, target);
            // Tested before the general case, because the lines below it would put this monster
            // into defence.
            if (m.EffectCode == 514_fx && m.FaceDown == 1) {
                // Its own effect keeps it in attack position; it only turns face up.
                m.FaceDown = 0;
                RefreshBoard();
                Announce(aimed, "Your Monster's effect is activated!", "Can't");
                return;
            }
            m.FaceDown = 0;
            SetMonsterPosition(kPlayer, target, kDefencePosition, Changed::Forced);
        });
        AfterPositionCard();
        return true;
    });
}

void Step22HandAndControlCards() {
    oppForceDiscardCards();
    oppControlCards();
}

// The order here is the order of play. Removal comes before the position cards, for example, so
// those choose among the monsters that are left.
constexpr void (*kRecoverySteps[])() = {
    Step12PieceFromCemetery,     Step13SetCards,
    Step14RevealPlayersMonsters, Step15DamageByMonsterCount,
    Step16MonsterForThePlayer,   Step17DestroyMonsterCards,
    Step18HalveAttack,           Step19RemovalAndContinuousCards,
    Step20DefenceToAttack,       Step21AttackToDefence,
    Step22HandAndControlCards,
};

}  // namespace

void OppMainPhase1Recovery() {
    RunMainPhase1Steps(kRecoverySteps);
}

}  // namespace vantor
