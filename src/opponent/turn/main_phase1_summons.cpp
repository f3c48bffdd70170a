// The computer's Main Phase 1, from the searches for its Fusion card to the summons by named
// Sacrifice: the fusions, the trap that brings back Removed monsters, the summon cycle, and the
// second run of the two removal families.
#include <algorithm>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor {
namespace {

// Runs steps 34 to 43 of the computer's Main Phase 1 in the order of the table at the end. The
// searches come first so that a Fusion card they bring to the hand is there for the fusion scans;
// then come the Removed monsters, the summon loop, the summons by Sacrifice and a last round of
// removal. A step first checks that hand, deck and zones hold what it needs, and the effect
// searches again when it runs, because positions may have shifted meanwhile. Steps that ask for
// the player's answer themselves read Duel().EffectNegated right after it.
void Step34FusionCardByMagic() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 274_fx || !OppGateOpen(card)) return false;
        // Played only if the wanted card is still in the deck and not yet in the hand, so the
        // search is not spent on a card that is missing or already held.
        if (FindInDeck(kOpponent, c.Param1) == 0 || FindInHand(kOpponent, c.Param1) != 0) {
            return false;
        }
        const int wanted = c.Param1;
        OppPlay(p, {.title = "Card"}, [wanted] {
            const int k = FindInDeck(kOpponent, wanted);
            if (k == 0) return;
            // The card found comes to the hand, whichever number it carries.
            const int found = Duel().OppDeck[k];
            MoveCard(found, {kOpponent, PileKind::Deck, k}, {kOpponent, Landing::Hand});
            // Reached only when a card was taken out; a search that finds nothing leaves the deck
            // in its order.
            ShuffleDeck(kOpponent);
        });
        return true;
    });
}

// Matches the exact card number and returns the highest position holding it, or 0. Steps 35 and 36
// use it both as a test and to find the copy to take.
int LastDeckCopy(int card) {
    const DuelState& d = Duel();
    int k = 0;
    for (int i = 1; i <= d.OppDeckCount; ++i) {
        if (d.OppDeck[i] == card) k = i;
    }
    return k;
}

const OppAction kMonsterHandEffect{.text = "Your opponent activates this card's effect!",
                                   .title = "Card",
                                   .kind = 1,
                                   .summonKind = -1};

// The Fusion card goes straight to the end of the hand, which no hand reaction sees.
void Step35FusionCardByMonster() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const int wanted = Card(card).Param1;
        if (Card(card).EffectCode != 809_fx || !OppGateOpen(card)) return false;
        // The copy in the hand must carry the exact number to count, in keeping with LastDeckCopy,
        // which looks for that number too.
        if (FirstExactCopyInHand(kOpponent, wanted) != 0 || LastDeckCopy(wanted) == 0) {
            return false;
        }
        OppPlay(p, kMonsterHandEffect, [wanted] {
            const int k = LastDeckCopy(wanted);
            PileRef hand = HandPile(kOpponent);
            // Tested before the card is taken out: with a full hand the copy must stay in the
            // deck, as it would otherwise have left one pile without entering another.
            if (k == 0 || hand.Full()) return;
            TakeOutNow(HoldCopy(wanted, {kOpponent, PileKind::Deck, k}));
            hand.Append(wanted);
        });
        return true;
    });
}

void Step36CopiesOfItself() {
    ScanOppHand(1, ScanEnd::AtFirstAction, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        // One copy in the deck is enough to play the card, even if Param1 asks for more.
        if (c.EffectCode != 303_fx || !OppGateOpen(card) || LastDeckCopy(c.Param2) == 0) {
            return false;
        }
        const int copies = c.Param1, self = c.Param2;
        OppPlay(p, kMonsterHandEffect, [copies, self] {
            for (int i = 0; i < copies; ++i) {
                // Searched anew in each round, since taking a copy out changes the pile. The loop
                // ends early when none is left: with Param1 at 3 and two copies in the deck, two
                // come to the hand.
                const int k = LastDeckCopy(self);
                if (k == 0) return;
                // The copy is fixed before the announcement and moved by that hold, not by a bare
                // position.
                const HeldCard copy = HoldCard({kOpponent, PileKind::Deck, k});
                Announce(self, "Your opponent puts this card into his or her hand.", "Effect");
                MoveCard(copy, {kOpponent, Landing::Hand});
            }
        });
        return true;
    });
}

// Hands the Fusion card to the fusion rules three times over; a card they cannot use stays.
void FusionScans(int code) {
    ScanOppHand(3, ScanEnd::AfterAllPasses, [code](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.Class != kClassMagic || c.EffectCode != code || !OppGateOpen(card)) return false;
        oppFusionSummon(p);
        // Whether the fusion took place is read from the hand: if the same number still lies at
        // this position, the card counts as not played.
        return OppHandAt(p) != card;
    });
}

void Step37Fusion() {
    FusionScans(5_fx);
}

void Step38FusionBySubType() {
    FusionScans(1017_fx);
}

// The strongest Removed monster that may come back (the first on equal ATK), 0 none.
int StrongestRemovedMonster() {
    const DuelState& d = Duel();
    int best = 0;
    for (int i = 1; i <= d.OppRemovedCount; ++i) {
        const int card = d.OppRemoved[i];
        if (card == 0 || Card(card).Class != kClassMonster) continue;
        if (!CanSpecialSummon(kOpponent, card)) continue;
        // Compares the ATK on the card records. Because the test is strict, 1800, 2400 and 2400 in
        // positions 1 to 3 gives position 2.
        if (best == 0 || Card(card).Attack > Card(d.OppRemoved[best]).Attack) best = i;
    }
    return best;
}

// Accepts the same cards as StrongestRemovedMonster, so the number never counts a monster the
// choice would pass over; keep the two tests alike.
int RemovedMonstersToSummon() {
    const DuelState& d = Duel();
    int n = 0;
    for (int i = 1; i <= d.OppRemovedCount; ++i) {
        const int card = d.OppRemoved[i];
        if (card != 0 && Card(card).Class == kClassMonster && CanSpecialSummon(kOpponent, card)) {
            ++n;
        }
    }
    // Capped by the free zones: four suitable monsters with three already on the field gives 2.
    return std::min(n, 5 - CountMonsters(kOpponent));
}

void Step39RemovedMonstersBack() {
    DuelState& d = Duel();
    for (int s = 1; s <= 5; ++s) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, s);
        if (mt.CardNumber == 0 || mt.FaceDown != 1 || mt.EffectCode != 870_fx) continue;
        if (!CanActivateCard(kOpponent, Card(mt.CardNumber).Class, s)) continue;
        const int n = RemovedMonstersToSummon();
        // The trap waits until the computer is at 3000 Life Points or less and at least two
        // monsters can return. At 3000 the cost is then 1500.
        if (d.OppLP > 3000 || n < 2) continue;
        // Stays in force until the end of this pass of the loop, so it also covers the trap's
        // removal below.
        OppPlayScope play("The computer's 870 Trap");
        // The trap itself: the player's answer may take it away and bring another card in.
        const HeldMagicTrap trap = HoldMagicTrap(kOpponent, s);
        const int half = HalfToEven(d.OppLP);
        mt.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(mt.CardNumber, "Your opponent activates this card!", "Card Activation");
        // Paid before the player may answer, so the Life Points are gone even if the trap is
        // negated.
        PayLifeCost(kOpponent, half);
        CheckTrapResponse(kPlayer, kRespondToTrap, 0);
        if (d.EffectNegated == 0) {
            // n was counted before the player's answer, so it serves only as an upper limit: the
            // free zone is checked again in each round, and so is the monster to take.
            for (int i = 0; i < n && FindFreeMonsterSlot(kOpponent) > 0; ++i) {
                const int k = StrongestRemovedMonster();
                if (k == 0) break;
                const HeldCard monster = HoldCard({kOpponent, PileKind::Removed, k});
                // Holds the trap's code while the monster is announced and placed, and is cleared
                // before the next one is chosen, so it does not reach into later summons.
                d.PendingEffect.ArmedCode = 870_fx;
                Announce(monster.card, "Your opponent Special Summons this card!",
                         "Special Summon");
                PlaceFrom(kOpponent, monster,
                          {.position = ChooseDefenseMode(kOpponent, monster.card)});
                d.PendingEffect.ArmedCode = 0;
            }
        }
        // Done on both paths, negated or not. It goes by the held trap and not by the zone, where
        // another card may lie by now.
        DestroyHeldMagicTrap(trap);
    }
}

void Step40SummonLoop() {
    OppSummonLoop();
}

// The highest own zone holding exactly this card, 0 none.
int LastOwnZoneWith(int card) {
    int zone = 0;
    for (int z = 1; z <= 5; ++z) {
        if (MonsterAt(kOpponent, z).CardNumber == card) zone = z;
    }
    return zone;
}

// Special Summons the named monster from the deck if it is there (the deck then shuffled),
// else from the hand.
void SummonNamedFromDeckOrHand(int named, int summonKind) {
    // Without a free zone nothing is summoned, and the piles are not searched.
    if (FindFreeMonsterSlot(kOpponent) == 0) return;
    // The deck goes first; the hand is searched only when the deck has no match.
    if (const int k = FindInDeck(kOpponent, named); k > 0) {
        // The copy found is the one summoned, held across the box.
        const HeldCard held = HoldCard({kOpponent, PileKind::Deck, k});
        const int monster = held.card;
        Announce(monster, "Your opponent Special Summons this card from his or her deck!",
                 "Special Summon");
        // The position is chosen for the copy actually found, which may carry another number than
        // the one asked for.
        PlaceFrom(kOpponent, held,
                  {.position = ChooseDefenseMode(kOpponent, monster), .summonKind = summonKind});
        ShuffleDeck(kOpponent);
    } else if (const int h = FindInHand(kOpponent, named); h > 0) {
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, h});
        const int monster = held.card;
        Announce(monster, "Your opponent Special Summons this card from his or her hand!",
                 "Special Summon");
        PlaceFrom(kOpponent, held,
                  {.position = ChooseDefenseMode(kOpponent, monster), .summonKind = summonKind});
    }
}

// The Sacrifice and the card stand even when the summon is negated.
void Step41SacrificeNamedMonster() {
    ScanOppHand(3, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.Class != kClassMagic || c.EffectCode != 978_fx || !OppGateOpen(card)) return false;
        // Param1 names the Sacrifice and Param2 the monster to summon.
        const int zone = LastOwnZoneWith(c.Param1);
        if (zone == 0) return false;
        // The Sacrifice is made only if the named monster is in the hand or the deck, so it is not
        // given up with nothing to follow.
        if (FindInHand(kOpponent, c.Param2) == 0 && FindInDeck(kOpponent, c.Param2) == 0) {
            return false;
        }
        const int named = c.Param2;
        Announce(card, "Your opponent plays this card!", "Card Play");
        Announce(c.Param1, "Your opponent sacrifices this card!", "Sacrifice");
        // Comes before the summon, which needs a free zone: with all five zones filled, this
        // destruction is what can open one.
        DestroyMonsterByEffect(kOpponent, zone, Cause::ByEffect);
        // What the destruction set off may have moved the hand.
        OppHandCardToCemetery(p, card);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (Duel().EffectNegated == 0) SummonNamedFromDeckOrHand(named, 6);
        return true;
    });
}

int OwnZonesWith(int card) {
    int n = 0;
    for (int z = 1; z <= 5; ++z) n += MonsterAt(kOpponent, z).CardNumber == card ? 1 : 0;
    return n;
}

// Two monsters of the first name and one of the second, taken in zone order pass by pass.
void SacrificeTwoAndOne(int first, int second) {
    int owedFirst = 2, owedSecond = 1;
    // A pass that finds no Sacrifice ends the loop, so a monster lost on the way cannot keep it
    // running forever. With the first name in zones 1 and 3 and the second in zone 2, one pass
    // settles everything.
    bool progress = true;
    while ((owedFirst > 0 || owedSecond > 0) && progress) {
        progress = false;
        for (int z = 1; z <= 5; ++z) {
            // Read again for each zone, because an earlier Sacrifice may have set off something
            // that changed the field.
            const int monster = MonsterAt(kOpponent, z).CardNumber;
            int* owed = nullptr;
            if (monster == first && owedFirst > 0)
                owed = &owedFirst;
            else if (monster == second && owedSecond > 0)
                owed = &owedSecond;
            if (owed == nullptr) continue;
            Announce(monster, "Your opponent sacrifices this card!", "Effect");
            DestroyMonsterByEffect(kOpponent, z, Cause::ByEffect);
            // The debt falls with each attempt, even if the monster is still standing, so at most
            // three destructions are made.
            --*owed;
            progress = true;
        }
    }
}

void Step42SacrificeTwoAndOne() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 1187_fx) return false;
        // Two monsters of Param1 and one of Param2 must be on the field, the same numbers
        // SacrificeTwoAndOne then takes.
        if (OwnZonesWith(c.Param1) < 2 || OwnZonesWith(c.Param2) < 1) return false;
        // Param3 must be in the hand; a copy in the deck does not count for this card.
        if (FindInHand(kOpponent, c.Param3) == 0) return false;
        Announce(card, "Your opponent plays this card!", "Card Activation");
        OppHandCardToCemetery(p, card);
        SacrificeTwoAndOne(c.Param1, c.Param2);
        // The card has already left the hand, so the effect is resolved by its number once the
        // Sacrifices are made.
        resolveMTEffect(kOpponent, card, 0, 0, 0, 0);
        return true;
    });
}

// Removal cards still in the hand get another chance here, now that the fusions and summons have
// changed the field.
void Step43RemovalCardsAgain() {
    oppDestroyMonsterCards();
    oppDestroyMagicTrapCards();
}

// Steps run in this order. The searches of steps 34 to 36 must stay ahead of steps 37 and 38, or a
// Fusion card they bring in would come too late for these scans.
constexpr void (*kSummonSteps[])() = {
    Step34FusionCardByMagic,  Step35FusionCardByMonster,
    Step36CopiesOfItself,     Step37Fusion,
    Step38FusionBySubType,    Step39RemovedMonstersBack,
    Step40SummonLoop,         Step41SacrificeNamedMonster,
    Step42SacrificeTwoAndOne, Step43RemovalCardsAgain,
};

}  // namespace

void OppMainPhase1Summons() {
    RunMainPhase1Steps(kSummonSteps);
}

}  // namespace vantor
