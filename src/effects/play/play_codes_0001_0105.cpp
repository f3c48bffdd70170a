// The play effects of codes 1-105.
#include <algorithm>
#include <string>

#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

// The usual question with a single blank after the first sentence.
std::string PayQuestionOneBlank(int amount) {
    return "You must pay " + std::to_string(amount) +
           " Life Points in order to play this card. Would you like to?";
}

// --- Life Points, damage and draws -------------------------------------------------------------

// The player gains Param1 Life Points.
void GainLife(PlayCall& c) {
    if (Answered(c)) GainLifePoints(kPlayer, c.param1);
}

// A negated play does nothing more and leaves c.used alone, so the card is spent without effect.
void Burn(PlayCall& c) {
    if (Answered(c)) DealDamage(kOpponent, c.param1);
}

void DrawParam1(PlayCall& c) {
    if (Answered(c)) EffectDraw(kPlayer, c.param1);
}

void BurnAndPay(PlayCall& c) {
    if (!Answered(c)) return;
    // Unlike PayThenDraw, the payment follows the answer and the damage, so a negated play costs
    // nothing.
    DealDamage(kOpponent, c.param1);
    PayLifeCost(kPlayer, c.param2);
}

void BurnPerOpposingHandCard(PlayCall& c) {
    // Counted before the answer, so a hand card the opponent spends on answering still counts:
    // with param1 200 and 4 cards the damage stays 800 even if 3 remain.
    const int amount = c.param1 * Duel().OppHandCount;
    if (Answered(c)) DealDamage(kOpponent, amount);
}

// The cost is paid before the answer and stands when the play is negated.
void PayThenDraw(PlayCall& c) {
    PayLifeCost(kPlayer, c.param1);
    if (Answered(c)) EffectDraw(kPlayer, c.param2);
}

void GainPerCemeteryMonster(PlayCall& c) {
    if (!Answered(c)) return;
    // Both Cemeteries are counted before either side gains, and each side gains for its own: with
    // param1 100, 7 and 3 monsters give 700 and 300.
    const int mine = CountCemeteryByClass(kPlayer, kClassMonster);
    const int theirs = CountCemeteryByClass(kOpponent, kClassMonster);
    GainLifePoints(kPlayer, c.param1 * mine);
    GainLifePoints(kOpponent, c.param1 * theirs);
}

void BurnPerMonster(PlayCall& c) {
    if (!Answered(c)) return;
    DealDamage(kPlayer, c.param1 * CountMonsters(kPlayer));
    DealDamage(kOpponent, c.param1 * CountMonsters(kOpponent));
}

void GiftThenDraw(PlayCall& c) {
    if (!Answered(c)) return;
    if (!AskYesNo(0,
                  "Your opponent will gain " + std::to_string(c.param1) +
                      " Life Points when you play this card.  Do you wish to?",
                  "Confirmation")) {
        c.used = false;
        return;
    }
    GainLifePoints(kOpponent, c.param1);
    EffectDraw(kPlayer, c.param2);
}

void DrawThenDiscard(PlayCall& c) {
    if (!Answered(c)) return;
    // The played card goes first so that the discard window cannot offer it. From a hand of 5 with
    // param1 3 and param2 2, the hand goes to 4, 7 and 5.
    LeaveEarly(c);
    EffectDraw(kPlayer, c.param1);
    DiscardLoop(c.param2, false);
    Disarm();
}

void RenewBothHands(PlayCall& c) {
    if (!AnsweredForcedDiscard(c, 82_fx)) return;
    LeaveEarly(c);
    DuelState& d = Duel();
    // Counted after LeaveEarly and before the discards: the played card is not counted, and the
    // emptied hands would give 0. A hand of 5 with this card in it draws 4.
    const int mine = d.PlayerHandCount;
    const int theirs = d.OppHandCount;
    DiscardHand(kPlayer, kPlayer);
    DiscardHand(kOpponent, kPlayer);
    EffectDraw(kPlayer, mine);
    EffectDraw(kOpponent, theirs);
    // The hand card on show belonged to the old hand, so the index goes back to the first card.
    d.CurrentIndex = 1;
    RefreshBoard();
    Disarm();
}

// --- Field-wide destruction and returns --------------------------------------------------------

void DestroyAllMonsters4(PlayCall& c) {
    // Other values of param1 end here, before the opponent is offered an answer. In the offers
    // below, 0 stands for both sides and 2 for the opponent alone.
    if (c.param1 != 0 && c.param1 != 2) return;
    if (!Answered(c)) return;
    int sides = c.param1;
    // The answers weigh the card being played: when it was Set, the hand card on show is
    // another card altogether.
    ResolveMassDestruction(sides, c.card, kPlayer);
    if (c.param1 == 0) OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

// The side's Magic/Trap zones, its monsters that are Trap cards and its Field card.
void SweepMagicTraps(int side) {
    for (int s = 1; s <= 5; ++s)
        if (MagicTrapAt(side, s).CardNumber != 0) DestroyMagicTrap(side, s);
    // A Trap card can stand in a monster zone, where the first loop does not see it; it is
    // destroyed as a monster because that is the zone it fills.
    for (int s = 1; s <= 5; ++s) {
        const int card = MonsterAt(side, s).CardNumber;
        if (card != 0 && Card(card).Class == kClassTrap) DestroyMonster(side, s);
    }
    // There is one field slot for both sides, with Owner 1 for the player and 0 for the opponent,
    // so the other side's Field card is passed over.
    const FieldCardSlot& field = Duel().FieldCard;
    if (field.CardNo > 0 && field.Owner == (side == kPlayer ? 1 : 0))
        DestroyMagicTrap(side, kFieldCardSlot);
}

void DestroyMagicTraps35(PlayCall& c) {
    if (!Answered(c)) return;
    const FieldCardSlot& field = Duel().FieldCard;
    // Counted and paid before the sweep empties the zones. With param2 100, 3 cards and the
    // opponent's own Field card cost 400; the player's cards add nothing to the cost even when
    // param1 is 3.
    const int counted = CountMagicTraps(kOpponent) + (field.CardNo > 0 && field.Owner == 0 ? 1 : 0);
    if (c.param2 * counted > 0) PayLifeCost(kPlayer, c.param2 * counted);
    if (c.param1 == 3) SweepMagicTraps(kPlayer);
    if (c.param1 == 2 || c.param1 == 3) SweepMagicTraps(kOpponent);
}

void DestroyBySubType(PlayCall& c) {
    if (Answered(c)) {
        // Zone by zone, the player's monster before the opponent's in the same zone.
        for (int s = 1; s <= 5; ++s) {
            for (int side : {kPlayer, kOpponent}) {
                const MonsterSlot& m = MonsterAt(side, s);
                if (m.CardNumber == 0 || m.FaceDown != 0 || m.SubType != c.param1) continue;
                // m refers to the live slot, so its effect code is used before DestroyMonster
                // clears it. The Pairs::Count calls come once per destroyed monster, the
                // Pairs::Offer calls once per side after all five zones are done.
                OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
                DestroyMonster(side, s);
            }
        }
        OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
        OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    }
    // Outside the if, so the board is redrawn after a negated play too.
    RefreshBoard(Redraw::MagicTrapZones);
}

void PaidDestruction(PlayCall& c) {
    // The cost is fixed before the answer: 3 monsters at param1 500 ask for 1500 even if an answer
    // changes the count. A negated play is not asked to pay, as the || stops at the first test.
    const int cost = CountMonsters(kOpponent) * c.param1;
    if (!Answered(c) || !PayLifePoints(c, cost, PayQuestion(cost))) return;
    int sides = kOpponent;
    // The card being played, as for code 4, not the hand card on show.
    ResolveMassDestruction(sides, c.card, kPlayer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

void DestroyWeakest(PlayCall& c) {
    if (!Answered(c)) return;
    int lowest = 0, chosen = 0, ties = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (m.CardNumber == 0 || m.FaceDown != 0) continue;
        // The test for chosen == 0 lets the first face-up monster in, since lowest starts at 0 and
        // an attack of 0 or more is not below it. Attacks of 1800, 1200 and 1200 leave lowest
        // 1200, chosen 2 and ties 2.
        if (chosen == 0 || m.CurrentAttack < lowest) {
            lowest = m.CurrentAttack;
            chosen = s;
            ties = 1;
        } else if (m.CurrentAttack == lowest) {
            ++ties;
        }
    }
    if (chosen == 0) {
        Refuse(c, "Your opponent has no face up monsters on the Field.");
        return;
    }
    if (ties > 1) {
        Announce(0,
                 "Your opponent has more than one monster with the lowest attack.  Choose which "
                 "to destroy.",
                 "Choose");
        chosen = 0;
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(kOpponent, s);
            if (m.CardNumber == 0 || m.FaceDown != 0 || m.CurrentAttack != lowest) continue;
            chosen = AskYesNo(m.CardNumber, "Would you like to destroy this monster?") ? s : 0;
        }
        if (chosen == 0) {
            c.used = false;
            return;
        }
    }
    // The name is read from the slot before DestroyMonster empties it.
    Announce(0, "Your opponent's " + Card(MonsterAt(kOpponent, chosen).CardNumber).Name +
                    " is destroyed!");
    DestroyMonster(kOpponent, chosen);
}

void EverythingBackToHand(PlayCall& c) {
    if (!Answered(c)) return;
    // Taken away first: a card played from a Magic/Trap zone would otherwise be swept back to the
    // hand by the loop below.
    LeaveEarly(c);
    for (int s = 1; s <= 5; ++s) {
        if (MagicTrapAt(kPlayer, s).CardNumber != 0) ReturnMagicTrapToHand(kPlayer, s);
        if (MagicTrapAt(kOpponent, s).CardNumber != 0) ReturnMagicTrapToHand(kOpponent, s);
    }
    if (Duel().FieldCard.CardNo > 0) ReturnMagicTrapToHand(0, kFieldCardSlot);
    RefreshBoard(Redraw::MagicTrapZones);
    Disarm();
}

// --- Summons -----------------------------------------------------------------------------------

// The fusion card arms the material selection; the clicks on own monsters complete it.
void Fusion(PlayCall& c) {
    DuelState& d = Duel();
    // Both refusals come before Answered, so an impossible fusion is turned down without giving
    // the opponent an answer to make.
    if (d.PlayerFusionCount < 1) {
        Refuse(c, "You don't have any cards in your Fusion Deck.");
        return;
    }
    if (!FusionDeckFormHasChoice()) {  // nothing in it can be fused this way
        Refuse(c, "You don't have any cards in your Fusion Deck.");
        return;
    }
    if (!Answered(c)) return;
    c.used = false;
    auto& fx = game().effects;
    // Cleared so that a window closed without a choice fails the range test below instead of
    // reusing an earlier pick.
    fx.PickResult1 = 0;
    Announce(0, "Choose the Fusion Monster from your Fusion Deck", "Choose");
    ShowPicker<frmFusionDeck>(5_fx);
    if (fx.PickResult1 < 1 || fx.PickResult1 > d.PlayerFusionCount) {
        Disarm();
        return;
    }
    auto& s = d.Summoning;
    s.SummonedCard = HoldCard({kPlayer, PileKind::FusionDeck, fx.PickResult1});
    const CardRecord& fusion = Card(s.SummonedCard.card);
    // All five slots are rewritten, so no selection from an earlier summon lingers;
    // SelectionRemaining then counts the materials still to be given.
    for (int i = 1; i <= 5; ++i) {
        s.SelectionList[i] = 0;
        s.RequiredMaterials[i] = fusion.Material[i];
    }
    s.SelectionRemaining = fusion.MaterialCount;
    // The hand window opens only after a Yes and when the hand holds a usable card; otherwise
    // every material comes from the field.
    if (AskYesNo(0, "Would you like to fuse any cards from your hand?") && DiscardFormHasChoice())
        FormOf<DiscardForm>().ShowModal();
    // A changed code means the selection was finished from the hand. While 5 stays armed and
    // materials remain, the code is left standing for the clicks on the field.
    if (d.PendingEffect.ArmedCode != 5_fx) return;  // the fusion is done
    if (s.SelectionRemaining > 0)
        Announce(0, "Select the Monsters to be fused from the Field.", "Choose");
    else
        Disarm();
}

// The ritual card arms the Sacrifice selection, counted in Levels; the clicks complete it.
void Ritual(PlayCall& c) {
    DuelState& d = Duel();
    int monster = 0;
    // The scan does not stop at a match, so the last copy counts: with copies at 2 and 5, monster
    // is 5.
    for (int i = 1; i <= d.PlayerHandCount; ++i)
        if (d.PlayerHand[i] == c.param2) monster = i;
    game().effects.PickResult1 = monster;
    if (monster == 0) {
        Refuse(c, "You can't play that card.");
        return;
    }
    // The Ritual monster is held by name: the answers may move the hand.
    auto& s = d.Summoning;
    s.SummonedCard = HoldCard({kPlayer, PileKind::Hand, monster});
    if (!Answered(c)) return;
    c.used = false;
    if (WhereNow(s.SummonedCard) == 0) {  // an answer took it from the hand
        Refuse(c, "You can't play that card.");
        Disarm();
        return;
    }
    d.PendingEffect.ArmedCode = 29_fx;
    for (int i = 1; i <= 5; ++i) s.SelectionList[i] = 0;
    // The Levels needed come from the played card, in the hand or in its zone.
    s.SelectionRemaining = c.param1;
    if (AskYesNo(0, "Would you like to sacrifice any cards from your hand?") &&
        DiscardFormHasChoice())
        FormOf<DiscardForm>().ShowModal();
    if (d.PendingEffect.ArmedCode != 29_fx) return;  // the ritual is done
    if (s.SelectionRemaining > 0)
        Announce(0, "Select the Monsters to be sacrificed from the Field.", "Choose");
    else
        Disarm();
}

void Revive(PlayCall& c) {
    // Starts false so that the full-field refusal keeps the card; a negated or blocked play sets
    // it back to true and spends the card.
    c.used = false;
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 6_fx)) {
        c.used = true;
        return;
    }
    if (CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    ChooseReviveCemetery();
    // Its window has used the card up, or was declined: nothing waits for a click.
    Disarm();
}

void SummonWithRequiredCard(PlayCall& c) {
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    if (!IsFaceUpOnField(kBothSides, c.param1)) {
        Refuse(c, "The required card isn't on the Field.");
        return;
    }
    // From here the card is gone, so both refusals had to come first, and the exits below announce
    // and Disarm instead of refusing.
    LeaveEarly(c);
    DuelState& d = Duel();
    // Only a card that left the hand moves the hand's cards up; one from a zone leaves the
    // card on show alone.
    if (c.handIndex > 0) d.CurrentIndex = 1;
    const auto inHand = [&] {
        return FindInHand(kPlayer, c.param1) > 0 || FindInHand(kPlayer, c.param2) > 0;
    };
    const auto inDeck = [&] {
        return FindInDeck(kPlayer, c.param2) > 0 || FindInDeck(kPlayer, c.param1) > 0;
    };
    if (!inHand() && !inDeck()) {
        Announce(0, "You have no legal cards in your hand or deck.", "Can't");
        ShuffleDeck(kPlayer);
        Disarm();
        return;
    }
    auto& fx = game().effects;
    // A No is not final: the hand question and the deck question take turns until one is accepted,
    // and each is asked only while a fitting card is there. The test above made sure there is a
    // question to ask.
    for (bool accepted = false; !accepted;) {
        if (inHand() && AskYesNo(0, "Special Summon a Monster from your hand?")) {
            // The two card numbers that fit travel to the window in PickResult2 and EffectAmount,
            // so both are set before it opens.
            fx.PickResult2 = c.param1;
            d.EffectAmount = c.param2;
            ShowPicker<frmHand>(16_fx);
            accepted = true;
        } else if (inDeck() && AskYesNo(0, "Special Summon a Monster from your deck?")) {
            fx.PickResult2 = c.param1;
            d.EffectAmount = c.param2;
            if (DeckFormHasChoice()) ShowPicker<ShowDeckForm>(16_fx);
            // The deck is shuffled once it has been looked through, also when the window had
            // nothing to offer.
            ShuffleDeck(kPlayer);
            accepted = true;
        }
    }
    Disarm();
}

void RandomHandCardIntoPlay(PlayCall& c) {
    if (!Answered(c)) return;
    DuelState& d = Duel();
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five monsters on the Field.");
        return;
    }
    if (d.PlayerHandCount < 2) {
        Refuse(c, "You would have no other cards in your hand after playing this card.");
        return;
    }
    if (!PayLifePoints(c, c.param1, PayQuestionOneBlank(c.param1))) return;
    Announce(0, "The " + Card(c.valuesCard).Name + " cycles through your hand!");
    // Leaves before the random pick so that the card cannot pick itself; the count is tested again
    // because RandomPick needs at least one card.
    LeaveEarly(c);
    if (d.PlayerHandCount > 0) {
        const HeldCard chosen = HoldCard({kPlayer, PileKind::Hand, RandomPick(d.PlayerHandCount)});
        const int card = chosen.card;
        if (Card(card).Class == kClassMonster) {
            Announce(0, "It chooses a " + Card(card).Name + "!  It is put into play!");
            PlaceFrom(kPlayer, chosen);
        } else {
            Announce(0, "It chooses a " + Card(card).Name + "!  It is put into your Cemetery!");
            MoveCard(chosen, {kPlayer, Landing::Cemetery});
        }
    }
    Disarm();
}

void FirstDeckMonster(PlayCall& c) {
    if (!Answered(c)) return;
    // With no free zone the monster taken from the deck would be lost.
    if (CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    if (!PayLifePoints(c, c.param1, PayQuestionOneBlank(c.param1))) return;
    // Shuffling first makes the first monster found a random one. If the shuffled deck starts
    // Magic, Trap, Monster, found is 3 and the two cards before it are left in the deck.
    ShuffleDeck(kPlayer);
    const PileRef deck = DeckPile(kPlayer);
    int found = 0;
    for (int i = 1; i <= deck.Count() && found == 0; ++i)
        if (Card(deck[i]).Class == kClassMonster) found = i;
    if (found == 0) {
        // The cost is already paid and c.used is left alone, so the card is spent here.
        Announce(0, "You have no monster cards in your deck.", "Can't");
        return;
    }
    const HeldCard card = HoldCard({kPlayer, PileKind::Deck, found});
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, card, {.position = position});
}

// --- Piles and the opponent's hand -------------------------------------------------------------

void CemeteryBackIntoDeck(PlayCall& c) {
    if (!Answered(c)) return;
    if (Duel().PlayerCemeteryCount < 1) {
        Refuse(c, "You have no cards in your Cemetery.");
        return;
    }
    if (PayLifePoints(c, c.param1, PayQuestion(c.param1))) ReturnCemeteryToDeck(kPlayer);
}

void ChosenOpposingDiscard(PlayCall& c) {
    if (!AnsweredForcedDiscard(c, 90_fx)) return;
    DuelState& d = Duel();
    if (d.OppHandCount < 1) {
        // Announce rather than Refuse: c.used is left alone and the card is spent, without a cost
        // being asked.
        Announce(0, "Your opponent has no cards in hand.", "Can't");
        return;
    }
    if (!PayLifePoints(c, c.param1, PayQuestion(c.param1))) return;
    Announce(0, "Choose a card from your opponent's hand to be discarded.");
    d.PendingEffect.ArmedCode = 90_fx;
    if (OppHandFormHasChoice()) ShowPicker<OppHandForm>(90_fx);
    RefreshBoard();
}

void RandomThenChosenDiscard(PlayCall& c) {
    if (!AnsweredForcedDiscard(c, 95_fx)) return;
    DuelState& d = Duel();
    if (d.OppHandCount < 1) {
        Refuse(c, "Your opponent has no cards in hand.");
        return;
    }
    if (!PayLifePoints(c, c.param1, PayQuestion(c.param1))) return;
    Announce(0, "A random card is chosen from your opponent's hand!");
    const int r = RandomPick(d.OppHandCount);
    // Held before the box opens, so the card named is the card moved.
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Hand, r});
    Announce(chosen.card, "A " + Card(chosen.card).Name + " is chosen.  It is discarded.");
    MoveCard(chosen, {kOpponent, Landing::Cemetery});
    // Tested again because the first discard may have emptied the hand: with one card to begin
    // with, the second part falls away and the payment stands.
    if (d.OppHandCount < 1) {
        Announce(0, "Your opponent has no more cards in hand.  The second effect is cancelled.",
                 "Can't");
        return;
    }
    Announce(0, "Your opponent chooses a card to discard.");
    int n = 1;
    OppDiscardCards(n);
}

}  // namespace

// Ties each code to its handler within the bounds 1 and 105; a code in between without a row, such
// as 8 or 11, has no handler here. The ArmForTarget rows only start the effect, and the notes
// beside them name where the later click is handled.
FxRange<PlayHandler> PlayCodes0001To0105() {
    return {
        "play effects 1-105",
        1_fx,
        105_fx,
        {
            {1_fx, &GainLife, nullptr},
            {2_fx, &Burn, nullptr},
            {3_fx, &DrawParam1, nullptr},
            {4_fx, &DestroyAllMonsters4, nullptr},
            {5_fx, &Fusion, nullptr},
            {6_fx, &Revive, nullptr},
            {7_fx, &DrawThenDiscard, nullptr},
            {9_fx, &ArmForTarget, nullptr},   // OwnTargetTable
            {10_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {12_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
            {13_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {14_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {15_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {16_fx, &SummonWithRequiredCard, nullptr},
            {17_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {19_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable,
                                              // BattleForm::FieldCardPic_MouseDown
            {20_fx, &ArmForTarget,
             nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable, OppTargetTable
            {29_fx, &Ritual, nullptr},
            {35_fx, &DestroyMagicTraps35, nullptr},
            {37_fx, &BurnAndPay, nullptr},
            {38_fx, &BurnPerOpposingHandCard, nullptr},
            {43_fx, &DestroyBySubType, nullptr},
            {45_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
            {46_fx, &PayThenDraw, nullptr},
            {48_fx, &GainPerCemeteryMonster, nullptr},
            {50_fx, &BurnPerMonster, nullptr},
            {69_fx, &CemeteryBackIntoDeck, nullptr},
            {70_fx, &RandomHandCardIntoPlay, nullptr},
            {71_fx, &PaidDestruction, nullptr},
            {72_fx, &DestroyWeakest, nullptr},
            {73_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {77_fx, &FirstDeckMonster, nullptr},
            {79_fx, &ArmUnlessSacrificesForbidden, nullptr},  // OwnTargetTable
            {80_fx, &GiftThenDraw, nullptr},
            {81_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
            {82_fx, &RenewBothHands, nullptr},
            {90_fx, &ChosenOpposingDiscard, nullptr},
            {93_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {95_fx, &RandomThenChosenDiscard, nullptr},
            {97_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {104_fx, &EverythingBackToHand, nullptr},
        }};
}

}  // namespace vantor::play_effects
