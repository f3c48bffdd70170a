// The duel board's Play Card and Place Card commands on the shown hand card, and the two ways
// a player's card goes from the hand into a Magic/Trap zone.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "effects/play/play_tables.h"

namespace vantor {

namespace {

constexpr int kSubTypesOffered = 20;

bool MainPhase() {
    return Duel().Phase == Phase::Main1 || Duel().Phase == Phase::Main2;
}

// The shown hand card, 0 with an empty hand.
int ShownCard() {
    const DuelState& d = Duel();
    if (d.CurrentIndex < 1 || d.CurrentIndex > d.PlayerHandCount) return 0;
    return d.PlayerHand[d.CurrentIndex];
}

// The player names a Sub-Type: offered one by one, from the first again after the last, until
// one is taken.
int AskSubType(const std::string& gap, const std::string& title) {
    for (int n = 1;; n = n % kSubTypesOffered + 1) {
        if (AskYesNo(0, "Do you choose " + MainOrSubTypeName(2, n) + gap + "?", title)) return n;
    }
}

// The card's identity has gone with it to its zone already.
void TakeFromHand(int handIndex) {
    DuelState& d = Duel();
    d.PlayerHand[handIndex] = 0;
    d.PlayerHandIds[handIndex] = 0;
    CompactHand(kPlayer);
    --d.PlayerHandCount;
}

// The new Field card replaces the one in play, which goes to its owner's Cemetery. The card
// leaves the hand first: what the old card's going sets off must not find it there.
void PlaceFieldCard(int card) {
    DuelState& d = Duel();
    FieldCardSlot& f = d.FieldCard;
    if (!TakeOutNow(HoldCopy(card, {kPlayer, PileKind::Hand, d.CurrentIndex}))) return;
    if (f.CardNo > 0) {
        const int old = f.CardNo;
        ReleaseZoneCard(f);
        SendToCemetery(f.Owner == 1 ? kPlayer : kOpponent, old);
    }
    const CardRecord& r = Card(card);
    f.Owner = 1;
    f.CardNo = card;
    f.Id = LandingId(card, kPlayer);
    FillSlotFromRecord(f, r);
    f.Counters = 0;  // the counters were the old card's
    if (r.EffectCode == 117_fx) f.Param1 = AskSubType(" ", "Choose");
    RefreshBoard(Redraw::MagicTrapZones);
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
}

void PlayMagicCard(int card) {
    DuelState& d = Duel();
    const CardRecord& r = Card(card);
    summoning::PlayCardCall call{.card = card};
    HoldPlayedCard(d.CurrentIndex);
    if (const auto handler = summoning::PlayCardTable().For(kPlayer, r.EffectCode)) {
        handler(call);
    } else if (r.SubKind == kPermanentMagic) {
        SetMagicTrapFromHand(d.CurrentIndex, Laid::FaceUp);
        d.CurrentIndex = 1;
        RefreshBoard(Redraw::MagicTrapZones);
    } else if (r.SubKind == kFieldMagic) {
        PlaceFieldCard(card);
    } else {
        d.PlaySource = 1;
        DoPlayEffect(kPlayer, card, d.CurrentIndex, 0);
    }
}

// The shown hand card is the card played from the hand whose effect waits for a click or a pick,
// or the monster whose summon waits for its Sacrifices.
bool PlayWaitsOnShownCard() {
    const DuelState& d = Duel();
    if (d.PendingEffect.ArmedCode == 61_fx && WaitingSummonPosition() == d.CurrentIndex)
        return true;
    return d.PendingEffect.ArmedCode != 0 && PlayedHandPosition() == d.CurrentIndex;
}

void RedrawAfterPlay() {
    RefreshBoard(Redraw::MagicTrapZones);
    RefreshPlayButtons();
    ShowHandList();
}

void RedrawHand() {
    ShowHandCard(Duel().PlayerHand[Duel().CurrentIndex]);
    RefreshBoard();
    RefreshPlayButtons();
    ShowHandList();
    RedrawAfterPlay();
}

}  // namespace

bool PlayFromHandHasNoEffect(int card) {
    if (card <= 0 || card > kCardCount) return false;
    const CardRecord& r = Card(card);
    if (r.Class != kClassMagic || r.SubKind == kPermanentMagic || r.SubKind == kFieldMagic)
        return false;
    if (summoning::PlayCardTable().For(kPlayer, r.EffectCode)) return false;
    return play_effects::PlayArmFor(r.EffectCode) == nullptr;
}

void PlayCardClick() {
    const int card = ShownCard();
    if (card == 0) return;
    const CardRecord& r = Card(card);
    if (!MainPhase() && r.SubKind != kInstantMagic) {
        ShowCantPlayMessage(4);
        RedrawAfterPlay();
        return;
    }
    if (r.Class == kClassMonster) {
        SummonMonster(card, 0);
    } else {
        FindEffectOnField(kBothSides, 434_fx, kZoneBoth);
        if (!CanActivateCard(kPlayer, r.Class, 0)) {
            Announce(0, "Magic cards can't be played.", "Can't");
        } else if (CountMagicTraps(kPlayer) == 5) {
            Announce(0,
                     "Your Magic/Trap slots are full.  You must have at least one slot open to "
                     "play a Magic card from your hand (even if it won't be put into play).",
                     "Can't");
        } else if (r.Class == kClassMagic && Duel().PendingEffect.ArmedCode == 0) {
            StartPlayCells("A Magic card played from the hand");
            PlayMagicCard(card);
            EndPlayUnlessArmed();
        }
    }
    RedrawHand();
}

void PlaceCardClick() {
    DuelState& d = Duel();
    const int card = ShownCard();
    if (card == 0) return;
    const CardRecord& r = Card(card);
    if (!MainPhase()) {
        ShowCantPlayMessage(4);
    } else if (PlayWaitsOnShownCard()) {
        // Set now, the card would lie in a zone while its effect still waits for the click that
        // spends it, and could be activated there a second time.
        Announce(0, "You can't Set that card.", "Can't");
    } else if (r.Class == kClassMonster) {
        if (d.PlayerPlaceLock == 0) {
            SummonMonster(card, 1);
        } else {
            Announce(0, "You can't Set that card.", "Can't");
        }
    } else if (r.Class == kClassMagic || r.Class == kClassTrap) {
        if (r.EffectCode == 328_fx || d.PlayerPlaceLock != 0) {
            Announce(0, "You can't Set that card.", "Can't");
        } else {
            SetMagicTrapFromHand(d.CurrentIndex, Laid::Set);
            d.CurrentIndex = 1;
            ShowHandCard(d.PlayerHand[1]);
        }
    }
    RedrawAfterPlay();
}

void SetMagicTrapFromHand(int handIndex, Laid laid) {
    DuelState& d = Duel();
    if (CountMagicTraps(kPlayer) == 5) {
        ShowCantPlayMessage(3);
        return;
    }
    const int zone = FindFreeMagicTrapSlot(kPlayer);
    if (zone == 0 || handIndex < 1 || handIndex > d.PlayerHandCount) return;
    const int card = d.PlayerHand[handIndex];
    const CardRecord& r = Card(card);
    MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
    z = MagicTrapSlot{};
    z.CardNumber = card;
    z.Id = d.PlayerHandIds[handIndex];
    z.FaceDown = laid == Laid::Set ? 1 : 0;
    z.EffectCode = r.EffectCode;
    if (r.EffectCode == 117_fx) {
        z.Param1 = AskSubType("", "Confirmation");
    } else {
        FillSlotFromRecord(z, r);
    }
    if (r.EffectCode == 1021_fx) z.Param2 = game().effects.PickResult2;
    TakeFromHand(handIndex);
    z.PlacedThisTurn = 1;
    RefreshBoard(Redraw::MagicTrapZones);
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
}

void PutMagicTrapOnField(int handIndex, int target, int choice) {
    DuelState& d = Duel();
    const int zone = FindFreeMagicTrapSlot(kPlayer);
    if (CountMagicTraps(kPlayer) == 5 || zone == 0) {
        Announce(0, "You already have five Magic/Trap cards in play.", "Can't");
        d.PlaySource = 0;
        return;
    }
    if (handIndex < 1 || handIndex > d.PlayerHandCount) return;
    const int card = d.PlayerHand[handIndex];
    const CardRecord& r = Card(card);
    MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
    z = MagicTrapSlot{};
    z.CardNumber = card;
    z.Id = d.PlayerHandIds[handIndex];
    BindTo(z, kPlayer, target);
    z.EffectCode = r.EffectCode;
    z.Param1 = r.Param1;
    if (d.PendingEffect.ArmedCode == 148_fx) {
        // The card gives one of its two bonuses, the one chosen.
        if (choice == 1) {
            z.Param2 = r.Param2;
        } else {
            z.Param3 = r.Param3;
        }
    } else {
        FillSlotFromRecord(z, r);
    }
    if (d.PlaySource == 1) TakeFromHand(handIndex);
    d.CurrentIndex = 1;
    ShowHandCard(d.PlayerHand[1]);
    RefreshPlayButtons();
    const int armed = d.PendingEffect.ArmedCode;
    if (armed == 266_fx || armed == 980_fx || armed == 981_fx) {
        HoldPlayedZoneCard(zone);  // the monster the effect places next is bound to this card
    } else {
        d.PendingEffect.ArmedCode = 0;
    }
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace vantor
