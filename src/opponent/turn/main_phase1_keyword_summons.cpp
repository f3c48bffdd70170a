// The computer's Main Phase 1, from the trade of a monster by keyword to its equip cards: the
// summon from the deck top for half the Life Points, the monster that replaces a named one, the
// Rituals and the summon of one of two named monsters.
#include <algorithm>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor {
namespace {

// The player may first answer with a Set 168 card; a face-up 168 Magic/Trap card on either
// side blocks the step.
bool Blocked168() {
    TriggerSetCards(kPlayer, 168_fx, 0, SetOffer::First);
    FindEffectOnField(kBothSides, 168_fx, kZoneMagicTraps);
    return Duel().FoundEffect != 0;
}

bool InDeck(int card) {
    return FirstExactCopyInDeck(kOpponent, card) != 0;
}

// The first own face-up monster whose name holds the keyword and whose record names a card
// the computer holds in its hand or deck.
int TradeableMonster(const std::string& keyword) {
    for (int k = 1; k <= 5; ++k) {
        const MonsterSlot& m = MonsterAt(kOpponent, k);
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.Param4 == 0) continue;
        if (!NameContains(Card(m.CardNumber), keyword)) continue;
        if (FirstExactCopyInHand(kOpponent, m.Param4) != 0 || InDeck(m.Param4)) return k;
    }
    return 0;
}

// The player is offered the Set 168 at every position the scan began with, also at those the
// shrunken hand no longer reaches: the offer only turns the player's card face up, which takes
// nothing from the empty position and blocks the step as it would anywhere else.
void Step44TradeByKeyword() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, EmptyPositions::Tried, [](int p) {
        if (Blocked168()) return false;
        const int card = OppHandAt(p);
        if (card == 0 || Card(card).EffectCode != 855_fx) return false;
        const int k = TradeableMonster(Card(card).TextParam1);
        if (k == 0) return false;
        const int named = MonsterAt(kOpponent, k).Param4;
        Announce(card, "Your opponent activates this card!", "Card Activation");
        OppHandCardToCemetery(p, card);
        DestroyMonsterByEffect(kOpponent, k, Cause::ByEffect);
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (Duel().EffectNegated != 0) return true;
        if (FindFreeMonsterSlot(kOpponent) == 0) return true;
        HeldCard copy;
        if (const int h = FirstExactCopyInHand(kOpponent, named); h > 0) {
            copy = HoldCard({kOpponent, PileKind::Hand, h});
            Announce(named, "Your opponent Special Summons this card from his or her hand.",
                     "Effect");
        } else if (const int i = FirstExactCopyInDeck(kOpponent, named); i > 0) {
            copy = HoldCard({kOpponent, PileKind::Deck, i});
            Announce(named, "Your opponent Special Summons this card from his or her deck.",
                     "Effect");
        } else {
            return true;
        }
        PlaceFrom(kOpponent, copy);
        return true;
    });
}

// The deepest of the five top deck cards that is one of the three named monsters, 0 none.
int NamedNearDeckTop(const CardRecord& c) {
    const DuelState& d = Duel();
    int k = 0;
    for (int i = 1; i <= 5 && i <= d.OppDeckCount; ++i) {
        const int card = d.OppDeck[i];
        if (card != 0 && (card == c.Param1 || card == c.Param2 || card == c.Param3)) k = i;
    }
    return k;
}

// Half the Life Points are written straight away, before the player may answer; they stay
// halved, and 1 Life Point halves to a lost duel. The Set 168 is offered at every position, as
// in the trade by keyword.
void Step45HalfLifeForDeckTop() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, EmptyPositions::Tried, [](int p) {
        if (Blocked168()) return false;
        DuelState& d = Duel();
        const int card = OppHandAt(p);
        if (card == 0) return false;
        const CardRecord& c = Card(card);
        if (CountMonsters(kOpponent) >= 5 || c.EffectCode != 430_fx) return false;
        if (NamedNearDeckTop(c) == 0 || d.OppLP > 4000) return false;
        HalveLifePoints(kOpponent);
        Announce(card, "Your opponent plays this card!", "Card Activation");
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (d.EffectNegated == 0) {
            if (const int k = NamedNearDeckTop(c); k > 0) {
                const HeldCard monster = HoldCard({kOpponent, PileKind::Deck, k});
                Announce(monster.card, "Your opponent Special Summons this card!",
                         "Special Summon");
                PlaceFrom(kOpponent, monster,
                          {.position = ChooseDefenseMode(kOpponent, monster.card)});
                ShuffleDeck(kOpponent);
            }
        }
        OppHandCardToCemetery(p, card);
        return true;
    });
}

void Step46ReplaceNamedMonster() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        if (Card(card).EffectCode != 32_fx) return false;
        if (Blocked168()) return false;
        int zone = 0;
        for (int z = 5; z >= 1; --z) {
            if (MonsterAt(kOpponent, z).CardNumber == Card(card).Param1) zone = z;
        }
        if (zone == 0) return false;
        DestroyMonster(kOpponent, zone);
        // What the destruction set off may have moved the hand, or taken the card.
        const int at = WhereInHandNow(p, card);
        if (at == 0) return true;
        oppPutMonsterOnField(at, 1, 0, 1);
        ShowOppHandDebug();
        return true;
    });
}

// The Sacrifices of a Ritual: own monsters first, then monster cards among the first five hand
// positions, each taken while Levels are still owed. Entries are zones 1-5 and hand positions
// + 10; empty when the Levels are not reached or more than five Sacrifices would be needed.
std::vector<int> RitualSacrifices(int ritualMonster, int need, int skipHandPosition) {
    std::vector<int> chosen;
    for (int z = 1; z <= 5 && need > 0; ++z) {
        const int card = MonsterAt(kOpponent, z).CardNumber;
        if (card == 0 || card == ritualMonster) continue;
        chosen.push_back(z);
        need -= Card(card).Level;
    }
    // Hand positions as they stand once the Ritual card has left the hand.
    int position = 0;
    for (int i = 1; i <= Duel().OppHandCount && need > 0; ++i) {
        if (i == skipHandPosition) continue;
        if (++position > 5) break;
        const int card = OppHandAt(i);
        if (card == 0 || card == ritualMonster || Card(card).Class != kClassMonster) continue;
        chosen.push_back(position + 10);
        need -= Card(card).Level;
    }
    if (need > 0 || chosen.size() > 5) return {};
    return chosen;
}

// Each Sacrifice is held as the copy chosen: what a destroyed one sets off may take another, or
// bring a newcomer into its zone, or move the hand. True when every one was paid; one that had
// gone is not, and nothing stands in for it.
bool OfferSacrifices(const std::vector<int>& chosen) {
    Array1<int, 5>& list = Duel().Summoning.SelectionList;
    for (int i = 1; i <= 5; ++i) list[i] = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) list[static_cast<int>(i) + 1] = chosen[i];
    std::vector<HeldMonster> onField;
    std::vector<HeldCard> inHand;
    for (int entry : chosen) {
        onField.push_back(entry <= 5 ? HoldMonster(kOpponent, entry) : HeldMonster{});
        inHand.push_back(entry <= 5 ? HeldCard{}
                                    : HoldCard({kOpponent, PileKind::Hand, entry - 10}));
    }
    bool paid = true;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (const HeldMonster& held = onField[i]; held.card != 0) {
            if (!held.Stands()) {
                paid = false;
                continue;
            }
            Announce(held.card, "Your opponent sacrifices a " + Card(held.card).Name + "!",
                     "Effect");
            if (!held.Stands()) {
                paid = false;
                continue;
            }
            DestroyMonsterByEffect(kOpponent, held.slot, Cause::SacrificeSummon);
        } else {
            const HeldCard& sacrifice = inHand[i];
            if (sacrifice.card == 0 || WhereNow(sacrifice) == 0) {
                paid = false;
                continue;
            }
            Announce(sacrifice.card,
                     "Your opponent sacrifices a " + Card(sacrifice.card).Name +
                         " from his or her hand!",
                     "Effect");
            const int at = WhereNow(sacrifice);
            if (at == 0 || !OppHandCardToCemetery(at, sacrifice.card)) paid = false;
        }
    }
    return paid;
}

int LastExactCopyInHand(int card) {
    int k = 0;
    for (int i = 1; i <= Duel().OppHandCount; ++i) {
        if (OppHandAt(i) == card) k = i;
    }
    return k;
}

// Whether the Levels at hand reach `need`: every own monster, and the monster cards among the
// first five hand positions as the hand stands, the Ritual card still in it, other than the
// ritual monster's position h.
bool RitualLevelsReached(int h, int need) {
    int levels = 0;
    for (int z = 1; z <= 5; ++z) {
        if (const int card = MonsterAt(kOpponent, z).CardNumber; card != 0)
            levels += Card(card).Level;
    }
    for (int i = 1; i <= 5 && i <= Duel().OppHandCount; ++i) {
        const int card = OppHandAt(i);
        if (i != h && card != 0 && Card(card).Class == kClassMonster) levels += Card(card).Level;
    }
    return levels >= need;
}

// A Ritual card at hand position p summons the ritual monster for `need` Levels of Sacrifices.
// It is played when the Levels at hand reach the need and its Sacrifices, chosen once it has
// left the hand, can be made.
bool PlayRitual(int p, int ritualMonster, int need) {
    const int card = OppHandAt(p);
    const int at = LastExactCopyInHand(ritualMonster);
    if (at == 0 || !RitualLevelsReached(at, need)) return false;
    if (RitualSacrifices(ritualMonster, need, p).empty()) return false;
    // The ritual monster is the copy found now: the answer may take it from the hand.
    const HeldCard monster = HoldCard({kOpponent, PileKind::Hand, at});
    Announce(card, "Your opponent plays this card!", "Magic Card");
    OppHandCardToCemetery(p, card);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    if (Duel().EffectNegated != 0) return true;
    // Without its monster, or with no zone it could take once its Sacrifices have left, the
    // Ritual does not complete, and nothing is sacrificed for it.
    if (WhereNow(monster) == 0) return true;
    const std::vector<int> chosen = RitualSacrifices(ritualMonster, need, 0);
    if (chosen.empty()) return true;
    const bool freesAZone = std::any_of(chosen.begin(), chosen.end(), [](int e) { return e <= 5; });
    if (!freesAZone && FindFreeMonsterSlot(kOpponent) == 0) return true;
    // With a Sacrifice gone before it was paid, its Levels are owed: the monster stays in the hand.
    if (!OfferSacrifices(chosen)) return true;
    const int h = WhereNow(monster);
    if (h == 0 || FindFreeMonsterSlot(kOpponent) == 0) return true;
    TakeOutNow(monster);
    ritualMonster = PlaceMonster(kOpponent, ritualMonster,
                                 {.usesNormalSummon = true, .summonKind = kSummonRitual});
    Announce(ritualMonster, "Your opponent summons a " + Card(ritualMonster).Name + "!", "Summon");
    return true;
}

void Step47Ritual() {
    if (CountMonsters(kOpponent) >= 5) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 29_fx || !OppGateOpen(card)) return false;
        return PlayRitual(p, c.Param2, c.Param1);
    });
}

void Step48RitualOfTwoMonsters() {
    if (CountMonsters(kOpponent) >= 5) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (c.EffectCode != 1253_fx || !OppGateOpen(card)) return false;
        int h = FindInHand(kOpponent, c.Param1);
        if (h == 0) h = FindInHand(kOpponent, c.Param2);
        if (h == 0) return false;
        const int monster = OppHandAt(h);
        return PlayRitual(p, monster, Card(monster).Level);
    });
}

struct SummonSource {
    int card = 0;
    int position = 0;
    bool fromHand = false;
};

// The last copy of the card in the pile, other than the played card at `skip`; each later
// search overrides an earlier find.
void LastCopyIn(const PileRef& pile, int card, bool hand, int skip, SummonSource& source) {
    for (int i = 1; i <= pile.Count(); ++i) {
        if (i != skip && pile[i] != 0 && CountsAsCard(pile[i], card)) source = {pile[i], i, hand};
    }
}

void Step49OneOfTwoNamedMonsters() {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int p) {
        DuelState& d = Duel();
        const int card = OppHandAt(p);
        const CardRecord& c = Card(card);
        if (!OppGateOpen(card) || CountMonsters(kOpponent) > 4) return false;
        if (c.EffectCode != 16_fx || !IsFaceUpOnField(kBothSides, c.Param1)) return false;
        SummonSource source;
        LastCopyIn(HandPile(kOpponent), c.Param2, true, p, source);
        LastCopyIn(DeckPile(kOpponent), c.Param2, false, 0, source);
        LastCopyIn(HandPile(kOpponent), c.Param1, true, p, source);
        LastCopyIn(DeckPile(kOpponent), c.Param1, false, 0, source);
        if (source.card == 0) return false;
        const bool fromHand = source.fromHand;
        // The source copy, held across the window: it may move the cards, or take the source,
        // and then no other copy of its number is summoned in its place.
        const HeldCard held =
            HoldCard({kOpponent, fromHand ? PileKind::Hand : PileKind::Deck, source.position});
        Announce(card, "Your opponent plays this card!", "Card Activation");
        CheckTrapResponse(kPlayer, kRespondToMagic, 0);
        if (d.EffectNegated == 0) {
            if (WhereNow(held) != 0) {
                Announce(source.card,
                         fromHand ? "Your opponent Special Summons this card from his or her hand!"
                                  : "Your opponent Special Summons this card from his or her deck!",
                         "Special Summon");
                PlaceFrom(kOpponent, held, {.position = ChooseDefenseMode(kOpponent, source.card)});
            }
        }
        // The window and the summon's answers may have moved the hand under the played card.
        OppHandCardToCemetery(p, card);
        return true;
    });
}

void Step50EquipCards() {
    oppEquipCards();
}

constexpr void (*kKeywordSummonSteps[])() = {
    Step44TradeByKeyword,      Step45HalfLifeForDeckTop,    Step46ReplaceNamedMonster, Step47Ritual,
    Step48RitualOfTwoMonsters, Step49OneOfTwoNamedMonsters, Step50EquipCards,
};

}  // namespace

void OppMainPhase1KeywordSummons() {
    RunMainPhase1Steps(kKeywordSummonSteps);
}

}  // namespace vantor
