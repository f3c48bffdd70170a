// The on-summon effects of codes 1-779, the player's and the computer's.
#include <algorithm>
#include <functional>
#include <initializer_list>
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
#include "duel/arm_words.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_arms.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/play_effects.h"
#include "platform/ui.h"
#include "state/game.h"

namespace vantor::summoning {

void SecondStage(const OnSummonCall& c, int targetSide, int choice1, int choice2) {
    // The summoned monster is held by its identity: a copy a box or window brought into its zone
    // was not summoned, and the second stage finds its source gone (read by its card).
    KnownMonster known{};
    if (c.id != 0 && c.slot >= 1 && c.slot <= 5) {
        if (ZoneOfMonster(c.side, c.id) == c.slot) {
            known = KnowMonster(c.side, c.slot);
        } else {
            known = KnowCard(c.cardNo);
            known.id = c.id;
        }
    }
    ResolveMonsterEffect(c.side, c.cardNo,
                         {.targetSide = targetSide,
                          .sourceSlot = c.slot,
                          .choice1 = choice1,
                          .choice2 = choice2,
                          .known = known});
}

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
        MoveCard(card, {kOpponent, PileKind::Deck, found}, {kOpponent, Landing::Hand});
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
    MarkOther(New(c), New(c).Param2, HoldMonster(kPlayer, zone));
}

void Opp392(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kOpponent) >= 5) return;
    const int limit = Rec(c).Param2;
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i) {
        const CardRecord& r = Card(hand[i]);
        if (r.Class != kClassMonster || r.Level > limit) continue;
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, i});
        Announce(c.cardNo, kMonsterActivated, "Effect Activation");
        Announce(held.card, "Your opponent Special Summons this Monster!", "Special Summon");
        PlaceFrom(kOpponent, held, {.usesNormalSummon = true});
        return;
    }
}

void Opp403(OnSummonCall& c) {
    if (c.summonKind < 1 || !Holds(c) || CountMonsters(kPlayer) < 2) return;
    Announce(c.cardNo, kActivatesMonster, "Effect");
    MonsterSlot& m = New(c);
    AddTo(m.BaseAttack, -static_cast<long long>(m.Param1));
    m.Param2 = 1;
    RefreshBoard();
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

void Opp448(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    if (DiscardResponses(kPlayer, 448_fx)) {
        if (Holds(c)) DestroyMonster(kOpponent, c.slot);
    } else if (Duel().Summoning.AltSummonFlag == -1) {
        Announce(c.cardNo, kMonsterActivated, "Effect");
        DiscardHand(kPlayer, kOpponent);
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
    const OwnCodeArmed armed(459_fx);
    armed.Disarm();
    for (int n = r.Param2; n > 0; --n) {
        if (CountMonsters(kOpponent) >= 5 || count() == 0) break;
        const PileRef cemetery = CemeteryPile(kOpponent);
        int at = 0;
        do {
            at = RandomPosition(cemetery.Count());
        } while (!Eligible459(cemetery[at], subType));
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, at});
        armed.Rearm();
        Announce(held.card, "Your opponent Special Summons this Monster!", "Special Summon");
        PlaceFrom(kOpponent, held);
    }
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
    Announce(m.CardNumber, Whose(side) + "Monster is affected!", "Effect");
    AddTo(m.BaseAttack, -static_cast<long long>(Rec(c).Param1));
    ShowCard(0);
    RefreshBoard();
}

void Opp530(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    const std::string& keyword = Rec(c).TextParam1;
    const PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = 1; i <= cemetery.Count() && at == 0; ++i)
        if (IsKeywordMonster(Card(cemetery[i]), keyword)) at = i;
    if (at == 0) {
        Announce(0, "Your opponent has no legal targets in his or her Cemetery.", "Can't");
        return;
    }
    if (CountMonsters(kOpponent) >= 5) return;
    const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, at});
    Announce(held.card, "Your opponent chooses this card.", "Effect");
    PlaceFrom(kOpponent, held);
}

void Opp551(OnSummonCall& c) {
    if (!KindIn(c, {1, 3, 7})) return;
    const int cls = Rec(c).Param1;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        if (Card(cemetery[i]).Class != cls) continue;
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, i});
        Announce(c.cardNo, kActivatesMonster, "Effect");
        Announce(held.card, "Your opponent chooses this card.", "Effect");
        MoveCard(held, {kOpponent, Landing::Hand});
        return;
    }
}

void Opp554(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kOpponent) >= 5) return;
    const int card = Rec(c).Param1;
    const HeldCard held =
        HoldCard({kOpponent, PileKind::Hand, LastExact(HandPile(kOpponent), card)});
    if (held.card == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    Announce(card, "Your opponent Special Summons this Monster!", "Effect");
    PlaceFrom(kOpponent, held, {.position = kDefencePosition});
}

void Opp576(OnSummonCall& c) {
    if (!Holds(c) || !KindIn(c, {1, 3}) || CountMagicTraps(kOpponent) >= 4) return;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        if (Card(cemetery[i]).SubKind != 5) continue;
        const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, i});
        const int card = chosen.card;
        Announce(New(c).CardNumber, kActivatesCard, "Effect Activation");
        Announce(card, "Your opponent chooses this card.", "Effect");
        if (TakeOutNow(chosen)) oppPlaceMTCard(card, c.slot);
        return;
    }
}

void Arm581(OnSummonCall& c) {
    if (!KindIn(c, {0, 1}) || !Holds(c)) return;
    const SummoningState& s = Duel().Summoning;
    New(c).Param2 = s.LastSacrificedCard;
    New(c).SacrificeId = s.LastSacrificedId;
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
    for (; n > 0 && CountMonsters(kOpponent) < 5; --n) {
        int at = 0;
        for (const auto& [low, high] : bands) {
            for (int i = 1; i <= hand.Count() && at == 0; ++i) {
                const int level = Card(hand[i]).Level;
                if (eligible(hand[i]) && level >= low && level <= high) at = i;
            }
            if (at != 0) break;
        }
        if (at == 0) break;
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, at});
        Announce(held.card, "Your opponent Special Summons this card!", "Special Summon");
        PlaceFrom(kOpponent, held);
    }
}

void Arm733(OnSummonCall& c) {
    if (c.summonKind >= 1 && Holds(c)) New(c).EndTurnFate = 1;
}

void Opp735(OnSummonCall& c) {
    if (c.summonKind != 6 || !Holds(c)) return;
    MonsterSlot& m = New(c);
    m.BaseAttack = Clamp16(static_cast<long long>(m.Param2) + Duel().Summoning.SacrificeAtkSum);
    RefreshBoard();
}

void Opp737(OnSummonCall& c) {
    if (!KindIn(c, {1, 3})) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    const int card = Rec(c).Param1;
    const int at = LastExact(DeckPile(kOpponent), card);
    if (at == 0) {
        Announce(0, "Your opponent has no legal cards in his or her deck.", "Can't");
    } else {
        MoveCard(card, {kOpponent, PileKind::Deck, at}, {kOpponent, Landing::Hand});
    }
    ShuffleDeck(kOpponent);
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

// --- The player's column ------------------------------------------------------------------------

bool AskMonsterEffect(const OnSummonCall& c) {
    return AskYesNo(c.cardNo, "Would you like to activate this Monster's effect?");
}

// Choices over both sides' zones by one code: 1-5 the computer's zone, 6-10 the player's zone
// less 5 (the order the rows offer them in).
int SideOf(int code) {
    return code <= 5 ? kOpponent : kPlayer;
}
int ZoneOf(int code) {
    return code <= 5 ? code : code - 5;
}

// A forced choice over the cards of a side's pile that pass `fits`. Answers the copy accepted,
// held from just before its question, so a pile moved while the question stands does not change
// the card taken; nothing held when nothing is asked about.
HeldCard ChooseInPile(Side side, PileKind kind, const std::function<bool(int card)>& fits,
                      const std::string& question, int icon = 0,
                      const std::string& title = "Confirmation") {
    const PileRef pile = PileOf(side, kind);
    HeldCard asked;
    const int at = OfferUntilAccepted({
        .count = pile.Count(),
        .candidate = [&](int i) { return i <= pile.Count() && fits(pile[i]); },
        .shown =
            [&](int i) {
                asked = HoldCard({side, kind, i});
                return pile[i];
            },
        .question = [&](int) { return question; },
        .title = title,
        .icon = icon,
    });
    return at > 0 ? asked : HeldCard{};
}

void Own218(OnSummonCall& c) {
    if (KindIn(c, {1, 2, 7}) && AskMonsterEffect(c)) SecondStage(c, kPlayer, 0, 0);
}

void Own264(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7})) return;
    const int subType = Rec(c).Param1;
    const auto fits = [subType](int k) {
        const MonsterSlot& m = MonsterAt(SideOf(k), ZoneOf(k));
        return FaceUp(m) && m.SubType == subType;
    };
    bool any = false;
    for (int k = 1; k <= 10; ++k) any = any || fits(k);
    if (!any) {
        Announce(0, "There are no legal targets on the Field.", "Can't");
        return;
    }
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    const int k = OfferUntilAccepted({
        .count = 10,
        .candidate = fits,
        .shown = [](int k) { return MonsterAt(SideOf(k), ZoneOf(k)).CardNumber; },
        .question = [](int) { return std::string("Choose this Monster?"); },
    });
    if (k > 0) DestroyMonster(SideOf(k), ZoneOf(k));
}

// The player's deck search for a Ritual card that `eligible` takes, the deck shuffled after.
void OwnRitualFromDeck(const std::function<bool(const CardRecord&)>& eligible) {
    const PileRef deck = DeckPile(kPlayer);
    const auto fits = [&](int card) { return card > 0 && eligible(Card(card)); };
    bool any = false;
    for (int i = 1; i <= deck.Count(); ++i) any = any || fits(deck[i]);
    if (!any) {
        Announce(0, "You have no legal cards left in your deck.", "Can't");
    } else {
        const HeldCard chosen =
            ChooseInPile(kPlayer, PileKind::Deck, fits, "Put this card into your hand?",
                         platform::vbDefaultButton2);
        if (chosen.card > 0) MoveCard(chosen, {kPlayer, Landing::Hand});
    }
    ShuffleDeck(kPlayer);
}

void Own291(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7})) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    const int kind = Rec(c).Param1;
    OwnRitualFromDeck([kind](const CardRecord& r) {
        return r.SubKind == kind || (kind == 3 && r.SubKind == 10);
    });
}

void Own316(OnSummonCall& c) {
    if (c.summonKind < 1 || CountMonsters(kOpponent) <= 0 || !Holds(c)) return;
    const int zone = FirstZone([](int z) { return FaceUp(MonsterAt(kOpponent, z)); });
    if (zone == 0) return;
    const int chosen = ChooseOppZone([](int z) { return FaceUp(MonsterAt(kOpponent, z)); },
                                     "Choose this Monster to copy?");
    if (chosen == 0 || !Holds(c)) return;
    New(c).BaseAttack = MonsterAt(kOpponent, chosen).BaseAttack;
    New(c).BaseDefense = MonsterAt(kOpponent, chosen).BaseDefense;
    RefreshBoard();
}

void Arm319(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7}) || !Holds(c)) return;
    Announce(c.cardNo, MonsterTriggered(c.side), "Triggered Effect");
    SetMonsterPosition(c.side, c.slot, kDefencePosition, Changed::Forced);
}

void Own369(OnSummonCall& c) {
    if (c.summonKind != 3 || !AskYesNo(0, "Would you like to activate an effect on this card?"))
        return;
    DuelState& d = Duel();
    const int cost = Holds(c) ? New(c).Param1 : Rec(c).Param1;
    bool first = AskYesNo(0,
                          "Would you like to activate this card's first effect?  (If not, the "
                          "second effect will be activated.)");
    if (first && cost >= d.PlayerLP) {
        Announce(c.cardNo,
                 "You don't have enough Life Points.  The second effect will be activated.",
                 "Effect");
        first = false;
    } else if (!first && d.PlayerLP < 2) {
        Announce(c.cardNo, "You don't have enough Life Points.  No effect will be activated.",
                 "Effect");
        return;
    }
    if (first) {
        PayLifeCost(kPlayer, cost);
        // With no monster left on either field the choice ends; the cost stays paid.
        const int k = OfferUntilAccepted({
            .count = 10,
            .candidate = [](int k) { return Occupied(MonsterAt(SideOf(k), ZoneOf(k))); },
            // Only the opponent's Set monsters are hidden; the player knows their own.
            .shown =
                [](int k) {
                    return k <= 5 ? ShownMonster(kOpponent, ZoneOf(k))
                                  : MonsterAt(kPlayer, ZoneOf(k)).CardNumber;
                },
            .question =
                [](int k) {
                    return k <= 5
                               ? "Choose this card of your opponent's? (Opponent's Monster Slot " +
                                     std::to_string(k) + ")"
                               : std::string("Choose this card of yours?");
                },
        });
        if (k > 0) RemoveMonsterFromGame(SideOf(k), ZoneOf(k));
        return;
    }
    const int amount = d.PlayerLP - 1;
    PayLifeCost(kPlayer, amount);
    if (!Holds(c)) return;
    AddTo(New(c).BaseAttack, amount);
    AddTo(New(c).BaseDefense, amount);
    RefreshBoard();
}

bool TargetableOppMonster(int zone) {
    return Occupied(MonsterAt(kOpponent, zone)) &&
           CanTargetMonster(kOpponent, zone, kClassMonster, kPlayer);
}

void Own378(OnSummonCall& c) {
    if (c.summonKind != 1 || FirstZone(TargetableOppMonster) == 0) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    const int zone = OfferUntilAccepted({
        .candidate = TargetableOppMonster,
        .shown = [](int z) { return ShownMonster(kOpponent, z); },
        .question =
            [](int z) {
                return MonsterAt(kOpponent, z).FaceDown != 0
                           ? "Choose this Monster (Slot " + std::to_string(z) + ")"
                           : std::string("Choose this Monster?");
            },
    });
    if (zone > 0 && Holds(c)) MarkOther(New(c), New(c).Param2, HoldMonster(kOpponent, zone));
}

void Arm381(OnSummonCall& c) {
    if (c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1) return;
    Announce(c.cardNo, MonsterTriggered(c.side), "Triggered Effect");
    SecondStage(c, OtherSide(c.side), 0, 0);
}

void Own392(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kPlayer) >= 5) return;
    const int limit = Rec(c).Param2;
    const auto fits = [limit](int card) {
        return card > 0 && Card(card).Class == kClassMonster && Card(card).Level <= limit;
    };
    const PileRef hand = HandPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= hand.Count(); ++i) any = any || fits(hand[i]);
    if (!any || !AskMonsterEffect(c)) return;
    const HeldCard chosen = ChooseInPile(kPlayer, PileKind::Hand, fits,
                                         "Special Summon this Monster?", 0, "confirmation");
    if (chosen.card == 0) return;
    SummonForPlayer(chosen, true);
}

void Own403(OnSummonCall& c) {
    if (c.summonKind < 1 || !Holds(c) || !AskMonsterEffect(c) || !Holds(c)) return;
    MonsterSlot& m = New(c);
    AddTo(m.BaseAttack, -static_cast<long long>(m.Param1));
    m.Param2 = 1;
    RefreshBoard();
}

void Own411(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kPlayer) >= 5) return;
    const int partner = Rec(c).Param1;
    if (FirstZone([partner](int z) {
            return FaceUp(MonsterAt(kPlayer, z)) && MonsterAt(kPlayer, z).CardNumber == partner;
        }) == 0)
        return;
    if (AskMonsterEffect(c)) SecondStage(c, kPlayer, 0, 0);
}

void Arm428(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect Activation");
    for (int z = 1; z <= 5; ++z) {
        for (int side : {kOpponent, kPlayer}) {
            if (Occupied(MonsterAt(side, z)) && MonsterAt(side, z).FaceDown != 0)
                ReturnMonsterToHand(side, z);
            if (Occupied(MagicTrapAt(side, z)) && MagicTrapAt(side, z).FaceDown != 0)
                ReturnMagicTrapToHand(side, z);
        }
    }
}

void Own448(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    if (DiscardResponses(kOpponent, 448_fx)) {
        if (Holds(c)) DestroyMonster(kPlayer, c.slot);
    } else if (Duel().Summoning.AltSummonFlag == -1) {
        Announce(c.cardNo, kOwnActivated, "Effect");
        DiscardHand(kOpponent, kPlayer);
    }
}

void Own459(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const CardRecord& r = Rec(c);
    const int subType = Holds(c) ? New(c).Param3 : r.Param3;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int count = 0;
    for (int i = 1; i <= cemetery.Count(); ++i)
        count += Card(cemetery[i]).Class == kClassMonster && Card(cemetery[i]).SubType == subType;
    if (count < 1 || r.Param1 >= Duel().PlayerLP || !AskMonsterEffect(c) ||
        IsCemeteryRemovalBlocked(kPlayer, 459_fx))
        return;
    const int n = std::min(count, r.Param2);
    PayLifeCost(kPlayer, r.Param1);
    for (int i = 0; i < n; ++i) {
        game().effects.PickResult1 = r.Param3;
        OpenOwnCemeteryWindow(459_fx);
    }
}

void Own462(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    bool any = false;
    for (int k = 1; k <= 10; ++k) any = any || FaceUp(MonsterAt(SideOf(k), ZoneOf(k)));
    if (!any) {
        Announce(0, "There are no legal Monsters on the Field.", "Can't");
        return;
    }
    const bool opp = CountMonsters(kOpponent) > 0, own = CountMonsters(kPlayer) > 0;
    const int k = OfferUntilAccepted({
        .count = 10,
        .candidate =
            [opp, own](int k) {
                return (k <= 5 ? opp : own) && FaceUp(MonsterAt(SideOf(k), ZoneOf(k)));
            },
        .shown = [](int k) { return MonsterAt(SideOf(k), ZoneOf(k)).CardNumber; },
        .question =
            [](int k) {
                return std::string(k <= 5 ? "Choose this opponent's Monster?"
                                          : "Choose this Monster of yours?");
            },
        .icon = platform::vbDefaultButton2,
    });
    if (k == 0) return;
    MonsterSlot& m = MonsterAt(SideOf(k), ZoneOf(k));
    Announce(m.CardNumber, Whose(SideOf(k)) + "Monster is affected!", "Effect");
    AddTo(m.BaseAttack, -static_cast<long long>(Rec(c).Param1));
    RefreshBoard();
}

void Arm467(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    MonsterSlot& m = New(c);
    Announce(m.CardNumber, MonsterTriggered(c.side), "Triggered Effect");
    m.MagicCounters = m.Param1;
    Announce(m.CardNumber, std::to_string(m.Param1) + " Magic Counter is placed on this card.",
             "Effect");
}

void Arm507(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    Announce(New(c).CardNumber, MonsterTriggered(c.side), "Triggered Effect");
    SecondStage(c, 0, c.slot, 0);
}

void Own474(OnSummonCall& c) {
    if (c.summonKind != 3 || CountMonsters(kPlayer) + CountMagicTraps(kPlayer) +
                                     CountMonsters(kOpponent) + CountMagicTraps(kOpponent) <
                                 1)
        return;
    Announce(Holds(c) ? New(c).CardNumber : c.cardNo, kOwnActivated, "Effect");
    // Codes: the computer's Monster zone n as n, its Magic/Trap zone as n + 5, the player's as
    // n + 10 and n + 15.
    const auto side = [](int k) { return k <= 10 ? kOpponent : kPlayer; };
    const auto zone = [](int k) { return (k - 1) % 5 + 1; };
    const auto monster = [](int k) { return (k - 1) / 5 % 2 == 0; };
    const int k = OfferUntilAccepted({
        .count = 20,
        .candidate =
            [=](int k) {
                return monster(k) ? Occupied(MonsterAt(side(k), zone(k)))
                                  : Occupied(MagicTrapAt(side(k), zone(k)));
            },
        .shown =
            [=](int k) {
                if (side(k) == kPlayer)
                    return monster(k) ? MonsterAt(kPlayer, zone(k)).CardNumber
                                      : MagicTrapAt(kPlayer, zone(k)).CardNumber;
                return monster(k) ? ShownMonster(kOpponent, zone(k))
                                  : ShownMagicTrap(kOpponent, zone(k));
            },
        .question =
            [=](int k) {
                const std::string z = std::to_string(zone(k)) + ")";
                if (k <= 5) return "Choose this card of your opponent's? (Monster Position " + z;
                if (k <= 10)
                    return "Choose this card of your opponent's? (Magic/Trap Position " + z;
                if (k <= 15) return "Choose this card of yours (Monster Position " + z;
                return "Choose this card of yours? (Magic/Trap Position " + z;
            },
    });
    if (k == 0) return;
    if (monster(k)) {
        DestroyMonster(side(k), zone(k));
    } else {
        DestroyMagicTrap(side(k), zone(k));
    }
}

void Arm518(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    const int own = c.side, foe = OtherSide(c.side);
    Announce(c.cardNo, MonsterActivated(own), "Effect");
    for (int z = 1; z <= 5; ++z) {
        Duel().ActingSide = own;
        // Only the summoned monster itself is spared: another that came into its zone is not it.
        const bool spared = z == c.slot && Holds(c);
        if (!spared && FaceUp(MonsterAt(own, z))) DestroyMonster(own, z);
        if (FaceUp(MonsterAt(foe, z))) DestroyMonster(foe, z);
    }
}

void Arm522(OnSummonCall& c) {
    if (!Holds(c) || !FaceUp(New(c)) || c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1)
        return;
    const int foe = OtherSide(c.side);
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MagicTrapAt(foe, z))) DestroyMagicTrap(foe, z);
}

void Arm524(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    const int foe = OtherSide(c.side);
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(foe, z))) ReturnMonsterToHand(foe, z);
}

void Own530(OnSummonCall& c) {
    if (c.summonKind != 7 || !AskCardEffect(c.cardNo)) return;
    const std::string keyword = Rec(c).TextParam1;
    const auto fits = [keyword](int card) {
        return card > 0 && IsKeywordMonster(Card(card), keyword);
    };
    const PileRef cemetery = CemeteryPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= cemetery.Count(); ++i) any = any || fits(cemetery[i]);
    if (!any) {
        Announce(0, "You have no legal targets in your Cemetery.", "Can't");
        return;
    }
    // A full field (the Sacrifices' zones filled again) takes no monster.
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    const HeldCard chosen = ChooseInPile(kPlayer, PileKind::Cemetery, fits, "Choose this card?");
    if (chosen.card == 0) return;
    SummonForPlayer(chosen);
}

void Arm534(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    InflictDamage(OtherSide(c.side), Rec(c).Param1, {.source = c.side});
}

void Own551(OnSummonCall& c) {
    if (!KindIn(c, {1, 3, 7})) return;
    const int cls = Rec(c).Param1;
    const auto fits = [cls](int card) { return card > 0 && Card(card).Class == cls; };
    const PileRef cemetery = CemeteryPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= cemetery.Count(); ++i) any = any || fits(cemetery[i]);
    if (!any || !AskCardEffect(c.cardNo)) return;
    const HeldCard chosen = ChooseInPile(kPlayer, PileKind::Cemetery, fits, "Choose this card?");
    if (chosen.card == 0) return;
    MoveCard(chosen, {kPlayer, Landing::Hand});
}

void Own554(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || CountMonsters(kPlayer) > 4) return;
    const int card = Rec(c).Param1;
    const HeldCard held = HoldCard({kPlayer, PileKind::Hand, LastExact(HandPile(kPlayer), card)});
    if (held.card == 0 || !AskYesNo(card, "Special Summon this card from your hand?")) return;
    SummonForPlayer(held);
}

void Own576(OnSummonCall& c) {
    if (!Holds(c) || !KindIn(c, {1, 3}) || CountMagicTraps(kPlayer) >= 5) return;
    const auto fits = [](int card) { return card > 0 && Card(card).SubKind == 5; };
    const PileRef cemetery = CemeteryPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= cemetery.Count(); ++i) any = any || fits(cemetery[i]);
    if (!any || !AskCardEffect(New(c).CardNumber)) return;
    const HeldCard chosen = ChooseInPile(kPlayer, PileKind::Cemetery, fits, "Choose this card?");
    if (chosen.card == 0) return;
    const int card = chosen.card;
    MoveCard(chosen, {kPlayer, Landing::Hand});
    // The card just taken is the last of the hand; a full hand kept it in the Cemetery. It
    // leaves the hand as a card played from it, also when the monster came by another road
    // (a trap's summon in the computer's turn).
    DuelState& d = Duel();
    if (HandCount(kPlayer) > 0 && d.PlayerHand[HandCount(kPlayer)] == card && Holds(c)) {
        const int source = d.PlaySource;
        d.PlaySource = 1;
        PutMagicTrapOnField(HandCount(kPlayer), c.slot, 0);
        d.PlaySource = source;
    }
}

void Arm624(OnSummonCall& c) {
    if (!Holds(c) || !FaceUp(New(c)) || c.summonKind < 1) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    GainLifePoints(c.side, New(c).Param1);
}

void Arm645(OnSummonCall& c) {
    if (!Holds(c) || !FaceUp(New(c)) || c.summonKind != 7) return;
    Announce(c.cardNo, MonsterTriggered(c.side), "Triggered Effect");
    const int die = RollDie(c.side, 6);
    if (!Holds(c)) return;
    MonsterSlot& m = New(c);
    AddTo(m.BaseAttack, static_cast<long long>(die) * m.Param1);
    RefreshBoard();
}

void Arm663(OnSummonCall& c) {
    if (c.summonKind != 7 || Duel().Summoning.AltSummonFlag != -1) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    InflictDamage(OtherSide(c.side), Rec(c).Param1, {.source = c.side});
}

void Own664(OnSummonCall& c) {
    if (c.summonKind < 1 || CountMonsters(kPlayer) > 4) return;
    const int token = Rec(c).Param1;
    Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
    ShowCard(token);
    SummonTokenForPlayer(token);
    ShowCard(0);
}

void Arm675(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    int monsters = 0, magic = 0, traps = 0;
    const PileRef cemetery = CemeteryPile(c.side);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int cls = Card(cemetery[i]).Class;
        monsters += cls == kClassMonster ? 1 : 0;
        magic += cls == kClassMagic ? 1 : 0;
        traps += cls == kClassTrap ? 1 : 0;
    }
    const int own1 = Holds(c) ? New(c).Param1 : Rec(c).Param1;
    if (magic > monsters && magic > traps) {
        Announce(c.cardNo, Whose(c.side) + "card's 'damage' effect is activated!", "Effect");
        InflictDamage(c.side, own1, {.source = c.side});
    } else if (traps > monsters && traps > magic && Holds(c)) {
        Announce(c.cardNo, Whose(c.side) + "card's 'power-up' effect is activated!", "Effect");
        MonsterSlot& m = New(c);
        AddTo(m.BaseAttack, m.Param2);
        AddTo(m.BaseDefense, m.Param2);
        RefreshBoard();
    }
}

void Arm682(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const int lp = c.side == kPlayer ? Duel().PlayerLP : Duel().OppLP;
    if (c.summonKind < 1 || lp < r.Param1 || CountMonsters(c.side) > 3) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    PayLifeCost(c.side, r.Param1);
    for (int n = 0; n < r.Param2 && CountMonsters(c.side) < 5; ++n) PlaceMonster(c.side, r.Param3);
}

void Own707(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const CardRecord& r = Rec(c);
    const int subType = r.Param2;
    const auto eligible = [subType](int card) {
        return card > 0 && Card(card).SubType == subType && CanSpecialSummon(kPlayer, card);
    };
    const PileRef hand = HandPile(kPlayer);
    int n = 0;
    for (int i = 1; i <= hand.Count(); ++i) n += eligible(hand[i]) ? 1 : 0;
    if (n == 0 || !AskCardEffect(c.cardNo)) return;
    n = std::min(n, r.Param1);
    // The passes go on while summons are left, a zone is free and a hand card still qualifies.
    while (n > 0 && FindFreeMonsterSlot(kPlayer) != 0) {
        HeldCard chosen;
        bool offered = false;
        for (int i = 1; i <= hand.Count() && chosen.card == 0; ++i) {
            if (!eligible(hand[i])) continue;
            offered = true;
            const HeldCard asked = HoldCard({kPlayer, PileKind::Hand, i});
            const int answer = AskButtons(hand[i], "Choose this card?", platform::vbYesNoCancel);
            if (answer == platform::vbYes) chosen = asked;
            if (answer == platform::vbCancel) n = 0;
        }
        if (!offered) break;
        if (chosen.card == 0) continue;
        SummonForPlayer(chosen);
        --n;
    }
}

void Own735(OnSummonCall& c) {
    DuelState& d = Duel();
    if (c.summonKind == 6 && Holds(c)) {
        MonsterSlot& m = New(c);
        m.BaseAttack = Clamp16(static_cast<long long>(m.Param2) + d.Summoning.SacrificeAtkSum);
        RefreshBoard();
    }
    d.Summoning.SacrificeAtkSum = 0;
}

void Own737(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || !AskCardEffect(c.cardNo)) return;
    const int card = Rec(c).Param1;
    const int at = LastExact(DeckPile(kPlayer), card);
    if (at == 0) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
    } else {
        MoveCard(card, {kPlayer, PileKind::Deck, at}, {kPlayer, Landing::Hand});
    }
    ShuffleDeck(kPlayer);
}

void Arm743(OnSummonCall& c) {
    if (Duel().Play.CemeteryPickFlag != -1 || !KindIn(c, {3, 6})) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect Activation");
    DrawCards(c.side, Rec(c).Param1);
}

void Arm745(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    InflictDamage(OtherSide(c.side), Rec(c).Param1, {.source = c.side});
}

void Arm746(OnSummonCall& c) {
    if (!KindIn(c, {3, 6})) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect Activation");
    DrawCards(c.side, Rec(c).Param1);
}

void Own757(OnSummonCall& c) {
    if (!KindIn(c, {1, 2, 7})) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    const CardRecord& r = Rec(c);
    const int a = r.Param1, b = r.Param2, d = r.Param3;
    OwnRitualFromDeck([a, b, d](const CardRecord& k) {
        return k.SubKind > 0 &&
               (k.SubKind == a || k.SubKind == b || k.SubKind == d || (k.SubKind == 10 && a == 3));
    });
}

}  // namespace

FxRange<OnSummonHandler> OnSummonCodes0001To0779() {
    return {"on-summon effects 1-779",
            1_fx,
            779_fx,
            {
                {218_fx, &Own218, &Opp218}, {264_fx, &Own264, nullptr}, {291_fx, &Own291, &Opp291},
                {316_fx, &Own316, nullptr}, {319_fx, &Arm319, &Arm319}, {369_fx, &Own369, nullptr},
                {378_fx, &Own378, &Opp378}, {381_fx, &Arm381, &Arm381}, {392_fx, &Own392, &Opp392},
                {403_fx, &Own403, &Opp403}, {411_fx, &Own411, &Opp411}, {428_fx, &Arm428, &Arm428},
                {448_fx, &Own448, &Opp448}, {459_fx, &Own459, &Opp459}, {462_fx, &Own462, &Opp462},
                {467_fx, &Arm467, &Arm467}, {474_fx, &Own474, nullptr}, {507_fx, &Arm507, &Arm507},
                {518_fx, &Arm518, &Arm518}, {522_fx, &Arm522, &Arm522}, {524_fx, &Arm524, &Arm524},
                {530_fx, &Own530, &Opp530}, {534_fx, &Arm534, &Arm534}, {551_fx, &Own551, &Opp551},
                {554_fx, &Own554, &Opp554}, {556_fx, &Own554, &Opp554}, {576_fx, &Own576, &Opp576},
                {581_fx, &Arm581, &Arm581}, {624_fx, &Arm624, &Arm624}, {645_fx, &Arm645, &Arm645},
                {663_fx, &Arm663, &Arm663}, {664_fx, &Own664, &Opp664}, {675_fx, &Arm675, &Arm675},
                {682_fx, &Arm682, &Arm682}, {707_fx, &Own707, &Opp707}, {733_fx, &Arm733, &Arm733},
                {735_fx, &Own735, &Opp735}, {737_fx, &Own737, &Opp737}, {743_fx, &Arm743, &Arm743},
                {745_fx, &Arm745, &Arm745}, {746_fx, &Arm746, &Arm746}, {757_fx, &Own757, &Opp757},
            }};
}

}  // namespace vantor::summoning
