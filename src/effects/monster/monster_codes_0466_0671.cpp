// The monster effects of codes 466-671, the player's and the computer's.
#include <algorithm>
#include <string>
#include <utility>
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
#include "state/summon_kinds.h"

namespace vantor::monster_effects {

namespace {

// --- 466: mill after battle damage -----------------------------------------------------------

void MillOnDamage(MonsterCall& c) {
    const int other = OtherOf(c);
    AnnounceSource(c, MonsterActivated(c.side), "Effect");
    const int n = std::min(Known(c).param1, DeckCount(other));
    for (int i = 0; i < n && DeckCount(other) > 0; ++i) {
        Announce(DeckPile(other)[1],
                 SideText(c.side, "Your opponent places this card in the Cemetery.",
                          "You place this card in the Cemetery."),
                 "Effect");
        MoveCard(DeckPile(other)[1], {other, PileKind::Deck, 1}, {other, Landing::Cemetery});
    }
}

// --- 478: draw after battle damage -----------------------------------------------------------

void DrawOnDamage(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    DrawAnswered(c.side, Known(c).param1);
}

// --- 484, 485: the other side's next draw skipped, its hand owed at the next turn ------------

void SkipNextDraw(MonsterCall& c) {
    DuelState& d = Duel();
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    int& skips = OfSide(OtherOf(c), d.PlayerSkipDraws, d.OppSkipDraws);
    if (skips < 1) skips = 1;
}
// One discard is owed however often it is recorded; the later card is the one shown.
void OweHandDiscard(MonsterCall& c) {
    DuelState& d = Duel();
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    Pair& owed = OfSide(OtherOf(c), d.PlayerDelayedDiscard, d.OppDelayedDiscard);
    owed[1] = 1;
    owed[2] = SourceCard(c);
}

// --- 486, 488: draw up to a hand size, gain the damage ---------------------------------------

void DrawUpTo(MonsterCall& c) {
    const int size = Known(c).param1;
    if (HandCount(c.side) >= size) return;
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    DrawCards(c.side, size - HandCount(c.side));
}
// The caller leaves the damage just dealt in Param1; it is used up here.
void GainDamage(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    GainLifePoints(c.side, Known(c).param1);
    if (SourceStands(c)) Source(c).Param1 = 0;
}

// --- 503, 505, 579: battle wins -------------------------------------------------------------

}  // namespace

// The caller leaves the amount in BattleDamage.
void DamageOnWin(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    Damage(c, Duel().Battle.BattleDamage, Preventable::Yes);
    if (SourceStands(c)) Source(c).Param2 = 0;
}

namespace {

void GrowOnWin(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    if (SourceStands(c)) Source(c).BaseAttack += Known(c).param2;
}

// --- 511, 536, 554: random discards after battle damage --------------------------------------

void RandomDiscards(const MonsterCall& c, int n) {
    const int other = OtherOf(c);
    if (HandCount(other) < 1) return;
    AnnounceSource(c, MonsterActivated(c.side), "Triggered Effect");
    n = std::min(n, HandCount(other));
    for (int i = 0; i < n && HandCount(other) > 0; ++i) {
        const int r = game().rng.RandomInt(HandCount(other));
        const int card = HandPile(other)[r];
        Announce(card,
                 SideText(c.side, "Your opponent discards this card.", "You discard this card."),
                 "Effect");
        MoveCard(card, {other, PileKind::Hand, r}, {other, Landing::Cemetery});
    }
}
void DiscardsByFirst(MonsterCall& c) {
    RandomDiscards(c, Known(c).param1);
}
void DiscardsBySecond(MonsterCall& c) {
    RandomDiscards(c, Known(c).param2);
}

// --- 528: turn an opposing monster over when attacking, with the Field card in play ----------

bool TurnsOver(const MonsterSlot& m) {
    return FaceUp(m) && ((m.Position == kAttackPosition && m.CurrentAttack > m.CurrentDefense) ||
                         (m.Position != kAttackPosition && m.CurrentDefense > m.CurrentAttack));
}
void TurnOverOnAttack(MonsterCall& c) {
    const int other = OtherOf(c);
    bool faceUp = false;
    for (int z = 1; z <= 5; ++z) faceUp = faceUp || FaceUp(MonsterAt(other, z));
    if (Duel().FieldCard.CardNo != Known(c).param1 || !faceUp) return;
    int chosen = 0;
    if (PlayersHalf(c)) {
        if (!Ask(SourceCard(c), "Would you like to activate this Monster's effect?")) return;
        for (int z = 1; z <= 5 && chosen == 0; ++z) {
            const MonsterSlot& m = MonsterAt(other, z);
            if (FaceUp(m) && Ask(m.CardNumber, "Choose this card?")) chosen = z;
        }
    } else {
        AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
        for (int z = 1; z <= 5 && chosen == 0; ++z)
            if (TurnsOver(MonsterAt(other, z))) chosen = z;
        if (chosen != 0)
            Announce(MonsterAt(other, chosen).CardNumber, "Your opponent chooses this Monster.",
                     "Confirmation");
    }
    if (chosen == 0 || !Occupied(MonsterAt(other, chosen))) return;
    const bool attacking = MonsterAt(other, chosen).Position == kAttackPosition;
    SetMonsterPosition(other, chosen, attacking ? kDefencePosition : kAttackPosition,
                       Changed::Forced);
    RefreshBoard();
}

// --- 571, 584: a card on the field, or the top of the other side's deck ----------------------

// A card the first effect may take: a monster or a Magic/Trap card in a zone of a side.
struct FieldPick {
    int side = 0;
    bool monster = false;
    int slot = 0;
};
int CardOf(const FieldPick& p) {
    return p.monster ? MonsterAt(p.side, p.slot).CardNumber
                     : MagicTrapAt(p.side, p.slot).CardNumber;
}
// The cards in the order they are offered: the other side's first, for each zone number its
// monster (584 only) before its Magic/Trap card.
std::vector<FieldPick> Takeable(int code, int firstSide) {
    std::vector<FieldPick> picks;
    for (int side : {firstSide, OtherSide(firstSide)})
        for (int z = 1; z <= 5; ++z) {
            if (code == 584_fx && Occupied(MonsterAt(side, z))) picks.push_back({side, true, z});
            if (Occupied(MagicTrapAt(side, z))) picks.push_back({side, false, z});
        }
    return picks;
}
void Take(int code, const FieldPick& p) {
    if (code == 571_fx)
        DestroyMagicTrap(p.side, p.slot);
    else if (p.monster)
        ReturnMonsterToHand(p.side, p.slot);
    else
        ReturnMagicTrapToHand(p.side, p.slot);
}
// The player's first effect: asked card by card, the pass starting again until one is taken.
void PlayerTakes(int code) {
    const std::vector<FieldPick> picks = Takeable(code, kOpponent);
    if (picks.empty()) return;
    const char* verb = code == 571_fx ? "Destroy this card? (" : "Choose this card? (";
    for (;;) {
        for (const FieldPick& p : picks) {
            const bool theirs = p.side == kOpponent;
            const int shown = !theirs     ? CardOf(p)
                              : p.monster ? Shown(MonsterAt(p.side, p.slot))
                                          : Shown(MagicTrapAt(p.side, p.slot));
            const std::string where = theirs ? "Opponent's Slot " : "Your Slot ";
            if (Ask(shown, verb + where + std::to_string(p.slot) + ")")) {
                Take(code, p);
                return;
            }
        }
    }
}
void ComputerTakes(int code) {
    const std::vector<FieldPick> picks = Takeable(code, kPlayer);
    if (picks.empty()) return;
    const FieldPick& p = picks.front();
    Announce(CardOf(p),
             SideText(p.side, "Your opponent chooses this card of yours.",
                      "Your opponent chooses this card."),
             "Effect");
    Take(code, p);
}
void TopOrBottom(MonsterCall& c) {
    const int other = OtherOf(c);
    int onField = CountMagicTraps(other);
    if (c.code == 584_fx) onField += CountMonsters(other);
    const int inDeck = DeckCount(other);
    if (onField == 0 && inDeck == 0) return;
    bool first = onField > 0 && inDeck == 0;
    if (onField > 0 && inDeck > 0)
        first = PlayersHalf(c) &&
                Ask(SourceCard(c),
                    "Would you like to activate this Monster's first effect?  (If no, the second "
                    "effect will be activated.)");
    if (first) {
        if (PlayersHalf(c))
            PlayerTakes(c.code);
        else
            ComputerTakes(c.code);
        return;
    }
    if (c.code == 571_fx) {
        const int n = std::min(Known(c).param2, DeckCount(other));
        for (int i = 0; i < n && DeckCount(other) > 0; ++i) {
            // The card shown is the card milled.
            const HeldCard top = HoldCard({other, PileKind::Deck, 1});
            Announce(top.card,
                     SideText(c.side, "Your opponent discards this card from his or her deck.",
                              "You discard this card from your deck."),
                     "Effect");
            MoveCard(top, {other, Landing::Cemetery});
        }
        return;
    }
    // The player's Yes is for the card shown: gone meanwhile, no other card goes down.
    HeldCard top = HoldCard({other, PileKind::Deck, 1});
    if (PlayersHalf(c)) {
        if (!Ask(top.card, "Put this card at the bottom of your opponent's deck?")) return;
    } else {
        Announce(0, "Your opponent puts the top card of your deck at the bottom.", "Effect");
        top = HoldCard({other, PileKind::Deck, 1});
    }
    MoveCard(top, {other, Landing::DeckBottom});
}

// --- 582: the attacker's ATK as damage when attacked in attack position ----------------------

void DamageByAttacker(MonsterCall& c) {
    AnnounceSource(c, MonsterActivated(c.side), "Effect");
    // The attacker is held across the window: once it has left, no monster's ATK is the damage
    // (one that came into its zone is not the attacker), as with an empty zone.
    Damage(c, c.aimed.Stands() ? MonsterAt(OtherOf(c), c.aimed.slot).CurrentAttack : 0,
           Preventable::Yes);
}

// --- 618: the other side draws up to a hand size ---------------------------------------------

void OtherDrawsUpTo(MonsterCall& c) {
    const int other = OtherOf(c);
    const int n = Known(c).param1 - HandCount(other);
    if (n < 1) return;
    AnnounceSource(c,
                   SideText(c.side, "Your Monster's effect is activated!",
                            "Your oponent's Monster's effect is activated!"),
                   "Effect");
    DrawCards(other, n);
}

// --- 620: remove Cemetery cards of a Main-Type, destroy a stronger monster -------------------

std::vector<int> Stronger(const MonsterCall& c) {
    std::vector<int> zones;
    const int own = Known(c).attack;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(OtherOf(c), z);
        if (FaceUp(m) && m.CurrentAttack > own) zones.push_back(z);
    }
    return zones;
}
std::vector<int> OfMainType(int side, int mainType) {
    return PositionsIn(CemeteryPile(side),
                       [mainType](int card) { return CardOrEmpty(card).MainType == mainType; });
}
bool CanRemoveAndDestroy(const MonsterCall& c) {
    const MonsterSlot& m = Source(c);
    return !Stronger(c).empty() &&
           static_cast<int>(OfMainType(c.side, m.Param2).size()) >= m.Param1;
}
void RemoveAndDestroy(MonsterCall& c) {
    // The price and the strength to beat are the source's: once an answer took it away, nothing.
    if (SourceLeft(c)) return;
    if (!CanRemoveAndDestroy(c)) {
        Refuse("You can't activate that effect.");
        return;
    }
    const MonsterSlot& m = Source(c);
    DuelState& d = Duel();
    game().effects.PickResult1 = m.Param2;
    for (int i = 0; i < m.Param1; ++i) {
        d.PendingEffect.ArmedCode = 620_fx;
        d.PickerSide = kPlayer;
        ShowCemeteryPicker();
    }
    d.PendingEffect.ArmedCode = 0;
    const int zone = ChoiceLoop(Stronger(c), "Choose this Monster?",
                                [](int z) { return MonsterAt(kOpponent, z).CardNumber; });
    if (zone != 0) DestroyMonster(kOpponent, zone);
    MarkUsed(c);
}
void RemoveAndDestroyComputer(MonsterCall& c) {
    // As the player's: the price and the strength to beat are the source's.
    if (SourceLeft(c) || !CanRemoveAndDestroy(c)) return;
    const MonsterSlot& m = Source(c);
    const int times = m.Param1, mainType = m.Param2;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect Activation");
    for (int i = 0; i < times; ++i) {
        const std::vector<int> found = OfMainType(kOpponent, mainType);
        if (found.empty()) break;
        const HeldCard shown = HoldCard({kOpponent, PileKind::Cemetery, found.front()});
        Announce(shown.card, "Your opponent removes this card from his or her Cemetery.", "Effect");
        // Onto the Removed pile, as the player's removal puts it.
        MoveCard(shown, {kOpponent, Landing::Removed});
    }
    const std::vector<int> stronger = Stronger(c);
    if (!stronger.empty()) {
        Announce(MonsterAt(kPlayer, stronger.front()).CardNumber,
                 "Your opponent destroys this Monster of yours!", "Effect");
        DestroyMonster(kPlayer, stronger.front());
    }
    MarkUsed(c);
}

// --- 622: remove a face-up monster by a click, instead of attacking --------------------------

void RemoveByClick(MonsterCall& c) {
    // The click is completed on the source's zone: a monster an answer brought there is not it.
    if (SourceLeft(c)) return;
    const MonsterSlot& m = Source(c);
    if (m.EffectUsed != 0 || m.AttackedThisTurn != 0) return;
    Announce(0, "Choose a target.", "Choose");
    Duel().PendingEffect.ArmedCode = 622_fx;
    ArmPendingSource(c.position, Known(c));
}

// --- 650: one random discard after a battle win ----------------------------------------------

void OneRandomDiscard(MonsterCall& c) {
    const int other = OtherOf(c);
    if (HandCount(other) <= 0) return;
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    const int r = game().rng.RandomInt(HandCount(other));
    const HeldCard shown = HoldCard({other, PileKind::Hand, r});
    Announce(shown.card,
             SideText(c.side, "Your opponent discards this card.", "You discard this card."),
             "Effect");
    MoveCard(shown, {other, Landing::Cemetery});
}

// --- 652: the equip card's Token after a battle win ------------------------------------------

void EquipsToken(MonsterCall& c) {
    const int slot = Duel().CurrentMTSlot;
    if (CountMonsters(c.side) > 4 || slot < 1 || slot > 5) return;
    const MagicTrapSlot& equip = MagicTrapAt(c.side, slot);
    const int token = equip.Param2;
    Announce(equip.CardNumber,
             SideText(c.side, "Your card effect is activated!",
                      "Your opponent's Monster's effect is activated!"),
             "Triggered Effect");
    const int position = PlayersHalf(c) ? ChooseDefenseMode(kPlayer, 0) : kDefencePosition;
    if (CountMonsters(c.side) > 4) return;
    PlaceMonster(c.side, token, {.position = position, .summonKind = kSummonByEffect});
}

// --- 654: pay to attack directly this turn ---------------------------------------------------

void PayToAttackDirectly(MonsterCall& c) {
    // The monster itself attacks directly: once it has left, nothing is paid.
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    if (m.Param1 >= Duel().PlayerLP || m.EffectFlag != 0) {
        Refuse("You can't activate that effect.");
        return;
    }
    AnnounceSource(c, "This Monster can attack your opponent directly during this turn!", "Effect");
    m.EffectFlag = 1;
    Pay(kPlayer, m.Param1);
}

// --- 668: revive a monster of one Sub-Type when destroyed ------------------------------------

std::vector<int> RevivableOfSubType(int side, int subType) {
    return PositionsIn(CemeteryPile(side), [&](int card) {
        return CardOrEmpty(card).SubType == subType && CanSpecialSummon(side, card);
    });
}
void ReviveSubType(MonsterCall& c) {
    if (CountMonsters(c.side) > 4) return;
    const CardRecord& gone = SourceRecord(c);
    if (RevivableOfSubType(c.side, gone.Param1).empty()) return;
    PileRef cemetery = CemeteryPile(c.side);
    const std::vector<int> candidates = RevivableOfSubType(c.side, gone.SubType);
    // The copy chosen, held from its question or its box on: gone meanwhile, nothing comes.
    HeldCard chosen;
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    if (PlayersHalf(c)) {
        ChoiceLoop(candidates, "Choose this card?", [&](int i) {
            chosen = HoldCard({c.side, PileKind::Cemetery, i});
            return cemetery[i];
        });
    } else if (!candidates.empty()) {
        chosen = HoldCard({c.side, PileKind::Cemetery, candidates.front()});
        Announce(chosen.card, "Your opponent chooses this card?", "Effect");
    }
    if (chosen.card == 0) return;
    const int position = PlayersHalf(c) ? ChooseDefenseMode(kPlayer, 0) : kAttackPosition;
    if (CountMonsters(c.side) > 4) return;
    PlaceFrom(c.side, chosen, {.position = position, .summonKind = kSummonByEffect});
}

// --- 669: a deck monster of one Sub-Type into the hand ---------------------------------------

// The computer's pick: the first candidate of Level 7 up, else 5-6, else 4, else 1-3; a card
// of no band (Level 0) is taken last, the first of them.
int ComputersPick669(const PileRef& deck, const std::vector<int>& candidates) {
    const int bands[][2] = {{7, 99}, {5, 6}, {4, 4}, {1, 3}};
    for (const auto& band : bands)
        for (int i : candidates)
            if (Card(deck[i]).Level >= band[0] && Card(deck[i]).Level <= band[1]) return i;
    return candidates.front();
}
void SearchSubType(MonsterCall& c) {
    const int subType = SourceRecord(c).Param1;
    PileRef deck = DeckPile(c.side);
    const std::vector<int> candidates =
        PositionsIn(deck, [subType](int card) { return CardOrEmpty(card).SubType == subType; });
    const bool player = PlayersHalf(c);
    if (candidates.empty()) {
        Refuse(SideText(c.side, "You don't have any legal cards in your deck.",
                        "There are no legal cards in your opponent's deck."));
        return;
    }
    // The copy chosen, held from its question or its box on: gone meanwhile, nothing comes.
    HeldCard chosen;
    if (player) {
        ChoiceLoop(candidates, "Choose this card?", [&](int i) {
            chosen = HoldCard({c.side, PileKind::Deck, i});
            return deck[i];
        });
    } else {
        chosen = HoldCard({c.side, PileKind::Deck, ComputersPick669(deck, candidates)});
        Announce(chosen.card, "Your opponent chooses this card.", "Selection");
    }
    MoveCard(chosen, {c.side, Landing::Hand});
    ShuffleDeck(c.side);
}

// --- 670: the other side discards its hand and draws as many ---------------------------------

void NewHand(MonsterCall& c) {
    const int other = OtherOf(c);
    AnnounceWhose(c, "Monster's effect is activated!", "Effect");
    const int n = HandCount(other);
    DiscardHand(other, c.side);
    DrawCards(other, n);
}

// --- 435, 436, 555, 557, 572 (Union equips), 467-577: the ignitions of the player's monsters --

// The face-up monsters of the side whose zone passes the test, in zone order.
template <class Test>
std::vector<int> FaceUpZones(int side, Test test) {
    std::vector<int> found;
    for (int z = 1; z <= 5; ++z)
        if (FaceUp(MonsterAt(side, z)) && test(MonsterAt(side, z))) found.push_back(z);
    return found;
}
void DestroyAllMonsters(int side, int except = 0) {
    for (int z = 1; z <= 5; ++z)
        if (z != except && Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
}

// --- 467, 507, 568: Magic Counters spent, a target clicked ------------------------------------
// Completed by the clicks while the code is armed: 467 destroys a Trap (a Trap monster of the
// opponent, a face-up Trap in either Magic/Trap zone; the Field card is refused with "That card
// is illegal."), 507 a Magic or Trap card (a Magic or Trap monster of the opponent, either
// Magic/Trap zone, the Field card), 568 any monster of either side. The counters are spent
// before the click.

void CountersForTarget(MonsterCall& c) {
    // The counters are the source's: once an answer took it away, there is nothing to pay with.
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    const int cost = c.code == 568_fx ? m.Param2 : 1;
    if (m.MagicCounters < cost) {
        Refuse("You don't have enough Magic Counters on that card.");
        return;
    }
    Announce(0, "Choose a target.", "Choose");
    m.MagicCounters -= cost;
    Duel().PendingEffect.ArmedCode = c.code;
}
void CountersDestroyMagicTrap(MonsterCall& c) {
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    for (int z = 1; z <= 5; ++z) {
        const int card = MagicTrapAt(kPlayer, z).CardNumber;
        if (card == 0) continue;
        Announce(card, "Your opponent destroys this card.", "Effect");
        DestroyMagicTrap(kPlayer, z);
        break;
    }
    if (SourceStands(c)) Source(c).MagicCounters = std::max(0, Source(c).MagicCounters - 1);
}

// --- 569: Magic Counters for a draw ------------------------------------------------------------

void CountersForDraw(MonsterCall& c) {
    // The counters are the source's: once an answer took it away, there is nothing to pay with.
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    const int cost = m.Param1;
    if (PlayersHalf(c)) {
        if (m.MagicCounters < cost) {
            Refuse("You don't have enough Magic Counters on that card.");
            return;
        }
    } else {
        AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    }
    m.MagicCounters = std::max(0, m.MagicCounters - cost);
    DrawCards(c.side, 1);
}

// --- 513: Magic Counters for every other monster ---------------------------------------------

void CountersForSweep(MonsterCall& c) {
    // The counters are the source's: once an answer took it away, there is nothing to pay with.
    if (SourceLeft(c)) return;
    MonsterSlot& m = Source(c);
    if (m.MagicCounters < m.Param2) {
        Refuse("You don't have enough Magic Counters on that card.");
        return;
    }
    m.MagicCounters -= m.Param2;
    DestroyAllMonsters(kPlayer, SourceZone(c));
    DestroyAllMonsters(kOpponent);
}

// --- 506, 559: the source Sacrificed for a named monster of the hand, deck (or Cemetery) ------

int FirstIn(const PileRef& pile, int card) {
    const std::vector<int> at = PositionsIn(pile, [card](int x) { return x == card; });
    return at.empty() ? 0 : at.front();
}
struct PileOffer {
    PileRef pile;
    const char* question;
    PileKind kind;
};
// Passes over the piles until a copy is taken; a No ends that pile for the pass. Answers the
// copy taken, held from its question on; nothing held when no pile holds one.
HeldCard ChooseCopy(const std::vector<PileOffer>& piles, int card) {
    bool any = false;
    for (const PileOffer& p : piles) any = any || FirstIn(p.pile, card) > 0;
    if (!any) return {};
    for (;;) {
        for (const PileOffer& p : piles)
            for (int at : PositionsIn(p.pile, [card](int x) { return x == card; })) {
                const HeldCard asked = HoldCard({kPlayer, p.kind, at});
                if (Ask(card, p.question)) return asked;
                break;
            }
    }
}
// The chosen copy leaves its pile from where it lies now and stands as a Special Summon; gone
// meanwhile, no other copy comes.
void SummonChosenCopy(const HeldCard& chosen, int position) {
    if (CountMonsters(kPlayer) >= 5) return;
    PlaceFrom(kPlayer, chosen, {.position = position, .summonKind = kSummonByEffect});
}

void CountersForNamed(MonsterCall& c) {
    // As 513: the counters are the source's.
    if (SourceLeft(c)) return;
    const MonsterSlot& m = Source(c);
    const int card = m.Param3;
    if (m.MagicCounters < m.Param2) {
        Refuse("You don't have enough Magic Counters on that card.");
        return;
    }
    const std::vector<PileOffer> piles = {
        {HandPile(kPlayer), "Special Summon this card from your hand?", PileKind::Hand},
        {DeckPile(kPlayer), "Special Summon this card from your deck?", PileKind::Deck},
        {CemeteryPile(kPlayer), "Special Summon this card from your Cemetery?",
         PileKind::Cemetery}};
    const HeldCard chosen = ChooseCopy(piles, card);
    if (chosen.card == 0) {
        Refuse("You don't have any legal targets to Special Summon.");
        return;
    }
    DestroyMonster(kPlayer, SourceZone(c));
    const int position = ChooseDefenseMode(kPlayer, 0);
    SummonChosenCopy(chosen, position);
}

void SacrificeForNamed(MonsterCall& c) {
    // The monster itself is the price: once an answer took it away, nothing is paid or summoned.
    if (SourceLeft(c)) return;
    DuelState& d = Duel();
    const int card = Known(c).param3;
    DestroyMonsterByEffect(kPlayer, SourceZone(c), Cause::AsCost);
    const std::vector<PileOffer> piles = {
        {HandPile(kPlayer), "Special Summon this Monster from your hand?", PileKind::Hand},
        {DeckPile(kPlayer), "Special Summon this Monster from your deck?", PileKind::Deck}};
    // Only the card itself is offered, so only it keeps the refusal away.
    if (FirstIn(HandPile(kPlayer), card) == 0 && FirstIn(DeckPile(kPlayer), card) == 0) {
        Refuse("You don't have a legal cards in your hand or deck.");
        return;
    }
    // The new monster may not attack this turn while the code is armed.
    d.PendingEffect.ArmedCode = 559_fx;
    if (const HeldCard chosen = ChooseCopy(piles, card); chosen.card != 0) {
        const int position = ChooseDefenseMode(kPlayer, 0);
        SummonChosenCopy(chosen, position);
    }
    d.PendingEffect.ArmedCode = 0;
}

// --- 470: Cemetery monsters removed for a Token ---------------------------------------------

void RemovalsForToken(MonsterCall& c) {
    // The removals and the Token need not the monster: once it has left, they go on with the
    // values it stood with.
    DuelState& d = Duel();
    const int need = Known(c).param1, mainType = Known(c).param2, token = Known(c).param3;
    if (CountMonsters(kPlayer) >= 5) {
        Refuse("You have no empty Monster Slots.");
        return;
    }
    const auto fit = PositionsIn(CemeteryPile(kPlayer), [mainType](int card) {
        return CardOrEmpty(card).Class == kClassMonster && CardOrEmpty(card).MainType == mainType;
    });
    if (static_cast<int>(fit.size()) < need) {
        Refuse("You don't have enough legal Monsters in your Cemetery.");
        return;
    }
    d.PendingEffect.ArmedCode = 470_fx;
    d.PickerSide = kPlayer;
    game().effects.PickResult2 = mainType;
    // The Token follows only the removals made.
    const int before = RemovedPile(kPlayer).Count();
    for (int i = 0; i < need && CemeteryFormHasChoice(); ++i) ShowCemeteryPicker();
    if (RemovedPile(kPlayer).Count() - before >= need && CountMonsters(kPlayer) < 5)
        PlaceMonster(kPlayer, token, {.position = kAttackPosition, .summonKind = kSummonByEffect});
    d.PendingEffect.ArmedCode = 0;
}

// --- 482: one of two abilities ---------------------------------------------------------------
// The first is completed by a click on a monster of either side while 482 is armed: it is
// removed from the game, and the source is used up and may not attack this turn.

void OneOfTwoAbilities(MonsterCall& c) {
    DuelState& d = Duel();
    // Either ability spends the source's turn: one an answer took away has none to spend.
    if (SourceLeft(c) || UsedUp(c)) return;
    if (Ask(SourceCard(c),
            "Would you like to use this Monster's first ability? (If no, the second one will be "
            "used)")) {
        Announce(0, "Choose a target.", "Choose");
        d.PendingEffect.ArmedCode = 482_fx;
        ArmPendingSource(c.position, Known(c));
        return;
    }
    Announce(0, "Activated.", "Effect");
    MarkUsed(c, 2);
}

// --- 483: pay, then everything to the Cemetery and a burn per card ----------------------------

void SweepEverything(MonsterCall& c) {
    DuelState& d = Duel();
    const int cost = Known(c).param1, per = Known(c).param2;
    if (cost >= d.PlayerLP) return;
    Pay(kPlayer, cost);
    int count = 0;
    for (int z = 1; z <= 5; ++z) {
        if (Occupied(MagicTrapAt(kOpponent, z))) {
            SendMagicTrapToCemetery(kOpponent, z);
            ++count;
        }
        if (Occupied(MonsterAt(kOpponent, z))) {
            DestroyMonster(kOpponent, z);
            ++count;
        }
        count += d.OppHandCount;
        DiscardHand(kOpponent, kPlayer);
        if (Occupied(MagicTrapAt(kPlayer, z))) {
            SendMagicTrapToCemetery(kPlayer, z);
            ++count;
        }
        if (Occupied(MonsterAt(kPlayer, z))) {
            DestroyMonster(kPlayer, z);
            ++count;
        }
        count += d.PlayerHandCount;
        if (d.FieldCard.CardNo > 0) {
            DestroyMagicTrap(kPlayer, 7);
            ++count;
        }
        DiscardHand(kPlayer, kPlayer);
        RefreshBoard(Redraw::MagicTrapZones);
    }
    const int damage = per * count;
    Announce(0, "You do " + std::to_string(damage) + " damage to your opponent!", "Effect");
    Damage(c, damage, Preventable::Yes);
}

// --- 512: a die destroys the other side's monsters, one of them, or the own ------------------

void DieDestroys(MonsterCall& c) {
    const int other = OtherOf(c);
    AnnounceWhose(c, "Monster's effect is activated!", "Triggered Effect");
    const int r = RollDie(c.side, 6);
    if (r <= 2) {
        Announce(0,
                 SideText(c.side, "All of your opponent's Monsters are destroyed!",
                          "All of your Monsters are destroyed!"),
                 "Effect");
        DestroyAllMonsters(other);
    } else if (r <= 5) {
        Announce(0,
                 SideText(c.side, "One of your opponent's Monsters is destroyed!",
                          "One of your Monsters is destroyed!"),
                 "Effect");
        int chosen = 0;
        if (PlayersHalf(c)) {
            chosen = OfferUntilAccepted(
                {.candidate = [other](int z) { return Occupied(MonsterAt(other, z)); },
                 .shown = [other](int z) { return Shown(MonsterAt(other, z)); },
                 .question =
                     [](int z) {
                         return "Choose this Monster? (Slot " + std::to_string(z) + ")";
                     }});
        } else {
            for (int z = 5; z >= 1; --z)
                if (Occupied(MonsterAt(other, z))) chosen = z;
            if (chosen != 0)
                Announce(MonsterAt(other, chosen).CardNumber, "Your opponent chooses this Monster.",
                         "Effect");
        }
        // With no monster to choose nothing is destroyed.
        if (chosen != 0 && Occupied(MonsterAt(other, chosen))) DestroyMonster(other, chosen);
    } else {
        Announce(0,
                 SideText(c.side, "All of your Monsters are destroyed!",
                          "All of your opponent's Monsters are destroyed!"),
                 "Effect");
        DestroyAllMonsters(c.side);
    }
    RefreshBoard(Redraw::MagicTrapZones);
    // A 6 takes the source with the rest: no zone is left to mark.
    if (SourceStands(c)) MarkUsed(c);
}

// --- 524: turn itself face-down --------------------------------------------------------------

void TurnFaceDown(MonsterCall& c) {
    // Only the monster itself turns: one an answer brought into its zone stays as it came.
    if (SourceLeft(c)) return;
    Source(c).FaceDown = 1;
    SetMonsterPosition(kPlayer, c.position, kDefencePosition, Changed::Forced);
    MarkUsed(c);
    RefreshBoard();
}

// --- 570: discards, then every face-up monster of a Sub-Type ---------------------------------

bool SubTypeOnField(int subType) {
    for (int side : {kPlayer, kOpponent})
        if (!FaceUpZones(side, [subType](const MonsterSlot& m) {
                 return m.SubType == subType;
             }).empty())
            return true;
    return false;
}
void SweepSide(int side, int subType) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (!FaceUp(m) || m.SubType != subType) continue;
        OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
        if (Occupied(MonsterAt(side, z))) DestroyMonster(side, z);
    }
}
void SweepSubType(int side, int subType) {
    SweepSide(side, subType);
    SweepSide(OtherSide(side), subType);
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
}
void DiscardForSubType(MonsterCall& c) {
    DuelState& d = Duel();
    const int need = Known(c).param1;
    if (d.PlayerHandCount < need) {
        Refuse("You don't have enough cards in your hand.");
        return;
    }
    // The window offers Done only when no hand card can pass: the sweep follows the discards
    // made.
    d.PendingEffect.ArmedCode = 570_fx;
    int made = 0;
    for (int i = 0; i < need && DiscardFormHasChoice(); ++i) {
        const int before = d.PlayerHandCount;
        ShowDiscardFormForCost();
        if (d.PlayerHandCount < before) ++made;
    }
    d.PendingEffect.ArmedCode = 0;
    if (made < need) return;
    int& chosen = game().effects.PickResult1;
    // The list names Sub-Types 1-21: with no face-up monster of one of those (the discards'
    // answers may have cleared the field) nothing can be named and the question would never end.
    const auto nameable = [] {
        for (int t = 1; t <= 21; ++t)
            if (SubTypeOnField(t)) return true;
        return false;
    };
    for (;;) {
        if (!nameable()) return;
        chosen = 2;
        FormOf<frmChooseType>().ShowModal();
        // Closing the list gives the effect up; the discards stay paid.
        if (!FormOf<frmChooseType>().Chosen()) return;
        if (SubTypeOnField(chosen)) break;
        Refuse("That Sub-Type is not on the Field.");
    }
    SweepSubType(kPlayer, chosen);
}
void DiscardForSubTypeComputer(MonsterCall& c) {
    const int need = Known(c).param1;
    const int theirs = FindFirstFaceUpMonster(kPlayer), ours = FindFirstFaceUpMonster(kOpponent);
    // Without a face-up monster of the player there is no Sub-Type to name.
    if (Duel().OppHandCount < need || theirs == 0) return;
    const int subType = MonsterAt(kPlayer, theirs).SubType;
    if (ours != 0 && MonsterAt(kOpponent, ours).SubType == subType) return;
    game().effects.PickResult1 = subType;
    AnnounceSource(c, "Your opponent activates this card's effect!", "Effect");
    int n = need;
    OppDiscardCards(n);
    if (n > 0) return;
    Announce(0, "Your opponent chooses " + MainOrSubTypeName(2, subType) + ".", "Effect");
    SweepSubType(kOpponent, subType);
}

// --- 577: an Equipment card given up to destroy an opposing monster ---------------------------

void EquipmentForMonster(MonsterCall& c) {
    auto usable = [&c](int z) {
        const MagicTrapSlot& t = MagicTrapAt(kPlayer, z);
        return FaceUp(t) && BoundTo(t, kPlayer, c.position) &&
               CardOrEmpty(t.CardNumber).SubKind == 5;
    };
    bool any = false;
    for (int z = 1; z <= 5; ++z) any = any || usable(z);
    if (!any || CountMonsters(kOpponent) < 1) {
        Refuse("You can't activate that effect.");
        return;
    }
    const int slot =
        OfferUntilAccepted({.candidate = usable,
                            .shown = [](int z) { return MagicTrapAt(kPlayer, z).CardNumber; },
                            .question = [](int) { return std::string("Choose this card?"); }});
    if (slot == 0) return;
    const MagicTrapSlot& equipment = MagicTrapAt(kPlayer, slot);
    MoveFromZone({kPlayer, ZoneKind::MagicTrap, slot},
                 {OwnerOf(kPlayer, equipment), Landing::Cemetery});
    const int target = OfferUntilAccepted(
        {.candidate = [](int z) { return Occupied(MonsterAt(kOpponent, z)); },
         .shown = [](int z) { return Shown(MonsterAt(kOpponent, z)); },
         .question =
             [](int z) {
                 return "Choose this card? (Opponent's Slot " + std::to_string(z) + ")";
             }});
    if (target != 0) DestroyMonster(kOpponent, target);
}

}  // namespace

// --- 435, 436, 555, 557, 572: a Union equips itself to the monster it names --------------------
// Completed by a click on an own monster while the code is armed: one carrying a Union already
// is refused with "That Monster already has a Union Monster Equipped on it.", any card but the
// named one with "That target is illegal."; else the source leaves its zone for a Magic/Trap
// zone as an Equipment card on the clicked monster.
void UnionToNamed(MonsterCall& c) {
    // The monster itself is equipped: once it has left, nothing is.
    if (SourceLeft(c)) return;
    const int named = Known(c).param1;
    if (CountMagicTraps(kPlayer) >= 5) {
        Refuse("Your Magic/Trap Zone is full.");
        return;
    }
    if (FaceUpZones(kPlayer, [named](const MonsterSlot& m) {
            return m.CardNumber == named;
        }).empty()) {
        Refuse("You don't have a legal target on the Field.");
        return;
    }
    Announce(0, "Choose 1 of your [" + CardName(named) + "] on the Field.", "Choose");
    Duel().PendingEffect.ArmedCode = c.code;
    ArmPendingSource(c.position, Known(c));
}

FxRange<MonsterHandler> MonsterCodes0466To0671() {
    return {"monster effects 466-671",
            466_fx,
            671_fx,
            {
                {466_fx, &MillOnDamage, &MillOnDamage},
                {467_fx, &CountersForTarget, nullptr},
                {470_fx, &RemovalsForToken, nullptr},
                {478_fx, &DrawOnDamage, &DrawOnDamage},
                {482_fx, &OneOfTwoAbilities, nullptr},
                {483_fx, &SweepEverything, nullptr},
                {484_fx, &SkipNextDraw, &SkipNextDraw},
                {485_fx, &OweHandDiscard, &OweHandDiscard},
                {486_fx, &DrawUpTo, &DrawUpTo},
                {488_fx, &GainDamage, &GainDamage},
                {503_fx, &DamageOnWin, &DamageOnWin},
                {505_fx, &GrowOnWin, &GrowOnWin},
                {506_fx, &CountersForNamed, nullptr},
                {507_fx, &CountersForTarget, &CountersDestroyMagicTrap},
                {511_fx, &DiscardsByFirst, &DiscardsByFirst},
                {512_fx, &DieDestroys, &DieDestroys},
                {513_fx, &CountersForSweep, nullptr},
                {524_fx, &TurnFaceDown, nullptr},
                {528_fx, &TurnOverOnAttack, &TurnOverOnAttack},
                {536_fx, &DiscardsByFirst, &DiscardsByFirst},
                {554_fx, &DiscardsBySecond, &DiscardsBySecond},
                {555_fx, &UnionToNamed, nullptr},
                {557_fx, &UnionToNamed, nullptr},
                {559_fx, &SacrificeForNamed, nullptr},
                {568_fx, &CountersForTarget, nullptr},
                {569_fx, &CountersForDraw, &CountersForDraw},
                {570_fx, &DiscardForSubType, &DiscardForSubTypeComputer},
                {571_fx, &TopOrBottom, &TopOrBottom},
                {572_fx, &UnionToNamed, nullptr},
                {577_fx, &EquipmentForMonster, nullptr},
                {579_fx, &GrowOnWin, &GrowOnWin},
                {582_fx, &DamageByAttacker, &DamageByAttacker},
                {584_fx, &TopOrBottom, &TopOrBottom},
                {618_fx, &OtherDrawsUpTo, &OtherDrawsUpTo},
                {620_fx, &RemoveAndDestroy, &RemoveAndDestroyComputer},
                {622_fx, &RemoveByClick, nullptr},
                {650_fx, &OneRandomDiscard, &OneRandomDiscard},
                {652_fx, &EquipsToken, &EquipsToken},
                {654_fx, &PayToAttackDirectly, nullptr},
                {668_fx, &ReviveSubType, &ReviveSubType},
                {669_fx, &SearchSubType, &SearchSubType},
                {670_fx, &NewHand, &NewHand},
            }};
}

}  // namespace vantor::monster_effects
