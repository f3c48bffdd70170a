// Destroying a monster: protections, substitutes, control return, the Sacrifice return, the
// zone emptied with its Equipment and attached monsters, where the card goes, and what its
// leaving sets off.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "platform/ui.h"

namespace vantor {

namespace {

bool Protected(int side, const MonsterSlot& m) {
    const int code = m.EffectCode;
    const int event = Duel().ResponseEvent;
    bool keep = false;
    if ((code == 307_fx || code == 308_fx) && event == 2 && Duel().FieldCard.CardNo > 0 &&
        (Duel().FieldCard.CardNo == m.Param1 ||
         Card(Duel().FieldCard.CardNo).RulesName == m.Param1)) {
        keep = true;
    }
    if ((code == 776_fx || code == 836_fx || code == 580_fx) && event == 2) keep = true;
    if (code == 954_fx && event == 2 && (side == kOpponent || Duel().ActingSide == kOpponent))
        keep = true;
    if (side == kPlayer && code == 995_fx && event == 2) keep = true;
    if (code == 501_fx && (event == 2 || event == 3)) keep = true;
    if (code == 1033_fx) keep = true;
    const std::string& keyword = OfSide(side, Duel().PlayerSummonKeyword, Duel().OppSummonKeyword);
    if (!keyword.empty() && m.CardNumber > 0 && NameContains(Card(m.CardNumber), keyword)) {
        keep = true;
    }
    return keep;
}

void ControlReturn(int side, const MonsterSlot& m) {
    if (m.EffectCode != 1105_fx || m.Param2 < 1 || m.Param2 > 5) return;
    // Only the monster it took, while that monster stands: not whatever came into its zone since.
    const int taken = ZoneOfMonster(side, m.PartnerId);
    if (taken == 0 || ControlStays(side, taken, m.Id)) return;
    const int card = MonsterAt(side, taken).CardNumber;
    ShowCard(card);
    Announce(0,
             SideText(side, "You opponent regains control of the Monster!",
                      "You regain control of this Monster!"),
             "Effect");
    SaveMonsterSlot(side, taken);
    PlaceAcross(side, taken, {.summonKind = kSummonSet, .bringsSavedRecord = true});
    ShowCard(0);
}

// Equipment with effect 885 is destroyed in the monster's place.
bool Substitutes(int side, int slot) {
    bool any = false;
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& mt = MagicTrapAt(side, k);
        if (!FaceUp(mt) || !BoundTo(mt, side, slot) || mt.EffectCode != 885_fx) continue;
        Announce(mt.CardNumber,
                 SideText(side, "This Equipment card of yours is destroyed!",
                          "This Equipment card of your opponent's is destroyed!"),
                 "Effect");
        DestroyMagicTrap(side, k);
        any = true;
    }
    return any;
}

void SacrificeReturn(int side, const MonsterSlot& m) {
    const int sacrifice = m.Param2;
    if (Card(m.CardNumber).EffectCode != 581_fx || sacrifice <= 0 || CountMonsters(side) >= 5)
        return;
    // The Sacrifice's own copy, while it lies in the Cemetery: another copy of its number sent
    // there since, or lying there once it has left, was never its Sacrifice.
    int at = 0;
    if (m.SacrificeId != 0) {
        at = WhereNow(HeldCard{side, PileKind::Cemetery, sacrifice, 0, m.SacrificeId});
    } else {
        const PileRef cemetery = CemeteryPile(side);
        for (int i = cemetery.Count(); i >= 1 && at == 0; --i)
            if (cemetery[i] == sacrifice) at = i;
    }
    if (at == 0) return;
    const HeldCard back = HoldCard({side, PileKind::Cemetery, at});
    int position = 0;
    if (side == kPlayer) {
        Announce(m.CardNumber, "Your Monster's effect is activated!", "Effect Activation");
        ShowCard(sacrifice);
        position = ChooseDefenseMode(kPlayer, 0);
    } else {
        Announce(m.CardNumber, "Your opponent's Monster's effect is activated!",
                 "Effect Activation");
        ShowCard(sacrifice);
        Announce(0, "Your opponent Special Summons this card.", "Special Summon");
        position = ChooseDefenseMode(kOpponent, 0);
    }
    // Out of the Cemetery before it lands, so that what its placement sets off never finds it
    // there too.
    PlaceFrom(side, back, {.position = position});
    ShowCard(0);
}

// Returns false when the side's road ends at once (the computer's effect 677).
bool SendOnward(int side, const DestroyedMonster& gone, const MonsterSlot& before) {
    const int card = gone.card;
    const int owner = gone.owned ? side : OtherSide(side);
    // The Token codes leave nothing behind; a real card always reaches a pile (the revival
    // monster of 668 goes to the Cemetery, as when an effect destroys it).
    switch (Card(card).EffectCode) {
        case 42_fx:
        case 480_fx:
        case 552_fx:
        case 553_fx:
        case 665_fx:
        case 1274_fx:
            return true;
        case 677_fx:
            return side == kPlayer;
        case 551_fx:
            AddToRemovedPile(owner, card);
            return true;
        case 1072_fx:
            // Only its owner can take it back to the hand: a side that took it pays nothing
            // and it goes to its owner's Cemetery.
            if (gone.byBattle == 0 && gone.owned) {
                const int cost = before.Param2;
                if (side == kPlayer && Duel().PlayerLP > cost &&
                    AskYesNo(card, "Would you like to activate this card's effect?")) {
                    PayLifeCost(kPlayer, cost);
                    AddCardToHand(kPlayer, card, Added::Answerable);
                    return true;
                }
                if (side == kOpponent && Duel().OppLP > 2 * cost) {
                    Announce(card, "Your opponent activates this card's effect!",
                             "Effect Activation");
                    PayLifeCost(kOpponent, cost);
                    AddCardToHand(kOpponent, card, Added::Answerable);
                    return true;
                }
            }
            SendToCemetery(owner, card);
            return true;
        default:
            SendToCemetery(owner, card);
            return true;
    }
}

// Returns false when the call ends without its closing refresh (the computer's effect 677).
bool DestroyOnSide(int side, int slot, int byBattle) {
    MonsterSlot& zone = MonsterAt(side, slot);
    int& highest =
        OfSide(side, Duel().PlayerHighestDestroyedLevel, Duel().OppHighestDestroyedLevel);
    if (zone.Level > highest) highest = zone.Level;
    bool destroy = !Protected(side, zone);
    ControlReturn(side, MonsterAt(side, slot));
    if (Substitutes(side, slot)) destroy = false;
    // The 357 cards' window may take the monster away and bring another into its zone: the
    // destruction is the held monster's, and ends with it.
    const HeldMonster held = HoldMonster(side, slot);
    TriggerSetCards(OtherSide(side), 357_fx, side, SetOffer::First);
    if (!held.Stands()) return true;
    const MonsterSlot before = MonsterAt(side, slot);
    if (before.CardNumber <= 0 || !destroy) return true;

    DestroyedMonster gone;
    gone.card = before.CardNumber;
    gone.slot = slot;
    gone.position = before.Position;
    gone.summonKind = before.SummonKind;
    gone.owned = OwnerOf(side, before) == side;
    gone.faceDown = before.FaceDown == 1;
    gone.level = Card(gone.card).Level;
    gone.byBattle = byBattle;
    gone.id = before.Id;
    SacrificeReturn(side, before);

    const bool stays = Card(gone.card).EffectCode == 677_fx;
    if (stays) {
        MonsterAt(side, slot).FaceDown = 0;
    } else {
        ReleaseZoneCard(MonsterAt(side, slot));
    }
    const int other = OtherSide(side);
    const MonsterSlot& mirror = MonsterAt(other, slot);
    if (mirror.CardNumber > 0 && mirror.EffectCode == 552_fx) {
        Announce(mirror.CardNumber, Whose(other) + "Monster is destroyed!", "Effect");
        DestroyMonster(other, slot);
    }
    if (!stays) {
        DestroyBoundToLeaving(side, slot, before.Id);
        ClearMonsterSlot(side, slot);
        if (side == kPlayer) {
            // A new occupant of this zone may be attacked again: release the old marks on it.
            for (int z = 1; z <= 5; ++z) {
                if (Occupied(MonsterAt(kPlayer, z))) MonsterAt(kPlayer, z).AttackedTarget[slot] = 0;
            }
        }
    }
    if (!SendOnward(side, gone, before)) return false;
    if (Duel().AttackResolving != -1 && Duel().Phase == Phase::Battle) return true;
    LeaveFieldEffects(side, gone);
    return true;
}

}  // namespace

void DestroyMonster(int side, int slot, Destroyed how) {
    if (IsSide(side) && slot >= 1 && slot <= 5) {
        if (!DestroyOnSide(side, slot, how == Destroyed::ByBattle ? 1 : 0)) return;
    }
    if (Duel().DuelResult == kDuelRunning) RefreshBoard(Redraw::MagicTrapZones);
}

void DestroyEquippedCards(int side, int slot, int leavingId) {
    if (!IsSide(side)) return;
    const int other = OtherSide(side);
    // Bound to the zone, and not to a monster that came into it after the leaving one.
    auto goes = [&](int s, int i, int target) {
        const MagicTrapSlot& z = MagicTrapAt(s, i);
        if (z.Target <= 0 || z.Target != target) return false;
        if (leavingId == 0 || z.TargetId == 0 || z.TargetId == leavingId) return true;
        return HolderTarget(z, s) == 0;
    };
    for (int i = 1; i <= 5; ++i) {
        if (goes(side, i, slot)) DestroyMagicTrap(side, i);
        if (goes(other, i, slot + 6)) DestroyMagicTrap(other, i);
    }
    if (Duel().DuelResult == kDuelRunning) RefreshBoard(Redraw::MagicTrapZones);
}

void DestroyAttachedMonsters(int side, int slot, int leavingId) {
    if (!IsSide(side)) return;
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = MonsterAt(side, i);
        if (FaceUp(m) && AttachedTo(m, slot, leavingId)) DestroyMonster(side, i);
    }
    if (Duel().DuelResult == kDuelRunning) RefreshBoard(Redraw::MagicTrapZones);
}

void DestroyBoundToLeaving(int side, int slot, int leavingId) {
    DestroyEquippedCards(side, slot, leavingId);
    DestroyAttachedMonsters(side, slot, leavingId);
}

void DestroyAllMonsters(int side, int cause) {
    if (!IsSide(side)) return;
    for (int i = 1; i <= 5; ++i) {
        const MonsterSlot& m = MonsterAt(side, i);
        if (m.CardNumber <= 0) continue;
        const bool attacking = m.Position == 0;
        const bool selected = (cause == 39_fx && attacking) ||
                              (cause == 336_fx && attacking && m.FaceDown == 0) || cause == 1058_fx;
        if (!selected) continue;
        // Counted before the attempt: a monster that survives still makes up a pair.
        OfferSummonFromHandOrDeck(side, m.EffectCode, Pairs::Count);
        DestroyMonster(side, i);
    }
    OfferSummonFromHandOrDeck(side, 0, Pairs::Offer);
}

}  // namespace vantor
