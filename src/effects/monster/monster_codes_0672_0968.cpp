// The monster effects of codes 672-968, the player's and the computer's.
#include <string>
#include <vector>

#include "board/leave_field.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
#include "platform/ui.h"

namespace vantor::monster_effects {

namespace {

// --- 672: pay, draw ------------------------------------------------------------------------

void PayAndDraw(MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    const int cost = m.Param1, draws = m.Param2;
    if (PlayersHalf(c)) {
        if (Duel().PlayerLP < cost) {
            Refuse("You don't have enough Life Points.");
            return;
        }
    } else {
        if (m.EffectUsed != 0) return;
        if (Duel().OppLP < 2LL * cost) {
            Refuse("You don't have enough Life Points.");
            return;
        }
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    }
    Pay(c.side, cost);
    if (DuelIsOver()) return;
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
        AnnounceSource(c, "Your opponent's Monster uses its effect!", Source(c).AbilityName);
        const int target = MonsterAt(kPlayer, c.target).CardNumber;
        Announce(target, "It targets your " + CardName(target) + "!", "Effect");
    }
    int heads = FlipCoin(c.side);
    if (!DuelIsOver()) heads += FlipCoin(c.side);
    if (heads == 2 && Occupied(MonsterAt(other, c.target))) {
        // Two heads leave the effect ready for another target.
        DestroyMonster(other, c.target, 0);
        if (!player) ReportUsed(true);
    } else {
        MarkUsed(c);
        if (!player) ReportUsed(false);
    }
    if (player) Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard(0, 0);
}

// --- 680: pay, a Trap from the deck into the hand --------------------------------------------

std::vector<int> TrapsIn(const PileRef& deck) {
    std::vector<int> found;
    for (int i = 1; i <= deck.Count(); ++i)
        if (CardOrEmpty(deck[i]).Class == kClassTrap) found.push_back(i);
    return found;
}
void TakeIntoHand(const MonsterCall& c, int at) {
    const int card = DeckPile(c.side)[at];
    RemoveFromDeck(c.side, at, 0);
    AddCardToHand(c.side, card, 0);
    ShuffleDeck(c.side);
    MarkUsed(c);
}
void PayForTrap(MonsterCall& c) {
    const int cost = Source(c).Param1;
    if (Duel().PlayerLP < cost) {
        Refuse("You don't have enough Life Points.");
        return;
    }
    Pay(kPlayer, cost);
    if (DuelIsOver()) return;
    const std::vector<int> traps = TrapsIn(DeckPile(kPlayer));
    if (traps.empty()) {
        Refuse("You have no legal cards in your deck.");
        return;
    }
    const int at =
        ChoiceLoop(traps, "Choose this card?", [](int i) { return DeckPile(kPlayer)[i]; });
    if (at != 0 && !DuelIsOver()) TakeIntoHand(c, at);
}
void PayForTrapComputer(MonsterCall& c) {
    MonsterSlot& m = Source(c);
    const int cost = m.Param1;
    if (Duel().OppDeckCount < 5 || m.Param4 != 0 || Duel().OppLP < cost) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Pay(kOpponent, cost);
    if (DuelIsOver()) return;
    PileRef deck = DeckPile(kOpponent);
    const std::vector<int> traps = TrapsIn(deck);
    if (traps.empty()) {
        Refuse("Your has no legal targets in his or her deck.");
        // Never tried again while the monster stays on the field.
        if (Occupied(m)) m.Param4 = 1;
        return;
    }
    for (int code : {39_fx, 81_fx, 162_fx})
        for (int i : traps)
            if (Card(deck[i]).EffectCode == code) {
                Announce(deck[i], "Your opponent chooses this card.", "Effect");
                TakeIntoHand(c, i);
                return;
            }
    // No tagged Trap: one of the Traps at random, silently.
    TakeIntoHand(
        c, traps[static_cast<size_t>(game().rng.RandomInt(static_cast<int>(traps.size())) - 1)]);
}

// --- 683: remove an Equipment Magic card from the Cemetery for damage -------------------------

bool IsEquipmentMagic(int card) {
    return CardOrEmpty(card).SubKind == 5;
}
void RemoveEquipForDamage(MonsterCall& c) {
    const int damage = Source(c).Param1;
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
    if (!DuelIsOver()) Damage(c, damage, false);
}
void RemoveEquipForDamageComputer(MonsterCall& c) {
    const int damage = Source(c).Param1;
    PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = cemetery.Count(); i >= 1; --i)
        if (IsEquipmentMagic(cemetery[i])) at = i;
    if (at == 0) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    Announce(cemetery[at], "Your opponent removes this card from his or her Cemetery.", "Effect");
    // Onto the Removed pile, as the player's removal puts it.
    RemoveCemeteryCardFromGame(kOpponent, at);
    Damage(c, damage, false);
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
    DuelState& d = Duel();
    const bool player = PlayersHalf(c);
    const std::vector<int> magics = MagicsIn(HandPile(c.side));
    if (player) {
        if (CountMonsters(kOpponent) < 1 || magics.empty()) {
            Refuse("You can activate that effect.");
            return;
        }
        d.PendingEffect.ArmedCode = 706_fx;
        const int at =
            ChoiceLoop(magics, "Discard this card?", [](int i) { return HandPile(kPlayer)[i]; });
        if (at != 0 && !DuelIsOver()) {
            SendHandCardToCemetery(kPlayer, at);
            Source(c).Param2 = 1;
        }
    } else {
        if (CountMonsters(kPlayer) <= 1 || magics.empty()) return;
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
        d.PendingEffect.ArmedCode = 706_fx;
        Announce(HandPile(kOpponent)[magics.front()], "Your opponent discards this card.",
                 "Effect");
        SendHandCardToCemetery(kOpponent, magics.front());
        Source(c).Param2 = 1;
    }
    d.PendingEffect.ArmedCode = 0;
}

// --- 714: skip the other side's Battle Phase, or its next draw after battle damage ---------

bool InBattlePhase() {
    return Duel().Phase == 4 || Duel().OppPhase == 4;
}
void SkipBattleOrDraw(MonsterCall& c) {
    DuelState& d = Duel();
    if (InBattlePhase()) {
        AnnounceSource(c, "Your Monster's effect is activated!", "Triggered Effect");
        if (d.OppSkipDraws < 1) d.OppSkipDraws = 1;
        return;
    }
    const int cost = Source(c).Param3;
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
    AnnounceSource(c,
                   SideText(c.side, "Your Monster's effect is activated!",
                            "Your opponent's Monster's effect is activated!"),
                   "Triggered Effect");
    if (SourceOnField(c) && Occupied(Source(c))) Source(c).BaseAttack += Source(c).Param1;
}

// --- 732: sacrifice itself for copies of a card ----------------------------------------------

void SacrificeForCopies(MonsterCall& c) {
    const int copies = Source(c).Param1, card = Source(c).Param2;
    // The source still counts: a full field but for its own zone is refused.
    if (CountMonsters(c.side) + copies > 5) {
        Refuse("You can't activate that effect.");
        return;
    }
    if (!PlayersHalf(c)) AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    DestroyMonsterByEffect(c.side, c.position, 1);
    for (int i = 0; i < copies && !DuelIsOver(); ++i) PlaceMonster(c.side, card);
}

// --- 713, 716: discard costs, destruction and bonuses ------------------------------------------

// The hand picker for a cost of any cards, shown count times; the effect goes on whether or
// not each showing discarded. Never opened on a hand it cannot take from.
void DiscardShowings(int count) {
    for (int i = 0; i < count && !DuelIsOver(); ++i)
        if (DiscardFormHasChoice()) ShowDiscardFormForCost();
}
void OppDiscardOnes(int count) {
    for (int i = 0; i < count && !DuelIsOver(); ++i) {
        int one = 1;
        OppDiscardCards(one);
    }
}
void DestroyAllOf(int side) {
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z)
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z, 0);
}

constexpr int kYesNoCancel = 3;

void TwoDestructions(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Source(c).Param3, cost = Source(c).Param4;
    ShowCard(SourceCard(c));
    const int answer = platform::ui().MsgBox(
        "Activate this card's first effect? (If not, the second effect will be activated)",
        kYesNoCancel, "Confirmation");
    if (answer == platform::vbYes) {
        if (CountMonsters(kOpponent) < 1 || d.PlayerHandCount < discards) {
            Refuse("You can't activate that effect.");
        } else {
            // A click on an opposing monster completes the effect.
            d.PendingEffect.ArmedCode = 713_fx;
            d.PendingEffect.SourceSlot = c.position;
            DiscardShowings(discards);
            if (!DuelIsOver()) Announce(0, "Choose a target on your opponent's Field.", "Effect");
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
    DuelState& d = Duel();
    const int discards = Source(c).Param3, cost = Source(c).Param4;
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
    if (!DuelIsOver() && Occupied(MonsterAt(kPlayer, z))) {
        Announce(MonsterAt(kPlayer, z).CardNumber, "Your opponent destroys this Monster of yours.",
                 "Effect");
        DestroyMonster(kPlayer, z, 0);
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
    const int discards = Source(c).Param3, bonus = Source(c).Param4;
    if (d.PlayerHandCount < discards) {
        Refuse("You can't activate that effect.");
        return;
    }
    d.PendingEffect.ArmedCode = 716_fx;
    DiscardShowings(discards);
    d.PendingEffect.ArmedCode = 0;
    if (!DuelIsOver()) RaiseFaceUp(kPlayer, bonus);
}
void DiscardForBonusComputer(MonsterCall& c) {
    DuelState& d = Duel();
    const int discards = Source(c).Param3, bonus = Source(c).Param4;
    if (d.OppHandCount < discards) return;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    d.PendingEffect.ArmedCode = 716_fx;
    OppDiscardOnes(discards);
    d.PendingEffect.ArmedCode = 0;
    if (DuelIsOver()) return;
    RaiseFaceUp(kOpponent, bonus);
    RefreshBoard(1, 0);
    ReportUsed(true);
}

// --- 715: a random discard for a cost, or a hand paid for after battle damage ------------------

int RandomHandPosition(int side) {
    return game().rng.RandomInt(HandCount(side));
}
void PayOrDiscard(MonsterCall& c) {
    DuelState& d = Duel();
    const int perCard = Source(c).Param3, cost = Source(c).Param4;
    if (InBattlePhase()) {
        const int n = d.OppHandCount;
        if (n < 1) return;
        AnnounceSource(c, "Your Monster's effect is activated!", "Triggered Effect");
        if (n > 2 && perCard * n < d.OppLP) {
            Announce(0, "Your opponent chooses to pay the Life Points.", "Effect");
            InflictDamage(kOpponent, perCard * n, {.kind = kLifeCost, .source = kPlayer});
        } else {
            Announce(0, "Your opponent chooses not to pay the Life Points.", "Effect");
            DiscardHand(kOpponent, 1);
        }
        return;
    }
    if (d.PlayerLP < cost || d.OppHandCount < 1) {
        Refuse("You can't activate that effect.");
        return;
    }
    Pay(kPlayer, cost);
    if (DuelIsOver() || d.OppHandCount < 1) return;
    const int r = RandomHandPosition(kOpponent);
    Announce(HandPile(kOpponent)[r], "Your opponent discards this card.", "Effect");
    SendHandCardToCemetery(kOpponent, r);
}
void PayOrDiscardComputer(MonsterCall& c) {
    DuelState& d = Duel();
    const int perCard = Source(c).Param3, cost = Source(c).Param4;
    if (!InBattlePhase()) {
        if (cost * 2.5 > static_cast<double>(d.OppLP) || d.PlayerHandCount < 1) return;
        AnnounceSource(c, "Your opponent activates this card's second effect!", "Triggered Effect");
        Pay(kOpponent, cost);
        if (DuelIsOver() || d.PlayerHandCount < 1) return;
        const int r = RandomHandPosition(kPlayer);
        Announce(HandPile(kPlayer)[r], "Your discard this card from your hand.", "Effect");
        SendHandCardToCemetery(kPlayer, r);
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
    DiscardHand(kPlayer, 2);
}

// --- 733: half the Life Points for every other card on the field -----------------------------

int RemoveEveryOtherCard(const MonsterCall& c) {
    int n = 0;
    for (int side : {c.side, OtherOf(c)}) {
        for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
            if (side == c.side && z == c.position) continue;
            const MonsterSlot& m = MonsterAt(side, z);
            if (!Occupied(m)) continue;
            OfferSummonFromHandOrDeck(side, m.EffectCode, 0);
            RemoveMonsterFromGame(side, z);
            ++n;
        }
        for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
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
        const int removed = DuelIsOver() ? 0 : RemoveEveryOtherCard(c);
        if (SourceOnField(c) && Occupied(Source(c)))
            Source(c).BaseAttack += Source(c).Param1 * removed;
    }
    if (DuelIsOver()) return;
    OfferSummonFromHandOrDeck(kPlayer, 0, -1);
    OfferSummonFromHandOrDeck(kOpponent, 0, -1);
}

// --- 745, 751, 756, 778: a face-down turn and battle triggers ----------------------------------

void TurnFaceDown(MonsterCall& c) {
    if (!SourceOnField(c) || !Occupied(Source(c))) return;
    Source(c).FaceDown = 1;
    SetMonsterPosition(kPlayer, c.position, 1, 0);
    Source(c).EffectUsed = 1;
    RefreshBoard(1, 0);
}
void GainOnSubTypeWin(MonsterCall& c) {
    AnnounceSource(c,
                   SideText(c.side, "Your card's effect is triggered!",
                            "Your opponent's card's effect is triggered!"),
                   "Triggered Effect");
    if (SourceOnField(c) && Occupied(Source(c))) Source(c).BaseAttack += Source(c).Param2;
}
// The caller leaves the destroyed monster's ATK in BattleDamage.
void GainDestroyedAttack(MonsterCall& c) {
    AnnounceSource(c,
                   SideText(c.side, "Your Monster's effect is triggered!",
                            "Your opponent's Monster's effect is triggered!"),
                   "Triggered Effect");
    GainLifePoints(c.side, Duel().Battle.BattleDamage);
    Source(c).Param2 = 0;
}
// The caller leaves the defeated monster's Level in PickResult2.
void DamageByLevel(MonsterCall& c) {
    AnnounceSource(c,
                   SideText(c.side, "Your Monster's effect is activated!",
                            "Your opponent's Monster's effect is activated!"),
                   "Triggered Effect");
    Damage(c, Source(c).Param1 * game().effects.PickResult2, false);
}

// --- 773: sacrifice itself for the difference in Life Points ---------------------------------

void SacrificeForDifference(MonsterCall& c) {
    DuelState& d = Duel();
    const bool player = PlayersHalf(c);
    const int fieldCard = Source(c).Param1;
    const bool ownField = d.FieldCard.CardNo == fieldCard && d.FieldCard.Owner == (player ? 1 : 0);
    const int lead = LifePoints(c.side) - LifePoints(OtherOf(c));
    if (player) {
        if (!ownField || lead <= 0 || d.Phase != 3) {
            Refuse("You can't activate that effect.");
            return;
        }
    } else {
        if (!ownField || lead < 2500 || CountMonsters(kOpponent) == 1 || d.OppPhase != 3) return;
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    }
    DestroyMonsterByEffect(c.side, c.position, 2);
    if (DuelIsOver()) return;
    Damage(c, lead, false);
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
    for (int i = 0; i < coins && !DuelIsOver(); ++i) heads += FlipCoin(side);
    return heads;
}
// The player's choice: 1-5 a monster zone, 6-10 a Magic/Trap zone + 5, 12 the field card; 0 none.
int ChooseOpposingCard() {
    DuelState& d = Duel();
    std::vector<int> targets;
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(kOpponent, z)) && CanTargetMonster(kOpponent, z, 1, kPlayer))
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
        if (DuelIsOver()) return 0;
    }
}
void DestroyTarget(int side, int target) {
    if (target >= 1 && target <= 5) {
        if (Occupied(MonsterAt(side, target))) DestroyMonster(side, target, 0);
    } else if (target >= 6 && target <= 10) {
        DestroyMagicTrap(side, target - 5);
    } else if (target == 12) {
        DestroyMagicTrap(side, 7);
    }
}
void CoinsForOneCard(MonsterCall& c) {
    if (Source(c).EffectUsed != 0) return;
    const int coins = Source(c).Param1, needed = Source(c).Param2;
    if (Heads(kPlayer, coins) >= needed && !DuelIsOver())
        DestroyTarget(kOpponent, ChooseOpposingCard());
    MarkUsed(c);
}
// The computer's Main Phase chose the target: 1-5 a monster, 6-10 a Magic/Trap zone + 5, 12 the
// field card.
void CoinsForOneCardComputer(MonsterCall& c) {
    if (Source(c).EffectUsed != 0) return;
    const int coins = Source(c).Param1, needed = Source(c).Param2;
    const int t = c.target;
    const int card = t >= 1 && t <= 5    ? MonsterAt(kPlayer, t).CardNumber
                     : t >= 6 && t <= 10 ? MagicTrapAt(kPlayer, t - 5).CardNumber
                     : t == 12           ? Duel().FieldCard.CardNo
                                         : 0;
    AnnounceSource(c, "Your opponent's Monster's effect is activated!", "Effect Activation");
    Announce(card, "Your opponent targets this card of yours.", "Effect");
    if (Heads(kOpponent, coins) < needed) {
        if (!DuelIsOver()) Announce(0, "The effect fails!", "Effect Failure");
    } else if (!DuelIsOver()) {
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
// A face-up Special Summon, recorded as one: not the Normal Summon, summon kind 3.
void SummonFromPile(int side, int card, int position) {
    PlaceMonster(side, card, {.position = position});
}
void PayToSummon(MonsterCall& c) {
    const int cost = Source(c).Param1, card = Source(c).Param2;
    if (CountMonsters(kPlayer) > 4 || Duel().PlayerLP < cost) {
        Refuse("You can't activate that effect.");
        return;
    }
    Pay(kPlayer, cost);
    if (DuelIsOver()) return;
    const std::vector<int> inHand = PositionsOf(HandPile(kPlayer), card);
    const std::vector<int> inDeck = PositionsOf(DeckPile(kPlayer), card);
    if (inHand.empty() && inDeck.empty()) {
        // The Life Points stay paid; without a copy the choice would never end.
        Refuse("You have no legal cards in your hand or deck.");
        return;
    }
    int fromHand = 0, fromDeck = 0;
    while (fromHand == 0 && fromDeck == 0 && !DuelIsOver()) {
        // A No in the hand ends the hand's pass; a No in the deck starts again from the hand.
        if (!inHand.empty() && AskYesNo(0, "Special Summon from your hand?")) {
            fromHand = inHand.front();
            break;
        }
        for (int at : inDeck) {
            if (DuelIsOver()) break;
            if (AskYesNo(0, "Special Summon from your deck?")) fromDeck = at;
            break;
        }
    }
    if (DuelIsOver()) return;
    ShowCard(card);
    const int position = ChooseDefenseMode(kPlayer, 0);
    SummonFromPile(kPlayer, card, position);
    ShowCard(0);
    if (fromHand != 0) {
        RemoveFromHand(kPlayer, fromHand, 0);
    } else {
        RemoveFromDeck(kPlayer, fromDeck, 0);
        ShuffleDeck(kPlayer);
    }
}
void PayToSummonComputer(MonsterCall& c) {
    const int cost = Source(c).Param1, card = Source(c).Param2;
    const std::vector<int> inDeck = PositionsOf(DeckPile(kOpponent), card);
    if (inDeck.empty() || CountMonsters(kOpponent) >= 5 || 3LL * cost >= Duel().OppLP) return;
    const int at = inDeck.back();
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation'");
    Pay(kOpponent, cost);
    if (DuelIsOver()) return;
    Announce(card, "Your opponent Special Summons this card from his or deck.", "Special Summon");
    SummonFromPile(kOpponent, card, kDefencePosition);
    RemoveFromDeck(kOpponent, at, 0);
    ShuffleDeck(kOpponent);
}

}  // namespace

// LEAST FORM: no row yet for 753, 754, 783, 786, 843, 844, 846, 865, 866, 876, 878, 880, 881, 885, 895, 898, 928, 945, 952, 963, 964, 965, 967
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
                {756_fx, &GainDestroyedAttack, &GainDestroyedAttack},
                {773_fx, &SacrificeForDifference, &SacrificeForDifference},
                {775_fx, &PayToSummon, &PayToSummonComputer},
                {778_fx, &DamageByLevel, &DamageByLevel},
                {779_fx, &CoinsForOneCard, &CoinsForOneCardComputer},
            }};
}

}  // namespace vantor::monster_effects
