// Battle damage: the cards that cancel or reduce it, the dealing monster's own rules, the Life
// Points taken, and then everything that reacts to a monster having dealt battle damage.
#include <algorithm>
#include <limits>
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
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

struct DamageCall {
    int dealer = 0;
    int slot = 0;
    long long damage = 0;  // worked out wide; kept within a Life Point amount when dealt
    int attackingSide = 0;
    int otherSlot = 0;
    int receiver = 0;
    // The dealing monster and the receiver's monster in those zones as the damage step begins,
    // held by identity: the windows of the cards that cancel the damage, of a draw or of the Life
    // Points lost may take either away and bring another monster into its zone, which neither
    // deals this damage nor takes part in it. Nothing is held for an empty zone (zone 0 on a
    // direct attack).
    HeldMonster dealing;
    HeldMonster receiving;
};

// A held monster while it stands; once it has left, or where none was held, an empty record.
const MonsterSlot& Standing(const HeldMonster& held) {
    static const MonsterSlot kNone{};
    return held.Stands() ? MonsterAt(held.side, held.slot) : kNone;
}
const MonsterSlot& ReceiverMonster(const DamageCall& c) {
    return Standing(c.receiving);
}
const MonsterSlot& Dealing(const DamageCall& c) {
    return Standing(c.dealing);
}
// The dealing monster's zone while it stands there; 0 once it has left.
int DealerZone(const DamageCall& c) {
    return c.dealing.ZoneNow();
}
// The dealing monster held as the step began has left since: the damage is no longer its.
bool DealerLeft(const DamageCall& c) {
    return c.dealing.id != 0 && !c.dealing.Stands();
}
bool IsSetCard(const MagicTrapSlot& m) {
    return m.CardNumber > 0 && m.FaceDown == 1;
}

void AnnounceReceiversCard(const DamageCall& c, int card) {
    Announce(card, Whose(c.receiver) + "card is triggered!", "Effect");
}

// Draws n cards for the side; the answer is how many were drawn (a card of the other side may
// stop a draw).
int DrawAndCount(int side, int n) {
    const int before = DeckCount(side);
    DrawCards(side, n);
    return std::clamp(before - DeckCount(side), 0, n);
}

// The receiver's Set card (292, 703): the computer uses it, the player is asked; the dealer may
// answer. A negated card is destroyed, a standing one turns face up.
void ActivateReceiversSetCard(const DamageCall& c, int zone) {
    MagicTrapSlot& mt = MagicTrapAt(c.receiver, zone);
    const int card = mt.CardNumber;
    if (!CanActivateCard(c.receiver, Card(card).Class, zone)) return;
    if (c.receiver == kOpponent)
        Announce(card, "Your opponent activates this card!", "Effect");
    else if (!AskYesNo(card, "Would you like to activate this card?", "confirmation"))
        return;
    CheckTrapResponse(c.dealer, kRespondToTrap, 0);
    if (Duel().EffectNegated != 0) {
        DestroyMagicTrap(c.receiver, zone);
        return;
    }
    if (mt.CardNumber == card) mt.FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

// Whether the field card named by `card` (its number, or a card counting as it) is in play.
bool FieldCardIs(int card) {
    const int field = Duel().FieldCard.CardNo;
    return field > 0 && (field == card || Card(field).RulesName == card);
}

// --- Before the damage: the cards that cancel or reduce it --------------------------------------

// The receiver's hand card discarded to take no damage, only against the attacker's monster.
void Step1(DamageCall& c) {
    if (c.attackingSide != c.dealer) return;
    const PileRef hand = HandPile(c.receiver);
    for (int i = 1; i <= hand.Count() && c.damage > 0; ++i) {
        const int card = hand[i];
        if (Card(card).EffectCode != 131_fx) continue;
        const HeldCard held = HoldCard({c.receiver, PileKind::Hand, i});
        const std::string name = Card(card).Name;
        if (c.receiver == kOpponent) {
            Announce(card, "Your opponent discards a [" + name + "]!", "Effect");
        } else if (!AskYesNo(
                       card,
                       "You have a [" + name + "] in your hand.  Would you like to discard it now?",
                       "Effect")) {
            continue;
        }
        // Gone from the hand while it was offered: nothing discarded, the damage stands.
        if (!MoveCard(held, {c.receiver, Landing::Cemetery})) continue;
        c.damage = 0;
    }
}

// The receiver's cancelling cards, and the field card guarding its monster's type.
void Step2(DamageCall& c) {
    if (c.damage <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (IsSetCard(m) && m.EffectCode == 292_fx && FieldCardIs(m.Param1))
            ActivateReceiversSetCard(c, z);
    }
    // Every face-up 292 speaks before any 859, whichever zones they stand in.
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m) || m.EffectCode != 292_fx) continue;
        AnnounceReceiversCard(c, m.CardNumber);
        c.damage = 0;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m) || m.EffectCode != 859_fx || CountMonsters(c.receiver) <= 0) continue;
        AnnounceReceiversCard(c, m.CardNumber);
        c.damage = 0;
    }
    const FieldCardSlot& field = Duel().FieldCard;
    if (field.CardNo > 0 && field.EffectCode == 792_fx &&
        field.Param1 == ReceiverMonster(c).SubType) {
        Announce(field.CardNo, "The Field card is activated!", "Effect");
        c.damage = 0;
    }
}

// The receiver's reducing cards; 1055 takes off more for every instant-win piece in the hand.
void Step3(DamageCall& c) {
    if (c.damage <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (IsSetCard(m) && m.EffectCode == 703_fx) ActivateReceiversSetCard(c, z);
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m) || m.EffectCode != 703_fx) continue;
        AnnounceReceiversCard(c, m.CardNumber);
        c.damage -= m.Param1;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!FaceUp(m) || m.EffectCode != 1055_fx) continue;
        AnnounceReceiversCard(c, m.CardNumber);
        const PileRef hand = HandPile(c.receiver);
        long long pieces = 0;
        for (int i = 1; i <= hand.Count(); ++i) {
            if (!IsOmbrakPiece(hand[i])) continue;
            ++pieces;
            if (c.receiver == kOpponent)
                Announce(hand[i], "Your opponent reveals this card!", "Effect");
        }
        c.damage -= pieces * m.Param1;
    }
}

// The player's draw card for a piercing monster against a defender: draw, then discard half.
void Step4(DamageCall& c) {
    if (c.dealer != kPlayer) return;
    const MonsterSlot& defender = ReceiverMonster(c);
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(kPlayer, z);
        if (!FaceUp(m) || m.EffectCode != 977_fx) continue;
        if (DealerZone(c) == 0 || !HasPiercing(kPlayer, DealerZone(c)) ||
            defender.CardNumber == 0 || defender.Position != 1 || Dealing(c).CardNumber != m.Param3)
            continue;
        Announce(m.CardNumber, "Your card's effect is triggered!", "Triggered Effect");
        const int drawn = DrawAndCount(kPlayer, m.Param4);
        const int discards = HalfToEven(drawn);
        for (int i = 0; i < discards; ++i) {
            if (HandCount(kPlayer) <= 0) continue;
            const OwnCodeArmed armed(977_fx);
            ShowDiscardFormForCost();
        }
    }
}

// The dealing monster whose damage costs discards: no discards, no damage.
void Step5(DamageCall& c) {
    const MonsterSlot& m = Dealing(c);
    if (m.EffectCode != 674_fx) return;
    const int cost = m.Param1;
    if (c.dealer == kPlayer) {
        if (HandCount(kPlayer) < cost ||
            !AskYesNo(m.CardNumber, "Would you like to activate this card's effect?",
                      "Confirmation")) {
            c.damage = 0;
            return;
        }
        const OwnCodeArmed armed(674_fx);
        for (int i = 0; i < cost; ++i) ShowDiscardFormForCost();
        return;
    }
    if (HandCount(kOpponent) < cost || c.damage < 500) {
        c.damage = 0;
        return;
    }
    Announce(m.CardNumber, "Your opponent activates this card's effect.", "Effect");
    const OwnCodeArmed armed(674_fx);
    int n = cost;
    OppDiscardCards(n);
}

// The receiver's field card that has gathered enough counters.
void Step6(DamageCall& c) {
    const FieldCardSlot& field = Duel().FieldCard;
    const int owner = c.receiver == kPlayer ? 1 : 0;
    if (field.CardNo > 0 && field.EffectCode == 1322_fx && field.Owner == owner &&
        field.Counters >= field.Param1)
        c.damage = 0;
}

// --- The damage ---------------------------------------------------------------------------------

// The dealing monster's own rules and the receiver's blocks.
void Step8(DamageCall& c) {
    const DuelState& d = Duel();
    const MonsterSlot& m = Dealing(c);
    const bool direct = d.Battle.DirectAttack == -1;
    const int code = m.EffectCode;
    if (code == 491_fx || code == 598_fx) c.damage = HalfToEven(c.damage);
    if (code == 782_fx && direct) c.damage *= 2;
    if ((code == 1347_fx || code == 1391_fx || code == 1407_fx) && direct && m.EffectUsed == 1)
        c.damage = Card(m.CardNumber).Attack;
    if (code == 1039_fx) c.damage = 0;
    if (c.dealer == kPlayer && m.EffectArmed == -1) c.damage = 0;
    if (OfSide(c.receiver, d.NoBattleDamageA, d.NoBattleDamageB) == -1) c.damage = 0;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(c.receiver, z);
        if (FaceUp(e) && e.EffectCode == 1012_fx && c.receiving.Stands() &&
            BoundTo(e, c.receiver, c.otherSlot))
            c.damage = 0;
    }
    if (OfSide(c.receiver, d.PlayerBattleDamageBlock, d.OppBattleDamageBlock) == -1 ||
        OfSide(c.receiver, d.PlayerDamageShield, d.OppDamageShield) == -1)
        c.damage = 0;
}

// The damage is dealt, turned back on the dealer by a 473 monster in the battle.
void Step9(DamageCall& c) {
    const int amount =
        static_cast<int>(std::clamp<long long>(c.damage, 0, std::numeric_limits<short>::max()));
    c.damage = amount;
    const bool turned =
        ReceiverMonster(c).CardNumber > 0 && ReceiverMonster(c).EffectCode == 473_fx;
    InflictDamage(turned ? c.dealer : c.receiver, amount,
                  {.source = c.dealer, .unpreventable = true});
}

// --- After the damage ----------------------------------------------------------------------------

// The dealing monster's own effect.
void After1(const DamageCall& c) {
    const auto handler = battle::AfterDamageTable().For(c.dealer, Dealing(c).EffectCode);
    if (handler == nullptr) return;
    battle::BattleDamageCall call{.side = c.dealer,
                                  .slot = c.slot,
                                  .damage = static_cast<int>(c.damage),
                                  .attackingSide = c.attackingSide,
                                  .otherSlot = c.otherSlot};
    handler(call);
}

// The computer's draw card for a piercing monster against a defender: draw, then discard half.
void After2(const DamageCall& c) {
    if (c.dealer != kOpponent) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(kOpponent, z);
        if (!FaceUp(m) || m.EffectCode != 977_fx) continue;
        const MonsterSlot& defender = ReceiverMonster(c);
        if (DealerZone(c) == 0 || !HasPiercing(kOpponent, DealerZone(c)) ||
            defender.CardNumber == 0 || defender.Position != 1 || Dealing(c).CardNumber != m.Param3)
            continue;
        Announce(m.CardNumber, "Your opponent's card's effect is triggered!", "Triggered Effect");
        int discards = HalfToEven(DrawAndCount(kOpponent, m.Param4));
        OppDiscardCards(discards);
    }
}

// The dealer's equipment that gains the damage back.
void After3(const DamageCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.dealer, z);
        if (!FaceUp(m) || m.EffectCode != 608_fx || DealerZone(c) == 0 ||
            !BoundTo(m, c.dealer, c.slot))
            continue;
        Announce(m.CardNumber, CardTriggered(c.dealer), "Triggered Effect");
        GainLifePoints(c.dealer, static_cast<int>(c.damage));
    }
}

// The dealer's burn card for monsters of one Sub-Type.
void After4(const DamageCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.dealer, z);
        if (!FaceUp(m) || m.EffectCode != 974_fx || DealerZone(c) == 0 ||
            m.Param1 != Dealing(c).SubType)
            continue;
        Announce(m.CardNumber, Whose(c.dealer) + "card is triggered!", "Triggered Effect");
        InflictDamage(c.receiver, m.Param2, {.source = c.dealer});
    }
}

void AnnounceGain(const DamageCall& c, int card) {
    const std::string amount = std::to_string(c.damage);
    Announce(card,
             SideText(c.dealer, "You gain ", "Your opponent gains ") + amount + " Life Points!",
             "Effect");
}

// The dealer's card in a zone that gains the damage back (157).
void GainFromZone(const DamageCall& c, int zone) {
    const MagicTrapSlot& m = MagicTrapAt(c.dealer, zone);
    const int card = m.CardNumber;
    if (!CanActivateCard(c.dealer, Card(card).Class, zone) ||
        IsEffectOnField(c.receiver, 769_fx, kZoneMonsters))
        return;
    if (c.dealer == kPlayer) {
        if (!AskYesNo(card, "You have this card Set.  Would you like to activate it now?",
                      "Confirmation"))
            return;
    } else {
        Announce(card, "Your opponent activates this card!", "Confirmation");
    }
    CheckTrapResponse(c.receiver, Card(card).Class, 0);
    if (Duel().EffectNegated == 0) {
        GainLifePoints(c.dealer, static_cast<int>(c.damage));
        AnnounceGain(c, card);
    }
    DestroyMagicTrap(c.dealer, zone);
}

// The dealer's Magic/Trap cards, Set or face up, that react to the damage.
void After5(const DamageCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.dealer, z);
        if (m.CardNumber == 0) continue;
        if (m.EffectCode == 157_fx) {
            GainFromZone(c, z);
        } else if (m.EffectCode == 247_fx || m.EffectCode == 768_fx) {
            if (CanActivateCard(c.dealer, Card(m.CardNumber).Class, z))
                TriggerSetCards(c.dealer, m.EffectCode, 0, SetOffer::First);
        }
    }
}

// Every monster card of a pile is removed from the game; a removal closes the gap, so the same
// position is looked at again.
void RemoveMonsterCards(int side, PileKind kind) {
    const PileRef pile = PileOf(side, kind);
    for (int i = 1; i <= pile.Count();) {
        if (Card(pile[i]).Class != kClassMonster ||
            !MoveCard(pile[i], {side, kind, i}, {side, Landing::Removed}))
            ++i;
    }
}

// The receiver's Set card answering a large damage: the monster cards of both decks and both
// Cemeteries leave the game.
void After6(const DamageCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& m = MagicTrapAt(c.receiver, z);
        if (!IsSetCard(m) || m.EffectCode != 869_fx) continue;
        const int card = m.CardNumber;
        if (!CanActivateCard(c.receiver, Card(card).Class, z) || c.damage < m.Param1) continue;
        if (c.receiver == kOpponent)
            Announce(card, "Your opponent activates this card!", "Card Activation");
        else if (!AskYesNo(card, "Would you like to activate this card?", "Confirmation"))
            continue;
        CheckTrapResponse(c.dealer, Card(card).Class, 0);
        if (Duel().EffectNegated == 0) {
            for (int side : {c.dealer, c.receiver}) {
                RemoveMonsterCards(side, PileKind::Deck);
                RemoveMonsterCards(side, PileKind::Cemetery);
            }
        }
        DestroyMagicTrap(c.receiver, z);
    }
}

// The attacker's hand cards that gain the damage back; each used card goes to the Cemetery and
// the card moving into its place is looked at next.
void After7(const DamageCall& c) {
    if (c.attackingSide != c.dealer) return;
    const PileRef hand = HandPile(c.dealer);
    for (int i = 1; i <= hand.Count();) {
        const HeldCard held = HoldCard({c.dealer, PileKind::Hand, i});
        const int card = held.card;
        if (Card(card).EffectCode != 157_fx || !CanActivateCard(c.dealer, Card(card).Class, 0)) {
            ++i;
            continue;
        }
        if (c.dealer == kPlayer) {
            if (!AskYesNo(card,
                          "You have this card in your hand.  Would you like to activate it now?",
                          "Confirmation")) {
                ++i;
                continue;
            }
        } else {
            Announce(card, "Your opponent activates this card from hand!", "Effect");
        }
        CheckTrapResponse(c.receiver, Card(card).Class, 0);
        if (Duel().EffectNegated == 0) {
            GainLifePoints(c.dealer, static_cast<int>(c.damage));
            AnnounceGain(c, card);
        }
        // The answer may have moved the hand or taken the card: the used copy itself goes, and
        // a copy of it behind it is another card, looked at in its turn.
        MoveCard(held, {c.dealer, Landing::Cemetery});
    }
}

using DamageStep = void (*)(DamageCall&);
using AfterStep = void (*)(const DamageCall&);

}  // namespace

namespace {

void DealBattleDamage(int damagingSide, int damagingSlot, const HeldMonster& dealing, int amount,
                      int attackingSide, int targetSlot) {
    const int receiver = OtherSide(damagingSide);
    DamageCall c{.dealer = damagingSide,
                 .slot = damagingSlot,
                 .damage = amount,
                 .attackingSide = attackingSide,
                 .otherSlot = targetSlot,
                 .receiver = receiver,
                 .dealing = dealing,
                 .receiving = HoldMonster(receiver, targetSlot)};
    // A dealing monster that leaves in a window before the damage deals none, and a monster
    // brought into its zone deals none in its place.
    for (DamageStep step : {&Step1, &Step2, &Step3, &Step4, &Step5, &Step6}) {
        step(c);
        if (DealerLeft(c)) return;
    }
    // Cancelled or reduced away: no Life Points are lost and nothing reacts.
    if (c.damage <= 0) return;
    Step8(c);
    Step9(c);
    for (AfterStep step : {&After1, &After2, &After3, &After4, &After5, &After6, &After7}) {
        step(c);
    }
}

}  // namespace

void BattleDamageTriggers(int damagingSide, int damagingSlot, int amount, int attackingSide,
                          int targetSlot) {
    if (!IsSide(damagingSide) || damagingSlot < 1 || damagingSlot > 5) return;
    DealBattleDamage(damagingSide, damagingSlot, HoldMonster(damagingSide, damagingSlot), amount,
                     attackingSide, targetSlot);
}

void BattleDamageTriggers(const HeldMonster& dealer, int amount, int attackingSide,
                          int targetSlot) {
    if (dealer.card == 0 || !dealer.Stands()) return;
    DealBattleDamage(dealer.side, dealer.slot, dealer, amount, attackingSide, targetSlot);
}

}  // namespace vantor
