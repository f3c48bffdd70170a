// The on-summon effects of codes 780-1568, the player's and the computer's.
#include <algorithm>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/battle/battle.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_arms.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor::summoning {

namespace {

using battle::AddTo;

constexpr const char* kCardActivated = "Your opponent's card's effect is activated!";

bool TargetablePlayerMonster(int zone) {
    return Occupied(MonsterAt(kPlayer, zone)) &&
           CanTargetMonster(kPlayer, zone, kClassMonster, kOpponent);
}

// Takes the card out of its pile first, so that an answered placement sends it to the
// Cemetery instead of leaving a second copy behind; then places it in the position the
// computer picks.
void SummonFromCemetery(int side, int position, int card, int owner = kOwnedBySide) {
    RemoveFromCemetery(side, position);
    const int pos = ChooseDefenseMode(kOpponent, card);
    PlaceMonster(kOpponent, card, {.position = pos, .owner = owner});
}

// --- The computer's column ----------------------------------------------------------------------

void Opp780(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    int side = kPlayer;
    int zone = FirstZone(TargetablePlayerMonster);
    if (zone == 0) {
        side = kOpponent;
        zone = FirstZone([](int z) {
            return Occupied(MonsterAt(kOpponent, z)) &&
                   CanTargetMonster(kOpponent, z, kClassMonster, kOpponent);
        });
    }
    // No monster may be targeted: nothing is chosen rather than a choice without end.
    if (zone == 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    Announce(ShownMonster(side, zone),
             side == kPlayer ? "Your opponent chooses this card of yours."
                             : "Your opponent chooses this card.",
             "Effect");
    DestroyMonster(side, zone, 0);
}

void Opp801(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const FieldCardSlot& f = Duel().FieldCard;
    if (c.summonKind != 6 || f.CardNo <= 0 || f.CardNo != r.Param1 || f.Owner != 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    for (int n = std::min(r.Param3, HandCount(kPlayer)); n > 0 && HandCount(kPlayer) > 0; --n) {
        const int at = RandomPosition(HandCount(kPlayer));
        Announce(Duel().PlayerHand[at], "You discard this card.", "Effect");
        SendHandCardToCemetery(kPlayer, at);
    }
}

void Opp849(OnSummonCall& c) {
    if (c.summonKind != 7 || CountMagicTraps(kPlayer) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    for (int n = std::min(Rec(c).Param1, CountMagicTraps(kPlayer)); n > 0 && !DuelIsOver(); --n) {
        const int zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        if (zone == 0) break;  // nothing left to choose
        Announce(MagicTrapAt(kPlayer, zone).CardNumber, "Your opponent chooses this card of yours.",
                 "Effect");
        DestroyMagicTrap(kPlayer, zone);
    }
}

void Opp864(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (!KindIn(c, {3, 6}) || !Holds(c) || r.Param3 >= Duel().OppLP ||
        !CanAttack(kOpponent, c.slot))
        return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    PayLifeCost(kOpponent, r.Param3);
    if (Holds(c)) AddTo(New(c).TurnAttackBonus, r.Param4);
    RefreshBoard(1, 0);
}

void Opp879(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    if (Duel().PlayerBattleSkips == 0) Duel().PlayerBattleSkips = 1;
}

void Opp893(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || HandCount(kPlayer) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    for (int n = std::min(r.Param1, HandCount(kPlayer)); n > 0 && HandCount(kPlayer) > 0; --n) {
        if (DuelIsOver()) return;
        const int at = RandomPosition(HandCount(kPlayer));
        const int card = Duel().PlayerHand[at];
        Announce(card, "You discard this card!", "Effect");
        const long long damage = Card(card).Class == kClassMonster
                                     ? static_cast<long long>(r.Param2) * Card(card).Level
                                     : 0;
        DiscardFromHand(kPlayer, at, 2, 2);
        if (damage > 0) {
            Announce(0, "You receive " + std::to_string(damage) + " damage.", "Damage");
            InflictDamage(kPlayer, static_cast<int>(std::min<long long>(damage, 1 << 30)),
                          {.source = kOpponent, .unpreventable = true});
        }
    }
}

void OppCounters(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    New(c).Counters = Rec(c).Param1;
}

void Opp897(OnSummonCall& c) {
    if (!KindIn(c, {0, 1}) || Duel().Summoning.AltSummonFlag != -1 || !Holds(c)) return;
    MonsterSlot& m = New(c);
    m.BaseAttack = HalfToEven(m.BaseAttack);
    m.BaseDefense = HalfToEven(m.BaseDefense);
    RefreshBoard(1, 0);
}

void Opp925(OnSummonCall& c) {
    if (c.summonKind < 1 || CemeteryCount(kOpponent) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int n = Rec(c).Param1; n > 0 && cemetery.Count() > 0; --n) {
        const int at = RandomPosition(cemetery.Count());
        const int card = cemetery[at];
        Announce(card, "This card is put into your opponent's hand.", "Effect");
        if (!HandPile(kOpponent).Append(card)) break;  // a full hand keeps the rest
        RemoveFromCemetery(kOpponent, at);
    }
}

void Opp932(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    const int card = Rec(c).Param1;
    const int at = LastExact(DeckPile(kOpponent), card);
    if (at == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    Announce(card, "This card is put into your opponent's hand.", "Effect");
    RemoveFromDeck(kOpponent, at, 0);
    AddCardToHand(kOpponent, card, 0);
    ShuffleDeck(kOpponent);
}

void Opp951(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    for (int side : {kPlayer, kOpponent})
        for (int z = 1; z <= 5 && !DuelIsOver(); ++z)
            if (Occupied(MagicTrapAt(side, z))) DestroyMagicTrap(side, z);
}

void Opp955(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const auto downMonster = [](int side) {
        return FirstZone([side](int z) {
            return Occupied(MonsterAt(side, z)) && MonsterAt(side, z).FaceDown == 1;
        });
    };
    const auto downCard = [](int side) {
        return FirstZone([side](int z) {
            return Occupied(MagicTrapAt(side, z)) && MagicTrapAt(side, z).FaceDown == 1;
        });
    };
    const int playerMonster = downMonster(kPlayer), playerCard = downCard(kPlayer);
    const int ownCard = downCard(kOpponent), ownMonster = downMonster(kOpponent);
    if (playerMonster + playerCard + ownCard + ownMonster == 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    if (playerMonster > 0) {
        Announce(MonsterAt(kPlayer, playerMonster).CardNumber,
                 "Your opponent destroys this card of yours.", "Effect");
        DestroyMonster(kPlayer, playerMonster, 0);
    } else if (playerCard > 0) {
        Announce(MagicTrapAt(kPlayer, playerCard).CardNumber,
                 "Your opponent destroys this card of yours.", "Effect");
        DestroyMagicTrap(kPlayer, playerCard);
    } else if (ownCard > 0) {
        Announce(-1, "Your opponent destroys this Magic/Trap card of his or hers.", "Effect");
        DestroyMagicTrap(kOpponent, ownCard);
    } else {
        Announce(-1, "Your opponent destroys this card of his or hers.", "Effect");
        DestroyMonster(kOpponent, ownMonster, 0);
    }
}

void Opp960(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const int subType = Rec(c).Param2;
    const PileRef cemetery = CemeteryPile(kOpponent);
    const auto last = [&] {
        int at = 0;
        for (int i = 1; i <= cemetery.Count(); ++i)
            if (Card(cemetery[i]).SubType == subType) at = i;
        return at;
    };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).SubType == subType ? 1 : 0;
    n = std::min(n, Duel().EffectAmount);
    if (n <= 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    for (; n > 0; --n) {
        const int at = last();
        if (at == 0) break;
        const int card = cemetery[at];
        Announce(card, "Your opponent chooses this card.", "Effect");
        RemoveFromCemetery(kOpponent, at);
        AddCardToHand(kOpponent, card, 0);
    }
}

void Opp967(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    int n = 0;
    for (int z = 1; z <= 5; ++z) n += TargetablePlayerMonster(z) ? 1 : 0;
    if (n == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    for (n = std::min(n, Rec(c).Param1); n > 0 && !DuelIsOver(); --n) {
        const int zone = FirstZone(TargetablePlayerMonster);
        if (zone == 0) break;
        Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.",
                 "Effect");
        ReturnMonsterToHand(kPlayer, zone);
    }
}

void Opp989(OnSummonCall& c) {
    if (c.summonKind != 6 || !Holds(c)) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    AddTo(New(c).BaseAttack, New(c).Param1);
    RefreshBoard(1, 0);
}

void Opp1009(OnSummonCall& c) {
    if (c.summonKind < 1 || CountMonsters(kOpponent) != 1 || CountMagicTraps(kOpponent) != 0)
        return;
    Announce(c.cardNo, "Your oponent's Monster's effect is triggered!", "Triggered Effect");
    DrawCards(kOpponent, Rec(c).Param1);
}

void Opp1029(OnSummonCall& c) {
    if (c.summonKind <= 0) return;
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i) {
        if (!IsOmbrakPiece(hand[i])) continue;
        Announce(c.cardNo, kActivatesCard, "Effect Activation");
        Announce(hand[i], "Your opponent discards this card.", "Effect");
        RemoveFromHand(kOpponent, i, kToCemetery);
        if (Holds(c)) AddTo(New(c).BaseAttack, Rec(c).Param1);
        RefreshBoard(1, 0);
        return;
    }
}

void Opp1061(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || IsCemeteryRemovalBlocked(kOpponent, 1061_fx)) return;
    const PileRef cemetery = CemeteryPile(kOpponent);
    const auto fits = [&](int card) {
        return Card(card).Class == kClassMonster && Card(card).MainType == r.Param1;
    };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += fits(cemetery[i]) ? 1 : 0;
    n = std::min({n, r.Param2, CountMagicTraps(kPlayer)});
    if (n <= 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    int removed = 0;
    for (int i = 1; i <= cemetery.Count() && removed < n;) {
        if (!fits(cemetery[i])) {
            ++i;
            continue;
        }
        Announce(cemetery[i], "Your opponent removes this card from the game!", "Effect");
        RemoveCemeteryCardFromGame(kOpponent, i);
        ++removed;
    }
    for (; removed > 0 && !DuelIsOver(); --removed) {
        const int zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        const int own = FirstZone([](int z) { return Occupied(MagicTrapAt(kOpponent, z)); });
        if (zone > 0) {
            Announce(MagicTrapAt(kPlayer, zone).CardNumber,
                     "Your opponent destroys this card of yours!", "Effect");
            DestroyMagicTrap(kPlayer, zone);
        } else if (Duel().FieldCard.CardNo > 0) {
            Announce(Duel().FieldCard.CardNo, "Your opponent destroys the Field card!", "Effect");
            DestroyMagicTrap(0, kFieldCardSlot);
        } else if (own > 0) {
            Announce(ShownMagicTrap(kOpponent, own),
                     "Your opponent destroys this card in his or her Magic/Trap Zone!", "Effect");
            DestroyMagicTrap(kOpponent, own);
        } else {
            break;
        }
    }
}

void Opp1072(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || CountMonsters(kOpponent) >= 5) return;
    const int subType = Rec(c).Param1;
    int side = 0, at = 0, best = 0;
    for (int s : {kOpponent, kPlayer}) {
        const PileRef cemetery = CemeteryPile(s);
        for (int i = 1; i <= cemetery.Count(); ++i) {
            const CardRecord& r = Card(cemetery[i]);
            if (r.Class != kClassMonster || r.SubType != subType) continue;
            if (at == 0 || r.Attack > best) side = s, at = i, best = r.Attack;
        }
    }
    if (at == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    const int card = CemeteryPile(side)[at];
    Announce(card,
             side == kPlayer ? "Your opponent chooses this card from your Cemetery."
                             : "Your opponent chooses this card from his or her Cemetery.",
             "Effect");
    SummonFromCemetery(side, at, card, side == kPlayer ? kOwnedByOtherSide : kOwnedBySide);
}

void Opp1077(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    switch (Duel().ResponseEvent) {
        case 1: {
            if (CountMonsters(kOpponent) >= 5) return;
            const PileRef cemetery = CemeteryPile(kOpponent);
            int at = 0;
            for (int i = 1; i <= cemetery.Count(); ++i) {
                const int card = cemetery[i];
                if (Card(card).Class != kClassMonster || !CanSpecialSummon(kOpponent, card))
                    continue;
                if (at == 0 || Card(card).Attack > Card(cemetery[at]).Attack) at = i;
            }
            if (at == 0) return;
            const int card = cemetery[at];
            Announce(c.cardNo, kActivatesCard, "Effect Activation");
            Announce(card, "Your opponent Special Summon this card!", "Special Summon");
            SummonFromCemetery(kOpponent, at, card);
            return;
        }
        case 2:
            Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
            InflictDamage(kPlayer, Rec(c).Param1, {.source = kOpponent});
            return;
        case 3: {
            int monster = 0, card = 0;
            for (int z = 1; z <= 5; ++z) {
                if (TargetablePlayerMonster(z)) monster = z;
                if (Occupied(MagicTrapAt(kPlayer, z))) card = z;
            }
            if (monster == 0 && card == 0) return;
            Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
            if (monster > 0) {
                Announce(ShownMonster(kPlayer, monster),
                         "Your opponent chooses this Monster of yours.", "Effect");
                DestroyMonster(kPlayer, monster, 0);
            } else {
                Announce(MagicTrapAt(kPlayer, card).CardNumber,
                         "Your opponent chooses this Magic/Trap card of yours.", "Effect");
                DestroyMagicTrap(kPlayer, card);
            }
            return;
        }
        default:
            return;
    }
}

// A copy found by the card's rules name is itself what is placed.
void SummonCopy(int card) {
    const int position = ChooseDefenseMode(kOpponent, card);
    PlaceMonster(kOpponent, card, {.position = position});
}

void Opp1124(OnSummonCall& c) {
    if (c.summonKind != 7 || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const int named = m.Param1;
    const int counted = m.Param2;
    Announce(m.CardNumber, kMonsterTriggered, "Triggered Effect");
    int n = 0;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) n += cemetery[i] == counted && counted > 0 ? 1 : 0;
    if (n == 0) {
        Announce(0, "You opponet has no legal cards in his or her Cemetery.", "Can't");
        return;
    }
    while (n > 0 && !DuelIsOver()) {
        const int h = CountMonsters(kOpponent) < 5 ? FindInHand(kOpponent, named) : 0;
        if (h > 0) {
            const int card = Duel().OppHand[h];
            Announce(card, "Your opponent Special Summons this card from his or her hand!",
                     "Special Summon");
            RemoveFromHand(kOpponent, h, 0);
            SummonCopy(card);
            --n;
        }
        const int d = CountMonsters(kOpponent) < 5 ? FindInDeck(kOpponent, named) : 0;
        if (d > 0) {
            const int card = Duel().OppDeck[d];
            Announce(card, "Your opponent Special Summons this card from your his or her deck!",
                     "Special Summon");
            RemoveFromDeck(kOpponent, d, 0);
            SummonCopy(card);
            --n;
        } else {
            Announce(0, "Your opponent has no legal cards in his or her hand and/or deck.",
                     "Can't");
            n = 0;
        }
        ShuffleDeck(kOpponent);
        if (CountMonsters(kOpponent) >= 5) n = 0;
    }
}

void Opp1149(OnSummonCall& c) {
    if (!Holds(c) || New(c).Position != kAttackPosition) return;
    Announce(ShownMonster(kOpponent, c.slot), "Your opponent's Monster's Effect is triggered!",
             "Triggered Effect");
    New(c).Position = kDefencePosition;
    RefreshBoard(1, 0);
}

void Opp1205(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const int cls = m.Param2;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).Class == cls ? 1 : 0;
    n = std::min(n, m.Param1);
    if (n <= 0) return;
    Announce(m.CardNumber, kActivatesCard, "Triggered Effect");
    DuelState& d = Duel();
    game().effects.PickResult2 = cls;
    d.EffectAmount = 0;
    for (int i = 1; i <= cemetery.Count() && d.EffectAmount < n;) {
        if (Card(cemetery[i]).Class != cls) {
            ++i;
            continue;
        }
        Announce(cemetery[i], "Your opponent removes this card in your Cemetery from the game!",
                 "Effect");
        RemoveCemeteryCardFromGame(kPlayer, i);
        ++d.EffectAmount;
    }
    if (!Holds(c)) return;
    AddTo(New(c).BaseAttack, static_cast<long long>(New(c).Param3) * d.EffectAmount);
    RefreshBoard(1, 0);
}

void Opp1222(OnSummonCall& c) {
    if (c.summonKind != 3 || CountMonsters(kOpponent) >= 5) return;
    const int card = c.cardNo;
    int p = LastExact(DeckPile(kOpponent), card);
    if (p < 1) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    Announce(Holds(c) ? New(c).CardNumber : card, kActivatesCard, "Triggered Effect");
    while (p > 0 && !DuelIsOver()) {
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        RemoveFromDeck(kOpponent, p, 0);
        SummonCopy(card);
        if (CountMonsters(kOpponent) > 4) break;
        p = LastExact(DeckPile(kOpponent), card);
    }
    ShuffleDeck(kOpponent);
}

void Opp1265(OnSummonCall& c) {
    if (c.summonKind != 1 || CountMonsters(kOpponent) != 1 || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const std::string keyword = m.TextParam1;
    const int self = m.Param1;
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i) {
        const int card = hand[i];
        if (!NameContains(Card(card), keyword) || card == self ||
            !CanSpecialSummon(kOpponent, card))
            continue;
        Announce(m.CardNumber, kActivatesCard, "Triggered Effect");
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        RemoveFromHand(kOpponent, i, 0);
        SummonCopy(card);
        return;
    }
}

void Opp1281(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    const std::string keyword = Holds(c) ? New(c).TextParam1 : Rec(c).TextParam1;
    const int most = Holds(c) ? New(c).Param2 : Rec(c).Param2;
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (!Occupied(m)) continue;
        if (m.FaceDown != 0 || !NameContains(Card(m.CardNumber), keyword))
            DestroyMonster(kOpponent, z, 0);
    }
    const PileRef cemetery = CemeteryPile(kOpponent);
    const auto fits = [&](int card) {
        return Card(card).Class == kClassMonster && NameContains(Card(card), keyword);
    };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += fits(cemetery[i]) ? 1 : 0;
    n = std::min({n, most, 5 - CountMonsters(kOpponent)});
    for (; n > 0 && !DuelIsOver() && CountMonsters(kOpponent) < 5; --n) {
        int at = 0;
        for (int i = 1; i <= cemetery.Count(); ++i)
            if (fits(cemetery[i])) at = i;
        if (at == 0) break;
        const int card = cemetery[at];
        Announce(card, "Your opponent Special Summons this card from his or her Cemetery!",
                 "Special Summon");
        SummonFromCemetery(kOpponent, at, card);
    }
    Duel().OppSummonKeyword = keyword;
}

void Opp1284(OnSummonCall& c) {
    if (c.summonKind != 7 || !Holds(c)) return;
    const int cls = New(c).Param1;
    Announce(New(c).CardNumber, kMonsterTriggered, "Triggered Effect");
    for (int side : {kPlayer, kOpponent})
        for (int z = 1; z <= 5 && !DuelIsOver(); ++z)
            if (FaceUp(MagicTrapAt(side, z)) && Card(MagicTrapAt(side, z).CardNumber).Class == cls)
                DestroyMagicTrap(side, z);
}

void Opp1290(OnSummonCall& c) {
    if (Holds(c)) New(c).SendAtEndTurn = 1;
}

void Opp1291(OnSummonCall& c) {
    DuelState& d = Duel();
    if (d.PendingEffect.ArmedCode != 1291_fx) return;
    if (Holds(c)) New(c).SendAtEndTurn = 1;
    d.PendingEffect.ArmedCode = 0;
}

void Opp1292(OnSummonCall& c) {
    DuelState& d = Duel();
    if (d.Summoning.SummonScratch != 1292_fx) return;
    if (Holds(c)) New(c).SendAtEndTurn = 1;
    d.Summoning.SummonScratch = 0;
}

void Opp1299(OnSummonCall& c) {
    int& left = game().effects.PickResult2;
    left = std::min(left, CountMonsters(kPlayer) + CountMagicTraps(kPlayer));
    if (left < 1) return;
    Announce(Holds(c) ? ShownMonster(kOpponent, c.slot) : c.cardNo, kMonsterTriggered,
             "Triggered Effect");
    const FieldCardSlot& f = Duel().FieldCard;
    for (; left > 0 && !DuelIsOver(); --left) {
        int zone = FirstZone(TargetablePlayerMonster);
        if (zone > 0) {
            Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.",
                     "Effect");
            DestroyMonster(kPlayer, zone, 0);
            continue;
        }
        zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        if (zone == 0 && f.CardNo > 0 && f.Owner == 1) zone = kFieldCardSlot;
        if (zone == 0) {
            left = 0;  // nothing of the player's left to choose
            break;
        }
        Announce(zone == kFieldCardSlot ? f.CardNo : MagicTrapAt(kPlayer, zone).CardNumber,
                 "Your opponent chooses this card of yours.", "Effect");
        DestroyMagicTrap(kPlayer, zone);
    }
}

void Opp1310(OnSummonCall& c) {
    if (c.summonKind != 3) return;
    bool revivable = false;
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i)
        revivable = revivable || CanSpecialSummon(kPlayer, cemetery[i]);
    if (!revivable) return;
    int zone = 0;
    for (int z = 1; z <= 5; ++z) {
        if (!TargetablePlayerMonster(z) || MonsterAt(kPlayer, z).CurrentAttack <= 0) continue;
        if (zone == 0 ||
            MonsterAt(kPlayer, z).CurrentAttack > MonsterAt(kPlayer, zone).CurrentAttack)
            zone = z;
    }
    // Every targetable monster at 0 ATK: none is chosen rather than a choice without end.
    if (zone == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.", "Effect");
    SecondStage(c, kPlayer, zone, 0);
}

void Opp1341(OnSummonCall& c) {
    if (c.summonKind == 6) Duel().OppStandbyCard = c.cardNo;
}

void Opp1403(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    SecondStage(c, 0, 0, 0);
}

void Opp1406(OnSummonCall& c) {
    const bool kind = Rec(c).EffectCode == 1430_fx ? c.summonKind == 4 : c.summonKind == 1;
    if (!kind) return;
    const CardRecord& r = Rec(c);
    const PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& k = Card(cemetery[i]);
        if (k.SubType != r.Param2 || k.Level > r.Param1 || k.Attack <= 0) continue;
        if (at == 0 || k.Attack > Card(cemetery[at]).Attack) at = i;
    }
    if (at == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    Announce(cemetery[at], "Your opponent chooses this card.", "Effect");
    SecondStage(c, kOpponent, at, 0);
}

}  // namespace

// LEAST FORM: no row yet for 1147
FxRange<OnSummonHandler> OnSummonCodes0780To1568() {
    return {"on-summon effects 780-1568",
            780_fx,
            1568_fx,
            {
                {780_fx, nullptr, &Opp780},       {801_fx, nullptr, &Opp801},
                {849_fx, nullptr, &Opp849},       {864_fx, nullptr, &Opp864},
                {879_fx, nullptr, &Opp879},       {893_fx, nullptr, &Opp893},
                {896_fx, nullptr, &OppCounters},  {897_fx, nullptr, &Opp897},
                {925_fx, nullptr, &Opp925},       {932_fx, nullptr, &Opp932},
                {951_fx, nullptr, &Opp951},       {955_fx, nullptr, &Opp955},
                {960_fx, nullptr, &Opp960},       {967_fx, nullptr, &Opp967},
                {989_fx, nullptr, &Opp989},       {1009_fx, nullptr, &Opp1009},
                {1014_fx, nullptr, &OppCounters}, {1029_fx, nullptr, &Opp1029},
                {1061_fx, nullptr, &Opp1061},     {1072_fx, nullptr, &Opp1072},
                {1077_fx, nullptr, &Opp1077},     {1124_fx, nullptr, &Opp1124},
                {1149_fx, nullptr, &Opp1149},     {1168_fx, nullptr, &OppCounters},
                {1205_fx, nullptr, &Opp1205},     {1222_fx, nullptr, &Opp1222},
                {1230_fx, nullptr, &OppCounters}, {1265_fx, nullptr, &Opp1265},
                {1281_fx, nullptr, &Opp1281},     {1284_fx, nullptr, &Opp1284},
                {1290_fx, nullptr, &Opp1290},     {1291_fx, nullptr, &Opp1291},
                {1292_fx, nullptr, &Opp1292},     {1299_fx, nullptr, &Opp1299},
                {1310_fx, nullptr, &Opp1310},     {1341_fx, nullptr, &Opp1341},
                {1403_fx, nullptr, &Opp1403},     {1406_fx, nullptr, &Opp1406},
                {1407_fx, nullptr, &Opp1406},     {1408_fx, nullptr, &Opp1406},
                {1430_fx, nullptr, &Opp1406},
            }};
}

}  // namespace vantor::summoning
