// The clicked own monster destroyed, removed, returned or handed to the opponent, by a played
// card or by one of the player's own monster effects.
#include <cmath>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"
#include "state/summon_kinds.h"

namespace vantor::field_actions {

namespace {

// A Set card of these codes leaves for the Cemetery without being destroyed.
void CompleteWithoutDestroying() {
    DuelState& d = Duel();
    if (d.PlaySource == 1) {
        DisposeOfClickedPlay(true);
    } else if (PlayedCard() > 0) {
        MoveFromZone({kPlayer, ZoneKind::MagicTrap, PlayedZoneNow()}, {kPlayer, Landing::Cemetery});
    }
    d.PendingEffect.ArmedCode = 0;
}

// The source's discards, Param1 of them, each under its Param2; true when all were made.
bool SourceDiscardsMade() {
    const int times = PendingKnown().param1;
    const int kind = PendingKnown().param2;
    return DiscardsPaid(times, [kind] { game().effects.PickResult2 = kind; });
}

}  // namespace

void PayToDestroyOwn(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (!FaceUp(Clicked(c))) {
        Announce(0, "That target is invalid.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const int price = d.Summoning.SelectionRemaining;
    if (!AskYesNo(0,
                  "You must pay " + std::to_string(price) + " Life Points to " +
                      "destroy that monster.  Do you want to?",
                  "Confirmation"))
        return;
    DestroyMonster(kPlayer, c.slot);
    CompleteWithoutDestroying();
    PayLifeCost(kPlayer, price);
}

void DestroyForHalfDamage(OwnMonsterClickCall& c) {
    const int damage = HalfToEven(Clicked(c).CurrentAttack);
    DestroyMonster(kPlayer, c.slot);
    InflictDamage(kOpponent, damage, {.source = kPlayer, .unpreventable = true});
    CompletePendingEffect();
    Announce(0, "Your monster does " + std::to_string(damage) + " damage to your opponent!");
}

void SharedBurnOwn(OwnMonsterClickCall& c) {
    SharedBurnMonster(kPlayer, c.slot);
}

void DestroyOwnNamed(OwnMonsterClickCall& c) {
    DestroyNamedMonster(kPlayer, c.slot);
}

void ReturnOwnNamed(OwnMonsterClickCall& c) {
    ReturnNamedMonster(kPlayer, c.slot);
}

// The monster goes under its owner's deck, the player's hand after it, and the player draws
// the hand again, one more when the monster was the player's own.
void RenewHandWithMonster(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = Clicked(c);
    const bool own = OwnerOf(kPlayer, m) == kPlayer;
    const int id = m.Id;
    CompleteWithoutDestroying();
    int draws = d.PlayerHandCount;
    // Out of its zone before it lands, as every card leaving the field.
    const InZone zone{kPlayer, ZoneKind::Monster, c.slot};
    if (own) {
        const int deckBefore = d.PlayerDeckCount;
        MoveFromZone(zone, {kPlayer, Landing::DeckBottom});
        // A Token goes nowhere: only a card the deck gained is drawn again.
        if (d.PlayerDeckCount > deckBefore) draws += 1;
    } else {
        MoveFromZone(zone, {kOpponent, Landing::DeckBottom});
        ShuffleDeck(kOpponent);
    }
    DestroyBoundToLeaving(kPlayer, c.slot, id);
    while (d.PlayerHandCount > 0) {
        const int handCard = d.PlayerHand[1];
        HandPile(kPlayer).Release(1);
        d.PlayerHand[1] = 0;
        CompactHand(kPlayer);
        d.PlayerHandCount -= 1;
        PutOnDeckBottom(kPlayer, handCard);
    }
    ShuffleDeck(kPlayer);
    DrawCards(kPlayer, draws);
    d.PendingEffect.ArmedCode = 0;
}

// The player's monster goes over to the opponent in exchange for the opponent's one, which is
// destroyed; the two zones may be chosen in either order.
void ExchangeOwn(OwnMonsterClickCall& c) {
    ChooseForExchange(kPlayer, c.slot);
}

void SourceBurnsHalfOfSacrifice(OwnMonsterClickCall& c) {
    const int damage = HalfToEven(Clicked(c).CurrentAttack);
    DestroyMonster(kPlayer, c.slot);
    Announce(0, "Your monster does " + std::to_string(damage) + " to your opponent!");
    InflictDamage(kOpponent, damage, {.source = kPlayer, .unpreventable = true});
    MarkSource({.used = true});
}

void StripOwnBoundCards(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    DestroyEquippedCards(kPlayer, c.slot, MonsterIdAt(kPlayer, c.slot));
    if (d.PlaySource == 1) {
        RefreshBoard(Redraw::MagicTrapZones);
        CompletePendingEffect();
    } else {
        if (const int zone = PlayedZoneNow(); zone > 0) DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        d.PlaySource = d.CurrentMTSlot = 0;
        d.PendingEffect.ArmedCode = 0;
    }
    Announce(0, "All attachments on that monster are destroyed!");
}

// The monster's attack destroys every opposing monster of strictly lower defence.
void AttackThroughDefenses(OwnMonsterClickCall& c) {
    const MonsterSlot& m = Clicked(c);
    if (RefusedTarget(m.CardNumber == PlayedParam1() || m.SubType == PlayedParam2(),
                      "That target is invalid.", "Can't"))
        return;
    const int attack = m.CurrentAttack;
    CompletePendingEffect();
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& other = MonsterAt(kOpponent, z);
        if (!Occupied(other) || other.CurrentDefense >= attack) continue;
        OfferSummonFromHandOrDeck(kOpponent, other.EffectCode, Pairs::Count);
        DestroyMonster(kOpponent, z);
    }
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    Duel().PendingEffect.ArmedCode = 0;
}

void EffectDestroysOwn(OwnMonsterClickCall& c) {
    DestroyMonster(kPlayer, c.slot);
    Duel().PendingEffect.ArmedCode = 0;
}

void EffectRemovesOwn(OwnMonsterClickCall& c) {
    if (Duel().PendingEffect.ArmedCode == 622_fx &&
        RefusedTarget(FaceUp(Clicked(c)), "That target is not valid.", "Can't"))
        return;
    RemoveMonsterFromGame(kPlayer, c.slot);
    MarkSource({.used = true, .noAttack = true});
}

void ReturnOwnToHand(OwnMonsterClickCall& c) {
    ReturnMonsterToHand(kPlayer, c.slot);
    CompletePendingEffect();
}

// The source's discards first: unmade, nothing happens, and what was discarded stays so.
// The monster clicked, not its zone, once the discards are made: one that came into the zone
// while the discard window stood open is not the target.
void DiscardsThenOwnToHand(OwnMonsterClickCall& c) {
    const HeldMonster target = HoldMonster(kPlayer, c.slot);
    const bool paid = SourceDiscardsMade();
    if (!paid) {
        Duel().PendingEffect.ArmedCode = 0;
        return;
    }
    if (target.Stands()) ReturnMonsterToHand(kPlayer, c.slot);
    MarkSource({.used = true});
}

void DiscardsThenDestroyOwnWeaker(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (Clicked(c).BaseAttack >= PendingKnown().attack) {
        Announce(0, "You can't choose that card.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const HeldMonster target = HoldMonster(kPlayer, c.slot);
    const bool paid = SourceDiscardsMade();
    if (!paid) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    if (target.Stands()) DestroyMonster(kPlayer, c.slot);
    MarkSource({.used = true});
}

// Magic Counters pay for the destruction, one per Param1 of the monster's attack.
void CountersDestroyOwn(OwnMonsterClickCall& c) {
    const MonsterSlot& m = Clicked(c);
    if (RefusedTarget(FaceUp(m), "That Monster is illegal.", "Can't")) return;
    // The counters are the source's own: once it has left, there are none to pay with.
    const bool stands = PendingSourceStands();
    const int per = PendingKnown().param1;
    // To the nearest whole counter, a tie going to the even one (exact: a tie is k + 0.5).
    const int counters =
        per > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(m.CurrentAttack) / per)) : 0;
    if (!stands || PendingSource().MagicCounters < counters) {
        Announce(0, "You don't have enough Magic counters.", "Can't", platform::vbOKCancel);
        MarkSource({});
        return;
    }
    PendingSource().MagicCounters -= counters;
    DestroyMonster(kPlayer, c.slot);
    MarkSource({});
}

void DestroyOwnKept(OwnMonsterClickCall& c) {
    DestroyMonster(kPlayer, c.slot);
    CompletePendingEffect(false);
}

// Only a monster at least as strong as the source; a face-down one by its attack alone.
void DestroyOwnStronger(OwnMonsterClickCall& c) {
    const MonsterSlot& m = Clicked(c);
    const int strength = PendingKnown().attack;
    const bool fits = m.CurrentAttack >= strength || (FaceUp(m) && m.CurrentDefense >= strength);
    if (RefusedTarget(fits, "You can't choose that Monster.", "Can't")) return;
    DestroyMonster(kPlayer, c.slot);
    MarkSource({.used = true});
}

// The chosen monster carries out effect 1287 itself.
void ChosenMonstersEffect(OwnMonsterClickCall& c) {
    const MonsterSlot& m = Clicked(c);
    if (RefusedTarget(m.CardNumber == game().effects.PickResult2 && FaceUp(m),
                      "You can't choose that card.", "Can't"))
        return;
    // The last word is the card a negation shows: the clicked monster's card, not its zone.
    MonsterEffect(kPlayer, 1287_fx, c.slot, 0, m.CardNumber);
    CompletePendingEffect(false);
}

}  // namespace vantor::field_actions
