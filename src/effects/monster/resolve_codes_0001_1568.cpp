// The second stage of the monster effects, codes 1-1568, the player's and the computer's.
#include <algorithm>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::monster_effects {

namespace {

// --- The resolving monster and its values ----------------------------------------------------

bool SourceInZone(const ResolveCall& c) {
    return IsSide(c.side) && c.sourceSlot >= 1 && c.sourceSlot <= 5;
}
// The source stands in its zone now.
bool SourceStands(const ResolveCall& c) {
    return SourceInZone(c) && c.source.Stands();
}
// The source's zone, for what acts on the source itself: only while it stands. Once it has left,
// its values are Known(c); a call without a source zone reads an empty zone, written to nowhere.
MonsterSlot& Source(const ResolveCall& c) {
    if (SourceStands(c)) return MonsterAt(c.side, c.sourceSlot);
#ifdef VANTOR_CHECK_SOURCES
    if (SourceInZone(c) && c.source.card != 0) SourceLeftRead(c.side, c.code, "its resolution");
#endif
    static MonsterSlot none;
    none = MonsterSlot{};
    return none;
}
// The values the stage reads of its source: the zone's while it stands, else those it last
// stood with.
const KnownMonster& Known(const ResolveCall& c) {
    if (SourceStands(c)) c.known = KnowMonster(c.side, c.sourceSlot);
    return c.known;
}
// The source's own copy of its first value (an effect may have changed it).
int S1(const ResolveCall& c) {
    return Known(c).param1;
}
int Other(const ResolveCall& c) {
    return OtherSide(c.side);
}
// Effect damage the resolving side deals, to either side.
void Damage(const ResolveCall& c, int side, int amount) {
    InflictDamage(side, amount, {.kind = kLifeDamage, .source = c.side});
}
bool InZone(int slot) {
    return slot >= 1 && slot <= 5;
}

// --- Cards out of a pile and onto the field ----------------------------------------------------

// The side's monster from a pile: face-up, its position chosen, not the turn's Normal Summon.
// A card comes out of its pile only while a zone is free for it; otherwise it stays where it
// was. True when it was placed.
bool PlaceFromPile(int side, PileKind kind, int at) {
    const PileRef pile = PileOf(side, kind);
    if (at < 1 || at > pile.Count() || FindFreeMonsterSlot(side) == 0) return false;
    // Held across the question: gone meanwhile, no other copy comes.
    const HeldCard copy = HoldCard({side, kind, at});
    const int position = ChooseDefenseMode(side, copy.card);
    return PlaceFrom(side, copy, {.position = position, .summonKind = kSummonByEffect});
}
// A card already out of its Cemetery: placed while a zone is free, else laid back on the pile.
void PlaceOrBack(int side, int card) {
    if (FindFreeMonsterSlot(side) == 0) {
        CemeteryPile(side).Append(card);
        return;
    }
    const int position = ChooseDefenseMode(side, card);
    PlaceMonster(side, card, {.position = position, .summonKind = kSummonByEffect});
}
// The card that FindInDeck found moves to the hand (it may only count as the card looked for).
int DeckToHand(int side, int at) {
    const int card = DeckPile(side)[at];
    MoveCard(card, {side, PileKind::Deck, at}, {side, Landing::Hand});
    return card;
}

// --- 1355, 1476, 1477: at an attack ----------------------------------------------------------

void ToDefence(ResolveCall& c) {
    if (!SourceStands(c)) return;
    Source(c).Position = kDefencePosition;
    RefreshBoard();
}
void BothToHand(ResolveCall& c) {
    if (SourceStands(c)) ReturnMonsterToHand(c.side, c.sourceSlot);
    // The monster chosen before the window: one an answer brought into its zone stays.
    if (InZone(c.choice1) && c.chosen.Stands()) ReturnMonsterToHand(Other(c), c.chosen.ZoneNow());
}
void OtherDraws(ResolveCall& c) {
    const int drawer = Other(c);
    const PileRef hand = HandPile(drawer);
    const int before = hand.Count();
    DrawCards(drawer, 1);
    if (hand.Count() <= before) return;
    const int drawn = hand[hand.Count()];
    Announce(drawn, SideText(c.side, "Your opponent draws this card.", "You draw this card."),
             "Effect");
    DuelState& d = Duel();
    switch (CardOrEmpty(drawn).Class) {
        case kClassMonster:
            if (IsSide(d.TurnSide)) OfSide(d.TurnSide, d.Phase, d.OppPhase) = 5;
            RefreshBoard();
            break;
        case kClassMagic:
            if (SourceStands(c)) Source(c).EffectFlag = 1;
            break;
        case kClassTrap:
            ToDefence(c);
            break;
        default:
            break;
    }
}

// --- 1365, 1475, 1495: ignitions of both sides --------------------------------------------------

// The use is marked as for the other ignitions, so that it works once a turn.
void RandomHandCard(ResolveCall& c) {
    Duel().PendingEffect.ArmedCode = 1365_fx;
    const int other = Other(c);
    const int count = HandPile(other).Count();
    if (count > 0) {
        const HeldCard shown = HoldCard({other, PileKind::Hand, game().rng.RandomInt(count)});
        Announce(shown.card,
                 SideText(c.side, "This card of your opponent's is destroyed.",
                          "This card of yours is destroyed."),
                 "Effect");
        MoveCard(shown, {other, Landing::Cemetery});
    }
    if (SourceStands(c)) Source(c).EffectUsed = 1;
}
void LifeByHand(ResolveCall& c) {
    GainLifePoints(c.side, S1(c) * HandPile(Other(c)).Count());
    if (SourceStands(c)) Source(c).EffectUsed = 1;
}
void StoreChosenValue(ResolveCall& c) {
    if (!SourceStands(c)) return;
    Source(c).Param3 = game().effects.PickResult2;
    Source(c).EffectUsed = 1;
}

// --- 1390, 1555: at the end of a turn -------------------------------------------------------

void BurnBothByMagicTraps(ResolveCall& c) {
    for (int side : {Other(c), c.side}) {
        const int amount = c.param2 - CountMagicTraps(side) * c.param3;
        if (amount > 0) Damage(c, side, amount);
    }
}
void BurnByName(ResolveCall& c) {
    int n = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const MonsterSlot& m = MonsterAt(c.side, slot);
        if (FaceUp(m) && NameContains(Card(m.CardNumber), c.textParam1)) ++n;
    }
    Damage(c, Other(c), n * c.param1);
}

// --- 1405, 1428: the player's ignitions -------------------------------------------------------

// The deck window opens only while a card of the deck passes.
void SummonFromDeck(ResolveCall& c) {
    Duel().EffectAmount = c.param1;
    Duel().PendingEffect.ArmedCode = 1405_fx;
    if (!DeckFormHasChoice()) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    ShowDeckFormModal();
}
void MoveAside(ResolveCall& c) {
    if (!SourceStands(c)) return;
    const int slot = c.sourceSlot;
    const bool left = slot > 1 && !Occupied(MonsterAt(kPlayer, slot - 1));
    const bool right = slot < 5 && !Occupied(MonsterAt(kPlayer, slot + 1));
    if (!left && !right) return;
    const int card = Source(c).CardNumber;
    int zone = left ? slot - 1 : slot + 1;
    if (left && right) {
        zone = 0;
        while (zone == 0) {
            if (AskYesNo(card, "Move this Monster to the left?", "Confirmation"))
                zone = slot - 1;
            else if (AskYesNo(card, "Move this Monster to the right?", "Confirmation"))
                zone = slot + 1;
        }
        if (zone == 0) return;
    }
    Duel().PendingEffect.ArmedCode = 1428_fx;
    game().effects.PickResult2 = zone;
    SaveMonsterSlot(kPlayer, slot);
    const MonsterSlot saved = Duel().SavedMonsterSlot;
    const bool taken = TakenUntilEndOfTurn(saved.Id);
    ClearMonsterSlot(kPlayer, slot);
    PlaceMonster(kPlayer, saved.CardNumber,
                 {.position = saved.Position,
                  .faceDown = saved.FaceDown != 0,
                  // A monster taken until the end of the turn stays taken: the end of the turn
                  // gives it back from the zone it moved to.
                  .untilEndOfTurn = taken,
                  .summonKind = kSummonSet});
}

// --- 1494, 1552, 1553, 1563: after battle damage --------------------------------------------

void BurnByNormalMonsters(ResolveCall& c) {
    const PileRef cemetery = CemeteryPile(c.side);
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& r = CardOrEmpty(cemetery[i]);
        if (r.Class == kClassMonster && r.SubKind == 0) ++n;
    }
    if (n > 0) Damage(c, Other(c), c.param2 * n);
}
void TradeDefenceForAttack(ResolveCall& c) {
    if (!SourceStands(c)) return;
    const int x = c.code == 1552_fx ? c.param1 : c.param2;
    Source(c).BaseAttack += x;
    Source(c).BaseDefense -= x;
}
void MillBySubType(ResolveCall& c) {
    const int other = Other(c);
    const int n =
        std::min(CountFaceUpMonstersBy(c.side, TypeField::SubType, S1(c)), DeckPile(other).Count());
    for (int i = 0; i < n && DeckPile(other).Count() > 0; ++i)
        MoveCard(DeckPile(other)[1], {other, PileKind::Deck, 1}, {other, Landing::Cemetery});
}

// --- 1551: in the Standby Phase ---------------------------------------------------------------

void NamedCardToHand(ResolveCall& c) {
    if (c.side == kOpponent) {
        Announce(0, "Your opponent chooses his or her deck.", "Effect");
        if (const int at = FindInDeck(kOpponent, c.param1); at > 0) DeckToHand(kOpponent, at);
        return;
    }
    const int card = c.card;
    bool fromCemetery = false;
    for (;;) {
        if (FindInCemetery(kPlayer, S1(c)) > 0 &&
            AskYesNo(card, "Would you like to put it into your hand from your Cemetery?",
                     "Confirmation")) {
            fromCemetery = true;
            break;
        }
        if (AskYesNo(card, "Would you like to put it into your hand from your deck?",
                     "Confirmation"))
            break;
    }
    if (fromCemetery) {
        const int at = FindInCemetery(kPlayer, S1(c));
        MoveCard(CemeteryPile(kPlayer)[at], {kPlayer, PileKind::Cemetery, at},
                 {kPlayer, Landing::Hand});
        return;
    }
    const int at = FindInDeck(kPlayer, c.param1);
    if (at == 0) {
        Announce(0, "You don't have any legal cards in your deck.", "Can't");
        return;
    }
    DeckToHand(kPlayer, at);
}

// --- 218, 381, 411, 507, 1310, 1403, 1406-1430: when the monster is summoned ---------------

void FetchFromDeck(ResolveCall& c) {
    const int at = FindInDeck(c.side, c.param1);
    if (c.side == kPlayer) {
        if (at == 0)
            Announce(0, "You have no legal cards in your deck.", "Can't");
        else
            DeckToHand(kPlayer, at);
    } else if (at > 0) {
        const int card = DeckToHand(kOpponent, at);
        Announce(card, "Your opponent puts this card into his or her hand.", "Effect");
    }
    ShuffleDeck(c.side);
}
void DestroyOtherSide(ResolveCall& c) {
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MonsterAt(Other(c), slot))) DestroyMonster(Other(c), slot);
}
// The computer's own deck: a missing card is nothing to tell.
void SummonSecondFromDeck(ResolveCall& c) {
    if (const int at = FindInDeck(c.side, c.param2); at > 0)
        PlaceFromPile(c.side, PileKind::Deck, at);
    ShuffleDeck(c.side);
}
void PlaceMagicCounters(ResolveCall& c) {
    if (!SourceStands(c)) return;
    Source(c).MagicCounters = S1(c);
    Announce(c.card, std::to_string(S1(c)) + " Magic Counter is placed on this card.", "Effect");
}
void DestroyAndHandBackWeakest(ResolveCall& c) {
    if (InZone(c.choice1) && c.chosen.Stands()) DestroyMonster(kPlayer, c.chosen.ZoneNow());
    const PileRef cemetery = CemeteryPile(kPlayer);
    int best = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int card = cemetery[i];
        if (CardOrEmpty(card).Class != kClassMonster || !CanSpecialSummon(kOpponent, card) ||
            !CanNormalSummon(card))
            continue;
        if (best == 0 || Card(card).Attack < Card(cemetery[best]).Attack) best = i;
    }
    if (best == 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const HeldCard chosen = HoldCard({kPlayer, PileKind::Cemetery, best});
    Announce(chosen.card, "Your opponent Special Summons this card to your Field.", "Effect");
    PlaceFrom(kPlayer, chosen, {.position = kAttackPosition, .summonKind = kSummonByEffect});
}

// The count is the face-up copies of the card on both sides, at most the cards there are to
// destroy.
int MagicTrapsToDestroy(const ResolveCall& c) {
    const int inPlay =
        CountMagicTraps(kPlayer) + CountMagicTraps(kOpponent) + (Duel().FieldCard.CardNo > 0);
    return std::min(CountFaceUpCopies(kBothSides, c.param1), inPlay);
}
void DestroyField(int& n) {
    DestroyMagicTrap(FieldCardOwner(), kFieldCardSlot);
    --n;
}
// One pass over the zones; false when it found nothing left to offer.
bool PlayerDestroysPass(int& n) {
    bool offered = false;
    for (int side : {kOpponent, kPlayer})
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(side, slot);
            if (!Occupied(z)) continue;
            offered = true;
            const std::string question =
                side == kOpponent ? "Destroy this card of your opponent? (Opponent Slot " +
                                        std::to_string(slot) + ")"
                                  : "Destroy this card of yours?";
            if (AskYesNo(side == kOpponent ? Shown(z) : z.CardNumber, question, "Confirmation")) {
                DestroyMagicTrap(side, slot);
                --n;
            }
        }
    if (n > 0 && Duel().FieldCard.CardNo > 0) {
        offered = true;
        if (AskYesNo(Duel().FieldCard.CardNo, "Destroy this Field card?", "Confirmation"))
            DestroyField(n);
    }
    return offered;
}
bool ComputerDestroysPass(int& n) {
    bool found = false;
    auto row = [&](int side, const char* text) {
        for (int slot = 1; slot <= 5 && n > 0; ++slot) {
            const MagicTrapSlot& z = MagicTrapAt(side, slot);
            if (!Occupied(z)) continue;
            found = true;
            Announce(side == kPlayer ? z.CardNumber : Shown(z), text, "Effect");
            DestroyMagicTrap(side, slot);
            --n;
        }
    };
    row(kPlayer, "Your opponent destroys this card of yours.");
    if (n > 0 && Duel().FieldCard.CardNo > 0) {
        found = true;
        Announce(Duel().FieldCard.CardNo, "Your opponent destroys this Field card.", "Effect");
        DestroyField(n);
    }
    row(kOpponent, "Your opponent destroys this card.");
    return found;
}
void DestroyMagicTraps(ResolveCall& c) {
    int n = MagicTrapsToDestroy(c);
    while (n > 0)
        if (!(c.side == kPlayer ? PlayerDestroysPass(n) : ComputerDestroysPass(n))) break;
}
// Only while a Magic/Trap zone is free does the card leave the Cemetery, and only while the
// summoned monster stands to hold it: a card bound to nothing would lie there for good.
void EquipFromCemetery(ResolveCall& c) {
    const int at = WhereNow(c.chosenInCemetery);
    if (at == 0 || FindFreeMagicTrapSlot(c.side) == 0 || !SourceStands(c)) return;
    const int card = c.chosenInCemetery.card;
    TakeOutNow(c.chosenInCemetery);
    PlaceMagicTrap(c.side, card, c.sourceSlot);
}

// --- 1166, 1167, 1339, 1361, 1474, 1492: when the monster is destroyed ------------------------

void BurnBoth(ResolveCall& c) {
    Damage(c, Other(c), c.param2);
    Damage(c, c.side, c.param2);
}
// Two copies of the third value and one of the fourth; a missing copy is skipped.
void RaiseThree(ResolveCall& c) {
    const int side = c.side;
    std::vector<int> taken;
    for (int i = 0; i < 2; ++i) {
        const int at = FindInCemetery(side, c.param3);
        if (at == 0 || CountMonsters(side) + static_cast<int>(taken.size()) >= 5) continue;
        taken.push_back(CemeteryPile(side)[at]);
        TakeOutNow(HoldCopy(taken.back(), {side, PileKind::Cemetery, at}));
    }
    for (int card : taken) PlaceOrBack(side, card);
    if (const int at = FindInCemetery(side, c.param4); at > 0)
        PlaceFromPile(side, PileKind::Cemetery, at);
}
void CallCopies(ResolveCall& c) {
    for (int i = 0; i < c.param1 && FindFreeMonsterSlot(c.side) != 0; ++i) {
        const int position = ChooseDefenseMode(c.side, c.param2);
        PlaceMonster(c.side, c.param2, {.position = position, .summonKind = kSummonByEffect});
    }
}
void AddACounters(ResolveCall& c) {
    // The monster chosen before the window: one an answer brought into its zone gets none.
    if (!InZone(c.choice1) || !c.chosen.Stands()) return;
    MonsterAt(Other(c), c.chosen.ZoneNow()).ACounters += c.param1;
    if (c.code == 1358_fx) RefreshBoard();
}
// The chosen card leaves the Cemetery first; should the wipe leave no zone, it goes back.
void WipeAndRevive(ResolveCall& c) {
    const int side = c.side;
    // The card chosen before the window, wherever the pile moved it; gone, nothing is wiped.
    const int at = WhereNow(c.chosenInCemetery);
    if (at == 0) return;
    const int card = c.chosenInCemetery.card;
    TakeOutNow(c.chosenInCemetery);
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MonsterAt(side, slot))) DestroyMonster(side, slot);
    for (int slot = 1; slot <= 5; ++slot)
        if (Occupied(MagicTrapAt(side, slot))) DestroyMagicTrap(side, slot);
    if (Duel().FieldCard.CardNo > 0 && FieldCardOwner() == side)
        DestroyMagicTrap(side, kFieldCardSlot);
    PlaceOrBack(side, card);
}
void SweepOtherTypes(ResolveCall& c) {
    for (int side : {Other(c), c.side})
        for (int slot = 1; slot <= 5; ++slot) {
            const MonsterSlot& m = MonsterAt(side, slot);
            if (FaceUp(m) && m.MainType != c.param1) DestroyMonster(side, slot);
        }
}

// --- 1358: a Reverse effect; 1545: the computer's card play -----------------------------------

void SummonFirstFromDeck(ResolveCall& c) {
    if (const int at = FindInDeck(c.side, c.param1); at > 0)
        PlaceFromPile(c.side, PileKind::Deck, at);
}

// --- 1014, 1243, 1278, 1280, 1289, 1309: the ignitions' second stage --------------------------

void ForcedToDefence(ResolveCall& c) {
    if (c.chosen.Stands()) MonsterAt(Other(c), c.choice1).Position = 1;
    RefreshBoard();
    if (SourceStands(c)) Source(c).EffectUsed = 1;
}
void DestroyAllButSource(ResolveCall& c) {
    const int other = Other(c);
    for (int z = 1; z <= 5; ++z)
        if (z != c.source.ZoneNow() && Occupied(MonsterAt(c.side, z))) DestroyMonster(c.side, z);
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(other, z))) DestroyMonster(other, z);
    for (int side : {c.side, other})
        for (int z = 1; z <= 5; ++z)
            if (Occupied(MagicTrapAt(side, z))) DestroyMagicTrap(side, z);
    if (Duel().FieldCard.CardNo != 0)
        DestroyMagicTrap(Duel().FieldCard.Owner == 1 ? kPlayer : kOpponent, kFieldCardSlot);
}
// The computer's removal waits under the lowest free mark; without one nothing happens.
void RemovedForAWhile(ResolveCall& c) {
    DuelState& d = Duel();
    int row = 0;
    for (int r = 5; r >= 1; --r)
        if (d.OppSlotMarks(r, 1) == 0) row = r;
    // The chosen monster is gone once an answer replaced it: the copy in its zone stays.
    const int card = c.chosen.Stands() ? MonsterAt(kPlayer, c.choice1).CardNumber : 0;
    if (row == 0 || card == 0) return;
    d.OppSlotMarks(row, 1) = card;
    d.OppSlotMarks(row, 2) = S1(c);
    const int id = MonsterAt(kPlayer, c.choice1).Id;
    RemoveMonsterFromGame(kPlayer, c.choice1);
    // The copy removed, as it lies in the Removed pile: only it comes back.
    d.OppSlotMarkIds[row] = id != 0 ? LandedAs(id) : 0;
    if (d.OppBattleSkips < 1) d.OppBattleSkips = 1;
    if (SourceStands(c)) Source(c).EffectUsed = 1;
    d.PendingEffect.SourceSlot = 0;
}
// A normal Magic card goes to the Cemetery, remembered for its Cemetery effect; any other card
// goes under the deck.
void TopCardSeen(ResolveCall& c) {
    const PileRef deck = DeckPile(kPlayer);
    if (deck.Count() == 0) return;
    // The card shown is the one sent on: gone meanwhile, no other card goes in its place.
    const HeldCard held = HoldCard({kPlayer, PileKind::Deck, 1});
    const int top = held.card;
    Announce(top, "This is the top card of your deck.", "Effect");
    const CardRecord& r = CardOrEmpty(top);
    if (r.Class == kClassMagic && r.SubKind == 0) {
        Announce(top, "It is sent to the Cemetery.", "Effect");
        if (WhereNow(held) != 0) {
            RecordCemeteryEffectCard(top);
            MoveCard(held, {kPlayer, Landing::Cemetery});
        }
    } else {
        Announce(top, "It is put at the bottom of your deck.", "Effect");
        if (WhereNow(held) == 1) MoveDeckTopToBottom(kPlayer);
    }
    if (SourceStands(c)) Source(c).EffectUsed = 1;
}
// choice1 the kind (1 a monster, 2 a Magic/Trap card or the Field card), choice2 the zone.
void DestroyChosenCard(ResolveCall& c) {
    const int other = Other(c);
    if (c.choice1 == 1) {
        // The monster chosen before the window, only while it stands (held by the caller: a
        // monster held on its own stands for zone choice1, not this one).
        if (c.chosen.slot == c.choice2 ? c.chosen.Stands() : Occupied(MonsterAt(other, c.choice2)))
            DestroyMonster(other, c.choice2);
    } else if (c.choice2 == kFieldCardSlot) {
        // The Field card chosen, only while it is still the one in play.
        if (MagicTrapZoneNow(c.chosenCard) == kFieldCardSlot)
            DestroyMagicTrap(other, kFieldCardSlot);
    } else if (c.chosenCard.card != 0 ? MagicTrapZoneNow(c.chosenCard) != 0
                                      : Occupied(MagicTrapAt(other, c.choice2))) {
        DestroyMagicTrap(other, c.choice2);
    }
}
// The card chosen before the window, only while it stands: one that came into its zone (or a
// Field card that came into play) stays.
void DestroyMagicTrapOfTargetSide(ResolveCall& c) {
    if (!IsSide(c.targetSide)) return;
    if (MagicTrapZoneNow(c.chosenCard) != 0) DestroyMagicTrap(c.targetSide, c.choice1);
}

}  // namespace

FxRange<ResolveHandler> ResolveCodes0001To1568() {
    return {"resolved monster effects 1-1568",
            1_fx,
            1568_fx,
            {{218_fx, &FetchFromDeck, &FetchFromDeck},
             {381_fx, &DestroyOtherSide, &DestroyOtherSide},
             {411_fx, nullptr, &SummonSecondFromDeck},
             {507_fx, &PlaceMagicCounters, &PlaceMagicCounters},
             {1014_fx, &ForcedToDefence, &ForcedToDefence},
             {1166_fx, &BurnBoth, &BurnBoth},
             {1167_fx, &RaiseThree, &RaiseThree},
             {1243_fx, &DestroyAllButSource, &DestroyAllButSource},
             {1278_fx, nullptr, &RemovedForAWhile},
             {1280_fx, &TopCardSeen, nullptr},
             {1289_fx, &DestroyChosenCard, &DestroyChosenCard},
             {1309_fx, &DestroyMagicTrapOfTargetSide, &DestroyMagicTrapOfTargetSide},
             {1310_fx, nullptr, &DestroyAndHandBackWeakest},
             {1339_fx, &CallCopies, &CallCopies},
             {1355_fx, &ToDefence, &ToDefence},
             {1358_fx, &AddACounters, &AddACounters},
             {1361_fx, &AddACounters, &AddACounters},
             {1365_fx, &RandomHandCard, &RandomHandCard},
             {1390_fx, &BurnBothByMagicTraps, &BurnBothByMagicTraps},
             {1403_fx, &DestroyMagicTraps, &DestroyMagicTraps},
             {1405_fx, &SummonFromDeck, nullptr},
             {1406_fx, &EquipFromCemetery, &EquipFromCemetery},
             {1407_fx, &EquipFromCemetery, &EquipFromCemetery},
             {1408_fx, &EquipFromCemetery, &EquipFromCemetery},
             {1428_fx, &MoveAside, nullptr},
             {1430_fx, &EquipFromCemetery, &EquipFromCemetery},
             {1474_fx, &WipeAndRevive, &WipeAndRevive},
             {1475_fx, &LifeByHand, &LifeByHand},
             {1476_fx, &BothToHand, &BothToHand},
             {1477_fx, &OtherDraws, &OtherDraws},
             {1492_fx, &SweepOtherTypes, &SweepOtherTypes},
             {1494_fx, &BurnByNormalMonsters, &BurnByNormalMonsters},
             {1495_fx, &StoreChosenValue, &StoreChosenValue},
             {1545_fx, nullptr, &SummonFirstFromDeck},
             {1551_fx, &NamedCardToHand, &NamedCardToHand},
             {1552_fx, &TradeDefenceForAttack, &TradeDefenceForAttack},
             {1553_fx, &TradeDefenceForAttack, &TradeDefenceForAttack},
             {1555_fx, &BurnByName, &BurnByName},
             {1563_fx, &MillBySubType, &MillBySubType}}};
}

}  // namespace vantor::monster_effects
