// The summon rules of codes 841-1568: monsters that bring their own (Special Summons against a
// cost, named Sacrifices, refusals). The player's column only.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"

namespace vantor::summoning {

namespace {

// Implements the summon rules of codes 841 to 1568 and ends with the table that binds each code to
// its handler. Optional rules test their conditions without a word, ask the player and set done
// only after a yes, so that otherwise the ordinary summon goes on. Binding rules set done first
// and then refuse with a message, stop at a declined choice or place the card. Costs are paid
// before the placement. Windows and responses learn which rule is running from
// PendingEffect.ArmedCode, and some values pass through PickResult2 and EffectAmount.
bool HasFaceUpOwnMonster(int card) {
    FindCardIndex(kPlayer, card, kPlaceMonsters);
    return Duel().FoundEffect > 0;
}

void SetOnlyFaceDown(SummonRuleCall& c) {
    // Mode 0 is attack. In any other mode the call is left untouched and the summon goes on.
    if (c.mode == 0) Refuse(c, "That card can only be Normal Summoned in face-down defense mode.");
}

// Life Points paid under a Magic/Trap card of either side.
void PaidUnderCard(SummonRuleCall& c) {
    FindCardIndex(kBothSides, c.param1, kPlaceMagicTraps);
    // FindCardIndex leaves its answer in FoundEffect, so it is read before another search can
    // replace it. The Life Points must exceed the cost: with a cost of 1000, a player at 1000 is
    // not asked, while one at 1001 is and keeps 1.
    if (Duel().FoundEffect == 0 || Duel().PlayerLP <= c.param2 || FiveOwnMonsters()) return;
    if (!AskUnshown("Would you like to Special Summon this card?")) return;
    c.done = true;
    PayLifeCost(kPlayer, c.param2);
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::Remove);
}

// One own monster of the named card given up (or, for 994, removed from the game).
void NamedSacrificeSummon(SummonRuleCall& c) {
    c.done = true;
    // Only the card number is compared, so a face-down copy serves as well as a face-up one.
    auto named = [&](const MonsterSlot& m) { return m.CardNumber == c.param1; };
    // There is no test for five monsters in this rule, because the monster given up frees the zone
    // the card needs.
    if (CountOwnZones(named) == 0) return Refuse(c, "You can't summon that Monster.");
    const bool removes = c.code == 994_fx;
    const int zone = ChooseOwnZone(
        named, removes ? "Remove this Monster from the game?" : "Sacrifice this Monster?");
    if (zone == 0) return;
    if (removes) {
        RemoveMonsterFromGame(kPlayer, zone);
    } else {
        DestroyMonsterByEffect(kPlayer, zone, Cause::ByEffect);
    }
    PlaceAndLeaveHand(c, c.mode, kSummonOther, LeaveBy::Remove);
}

// Sacrifices chosen one by one until `count` were given up; false when none is left to choose.
bool SacrificeEach(int count, const std::function<bool(const MonsterSlot&)>& fits,
                   const std::string& question) {
    // Each round chooses from the field as the previous sacrifice left it. Monsters already given
    // up are not restored when a later choice fails, so callers count the fitting monsters before
    // they start.
    for (int k = 0; k < count; ++k) {
        const int zone = ChooseOwnZone(fits, question);
        if (zone == 0) return false;
        DestroyMonsterByEffect(kPlayer, zone, Cause::ByEffect);
    }
    return true;
}

void SubTypeSacrifices(SummonRuleCall& c) {
    c.done = true;
    // Param1 is the Sub-Type, param2 the lowest Level and param3 the number needed. With param2 at
    // 4 and param3 at 2, monsters of Levels 4 and 6 are enough, but Levels 3 and 6 are refused.
    auto fits = [&](const MonsterSlot& m) { return m.SubType == c.param1 && m.Level >= c.param2; };
    if (CountOwnZones(fits) < c.param3) return Refuse(c, "You can't summon that Monster.");
    if (!SacrificeEach(c.param3, fits, "Sacrifice this card?")) return;
    PlaceAndLeaveHand(c, c.mode, kSummonOther, LeaveBy::Remove);
}

void PaidWhileOpposed(SummonRuleCall& c) {
    // The opponent needs a face-up monster; face-down ones alone don't open this rule.
    if (FiveOwnMonsters() || Duel().PlayerLP < c.param1 || FindFirstFaceUpMonster(kOpponent) == 0)
        return;
    if (!AskShown(c, "Would you like to play this card as a Special Summon?")) return;
    c.done = true;
    PayLifeCost(kPlayer, c.param1);
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::Remove);
}

void BesideNamedMonster(SummonRuleCall& c) {
    c.done = true;
    // Nothing is given up here, so a full field can't be relieved and is refused before the
    // partner is looked for.
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    if (!HasFaceUpOwnMonster(c.param1)) return Refuse(c, "You can't summon that Monster.");
    PlaceAndLeaveHand(c, c.mode, kSummonByEffect, LeaveBy::Remove);
}

void AloneAgainstMonsters(SummonRuleCall& c) {
    // An empty own field also means a zone count below five, so FiveOwnMonsters isn't needed. One
    // opposing monster is enough, whichever way it faces.
    if (CountMonsters(kPlayer) != 0 || CountMonsters(kOpponent) < 1) return;
    if (!AskShown(c, "Would you like to Special Summon this card?")) return;
    c.done = true;
    PlaceAndLeaveHand(c, AskedPosition(), kSummonByEffect, LeaveBy::Remove);
}

bool HandHoldsPiece() {
    const PileRef hand = HandPile(kPlayer);
    for (int i = 1; i <= hand.Count(); ++i)
        if (IsOmbrakPiece(hand[i])) return true;
    return false;
}

// Instant-win pieces of the hand discarded through the hand window.
void PieceDiscardSummon(SummonRuleCall& c) {
    DuelState& d = Duel();
    if (FiveOwnMonsters() || !HandHoldsPiece()) return;
    if (!AskShown(c, "Would you like to Special Summon this card?")) return;
    c.done = true;
    // The card leaves the hand before the windows open, so it can't be picked as one of its own
    // discards. From here on PlaceFromHand would no longer find it, which is why the rule ends
    // with PlaceOutOfHand.
    if (!RemoveSummonedCard(c.card)) return;
    // The hand is searched again before each window, so the loop ends early once the pieces run
    // out. With param1 at 3 and two pieces in hand, each window taking one, it opens twice.
    for (int k = 0; k < c.param1 && HandHoldsPiece(); ++k) {
        // Armed again on each pass, since the code may have been cleared while the previous window
        // was open.
        d.PendingEffect.ArmedCode = 1026_fx;
        FormOf<frmHand>().ShowModal();
    }
    if (d.PendingEffect.ArmedCode == 1026_fx) d.PendingEffect.ArmedCode = 0;
    PlaceOutOfHand(c.card, AskedPosition(), kSummonByEffect);
}

// The instant-win pieces counted, with the conditions of each code.
bool PiecesAllow(const SummonRuleCall& c) {
    const DuelState& d = Duel();
    const int pieces = CountOmbrakPiecesEx(kPlayer);
    // Codes without a case of their own, such as 1031, 1036, 1037, 1038 and 1039, need only the
    // number of pieces in param1. The extra limits differ at the edge: for 1035 Life Points equal
    // to param2 still pass, while for 1041 equal Cemeteries do not, so 4 against 4 is refused and
    // 5 against 4 allowed.
    switch (c.code) {
        case 1033_fx:
            return pieces >= 5;
        case 1035_fx:
            return pieces >= c.param1 && d.PlayerLP <= c.param2;
        case 1040_fx:
            // No other card in the hand.
            return pieces >= c.param1 && d.PlayerHandCount == 1;
        case 1041_fx:
            return pieces >= c.param1 && d.PlayerCemeteryCount > d.OppCemeteryCount;
        default:
            return pieces >= c.param1;
    }
}

void PieceSummon(SummonRuleCall& c) {
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    if (!PiecesAllow(c))
        return Refuse(
            c, c.code == 1033_fx ? "You can't summon that card." : "You can't play that card.");
    PlaceFromHand(c.card, AskedPosition(), kSummonByEffect);
}

// The pieces removed from the Cemetery through its window before the summon.
void PieceRemovalSummon(SummonRuleCall& c) {
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    if (!PiecesAllow(c)) return Refuse(c, "You can't summon that card.");
    // Taken out before the Cemetery windows open. If it has already left the hand, no piece is
    // removed.
    if (!RemoveSummonedCard(c.card)) return;
    for (int k = 0; k < c.param1; ++k) {
        // CemeteryFormHasChoice takes no arguments, so the code and the side have to be set before
        // it is asked. Code 1031 is used for 1036 and 1037 too, and it is set again each round
        // because OpenOwnCemeteryWindow clears it.
        Duel().PendingEffect.ArmedCode = 1031_fx;
        Duel().PickerSide = kPlayer;
        if (!CemeteryFormHasChoice()) break;
        OpenOwnCemeteryWindow(1031_fx);
    }
    // Leaving the loop through the break skips the window that would have cleared the code, so it
    // is cleared here before the position is asked.
    Duel().PendingEffect.ArmedCode = 0;
    PlaceOutOfHand(c.card, AskedPosition(), kSummonByEffect);
}

void NeedsCardInCemetery(SummonRuleCall& c) {
    // Only a summon in attack mode is checked; any other mode passes without a look at the
    // Cemetery.
    if (c.mode == 0 && !IsInCemetery(kPlayer, c.param1))
        Refuse(c, "You don't have the required card in your Cemetery.");
}

// Monsters of the Sub-Type removed one window at a time, as many as the player wants; each
// makes the card stronger.
void CountedCemeteryRemoval(SummonRuleCall& c) {
    DuelState& d = Duel();
    auto& fx = game().effects;
    c.done = true;
    if (FiveOwnMonsters()) return RefuseFiveMonsters(c);
    int left = CountCemeteryMonstersBy(kPlayer, TypeField::SubType, c.param1);
    if (left == 0) return Refuse(c, "You don't have any legal Monsters in your Cemetery.");
    // Starts at 0 and then counts the windows opened. It also tells a rule that never found a
    // choice, which is refused, from one that has run out after some removals, which still
    // summons.
    fx.PickResult2 = 0;
    d.EffectAmount = Card(c.card).SubType;
    for (;;) {
        // The window takes the card's own Sub-Type, which need not be Param1's: it opens only
        // while it holds a monster to take, or it could not be left.
        d.PendingEffect.ArmedCode = 1097_fx;
        d.PickerSide = kPlayer;
        const bool choice = CemeteryFormHasChoice();
        // The code was armed only for the test. It is cleared so that neither a refusal nor the
        // placement runs under it; OpenOwnCemeteryWindow arms it again.
        d.PendingEffect.ArmedCode = 0;
        if (!choice) {
            if (fx.PickResult2 == 0)
                return Refuse(c, "You don't have any legal Monsters in your Cemetery.");
            break;
        }
        // Raised before the window opens, so the count already includes this removal while the
        // window is up.
        ++fx.PickResult2;
        OpenOwnCemeteryWindow(1097_fx);
        d.PickerSide = kPlayer;
        // With three matching monsters left goes 3, 2, 1, 0, and after the third window the loop
        // ends without asking for more.
        if (--left == 0) break;
        if (!AskUnshown("Would you like to remove more Monsters from your Cemetery?")) break;
    }
    PlaceFromHand(c.card, AskedPosition(), kSummonByEffect);
}

// The named card and a monster of the Main-Type sent to the Cemetery.
void TwoNamedSacrifices(SummonRuleCall& c) {
    c.done = true;
    // Two are required because the named card may itself be of the Main-Type: after it is given
    // up, one must remain for the second choice.
    if (CountFaceUpMonstersBy(kPlayer, TypeField::MainType, c.param2) < 2 ||
        !IsFaceUpOnField(kPlayer, c.param1))
        return Refuse(c, "You don't have the required Monsters on the Field.");
    const auto give = [](const std::function<bool(const MonsterSlot&)>& fits) {
        const int zone = OfferUntilAccepted({
            .candidate =
                [&](int z) {
                    return Occupied(MonsterAt(kPlayer, z)) && fits(MonsterAt(kPlayer, z));
                },
            .shown = [](int z) { return MonsterAt(kPlayer, z).CardNumber; },
            .question =
                [](int z) {
                    return "Sacrifice this Monster? (Your Monster Slot " + std::to_string(z) + ")";
                },
        });
        if (zone != 0) SendMonsterToCemetery(kPlayer, zone);
        return zone != 0;
    };
    // The named card goes first. In the reverse order the player could give it up as the Main-Type
    // monster and leave nothing for this choice. CountsAsCard also lets in cards that stand for
    // the named one.
    if (!give([&](const MonsterSlot& m) { return CountsAsCard(m.CardNumber, c.param1); })) return;
    if (!give([&](const MonsterSlot& m) { return m.MainType == c.param2; })) return;
    PlaceFromHand(c.card, AskedPosition(), kSummonOther);
}

void NamedKeywordSacrifice(SummonRuleCall& c) {
    c.done = true;
    auto named = [&](const MonsterSlot& m) {
        // The match is on the name text, so different cards that share the keyword can serve.
        return NameContains(Card(m.CardNumber), c.textParam1);
    };
    if (CountOwnZones(named) == 0) return Refuse(c, "You can't summon that Monster.");
    if (!SacrificeEach(1, named, "Sacrifice this Monster?")) return;
    PlaceAndLeaveHand(c, c.mode, kSummonOther, LeaveBy::Remove);
}

// Cards of the player's field given up in passes that ask about each of them.
void FieldCardCostSummon(SummonRuleCall& c) {
    c.done = true;
    const bool monsters = c.code == 1220_fx;
    // Only 1220 gives up monsters and so makes its own room. The other two codes pay with
    // Magic/Trap cards, which frees no Monster zone, so a full field stops them before any cost.
    if (!monsters && FiveOwnMonsters()) return RefuseFiveMonsters(c);
    auto fits = [&](int z) {
        if (monsters)
            return Occupied(MonsterAt(kPlayer, z)) && MonsterAt(kPlayer, z).SubType == c.param2;
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (!Occupied(mt)) return false;
        const CardRecord& r = Card(mt.CardNumber);
        // For 1218 param2 is compared with the card's Class, for 1219 with its SubKind.
        return (c.code == 1218_fx ? r.Class : r.SubKind) == c.param2;
    };
    int matching = 0;
    for (int z = 1; z <= 5; ++z) matching += fits(z) ? 1 : 0;
    if (matching < c.param1)
        return Refuse(c, "You don't have enough of the required cards on the Field.");
    const Offer pass{
        .candidate = fits,
        .shown =
            [&](int z) {
                return monsters ? MonsterAt(kPlayer, z).CardNumber
                                : MagicTrapAt(kPlayer, z).CardNumber;
            },
        .question =
            [&](int) {
                return monsters ? "Sacrifice this card?" : "Send this card to the Cemetery?";
            },
    };
    int needed = c.param1;
    // Declined cards are offered again in the next pass until enough were given up. With param1 at
    // 2 and one card accepted in the first pass, needed is 1 and a second pass follows. A pass
    // that had nothing to ask about returns 0 and ends the rule without a summon.
    while (needed > 0) {
        const int asked = OfferEach(pass, [&](int z) {
            if (monsters) {
                DestroyMonsterByEffect(kPlayer, z, Cause::ByEffect);
            } else {
                SendMagicTrapToCemetery(kPlayer, z);
            }
            --needed;
        });
        if (asked == 0) return;
    }
    PlaceFromHand(c.card, AskedPosition(), kSummonOther);
}

void BesideNamedAlwaysAttacking(SummonRuleCall& c) {
    if (FiveOwnMonsters() || !IsMonsterOnField(kPlayer, c.param1, 0)) return;
    if (!AskUnshown("Would you like to Special Summon this Monster?")) return;
    c.done = true;
    // The position is fixed: neither the mode of the summon nor a question to the player changes
    // it.
    PlaceFromHand(c.card, kAttackPosition, kSummonByEffect);
}

void KeywordSacrifices(SummonRuleCall& c) {
    c.done = true;
    auto named = [&](const MonsterSlot& m) {
        return NameContains(Card(m.CardNumber), c.textParam1);
    };
    // The full number is checked before the first sacrifice, so too few monsters cost the player
    // nothing.
    if (CountOwnZones(named) < c.param1)
        return Refuse(c, "You don't have enough of the required Monsters on the Field.");
    if (!SacrificeEach(c.param1, named, "Sacrifice this Monster?")) return;
    PlaceFromHand(c.card, AskedPosition(), kSummonOther);
}

// Summoned onto the opponent's field in place of one of his weaker monsters.
void OntoOpponentsField(SummonRuleCall& c) {
    DuelState& d = Duel();
    auto weak = [&](int z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        // Param1 is the highest Level allowed: at 4, a face-up monster of Level 4 qualifies and
        // one of Level 5 doesn't.
        return FaceUp(m) && m.Level <= c.param1;
    };
    bool accepted = false;
    // A Normal Summon already made this turn skips the loop, and the card goes on under the
    // ordinary rules. Otherwise the question comes once for each weak monster until a yes. That
    // yes names no target; ChooseOppZone asks for it afterwards.
    for (int z = 1; z <= 5 && !accepted && d.PlayerNormalSummoned == 0; ++z)
        if (weak(z))
            accepted =
                AskUnshown("Would you like to Special Summon this card to your opponent's Field?");
    if (!accepted) return;
    c.done = true;
    const int zone = ChooseOppZone(weak, "Choose this Monster of your opponent's?");
    if (zone == 0) return;
    // Destroyed before the placement, because the card needs a free zone on the opponent's side
    // and this may be the only one.
    DestroyMonsterByEffect(kOpponent, zone, Cause::ByEffect);
    // Stays armed while the card is placed, so what answers the placement can tell which rule made
    // it. It is cleared below only if nothing else has been armed meanwhile.
    d.PendingEffect.ArmedCode = 1359_fx;
    const bool placed =
        PlaceFromHand(c.card, AskedPosition(), kSummonByEffect, kOpponent, kOwnedByOtherSide);
    if (d.PendingEffect.ArmedCode == 1359_fx) d.PendingEffect.ArmedCode = 0;
    if (!placed) return;
    // The turn's Normal Summon is spent only once the card is really on the field.
    d.PlayerNormalSummoned = 1;
}

void SetAsMagicTrap(SummonRuleCall& c) {
    // With no room among the Magic/Trap cards the player isn't asked, and the ordinary summon goes
    // on.
    if (CountMagicTraps(kPlayer) >= 5) return;
    if (!AskShown(c, "Would you like to Set this card in your Magic/Trap Zone?")) return;
    c.done = true;
    // Placed only if it was really taken from the hand, so the card can't end up in two places.
    if (RemoveSummonedCard(c.card)) PlaceMagicTrap(kPlayer, c.card, 0);
}

// Discarded to take one of the opponent's monsters of the two Sub-Types.
void DiscardToTakeControl(SummonRuleCall& c) {
    DuelState& d = Duel();
    if (FiveOwnMonsters()) return;
    if (!AskDefaultNo("Would you like to discard this card to activate its effect?")) return;
    c.done = true;
    auto eligible = [&](int z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        return FaceUp(m) && CanTargetMonster(kOpponent, z, kClassMonster, kPlayer) &&
               (m.SubType == c.param1 || m.SubType == c.param2);
    };
    bool any = false;
    // Targets are looked for before the discard, so the card isn't spent when there is nothing to
    // take.
    for (int z = 1; z <= 5; ++z) any = any || eligible(z);
    if (!any) return Refuse(c, "Your opponent has no legal cards on the Field.");
    if (!DiscardSummonedCard(c.card)) return;
    const int zone = ChooseOppZone(eligible, "Choose this Monster?");
    // The free zone is tested again because the field may have changed since the first test. The
    // discard is a price and isn't returned if the player chooses nothing.
    if (zone == 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    // A copy of the slot, so its position and facing stay readable while the monster moves across.
    const MonsterSlot taken = MonsterAt(kOpponent, zone);
    d.PendingEffect.ArmedCode = 1490_fx;
    game().effects.PickResult2 = taken.TurnsInPlay;
    // Saved before the move, since PlaceAcross is told that the monster brings its saved record
    // with it.
    SaveMonsterSlot(kOpponent, zone);
    PlaceAcross(kOpponent, zone,
                {.position = taken.Position,
                 .faceDown = taken.FaceDown != 0,
                 .untilEndOfTurn = true,
                 .summonKind = kSummonSet,
                 .bringsSavedRecord = true});
    // The take-over is done: the code must not stay armed for what follows.
    if (d.PendingEffect.ArmedCode == 1490_fx) d.PendingEffect.ArmedCode = 0;
}

}  // namespace

// Handlers serve several codes, which differ in their parameters and in the tests on c.code inside
// them. A code added to PieceSummon falls into the default case of PiecesAllow, and one added to
// NamedSacrificeSummon sacrifices rather than removes, unless those tests are extended too.
FxRange<SummonRuleHandler> SummonRuleCodes0841To1568() {
    return {"summon rules 841-1568",
            841_fx,
            1568_fx,
            {{841_fx, &SetOnlyFaceDown, nullptr},
             {865_fx, &PaidUnderCard, nullptr},
             {866_fx, &PaidUnderCard, nullptr},
             {871_fx, &NamedSacrificeSummon, nullptr},
             {872_fx, &SubTypeSacrifices, nullptr},
             {882_fx, &SetOnlyFaceDown, nullptr},
             {927_fx, &PaidWhileOpposed, nullptr},
             {929_fx, &BesideNamedMonster, nullptr},
             {930_fx, &BesideNamedMonster, nullptr},
             {931_fx, &BesideNamedMonster, nullptr},
             {993_fx, &NamedSacrificeSummon, nullptr},
             {994_fx, &NamedSacrificeSummon, nullptr},
             {1020_fx, &AloneAgainstMonsters, nullptr},
             {1026_fx, &PieceDiscardSummon, nullptr},
             {1031_fx, &PieceRemovalSummon, nullptr},
             {1032_fx, &NeedsCardInCemetery, nullptr},
             {1033_fx, &PieceSummon, nullptr},
             {1034_fx, &NeedsCardInCemetery, nullptr},
             {1035_fx, &PieceSummon, nullptr},
             {1036_fx, &PieceRemovalSummon, nullptr},
             {1037_fx, &PieceRemovalSummon, nullptr},
             {1038_fx, &PieceSummon, nullptr},
             {1039_fx, &PieceSummon, nullptr},
             {1040_fx, &PieceSummon, nullptr},
             {1041_fx, &PieceSummon, nullptr},
             {1076_fx, &NamedSacrificeSummon, nullptr},
             {1097_fx, &CountedCemeteryRemoval, nullptr},
             {1176_fx, &TwoNamedSacrifices, nullptr},
             {1211_fx, &NamedSacrificeSummon, nullptr},
             {1215_fx, &NamedKeywordSacrifice, nullptr},
             {1218_fx, &FieldCardCostSummon, nullptr},
             {1219_fx, &FieldCardCostSummon, nullptr},
             {1220_fx, &FieldCardCostSummon, nullptr},
             {1225_fx, &BesideNamedAlwaysAttacking, nullptr},
             {1337_fx, &NamedSacrificeSummon, nullptr},
             {1341_fx, &KeywordSacrifices, nullptr},
             {1359_fx, &OntoOpponentsField, nullptr},
             {1403_fx, &SetAsMagicTrap, nullptr},
             {1490_fx, &DiscardToTakeControl, nullptr}}};
}

}  // namespace vantor::summoning
