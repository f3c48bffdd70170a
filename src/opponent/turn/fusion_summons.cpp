// The computer's Fusion Summons: a Fusion card of its hand fusing hand and field materials, and
// the Fusion Deck monsters that come out by removing or returning their materials on the field.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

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
    HeldCard held;            // the monster's copy in the Fusion Deck
    Array1<int, 5> open{};    // the requirements still open; 0 once filled
    std::vector<int> picked;  // hand position + 100, or a zone, as the materials are matched
    // Each pick held as the copy picked: the answer to the card may take it away, move the hand,
    // or bring another copy of its card into its zone, which nobody picked.
    std::vector<HeldCard> inHand;      // card 0 for a field pick
    std::vector<HeldMonster> onField;  // card 0 for a hand pick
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
    const bool fromHand = entry > kFromHand;
    c.inHand.push_back(fromHand ? HoldCard({kOpponent, PileKind::Hand, entry - kFromHand})
                                : HeldCard{});
    c.onField.push_back(fromHand ? HeldMonster{} : HoldMonster(kOpponent, entry));
}

// The pick still stands where it was picked: a hand card anywhere in the hand, a monster in its
// zone.
bool StillThere(const FusionCall& c, size_t k) {
    return c.inHand[k].card != 0 ? WhereNow(c.inHand[k]) != 0 : c.onField[k].Stands();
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
        c.held = HoldCard({kOpponent, PileKind::FusionDeck, i});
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

// The Fusion card is spent whether or not it is answered: the copy played, wherever the answer
// left it in the hand (an answer that discarded it has spent it already); false when it was
// negated.
bool Step5PlayCard(int handSlot, int card) {
    DuelState& d = Duel();
    const HeldCard played = HoldCard({kOpponent, PileKind::Hand, handSlot});
    d.PendingEffect.ArmedCode = Card(card).EffectCode;
    Announce(card, "Your opponent plays this card!", "Card Play");
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    const bool negated = d.EffectNegated != 0;
    if (const int at = WhereNow(played); at != 0) OppHandCardToCemetery(at, card);
    return !negated;
}

void Step6Fuse(FusionCall& c) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
    // The materials are the Fusion's price: with one of them gone (or another copy in its zone)
    // the monster stays in the Fusion Deck; the spent card stays spent.
    for (size_t k = 0; k < c.picked.size(); ++k)
        if (!StillThere(c, k)) return;
    long long atk = 0, def = 0;
    bool unpaid = false;
    for (size_t k = 0; k < c.picked.size(); ++k) {
        // What an earlier material set off as it left may have taken this one.
        if (!StillThere(c, k)) {
            unpaid = true;
            continue;
        }
        if (const HeldCard& held = c.inHand[k]; held.card != 0) {
            const int card = held.card;
            Announce(card, "Your opponent fuses this card from his or her hand!", "Fuse");
            const int at = WhereNow(held);
            if (at == 0 || !OppHandCardToCemetery(at, card)) {
                unpaid = true;
                continue;
            }
            atk += Card(card).Attack;
            def += Card(card).Defense;
        } else {
            const HeldMonster& material = c.onField[k];
            const int card = material.card;
            Announce(card, "Your opponent fuses this card from his or her Field!", "Fuse");
            if (!material.Stands()) {
                unpaid = true;
                continue;
            }
            atk += Card(card).Attack;
            def += Card(card).Defense;
            MaterialZoneToCemetery(kOpponent, material.slot);
        }
    }
    if (unpaid) {
        RefreshBoard();
        return;
    }
    s.SacrificeAtkSum = static_cast<int>(std::clamp<long long>(atk, -32768, 32767));
    s.SacrificeDefSum = static_cast<int>(std::clamp<long long>(def, -32768, 32767));
    Announce(c.monster, "Your opponent Fusion Summons this card!", "Fusion Summon");
    if (Card(c.monster).EffectCode == 1067_fx) d.PendingEffect.ArmedCode = 1067_fx;
    // The monster stays in the Fusion Deck when nothing freed a zone for it after all.
    if (const int at = WhereNow(c.held); FindFreeMonsterSlot(kOpponent) != 0 && at != 0) {
        const int position = ChooseDefenseMode(kOpponent, c.monster);
        PlaceFrom(kOpponent, c.monster, {kOpponent, PileKind::FusionDeck, at},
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
    const HeldCard held = HoldCard({kOpponent, PileKind::FusionDeck, position});
    // Each material held as the monster found: what one sets off as it leaves may take another
    // or bring a newcomer into its zone, and the monster comes only for materials all paid.
    std::vector<HeldMonster> materials;
    for (int s : zones) materials.push_back(HoldMonster(kOpponent, s));
    bool unpaid = false;
    for (const HeldMonster& material : materials) {
        Announce(material.card, text, "Effect");
        if (!material.Stands()) {
            unpaid = true;
            continue;
        }
        if (toDeck) {
            ReturnMonsterToDeck(kOpponent, material.slot, DeckEnd::Top);
        } else {
            RemoveMonsterFromGame(kOpponent, material.slot);
        }
    }
    if (toDeck) ShuffleDeck(kOpponent);
    if (unpaid) return;
    Announce(monster, "Your opponent Special Summons this card!", "Special Summon");
    const int at = WhereNow(held);
    if (FindFreeMonsterSlot(kOpponent) == 0 || at == 0) return;
    const int placing = ChooseDefenseMode(kOpponent, monster);
    PlaceFrom(kOpponent, held, {.position = placing, .summonKind = kSummonByEffect});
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
