// The play effects of codes 501-699; 606 shares the arm of 300.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "platform/ui.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

using battle::Clamp16;

// The effects that pass this to Answered present the play as the class on the card's own record;
// others pass kRespondToTrap or leave the argument out.
int ClassOf(const PlayCall& c) {
    return Card(c.valuesCard).Class;
}

// Monster zones are numbered from 1 to 5, here and in every other loop over zones. A face-down
// copy of the card does not satisfy the search.
bool FaceUpOwn(int card) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == card && m.FaceDown == 0) return true;
    }
    return false;
}

// Each parameter is searched for separately, so two equal parameters would be met by a single
// monster.
bool AllFaceUpOwn(const PlayCall& c) {
    return FaceUpOwn(c.param1) && FaceUpOwn(c.param2) && FaceUpOwn(c.param3);
}

// Each monster of the side (face-up only, when asked) is recorded for the summon triggers and
// destroyed; the caller lets the recorded triggers summon afterwards.
void MonsterSweep(int side, bool faceUpOnly = false) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(side, s);
        if (m.CardNumber == 0 || (faceUpOnly && m.FaceDown != 0)) continue;
        // This has to come before DestroyMonster, because m refers to the live zone and its
        // EffectCode is read here. The callers finish with a second call that passes code 0 and
        // Pairs::Offer, once their sweeps are done.
        OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
        DestroyMonster(side, s);
    }
}

// Only the opponent's five Magic/Trap zones are walked. The field card lies outside them, so an
// effect that should take it as well calls DestroyOpposingFieldCard separately.
void MagicTrapSweep(bool faceUpOnly = false) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, s);
        if (z.CardNumber != 0 && !(faceUpOnly && z.FaceDown != 0)) DestroyMagicTrap(kOpponent, s);
    }
}

// The opponent's field card goes; true when there was one.
bool DestroyOpposingFieldCard() {
    // Both sides share this one slot, and Owner tells whose card lies there: 0 for the opponent, 1
    // for the player, as HandMonstersOut tests it.
    const FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo <= 0 || f.Owner != 0) return false;
    DestroyMagicTrap(kOpponent, kFieldCardSlot);
    return true;
}

// Places the card in the position the player chooses (the card shown), unless no zone is free.
bool PlaceChosen(int card, int side = kPlayer, int owner = kOwnedBySide) {
    // Tested before anything is shown, so the player is not asked for a position that cannot be
    // used. Callers may therefore call this in a loop without counting the free zones first.
    if (FindFreeMonsterSlot(side) == 0) return false;
    ShowCard(card);
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceMonster(side, card, {.position = position, .owner = owner});
    ShowCard(0);
    return true;
}
// The same for the player's card lying in a pile: it leaves the pile before it is placed.
bool PlaceChosenFrom(const HeldCard& held) {
    // A card number of 0 is what a walk hands back when nothing was chosen, so callers may pass
    // its result on without testing it.
    if (held.card == 0 || FindFreeMonsterSlot(kPlayer) == 0) return false;
    ShowCard(held.card);
    const int position = ChooseDefenseMode(kPlayer, 0);
    // PlaceFrom is given the held card rather than a bare number, so that the pile it lies in
    // gives it up as part of the placement.
    const bool placed = PlaceFrom(kPlayer, held, {.position = position});
    ShowCard(0);
    return placed;
}

// Sets the Cemetery window's cells and tells whether it has a card to pick.
bool CemeteryPickerReady(Side side, int mode) {
    // PickerSide and PickerMode stay set whatever the answer is. The callers that ask for
    // kPickerRevive therefore put kPickerPlain back afterwards, even when no window was opened.
    DuelState& d = Duel();
    d.PickerSide = side;
    d.PickerMode = mode;
    return CemeteryFormHasChoice();
}

// Shows the discard window once for the armed code, if it has a card to take.
bool ShowDiscardOnce() {
    // The caller sets ArmedCode before each call, and one call stands for one discard window.
    // False means that no window was shown, which the discard loops use as their signal to stop.
    if (Duel().PlayerHandCount < 1 || !DiscardFormHasChoice()) return false;
    DiscardForm& form = FormOf<DiscardForm>();
    form.Load();
    form.ShowModal();
    return true;
}

// The hand position of the played card now, 0 when it is not in the hand.
int PlayedHandPosition(const PlayCall& c, int lastKnown) {
    // A handIndex of 0 means the card was not played from the hand. Otherwise the search runs
    // downwards from the last known position, since cards leaving from below it move it down: last
    // known at 5 with three cards left, it starts at 3. Starting no higher than the hand count
    // keeps the index within the hand.
    const DuelState& d = Duel();
    if (c.handIndex == 0) return 0;
    for (int i = std::min(lastKnown, d.PlayerHandCount); i >= 1; --i)
        if (d.PlayerHand[i] == c.card) return i;
    return 0;
}

// --- Life Points, damage and chance ------------------------------------------------------------

void HeadsForLife(PlayCall& c) {
    // Answered gives the other side its chance to respond, and false means the effect must not
    // take place. It runs before the first flip, so a stopped play flips no coins.
    if (!Answered(c)) return;
    // The run ends at the first flip that is not 1, so an immediate miss leaves 0 and the effect
    // ends without a message. The wide type keeps the product with Param1 from overflowing on a
    // long run.
    long long heads = 0;
    while (FlipCoin(kPlayer) == 1) ++heads;
    if (heads == 0) return;
    long long amount = heads * c.param1;
    // The gain is cut so that the total stops at 32000. With 31000 Life Points and three heads at
    // 500 each, 1500 would make 32500, so the amount becomes 1000. Cutting it before the
    // announcement keeps the message equal to what is gained.
    if (Duel().PlayerLP + amount > 32000) amount = 32000 - Duel().PlayerLP;
    Announce(0, "You gain " + std::to_string(amount) + " Life Points!");
    GainLifePoints(kPlayer, Clamp16(amount));
}

// The choice between gain and damage is made before the other side responds, and it stands
// whatever the response changes.
void GainOrBurn(PlayCall& c) {
    const bool first = AskYesNo(
        c.valuesCard, "Do you choose the first effect?  If not, the second effect will be chosen.");
    if (!Answered(c)) return;
    if (first)
        GainLifePoints(kPlayer, c.param1);
    else
        DealDamage(kOpponent, c.param2);
}

// This only tests and, on failure, refuses the play itself, so a caller simply returns on false
// and pays separately on true. Life Points equal to the amount are enough, which lets a payment
// take the last of them.
bool CanPay(PlayCall& c, int amount) {
    if (Duel().PlayerLP >= amount) return true;
    Refuse(c, "You don't have enough Life Points.");
    return false;
}

// The win comes after Param2 turns.
void DelayedWin(PlayCall& c) {
    if (!CanPay(c, c.param1)) return;
    PayLifeCost(kPlayer, c.param1);
    // Cell 1 holds the effect code and cell 2 the number of turns. Both are overwritten, so an
    // effect already waiting in these cells is replaced. Nothing is counted down here.
    Duel().PlayerDelayedEffect[1] = 609_fx;
    Duel().PlayerDelayedEffect[2] = c.param2;
}

void BurnForCemetery(PlayCall& c) {
    // The count must exceed Param1, not merely reach it: with Param1 at 30, a Cemetery of 30 cards
    // is refused and one of 31 is accepted.
    if (Duel().PlayerCemeteryCount <= c.param1) {
        Refuse(c, "You don't have enough cards in your Cemetery.");
        return;
    }
    DealDamage(kOpponent, c.param2);
}

// A number typed for the die, asked until it is 1-6 and not `taken`.
int AskDieNumber(const std::string& prompt, int taken) {
    for (;;) {
        // The loop has no way out but an acceptable number, so the caller never has to handle a
        // cancelled choice. A `taken` of 0 rules nothing out, as 0 is already outside the range.
        const int n = AnswerValue(platform::ui().InputBox(prompt, "Choose"));
        if (n >= 1 && n <= 6 && n != taken) return n;
        Announce(0, "That choice is invald.", "Can't");
    }
}

// Two numbers against a die: a hit draws the roll, a miss mills it.
void TwoNumberDie(PlayCall& c) {
    const int first = AskDieNumber("Choose the first number (1-6)", 0);
    // Passing the first number as `taken` forces two different numbers, so the player covers two
    // of the six faces. After choosing 4, typing 4 again is turned down and asked anew.
    const int second = AskDieNumber("Choose the second number (1-6)", first);
    const int roll = RollDie(kPlayer, 6);
    if (roll == first || roll == second) {
        Announce(0, "You draw that many cards!");
        DrawCards(kPlayer, roll);
        return;
    }
    Announce(0, "You put that many cards from the top of your deck into your Cemetery!");
    // Straight onto the Cemetery pile: the cards set off nothing there.
    const PileRef deck = DeckPile(kPlayer), cemetery = CemeteryPile(kPlayer);
    // The roll is an upper limit. A roll of 5 with three cards in the deck moves three, and a full
    // Cemetery ends the loop before another card is taken, so no card leaves the deck without a
    // place to go.
    for (int i = 0; i < roll && deck.Count() > 0 && !cemetery.Full(); ++i) {
        // Position 1 is the top of the deck. The number must be read before the removal, because
        // afterwards the next card lies at that position.
        const int card = deck[1];
        RemoveFromDeck(kPlayer, 1, 0);
        cemetery.Append(card);
    }
}

void TopCardBurn(PlayCall& c) {
    DuelState& d = Duel();
    // Two cards are required although one is sent, so the last card of a deck cannot be spent this
    // way.
    if (d.PlayerDeckCount < 2) {
        Refuse(c, "You do not have enough cards in your deck.");
        return;
    }
    // The top card shown is the one sent, and its damage is only for it.
    const HeldCard top = HoldCard({kPlayer, PileKind::Deck, 1});
    const int card = top.card;
    Announce(card, "This card is put into your Cemetery.");
    // The class picks the damage: Param1 for a monster, Param2 for Magic, Param3 for a Trap. Any
    // other class gives 0. It is settled before the card moves, from the number that was
    // announced.
    const int cls = Card(card).Class;
    const int amount = cls == kClassMonster ? c.param1
                       : cls == kClassMagic ? c.param2
                       : cls == kClassTrap  ? c.param3
                                            : 0;
    if (WhereNow(top) == 0) return;  // taken meanwhile: nothing is sent, nothing dealt
    MoveCard(top, {kPlayer, Landing::Cemetery});
    DealDamage(kOpponent, amount);
}

// Half the Life Points are paid once the play is announced, negated or not.
void HalfForBurn(PlayCall& c) {
    const bool answered = Answered(c, ClassOf(c));
    // The half is taken from the Life Points as they stand after the response, and kept. The
    // payment changes the total, so working it out again for the damage would give a smaller
    // figure: 8000 Life Points pay 4000 and deal 4000, not 2000.
    const int half = HalfToEven(Duel().PlayerLP);
    PayLifeCost(kPlayer, half);
    if (!answered) return;
    DealDamage(kOpponent, half);
}

void BurnAndGift(PlayCall& c) {
    if (!Answered(c, ClassOf(c))) return;
    DealDamage(kOpponent, c.param1);
    DrawCards(kOpponent, c.param2);
}

// The player looks through the opponent's hand; its highest monster Level burns.
void PeekForBurn(PlayCall& c) {
    DuelState& d = Duel();
    if (d.OppHandCount < 1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    // The code is armed before OppHandFormHasChoice is asked and stays armed until the Disarm at
    // the end, so both the test and the window run under 695.
    d.PendingEffect.ArmedCode = 695_fx;
    if (OppHandFormHasChoice()) ShowPicker<OppHandForm>(695_fx);
    // The Level comes from the whole hand, not from anything picked in the window. A hand with
    // Levels 4 and 7 and one Magic card gives 7, so a Param1 of 200 deals 1400. Without a monster
    // the Level stays 0 and no damage is dealt.
    int level = 0;
    for (int i = 1; i <= d.OppHandCount; ++i) {
        const CardRecord& r = Card(d.OppHand[i]);
        if (r.Class == kClassMonster) level = std::max(level, r.Level);
    }
    if (level >= 1) DealDamage(kOpponent, level * c.param1);
    Disarm();
}

// --- Special Summons and fetches from piles ----------------------------------------------------

void ReviveAndRemove(PlayCall& c) {
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You Monster Zone is full.");
        return;
    }
    // Both Cemeteries must qualify before the play goes on: the player's own needs a monster whose
    // SubType is Param1, while any monster will do in the opponent's.
    bool own = false;
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count() && !own; ++i) {
        const CardRecord& r = Card(pile[i]);
        own = r.Class == kClassMonster && r.SubType == c.param1;
    }
    if (CountCemeteryByClass(kOpponent, kClassMonster) < 1 || !own) {
        Refuse(c, "One Cemetery does not have legal Monsters.");
        return;
    }
    // The block on taking cards out of a Cemetery is looked up only once the play has been
    // answered, and it ends the effect without a message.
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 521_fx)) return;
    DuelState& d = Duel();
    // The flag is set to -1 afresh before each of the two windows and returned to 0 after both, so
    // the second does not depend on what the first left in it.
    d.Play.EffectPlayingFlag = -1;
    if (CemeteryPickerReady(kOpponent, kPickerPlain)) ShowPicker<ShowDiscardForm>(521_fx);
    // This hands the wanted SubType to the second window. It is written between the two, so a pick
    // made in the first cannot stand in its place.
    game().effects.PickResult1 = c.param1;
    d.Play.EffectPlayingFlag = -1;
    if (CemeteryPickerReady(kPlayer, kPickerRevive)) ShowPicker<ShowDiscardForm>(521_fx);
    d.Play.EffectPlayingFlag = 0;
    d.PickerMode = kPickerPlain;
}

void KeywordRevival(PlayCall& c) {
    if (!Answered(c, kRespondToTrap)) return;
    // The zones and the Cemetery are examined after the response, so they are judged as the
    // response left them.
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    bool any = false;
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count() && !any; ++i) any = IsKeywordMonster(Card(pile[i]), c.text1);
    if (!any) {
        Refuse(c, "You don't have any legal Monsters in your Cemetery.");
        return;
    }
    // The window must look for the same keyword that was just tested, so it is stored before
    // CemeteryPickerReady asks whether there is anything to pick.
    Duel().Play.PickKeyword = c.text1;
    if (CemeteryPickerReady(kPlayer, kPickerRevive)) ShowPicker<ShowDiscardForm>(541_fx);
    Duel().PickerMode = kPickerPlain;
}

void NormalRevival(PlayCall& c) {
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 548_fx)) return;
    // This revival needs a free Magic/Trap zone as well as a free monster zone, so five cards in
    // either row refuse it.
    if (CountMagicTraps(kPlayer) > 4) {
        Refuse(c, "You already have five Magic/Trap cards on the Field.");
        return;
    }
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    bool any = false;
    const PileRef pile = CemeteryPile(kPlayer);
    for (int i = 1; i <= pile.Count() && !any; ++i) {
        const CardRecord& r = Card(pile[i]);
        // Only monsters with a SubKind of 0 qualify, and one is enough to open the window.
        any = r.Class == kClassMonster && r.SubKind == 0;
    }
    if (!any) {
        Refuse(c, "You don't have any legal Monsters in your Cemetery.");
        return;
    }
    if (CemeteryPickerReady(kPlayer, kPickerRevive)) ShowPicker<ShowDiscardForm>(548_fx);
    Duel().PickerMode = kPickerPlain;
}

void DeckMonsterToCemetery(PlayCall& c) {
    if (!Answered(c)) return;
    bool any = false;
    const PileRef deck = DeckPile(kPlayer);
    for (int i = 1; i <= deck.Count() && !any; ++i) any = Card(deck[i]).Class == kClassMonster;
    // Either failure, no monster in the deck or nothing the window would offer, falls through to
    // the message and the shuffle below. When the window opens, the handler returns without
    // shuffling here.
    if (any && DeckFormHasChoice()) {
        ShowPicker<ShowDeckForm>(550_fx);
        return;
    }
    Announce(0, "You have no legal cards in your deck.", "Can't");
    ShuffleDeck(kPlayer);
}

// The played card leaves first; a Sacrifice, a summon from the hand, then maybe a destruction.
void SacrificeSummonDestroy(PlayCall& c) {
    // One test serves both the check before the play and the later walk through the hand, so the
    // walk offers the kind of card that made the play legal.
    const auto inHand = [&](int card) {
        return Card(card).SubType == c.param1 && CanSpecialSummon(kPlayer, card);
    };
    bool faceUp = false, any = false;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        faceUp = faceUp || (m.CardNumber != 0 && m.FaceDown == 0 && m.SubType == c.param1);
    }
    const PileRef hand = HandPile(kPlayer);
    for (int i = 1; i <= hand.Count(); ++i) any = any || inHand(hand[i]);
    if (!faceUp || !any) {
        Refuse(c, "You can't play that card.");
        return;
    }
    // The card leaves only after the checks have passed, so a refused play keeps it where it was.
    // From here on the hand walk cannot offer the played card itself.
    LeaveEarly(c);
    Disarm();
    if (!Answered(c)) return;
    const int sacrifice = QuestionWalk(5, [](int s) -> std::optional<WalkQuestion> {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == 0 || m.FaceDown != 0) return std::nullopt;
        return WalkQuestion{m.CardNumber, "Sacrifice this Monster?"};
    });
    // The Sacrifice comes before the summon because it can open the zone the summon needs. A full
    // row of five is therefore not refused above, and PlaceChosenFrom does its own test for a free
    // zone.
    if (sacrifice > 0) DestroyMonsterByEffect(kPlayer, sacrifice, Cause::SacrificeSummon);
    const HeldCard chosen =
        PileWalk(kPlayer, PileKind::Hand, [&](int i) -> std::optional<WalkQuestion> {
            if (!inHand(hand[i])) return std::nullopt;
            return WalkQuestion{hand[i], "Choose this Monster?"};
        });
    // With no card chosen this does nothing, and the destruction part below is still offered.
    PlaceChosenFrom(chosen);
    // A target must be open to a Magic card of the player. The same test decides whether the
    // question is asked at all and which zones are offered.
    const auto target = [](int s) {
        return MonsterAt(kOpponent, s).CardNumber != 0 &&
               CanTargetMonster(kOpponent, s, kClassMagic, kPlayer);
    };
    bool anyTarget = false;
    for (int s = 1; s <= 5; ++s) anyTarget = anyTarget || target(s);
    // The destruction is optional, and the player is asked only when at least one monster can be
    // targeted.
    if (!anyTarget || !AskYesNo(0, "Would you like to use this card's destruction effect?")) return;
    const int slot = QuestionWalk(5, [&](int s) -> std::optional<WalkQuestion> {
        if (!target(s)) return std::nullopt;
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        // A face-down monster is offered by its zone number, with -1 in place of the card number,
        // so the question does not give away which card it is.
        if (m.FaceDown != 0)
            return WalkQuestion{-1, "Choose this Monster? (Slot " + std::to_string(s) + ")"};
        return WalkQuestion{m.CardNumber, "Choose this Monster?"};
    });
    if (slot > 0) DestroyMonster(kOpponent, slot);
}

// The face-up Permanent Magic summons a Union monster once and stays in its zone.
void UnionFromHand(PlayCall& c) {
    if (CountMonsters(kPlayer) > 4) {
        Refuse(c, "Your Monster Zone is full.");
        return;
    }
    // The zone comes from the play when it names one, otherwise from CurrentMTSlot. If neither
    // gives a zone from 1 to 5, the handler ends without touching anything.
    const int slot = c.mtSlot > 0 ? c.mtSlot : Duel().CurrentMTSlot;
    if (slot < 1 || slot > 5) return;
    // The Level limit is read from the zone's own Param1, not from the play's parameters. It is
    // inclusive: with a limit of 4, a Level 4 Union monster may be chosen.
    const int level = MagicTrapAt(kPlayer, slot).Param1;
    const PileRef hand = HandPile(kPlayer);
    const auto legal = [&](int card) { return IsUnionCard(card) && Card(card).Level <= level; };
    const HeldCard chosen =
        PileWalk(kPlayer, PileKind::Hand, [&](int i) -> std::optional<WalkQuestion> {
            if (!legal(hand[i])) return std::nullopt;
            return WalkQuestion{hand[i], "Special Summon this Monster?"};
        });
    if (chosen.card == 0) {
        Refuse(c, "You don't have any legal cards in your hand.", "Can't'");
        return;
    }
    // Cleared only once a monster has been chosen, so that the play does not use up the card,
    // which has to remain on the field.
    c.used = false;
    PlaceChosenFrom(chosen);
    // The mark that the summon was made is kept on the zone rather than on the play, so it
    // outlasts this handler.
    MagicTrapAt(kPlayer, slot).Param2 = 1;
    Disarm();
}

void LowDeckMonster(PlayCall& c) {
    DuelState& d = Duel();
    // The play is limited to Main1 because its price is the Battle Phase skip set at the end.
    if (CountMonsters(kPlayer) > 4 || d.Phase != Phase::Main1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    if (!Answered(c)) return;
    const PileRef deck = DeckPile(kPlayer);
    const HeldCard chosen =
        PileWalk(kPlayer, PileKind::Deck, [&](int i) -> std::optional<WalkQuestion> {
            const CardRecord& r = Card(deck[i]);
            // The Level limit is inclusive: with Param1 at 4, Level 4 passes and Level 5 does not.
            // The SubType must equal Param2, and the card must be one the player may Special
            // Summon.
            if (r.Level > c.param1 || r.SubType != c.param2 || !CanSpecialSummon(kPlayer, deck[i]))
                return std::nullopt;
            return WalkQuestion{deck[i]};
        });
    if (chosen.card == 0) {
        Announce(0, "You don't have any legal targets in your deck.", "Can't");
        return;
    }
    PlaceChosenFrom(chosen);
    // The skip is raised only from 0 to 1, so a longer one already running is not shortened: 2
    // stays 2. The line is not reached when no monster was chosen.
    if (d.PlayerBattleSkips == 0) d.PlayerBattleSkips = 1;
}

// --- Tokens and Sacrifices ---------------------------------------------------------------------

void TokensForTheOpponent(PlayCall& c) {
    // All the tokens must fit when the card is played. With Param1 at 3, two monsters leave
    // exactly three zones and pass, while three monsters are refused.
    if (5 - c.param1 < CountMonsters(kOpponent)) {
        Refuse(c, "You can't activate that card.");
        return;
    }
    if (!Answered(c, kRespondToTrap)) return;
    // The free zones are looked at again for each token, because the response may have filled some
    // since the check above. Any tokens left over are then not placed.
    for (int i = 0; i < c.param1 && FindFreeMonsterSlot(kOpponent) > 0; ++i)
        PlaceMonster(kOpponent, c.param2,
                     {.position = kDefencePosition, .owner = kOwnedByOtherSide});
}

// A monster named by the keyword is Sacrificed so that card Param1 attacks directly.
void SacrificeForDirectAttack(PlayCall& c) {
    const auto attacker = [&](int s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        return m.CardNumber == c.param1 && m.FaceDown == 0;
    };
    // The attacker's own zone is excluded, so a monster whose name also contains the keyword
    // cannot be Sacrificed for itself.
    const auto sacrifice = [&](int s, int attackerSlot) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        return s != attackerSlot && m.CardNumber != 0 && m.FaceDown == 0 &&
               NameContains(Card(m.CardNumber), c.text1);
    };
    // An attacker counts only with a Sacrifice beside it, so the choice can always be made.
    const auto paired = [&](int a) {
        if (!attacker(a)) return false;
        for (int s = 1; s <= 5; ++s)
            if (sacrifice(s, a)) return true;
        return false;
    };
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || paired(s);
    if (!any || CountMonsters(kPlayer) < 2) {
        Refuse(c, "You can't play that card.", "Can't'");
        return;
    }
    if (!Answered(c)) return;
    const std::string name = Card(c.param1).Name;
    // Several copies of card Param1 may be face-up, so the question names the zone. Only copies
    // with a possible Sacrifice beside them are offered.
    const int a = QuestionWalk(5, [&](int s) -> std::optional<WalkQuestion> {
        if (!paired(s)) return std::nullopt;
        return WalkQuestion{c.param1, "Choose this [" + name + "] to attack directly? (Slot " +
                                          std::to_string(s) + ")"};
    });
    // The attacker chosen, not its zone: the Sacrifice's departure may take it away and bring
    // another monster into its zone, which gains nothing.
    const HeldMonster chosen = HoldMonster(kPlayer, a);
    const int b = QuestionWalk(5, [&](int s) -> std::optional<WalkQuestion> {
        if (!sacrifice(s, a)) return std::nullopt;
        return WalkQuestion{MonsterAt(kPlayer, s).CardNumber, "Sacrifice this Monster?"};
    });
    if (a == 0 || b == 0) return;
    DestroyMonsterByEffect(kPlayer, b, Cause::SacrificeSummon);
    // The flag goes to the zone only if the held monster still stands there after the Sacrifice.
    if (chosen.Stands()) MonsterAt(kPlayer, a).EffectFlag = 1;
}

void PaidTokens(PlayCall& c) {
    if (!CanPay(c, c.param1)) return;
    const bool first =
        AskYesNo(c.valuesCard,
                 "Would you like to activate this card's first effect?  (If no, the second effect "
                 "will be activated)");
    // The first effect needs room for all Param2 tokens: three monsters and three tokens would
    // make six, which is refused. The second needs only one free zone, as it fills whatever is
    // open.
    if (first && CountMonsters(kPlayer) + c.param2 > 5) {
        Refuse(c, "You don't have enough open Monster Slots to choose that effect.");
        return;
    }
    if (!first && CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You don't have at least one free Monster Slot.");
        return;
    }
    // The cost is paid before the response, so it is gone even when the play is then stopped. Both
    // room checks come earlier, so a refused choice costs nothing.
    PayLifeCost(kPlayer, c.param1);
    if (!Answered(c, ClassOf(c))) return;
    // For the second effect the count is taken after the response: with two monsters then on the
    // field, three tokens follow. The first keeps its fixed number, and PlaceChosen skips those
    // that no longer find a zone.
    const int count = first ? c.param2 : 5 - CountMonsters(kPlayer);
    const int token = first ? c.param3 : c.param4;
    for (int i = 0; i < count; ++i) PlaceChosen(token);
    // The single draw belongs to the second effect and does not depend on how many tokens were
    // placed.
    if (!first) DrawCards(kPlayer, 1);
}

// --- Field-wide destruction --------------------------------------------------------------------

void MainPhaseWipe(PlayCall& c) {
    // Phases 3 and 5 are the two in which this play is accepted.
    const int phase = Duel().Phase;
    if (phase != 3 && phase != 5) {
        Refuse(c, "That card can only be activated during your Main Phase.");
        return;
    }
    if (!AllFaceUpOwn(c)) {
        Refuse(c, "You don't have all the legal Monsters on the Field.");
        return;
    }
    if (!Answered(c, kRespondToTrap)) return;
    DiscardHand(kOpponent, kPlayer);
    MonsterSweep(kOpponent, true);
    MagicTrapSweep(true);
    // The recorded triggers are offered after all the destruction, so a monster they bring out
    // does not appear in the middle of the sweep and get caught by it.
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

void ThreeCardWipe(PlayCall& c) {
    if (!AllFaceUpOwn(c)) {
        Refuse(c, "You don't have the required cards on the Field.");
        return;
    }
    if (Answered(c)) {
        // Both sweeps run without the face-up limit, so face-down cards are destroyed too. The
        // opponent's hand and field card are left alone.
        MonsterSweep(kOpponent);
        MagicTrapSweep();
    }
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

void BothSidesWipe(PlayCall& c) {
    // One monster on either side is enough. The removed cards are only counted against Param1 and
    // are not spent.
    if (CountMonsters(kPlayer) + CountMonsters(kOpponent) < 1 ||
        Duel().PlayerRemovedCount < c.param1) {
        Refuse(c, "You can't play that card.");
        return;
    }
    if (!Answered(c)) return;
    MonsterSweep(kPlayer);
    MonsterSweep(kOpponent);
    // Both fields are swept before either side's triggers are offered, so no summon happens while
    // monsters are still being destroyed. The player's come first.
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

void ClassBurnWipe(PlayCall& c) {
    // A zone matches when it holds a face-up card of class Param1. The test is repeated during the
    // destruction, so a zone that changed since the play was checked is judged by what it holds
    // then.
    const auto matches = [&](int s) {
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, s);
        return z.CardNumber != 0 && z.FaceDown == 0 && Card(z.CardNumber).Class == c.param1;
    };
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || matches(s);
    // The opponent's field card plays no part in this check. On its own it does not make the card
    // playable, although it is destroyed and counted further down.
    if (!any) {
        Refuse(c, "You can't play that card.");
        return;
    }
    if (!Answered(c)) return;
    long long n = 0;
    for (int s = 1; s <= 5; ++s) {
        if (!matches(s)) continue;
        DestroyMagicTrap(kOpponent, s);
        ++n;
    }
    if (DestroyOpposingFieldCard()) ++n;
    // Each card destroyed counts once, the field card included. Two matching cards and a field
    // card at a Param2 of 300 deal 900. The wide product is clamped to 16 bits before it becomes
    // damage.
    if (n >= 1) DealDamage(kOpponent, Clamp16(n * c.param2));
}

void PaidWipe(PlayCall& c) {
    if (!CanPay(c, c.param1)) return;
    // Paid before the response, so stopping the play does not give the Life Points back.
    PayLifeCost(kPlayer, c.param1);
    if (!Answered(c)) return;
    MonsterSweep(kOpponent);
    MagicTrapSweep();
    // This is needed because MagicTrapSweep does not reach the field card. Nothing depends on
    // whether there was one, so the result is not used.
    DestroyOpposingFieldCard();
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

// --- Hands, discards and draws -----------------------------------------------------------------

// Every monster card leaves both hands while the player's field card Param1 is in play.
void HandMonstersOut(PlayCall& c) {
    DuelState& d = Duel();
    if (d.FieldCard.CardNo != c.param1 || d.FieldCard.Owner != 1) {
        Announce(0, "There isn't a [" + Card(c.param1).Name + "] on your Field.", "Can't");
        return;
    }
    if (!AnsweredForcedDiscard(c, 539_fx)) return;
    // The index moves on only when the card at i stays. A card that leaves lets the next one slide
    // into its position, so stepping on would pass over it: with monsters at 1 and 2, both are
    // taken while i is still 1. A move that fails does step on, which keeps the loop from running
    // forever.
    for (int i = 1; i <= d.PlayerHandCount;) {
        const int card = d.PlayerHand[i];
        if (Card(card).Class != kClassMonster ||
            !MoveCard(card, {kPlayer, PileKind::Hand, i}, {kPlayer, Landing::Cemetery}))
            ++i;
    }
    for (int i = 1; i <= d.OppHandCount;) {
        const int card = d.OppHand[i];
        if (Card(card).Class != kClassMonster) {
            ++i;
            continue;
        }
        // The card is held before the announcement, because the hand may change while the message
        // is up and position i may then belong to another card.
        const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, i});
        Announce(card, "Your opponent discards this card.");
        // Gone meanwhile, the card now at i is looked at afresh.
        if (WhereNow(shown) != 0 && !MoveCard(shown, {kOpponent, Landing::Cemetery})) ++i;
    }
}

// Param1 discards chosen by questions, then a click on the field completes it.
void DiscardsThenTarget(PlayCall& c) {
    DuelState& d = Duel();
    // Monsters and Magic/Trap cards of both sides count as possible targets, in any position. A
    // field card is not included in this sum.
    if (CountMonsters(kPlayer) + CountMonsters(kOpponent) + CountMagicTraps(kPlayer) +
            CountMagicTraps(kOpponent) <=
        0) {
        Refuse(c, "There are no legal targets on the Field.");
        return;
    }
    if (d.PlayerHandCount < c.param1) {
        Refuse(c, "You don't have enough cards in your hand.");
        return;
    }
    // The play is not complete when this handler returns, as the target is still to be clicked, so
    // the card is not marked as used here.
    c.used = false;
    for (int i = 0; i < c.param1; ++i) {
        const PileRef hand = HandPile(kPlayer);
        const HeldCard chosen =
            PileWalk(kPlayer, PileKind::Hand, [&](int p) -> std::optional<WalkQuestion> {
                return WalkQuestion{hand[p], "Discard this card?"};
            });
        if (chosen.card != 0) MoveCard(chosen, {kPlayer, Landing::Cemetery});
    }
    // The code is armed last, after the discards, and is left armed on return so that the coming
    // click is taken for this effect.
    d.PendingEffect.ArmedCode = 542_fx;
    Announce(0, "Choose a card on the Field.");
}

// Param1 other hand cards go; the played card stays out of the window's choices.
void DiscardsForLevels(PlayCall& c) {
    DuelState& d = Duel();
    // The played card does not count: it cannot be discarded to pay for itself.
    const int others = d.PlayerHandCount - (PlayedHandPosition(c, c.handIndex) > 0 ? 1 : 0);
    if (others < c.param1) {
        Refuse(c, "You don't have enough cards in your hand.");
        return;
    }
    int played = c.handIndex;
    for (int i = 0; i < c.param1; ++i) {
        // Each discard can shift the played card within the hand, so its position is worked out
        // anew before every window, starting from the one found last.
        played = PlayedHandPosition(c, played);
        // This tells the discard window which position to leave out, with 0 meaning none. It is
        // cleared after the loop so that a later window does not leave out a card by mistake.
        game().effects.PickResult2 = played;
        d.PendingEffect.ArmedCode = 593_fx;
        if (!ShowDiscardOnce()) break;
    }
    game().effects.PickResult2 = 0;
    // The discards are already made at this point and are not returned if the play is stopped.
    // Only the value from Param2 depends on the response.
    if (Answered(c)) d.PlayedCardValue = c.param2;
}

void DrawWhenRemoved(PlayCall& c) {
    DuelState& d = Duel();
    // The Cemetery must be completely empty, and at least Param1 of the player's cards must have
    // been removed.
    if (d.PlayerRemovedCount < c.param1 || d.PlayerCemeteryCount != 0) {
        Refuse(c, "You can't play that card.");
        return;
    }
    if (Answered(c)) DrawCards(kPlayer, c.param2);
}

void DrawOrSpiritDraw(PlayCall& c) {
    const bool first = AskYesNo(
        c.valuesCard, "Do you choose the first effect?  If not, the second effect will be chosen.");
    // The first effect has no condition. The second needs a face-up opposing monster for which
    // IsNoSpecialSummonCard holds, and this is settled before the other side may respond.
    if (!first) {
        bool spirit = false;
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(kOpponent, s);
            spirit = spirit ||
                     (m.CardNumber != 0 && m.FaceDown == 0 && IsNoSpecialSummonCard(m.CardNumber));
        }
        if (!spirit) {
            Refuse(c, "You can't choose that effect.");
            return;
        }
    }
    if (Answered(c, kRespondToTrap)) DrawCards(kPlayer, first ? c.param1 : c.param2);
}

// The played card leaves first; Param1 discards, then Param2 draws.
void DiscardThenDraw(PlayCall& c) {
    DuelState& d = Duel();
    // The count is taken before the card leaves, so it is subtracted here when it is in the hand.
    // Three cards including the played one give 2, while a card played from elsewhere leaves all
    // three available.
    const int others = d.PlayerHandCount - (PlayedHandPosition(c, c.handIndex) > 0 ? 1 : 0);
    if (others < c.param1) {
        Refuse(c, "You don't have enough cards in your hand.");
        return;
    }
    // With the card gone before the first window, it cannot be offered as a discard.
    // DiscardsForLevels keeps its card in the hand and has to mark its position instead.
    LeaveEarly(c);
    for (int i = 0; i < c.param1; ++i) {
        d.PendingEffect.ArmedCode = 691_fx;
        if (!ShowDiscardOnce()) break;
    }
    // The discard windows need the armed code, the response does not, so it is cleared before
    // Answered. Discards made so far stay made if the play is stopped.
    Disarm();
    if (!Answered(c, ClassOf(c))) return;
    DrawCards(kPlayer, c.param2);
}

// Both hands are discarded; each side draws what the other discarded.
void HandsTraded(PlayCall& c) {
    DuelState& d = Duel();
    LeaveEarly(c);
    Disarm();
    PayLifeCost(kPlayer, c.param1);
    if (!Answered(c, ClassOf(c))) return;
    // Both counts are taken before either hand changes, and after the played card has left, so it
    // is not among them. With four cards against two, the player draws two and the opponent draws
    // four. Reading them later would count the newly drawn cards.
    const int a = d.PlayerHandCount, b = d.OppHandCount;
    DiscardHand(kPlayer, kPlayer);
    DrawCards(kPlayer, b);
    DiscardHand(kOpponent, kPlayer);
    DrawCards(kOpponent, a);
}

}  // namespace

// Each row binds a code to the handler that starts its play, in ascending order within the two
// bounds. The rows with ArmForTarget have no handler in this table for their outcome; the note
// beside each names the tables concerned with its target. Several handlers repeat their own code
// as a literal when they arm it or open a window, so moving one to another code means changing
// both places.
FxRange<PlayHandler> PlayCodes0501To0699() {
    return {"play effects 501-699",
            501_fx,
            699_fx,
            {
                {504_fx, &HeadsForLife, nullptr},
                {519_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {520_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {521_fx, &ReviveAndRemove, nullptr},
                {539_fx, &HandMonstersOut, nullptr},
                {540_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {541_fx, &KeywordRevival, nullptr},
                {542_fx, &DiscardsThenTarget, nullptr},  // OppTargetTable, OppMagicTrapTargetTable
                {543_fx, &SacrificeSummonDestroy, nullptr},
                {545_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {546_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {548_fx, &NormalRevival, nullptr},
                {550_fx, &DeckMonsterToCemetery, nullptr},
                {560_fx, &UnionFromHand, nullptr},
                {561_fx, &GainOrBurn, nullptr},
                {562_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {564_fx, &MainPhaseWipe, nullptr},
                {573_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {591_fx, &TokensForTheOpponent, nullptr},
                {593_fx, &DiscardsForLevels, nullptr},
                {606_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {607_fx, &SacrificeForDirectAttack, nullptr},
                // A negated 608 is spent without effect, as every answered card is.
                {608_fx, &ArmOnceAnswered, nullptr},  // OwnTargetTable
                {609_fx, &DelayedWin, nullptr},
                {626_fx, &ThreeCardWipe, nullptr},
                {627_fx, &BothSidesWipe, nullptr},
                {628_fx, &DrawWhenRemoved, nullptr},
                {640_fx, &BurnForCemetery, nullptr},
                {644_fx, &ClassBurnWipe, nullptr},
                {647_fx, &TwoNumberDie, nullptr},
                {656_fx, &ArmForTarget, nullptr},  // OppTargetTable, OwnTargetTable
                {659_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {662_fx, &DrawOrSpiritDraw, nullptr},
                {684_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {685_fx, &ArmForTarget, nullptr},  // OppTargetTable
                {686_fx, &TopCardBurn, nullptr},
                {687_fx, &PaidTokens, nullptr},
                {689_fx, &HalfForBurn, nullptr},
                {690_fx, &BurnAndGift, nullptr},
                {691_fx, &DiscardThenDraw, nullptr},
                {692_fx, &ArmForTarget, nullptr},  // OwnTargetTable
                {694_fx, &HandsTraded, nullptr},
                {695_fx, &PeekForBurn, nullptr},
                {696_fx, &PaidWipe, nullptr},
                {697_fx, &LowDeckMonster, nullptr},
                {699_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            }};
}

}  // namespace vantor::play_effects
