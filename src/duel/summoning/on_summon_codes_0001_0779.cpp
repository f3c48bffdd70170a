// The on-summon effects of codes 1-779, the player's and the computer's.
#include <functional>
#include <initializer_list>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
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
using battle::Clamp16;

// --- The computer's column ----------------------------------------------------------------------

void Opp218(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7}) || FindInDeck(kOpponent, Rec(c).Param1) < 1) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    SecondStage(c, kOpponent, 0, 0);
}

// A Ritual card of the deck, the first in deck order that `eligible` takes, goes to the hand.
void TakeRitualFromDeck(const std::function<bool(const CardRecord&)>& eligible) {
    const PileRef deck = DeckPile(kOpponent);
    int found = 0;
    for (int i = 1; i <= deck.Count() && found == 0; ++i)
        if (eligible(Card(deck[i]))) found = i;
    if (found > 0) {
        const int card = deck[found];
        Announce(card, "Your opponent puts this card into his or her hand.", "effect");
        RemoveFromDeck(kOpponent, found, 0);
        AddCardToHand(kOpponent, card, 0);
    } else {
        Announce(0, "There are no legal cards left in his or her deck.", "Can't");
    }
    ShuffleDeck(kOpponent);
}

void Opp291(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7})) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    const int kind = Rec(c).Param1;
    TakeRitualFromDeck([kind](const CardRecord& r) {
        return r.SubKind == kind || (kind == 3 && r.SubKind == 10);
    });
}

void Opp319(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7}) || !Holds(c)) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    SetMonsterPosition(kOpponent, c.slot, kDefencePosition, 0);
}

bool TargetablePlayerMonster(int zone) {
    return Occupied(MonsterAt(kPlayer, zone)) &&
           CanTargetMonster(kPlayer, zone, kClassMonster, kOpponent);
}

void Opp378(OnSummonCall& c) {
    if (c.summonKind != 1 || CountMonsters(kPlayer) <= 0 || !Holds(c)) return;
    const int zone = FirstZone(TargetablePlayerMonster);
    // Nothing the computer may target: no mark rather than a choice without end.
    if (zone == 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this Monster.", "Effect");
    New(c).Param2 = zone;
}

void Opp381(OnSummonCall& c) {
    if (c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    SecondStage(c, kPlayer, 0, 0);
}

void Opp392(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kOpponent) >= 5) return;
    const int limit = Rec(c).Param2;
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i) {
        const CardRecord& r = Card(hand[i]);
        if (r.Class != kClassMonster || r.Level > limit) continue;
        const int card = hand[i];
        Announce(c.cardNo, kMonsterActivated, "Effect Activation");
        Announce(card, "Your opponent Special Summons this Monster!", "Special Summon");
        RemoveFromHand(kOpponent, i, 0);
        PlaceMonster(kOpponent, card, {.usesNormalSummon = true});
        return;
    }
}

void Opp403(OnSummonCall& c) {
    if (c.summonKind < 1 || !Holds(c) || CountMonsters(kPlayer) < 2) return;
    Announce(c.cardNo, kActivatesMonster, "Effect");
    MonsterSlot& m = New(c);
    AddTo(m.BaseAttack, -static_cast<long long>(m.Param1));
    m.Param2 = 1;
    RefreshBoard(1, 0);
}

void Opp411(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kOpponent) >= 5) return;
    const CardRecord& r = Rec(c);
    bool partner = false;
    for (int z = 1; z <= 5; ++z)
        partner = partner || (FaceUp(MonsterAt(kOpponent, z)) &&
                              MonsterAt(kOpponent, z).CardNumber == r.Param1);
    if (!partner || FindInDeck(kOpponent, r.Param2) < 1) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    SecondStage(c, kOpponent, 0, 0);
}

void Opp428(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    for (int z = 1; z <= 5; ++z) {
        for (int side : {kOpponent, kPlayer}) {
            if (Occupied(MonsterAt(side, z)) && MonsterAt(side, z).FaceDown != 0)
                ReturnMonsterToHand(side, z);
            if (Occupied(MagicTrapAt(side, z)) && MagicTrapAt(side, z).FaceDown != 0)
                ReturnMagicTrapToHand(side, z);
        }
    }
}

void Opp448(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    if (DiscardResponses(kPlayer, 448_fx)) {
        if (Holds(c)) DestroyMonster(kOpponent, c.slot, 0);
    } else if (Duel().Summoning.AltSummonFlag == -1) {
        Announce(c.cardNo, kMonsterActivated, "Effect");
        DiscardHand(kPlayer, 2);
    }
}

// A Cemetery monster 459 may bring back: of the new monster's Sub-Type, with 1400 ATK or more.
bool Eligible459(int card, int subType) {
    const CardRecord& r = Card(card);
    return card > 0 && r.Class == kClassMonster && r.SubType == subType && r.Attack >= 1400;
}

void Opp459(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const int subType = Holds(c) ? New(c).Param3 : r.Param3;
    const auto count = [subType] {
        int n = 0;
        const PileRef cemetery = CemeteryPile(kOpponent);
        for (int i = 1; i <= cemetery.Count(); ++i) n += Eligible459(cemetery[i], subType) ? 1 : 0;
        return n;
    };
    if (c.summonKind != 7 || count() < r.Param2 || r.Param2 < 1 || Duel().OppLP <= r.Param1) return;
    Announce(c.cardNo, kActivatesMonster, "Effect");
    if (IsCemeteryRemovalBlocked(kOpponent, 459_fx)) return;
    PayLifeCost(kOpponent, r.Param1);
    // The number is not lowered for full zones: the summons stop once no zone is free, or no
    // eligible monster is left to draw.
    for (int n = r.Param2; n > 0 && !DuelIsOver(); --n) {
        if (CountMonsters(kOpponent) >= 5 || count() == 0) break;
        const PileRef cemetery = CemeteryPile(kOpponent);
        int at = 0;
        do {
            at = RandomPosition(cemetery.Count());
        } while (!Eligible459(cemetery[at], subType));
        const int card = cemetery[at];
        Duel().PendingEffect.ArmedCode = 459_fx;
        Announce(card, "Your opponent Special Summons this Monster!", "Special Summon");
        RemoveFromCemetery(kOpponent, at);
        PlaceMonster(kOpponent, card);
    }
    Duel().PendingEffect.ArmedCode = 0;
}

void Opp462(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    int side = kPlayer;
    int zone = CountMonsters(kPlayer) > 0 ? FindFirstFaceUpMonster(kPlayer) : 0;
    if (zone == 0 && CountMonsters(kOpponent) > 0) {
        side = kOpponent;
        zone = FindFirstMonsterSlot(kOpponent);
    }
    bool anyFaceUp = false;
    for (int z = 1; z <= 5; ++z)
        anyFaceUp = anyFaceUp || FaceUp(MonsterAt(kPlayer, z)) || FaceUp(MonsterAt(kOpponent, z));
    if (!anyFaceUp || zone == 0) {
        Announce(0, "There are no legal cards on the Field.", "Can't");
        return;
    }
    MonsterSlot& m = MonsterAt(side, zone);
    Announce(m.CardNumber,
             side == kPlayer ? "Your Monster is affected!" : "Your opponent's Monster is affected!",
             "Effect");
    AddTo(m.BaseAttack, -static_cast<long long>(Rec(c).Param1));
    ShowCard(0);
    RefreshBoard(1, 0);
}

void Opp467(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    MonsterSlot& m = New(c);
    Announce(m.CardNumber, kMonsterTriggered, "Triggered Effect");
    m.MagicCounters = m.Param1;
    Announce(m.CardNumber, std::to_string(m.Param1) + " Magic Counter is placed on this card.",
             "Effect");
}

void Opp507(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    Announce(New(c).CardNumber, kMonsterTriggered, "Triggered Effect");
    SecondStage(c, 0, c.slot, 0);
}

void Opp518(OnSummonCall& c) {
    if (!KindIn(c, {1, 7})) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z) {
        Duel().ActingSide = kOpponent;
        if (z != c.slot && FaceUp(MonsterAt(kOpponent, z))) DestroyMonster(kOpponent, z, 0);
        if (FaceUp(MonsterAt(kPlayer, z))) DestroyMonster(kPlayer, z, 0);
    }
}

void Opp522(OnSummonCall& c) {
    if (!FaceUp(New(c)) || c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z)
        if (Occupied(MagicTrapAt(kPlayer, z))) DestroyMagicTrap(kPlayer, z);
}

void Opp524(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    for (int z = 1; z <= 5 && !DuelIsOver(); ++z)
        if (Occupied(MonsterAt(kPlayer, z))) ReturnMonsterToHand(kPlayer, z);
}

void Opp530(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    const std::string& keyword = Rec(c).TextParam1;
    const PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = 1; i <= cemetery.Count() && at == 0; ++i) {
        const CardRecord& r = Card(cemetery[i]);
        if (r.Class == kClassMonster && NameContains(r, keyword)) at = i;
    }
    if (at == 0) {
        Announce(0, "Your opponent has no legal targets in his or her Cemetery.", "Can't");
        return;
    }
    if (CountMonsters(kOpponent) >= 5) return;
    const int card = cemetery[at];
    Announce(card, "Your opponent chooses this card.", "Effect");
    RemoveFromCemetery(kOpponent, at);
    PlaceMonster(kOpponent, card);
}

void Opp534(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    InflictDamage(kPlayer, Rec(c).Param1, {.source = kOpponent});
}

void Opp551(OnSummonCall& c) {
    if (!KindIn(c, {1, 3, 7})) return;
    const int cls = Rec(c).Param1;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        if (Card(cemetery[i]).Class != cls) continue;
        const int card = cemetery[i];
        Announce(c.cardNo, kActivatesMonster, "Effect");
        Announce(card, "Your opponent chooses this card.", "Effect");
        RemoveFromCemetery(kOpponent, i);
        AddCardToHand(kOpponent, card, 0);
        return;
    }
}

void Opp554(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kOpponent) >= 5) return;
    const int card = Rec(c).Param1;
    const int at = LastExact(HandPile(kOpponent), card);
    if (at == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    Announce(card, "Your opponent Special Summons this Monster!", "Effect");
    RemoveFromHand(kOpponent, at, 0);
    PlaceMonster(kOpponent, card, {.position = kDefencePosition});
}

void Opp576(OnSummonCall& c) {
    if (!Holds(c) || !KindIn(c, {1, 3}) || CountMagicTraps(kOpponent) >= 4) return;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        if (Card(cemetery[i]).SubKind != 5) continue;
        const int card = cemetery[i];
        Announce(New(c).CardNumber, kActivatesCard, "Effect Activation");
        Announce(card, "Your opponent chooses this card.", "Effect");
        RemoveFromCemetery(kOpponent, i);
        oppPlaceMTCard(card, c.slot);
        return;
    }
}

void Opp581(OnSummonCall& c) {
    if (KindIn(c, {0, 1}) && Holds(c)) New(c).Param2 = Duel().Summoning.LastSacrificedCard;
}

void Opp624(OnSummonCall& c) {
    if (!FaceUp(New(c)) || c.summonKind < 1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    GainLifePoints(kOpponent, New(c).Param1);
}

void Opp645(OnSummonCall& c) {
    if (!FaceUp(New(c)) || c.summonKind != 7) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    const int die = RollDie(kOpponent, 6);
    if (!Holds(c)) return;
    MonsterSlot& m = New(c);
    AddTo(m.BaseAttack, static_cast<long long>(die) * m.Param1);
    RefreshBoard(1, 0);
}

void Opp663(OnSummonCall& c) {
    if (c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    InflictDamage(kPlayer, Rec(c).Param1, {.source = kOpponent});
}

void Opp664(OnSummonCall& c) {
    if (c.summonKind < 1 || CountMonsters(kOpponent) >= 5) return;
    const int token = Rec(c).Param1;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    Announce(token, "Your opponent Special Summons this Monster.", "Effect");
    const int position = ChooseDefenseMode(kOpponent, token);
    PlaceMonster(kOpponent, token, {.position = position});
    ShowCard(0);
}

void Opp675(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    int monsters = 0, magic = 0, traps = 0;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int cls = Card(cemetery[i]).Class;
        monsters += cls == kClassMonster ? 1 : 0;
        magic += cls == kClassMagic ? 1 : 0;
        traps += cls == kClassTrap ? 1 : 0;
    }
    const int own1 = Holds(c) ? New(c).Param1 : Rec(c).Param1;
    if (magic > monsters && magic > traps) {
        Announce(c.cardNo, "Your opponent's card's 'damage' effect is activated!", "Effect");
        InflictDamage(kOpponent, own1, {.source = kOpponent});
    } else if (traps > monsters && traps > magic && Holds(c)) {
        Announce(c.cardNo, "Your opponent's card's 'power-up' effect is activated!", "Effect");
        MonsterSlot& m = New(c);
        AddTo(m.BaseAttack, m.Param2);
        AddTo(m.BaseDefense, m.Param2);
        RefreshBoard(1, 0);
    }
}

void Opp682(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind < 1 || Duel().OppLP < r.Param1 || CountMonsters(kOpponent) > 3) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    PayLifeCost(kOpponent, r.Param1);
    for (int n = 0; n < r.Param2 && CountMonsters(kOpponent) < 5 && !DuelIsOver(); ++n)
        PlaceMonster(kOpponent, r.Param3);
}

void Opp707(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const CardRecord& r = Rec(c);
    const int subType = r.Param2;
    const auto eligible = [subType](int card) {
        return card > 0 && Card(card).SubType == subType && CanSpecialSummon(kOpponent, card);
    };
    const PileRef hand = HandPile(kOpponent);
    int n = 0;
    for (int i = 1; i <= hand.Count(); ++i) n += eligible(hand[i]) ? 1 : 0;
    if (n == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    n = std::min(n, r.Param1);
    // The highest Level band first; a monster of Level 1 or lower belongs to none, so once only
    // such monsters are left the summons end.
    const std::initializer_list<std::pair<int, int>> bands = {{7, 99}, {5, 6}, {4, 4}, {2, 3}};
    for (; n > 0 && CountMonsters(kOpponent) < 5 && !DuelIsOver(); --n) {
        int at = 0;
        for (const auto& [low, high] : bands) {
            for (int i = 1; i <= hand.Count() && at == 0; ++i) {
                const int level = Card(hand[i]).Level;
                if (eligible(hand[i]) && level >= low && level <= high) at = i;
            }
            if (at != 0) break;
        }
        if (at == 0) break;
        const int card = hand[at];
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        RemoveFromHand(kOpponent, at, 0);
        PlaceMonster(kOpponent, card);
    }
}

void Opp733(OnSummonCall& c) {
    if (c.summonKind >= 1 && Holds(c)) New(c).EndTurnFate = 1;
}

void Opp735(OnSummonCall& c) {
    if (c.summonKind != 6 || !Holds(c)) return;
    MonsterSlot& m = New(c);
    m.BaseAttack = Clamp16(static_cast<long long>(m.Param2) + Duel().Summoning.SacrificeAtkSum);
    RefreshBoard(1, 0);
}

void Opp737(OnSummonCall& c) {
    if (!KindIn(c, {1, 3})) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    const int card = Rec(c).Param1;
    const int at = LastExact(DeckPile(kOpponent), card);
    if (at == 0) {
        Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
    } else {
        RemoveFromDeck(kOpponent, at, 0);
        AddCardToHand(kOpponent, card, 0);
    }
    ShuffleDeck(kOpponent);
}

void Opp743(OnSummonCall& c) {
    if (Duel().Play.CemeteryPickFlag != -1 || !KindIn(c, {3, 6})) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    DrawCards(kOpponent, Rec(c).Param1);
}

void Opp745(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    Announce(c.cardNo, kMonsterActivated, "Effect");
    InflictDamage(kPlayer, Rec(c).Param1, {.source = kOpponent});
}

void Opp746(OnSummonCall& c) {
    if (!KindIn(c, {3, 6})) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    DrawCards(kOpponent, Rec(c).Param1);
}

void Opp757(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7})) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    const CardRecord& r = Rec(c);
    const int a = r.Param1, b = r.Param2, d = r.Param3;
    TakeRitualFromDeck([a, b, d](const CardRecord& k) {
        return k.SubKind > 0 &&
               (k.SubKind == a || k.SubKind == b || k.SubKind == d || (k.SubKind == 10 && a == 3));
    });
}

}  // namespace

// LEAST FORM: no row yet for 264, 316, 369, 474
FxRange<OnSummonHandler> OnSummonCodes0001To0779() {
    return {"on-summon effects 1-779",
            1_fx,
            779_fx,
            {
                {218_fx, nullptr, &Opp218}, {291_fx, nullptr, &Opp291}, {319_fx, nullptr, &Opp319},
                {378_fx, nullptr, &Opp378}, {381_fx, nullptr, &Opp381}, {392_fx, nullptr, &Opp392},
                {403_fx, nullptr, &Opp403}, {411_fx, nullptr, &Opp411}, {428_fx, nullptr, &Opp428},
                {448_fx, nullptr, &Opp448}, {459_fx, nullptr, &Opp459}, {462_fx, nullptr, &Opp462},
                {467_fx, nullptr, &Opp467}, {507_fx, nullptr, &Opp507}, {518_fx, nullptr, &Opp518},
                {522_fx, nullptr, &Opp522}, {524_fx, nullptr, &Opp524}, {530_fx, nullptr, &Opp530},
                {534_fx, nullptr, &Opp534}, {551_fx, nullptr, &Opp551}, {554_fx, nullptr, &Opp554},
                {556_fx, nullptr, &Opp554}, {576_fx, nullptr, &Opp576}, {581_fx, nullptr, &Opp581},
                {624_fx, nullptr, &Opp624}, {645_fx, nullptr, &Opp645}, {663_fx, nullptr, &Opp663},
                {664_fx, nullptr, &Opp664}, {675_fx, nullptr, &Opp675}, {682_fx, nullptr, &Opp682},
                {707_fx, nullptr, &Opp707}, {733_fx, nullptr, &Opp733}, {735_fx, nullptr, &Opp735},
                {737_fx, nullptr, &Opp737}, {743_fx, nullptr, &Opp743}, {745_fx, nullptr, &Opp745},
                {746_fx, nullptr, &Opp746}, {757_fx, nullptr, &Opp757},
            }};
}

}  // namespace vantor::summoning
