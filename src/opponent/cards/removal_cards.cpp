// Magic, Trap and monster cards with which the computer removes the player's cards.
#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/tail_steps.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

// Plays with which the computer opponent destroys the player's cards or, in one case, sends a
// Magic or Trap card back to a hand. Two block lists at the end pair effect codes with the plays,
// and the two opp functions run the matching tables. Most plays scan the computer's hand with a
// callback that answers false to pass over a position and true once it has played the card there;
// two others walk the computer's own field zones. A typical play checks its conditions, picks a
// target, announces, opens the player's response window, applies the effect if it was not negated
// and sends the card to the Cemetery. Answers can change hand and field through the shared duel
// state, so card numbers and aimed targets are recorded before the window opens.
const std::string kPlays = "Your opponent plays this card!";
const std::string kActivates = "Your opponent activates this card!";
constexpr int kWithoutRetry = 1;

// The card at the hand position passes the gate and carries the code (and, when cls is not 0,
// the class).
bool Playable(int position, int code, int cls = kClassMagic) {
    // The gate is asked before the record is read, so a refused card fails whatever its code. The
    // default class demands a Magic card; the plays for codes 790, 975, 815 and 325 pass 0 and
    // accept a card of any class with that code.
    const int card = OppHandCardAt(position);
    if (!OppGateOpen(card)) return false;
    const CardRecord& r = Card(card);
    return r.EffectCode == code && (cls == 0 || r.Class == cls);
}

// The player's window for the card; true when it was not negated. armedCode is known to the
// window's answering cards while it is open.
bool Unanswered(int kind, int armedCode = 0) {
    // The code is armed only around the call and put back to 0 afterwards, otherwise a later
    // window would still see it. The verdict comes from a shared duel field, so callers act on the
    // returned bool or keep it in a local.
    Duel().PendingEffect.ArmedCode = armedCode;
    CheckTrapResponse(kPlayer, kind, 0);
    Duel().PendingEffect.ArmedCode = 0;
    return Duel().EffectNegated == 0;
}

// Compares card numbers in face-up zones only, so a Set copy does not count. The zone found is not
// reserved: if two parameters of a card named the same monster, a single copy would satisfy both
// tests.
bool OwnFaceUpCard(int card) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (FaceUp(m) && m.CardNumber == card) return true;
    }
    return false;
}

// A card lying in a monster zone whose printed class is Trap. Occupancy is tested first, so the
// record is never looked up for an empty zone.
bool IsTrapMonster(const MonsterSlot& m) {
    return Occupied(m) && Card(m.CardNumber).Class == kClassTrap;
}

// The card shown for a monster: its back while it lies face down.
int Shown(const MonsterSlot& m) {
    return m.FaceDown != 0 ? -1 : m.CardNumber;
}

// Every monster of the side is destroyed, each first reported to the summon hook.
void DestroyEveryMonster(int side) {
    // The report reads the effect code from the slot, so it has to come before DestroyMonster.
    // Here the hook is called with Pairs::Count for each monster; every caller follows up with
    // Pairs::Offer once the destruction is over.
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (!Occupied(m)) continue;
        OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
        DestroyMonster(side, s);
    }
}

// Covers zones 1 to 5 only. The field card has its own slot and survives this; DestroyFieldCardOf
// handles it.
void DestroyEveryMagicTrap(int side) {
    for (int s = 1; s <= 5; ++s)
        if (Occupied(MagicTrapAt(side, s))) DestroyMagicTrap(side, s);
}

// Both sides share one field card slot, with Owner 1 for the player and 0 for the computer.
// Nothing happens when the slot is empty or the card belongs to the other side.
void DestroyFieldCardOf(int side) {
    const FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo > 0 && f.Owner == (side == kPlayer ? 1 : 0))
        DestroyMagicTrap(side, kFieldCardSlot);
}

bool PlayerOwnsFieldCard() {
    return Duel().FieldCard.CardNo > 0 && Duel().FieldCard.Owner == 1;
}

// Highest current ATK, then DEF, then the lowest zone, among the player's monsters `fits`
// accepts; 0 for none.
int Strongest(const std::function<bool(int slot)>& fits) {
    // `fits` is asked exactly once per zone, in order from 1 to 5, and before the slot is read,
    // because asking may itself change the board. With ATK/DEF 1800/1000, 1800/1200 and 1800/1200
    // in zones 1 to 3, zone 2 replaces zone 1 on DEF and zone 3 only ties, so the answer is 2.
    int best = 0;
    for (int s = 1; s <= 5; ++s) {
        if (!fits(s)) continue;
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (best != 0) {
            const MonsterSlot& b = MonsterAt(kPlayer, best);
            if (m.CurrentAttack < b.CurrentAttack) continue;
            if (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense <= b.CurrentDefense)
                continue;
        }
        best = s;
    }
    return best;
}

// The played card against one monster of the player's: announced, the window, the monster's
// own answer, the effect, and the card to the Cemetery.
void PlayAgainst(int position, const std::string& title, int target,
                 const std::function<void()>& showTarget, const std::function<void()>& effect) {
    // Card and aim are both taken before the announcement. After the window the hand position may
    // hold another card and the target zone another monster.
    const int card = OppHandCardAt(position);
    const AimedMonster aimed = AimAt(kPlayer, target);
    Announce(card, kPlays, title);
    if (showTarget) showTarget();
    // The result is kept in a local because the monster's own answer comes next, and that is asked
    // even when the card was negated.
    const bool open = Unanswered(kClassMagic);
    // A monster that came into the zone meanwhile was never aimed at.
    const bool answered = aimed.Stands() && TargetedResponses(kPlayer, target);
    // The aim is tested a second time because the monster's own answer may have taken it out of
    // its zone. Whether or not the effect runs, the card is spent.
    if (open && !answered && aimed.Stands()) effect();
    // The answers may have moved the hand under the played card.
    OppHandCardToCemetery(position, card);
}

// Reads the name from the zone, so it must be called before DestroyMonster.
void AnnounceDestroyed(int target) {
    Announce(0, "Your " + CardName(MonsterAt(kPlayer, target).CardNumber) + " is destroyed!",
             "Effect");
}

// --- oppDestroyMonsterCards --------------------------------------------------------------------

// Two own face-up monsters of the two Main-Types, one each.
bool HasMainTypePair(int first, int second) {
    // The b != a test stops one monster from filling both roles when the two types are equal.
    // Types are read from the slots, not from the printed records, and the order of the two
    // monsters on the field does not matter.
    for (int a = 1; a <= 5; ++a) {
        const MonsterSlot& m = MonsterAt(kOpponent, a);
        if (!FaceUp(m) || m.MainType != first) continue;
        for (int b = 1; b <= 5; ++b) {
            const MonsterSlot& n = MonsterAt(kOpponent, b);
            if (b != a && FaceUp(n) && n.MainType == second) return true;
        }
    }
    return false;
}

void BurnByChosenAttack(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (CountMonsters(kPlayer) < 1 || !Playable(i, 685_fx)) return false;
        const CardRecord& r = Card(OppHandCardAt(i));
        if (!HasMainTypePair(r.Param1, r.Param2)) return false;
        const int target = FindFirstFaceUpMonster(kPlayer);
        if (target == 0) return false;
        PlayAgainst(
            i, "Card Activation", target,
            [target] {
                // Runs after the card's own announcement and before the window, so the player
                // knows the target when asked to respond.
                Announce(MonsterAt(kPlayer, target).CardNumber, "This card of yours is chosen.",
                         "Card Activation");
            },
            [target] {
                // ATK must be read before the monster is destroyed, while the zone still holds it.
                // It is the current value, so a monster raised from 1800 to 2300 costs the player
                // 2300.
                const int attack = MonsterAt(kPlayer, target).CurrentAttack;
                DestroyMonster(kPlayer, target);
                InflictDamage(kPlayer, attack, {.source = kOpponent});
            });
        return true;
    });
}

// The computer's own Set monsters are shown by their backs, the player's as they are.
void TossFor(int side, int slot, const std::string& text) {
    // An empty zone returns before the toss, so coins are flipped only for monsters that are
    // there.
    const MonsterSlot& m = MonsterAt(side, slot);
    if (!Occupied(m)) return;
    const int shown = side == kOpponent ? Shown(m) : m.CardNumber;
    ShowCard(shown);
    if (FlipCoin(kOpponent) == 1) {
        Announce(shown, text, "Effect");
        DestroyMonster(side, slot);
    }
    // Reached whichever way the coin fell, so the shown card is reset even when the monster
    // survives.
    ShowCard(0);
}

void CoinTossForEveryMonster(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        // The player must have strictly more monsters, because the computer's own are tossed for
        // as well: 3 against 2 is played, 3 against 3 is not.
        if (!Playable(i, 279_fx) || CountMonsters(kPlayer) <= CountMonsters(kOpponent))
            return false;
        // OppPlay receives the announcement texts and the effect together, so this play has no
        // window or Cemetery step of its own.
        OppPlay(i, {.text = kPlays, .title = "Magic Card"}, [] {
            for (int s = 1; s <= 5; ++s)
                TossFor(kOpponent, s, "Your opponent's Monster is destroyed!");
            for (int s = 1; s <= 5; ++s) TossFor(kPlayer, s, "Your Monster is destroyed!");
        });
        ShowOppHandDebug();
        return true;
    });
}

// Counts monsters and the five Magic/Trap zones. A field card is added separately by the functions
// that need it, not here.
int PlayerCardCount() {
    return CountMonsters(kPlayer) + CountMagicTraps(kPlayer);
}

void ClearPlayerFieldByTrio(CardPlayCall&) {
    if (PlayerCardCount() < 2) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [](int i) {
        if (!Playable(i, 626_fx)) return false;
        const CardRecord& r = Card(OppHandCardAt(i));
        // All three named monsters must be face-up on the computer's field. The player's cards are
        // counted again here, so the decision rests on the field as it is when this position is
        // examined.
        if (!OwnFaceUpCard(r.Param1) || !OwnFaceUpCard(r.Param2) || !OwnFaceUpCard(r.Param3) ||
            PlayerCardCount() < 2)
            return false;
        const int card = OppHandCardAt(i);
        Announce(card, kPlays, "Magic Card");
        if (Unanswered(kClassMagic)) {
            DestroyEveryMonster(kPlayer);
            DestroyEveryMagicTrap(kPlayer);
        }
        // Outside the negation test: the offer is made even when nothing was destroyed, and after
        // both clears so that a monster summoned now is not caught by them.
        OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        // The window and the player's summon may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        ShowOppHandDebug();
        return true;
    });
}

void ClearPlayerMonstersByOne(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (CountMonsters(kPlayer) < 1 || !Playable(i, 790_fx, 0)) return false;
        const int named = Card(OppHandCardAt(i)).Param1;
        if (!OwnFaceUpCard(named)) return false;
        const int card = OppHandCardAt(i);
        Announce(card, kActivates, "Card Activation");
        if (Unanswered(kClassMagic)) {
            DestroyEveryMonster(kPlayer);
            // The price of the clear: every face-up copy of the named monster, not just one, is
            // marked as having attacked this turn. A negated play leaves the marks alone.
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(kOpponent, s);
                if (FaceUp(m) && m.CardNumber == named) m.AttackedThisTurn = 1;
            }
        }
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        return true;
    });
}

// Card numbers handed to ResolveMassDestruction for the two kinds, in place of the number of the
// card actually played.
constexpr int kBothSidesCard = 39, kPlayerSideCard = 40;

void MassDestruction(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [](int i) {
        if (!Playable(i, 4_fx)) return false;
        // Kind 0 hits both sides and needs the player to have strictly more monsters; kind 2 hits
        // the player only and needs no comparison; other kinds are refused. With 1 monster against
        // the computer's 4, kind 2 is played and kind 0 is not.
        const int kind = Card(OppHandCardAt(i)).Param1;
        if (kind == 0 ? CountMonsters(kPlayer) <= CountMonsters(kOpponent) : kind != 2)
            return false;
        OppPlay(i, {.text = kPlays, .title = "Magic Card"}, [kind] {
            // The card's kind is not the resolver's code: 0 stays 0, while 2 becomes 3, the value
            // PayPerMonsterToClear also passes.
            int sides = kind == 0 ? 0 : 3;
            ResolveMassDestruction(sides, kind == 0 ? kBothSidesCard : kPlayerSideCard, kOpponent);
        });
        ShowOppHandDebug();
        return true;
    });
}

void ClearBothByRemovedCount(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        // The removed count may equal Param1, but the monster count must favour the player
        // strictly, since the computer loses its own monsters too.
        if (!Playable(i, 627_fx) || Duel().OppRemovedCount < Card(OppHandCardAt(i)).Param1 ||
            CountMonsters(kPlayer) <= CountMonsters(kOpponent))
            return false;
        OppPlay(i, {.text = kPlays, .title = "Magic Card"}, [] {
            // Both sides are cleared before either is offered a summon, so a monster brought out
            // by an offer is not destroyed by the same card.
            DestroyEveryMonster(kPlayer);
            DestroyEveryMonster(kOpponent);
            OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
            OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        });
        ShowOppHandDebug();
        return true;
    });
}

bool PlayerHasFaceUpMonster() {
    return FindFirstFaceUpMonster(kPlayer) > 0;
}

void ClearFaceUpByDiscards(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 975_fx, 0)) return false;
        const int card = OppHandCardAt(i);
        int discards = Card(card).Param1;
        // The comparison is strict because the played card is still in the hand at this point: a
        // card asking for 2 discards needs a hand of at least 3.
        if (Duel().OppHandCount <= discards || !PlayerHasFaceUpMonster()) return false;
        Announce(card, kPlays, "Card Activation");
        // The card leaves first, so it is never one of its own discards.
        OppHandCardToCemetery(i, card);
        // The discards are a cost, paid before the window opens, so they are lost even when the
        // player negates the card.
        OppDiscardCards(discards);
        if (Unanswered(kClassMagic)) {
            // Face-down monsters are spared, and for that reason the play also required at least
            // one face-up monster beforehand.
            for (int s = 1; s <= 5; ++s)
                if (FaceUp(MonsterAt(kPlayer, s))) DestroyMonster(kPlayer, s);
        }
        return true;
    });
}

// Works from the field instead of the hand. Each ready monster may act once per pass, so up to
// three times in all, as long as its counters last: with 5 counters and a price of 2 it destroys
// one monster in each of two passes, keeps 1 counter and is skipped in the third.
void CounterMonsterDestroys(CardPlayCall&) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (CountMonsters(kPlayer) < 1 || CountMonsters(kOpponent) < 1) continue;
        for (int s = 1; s <= 5; ++s) {
            MonsterSlot& m = MonsterAt(kOpponent, s);
            if (!FaceUp(m) || m.EffectCode != 568_fx || m.MagicCounters < m.Param2) continue;
            // With no face-up monster of the player's left the counters are kept.
            const int target = FindFirstFaceUpMonster(kPlayer);
            // Leaves the zone loop only; a remaining pass would start again and check the monster
            // counts first.
            if (target == 0) break;
            m.MagicCounters -= m.Param2;
            Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect");
            Announce(MonsterAt(kPlayer, target).CardNumber,
                     "Your opponent destroys this Monster of yours.", "Effect");
            DestroyMonster(kPlayer, target);
        }
    }
}

constexpr int kDestroyerCard = 3;  // 195 is played only while this card stands face-up

void DestroyStrongestByDestroyer(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 195_fx)) return false;
        // The search answers through Duel().FoundEffect, so that field has to be read straight
        // after the call, before another search can overwrite it.
        FindCardIndex(kOpponent, kDestroyerCard, kPlaceMonsters);
        if (Duel().FoundEffect <= 0) return false;
        const int cls = Card(OppHandCardAt(i)).Class;
        // Each zone is asked in turn before its monster is looked at: asking may destroy it.
        const int target = Strongest([cls](int s) {
            return CanTargetMonster(kPlayer, s, cls, kOpponent) && FaceUp(MonsterAt(kPlayer, s));
        });
        if (target == 0) return false;
        PlayAgainst(i, "Magic Card", target, {}, [target] {
            AnnounceDestroyed(target);
            DestroyMonster(kPlayer, target);
        });
        return true;
    });
}

void DestroyStrongestAndHeal(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 546_fx)) return false;
        const CardRecord& r = Card(OppHandCardAt(i));
        bool any = false;
        for (int s = 1; s <= 5; ++s) {
            if (CanTargetMonster(kPlayer, s, r.Class, kOpponent) && FaceUp(MonsterAt(kPlayer, s)))
                any = true;
        }
        if (!any) return false;
        const int target = Strongest([](int s) { return FaceUp(MonsterAt(kPlayer, s)); });
        if (target == 0) return false;
        // The life points go to the player, not to the computer, as the drawback of the card. They
        // are granted inside the effect, so a negated card gives nothing.
        const int gain = r.Param1;
        PlayAgainst(i, "Magic Card", target, {}, [target, gain] {
            AnnounceDestroyed(target);
            DestroyMonster(kPlayer, target);
            GainLifePoints(kPlayer, gain);
        });
        return true;
    });
}

// Face-up is not required, so a Set monster in defence qualifies too.
bool InDefence(int s) {
    const MonsterSlot& m = MonsterAt(kPlayer, s);
    return Occupied(m) && m.Position == 1;
}

void DestroyStrongestDefender(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 659_fx)) return false;
        // Strongest ranks by ATK even among defenders: 1500/300 is chosen over 500/2000.
        const int target = Strongest(InDefence);
        if (target == 0) return false;
        PlayAgainst(i, "Magic Card", target, {}, [target] {
            AnnounceDestroyed(target);
            DestroyMonster(kPlayer, target);
        });
        return true;
    });
}

// The last monster card of the hand, or the last card when it holds no monster.
int DiscardChoice() {
    // Searches from the end of the hand and skips empty entries. A hand of monster, Magic,
    // monster, Trap gives position 3; one without monsters gives its last position, and an empty
    // one gives 0.
    const DuelState& d = Duel();
    for (int p = d.OppHandCount; p >= 1; --p)
        if (d.OppHand[p] > 0 && Card(d.OppHand[p]).Class == kClassMonster) return p;
    return d.OppHandCount;
}

void DiscardForCost(int n) {
    // The choice is made anew for each discard, because every removal changes the hand. An empty
    // hand ends the loop early.
    for (int k = 1; k <= n; ++k) {
        const int p = DiscardChoice();
        if (p < 1) return;
        const int card = Duel().OppHand[p];
        // Out of the hand before the Cemetery: a card that calls its copies from the hand there
        // must not find itself.
        OppHandCardToCemetery(p, card);
        Announce(card, "Your opponent discard this card.", "Discard");
    }
}

void SetTrapDestroysFirst(CardPlayCall&) {
    if (CountMagicTraps(kOpponent) < 1 || !PlayerHasFaceUpMonster()) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
        if (!Occupied(mt) || mt.EffectCode != 542_fx) continue;
        // Card and cost are copied out because mt refers to the live slot, which the window can
        // change.
        const int card = mt.CardNumber;
        const int cost = mt.Param1;
        // A hand of exactly the cost is enough here, since the trap lies on the field and is not
        // one of the cards counted.
        if (!CanActivateCard(kOpponent, Card(card).Class, z) || Duel().OppHandCount < cost)
            continue;
        Announce(card, kActivates, "Confirmation");
        // Paid before the window, so the discards are gone even if the trap is negated.
        DiscardForCost(cost);
        const bool open = Unanswered(kClassTrap);
        // The target is picked only after the window, from the field the player's answer left
        // behind. If no face-up monster remains, target is 0 and the trap is used up without
        // destroying anything.
        const int target = FindFirstFaceUpMonster(kPlayer);
        const AimedMonster aimed = AimAt(kPlayer, target);
        // The monster's own answer may have brought another into its zone.
        if (target > 0 && !TargetedResponses(kPlayer, target) && open && aimed.Stands()) {
            Announce(MonsterAt(kPlayer, target).CardNumber, "Your opponent destroys your Monster!",
                     "Effect");
            DestroyMonster(kPlayer, target);
        }
        // The trap leaves its zone whether it worked, was negated or found no target.
        DestroyMagicTrap(kOpponent, z);
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

void PayPerMonsterToClear(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 71_fx)) return false;
        const int card = OppHandCardAt(i);
        // The cost must stay below the life points, leaving at least 1: three monsters at 500 each
        // cost 1500, which is refused at 1500 LP and accepted at 1600. It is fixed here and
        // captured, so a later change in the monster count does not alter the price.
        const int cost = CountMonsters(kPlayer) * Card(card).Param1;
        if (cost >= Duel().OppLP) return false;
        OppPlay(i, {.text = kPlays, .title = "Magic Card"}, [cost, card] {
            PayLifeCost(kOpponent, cost);
            int sides = 3;
            ResolveMassDestruction(sides, card, kOpponent);
        });
        return true;
    });
}

// The lowest zone holding a monster of the player's the card may target; every zone is asked,
// from 5 down.
int LowestTargetable() {
    // Counting down while overwriting leaves the lowest match: with monsters in zones 4 and 2,
    // target becomes 4 and then 2. CanTargetMonster stands first in the test, so empty zones are
    // asked as well.
    int target = 0;
    for (int s = 5; s >= 1; --s)
        if (CanTargetMonster(kPlayer, s, kClassMagic, kOpponent) && Occupied(MonsterAt(kPlayer, s)))
            target = s;
    return target;
}

void DestroyByPieces(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 1049_fx) || CountOmbrakPiecesEx(kOpponent) < Card(OppHandCardAt(i)).Param1)
            return false;
        const int target = LowestTargetable();
        if (target == 0) return false;
        const int card = OppHandCardAt(i);
        // Supplies the number for the target announcement and, after the window, the proof that
        // the same monster is still there. Unlike PlayAgainst, this play does not ask for the
        // monster's own answer.
        const AimedMonster aimed = AimAt(kPlayer, target);
        Announce(card, kPlays, "Magic Card");
        Announce(aimed.card, "Your opponent chooses this card of yours.", "Target");
        if (Unanswered(kClassMagic) && aimed.Stands()) DestroyMonster(kPlayer, target);
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        return true;
    });
}

// Reads the sub-type held in the slot, which is the current one; PrintedSubType below reads the
// card's record instead.
int FaceUpOfSubType(int side, int subType) {
    int n = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(side, s);
        if (FaceUp(m) && m.SubType == subType) ++n;
    }
    return n;
}

bool PrintedSubType(int side, int slot, int subType) {
    const MonsterSlot& m = MonsterAt(side, slot);
    return FaceUp(m) && Card(m.CardNumber).SubType == subType;
}

void DestroySubTypeOnBoth(CardPlayCall&) {
    if (CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [](int i) {
        if (!Playable(i, 43_fx)) return false;
        const int subType = Card(OppHandCardAt(i)).Param1;
        // At least three monsters must be on the field, and the player must have strictly more
        // face-up ones of the sub-type. Two of the player's against none of the computer's passes
        // if any third monster is present.
        if (CountMonsters(kPlayer) + CountMonsters(kOpponent) <= 2 ||
            FaceUpOfSubType(kPlayer, subType) <= FaceUpOfSubType(kOpponent, subType))
            return false;
        OppPlay(i, {.text = kPlays, .title = "Magic Card"}, [subType] {
            for (int s = 1; s <= 5; ++s) {
                if (PrintedSubType(kPlayer, s, subType)) DestroyMonster(kPlayer, s);
                if (PrintedSubType(kOpponent, s, subType)) DestroyMonster(kOpponent, s);
            }
        });
        RefreshBoard();
        return true;
    });
}

void ClearPlayerFieldAtCost(CardPlayCall& call) {
    ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [&call](int i) {
        if (!Playable(i, 696_fx)) return false;
        const int card = OppHandCardAt(i);
        const int cost = Card(card).Param1;
        // The life points must exceed the cost. The five cards are monsters and zone cards; a
        // field card does not count towards them, though the effect destroys it too.
        if (Duel().OppLP <= cost || PlayerCardCount() < 5) return false;
        // Set as soon as the conditions hold and before the window, so it remains set even when
        // the play is negated. No other play here writes to the call.
        call.done = true;
        Announce(card, kPlays, "Card Activation");
        // A cost rather than part of the effect: it is paid before the window and not returned on
        // negation.
        PayLifeCost(kOpponent, cost);
        if (Unanswered(Card(card).Class)) {
            DestroyEveryMonster(kPlayer);
            DestroyEveryMagicTrap(kPlayer);
            DestroyFieldCardOf(kPlayer);
        }
        OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        // The window and the player's summon may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        return true;
    });
}

// --- oppDestroyMagicTrapCards ------------------------------------------------------------------

void ClearMagicTrapsByOne(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (CountMagicTraps(kPlayer) < 1 || !Playable(i, 815_fx, 0) ||
            !OwnFaceUpCard(Card(OppHandCardAt(i)).Param1))
            return false;
        const int card = OppHandCardAt(i);
        Announce(card, kActivates, "Card Activation");
        // Only the five zones are emptied; neither a field card nor a trap monster is touched.
        if (Unanswered(kClassMagic)) DestroyEveryMagicTrap(kPlayer);
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        return true;
    });
}

bool PlayerHasMagicTrapCard() {
    return CountMagicTraps(kPlayer) >= 1 || PlayerOwnsFieldCard();
}

// The number of cards charged for by ClearMagicTraps, with the player's field card counted as one.
int PlayerMagicTrapCards() {
    return CountMagicTraps(kPlayer) + (PlayerOwnsFieldCard() ? 1 : 0);
}

// Trap monsters lie in monster zones, where DestroyEveryMagicTrap does not reach, so they need
// their own pass; the field card comes last.
void ClearMagicTrapsOf(int side) {
    DestroyEveryMagicTrap(side);
    for (int s = 1; s <= 5; ++s)
        if (IsTrapMonster(MonsterAt(side, s))) DestroyMonster(side, s);
    DestroyFieldCardOf(side);
}

void ClearMagicTraps(CardPlayCall&) {
    if (!PlayerHasMagicTrapCard()) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AtFirstAction, [](int i) {
        if (!Playable(i, 35_fx)) return false;
        const CardRecord& r = Card(OppHandCardAt(i));
        const int sides = r.Param1, price = r.Param2;
        // A card without a price is played at once when sides is 2; with 3 it also clears the
        // computer's cards, so the player must have more zone cards. A priced card needs twice the
        // total: at 1000 each, two zone cards and a field card require 6000 LP for a payment of
        // 3000.
        if (price == 0) {
            if (sides != 2 &&
                !(sides == 3 && CountMagicTraps(kPlayer) > CountMagicTraps(kOpponent)))
                return false;
        } else if (Duel().OppLP < 2 * price * PlayerMagicTrapCards()) {
            return false;
        }
        const int card = OppHandCardAt(i);
        Announce(card, kPlays, "Magic Card");
        if (Unanswered(kClassMagic, 35_fx)) {
            // Counted again after the window, so the charge covers what is still there: if the
            // answer used up one of three cards, 2000 is paid, not 3000. It must precede the
            // clearing, which would bring the count to 0.
            if (price > 0) PayLifeCost(kOpponent, price * PlayerMagicTrapCards());
            ClearMagicTrapsOf(kPlayer);
            if (sides == 3) ClearMagicTrapsOf(kOpponent);
        }
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        ShowOppHandDebug();
        return true;
    });
}

// The play's own announcement, naming the card and what it destroys.
void AnnounceDestroying(int card, int target) {
    Announce(
        card,
        "Your opponent plays " + CardName(card) + " and destroys your " + CardName(target) + "!",
        "Magic Card");
}

// Looks at the five zones only and ignores face-up Traps. When the player has nothing but a field
// card, the answer is 0 and the caller plays nothing.
int FirstFaceUpMagicOfPlayer() {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, s);
        if (FaceUp(mt) && Card(mt.CardNumber).Class == kClassMagic) return s;
    }
    return 0;
}

void DestroyFaceUpMagic(CardPlayCall&) {
    if (!PlayerHasMagicTrapCard()) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        // Playable is not used because two codes are accepted here. Code 368 qualifies only while
        // IsEffectOnField finds no 769 for the player; code 19 has no such condition.
        if (!OppGateOpen(OppHandCardAt(i))) return false;
        const int code = Card(OppHandCardAt(i)).EffectCode;
        if (code != 19_fx && !(code == 368_fx && !IsEffectOnField(kPlayer, 769_fx, 1)))
            return false;
        const int target = FirstFaceUpMagicOfPlayer();
        if (target == 0) return false;
        const int card = OppHandCardAt(i);
        AnnounceDestroying(card, MagicTrapAt(kPlayer, target).CardNumber);
        // The card named, not its zone: the answers may bring another card into it.
        const HeldMagicTrap aimed = HoldMagicTrap(kPlayer, target);
        // Code 19 is armed for a 368 card as well, so the answering cards see the same code for
        // both.
        if (Unanswered(kClassMagic, 19_fx) && MagicTrapZoneNow(aimed) != 0)
            DestroyMagicTrap(kPlayer, target);
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        RefreshBoard(Redraw::MagicTrapZones);
        ShowOppHandDebug();
        return true;
    });
}

// Face-down cards count here, unlike in FirstFaceUpMagicOfPlayer.
int FirstMagicTrapOfPlayer() {
    for (int s = 1; s <= 5; ++s)
        if (Occupied(MagicTrapAt(kPlayer, s))) return s;
    return 0;
}

void ReturnMagicTrapToHand(CardPlayCall&) {
    if (CountMagicTraps(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!Playable(i, 325_fx, 0)) return false;
        const int target = FirstMagicTrapOfPlayer();
        if (target == 0) return false;
        const int played = OppHandCardAt(i);
        Announce(played, kPlays, "Magic Card");
        MagicTrapSlot& mt = MagicTrapAt(kPlayer, target);
        // Number and owner are copied before the slot is cleared. The card goes to its owner's
        // hand, which need not be the player's.
        const int card = mt.CardNumber;
        const int owner = OwnerOf(kPlayer, mt);
        // Out of its zone before it reaches the hand, where its arrival may be answered.
        ReleaseZoneCard(mt);
        ClearMagicTrapSlot(kPlayer, target);
        AddCardToHand(owner, card, Added::Answerable);
        // What answered the card's arrival may have moved the hand under the played card.
        OppHandCardToCemetery(i, played);
        RefreshBoard(Redraw::MagicTrapZones);
        ShowOppHandDebug();
        return true;
    });
}

// Zone by zone: a face-up trap monster of the player's before the Magic/Trap card of the same
// zone. Answers the zone and whether it is the monster.
int TrapOrMagicTarget(bool& isMonster) {
    // The zone number outranks the kind: a Magic card in zone 2 is taken before a trap monster in
    // zone 3. isMonster is written only when a target is found, so a caller must not rely on it
    // after 0.
    for (int k = 1; k <= 5; ++k) {
        const MonsterSlot& m = MonsterAt(kPlayer, k);
        if (FaceUp(m) && IsTrapMonster(m)) {
            isMonster = true;
            return k;
        }
        if (Occupied(MagicTrapAt(kPlayer, k))) {
            isMonster = false;
            return k;
        }
    }
    return 0;
}

void DestroyTrapOrMagic(CardPlayCall&) {
    if (CountMagicTraps(kPlayer) < 1 && CountMonsters(kPlayer) < 1) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        if (!OppGateOpen(OppHandCardAt(i))) return false;
        const int code = Card(OppHandCardAt(i)).EffectCode;
        // Code 368 is accepted here without the 769 condition that DestroyFaceUpMagic sets, and
        // code 20 is armed for both.
        if (code != 20_fx && code != 368_fx) return false;
        bool isMonster = false;
        const int target = TrapOrMagicTarget(isMonster);
        if (target == 0) return false;
        // Looked up before the window, in the kind of zone the target was found in, because
        // monster and Magic/Trap zones share the same numbers.
        const int victim = isMonster ? MonsterAt(kPlayer, target).CardNumber
                                     : MagicTrapAt(kPlayer, target).CardNumber;
        const int card = OppHandCardAt(i);
        AnnounceDestroying(card, victim);
        // The card named, not its zone nor its number: the answers may bring another card, or a
        // copy of it, into the zone.
        const HeldMonster aimedMonster = isMonster ? HoldMonster(kPlayer, target) : HeldMonster{};
        const HeldMagicTrap aimedCard =
            isMonster ? HeldMagicTrap{} : HoldMagicTrap(kPlayer, target);
        if (Unanswered(kClassMagic, 20_fx)) {
            // The kind decides both the test and the destruction. If the aimed card has gone,
            // nothing is destroyed, but the played card is still spent.
            if (isMonster && aimedMonster.Stands())
                DestroyMonster(kPlayer, target);
            else if (!isMonster && MagicTrapZoneNow(aimedCard) != 0)
                DestroyMagicTrap(kPlayer, target);
        }
        // The player's answer may have moved the hand under the played card.
        OppHandCardToCemetery(i, card);
        ShowOppHandDebug();
        RefreshBoard(Redraw::MagicTrapZones);
        return true;
    });
}

}  // namespace

// A row's code and the code its function tests are written separately, so a change to one has to
// be made in the other too.
FxOrderedList<CardPlayBlock> DestroyMonsterBlocks() {
    return {"the player's monsters",
            {{685_fx, nullptr, &BurnByChosenAttack},
             {279_fx, nullptr, &CoinTossForEveryMonster},
             {626_fx, nullptr, &ClearPlayerFieldByTrio},
             {790_fx, nullptr, &ClearPlayerMonstersByOne},
             {4_fx, nullptr, &MassDestruction},
             {627_fx, nullptr, &ClearBothByRemovedCount},
             {975_fx, nullptr, &ClearFaceUpByDiscards},
             {568_fx, nullptr, &CounterMonsterDestroys},
             {195_fx, nullptr, &DestroyStrongestByDestroyer},
             {546_fx, nullptr, &DestroyStrongestAndHeal},
             {659_fx, nullptr, &DestroyStrongestDefender},
             {542_fx, nullptr, &SetTrapDestroysFirst},
             {71_fx, nullptr, &PayPerMonsterToClear},
             {1049_fx, nullptr, &DestroyByPieces},
             {43_fx, nullptr, &DestroySubTypeOnBoth},
             {696_fx, nullptr, &ClearPlayerFieldAtCost}}};
}

// A row's code is not always everything its function accepts: the 368 row also plays code 19, and
// the 20 row also plays 368.
FxOrderedList<CardPlayBlock> DestroyMagicTrapBlocks() {
    return {"the player's Magic and Trap cards",
            {{815_fx, nullptr, &ClearMagicTrapsByOne},
             {35_fx, nullptr, &ClearMagicTraps},
             {368_fx, nullptr, &DestroyFaceUpMagic},
             {325_fx, nullptr, &ReturnMagicTrapToHand},
             {20_fx, nullptr, &DestroyTrapOrMagic}}};
}

}  // namespace card_plays

// The plays keep nothing of their own between runs; what they change lives in the duel state, so
// each run decides from the current field.
void oppDestroyMonsterCards() {
    card_plays::RunBlocks(card_plays::DestroyMonsterTable());
}

void oppDestroyMagicTrapCards() {
    card_plays::RunBlocks(card_plays::DestroyMagicTrapTable());
}

}  // namespace vantor
