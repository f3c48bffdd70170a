// The monster effects of codes 672-968, the player's and the computer's.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor::monster_effects {

namespace {

// --- 672: pay, draw ------------------------------------------------------------------------

void PayAndDraw(MonsterCall& c) {
    const int cost = Known(c).param1, draws = Known(c).param2;
    if (PlayersHalf(c)) {
        if (Duel().PlayerLP < cost) {
            Refuse("You don't have enough Life Points.");
            return;
        }
    } else {
        if (UsedUp(c)) return;
        if (Duel().OppLP < 2LL * cost) {
            Refuse("You don't have enough Life Points.");
            return;
        }
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    }
    Pay(c.side, cost);
    DrawCards(c.side, draws);
    MarkUsed(c);
}

// --- 678: two coins against a target -------------------------------------------------------

void TwoCoins(MonsterCall& c) {
    const bool player = PlayersHalf(c);
    const int other = OtherOf(c);
    if (c.target < 1 || c.target > 5) return;
    if (player) {
        AnnounceSource(c, "Your Monster uses its effect!", "Effect");
    } else {
        AnnounceSource(c, "Your opponent's Monster uses its effect!", AbilityOf(c));
        // The monster aimed at before the window has left: the effect is spent without a target.
        if (!c.aimed.Stands()) {
            MarkUsed(c);
            ReportUsed(false);
            RefreshBoard();
            return;
        }
        Announce(c.aimed.card, "It targets your " + CardName(c.aimed.card) + "!", "Effect");
    }
    int heads = FlipCoin(c.side);
    heads += FlipCoin(c.side);
    // The target is the monster aimed at: one an answer brought into its zone is not.
    if (heads == 2 && c.aimed.Stands()) {
        // Two heads leave the effect ready for another target.
        DestroyMonster(other, c.aimed.slot);
        if (!player) ReportUsed(true);
    } else {
        MarkUsed(c);
        if (!player) ReportUsed(false);
    }
    if (player) Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
}

// --- 680: pay, a Trap from the deck into the hand --------------------------------------------

std::vector<int> TrapsIn(const PileRef& deck) {
    std::vector<int> found;
    for (int i = 1; i <= deck.Count(); ++i)
        if (CardOrEmpty(deck[i]).Class == kClassTrap) found.push_back(i);
    return found;
}
// The copy chosen, held from its question or its box on: gone meanwhile, nothing comes.
void TakeIntoHand(const MonsterCall& c, const HeldCard& chosen) {
    MoveCard(chosen, {c.side, Landing::Hand});
    ShuffleDeck(c.side);
    MarkUsed(c);
}
void PayForTrap(MonsterCall& c) {
    const int cost = Known(c).param1;
    if (Duel().PlayerLP < cost) {
        Refuse("You don't have enough Life Points.");
        return;
    }
    Pay(kPlayer, cost);
    const std::vector<int> traps = TrapsIn(DeckPile(kPlayer));
    if (traps.empty()) {
        Refuse("You have no legal cards in your deck.");
        return;
    }
    HeldCard chosen;
    ChoiceLoop(traps, "Choose this card?", [&](int i) {
        chosen = HoldCard({kPlayer, PileKind::Deck, i});
        return chosen.card;
    });
    if (chosen.card != 0) TakeIntoHand(c, chosen);
}
void PayForTrapComputer(MonsterCall& c) {
    const int cost = Known(c).param1;
    if (Duel().OppDeckCount < 5 || Known(c).param4 != 0 || Duel().OppLP < cost) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Pay(kOpponent, cost);
    PileRef deck = DeckPile(kOpponent);
    const std::vector<int> traps = TrapsIn(deck);
    if (traps.empty()) {
        Refuse("Your has no legal targets in his or her deck.");
        // Never tried again while the monster stays on the field.
        if (SourceStands(c)) Source(c).Param4 = 1;
        return;
    }
    for (int code : {39_fx, 81_fx, 162_fx})
        for (int i : traps)
            if (Card(deck[i]).EffectCode == code) {
                const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, i});
                Announce(chosen.card, "Your opponent chooses this card.", "Effect");
                TakeIntoHand(c, chosen);
                return;
            }
    // No tagged Trap: one of the Traps at random, silently.
    const int at =
        traps[static_cast<size_t>(game().rng.RandomInt(static_cast<int>(traps.size())) - 1)];
    TakeIntoHand(c, HoldCard({kOpponent, PileKind::Deck, at}));
}

// --- 683: remove an Equipment Magic card from the Cemetery for damage -------------------------

bool IsEquipmentMagic(int card) {
    return CardOrEmpty(card).SubKind == 5;
}
void RemoveEquipForDamage(MonsterCall& c) {
    const int damage = Known(c).param1;
    DuelState& d = Duel();
    bool any = false;
    PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i) any = any || IsEquipmentMagic(cemetery[i]);
    if (!any) {
        Refuse("You have no legal cards in your Cemetery.");
        return;
    }
    d.PendingEffect.ArmedCode = 683_fx;
    d.PickerSide = kPlayer;
    ShowCemeteryPicker();
    d.PendingEffect.ArmedCode = 0;
    Damage(c, damage, Preventable::Yes);
}
void RemoveEquipForDamageComputer(MonsterCall& c) {
    const int damage = Known(c).param1;
    PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = cemetery.Count(); i >= 1; --i)
        if (IsEquipmentMagic(cemetery[i])) at = i;
    if (at == 0) return;
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(chosen.card, "Your opponent removes this card from his or her Cemetery.", "Effect");
    // Onto the Removed pile, as the player's removal puts it.
    MoveCard(chosen, {kOpponent, Landing::Removed});
    Damage(c, damage, Preventable::Yes);
    ReportUsed(true);
}

// --- 706: discard a Magic card, attack each opposing monster --------------------------------

std::vector<int> MagicsIn(const PileRef& hand) {
    std::vector<int> found;
    for (int i = 1; i <= hand.Count(); ++i)
        if (CardOrEmpty(hand[i]).Class == kClassMagic) found.push_back(i);
    return found;
}
// The mark in Param2 carries the effect; nothing is left for a click to complete, so the armed
// code is cleared again or Play Card would ignore Magic cards.
void AttackEach(MonsterCall& c) {
    // The discard lets the monster itself attack each monster: once it has left, nothing is paid.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const bool player = PlayersHalf(c);
    const std::vector<int> magics = MagicsIn(HandPile(c.side));
    if (player) {
        if (CountMonsters(kOpponent) < 1 || magics.empty()) {
            Refuse("You can activate that effect.");
            return;
        }
        d.PendingEffect.ArmedCode = 706_fx;
        HeldCard chosen;
        ChoiceLoop(magics, "Discard this card?", [&](int i) {
            chosen = HoldCard({kPlayer, PileKind::Hand, i});
            return chosen.card;
        });
        if (chosen.card != 0) {
            MoveCard(chosen, {kPlayer, Landing::Cemetery});
            Source(c).Param2 = 1;
        }
    } else {
        if (CountMonsters(kPlayer) <= 1 || magics.empty()) return;
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        d.PendingEffect.ArmedCode = 706_fx;
        const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, magics.front()});
        Announce(shown.card, "Your opponent discards this card.", "Effect");
        MoveCard(shown, {kOpponent, Landing::Cemetery});
        Source(c).Param2 = 1;
    }
    d.PendingEffect.ArmedCode = 0;
}

// --- 714: skip the other side's Battle Phase, or its next draw after battle damage ---------

bool InBattlePhase() {
    return Duel().Phase == Phase::Battle || Duel().OppPhase == Phase::Battle;
}
void SkipBattleOrDraw(MonsterCall& c) {
    DuelState& d = Duel();
    if (InBattlePhase()) {
        AnnounceSource(c, "Your Monster's effect is activated!", "Triggered Effect");
        if (d.OppSkipDraws < 1) d.OppSkipDraws = 1;
        return;
    }
    const int cost = Known(c).param3;
    if (d.PlayerLP < cost) {
        Refuse("You can't activate that effect.", "Can't'");
        return;
    }
    Pay(kPlayer, cost);
    if (d.OppBattleSkips == 0) d.OppBattleSkips = 1;
}
// The computer's ignition is carried out by its Main Phase; the arm is the battle-damage one.
void SkipDrawComputer(MonsterCall& c) {
    AnnounceSource(c, "Your opponent's Monster's effect is activated!", "Triggered Effect");
    if (Duel().PlayerSkipDraws < 1) Duel().PlayerSkipDraws = 1;
}

// --- 723: a won battle raises the base ATK --------------------------------------------------

void GainOnWin(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    if (SourceStands(c)) Source(c).BaseAttack += Known(c).param1;
}

// --- 732: sacrifice itself for copies of a card ----------------------------------------------

void SacrificeForCopies(MonsterCall& c) {
    // A source that left in the window is not there to be sacrificed.
    if (SourceLeft(c)) return;
    const int copies = Known(c).param1, card = Known(c).param2;
    // The source still counts: a full field but for its own zone is refused.
    if (CountMonsters(c.side) + copies > 5) {
        Refuse("You can't activate that effect.");
        return;
    }
    if (!PlayersHalf(c)) AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    DestroyMonsterByEffect(c.side, c.position, Cause::SacrificeSummon);
    for (int i = 0; i < copies; ++i) PlaceMonster(c.side, card);
}

// --- 713, 716: discard costs, destruction and bonuses ------------------------------------------

// The hand picker for a cost of any cards, shown count times; the effect goes on whether or
// not each showing discarded. Never opened on a hand it cannot take from.
void DiscardShowings(int count) {
    for (int i = 0; i < count; ++i)
        if (DiscardFormHasChoice()) ShowDiscardFormForCost();
}
void OppDiscardOnes(int count) {
    for (int i = 0; i < count; ++i) {
        int one = 1;
        OppDiscardCards(one);
    }
}
void DestroyAllOf(int side) {
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
}

void TwoDestructions(MonsterCall& c) {
    // Both prices are the source's values: once an answer took it away, nothing is paid for.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int discards = Known(c).param3, cost = Known(c).param4;
    // The source stays on show through whichever effect follows.
    ShowCard(SourceCard(c));
    const int answer = AskButtons(
        0, "Activate this card's first effect? (If not, the second effect will be activated)",
        platform::vbYesNoCancel);
    if (answer == platform::vbYes) {
        if (CountMonsters(kOpponent) < 1 || d.PlayerHandCount < discards) {
            Refuse("You can't activate that effect.");
        } else {
            // A click on an opposing monster completes the effect.
            d.PendingEffect.ArmedCode = 713_fx;
            ArmPendingSource(c.position, Known(c));
            DiscardShowings(discards);
            Announce(0, "Choose a target on your opponent's Field.", "Effect");
        }
    } else if (answer == platform::vbNo) {
        if (CountMonsters(kOpponent) > 0 && d.PlayerLP >= cost) {
            Pay(kPlayer, cost);
            d.PendingEffect.ArmedCode = 713_fx;
            DestroyAllOf(kOpponent);
            d.PendingEffect.ArmedCode = 0;
        } else {
            Refuse("You can't activate that effect.");
        }
    }
    ShowCard(0);
}
void TwoDestructionsComputer(MonsterCall& c) {
    // As the player's: both prices are the source's values.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int discards = Known(c).param3, cost = Known(c).param4;
    if (CountMonsters(kPlayer) > 1 && cost < d.OppLP) {
        AnnounceSource(c, "Your opponent activates this card's second effect!", "Effect");
        d.PendingEffect.ArmedCode = 713_fx;
        Pay(kOpponent, cost);
        DestroyAllOf(kPlayer);
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    if (CountMonsters(kPlayer) < 1 || d.OppHandCount < discards) return;
    if (!Occupied(MonsterAt(kPlayer, FindFirstFaceUpMonster(kPlayer)))) return;
    AnnounceSource(c, "Your opponent activates this card's first effect!", "Effect");
    d.PendingEffect.ArmedCode = 713_fx;
    OppDiscardOnes(discards);
    const int z = FindFirstFaceUpMonster(kPlayer);
    if (Occupied(MonsterAt(kPlayer, z))) {
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your opponent destroys this Monster of yours.",
                 "Effect");
        DestroyMonster(kPlayer, z);
    }
    d.PendingEffect.ArmedCode = 0;
    ReportUsed(true);
}

void RaiseFaceUp(int side, int bonus) {
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(side, z);
        if (!Occupied(m) || m.FaceDown != 0) continue;
        m.TurnAttackBonus += bonus;
        m.Piercing = 1;
    }
}
void DiscardForBonus(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Known(c).param3, bonus = Known(c).param4;
    if (d.PlayerHandCount < discards) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 716_fx;
    DiscardShowings(discards);
    d.PendingEffect.ArmedCode = 0;
    RaiseFaceUp(kPlayer, bonus);
}
void DiscardForBonusComputer(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Known(c).param3, bonus = Known(c).param4;
    if (d.OppHandCount < discards) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    d.PendingEffect.ArmedCode = 716_fx;
    OppDiscardOnes(discards);
    d.PendingEffect.ArmedCode = 0;
    RaiseFaceUp(kOpponent, bonus);
    RefreshBoard();
    ReportUsed(true);
}

// --- 715: a random discard for a cost, or a hand paid for after battle damage ------------------

int RandomHandPosition(int side) {
    return game().rng.RandomInt(HandCount(side));
}
void PayOrDiscard(MonsterCall& c) {
    DuelState& d = Duel();
    const int perCard = Known(c).param3, cost = Known(c).param4;
    if (InBattlePhase()) {
        const int n = d.OppHandCount;
        if (n < 1) return;
        AnnounceSource(c, "Your Monster's effect is activated!", "Triggered Effect");
        if (n > 2 && perCard * n < d.OppLP) {
            Announce(0, "Your opponent chooses to pay the Life Points.", "Effect");
            InflictDamage(kOpponent, perCard * n, {.kind = kLifeCost, .source = kPlayer});
        } else {
            Announce(0, "Your opponent chooses not to pay the Life Points.", "Effect");
            DiscardHand(kOpponent, kPlayer);
        }
        return;
    }
    if (d.PlayerLP < cost || d.OppHandCount < 1) {
        Refuse("You can't activate that effect.");
        return;
    }
    Pay(kPlayer, cost);
    if (d.OppHandCount < 1) return;
    const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, RandomHandPosition(kOpponent)});
    Announce(shown.card, "Your opponent discards this card.", "Effect");
    MoveCard(shown, {kOpponent, Landing::Cemetery});
}
void PayOrDiscardComputer(MonsterCall& c) {
    DuelState& d = Duel();
    const int perCard = Known(c).param3, cost = Known(c).param4;
    if (!InBattlePhase()) {
        if (cost * 2.5 > static_cast<double>(d.OppLP) || d.PlayerHandCount < 1) return;
        AnnounceSource(c, "Your opponent activates this card's second effect!", "Triggered Effect");
        Pay(kOpponent, cost);
        if (d.PlayerHandCount < 1) return;
        const HeldCard shown = HoldCard({kPlayer, PileKind::Hand, RandomHandPosition(kPlayer)});
        Announce(shown.card, "Your discard this card from your hand.", "Effect");
        MoveCard(shown, {kPlayer, Landing::Cemetery});
        ReportUsed(true);
        return;
    }
    const int n = d.PlayerHandCount;
    if (n < 1) return;
    AnnounceSource(c, "Your opponent's Monster's effect is activated!", "Triggered Effect");
    if (d.PlayerLP >= perCard * n && AskYesNo(0, "Would you like to keep your hand?")) {
        InflictDamage(kPlayer, perCard * n, {.kind = kLifeCost, .source = kOpponent});
        return;
    }
    DiscardHand(kPlayer, kOpponent);
}

// --- 733: half the Life Points for every other card on the field -----------------------------

int RemoveEveryOtherCard(const MonsterCall& c) {
    int n = 0;
    for (int side : {c.side, OtherOf(c)}) {
        for (int z = 1; z <= 5; ++z) {
            // Only the source itself is spared, not a monster an answer brought into its zone.
            if (side == c.side && z == c.position && !SourceLeft(c)) continue;
            const MonsterSlot& m = MonsterAt(side, z);
            if (!Occupied(m)) continue;
            OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
            RemoveMonsterFromGame(side, z);
            ++n;
        }
        for (int z = 1; z <= 5; ++z) {
            if (!Occupied(MagicTrapAt(side, z))) continue;
            RemoveMagicTrapFromGame(side, z);
            ++n;
        }
    }
    return n;
}
void HalfForEveryCard(MonsterCall& c) {
    const bool player = PlayersHalf(c);
    if (player) {
        if (CountMonsters(kOpponent) + CountMonsters(kPlayer) + CountMagicTraps(kPlayer) +
                CountMagicTraps(kOpponent) <
            2) {
            Refuse("You can't activate that effect.");
            return;
        }
    }
    if (player || (CountMonsters(kPlayer) > 0 && Duel().OppLP <= 4000)) {
        if (!player) AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
        Pay(c.side, HalfToEven(LifePoints(c.side)));
        const int removed = RemoveEveryOtherCard(c);
        if (SourceStands(c)) Source(c).BaseAttack += Known(c).param1 * removed;
    }
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}

// --- 745, 751, 756, 778: a face-down turn and battle triggers ----------------------------------

void TurnFaceDown(MonsterCall& c) {
    if (!SourceStands(c)) return;
    Source(c).FaceDown = 1;
    SetMonsterPosition(kPlayer, c.position, kDefencePosition, Changed::Forced);
    Source(c).EffectUsed = 1;
    RefreshBoard();
}
void GainOnSubTypeWin(MonsterCall& c) {
    AnnounceSource(c, CardTriggered(c.side), "Triggered Effect");
    if (SourceStands(c)) Source(c).BaseAttack += Known(c).param2;
}
// The caller leaves the destroyed monster's ATK in BattleDamage.
void GainDestroyedAttack(MonsterCall& c) {
    AnnounceSource(c, MonsterTriggered(c.side), "Triggered Effect");
    GainLifePoints(c.side, Duel().Battle.BattleDamage);
    if (SourceStands(c)) Source(c).Param2 = 0;
}
// The caller leaves the defeated monster's Level in PickResult2.
void DamageByLevel(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    Damage(c, Known(c).param1 * game().effects.PickResult2, Preventable::Yes);
}

// --- 773: sacrifice itself for the difference in Life Points ---------------------------------

void SacrificeForDifference(MonsterCall& c) {
    // The source is the price: once an answer took it away, nothing is sacrificed or dealt.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const bool player = PlayersHalf(c);
    const int fieldCard = Known(c).param1;
    const bool ownField = d.FieldCard.CardNo == fieldCard && d.FieldCard.Owner == (player ? 1 : 0);
    const int lead = LifePoints(c.side) - LifePoints(OtherOf(c));
    if (player) {
        if (!ownField || lead <= 0 || d.Phase != Phase::Main1) {
            Refuse("You can't activate that effect.");
            return;
        }
    } else {
        if (!ownField || lead < 2500 || CountMonsters(kOpponent) == 1 || d.OppPhase != Phase::Main1)
            return;
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    }
    DestroyMonsterByEffect(c.side, c.position, Cause::ByEffect);
    // The player's arm deals the lead left once the source has gone (what left with it may
    // have changed the Life Points); the computer's keeps the lead it judged by. A lead gone
    // with the sacrifice deals nothing rather than giving the other side Life Points.
    const int dealt = player ? LifePoints(c.side) - LifePoints(OtherOf(c)) : lead;
    if (dealt > 0) Damage(c, dealt, Preventable::Yes);
    int& skips = player ? d.PlayerBattleSkips : d.OppBattleSkips;
    if (skips < 1) skips = 1;
}

// --- 779: coins, then one card of the other side ---------------------------------------------

// A card as the question shows it: face-down cards by their back.
int Shown(int card, int faceDown) {
    return faceDown != 0 ? -1 : card;
}
int Heads(int side, int coins) {
    int heads = 0;
    for (int i = 0; i < coins; ++i) heads += FlipCoin(side);
    return heads;
}
// The player's choice: 1-5 a monster zone, 6-10 a Magic/Trap zone + 5, 12 the field card; 0 none.
int ChooseOpposingCard() {
    DuelState& d = Duel();
    std::vector<int> targets;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(kOpponent, z)) &&
            CanTargetMonster(kOpponent, z, kClassMonster, kPlayer))
            targets.push_back(z);
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(kOpponent, z))) targets.push_back(z + 5);
    if (d.FieldCard.CardNo != 0 && d.FieldCard.Owner == 0) targets.push_back(12);
    if (targets.empty()) {
        Refuse("There are no legal targets on your opponent's Field.");
        return 0;
    }
    for (;;) {
        for (int t : targets) {
            bool yes = false;
            if (t <= 5) {
                const MonsterSlot& m = MonsterAt(kOpponent, t);
                yes = Ask(Shown(m.CardNumber, m.FaceDown),
                          "Choose this card? (Opponent's Monster slot " + std::to_string(t) + ")");
            } else if (t <= 10) {
                const MagicTrapSlot& m = MagicTrapAt(kOpponent, t - 5);
                yes = Ask(
                    Shown(m.CardNumber, m.FaceDown),
                    "Choose this card? (Opponent's Magic/Trap slot " + std::to_string(t - 5) + ")");
            } else {
                yes = Ask(d.FieldCard.CardNo, "Destroy this Field card?");
            }
            if (yes) return t;
        }
    }
}
void DestroyTarget(int side, int target) {
    if (target >= 1 && target <= 5) {
        if (Occupied(MonsterAt(side, target))) DestroyMonster(side, target);
    } else if (target >= 6 && target <= 10) {
        DestroyMagicTrap(side, target - 5);
    } else if (target == 12) {
        DestroyMagicTrap(side, 7);
    }
}
void CoinsForOneCard(MonsterCall& c) {
    // The coins and the heads needed are the source's: once an answer took it away, none fall.
    if (SourceLeft(c) || UsedUp(c)) return;
    const int coins = Known(c).param1, needed = Known(c).param2;
    if (Heads(kPlayer, coins) >= needed) DestroyTarget(kOpponent, ChooseOpposingCard());
    MarkUsed(c);
}
// The computer's Main Phase chose the target: 1-5 a monster, 6-10 a Magic/Trap zone + 5, 12 the
// field card.
void CoinsForOneCardComputer(MonsterCall& c) {
    if (UsedUp(c)) return;
    const int coins = Known(c).param1, needed = Known(c).param2;
    const int t = c.target;
    const int card = t >= 1 && t <= 5    ? MonsterAt(kPlayer, t).CardNumber
                     : t >= 6 && t <= 10 ? MagicTrapAt(kPlayer, t - 5).CardNumber
                     : t == 12           ? Duel().FieldCard.CardNo
                                         : 0;
    AnnounceSource(c, "Your opponent's Monster's effect is activated!", "Effect Activation");
    // The card aimed at before the window has left: the effect resolves without a target (a
    // card that came into its place is not it).
    const bool left = (t >= 1 && t <= 5 && !c.aimed.Stands()) ||
                      (t >= 6 && t <= 10 && MagicTrapZoneNow(c.aimedCard) == 0) ||
                      (t == 12 && (card == 0 || Duel().FieldCard.Id != c.aimedFieldId));
    if (left) {
        MarkUsed(c);
        return;
    }
    Announce(card, "Your opponent targets this card of yours.", "Effect");
    if (Heads(kOpponent, coins) < needed) {
        Announce(0, "The effect fails!", "Effect Failure");
    } else {
        Announce(card, "It is destroyed!", "Effect");
        DestroyTarget(kPlayer, t);
    }
    MarkUsed(c);
}

// --- 775: pay, Special Summon a card from the hand or the deck -------------------------------

std::vector<int> PositionsOf(const PileRef& pile, int card) {
    std::vector<int> found;
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == card) found.push_back(i);
    return found;
}
// Both sides place a face-up Special Summon recorded as one: not the Normal Summon, summon
// kind 3.
void PayToSummon(MonsterCall& c) {
    const int cost = Known(c).param1, card = Known(c).param2;
    if (CountMonsters(kPlayer) > 4 || Duel().PlayerLP < cost) {
        Refuse("You can't activate that effect.");
        return;
    }
    Pay(kPlayer, cost);
    const std::vector<int> inHand = PositionsOf(HandPile(kPlayer), card);
    const std::vector<int> inDeck = PositionsOf(DeckPile(kPlayer), card);
    if (inHand.empty() && inDeck.empty()) {
        // The Life Points stay paid; without a copy the choice would never end.
        Refuse("You have no legal cards in your hand or deck.");
        return;
    }
    // The copies found, held across the questions: the one taken, gone meanwhile, brings no other.
    const HeldCard handCopy =
        inHand.empty() ? HeldCard{} : HoldCard({kPlayer, PileKind::Hand, inHand.front()});
    const HeldCard deckCopy =
        inDeck.empty() ? HeldCard{} : HoldCard({kPlayer, PileKind::Deck, inDeck.front()});
    HeldCard chosen;
    while (chosen.card == 0) {
        // A No in the hand ends the hand's pass; a No in the deck starts again from the hand.
        if (handCopy.card != 0 && AskYesNo(0, "Special Summon from your hand?")) {
            chosen = handCopy;
            break;
        }
        if (deckCopy.card != 0 && AskYesNo(0, "Special Summon from your deck?")) chosen = deckCopy;
    }
    ShowCard(card);
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (PlaceFrom(kPlayer, chosen, {.position = position}) && chosen.pile == PileKind::Deck)
        ShuffleDeck(kPlayer);
    ShowCard(0);
}
void PayToSummonComputer(MonsterCall& c) {
    const int cost = Known(c).param1, card = Known(c).param2;
    const std::vector<int> inDeck = PositionsOf(DeckPile(kOpponent), card);
    if (inDeck.empty() || CountMonsters(kOpponent) >= 5 || 3LL * cost >= Duel().OppLP) return;
    // The payment's answers may move the deck: the copy found is held where it lies.
    const HeldCard copy = HoldCard({kOpponent, PileKind::Deck, inDeck.back()});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation'");
    Pay(kOpponent, cost);
    Announce(card, "Your opponent Special Summons this card from his or deck.", "Special Summon");
    if (PlaceFrom(kOpponent, copy, {.position = kDefencePosition})) ShuffleDeck(kOpponent);
}

// --- 753: the named Field card clears the field but for this monster --------------------------

bool FieldCardFits(int named) {
    const int card = Duel().FieldCard.CardNo;
    return card != 0 && (card == named || CardOrEmpty(card).RulesName == named);
}
// Every other card of both sides' zones, the acting side's first; each destroyed monster's side
// may answer with a summon from its hand or deck.
void ClearAllBut(const MonsterCall& c) {
    for (int side : {c.side, OtherOf(c)}) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            // Only the source itself is spared: a monster in its zone once it left is not it.
            const bool source = side == c.side && z == c.position && !SourceLeft(c);
            if (!source && Occupied(m)) {
                OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
                if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
            }
            if (Occupied(MagicTrapAt(side, z))) DestroyMagicTrap(side, z);
        }
    }
}
void FieldCardClears(MonsterCall& c) {
    const bool player = PlayersHalf(c);
    if (!FieldCardFits(Known(c).param1) || Duel().FieldCard.Owner != (player ? 1 : 0)) {
        Refuse("You can't activate that effect.");
        return;
    }
    if (!player) AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    DestroyMagicTrap(c.side, 7);
    ClearAllBut(c);
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    if (!player) ReportUsed(true);
}

// --- 754: sacrifice one named card for an opposing monster, the other for a Magic/Trap card ----

std::vector<int> OccupiedMagicTraps(int side) {
    std::vector<int> zones;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(side, z))) zones.push_back(z);
    return zones;
}
// The own zones that may be given up: card A while an opposing monster can be targeted, card B
// while the other side holds a Magic/Trap card. An empty zone that passes the targeting test
// offers nothing to destroy, so only occupied zones count.
std::vector<int> NamedSacrifices(const MonsterCall& c) {
    const int a = Known(c).param1, b = Known(c).param2, other = OtherOf(c);
    const bool monsters = !TargetableMonsters(other, c.side).empty();
    const bool magicTraps = CountMagicTraps(other) > 0;
    std::vector<int> zones;
    for (int z = 1; z <= 5; ++z) {
        const int card = MonsterAt(c.side, z).CardNumber;
        if ((card == a && a != 0 && monsters) || (card == b && b != 0 && magicTraps))
            zones.push_back(z);
    }
    return zones;
}
void SacrificeNamed(MonsterCall& c) {
    const int a = Known(c).param1;
    const std::vector<int> zones = NamedSacrifices(c);
    if (zones.empty()) {
        Refuse("You don't have the required Monster(s) on the Field.");
        return;
    }
    const int chosen = ChoiceLoop(zones, "Sacrifice this card?",
                                  [](int z) { return MonsterAt(kPlayer, z).CardNumber; });
    if (chosen == 0) return;
    const bool monster = MonsterAt(kPlayer, chosen).CardNumber == a;
    DestroyMonsterByEffect(kPlayer, chosen, Cause::ByEffect);
    if (monster) {
        const int z = AskLoop(TargetableMonsters(kOpponent, kPlayer), [](int t) {
            return Ask(ShownMonster(kOpponent, t),
                       "Destroy this Monster? (Opponent's Slot " + std::to_string(t) + ")");
        });
        if (z != 0) DestroyMonster(kOpponent, z);
    } else {
        const int z = AskLoop(OccupiedMagicTraps(kOpponent), [](int t) {
            return Ask(ShownMagicTrap(kOpponent, t),
                       "Destroy this Magic/Trap card? (Opponent's Slot " + std::to_string(t) + ")");
        });
        if (z != 0) DestroyMagicTrap(kOpponent, z);
    }
}
void SacrificeNamedComputer(MonsterCall& c) {
    const int a = Known(c).param1;
    const std::vector<int> zones = NamedSacrifices(c);
    if (zones.empty() || CountMagicTraps(kPlayer) + CountMonsters(kPlayer) <= 0) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    const int chosen = zones.front();
    const bool monster = MonsterAt(kOpponent, chosen).CardNumber == a;
    Announce(MonsterAt(kOpponent, chosen).CardNumber, "Your opponent sacrifices this card!",
             "Sacrifice");
    DestroyMonsterByEffect(kOpponent, chosen, Cause::ByEffect);
    const std::vector<int> targets =
        monster ? TargetableMonsters(kPlayer, kOpponent) : OccupiedMagicTraps(kPlayer);
    if (!targets.empty()) {
        const int z = targets.front();
        const int card =
            monster ? MonsterAt(kPlayer, z).CardNumber : MagicTrapAt(kPlayer, z).CardNumber;
        Announce(card, "Your opponent chooses this card of yours.", "Effect");
        if (monster) {
            DestroyMonster(kPlayer, z);
        } else {
            DestroyMagicTrap(kPlayer, z);
        }
    }
    ReportUsed(true);
}

// --- 783, 786: a hand card for the other side's Magic/Traps or monsters ---------------------

std::vector<int> HandPositions(int side, const std::function<bool(const CardRecord&)>& test) {
    return PositionsIn(HandPile(side), [&](int card) { return test(CardOrEmpty(card)); });
}
void ReturnAllMagicTraps(int side) {
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(side, z))) ReturnMagicTrapToHand(side, z);
}
void DiscardForMagicTraps(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Known(c).param1, mainType = Known(c).param2;
    const auto fits = [&](const CardRecord& r) {
        return r.Class == kClassMonster && r.MainType == mainType;
    };
    if (HandPositions(kPlayer, fits).empty() || CountMagicTraps(kOpponent) <= 0) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 783_fx;
    game().effects.PickResult2 = mainType;
    DiscardShowings(discards);
    ReturnAllMagicTraps(kOpponent);
    RefreshBoard(Redraw::MagicTrapZones);
    d.PendingEffect.ArmedCode = 0;
}
void DiscardForMagicTrapsComputer(MonsterCall& c) {
    const int discards = Known(c).param1, mainType = Known(c).param2;
    const auto fits = [&](const CardRecord& r) {
        return r.Class == kClassMonster && r.MainType == mainType;
    };
    if (HandPositions(kOpponent, fits).empty() || CountMagicTraps(kPlayer) <= 0) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    for (int i = 0; i < discards; ++i) {
        const std::vector<int> found = HandPositions(kOpponent, fits);
        if (found.empty()) break;
        const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, found.front()});
        Announce(shown.card, "Your opponent discards this card.", "Discard");
        MoveCard(shown, {kOpponent, Landing::Cemetery});
    }
    ReturnAllMagicTraps(kPlayer);
    RefreshBoard(Redraw::MagicTrapZones);
    Duel().PendingEffect.ArmedCode = 0;
    ReportUsed(true);
}

void DestroyEveryMonsterOf(int side) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (!Occupied(m)) continue;
        OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
    }
    OfferSummonFromHandOrDeck(side, 0, Pairs::Offer);
}
void DiscardForSweep(MonsterCall& c) {
    DuelState& d = Duel();
    const bool player = PlayersHalf(c);
    const int fieldCard = Known(c).param1, mainType = Known(c).param3;
    const std::vector<int> found =
        HandPositions(c.side, [&](const CardRecord& r) { return r.MainType == mainType; });
    const bool ownField =
        d.FieldCard.CardNo == fieldCard && fieldCard != 0 && d.FieldCard.Owner == (player ? 1 : 0);
    // The copy chosen, held from its question or its box on.
    HeldCard chosen;
    if (player) {
        if (!ownField || found.empty()) {
            Refuse("You can't activate effect.");
            return;
        }
        ChoiceLoop(found, "Discard this card?", [&](int i) {
            chosen = HoldCard({kPlayer, PileKind::Hand, i});
            return chosen.card;
        });
        if (chosen.card == 0) return;
    } else {
        if (!ownField || found.empty() || CountMonsters(kPlayer) <= 0) return;
        chosen = HoldCard({kOpponent, PileKind::Hand, found.front()});
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        Announce(chosen.card, "Your opponent discards this card.", "Effect");
    }
    MoveCard(chosen, {c.side, Landing::Cemetery});
    DestroyEveryMonsterOf(OtherOf(c));
    if (!player) ReportUsed(true);
}

// --- 843, 844: a hand monster's ATK against the other side's face-up monsters -----------------

// The hand monsters whose printed ATK reaches the given ATK.
std::vector<int> HandMonstersReaching(int side, int attack) {
    return HandPositions(
        side, [&](const CardRecord& r) { return r.Class == kClassMonster && r.Attack >= attack; });
}
bool SourceFaceDown(const MonsterCall& c) {
    return SourceStands(c) && Source(c).FaceDown != 0;
}
// The other side's face-up monsters this side's effect may target, each listed once for every
// hand monster that reaches its ATK.
std::vector<int> OneVictimPairs(const MonsterCall& c) {
    const int other = OtherOf(c);
    std::vector<int> pairs;
    for (int z : TargetableMonsters(other, c.side, true)) {
        const size_t n = HandMonstersReaching(c.side, MonsterAt(other, z).CurrentAttack).size();
        pairs.insert(pairs.end(), n, z);
    }
    return pairs;
}
void DiscardForOneVictim(MonsterCall& c) {
    if (SourceFaceDown(c)) return;
    const std::vector<int> pairs = OneVictimPairs(c);
    if (pairs.empty() || CountMonsters(kOpponent) <= 0 || HandCount(kPlayer) <= 0) return;
    const int victim = ChoiceLoop(pairs, "Choose this Monster?",
                                  [](int z) { return MonsterAt(kOpponent, z).CardNumber; });
    if (victim == 0) return;
    const std::vector<int> discards =
        HandMonstersReaching(kPlayer, MonsterAt(kOpponent, victim).CurrentAttack);
    HeldCard chosen;
    AskLoop(discards, [&](int i) {
        chosen = HoldCard({kPlayer, PileKind::Hand, i});
        return AskYesNo(chosen.card, "Discard this card?", "Comfirmation");
    });
    if (chosen.card == 0) return;
    MoveCard(chosen, {kPlayer, Landing::Cemetery});
    if (Occupied(MonsterAt(kOpponent, victim))) DestroyMonster(kOpponent, victim);
}
void DiscardForOneVictimComputer(MonsterCall& c) {
    if (SourceFaceDown(c)) return;
    const std::vector<int> pairs = OneVictimPairs(c);
    if (pairs.empty() || CountMonsters(kPlayer) <= 0 || HandCount(kOpponent) <= 0) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    const int victim = pairs.front();
    const MonsterSlot& m = MonsterAt(kPlayer, victim);
    Announce(m.CardNumber, "Your opponent chooses this Monster of yours.", "Effect");
    // The victim is read again after its box: with no hand monster reaching it now, nothing
    // is discarded or destroyed.
    const std::vector<int> discards = HandMonstersReaching(kOpponent, m.CurrentAttack);
    if (discards.empty()) {
        ReportUsed(true);
        return;
    }
    const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, discards.front()});
    Announce(shown.card, "Your opponent discards this card.", "Effect");
    MoveCard(shown, {kOpponent, Landing::Cemetery});
    if (Occupied(MonsterAt(kPlayer, victim))) DestroyMonster(kPlayer, victim);
    ReportUsed(true);
}

// Each hand monster listed once for every face-up monster of the other side whose ATK it reaches.
std::vector<int> SweepDiscards(const MonsterCall& c) {
    const int other = OtherOf(c);
    std::vector<int> found;
    PileRef hand = HandPile(c.side);
    for (int i = 1; i <= hand.Count(); ++i) {
        const CardRecord& r = CardOrEmpty(hand[i]);
        if (r.Class != kClassMonster) continue;
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(other, z);
            if (FaceUp(m) && r.Attack >= m.CurrentAttack) found.push_back(i);
        }
    }
    return found;
}
void DestroyFaceUpUpTo(int side, int attack) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (FaceUp(m) && m.CurrentAttack <= attack) DestroyMonster(side, z);
    }
}
void DiscardForSweepByAttack(MonsterCall& c) {
    const bool player = PlayersHalf(c);
    if (SourceFaceDown(c)) return;
    const std::vector<int> found = SweepDiscards(c);
    // The copy chosen, held from its question or its box on.
    HeldCard chosen;
    if (player) {
        if (found.empty() || HandCount(kPlayer) <= 0) {
            Refuse("You can't activate that effect.");
            return;
        }
        ChoiceLoop(found, "Discard this card?", [&](int i) {
            chosen = HoldCard({kPlayer, PileKind::Hand, i});
            return chosen.card;
        });
        if (chosen.card == 0) return;
    } else {
        if (found.empty()) return;
        chosen = HoldCard({kOpponent, PileKind::Hand, found.front()});
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        for (int i : found)
            if (i == found.front())
                Announce(chosen.card, "Your opponent discards this card.", "Effect");
    }
    const int attack = CardOrEmpty(chosen.card).Attack;
    MoveCard(chosen, {c.side, Landing::Cemetery});
    DestroyFaceUpUpTo(OtherOf(c), attack);
    if (!player) ReportUsed(true);
}

// --- 846, 881: give up this monster for a named card in the hand ------------------------------

int LastInHand(int side, int card) {
    const std::vector<int> found = PositionsOf(HandPile(side), card);
    return found.empty() ? 0 : found.back();
}
void GiveUpForHandCard(MonsterCall& c) {
    // The monster itself is given up: once it has left, nothing is.
    if (SourceLeft(c)) return;
    const bool player = PlayersHalf(c), first = c.code == 846_fx;
    const int card = Known(c).param1;
    if (first && SourceFaceDown(c)) {
        if (player) Refuse("That Monster is face-down.");
        return;
    }
    int at = LastInHand(c.side, card);
    if (at == 0 || card == 0) {
        if (player)
            Refuse(first ? "You don't have a legal Monster in your hand."
                         : "You don't have a legal target in your hand.");
        return;
    }
    // What the destruction sets off may move the hand: nothing is placed once the copy has gone.
    const HeldCard held = HoldCard({c.side, PileKind::Hand, at});
    if (!player) AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    DestroyMonsterByEffect(c.side, c.position, Cause::ByEffect);
    if (WhereNow(held) == 0) return;
    const int position = player  ? ChooseDefenseMode(kPlayer, 0)
                         : first ? kAttackPosition
                                 : kDefencePosition;
    PlaceFrom(c.side, held, {.position = position});
    if (!player) ReportUsed(true);
}

// --- 865, 866: the battle's amount as damage --------------------------------------------------

// The battle leaves the amount in BattleDamage.
void DamageOfTheBattle(MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    Damage(c, Duel().Battle.BattleDamage, Preventable::Yes);
}

// --- 876: discards to send one card on the field back to its owner's hand ---------------------

void DiscardsForReturn(MonsterCall& c) {
    // The click is completed on the source's zone: a monster an answer brought there is not it.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    if (UsedUp(c)) return;
    const int discards = Known(c).param1, mainType = Known(c).param2;
    const bool target = !TargetableMonsters(kOpponent, kPlayer).empty() ||
                        !TargetableMonsters(kPlayer, kPlayer).empty() ||
                        CountMagicTraps(kOpponent) + CountMagicTraps(kPlayer) >= 1;
    // Counted as the discard window will accept them: monsters of the Main-Type.
    const size_t n = HandPositions(kPlayer, [&](const CardRecord& r) {
                         return r.Class == kClassMonster && r.MainType == mainType;
                     }).size();
    if (!target || n < static_cast<size_t>(std::max(discards, 0))) {
        Refuse("You can't activate that effect.");
        return;
    }
    Announce(0, "Choose a target.", "Choose");
    d.PendingEffect.ArmedCode = 876_fx;
    ArmPendingSource(c.position, Known(c));
}
void DiscardsForReturnComputer(MonsterCall& c) {
    // As the player's: the discards asked are the source's.
    if (SourceLeft(c) || UsedUp(c)) return;
    const int discards = Known(c).param1;
    const std::vector<int> magicTraps = OccupiedMagicTraps(kPlayer);
    const std::vector<int> monsters = TargetableMonsters(kPlayer, kOpponent);
    const bool magicTrap = !magicTraps.empty();
    if ((!magicTrap && monsters.empty()) || HandCount(kOpponent) < discards) return;
    const int z = magicTrap ? magicTraps.back() : monsters.front();
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    const int card =
        magicTrap ? MagicTrapAt(kPlayer, z).CardNumber : MonsterAt(kPlayer, z).CardNumber;
    // The card chosen, not its zone or number: a copy that came into the zone during the
    // discards is not it.
    const HeldMagicTrap chosenCard = magicTrap ? HoldMagicTrap(kPlayer, z) : HeldMagicTrap{};
    const HeldMonster chosenMonster = magicTrap ? HeldMonster{} : HoldMonster(kPlayer, z);
    Announce(card, "Your opponent chooses this card of yours.", "Effect");
    int n = discards;
    OppDiscardCards(n);
    if (magicTrap) {
        if (MagicTrapZoneNow(chosenCard) != 0) ReturnMagicTrapToHand(kPlayer, z);
    } else if (chosenMonster.Stands()) {
        ReturnMonsterToHand(kPlayer, z);
    }
    MarkUsed(c);
    ReportUsed(true);
}

// --- 878: one opposing monster turned face-down --------------------------------------------

// The words are written directly: no position change is recorded.
void SetFaceDownInDefence(int side, int z) {
    MonsterSlot& m = MonsterAt(side, z);
    m.Position = kDefencePosition;
    m.FaceDown = 1;
    RefreshBoard();
}
void TurnOpposingFaceDown(MonsterCall& c) {
    const std::vector<int> zones = TargetableMonsters(OtherOf(c), c.side, true);
    if (zones.empty()) return;
    if (PlayersHalf(c)) {
        if (!Ask(SourceCard(c), "Would you like to activate this card's effect?")) return;
        const int z = ChoiceLoop(zones, "Choose this card?",
                                 [](int t) { return MonsterAt(kOpponent, t).CardNumber; });
        if (z != 0) SetFaceDownInDefence(kOpponent, z);
        return;
    }
    AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
    const int z = zones.front();
    Announce(MonsterAt(kPlayer, z).CardNumber, "Your opponent chooses this card of yours.",
             "Confirmation");
    SetFaceDownInDefence(kPlayer, z);
}

// --- 880: discards for a monster from the own Cemetery ----------------------------------------

void DiscardsForCemeteryMonster(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Known(c).param1;
    bool any = false;
    PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i)
        any = any || (CardOrEmpty(cemetery[i]).Class == kClassMonster &&
                      CanSpecialSummon(kPlayer, cemetery[i]));
    if (!any || d.PlayerHandCount < discards) {
        RefreshBoard();
        return;
    }
    // A full field would take the card from the Cemetery and place it nowhere.
    if (CountMonsters(kPlayer) >= 5) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 880_fx;
    d.PickerSide = kPlayer;
    game().effects.PickResult2 = 0;
    ShowCemeteryPicker();
    const int at = game().effects.PickResult2;
    // The copy picked, held across the discards and the question: gone, nothing comes.
    const HeldCard picked = HoldCard({kPlayer, PileKind::Cemetery, at});
    if (picked.card == 0) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    DiscardShowings(discards);
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, picked, {.position = position});
    d.PendingEffect.ArmedCode = 0;
    MarkUsed(c);
    CemeteryLeaveTriggers(kPlayer, 215_fx);
    RefreshBoard();
}
void DiscardsForCemeteryMonsterComputer(MonsterCall& c) {
    const int discards = Known(c).param1;
    PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& r = CardOrEmpty(cemetery[i]);
        if (r.Class != kClassMonster || r.Attack < 2300 || !CanNormalSummon(cemetery[i])) continue;
        if (at == 0 || r.Attack > CardOrEmpty(cemetery[at]).Attack) at = i;
    }
    if (at == 0 || CountMonsters(kOpponent) >= 5 || HandCount(kOpponent) < discards) return;
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(chosen.card, "Your opponent chooses this card.", "Effect");
    int n = discards;
    OppDiscardCards(n);
    const int position = ChooseDefenseMode(kOpponent, chosen.card);
    PlaceFrom(kOpponent, chosen, {.position = position});
    MarkUsed(c);
    CemeteryLeaveTriggers(kOpponent, 215_fx);
    ReportUsed(true);
}

// --- 885: arm a Union equip on a monster of the Sub-Type ------------------------------------

void ArmUnionEquip(MonsterCall& c) {
    // The monster itself is equipped: once it has left, nothing is.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int subType = Known(c).param1;
    if (CountMagicTraps(kPlayer) >= 5) {
        Refuse("Your Magic/Trap Zone is full.");
        return;
    }
    bool any = false;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        any = any || (FaceUp(m) && m.SubType == subType);
    }
    if (!any) {
        Refuse("You don't have a legal target on the Field.");
        return;
    }
    Announce(
        0, "Choose 1 of your " + MainOrSubTypeName(2, subType) + " Sub-Type Monsters on the Field.",
        "Choose");
    d.PendingEffect.ArmedCode = 885_fx;
    ArmPendingSource(c.position, Known(c));
    game().effects.PickResult2 = subType;
}

// --- 895: sacrifices of the Sub-Type for ATK ----------------------------------------------------

std::vector<int> OthersOfSubType(const MonsterCall& c, int subType) {
    std::vector<int> zones;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        if (z != c.position && FaceUp(m) && m.SubType == subType) zones.push_back(z);
    }
    return zones;
}
void SacrificesForAttack(MonsterCall& c) {
    // The Sacrifices buy the monster's own attack: once it has left, none is asked.
    if (SourceLeft(c)) return;
    const int most = Known(c).param1, subType = Known(c).param2, bonus = Known(c).param3;
    const int count = static_cast<int>(OthersOfSubType(c, subType).size());
    if (count < 1) {
        Refuse("You don't have any legal targets on the Field.");
        return;
    }
    for (int n = std::min(most, count); n > 0;) {
        const int z = ChoiceLoop(OthersOfSubType(c, subType), "Sacrifice this card?",
                                 [](int t) { return MonsterAt(kPlayer, t).CardNumber; });
        if (z == 0) return;
        DestroyMonsterByEffect(kPlayer, z, Cause::ByEffect);
        if (SourceStands(c)) Source(c).TurnAttackBonus += bonus;
        if (--n == 0 || OthersOfSubType(c, subType).empty()) return;
        if (!AskYesNo(0, "Would you like to sacrifice another Monster?")) return;
    }
}

// --- 898: cards of the other Cemetery removed from the game ------------------------------------

int CemeteryCardsOfClass(int side, int cls) {
    return static_cast<int>(PositionsIn(CemeteryPile(side), [&](int card) {
                                return CardOrEmpty(card).Class == cls;
                            }).size());
}
void RemoveFromOtherCemetery(MonsterCall& c) {
    DuelState& d = Duel();
    const int cls = Known(c).param1, most = Known(c).param2, other = OtherOf(c);
    const int n = std::min(CemeteryCardsOfClass(other, cls), most);
    if (n < 1) return;
    AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
    for (int i = 0; i < n; ++i) {
        if (CemeteryCardsOfClass(other, cls) < 1) break;
        if (PlayersHalf(c)) {
            d.PendingEffect.ArmedCode = 898_fx;
            game().effects.PickResult2 = cls;
            d.PickerSide = kOpponent;
            ShowCemeteryPicker();
        } else {
            PileRef cemetery = CemeteryPile(kPlayer);
            int p = game().rng.RandomInt(cemetery.Count());
            while (CardOrEmpty(cemetery[p]).Class != cls)
                p = game().rng.RandomInt(cemetery.Count());
            const HeldCard shown = HoldCard({kPlayer, PileKind::Cemetery, p});
            Announce(shown.card, "Your opponent chooses this card of yours.", "Effect");
            MoveCard(shown, {kPlayer, Landing::Removed});
        }
    }
    if (PlayersHalf(c)) {
        d.PendingEffect.ArmedCode = 0;
        d.PickerSide = 0;
    }
}

// --- 928: discards for damage; the monster does not attack -----------------------------------

void DiscardsForDamage(MonsterCall& c) {
    // The monster's own attack is part of the price: once it has left, nothing is paid.
    if (SourceLeft(c)) return;
    const bool player = PlayersHalf(c);
    MonsterSlot& m = Source(c);
    const int discards = m.Param1, damage = m.Param2;
    if (player) {
        if (HandCount(kPlayer) < discards || m.AttackedThisTurn != 0) {
            Refuse("You can't activate that effect.");
            return;
        }
        DiscardShowings(discards);
    } else {
        if (HandCount(kOpponent) < discards || m.AttackedThisTurn != 0 || Duel().PlayerLP > damage)
            return;
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        int n = discards;
        OppDiscardCards(n);
    }
    Damage(c, damage, Preventable::Yes);
    if (SourceStands(c)) {
        Source(c).EffectUsed = 1;
        Source(c).AttackedThisTurn = 1;
    }
    if (!player) ReportUsed(true);
}

// --- 952: monsters given up for a named card from the hand or the deck ----------------------

void GiveUpForNamedCard(MonsterCall& c) {
    // The source is given up first: once an answer took it away, nothing is given for the card.
    if (SourceLeft(c)) return;
    const int needed = Known(c).param1, card = Known(c).param2;
    if (CountMonsters(kPlayer) < needed) {
        Refuse("You can't activate that effect.");
        return;
    }
    DestroyMonsterByEffect(kPlayer, SourceZone(c), Cause::ByEffect);
    for (int n = needed - 1; n > 0; --n) {
        std::vector<int> zones;
        for (int z = 1; z <= 5; ++z)
            if (Occupied(MonsterAt(kPlayer, z))) zones.push_back(z);
        // A zone counted but holding no monster leaves nothing more to give up.
        if (zones.empty()) break;
        const int z = ChoiceLoop(zones, "Would you like to sacrifice this Monster?",
                                 [](int t) { return MonsterAt(kPlayer, t).CardNumber; });
        if (z == 0) return;
        DestroyMonsterByEffect(kPlayer, z, Cause::ByEffect);
    }
    const int inHand = FirstExactCopyInHand(kPlayer, card),
              inDeck = FirstExactCopyInDeck(kPlayer, card);
    if (card == 0 || (inHand == 0 && inDeck == 0)) {
        Refuse("You have no cards in your hand or deck.");
        return;
    }
    // The copies found, held across the questions: the one accepted, gone meanwhile, brings no
    // other.
    const HeldCard handCopy = HoldCard({kPlayer, PileKind::Hand, inHand});
    const HeldCard deckCopy = HoldCard({kPlayer, PileKind::Deck, inDeck});
    HeldCard accepted;
    while (accepted.card == 0) {
        // A No ends the search of its pile; the questions start again until a Yes.
        if (inHand != 0 && Ask(card, "Special Summon this card from your hand?"))
            accepted = handCopy;
        if (accepted.card == 0 && inDeck != 0 &&
            Ask(card, "Special Summon this card from your deck?"))
            accepted = deckCopy;
    }
    if (PlaceFrom(kPlayer, accepted, {.position = ChooseDefenseMode(kPlayer, 0)}) &&
        accepted.pile == PileKind::Deck)
        ShuffleDeck(kPlayer);
}
void GiveUpForNamedCardComputer(MonsterCall& c) {
    // As the player's: a source an answer took away gives nothing up for the card.
    if (SourceLeft(c)) return;
    const int needed = Known(c).param1, card = Known(c).param2;
    const bool deck = FirstExactCopyInDeck(kOpponent, card) != 0;
    if (card == 0 || CountMonsters(kOpponent) < needed ||
        (!deck && FirstExactCopyInHand(kOpponent, card) == 0))
        return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    DestroyMonsterByEffect(kOpponent, c.position, Cause::ByEffect);
    for (int n = needed - 1; n > 0; --n) {
        const int z = FindFirstMonsterSlot(kOpponent);
        // No monster left to give up: the giving up stops.
        if (z < 1 || z > 5 || !Occupied(MonsterAt(kOpponent, z))) break;
        Announce(MonsterAt(kOpponent, z).CardNumber, "Your opponent sacrifices this card!",
                 "Effect");
        DestroyMonsterByEffect(kOpponent, z, Cause::ByEffect);
    }
    // The piles may have moved meanwhile: the copy is looked for now.
    const int at =
        deck ? FirstExactCopyInDeck(kOpponent, card) : FirstExactCopyInHand(kOpponent, card);
    if (at == 0) return;
    const HeldCard copy = HoldCard({kOpponent, deck ? PileKind::Deck : PileKind::Hand, at});
    Announce(card,
             deck ? "Your opponent Special Summons this card from his or her deck!"
                  : "Your opponent Special Summons this card from his or her hand!",
             "Effect");
    if (PlaceFrom(kOpponent, copy, {.position = ChooseDefenseMode(kOpponent, card)}) && deck)
        ShuffleDeck(kOpponent);
    ReportUsed(true);
}

// --- 963: Magic counters spent on a face-up monster --------------------------------------------

void ArmCounterTarget(MonsterCall& c) {
    // The counters are paid from the source's zone: a monster an answer brought there is not it.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    if (UsedUp(c)) return;
    Announce(0, "Choose a target.", "Choose");
    d.PendingEffect.ArmedCode = 963_fx;
    ArmPendingSource(c.position, Known(c));
}
// The Main Phase passes a target whose rounded quotient the counters cover; the exact one
// decides.
void CountersOnTargetComputer(MonsterCall& c) {
    // The counters are the source's: once an answer took it away, there is nothing to pay with.
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    const int per = m.Param1;
    // The target is the monster aimed at before the window: one an answer brought into its zone
    // is not, and its ATK is not the quotient's.
    if (c.target < 1 || c.target > 5 || per == 0 || !c.aimed.Stands()) return;
    AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect Activation");
    const float q = static_cast<float>(MonsterAt(kPlayer, c.aimed.slot).CurrentAttack) /
                    static_cast<float>(per);
    if (q > static_cast<float>(m.MagicCounters)) {
        ReportUsed(false);
        return;
    }
    m.MagicCounters = static_cast<int>(std::nearbyint(static_cast<float>(m.MagicCounters) - q));
    Announce(c.aimed.card, "Your opponent chooses this Monster of yours.", "Effect");
    DestroyMonster(kPlayer, c.aimed.slot);
    ReportUsed(true);
}

// --- 964: a card of the class for an opposing Magic/Trap card -----------------------------------

void DiscardForMagicTrap(MonsterCall& c) {
    DuelState& d = Duel();
    const int cls = Known(c).param1;
    if (HandPositions(kPlayer, [&](const CardRecord& r) { return r.Class == cls; }).empty() ||
        CountMagicTraps(kOpponent) <= 0) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 964_fx;
    ArmPendingSource(c.position, Known(c));
    game().effects.PickResult2 = cls;
    Announce(0, "Choose a Magic or Trap card on your opponent's Field.", "Choose");
}
void DiscardForMagicTrapComputer(MonsterCall& c) {
    const int cls = Known(c).param1;
    const std::vector<int> found =
        HandPositions(kOpponent, [&](const CardRecord& r) { return r.Class == cls; });
    const int theirs = CountMagicTraps(kPlayer);
    if (theirs <= 0 || static_cast<int>(found.size()) <= theirs) return;
    const int z = OccupiedMagicTraps(kPlayer).back();
    const HeldCard shown = HoldCard({kOpponent, PileKind::Hand, found.front()});
    AnnounceSource(c, "Your opponent activates this Monster's effect!", "Effect Activation");
    Announce(shown.card, "Your opponent discards this card.", "Effect");
    MoveCard(shown, {kOpponent, Landing::Cemetery});
    if (Occupied(MagicTrapAt(kPlayer, z))) {
        Announce(MagicTrapAt(kPlayer, z).CardNumber, "Your opponent chooses this card of yours.",
                 "Effect");
        DestroyMagicTrap(kPlayer, z);
    }
    MarkUsed(c);
    ReportUsed(true);
}

// --- 965: equipped, it destroys an opposing monster ---------------------------------------------

void DestroyOnEquip(MonsterCall& c) {
    const int other = OtherOf(c);
    const std::vector<int> zones = TargetableMonsters(other, c.side);
    if (zones.empty()) return;
    AnnounceWhose(c, "Monster's effect is triggered!", "Triggered Effect");
    int z = 0;
    if (PlayersHalf(c)) {
        z = AskLoop(zones, [](int t) {
            return Ask(ShownMonster(kOpponent, t),
                       "Choose this card of your opponent's? (Slot " + std::to_string(t) + ")");
        });
    } else {
        z = zones.front();
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your opponent chooses this card of yours.",
                 "Effect");
    }
    if (z != 0 && Occupied(MonsterAt(other, z))) DestroyMonster(other, z);
}

}  // namespace

FxRange<MonsterHandler> MonsterCodes0672To0968() {
    return {"monster effects 672-968",
            672_fx,
            968_fx,
            {
                {672_fx, &PayAndDraw, &PayAndDraw},
                {678_fx, &TwoCoins, &TwoCoins},
                {680_fx, &PayForTrap, &PayForTrapComputer},
                {683_fx, &RemoveEquipForDamage, &RemoveEquipForDamageComputer},
                {706_fx, &AttackEach, &AttackEach},
                {713_fx, &TwoDestructions, &TwoDestructionsComputer},
                {714_fx, &SkipBattleOrDraw, &SkipDrawComputer},
                {715_fx, &PayOrDiscard, &PayOrDiscardComputer},
                {716_fx, &DiscardForBonus, &DiscardForBonusComputer},
                {723_fx, &GainOnWin, &GainOnWin},
                {732_fx, &SacrificeForCopies, &SacrificeForCopies},
                {733_fx, &HalfForEveryCard, &HalfForEveryCard},
                {745_fx, &TurnFaceDown, nullptr},
                {751_fx, &GainOnSubTypeWin, &GainOnSubTypeWin},
                {753_fx, &FieldCardClears, &FieldCardClears},
                {754_fx, &SacrificeNamed, &SacrificeNamedComputer},
                {756_fx, &GainDestroyedAttack, &GainDestroyedAttack},
                {773_fx, &SacrificeForDifference, &SacrificeForDifference},
                {775_fx, &PayToSummon, &PayToSummonComputer},
                {778_fx, &DamageByLevel, &DamageByLevel},
                {779_fx, &CoinsForOneCard, &CoinsForOneCardComputer},
                {783_fx, &DiscardForMagicTraps, &DiscardForMagicTrapsComputer},
                {786_fx, &DiscardForSweep, &DiscardForSweep},
                {843_fx, &DiscardForOneVictim, &DiscardForOneVictimComputer},
                {844_fx, &DiscardForSweepByAttack, &DiscardForSweepByAttack},
                {846_fx, &GiveUpForHandCard, &GiveUpForHandCard},
                {865_fx, &DamageOfTheBattle, &DamageOfTheBattle},
                {866_fx, &DamageOfTheBattle, &DamageOfTheBattle},
                {876_fx, &DiscardsForReturn, &DiscardsForReturnComputer},
                {878_fx, &TurnOpposingFaceDown, &TurnOpposingFaceDown},
                {880_fx, &DiscardsForCemeteryMonster, &DiscardsForCemeteryMonsterComputer},
                {881_fx, &GiveUpForHandCard, &GiveUpForHandCard},
                {885_fx, &ArmUnionEquip, nullptr},
                {895_fx, &SacrificesForAttack, nullptr},
                {898_fx, &RemoveFromOtherCemetery, &RemoveFromOtherCemetery},
                {928_fx, &DiscardsForDamage, &DiscardsForDamage},
                {945_fx, &DamageOnWin, &DamageOnWin},
                {952_fx, &GiveUpForNamedCard, &GiveUpForNamedCardComputer},
                {963_fx, &ArmCounterTarget, &CountersOnTargetComputer},
                {964_fx, &DiscardForMagicTrap, &DiscardForMagicTrapComputer},
                {965_fx, &DestroyOnEquip, &DestroyOnEquip},
                {967_fx, &TurnFaceDown, nullptr},
            }};
}

}  // namespace vantor::monster_effects
