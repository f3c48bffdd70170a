// The computer's Fusion Summons: a Fusion card of its hand fusing hand and field materials, and
// the Fusion Deck monsters that come out by removing or returning their materials on the field.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "cards/effect_reach.h"
#include "duel/responses/responses.h"
#include "duel/summoning/fusion_materials.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

constexpr int kAnyMonster = -9999;
constexpr int kFromHand = 100;  // a picked hand position is written + 100

// One call of the Fusion card: the monster tried and the materials picked for it.
struct FusionCall {
    int subType = 0;   // the Sub-Type the card asks for (1017); 0: any
    int position = 0;  // of the monster in the Fusion Deck
    int monster = 0;
    Array1<int, 5> open{};    // the requirements still open; 0 once filled
    std::vector<int> picked;  // hand position + 100, or a zone
    std::vector<int> cards;   // the card of each pick when it was picked
    bool substituteUsed = false;
    int needed = 0;
};

int PickedCard(int entry) {
    const DuelState& d = Duel();
    if (entry > kFromHand) {
        const int h = entry - kFromHand;
        return h <= d.OppHandCount ? d.OppHand[h] : 0;
    }
    return MonsterAt(kOpponent, entry).CardNumber;
}

bool Picked(const FusionCall& c, int entry) {
    return std::find(c.picked.begin(), c.picked.end(), entry) != c.picked.end();
}

void Pick(FusionCall& c, int entry) {
    c.picked.push_back(entry);
    c.cards.push_back(PickedCard(entry));
}

// No more than five materials are ever picked.
bool Full(const FusionCall& c) {
    return static_cast<int>(c.picked.size()) >= std::min(c.needed, 5);
}

// A monster with no material list is never fused, as it cannot be by the player either; one
// that asks for more than five materials never gets them all.
bool AllPicked(const FusionCall& c) {
    return c.needed > 0 && static_cast<int>(c.picked.size()) >= c.needed;
}

// The first monster of the Fusion Deck that this Fusion card may make; only it is tried.
bool Step2ChooseMonster(FusionCall& c) {
    const DuelState& d = Duel();
    const bool bySubType = c.subType != 0;
    for (int i = 1; i <= d.OppFusionCount; ++i) {
        const int entry = d.OppFusionDeck[i];
        if (entry <= 0 || !IsStandardFusion(entry)) continue;
        const CardRecord& r = Card(entry);
        if (bySubType && (r.SubType != c.subType || r.Attack >= d.OppLP || d.OppTurnCount < 1))
            continue;
        c.position = i;
        c.monster = entry;
        return true;
    }
    return false;
}

// One pass over the hand (1) or the zones (2) for the named requirement k.
void MatchByNumber(FusionCall& c, int k, bool hand) {
    const DuelState& d = Duel();
    const bool allows = AllowsFusionSubstitute(c.monster);
    const int last = hand ? d.OppHandCount : 5;
    for (int i = 1; i <= last && !Full(c); ++i) {
        const int entry = hand ? i + kFromHand : i;
        const int card = PickedCard(entry);
        if (card <= 0 || c.open[k] <= 0) continue;
        const bool substitute = IsFusionSubstitute(card);
        if (card != c.open[k] && !substitute) continue;
        if (substitute && (c.substituteUsed || !allows)) return;
        if (Picked(c, entry)) continue;
        Pick(c, entry);
        if (substitute) {
            c.substituteUsed = true;
        } else {
            c.open[k] = 0;
        }
    }
}

// A Sub-Type or any monster: every monster still free fills a place.
void MatchGeneric(FusionCall& c, int k) {
    const DuelState& d = Duel();
    const int wanted = c.open[k];
    const auto fits = [wanted](int subType) { return wanted == kAnyMonster || subType == -wanted; };
    for (int h = 1; h <= d.OppHandCount && !Full(c); ++h) {
        const int card = d.OppHand[h];
        if (card <= 0 || Card(card).Class != kClassMonster || !fits(Card(card).SubType)) continue;
        if (!Picked(c, h + kFromHand)) Pick(c, h + kFromHand);
    }
    for (int z = 1; z <= 5 && !Full(c); ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (!Occupied(m) || !fits(m.SubType) || Picked(c, z)) continue;
        Pick(c, z);
    }
    c.open[k] = 0;
}

void Step3MatchMaterials(FusionCall& c) {
    const CardRecord& r = Card(c.monster);
    c.needed = r.MaterialCount;
    for (int k = 1; k <= 5; ++k) c.open[k] = r.Material[k];
    for (int k = 1; k <= std::min(c.needed, 5); ++k) {
        if (c.open[k] > 0) {
            MatchByNumber(c, k, true);
            MatchByNumber(c, k, false);
        } else if (c.open[k] == kAnyMonster || (c.open[k] <= -1 && c.open[k] >= -20)) {
            MatchGeneric(c, k);
        }
    }
}

// With only hand materials and every zone taken, the monster would have nowhere to go.
bool RoomForMonster(const FusionCall& c) {
    if (FindFreeMonsterSlot(kOpponent) != 0) return true;
    return std::any_of(c.picked.begin(), c.picked.end(), [](int e) { return e < kFromHand; });
}

// Sends the card from the computer's hand to the Cemetery wherever it is now (the first copy
// when it is not at near); false when it is gone.
bool HandToCemetery(int card, int near) {
    DuelState& d = Duel();
    const int at = near >= 1 && near <= d.OppHandCount && d.OppHand[near] == card
                       ? near
                       : FirstExactCopyInHand(kOpponent, card);
    return at != 0 && OppHandCardToCemetery(at, card);
}

// The Fusion card is spent whether or not it is answered; false when it was negated.
bool Step5PlayCard(int handSlot, int card) {
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = Card(card).EffectCode;
    Announce(card, "Your opponent plays this card!", "Card Play");
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    const bool negated = d.EffectNegated != 0;
    HandToCemetery(card, handSlot);
    return !negated;
}

void Step6Fuse(FusionCall& c) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
    long long atk = 0, def = 0;
    for (size_t k = 0; k < c.picked.size(); ++k) {
        const int entry = c.picked[k], card = c.cards[k];
        if (entry > kFromHand) {
            if (FirstExactCopyInHand(kOpponent, card) == 0) continue;
            Announce(card, "Your opponent fuses this card from his or her hand!", "Fuse");
            atk += Card(card).Attack;
            def += Card(card).Defense;
            HandToCemetery(card, 0);
        } else {
            // The player's answer may have taken the monster away.
            if (MonsterAt(kOpponent, entry).CardNumber != card) continue;
            Announce(card, "Your opponent fuses this card from his or her Field!", "Fuse");
            atk += Card(card).Attack;
            def += Card(card).Defense;
            MaterialZoneToCemetery(kOpponent, entry);
        }
    }
    s.SacrificeAtkSum = static_cast<int>(std::clamp<long long>(atk, -32768, 32767));
    s.SacrificeDefSum = static_cast<int>(std::clamp<long long>(def, -32768, 32767));
    Announce(c.monster, "Your opponent Fusion Summons this card!", "Fusion Summon");
    if (Card(c.monster).EffectCode == 1067_fx) d.PendingEffect.ArmedCode = 1067_fx;
    // The monster stays in the Fusion Deck when nothing freed a zone for it after all.
    const InPile fusionDeck{kOpponent, PileKind::FusionDeck, c.position};
    if (FindFreeMonsterSlot(kOpponent) != 0 && WhereNow(fusionDeck, c.monster) != 0) {
        const int position = ChooseDefenseMode(kOpponent, c.monster);
        PlaceFrom(kOpponent, c.monster, fusionDeck,
                  {.position = position, .summonKind = kSummonByEffect});
    }
    // The sums are this fusion's: cleared, a 369 or 1067 monster placed later in the turn by
    // another way does not take its values from these materials (the player's fusion clears
    // them the same way).
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
    RefreshBoard();
}

// The materials of the first Fusion Deck monster with one of the codes, by zone; empty when
// they do not all stand on the field.
std::vector<int> ContactMaterials(std::initializer_list<int> codes, int& position) {
    const DuelState& d = Duel();
    position = 0;
    for (int i = 1; i <= d.OppFusionCount && position == 0; ++i)
        if (d.OppFusionDeck[i] > 0 && std::find(codes.begin(), codes.end(),
                                                Card(d.OppFusionDeck[i]).EffectCode) != codes.end())
            position = i;
    if (position == 0) return {};
    const CardRecord& r = Card(d.OppFusionDeck[position]);
    Array1<int, 5> wanted = r.Material;
    int remaining = r.MaterialCount;
    std::vector<int> found;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (!Occupied(m)) continue;
        for (int k = 1; k <= 5; ++k) {
            if (wanted[k] != m.CardNumber) continue;
            wanted[k] = 0;
            --remaining;
            found.push_back(s);
            break;
        }
    }
    if (remaining != 0) return {};
    return found;
}

void ContactFusion(std::initializer_list<int> codes, std::string_view text, bool toDeck) {
    int position = 0;
    const std::vector<int> zones = ContactMaterials(codes, position);
    if (zones.empty()) return;
    OppPlayScope play("The computer's contact fusion");
    DuelState& d = Duel();
    const int monster = d.OppFusionDeck[position];
    for (int s : zones) {
        Announce(MonsterAt(kOpponent, s).CardNumber, text, "Effect");
        if (toDeck) {
            ReturnMonsterToDeck(kOpponent, s, DeckEnd::Top);
        } else {
            RemoveMonsterFromGame(kOpponent, s);
        }
    }
    if (toDeck) ShuffleDeck(kOpponent);
    Announce(monster, "Your opponent Special Summons this card!", "Special Summon");
    const InPile fusionDeck{kOpponent, PileKind::FusionDeck, position};
    if (FindFreeMonsterSlot(kOpponent) == 0 || WhereNow(fusionDeck, monster) == 0) return;
    const int placing = ChooseDefenseMode(kOpponent, monster);
    PlaceFrom(kOpponent, monster, fusionDeck, {.position = placing, .summonKind = kSummonByEffect});
    NoteFxReached(FxReach::kComputerSummon, Card(monster).EffectCode);
}

}  // namespace

void oppFusionSummon(int handSlot) {
    DuelState& d = Duel();
    const int card = handSlot >= 1 && handSlot <= d.OppHandCount ? d.OppHand[handSlot] : 0;
    // The card's play: its code is armed from its window (Step5PlayCard), and whichever way the
    // fusion leaves, nothing of it is left armed.
    OppPlayScope play("The computer's Fusion card");
    FusionCall c;
    if (card > 0 && Card(card).EffectCode == 1017_fx) {
        c.subType = Card(card).Param1;
        // The play's second pick too, where the rules of its placement may read it.
        game().effects.PickResult2 = c.subType;
    }
    if (card > 0 && d.OppFusionCount > 0 && Step2ChooseMonster(c)) {
        Step3MatchMaterials(c);
        const int code = Card(card).EffectCode;
        if (AllPicked(c) && RoomForMonster(c) && Step5PlayCard(handSlot, card)) {
            Step6Fuse(c);
            NoteFxReached(FxReach::kComputerSummon, code);
        }
    }
}

void oppContactFusionRemove(int) {
    ContactFusion({414_fx, 415_fx, 416_fx, 417_fx, 1006_fx, 1007_fx},
                  "Your opponent removes this card from the game!", false);
}

void oppContactFusionReturn(int) {
    ContactFusion({1365_fx, 1366_fx}, "Your opponent returns this card to his or her deck!", true);
}

}  // namespace vantor
