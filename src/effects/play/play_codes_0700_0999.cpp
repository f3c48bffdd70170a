// The play effects of codes 700-999.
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
#include "duel/battle/player_attack_helpers.h"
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

using battle::Clamp16;

// The last position of the pile holding exactly `card`, 0 none.
int LastExact(const PileRef& pile, int card) {
    int found = 0;
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == card) found = i;
    return found;
}

// --- Named-card pairs: the partner from the deck, or the card's own effect with the partner in
// the Cemetery -----------------------------------------------------------------------------------

void PartnerFromDeck(PlayCall& c) {
    const int position = LastExact(DeckPile(kPlayer), c.param1);
    const HeldCard partner = HoldCard({kPlayer, PileKind::Deck, position});
    if (position == 0) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
    } else if (Answered(c, Card(c.card).Class)) {
        MoveCard(partner, {kPlayer, Landing::Hand});
    }
    ShuffleDeck(kPlayer);
}

// The first effect (the partner from the deck) runs here; true when the player chose the second.
bool SecondEffectChosen(PlayCall& c) {
    const bool first = AskYesNo(
        c.card, "Choose this card's first effect?  (If not, the second effect will be chosen)");
    ShowCard(0);
    if (first) PartnerFromDeck(c);
    return !first;
}

bool PartnerInCemetery(const PlayCall& c) {
    return LastExact(CemeteryPile(kPlayer), c.param1) > 0;
}

void PairDestroy(PlayCall& c) {
    if (!SecondEffectChosen(c)) return;
    if (!PartnerInCemetery(c)) {
        Refuse(c, "You can't activate that effect.");
        return;
    }
    ArmTarget(c, 717_fx, "Choose a Monster on your opponent's Field.", "Choose");
}

void PairDiscard(PlayCall& c) {
    if (!SecondEffectChosen(c)) return;
    if (!PartnerInCemetery(c) || Duel().OppHandCount <= 0) {
        Refuse(c, "You can't activate that effect.");
        return;
    }
    if (!Answered(c, Card(c.card).Class)) return;
    const int n = std::min(c.param2, Duel().OppHandCount);
    for (int i = 0; i < n && Duel().OppHandCount > 0; ++i) {
        const HeldCard card =
            HoldCard({kOpponent, PileKind::Hand, RandomPick(Duel().OppHandCount)});
        Announce(card.card, "Your opponent discards this card.", "Effect");
        ShowCard(0);
        MoveCard(card, {kOpponent, Landing::Cemetery});
    }
}

// Face-up monsters of both sides lose Param2 base ATK for good.
void PairLower(PlayCall& c) {
    if (!SecondEffectChosen(c)) return;
    if (!PartnerInCemetery(c) || Duel().OppHandCount <= 0) {
        Refuse(c, "You can't activate that effect.");
        return;
    }
    if (!Answered(c, Card(c.card).Class)) return;
    for (int slot = 1; slot <= 5; ++slot)
        for (int side : {kPlayer, kOpponent}) {
            MonsterSlot& m = MonsterAt(side, slot);
            if (Occupied(m) && m.FaceDown == 0) m.BaseAttack -= c.param2;
        }
    RefreshBoard();
}

void PairRaise(PlayCall& c) {
    if (!SecondEffectChosen(c)) return;
    if (!PartnerInCemetery(c) || CountMonsters(kPlayer) <= 0) {
        Refuse(c, "You can't activate that effect.");
        return;
    }
    if (!Answered(c, Card(c.card).Class)) return;
    ArmTarget(c, 720_fx, "Choose a Monster on your Field.", "Choose");
}

// --- Codes 858-999 -------------------------------------------------------------------------------

void BurnPerOpposingCemeteryCard(PlayCall& c) {
    DealDamage(kOpponent, c.param1 * Duel().OppCemeteryCount);
}

// Removed monsters come back, as many as there are free zones; half the Life Points first.
void ReturnRemovedMonsters(PlayCall& c) {
    const PileRef removed = RemovedPile(kPlayer);
    int n = 0;
    for (int i = 1; i <= removed.Count(); ++i)
        if (Card(removed[i]).Class == kClassMonster && CanSpecialSummon(kPlayer, removed[i])) ++n;
    n = std::min(n, 5 - CountMonsters(kPlayer));
    if (n < 1) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    PayLifeCost(kPlayer, HalfToEven(Duel().PlayerLP));
    if (!Answered(c, kClassTrap)) return;
    for (int i = 0; i < n; ++i) {
        Duel().PickerSide = kPlayer;
        ShowPicker<frmRemoved>(870_fx);
    }
    Disarm();
}

// The own field and the rest of the hand leave the game, then the player draws.
void ClearOutAndDraw(PlayCall& c) {
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MonsterAt(kPlayer, slot))) RemoveMonsterFromGame(kPlayer, slot);
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MagicTrapAt(kPlayer, slot))) RemoveMagicTrapFromGame(kPlayer, slot);
    // Activated in its zone, the card has just removed itself: nothing is left to dispose of.
    if (c.mtSlot > 0) c.used = false;
    // The played copy is spared where it lies now; another copy of it in the hand goes.
    const int played = c.handIndex > 0 ? WhereNow(c.held) : 0;
    for (int i = Duel().PlayerHandCount; i >= 1; --i) {
        if (i == played) continue;
        MoveCard(Duel().PlayerHand[i], {kPlayer, PileKind::Hand, i}, {kPlayer, Landing::Removed});
    }
    DrawCards(kPlayer, c.param1);
    if (!c.used) Disarm();
}

// Every copy of card Param1 on the field has Param2 ATK this turn; the opponent's traps stay shut.
void SetAttackOfNamed(PlayCall& c) {
    if (!IsFaceUpOnField(kBothSides, c.param1)) {
        Refuse(c, "There isn't a legal card on the Field.");
        return;
    }
    if (!Answered(c)) return;
    for (int side : {kPlayer, kOpponent})
        for (int slot = 1; slot <= 5; ++slot) {
            MonsterSlot& m = MonsterAt(side, slot);
            if (m.CardNumber == c.param1) m.TurnAttackBonus += c.param2 - m.CurrentAttack;
        }
    Duel().OppTrapLock = -1;
    RefreshBoard();
}

// Param1 discards pay for a Cemetery card of Class Param2 back to the hand.
void DiscardForCemeteryCard(PlayCall& c) {
    bool classThere = false;
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (Card(cemetery[i]).Class == c.param2) classThere = true;
    // The discards come from the other hand cards: counting the played card would let a hand
    // one short fetch the card for less.
    if (!classThere || OtherHandCards(c) < c.param1) {
        Refuse(c, "You have no legal targets in your Cemetery.");
        return;
    }
    LeaveEarly(c);
    if (!Answered(c, kClassTrap)) {
        Disarm();
        return;
    }
    DuelState& d = Duel();
    // The played copy, wherever the answers laid other cards over it: one played from its zone
    // left the field on its way to the Cemetery.
    d.PlayedCopyId = LandedAs(c.handIndex > 0 ? c.held.id : c.zoneCard.id);
    game().effects.PickResult2 = c.param1;
    d.EffectAmount = c.param2;
    bool chosen = false;
    if (OwnCemeteryPickerHasChoice(903_fx)) {
        ShowOwnCemeteryPicker(903_fx);
        chosen = d.PickerSide == 0;  // a choice leaves its position in EffectAmount
    }
    // The copy chosen, held across the discards and what they set off.
    const HeldCard pick =
        chosen ? HoldCard({kPlayer, PileKind::Cemetery, d.EffectAmount}) : HeldCard{};
    d.PendingEffect.ArmedCode = 903_fx;
    DiscardLoop(c.param1, false);
    if (chosen) {
        if (WhereNow(pick) != 0) {
            MoveCard(pick, {kPlayer, Landing::Hand});
            d.CurrentIndex = 1;
            ShowHandCard(d.PlayerHand[1]);
        }
    }
    Disarm();
}

// A high-Level hand card goes under the deck for a draw; the card stays face-up in its zone.
void TradeHighLevelCard(PlayCall& c) {
    c.used = false;
    int lowest = c.param1, draws = c.param2;
    if (c.mtSlot > 0) {
        lowest = MagicTrapAt(kPlayer, c.mtSlot).Param1;
        draws = MagicTrapAt(kPlayer, c.mtSlot).Param2;
    }
    const PileRef hand = HandPile(kPlayer);
    const HeldCard chosen =
        PileWalk(kPlayer, PileKind::Hand, [&](int i) -> std::optional<WalkQuestion> {
            if (hand[i] <= 0 || Card(hand[i]).Level < lowest) return std::nullopt;
            return WalkQuestion{hand[i]};
        });
    ShowCard(0);
    // The copy answered Yes pays for the draws: gone meanwhile, nothing is traded.
    if (WhereNow(chosen) != 0) {
        // Under a full deck there is no room: the card goes to the Cemetery instead.
        if (!MoveCard(chosen, {kPlayer, Landing::DeckBottom}))
            MoveCard(chosen, {kPlayer, Landing::Cemetery});
        DrawCards(kPlayer, draws);
    }
    Disarm();
}

void NoDamageThisTurn(PlayCall& c) {
    Duel().NoDamageFlag = -1;
}

void DrawWhenLow(PlayCall& c) {
    if (Duel().PlayerLP > c.param1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    DrawCards(kPlayer, c.param2);
}

void RestoreLifePoints(PlayCall& c) {
    if (Duel().PlayerLP > c.param1 || Duel().PlayerHandCount != 1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    Duel().PlayerLP = c.param2;
    ShowLifePoints();
}

// The draw in the Standby Phase ends the turn: the card goes and its text shows before the
// phases step on into the opponent's turn.
void DrawThenEndTurn(PlayCall& c) {
    if (Duel().Phase != Phase::Standby) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    DrawCards(kPlayer, c.param1);
    Duel().Phase = Phase::End;
    ShowPhase();
    Tail(c);
    c.used = false;
    AdvancePhase();
}

// Param1 discards, then a Cemetery card older than them goes on top of the deck.
void DiscardForDeckTop(PlayCall& c) {
    if (Duel().PlayerHandCount - 1 < c.param1 || Duel().PlayerCemeteryCount == 0) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    game().effects.PickResult2 = c.param1 + 1;
    LeaveEarly(c);
    Duel().PendingEffect.ArmedCode = 973_fx;
    DiscardLoop(c.param1, false);
    if (OwnCemeteryPickerHasChoice(973_fx)) ShowOwnCemeteryPicker(973_fx);
    Disarm();
}

// A discard destroys every face-up opposing monster.
void DiscardToDestroyFaceUp(PlayCall& c) {
    bool target = false;
    for (int slot = 1; slot <= 5; ++slot)
        if (FaceUp(MonsterAt(kOpponent, slot))) target = true;
    if (OtherHandCards(c) < c.param1) {
        Announce(0, "You don't have enough of cards in your hand.", "Can't");
        target = false;
    }
    if (!target) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    LeaveEarly(c);
    DiscardLoop(1, false);
    if (Answered(c)) {
        for (int slot = 1; slot <= 5; ++slot)
            if (FaceUp(MonsterAt(kOpponent, slot))) DestroyMonster(kOpponent, slot);
    }
    Disarm();
}

// The side's monster pile pass: the copies of `card` in the pile, each asked until a Yes; the
// first No ends the pass. The copy asked about is held across its question, so the Yes takes that
// copy wherever the hand or deck has moved it. Nothing held when the pass ends without a Yes.
HeldCard PilePass(Side side, PileKind kind, int card, const std::string& question) {
    const PileRef pile = PileOf(side, kind);
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] != card) continue;
        const HeldCard asked = HoldCard({side, kind, i});
        const bool yes = AskYesNo(card, question);
        ShowCard(0);
        return yes ? asked : HeldCard{};
    }
    return {};
}

// Card Param1 on the field is Sacrificed for card Param2 out of the hand or the deck.
void SacrificeForNamed(PlayCall& c) {
    auto holds = [&](int slot) { return MonsterAt(kPlayer, slot).CardNumber == c.param1; };
    bool any = false;
    for (int slot = 1; slot <= 5; ++slot) any = any || holds(slot);
    if (!any) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    const int zone = QuestionWalk(5, [&](int slot) -> std::optional<WalkQuestion> {
        if (!holds(slot)) return std::nullopt;
        return WalkQuestion{c.param1, "Sacrifice this card? (Slot " + std::to_string(slot) + ")"};
    });
    ShowCard(0);
    DestroyMonsterByEffect(kPlayer, zone, Cause::ByEffect);
    LeaveEarly(c);
    Disarm();
    auto inHand = [&] { return LastExact(HandPile(kPlayer), c.param2) > 0; };
    auto inDeck = [&] { return LastExact(DeckPile(kPlayer), c.param2) > 0; };
    if (!inHand() && !inDeck()) {
        Announce(0, "You have no legals cards in your hand or deck.", "Can't");
        return;
    }
    HeldCard accepted;
    // The questions go round until a Yes, or end once no copy is left to ask about.
    while (accepted.card == 0 && (inHand() || inDeck())) {
        if (inHand())
            accepted = PilePass(kPlayer, PileKind::Hand, c.param2,
                                "Special Summon this card from your hand?");
        if (accepted.card == 0 && inDeck())
            accepted = PilePass(kPlayer, PileKind::Deck, c.param2,
                                "Special Summon this card from your deck?");
    }
    if (accepted.card == 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const int position = ChooseDefenseMode(kPlayer, c.param2);
    PlaceFrom(kPlayer, accepted, {.position = position});
    if (accepted.pile == PileKind::Deck) ShuffleDeck(kPlayer);
}

// Life Points pay for a Ritual (980) or Fusion (981) Monster of the Cemetery; the card stays on
// the field bound to it.
void ReviveBound(PlayCall& c) {
    c.used = false;
    const bool ritual = c.code == 980_fx;
    bool target = false;
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int kind = Card(cemetery[i]).SubKind;
        const bool kindOk = ritual ? (kind == 3 || kind == 10) : (kind == 2 || kind == 12);
        if (kindOk && CanSpecialSummon(kPlayer, cemetery[i])) target = true;
    }
    if (!target || CountMonsters(kPlayer) == 5 || !OwnCemeteryPickerHasChoice(c.code, true)) {
        Refuse(c, "You don't have a legal target in your Cemetery.");
        Disarm();
        return;
    }
    if (!Answered(c)) {
        c.used = true;
        return;
    }
    if (PlayedCardGone(c)) {  // nothing is left to bind the monster to
        Disarm();
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = c.code;
    if (c.handIndex > 0)
        PutPlayedCardOnField(c);
    else if (c.mtSlot > 0)
        TurnHeldFaceUp(c.zoneCard);
    d.Play.EffectPlayingFlag = -1;
    ShowOwnCemeteryPicker(c.code, true);
    d.Play.EffectPlayingFlag = 0;
    Disarm();
}

// Every own face-up monster of Sub-Type Param1 gains Param2 per such monster this turn.
void RaisePerSubType(PlayCall& c) {
    const int n = CountFaceUpMonstersBy2(kPlayer, TypeField::SubType, c.param1);
    if (n < 1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    for (int slot = 1; slot <= 5; ++slot) {
        MonsterSlot& m = MonsterAt(kPlayer, slot);
        if (FaceUp(m) && m.SubType == c.param1) m.TurnAttackBonus += n * c.param2;
    }
    RefreshBoard();
}

// Draws, one more per copy already in the Cemetery, then Param2 hand cards go under the deck.
void DrawAndReturn(PlayCall& c) {
    DrawCards(kPlayer, c.param1 + CountInCemetery(kPlayer, c.card));
    for (int i = 0; i < c.param2 && Duel().PlayerHandCount > 0; ++i) {
        Duel().PendingEffect.ArmedCode = 984_fx;
        FormOf<frmHand>().ShowModal();
        Disarm();
    }
}

// A strong monster of Main-Type Param1 is Sacrificed; the opponent's weaker cards go, and its
// weak draws are watched for three turns.
void SacrificeToPurge(PlayCall& c) {
    auto qualifies = [&](int slot) {
        const MonsterSlot& m = MonsterAt(kPlayer, slot);
        return Occupied(m) && m.MainType == c.param1 && m.CurrentAttack >= c.param2;
    };
    bool any = false;
    for (int slot = 1; slot <= 5 && CountMonsters(kPlayer) > 0; ++slot)
        any = any || qualifies(slot);
    if (!any) {
        Refuse(c, "You don't have a legal target on the Field.");
        return;
    }
    const int zone = QuestionWalk(5, [&](int slot) -> std::optional<WalkQuestion> {
        if (!qualifies(slot)) return std::nullopt;
        return WalkQuestion{MonsterAt(kPlayer, slot).CardNumber,
                            "Would you like to sacrifice this Monster?"};
    });
    ShowCard(0);
    DestroyMonster(kPlayer, zone);
    DuelState& d = Duel();
    if (Answered(c, kClassTrap)) {
        for (int slot = 1; slot <= 5; ++slot) {
            const MonsterSlot& m = MonsterAt(kOpponent, slot);
            if (!Occupied(m)) continue;
            Announce(m.CardNumber, "This card is revealed.", "Effect");
            ShowCard(0);
            if (m.CurrentAttack <= c.param3) DestroyMonster(kOpponent, slot);
        }
        for (int i = 1; i <= d.OppHandCount;) {
            const int card = d.OppHand[i];
            if (Card(card).Attack > c.param3) {
                ++i;
                continue;
            }
            const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, i});
            Announce(card, "Your opponent discards this card.", "Discard");
            ShowCard(0);
            // Gone meanwhile, the card now at i is looked at afresh.
            if (WhereNow(shown) != 0 && !MoveCard(shown, {kOpponent, Landing::Cemetery})) ++i;
        }
    }
    d.DrawVirusD[1] = c.param3;
    d.DrawVirusD[2] = 3;
    LeaveEarly(c);
    RefreshBoard(Redraw::MagicTrapZones);
    Disarm();
}

bool FaceUpOwn(int card) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == card && m.FaceDown == 0) return true;
    }
    return false;
}

void GainAndGift(PlayCall& c) {
    if (!Answered(c, Card(c.valuesCard).Class)) return;
    GainLifePoints(kPlayer, c.param1);
    DrawCards(kOpponent, c.param2);
}

// Card Param1 gives way to as many Tokens as the opponent has monsters. The question comes
// before the room test, so an answer may still be refused.
void TokensForSacrifice(PlayCall& c) {
    const bool room = CountMonsters(kPlayer) + CountMonsters(kOpponent) - 1 <= 5;
    int chosen = 0;
    for (int s = 1; s <= 5 && chosen == 0; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == c.param1 && m.FaceDown == 0 &&
            AskYesNo(m.CardNumber, "Choose this Monster?)"))
            chosen = s;
    }
    if (!room || chosen == 0) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    // The monster chosen, not its zone: one that an answer brought into the zone is not the
    // price, and without the price no Token comes.
    const HeldMonster sacrifice = HoldMonster(kPlayer, chosen);
    if (!Answered(c) || !sacrifice.Stands()) return;
    const int n = CountMonsters(kOpponent);
    DestroyMonsterByEffect(kPlayer, chosen, Cause::AsCost);
    for (int i = 0; i < n && FindFreeMonsterSlot(kPlayer) > 0; ++i) {
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, c.param2, {.position = position});
    }
}

// Both sides meet at the average of their Life Points, if the opponent agrees.
void Handshake(PlayCall& c) {
    DuelState& d = Duel();
    bool revealed = false;
    const int at = FirstExactCopyInHand(kPlayer, c.param1);
    if (at > 0) revealed = AskYesNo(c.param1, "Reveal this card from your hand?");
    if (!revealed && d.OppLP >= d.PlayerLP) {
        Announce(0, "Your opponent refuses the handshake.");
        return;
    }
    Announce(0, "Your opponent accepts the handshake.");
    const int even = HalfToEven(static_cast<long long>(d.PlayerLP) + d.OppLP);
    d.PlayerLP = even;
    d.OppLP = even;
    ShowLifePoints();
}

void MainPhaseOneWipe(PlayCall& c) {
    if (!FaceUpOwn(c.param1) || Duel().Phase != Phase::Main1) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (m.CardNumber == 0) continue;
        OfferSummonFromHandOrDeck(kOpponent, m.EffectCode, Pairs::Count);
        DestroyMonster(kOpponent, s);
    }
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == c.param1 && m.FaceDown == 0) m.AttackedThisTurn = 1;
    }
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

void BurnThenGain(PlayCall& c) {
    DealDamage(kOpponent, c.param1);
    GainLifePoints(kPlayer, c.param1);
}

void MagicTrapWipe(PlayCall& c) {
    if (!FaceUpOwn(c.param1)) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s)
        if (MagicTrapAt(kOpponent, s).CardNumber != 0) DestroyMagicTrap(kOpponent, s);
}

// Low-Level Normal Monsters grow for the turn and go at its end.
void NormalsGrow(PlayCall& c) {
    const auto legal = [&](const MonsterSlot& m) {
        return m.CardNumber != 0 && m.FaceDown == 0 && !IsTokenCard(m.CardNumber) &&
               Card(m.CardNumber).SubKind == 0 && m.Level <= c.param1;
    };
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || legal(MonsterAt(kPlayer, s));
    if (!any) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!legal(m)) continue;
        m.BaseAttack = Clamp16(static_cast<long long>(m.BaseAttack) + c.param2);
        m.BaseDefense = Clamp16(static_cast<long long>(m.BaseDefense) + c.param2);
        m.EndTurnFate = 1;
    }
}

// Param1 Normal cards of the Cemetery go to the hand, one window each.
void NormalsToHand(PlayCall& c) {
    DuelState& d = Duel();
    int normals = 0;
    for (int i = 1; i <= d.PlayerCemeteryCount; ++i)
        normals += Card(d.PlayerCemetery[i]).SubKind == 0 ? 1 : 0;
    if (normals < c.param1) {
        Refuse(c, "You don't have any legal targets in your Cemetery.");
        return;
    }
    if (!Answered(c)) return;
    d.PickerSide = kPlayer;
    d.PickerMode = kPickerPlain;
    for (int i = 0; i < c.param1; ++i) {
        d.PendingEffect.ArmedCode = 853_fx;
        if (!CemeteryFormHasChoice()) break;
        ShowPicker<ShowDiscardForm>(853_fx);
    }
}

// The strongest face-up attacker on the field goes: the lower slot, then the player's, on a tie.
void StrongestGoes(PlayCall& c) {
    int bestSide = 0, bestSlot = 0;
    for (int s = 1; s <= 5; ++s)
        for (int side : {kPlayer, kOpponent}) {
            const MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber == 0 || m.FaceDown != 0 || m.Position != 0) continue;
            if (bestSide == 0 || m.CurrentAttack > MonsterAt(bestSide, bestSlot).CurrentAttack) {
                bestSide = side;
                bestSlot = s;
            }
        }
    if (bestSide == 0) {
        Refuse(c, "There isn't a legal target on the Field.");
        return;
    }
    Announce(MonsterAt(bestSide, bestSlot).CardNumber,
             SideText(bestSide, "This card of yours is chosen.",
                      "This card of your opponent's is chosen."));
    DestroyMonster(bestSide, bestSlot);
}

}  // namespace

FxRange<PlayHandler> PlayCodes0700To0999() {
    return {"play effects 700-999",
            700_fx,
            999_fx,
            {
                {700_fx, &GainAndGift, nullptr},
                {717_fx, &PairDestroy, nullptr},
                {718_fx, &PairDiscard, nullptr},
                {719_fx, &PairLower, nullptr},
                {720_fx, &PairRaise, nullptr},
                {727_fx, &ArmAgainstFaceUpOpponent, nullptr},  // OppTargetTable
                {730_fx, &TokensForSacrifice, nullptr},
                {741_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {761_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {764_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {770_fx, &Handshake, nullptr},
                {771_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {790_fx, &MainPhaseOneWipe, nullptr},
                {794_fx, &BurnThenGain, nullptr},
                {815_fx, &MagicTrapWipe, nullptr},
                {818_fx, &NormalsGrow, nullptr},
                {853_fx, &NormalsToHand, nullptr},
                {854_fx, &StrongestGoes, nullptr},
                {855_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {856_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {858_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {861_fx, &BurnPerOpposingCemeteryCard, nullptr},
                {870_fx, &ReturnRemovedMonsters, nullptr},
                {875_fx, &ClearOutAndDraw, nullptr},
                {901_fx, &SetAttackOfNamed, nullptr},
                {902_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {903_fx, &DiscardForCemeteryCard, nullptr},
                {904_fx, &TradeHighLevelCard, nullptr},
                {908_fx, &NoDamageThisTurn, nullptr},
                {934_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {935_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {936_fx, &DrawWhenLow, nullptr},
                {937_fx, &RestoreLifePoints, nullptr},
                {939_fx, &DrawThenEndTurn, nullptr},
                {941_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {973_fx, &DiscardForDeckTop, nullptr},
                {975_fx, &DiscardToDestroyFaceUp, nullptr},
                {978_fx, &SacrificeForNamed, nullptr},
                {980_fx, &ReviveBound, nullptr},
                {981_fx, &ReviveBound, nullptr},
                {982_fx, &RaisePerSubType, nullptr},
                {983_fx, &ArmForTarget, nullptr},  // OppTargetTable, OppMagicTrapTargetTable
                {984_fx, &DrawAndReturn, nullptr},
                {990_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {992_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {997_fx, &SacrificeToPurge, nullptr},
            }};
}

}  // namespace vantor::play_effects
