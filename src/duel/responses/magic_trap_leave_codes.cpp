// What a destroyed Magic/Trap card sets off as it leaves its zone, the player's row and the
// computer's side by side. The computer is never asked: it applies what it may and says so.
// A row that empties the zone itself (a return to the deck or the hand, the 1250 sweep) keeps
// the card out of the Cemetery.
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
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::responses {

namespace {

// The monster a card is bound to: its Target names an own zone (1-5) or the other side's
// (7-11). Empty (side 0) when it names neither or the zone holds no monster.
struct Bound {
    int side = 0;
    int slot = 0;
    int card = 0;
};
Bound BoundMonster(const MagicTrapLeaveCall& c) {
    // Never a monster that came into the zone after the bound one left.
    const int t = HolderTarget(c.zone, c.side);
    Bound b;
    if (t >= 1 && t <= 5) {
        b = {c.side, t, 0};
    } else if (t >= 7 && t <= 11) {
        b = {OtherSide(c.side), t - 6, 0};
    } else {
        return {};
    }
    b.card = HolderZone(c.zone, c.side).CardNumber;
    return b.card > 0 ? b : Bound{};
}

// True when Target names a zone and it holds no monster, or not the one the card was bound to.
bool BoundZoneEmpty(const MagicTrapLeaveCall& c) {
    const int t = c.zone.Target;
    if (t != 0 && HolderTarget(c.zone, c.side) == 0) return true;
    if (t >= 1 && t <= 5) return MonsterAt(c.side, t).CardNumber == 0;
    if (t >= 7 && t <= 11) return MonsterAt(OtherSide(c.side), t - 6).CardNumber == 0;
    return false;
}

// The card leaves by its own road: the zone is emptied without the Cemetery.
void EmptyZone(const MagicTrapLeaveCall& c) {
    ClearMagicTrapSlot(c.side, c.slot);
    RefreshBoard(Redraw::MagicTrapZones);
}

// The player's card leaves its zone for the top of the player's deck.
void ToOwnDeckTop(const MagicTrapLeaveCall& c) {
    MoveFromZone({c.side, ZoneKind::MagicTrap, c.slot}, {kPlayer, Landing::DeckTop});
    RefreshBoard(Redraw::MagicTrapZones);
}

void ToDeckTop(MagicTrapLeaveCall& c) {
    Announce(0,
             Card(c.card).Name + SideText(c.side, " is placed on top of your deck!",
                                          " is placed on top of your opponent's deck!"),
             "Effect");
    ReturnMagicTrapToDeckTop(c.side, c.slot);
    RefreshBoard(Redraw::MagicTrapZones);
}

void PayForDeckTop(MagicTrapLeaveCall& c) {
    const int cost = Card(c.card).Param3;
    if (!AskYesNo(0, "Would you like to pay " + std::to_string(cost) + " Life Points to put the " +
                         Card(c.card).Name + " on top of your deck?"))
        return;
    PayLifeCost(kPlayer, cost);
    Announce(0, Card(c.card).Name + " is placed on top of your deck!", "Effect");
    ToOwnDeckTop(c);
}

void BurnParam3(MagicTrapLeaveCall& c) {
    Announce(c.card, CardActivated(c.side));
    if (c.side == kPlayer) {
        InflictDamage(kOpponent, Card(c.card).Param3, {.source = kPlayer});
    } else {
        InflictDamage(kPlayer, c.zone.Param3, {.source = kOpponent});
    }
}

bool Row127Monster(const MonsterSlot& m) {
    switch (m.EffectCode) {
        case 128_fx:
        case 380_fx:
        case 418_fx:
        case 419_fx:
        case 420_fx:
        case 421_fx:
            return m.CardNumber > 0;
        default:
            return false;
    }
}

void DestroyKinMonsters(MagicTrapLeaveCall& c) {
    for (int s = 1; s <= 5; ++s) {
        for (int side : {c.side, OtherSide(c.side)}) {
            if (Row127Monster(MonsterAt(side, s))) DestroyMonster(side, s);
        }
    }
}

void HalveLifePoints(MagicTrapLeaveCall& c) {
    Announce(0, "Your Life Points are reduced by half!", "Reaction");
    PayLifeCost(kPlayer, HalfToEven(Duel().PlayerLP));
}

void DestroyBound(MagicTrapLeaveCall& c) {
    if (Duel().PendingEffect.ArmedCode == Card(c.card).EffectCode) return;
    const Bound b = BoundMonster(c);
    if (b.side == 0) return;
    Announce(0, Whose(b.side) + Card(b.card).Name + " is destroyed!", "Effect");
    DestroyMonster(b.side, b.slot);
}

// The player's choice goes round the occupied zones until one is taken.
int ChooseOwnMonster() {
    for (;;) {
        for (int s = 1; s <= 5; ++s) {
            const int card = MonsterAt(kPlayer, s).CardNumber;
            if (card > 0 && AskYesNo(card, "Choose this monster?")) return s;
        }
    }
}

void TradeMonsterForDeckTop(MagicTrapLeaveCall& c) {
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || MonsterAt(kPlayer, s).CardNumber > 0;
    if (CountMonsters(kPlayer) < 1 || !any) return;
    if (!AskYesNo(c.card, "Would you like to activate this card's effect?")) return;
    const int chosen = ChooseOwnMonster();
    ToOwnDeckTop(c);
    DestroyMonsterByEffect(kPlayer, chosen, Cause::ByEffect);
}

// A borrowed monster goes home. Only a monster in the card's own zones can be borrowed, and one
// whose owner has no free zone stays where it is. A monster its holder owns (taken back from
// the other side since) or still holds by another effect stays too.
void GiveBack(MagicTrapLeaveCall& c, bool save, const char* text) {
    const Bound b = BoundMonster(c);
    if (b.side != c.side || ControlStays(b.side, b.slot, c.zone.Id)) return;
    const int home = OtherSide(c.side);
    if (CountMonsters(home) >= 5) return;
    ShowCard(c.card);
    Announce(0, text, "Effect");
    if (save) SaveMonsterSlot(b.side, b.slot);
    PlaceAcross(b.side, b.slot, {.summonKind = kSummonSet, .bringsSavedRecord = save});
    ShowCard(0);
}
void ReturnBorrowed(MagicTrapLeaveCall& c) {
    GiveBack(c, true,
             SideText(c.side, "You opponent regains control of the Monster!",
                      "You regain control of the Monster!"));
}
void ReturnBorrowedUnsaved(MagicTrapLeaveCall& c) {
    GiveBack(c, false, "You opponent regains control of the monster!");
}

// Destroying one card of a pair takes every other face-up card of the pair on that side along;
// the companions destroyed so do not take the rest along again.
int gCompanionsDepth = 0;
struct DestroyingCompanions {
    DestroyingCompanions() { ++gCompanionsDepth; }
    ~DestroyingCompanions() { --gCompanionsDepth; }
    DestroyingCompanions(const DestroyingCompanions&) = delete;
    DestroyingCompanions& operator=(const DestroyingCompanions&) = delete;
};
void DestroyCompanions(const MagicTrapLeaveCall& c, int a, int b) {
    if (gCompanionsDepth > 0) return;
    for (int j = 1; j <= 5; ++j) {
        const MagicTrapSlot& z = MagicTrapAt(c.side, j);
        if (j == c.slot || z.CardNumber <= 0 || z.FaceDown != 0) continue;
        if (z.EffectCode != a && z.EffectCode != b) continue;
        const DestroyingCompanions companions;
        DestroyMagicTrap(c.side, j);
    }
}
void Companions327(MagicTrapLeaveCall& c) {
    DestroyCompanions(c, 327_fx, 328_fx);
}
void Companions817(MagicTrapLeaveCall& c) {
    DestroyCompanions(c, 817_fx, 820_fx);
}

void GainParam4(MagicTrapLeaveCall& c) {
    Announce(c.card, CardActivated(c.side));
    GainLifePoints(c.side, c.side == kPlayer ? Card(c.card).Param4 : c.zone.Param4);
}

void RemoveBound(MagicTrapLeaveCall& c, const char* playerText) {
    const Bound b = BoundMonster(c);
    if (b.side == 0) return;
    Announce(b.card,
             SideText(b.side, playerText, "Your opponent's Monster is removed from the game!"),
             "Effect");
    RemoveMonsterFromGame(b.side, b.slot);
}
void RemoveEquipped(MagicTrapLeaveCall& c) {
    RemoveBound(c, "You Monster is removed from the game!");
}
void RemoveEquippedUnlessPending(MagicTrapLeaveCall& c) {
    const int pending = Duel().PendingEffect.ArmedCode;
    if (pending == 980_fx || pending == 981_fx) return;
    RemoveBound(c, "Your Monster is removed from the game!");
}

void BackToHand(MagicTrapLeaveCall& c) {
    if (c.zone.Target <= 0) return;
    if (c.side == kPlayer) {
        if (!AskYesNo(c.card, "Would you like to return this card to your hand?")) return;
    } else {
        Announce(c.card, "Your opponent returns this card to his or her hand.", "Effect");
    }
    // Out of its zone before the hand's answers run: a monster they summon refreshes the board,
    // which would otherwise find the card still attached and send it back a second time.
    EmptyZone(c);
    AddCardToHand(c.side, c.card, Added::Answerable);
}

void BurnParam2(MagicTrapLeaveCall& c) {
    Announce(c.card, CardActivated(c.side));
    if (c.side == kPlayer) {
        InflictDamage(kOpponent, Card(c.card).Param2, {.source = kPlayer});
    } else {
        InflictDamage(kPlayer, c.zone.Param2, {.source = kOpponent});
    }
}

void GainParam3(MagicTrapLeaveCall& c) {
    Announce(c.card, CardActivated(c.side));
    GainLifePoints(c.side, Card(c.card).Param3);
}

// Monsters named by the card leave the game, each offering a summon in its place.
void ExchangeNamedMonsters(MagicTrapLeaveCall& c) {
    if (c.zone.FaceDown != 0) return;
    const CardRecord& r = Card(c.card);
    const auto named = [&](int s) {
        const int card = MonsterAt(c.side, s).CardNumber;
        return card > 0 &&
               ((r.Param1 > 0 && card == r.Param1) || (r.Param2 > 0 && card == r.Param2));
    };
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || named(s);
    if (!any) return;
    Announce(c.card, CardTriggered(c.side), "Triggered Effect");
    for (int s = 1; s <= 5; ++s) {
        if (!named(s)) continue;
        OfferSummonFromHandOrDeck(c.side, MonsterAt(c.side, s).EffectCode, Pairs::Count);
        RemoveMonsterFromGame(c.side, s);
    }
    OfferSummonFromHandOrDeck(c.side, 0, Pairs::Offer);
}

void DrawZoneParam1(MagicTrapLeaveCall& c) {
    Announce(c.card, CardActivated(c.side));
    DrawCards(c.side, c.zone.Param1);
}

void SummonParam1(MagicTrapLeaveCall& c) {
    if (CountMonsters(c.side) >= 5) return;
    const int monster = Card(c.card).Param1;
    Announce(c.card, CardTriggered(c.side), "Triggered Effect");
    const int position =
        c.side == kPlayer ? ChooseDefenseMode(kPlayer, 0) : ChooseDefenseMode(kOpponent, monster);
    PlaceMonster(c.side, monster, {.position = position});
}

void OwnerFetches(MagicTrapLeaveCall& c) {
    const int owner = OwnerOf(c.side, c.zone);
    Announce(c.card, CardTriggered(owner), "Triggered Effect");
    resolveMTEffect(owner, c.card, 0, 0, 0, 0);
}

// Every Magic/Trap card of both sides goes, the own side first; the other side takes the card's
// Param3 for each.
void SweepMagicTraps(MagicTrapLeaveCall& c) {
    if (Duel().ResponseEvent < 1 || Duel().PendingEffect.ArmedCode == 1250_fx ||
        c.zone.Target <= 0 || !BoundZoneEmpty(c))
        return;
    if (c.side == kPlayer) {
        Announce(c.card, CardTriggered(kPlayer), "Triggered Effect");
    } else {
        Announce(c.card, "Your oponent's card's effect is triggered!", "Can't");
    }
    const OwnCodeArmed armed(1250_fx);
    const int amount = c.zone.Param3;
    int count = 0;
    for (int side : {c.side, OtherSide(c.side)}) {
        for (int j = 1; j <= 5; ++j) {
            if (MagicTrapAt(side, j).CardNumber <= 0) continue;
            ++count;
            DestroyMagicTrap(side, j);
        }
    }
    armed.Disarm();
    InflictDamage(OtherSide(c.side), count * amount, {.source = c.side});
}

// The card comes back from the Cemetery in the End Phase when the other side destroyed it.
void RecordForEndPhase(MagicTrapLeaveCall& c) {
    if (Duel().ActingSide != OtherSide(c.side)) return;
    Announce(c.card, CardTriggered(c.side), "Triggered Effect");
    SlotTable& rec = OfSide(c.side, Duel().PlayerSlotCards, Duel().OppSlotCards);
    for (int i = 1; i <= 5; ++i) {
        if (rec(i, 1) != 0 && rec(i, 1) != c.card) continue;
        rec(i, 1) = c.card;
        ++rec(i, 2);
        return;
    }
}

}  // namespace

FxRange<MagicTrapLeaveHandler> MagicTrapLeaveCodes() {
    return {"Magic/Trap leave-field effects",
            1_fx,
            1568_fx,
            {
                {88_fx, &ToDeckTop, &ToDeckTop},
                {89_fx, &PayForDeckTop, nullptr},
                {96_fx, &BurnParam3, &BurnParam3},
                {127_fx, &DestroyKinMonsters, &DestroyKinMonsters},
                {249_fx, &HalveLifePoints, nullptr},
                {266_fx, &DestroyBound, &DestroyBound},
                {267_fx, &DestroyBound, nullptr},
                {299_fx, &TradeMonsterForDeckTop, nullptr},
                {300_fx, &ReturnBorrowed, &ReturnBorrowed},
                {327_fx, &Companions327, &Companions327},
                {328_fx, &Companions327, &Companions327},
                {337_fx, &ReturnBorrowedUnsaved, nullptr},
                {545_fx, &GainParam4, &GainParam4},
                {573_fx, &RemoveEquipped, &RemoveEquipped},
                {585_fx, &BackToHand, &BackToHand},
                {606_fx, &ReturnBorrowed, &ReturnBorrowed},
                {625_fx, &BurnParam2, &BurnParam2},
                {812_fx, &GainParam3, &GainParam3},
                {817_fx, &Companions817, &Companions817},
                {820_fx, &Companions817, &Companions817},
                {874_fx, &ExchangeNamedMonsters, &ExchangeNamedMonsters},
                {938_fx, &DrawZoneParam1, &DrawZoneParam1},
                {944_fx, &SummonParam1, &SummonParam1},
                {970_fx, &ReturnBorrowed, &ReturnBorrowed},
                {980_fx, &RemoveEquippedUnlessPending, &RemoveEquippedUnlessPending},
                {981_fx, &RemoveEquippedUnlessPending, &RemoveEquippedUnlessPending},
                {1184_fx, &OwnerFetches, &OwnerFetches},
                {1250_fx, &SweepMagicTraps, &SweepMagicTraps},
                {1403_fx, &RecordForEndPhase, &RecordForEndPhase},
            }};
}

int CompanionDestroysRunning() {
    return gCompanionsDepth;
}

}  // namespace vantor::responses
