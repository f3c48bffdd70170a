// The play effects of codes 106-263.
#include <algorithm>
#include <string>
#include <vector>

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
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

bool FaceDownTo(const MonsterSlot& m) {
    return m.CardNumber != 0 && m.FaceDown != 0;
}

// --- Life Points, damage and draws -------------------------------------------------------------

// The wheel: ten outcomes, one drawn at random.
void Wheel(PlayCall& c) {
    if (!Answered(c)) return;
    Announce(0, "The " + Card(c.valuesCard).Name +
                    " spins around and around.  Where it stops, nobody knows!");
    LeaveEarly(c);
    DuelState& d = Duel();
    switch (RandomPick(10)) {
        case 1:
            Announce(0, "(1) You gain 2000 Life Points!", "Life Gain");
            GainLifePoints(kPlayer, 2000);
            break;
        case 2:
            Announce(0, "(2) You lose half of your Life Points!", "Life Loss");
            PayLifeCost(kPlayer, HalfToEven(d.PlayerLP));
            break;
        case 3:
            Announce(0, "(3) You draw 2 cards!", "Draw");
            DrawCards(kPlayer, 2);
            break;
        case 4:
            Announce(0, "(4) You discard 1 card at random!", "Discard");
            if (d.PlayerHandCount < 1) {
                Announce(0, "You have no cards in your hand.  The effect is cancelled.", "Can't");
            } else {
                const int r = RandomPick(d.PlayerHandCount);
                MoveCard(d.PlayerHand[r], {kPlayer, PileKind::Hand, r},
                         {kPlayer, Landing::Cemetery});
            }
            break;
        case 5:
            Announce(0, "(5) You do 1000 damage to your opponent!", "Damage");
            DealDamage(kOpponent, 1000);
            break;
        case 6:
            Announce(0, "(6) Your opponent loses half of his or her Life Points!", "Life Loss");
            InflictDamage(kOpponent, HalfToEven(d.OppLP), {.kind = kLifeCost, .source = kPlayer});
            break;
        case 7:
            Announce(0, "(7) Your opponent discards his or her hand!", "Discard");
            if (d.OppHandCount < 1)
                Announce(0, "Your opponent has no cards in his or her hand.", "Can't");
            else
                DiscardHand(kOpponent, kPlayer);
            break;
        case 8:
            Announce(0, "(8) You discard your hand!", "Discard");
            if (d.PlayerHandCount < 1)
                Announce(0, "You have no cards in your hand.", "Can't");
            else
                DiscardHand(kPlayer, kPlayer);
            break;
        case 9:
            Announce(0, "(9) You lose 2000 Life Points!", "Life Loss");
            PayLifeCost(kPlayer, 2000);
            break;
        default:
            Announce(0, "(10) Nothing happens!", "Nothing");
            break;
    }
    Disarm();
}

void BothGainLife(PlayCall& c) {
    if (!Answered(c)) return;
    GainLifePoints(kPlayer, c.param1);
    GainLifePoints(kOpponent, c.param1);
}

// Half the Life Points go before the answer and stand when the play is negated.
void HalfForDraws(PlayCall& c) {
    PayLifeCost(kPlayer, HalfToEven(Duel().PlayerLP));
    if (Answered(c)) DrawCards(kPlayer, c.param1);
}

void MillOpponent(PlayCall& c) {
    if (Answered(c)) DiscardFromDeck(kOpponent, c.param1);
}

void BurnPerCopy(PlayCall& c) {
    if (!Answered(c)) return;
    int copies = 0;
    for (int side : {kPlayer, kOpponent}) {
        const PileRef pile = CemeteryPile(side);
        for (int i = 1; i <= pile.Count(); ++i)
            if (pile[i] == c.valuesCard) ++copies;
    }
    InflictDamage(kOpponent, c.param2 * copies + c.param1, {.kind = kLifeCost, .source = kPlayer});
}

void RolledBurn(PlayCall& c) {
    if (!Answered(c)) return;
    int total = 0;
    for (int i = 0; i < c.param1; ++i) total += RollDie(kPlayer, 6);
    const int amount = total * 100;
    Announce(0, "It does " + std::to_string(amount) + " damage to your opponent!", "Damage");
    DealDamage(kOpponent, amount);
}

// --- Field-wide effects ------------------------------------------------------------------------

// A side's face-up monsters grow or shrink by Param1 times a die roll for the turn.
void RolledTurnBonus(int side, int param1, int sign) {
    const int amount = param1 * RollDie(kPlayer, 6);
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(side, s);
        if (m.CardNumber == 0 || m.FaceDown != 0) continue;
        m.TurnAttackBonus += sign * amount;
        m.TurnDefenseBonus += sign * amount;
    }
}
void RaiseOwnMonsters(PlayCall& c) {
    RolledTurnBonus(kPlayer, c.param1, 1);
}
void LowerOpposingMonsters(PlayCall& c) {
    RolledTurnBonus(kOpponent, c.param1, -1);
}

void RaiseSubType(PlayCall& c) {
    if (!Answered(c)) return;
    for (int side : {kPlayer, kOpponent})
        for (int s = 1; s <= 5; ++s) {
            MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber != 0 && m.SubType == c.param1) m.TurnAttackBonus += c.param2;
        }
}

// Every face-down monster turns face-up without its Reverse effect; Effect Monsters burn.
void TurnAllFaceUp(PlayCall& c) {
    if (!Answered(c, kRespondToTrap)) return;
    int count = 0;
    for (int s = 1; s <= 5; ++s)
        for (int side : {kPlayer, kOpponent}) {
            MonsterSlot& m = MonsterAt(side, s);
            if (!FaceDownTo(m)) continue;
            m.FaceDown = 0;
            RefreshBoard();
            if (m.SubKind == 1) ++count;
        }
    if (count < 1) return;
    const int amount = count * c.param1;
    Announce(0, std::to_string(amount) + " damage is done to your opponent!", "Damage");
    DealDamage(kOpponent, amount);
}

void TurnOpposingFaceUp(PlayCall& c) {
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!FaceDownTo(m)) continue;
        m.FaceDown = 0;
        ReverseEffects(kOpponent, m.CardNumber, m.EffectCode, 0, s, 0);
    }
}

// The chosen class goes from both sides' face-up zones, zone by zone; the Field card goes at the
// first face-up zone met. With no face-up zone it still goes after them: it is one of "all".
void DestroyByClass(PlayCall& c) {
    if (!Answered(c)) return;
    const int cls =
        AskYesNo(0,
                 "Would you like to destroy all Magic Cards? (If no, all Trap cards will be "
                 "destroyed).")
            ? kClassMagic
            : kClassTrap;
    const auto fieldCardGoes = [cls] {
        const int field = Duel().FieldCard.CardNo;
        if (field > 0 && Card(field).Class == cls)
            DestroyMagicTrap(FieldCardOwner(), kFieldCardSlot);
    };
    for (int s = 1; s <= 5; ++s)
        for (int side : {kPlayer, kOpponent}) {
            const MagicTrapSlot& z = MagicTrapAt(side, s);
            if (z.CardNumber == 0 || z.FaceDown != 0) continue;
            if (Card(z.CardNumber).Class == cls) DestroyMagicTrap(side, s);
            fieldCardGoes();
        }
    fieldCardGoes();
}

// --- Summons and Tokens ------------------------------------------------------------------------

void Tokens154(PlayCall& c) {
    if (!Answered(c)) return;
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five monsters on the Field.");
        return;
    }
    bool required = c.param1 < 1;
    for (int s = 1; s <= 5 && !required; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        required = m.CardNumber == c.param1 && m.FaceDown == 0;
    }
    if (!required) {
        Refuse(c, "You don't have a " + Card(c.param1).Name + " on the Field.");
        return;
    }
    // One Token a free zone: a placement that is negated or refused is not tried again. Each is
    // a counted summon, so the turn's Normal Summon is spent.
    const int free = 5 - CountMonsters(kPlayer);
    for (int i = 0; i < free && FindFreeMonsterSlot(kPlayer) > 0; ++i)
        PlaceMonster(kPlayer, c.param3, {.position = kDefencePosition, .usesNormalSummon = true});
}

void Tokens155(PlayCall& c) {
    DuelState& d = Duel();
    if (d.PlayerNormalSummoned != 0) {
        Refuse(c, "You played a Monster this turn.");
        return;
    }
    if (5 - CountMonsters(kPlayer) < c.param2) {
        Refuse(c, "You must have " + std::to_string(c.param2) +
                      " open Monster slots to activate this card.");
        return;
    }
    if (!Answered(c)) return;
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five monsters on the Field.");
        return;
    }
    for (int i = 0; i < c.param2 && FindFreeMonsterSlot(kPlayer) > 0; ++i)
        PlaceMonster(kPlayer, c.param3, {.position = kDefencePosition});
    d.PlayerNormalSummoned = 1;
}

// The arm fetches the named monster itself: summoned by the effect, not as the Normal Summon.
void HalfForDeckMonster(PlayCall& c) {
    DuelState& d = Duel();
    if (CountMonsters(kPlayer) > 4 || d.PlayerNormalSummoned != 0) {
        Refuse(c, "You already played a monster this turn.");
        return;
    }
    if (!AskYesNo(0, "You must pay half of your Life Points to play this card.  Do you wish to?")) {
        c.used = false;
        return;
    }
    HalveLifePoints(kPlayer);
    const PileRef deck = DeckPile(kPlayer);
    int found = 0;
    for (int i = 1; i <= deck.Count(); ++i)
        if (deck[i] == c.param1) found = i;
    if (found == 0) {
        Announce(0, "You don't have a legal card in your deck.", "Can't");
        return;
    }
    // The copy found, held across the question: gone meanwhile, no other copy comes.
    const HeldCard copy = HoldCard({kPlayer, PileKind::Deck, found});
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, copy, {.position = position});
}

void RandomCemeteryMonster(PlayCall& c) {
    DuelState& d = Duel();
    if (CountCemeteryByClass(kPlayer, kClassMonster) < 1) {
        Refuse(c, "You have no monsters in your Cemetery.");
        return;
    }
    // With no free zone the monster taken from the Cemetery would be lost.
    if (CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    if (!PayLifePoints(c, c.param1, PayQuestion(c.param1))) return;
    if (CountCemeteryByClass(kPlayer, kClassMonster) < 1) return;
    int r = 0;
    do {
        r = RandomPick(d.PlayerCemeteryCount);
    } while (Card(d.PlayerCemetery[r]).Class != kClassMonster);
    const HeldCard picked = HoldCard({kPlayer, PileKind::Cemetery, r});
    // The draws this sets off may fill the last zone: the card then stays in the Cemetery.
    CemeteryLeaveTriggers(kPlayer, 215_fx);
    ShowCard(picked.card);
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, picked, {.position = position});
    ShowCard(0);
}

// --- Piles and the opponent's hand -------------------------------------------------------------

// The question comes first; a negated play is used and nothing is paid.
bool PaidSearch(PlayCall& c) {
    if (!AskYesNo(0, "You must pay " + std::to_string(c.param1) +
                         " Life Points to play this card.  Do you wish to?")) {
        c.used = false;
        return false;
    }
    if (!Answered(c)) return false;
    PayLifeCost(kPlayer, c.param1);
    return true;
}

void DeckCardToHand(PlayCall& c) {
    if (Duel().PlayerDeckCount < 1) {
        Refuse(c, "You don't have any cards in your deck.");
        return;
    }
    if (!PaidSearch(c)) return;
    Duel().PendingEffect.ArmedCode = 135_fx;
    Announce(0, "Choose a card in your deck.");
    if (DeckFormHasChoice()) ShowPicker<ShowDeckForm>(135_fx);
}

void CemeteryCardToHand(PlayCall& c) {
    if (Duel().PlayerCemeteryCount < 1) {
        Refuse(c, "You don't have any cards in your Cemetery.");
        return;
    }
    if (!PaidSearch(c)) return;
    Duel().PickerSide = kPlayer;
    Duel().PendingEffect.ArmedCode = 136_fx;
    Announce(0, "Choose a card in your Cemetery.");
    if (CemeteryFormHasChoice()) ShowPicker<ShowDiscardForm>(136_fx);
}

void OpposingCardBackToDeck(PlayCall& c) {
    if (!Answered(c)) return;
    if (Duel().OppHandCount < 1) {
        Announce(0, "Your opponent has no cards in hand.", "Can't");
        return;
    }
    Announce(0, "Choose a card from your opponent's hand.", "Choose");
    Duel().PendingEffect.ArmedCode = 174_fx;
    if (OppHandFormHasChoice()) ShowPicker<OppHandForm>(174_fx);
    RefreshBoard();
}

// Param1 deck cards are marked; the opponent draws one of them for the hand, the rest go to the
// Cemetery. A window closed early draws among the marks made.
void FiveShownOneTaken(PlayCall& c) {
    DuelState& d = Duel();
    if (c.param1 >= d.PlayerDeckCount) {
        Refuse(c, "You don't have enough cards in your deck.");
        return;
    }
    if (!Answered(c)) return;
    auto& list = d.Summoning.SelectionList;
    for (int i = 1; i <= 5; ++i) list[i] = 0;
    Announce(0, "Choose the cards from your deck.", "Choose");
    game().effects.PickResult2 = c.param1;
    d.EffectAmount = 0;
    ShowPicker<ShowDeckForm>(176_fx);
    const int made = std::clamp(d.EffectAmount, 0, std::min(c.param1, 5));
    std::vector<int> positions;
    for (int i = 1; i <= made; ++i)
        if (list[i] >= 1 && list[i] <= d.PlayerDeckCount) positions.push_back(list[i]);
    if (positions.empty()) return;
    const int taken = positions[RandomPick(static_cast<int>(positions.size())) - 1];
    // Every pick is held as its copy across the box: the positions are the window's, not the
    // deck's once cards leave it.
    const HeldCard chosen = HoldCard({kPlayer, PileKind::Deck, taken});
    std::vector<HeldCard> others;
    for (int p : positions)
        if (p != taken) others.push_back(HoldCard({kPlayer, PileKind::Deck, p}));
    Announce(chosen.card, "Your opponent chooses this card.");
    // The rest leave the deck first and reach the Cemetery in the order they were chosen.
    std::vector<int> leaving;
    for (const HeldCard& other : others)
        if (TakeOutNow(other)) leaving.push_back(other.card);
    MoveCard(chosen, {kPlayer, Landing::Hand});
    for (int other : leaving) SendToCemetery(kPlayer, other);
}

// The window returns up to Param2 marked monsters that are not Effect Monsters, of at most
// Param3 ATK; the count asks for Param1 of those.
void CemeteryMonstersToHand(PlayCall& c) {
    DuelState& d = Duel();
    int count = 0;
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count(); ++i) {
        const CardRecord& r = Card(pile[i]);
        if (r.Class == kClassMonster && r.SubKind != 1 && r.Attack <= c.param3) ++count;
    }
    if (count < c.param1) {
        Refuse(c, "You don't have enough monsters in your Cemetery.");
        return;
    }
    auto& s = d.Summoning;
    for (int i = 1; i <= 5; ++i) s.SelectionList[i] = 0;
    game().effects.PickResult1 = 1;
    game().effects.PickResult2 = c.param3;
    d.PickerSide = kPlayer;
    s.SelectionRemaining = c.param2;
    d.PendingEffect.ArmedCode = 180_fx;
    if (CemeteryFormHasChoice()) ShowPicker<ShowDiscardForm>(180_fx);
}

// The window opens `limit` times whatever the player does with it.
void DiscardHandMonsters(PlayCall& c) {
    DuelState& d = Duel();
    int monsters = 0;
    for (int i = 1; i <= d.PlayerHandCount; ++i)
        if (Card(d.PlayerHand[i]).Class == kClassMonster) ++monsters;
    if (monsters < 1) {
        Refuse(c, "You don't have any monster cards in your hand.");
        return;
    }
    int limit = c.param1 < monsters ? c.param1 : monsters;
    if (!Answered(c)) return;
    d.PendingEffect.ArmedCode = 257_fx;
    for (; limit > 0 && d.PlayerHandCount > 0; --limit) {
        // With no monster left to discard, a further showing could only be closed with Done.
        if (!DiscardFormHasChoice()) break;
        DiscardForm& form = FormOf<DiscardForm>();
        form.Load();
        form.cmdCancel.Visible = true;
        form.ShowModal();
    }
}

void RemoveOpposingCemeteryMonsters(PlayCall& c) {
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 262_fx)) return;
    DuelState& d = Duel();
    int limit = CountCemeteryByClass(kOpponent, kClassMonster);
    if (c.param1 < limit) limit = c.param1;
    if (limit == 0) {
        Refuse(c, "Your opponent has no Monsters in his or her Cemetery.");
        return;
    }
    for (; limit > 0; --limit) {
        d.PendingEffect.ArmedCode = 262_fx;
        d.PickerSide = kOpponent;
        if (!CemeteryFormHasChoice()) break;
        ShowPicker<ShowDiscardForm>(262_fx);
    }
}

// --- Field-wide swaps and sacrifices -----------------------------------------------------------

// ATK and DEF trade places for the turn on both sides.
void SwapAttackAndDefence(PlayCall& c) {
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s)
        for (int side : {kPlayer, kOpponent}) {
            MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber == 0 || m.FaceDown != 0) continue;
            m.TurnAttackBonus += m.CurrentDefense - m.CurrentAttack;
            m.TurnDefenseBonus += m.CurrentAttack - m.CurrentDefense;
        }
}

// Half the Life Points go at once and stay paid whatever answers the play.
void HalfForRandomDiscards(PlayCall& c) {
    DuelState& d = Duel();
    PayLifeCost(kPlayer, HalfToEven(d.PlayerLP));
    if (!AnsweredForcedDiscard(c, 244_fx)) return;
    for (int i = 0; i < c.param1 && d.OppHandCount > 0; ++i) {
        const int r = RandomPick(d.OppHandCount);
        const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, r});
        Announce(shown.card, "Your opponent's " + Card(shown.card).Name + " is discarded!");
        MoveCard(shown, {kOpponent, Landing::Cemetery});
    }
}

// The Trap leaves its zone and the draw watch is set even when the play is negated.
void SacrificeForWipe(PlayCall& c) {
    DuelState& d = Duel();
    c.used = false;
    const auto legal = [&](int s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        return m.CardNumber != 0 && m.MainType == c.param1 && m.CurrentAttack <= c.param2;
    };
    const int slot = QuestionWalk(5, [&](int s) -> std::optional<WalkQuestion> {
        if (!legal(s)) return std::nullopt;
        return WalkQuestion{MonsterAt(kPlayer, s).CardNumber,
                            "Would you like to sacrifice this Monster?"};
    });
    if (slot == 0) {
        Refuse(c, "You don't have a legal target on the Field.");
        return;
    }
    DestroyMonster(kPlayer, slot);
    if (Answered(c, kRespondToTrap)) {
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(kOpponent, s);
            if (m.CardNumber == 0) continue;
            Announce(m.CardNumber, "This card is revealed.");
            if (m.CurrentAttack >= c.param3) DestroyMonster(kOpponent, s);
        }
        for (int i = 1; i <= d.OppHandCount;) {
            const int card = d.OppHand[i];
            if (Card(card).Attack < c.param3) {
                ++i;
                continue;
            }
            const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, i});
            Announce(card, "Your opponent discards this card.", "Discard");
            // Gone meanwhile, the card now at i is looked at afresh.
            if (WhereNow(shown) != 0 && !MoveCard(shown, {kOpponent, Landing::Cemetery})) ++i;
        }
    }
    d.DrawVirusB[1] = c.param3;
    d.DrawVirusB[2] = 3;
    LeaveEarly(c);
    Disarm();
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace

FxRange<PlayHandler> PlayCodes0106To0263() {
    return {"play effects 106-263",
            106_fx,
            263_fx,
            {
                {108_fx, &Wheel, nullptr},
                {110_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {115_fx, &BothGainLife, nullptr},
                {118_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {123_fx, &HalfForDraws, nullptr},
                {124_fx, &MillOpponent, nullptr},
                {132_fx, &RaiseOwnMonsters, nullptr},
                {133_fx, &LowerOpposingMonsters, nullptr},
                {135_fx, &DeckCardToHand, nullptr},
                {136_fx, &CemeteryCardToHand, nullptr},
                {148_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {152_fx, &BurnPerCopy, nullptr},
                {154_fx, &Tokens154, nullptr},
                {155_fx, &Tokens155, nullptr},
                {160_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {161_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable
                {170_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable
                {172_fx, &TurnAllFaceUp, nullptr},
                {174_fx, &OpposingCardBackToDeck, nullptr},
                {176_fx, &FiveShownOneTaken, nullptr},
                {180_fx, &CemeteryMonstersToHand, nullptr},
                {183_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {192_fx, &HalfForDeckMonster, nullptr},
                {193_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {195_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {200_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {203_fx, &RandomCemeteryMonster, nullptr},
                {204_fx, &RaiseSubType, nullptr},
                {205_fx, &RolledBurn, nullptr},
                {206_fx, &DestroyByClass, nullptr},
                {228_fx, &TurnOpposingFaceUp, nullptr},
                {231_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {232_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {233_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {236_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {237_fx, &SwapAttackAndDefence, nullptr},
                {244_fx, &HalfForRandomDiscards, nullptr},
                {248_fx, &SacrificeForWipe, nullptr},
                {256_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {257_fx, &DiscardHandMonsters, nullptr},
                {262_fx, &RemoveOpposingCemeteryMonsters, nullptr},
            }};
}

}  // namespace vantor::play_effects
