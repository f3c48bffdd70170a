// The computer's summons from the hand: monsters that come out by a condition of their own
// (replacing or offering named monsters, removing Cemetery cards, paying Life Points,
// discarding, a board situation), one block per code or family, with its Normal Summon in
// between. None of these placements uses the turn's Normal Summon.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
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
#include "duel/summoning/summoning.h"
#include "opponent/turn/main_phase1_common.h"
#include "opponent/turn/opponent_turn.h"
#include "opponent/turn/self_summons.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

constexpr int kLight = 5;
constexpr int kDark = 6;

const std::string kSacrificesCard = "Your opponent sacrifices this card!";
const std::string kSacrificesMonster = "Your opponent sacrifices this Monster!";
const std::string kRemovesFromCemetery =
    "Your opponent removes this card from his or her Cemetery.";

// One hand card examined by a block.
struct HandSummonCall {
    int position = 0;
    int card = 0;
    const CardRecord* record = nullptr;
    const CardRecord& r() const { return *record; }
};

// The guards a block tests before its codes: the lock test and a free zone.
enum Guard : unsigned { kNone = 0, kLock = 1, kRoom = 2 };

// Hand positions 1 up to the count when the block starts (or `last` at most), each through the
// guards, the codes and the block's own try; the card that moves up behind a summoned one
// waits for the next pass.
void ScanBlock(unsigned guards, std::initializer_list<int> codes,
               const std::function<bool(HandSummonCall&)>& tryCard, int last = 0) {
    const auto ofBlock = [&](int card) {
        return card > 0 &&
               std::find(codes.begin(), codes.end(), Card(card).EffectCode) != codes.end();
    };
    // Everything before the block's own try only looks: a hand without the block's cards among
    // the positions the scan reaches is not scanned at all (most blocks, most turns).
    bool any = false;
    const int bound = last > 0 ? std::min(last, Duel().OppHandCount) : Duel().OppHandCount;
    for (int p = 1; p <= bound && !any; ++p) any = ofBlock(OppHandAt(p));
    if (!any) return;
    ScanOppHand(1, ScanEnd::AfterAllPasses, [&](int p) {
        if (last > 0 && p > last) return false;
        HandSummonCall c{p, OppHandAt(p), nullptr};
        if (!ofBlock(c.card)) return false;
        c.record = &Card(c.card);
        if ((guards & kLock) && !IsSummonAllowedByLocks(kOpponent, c.card, 3)) return false;
        if ((guards & kRoom) && CountMonsters(kOpponent) >= 5) return false;
        if (!tryCard(c)) return false;
        NoteFxReached(FxReach::kComputerSummon, c.r().EffectCode);
        return true;
    });
}

bool FreeZone() {
    return FindFreeMonsterSlot(kOpponent) != 0;
}

// Whether the card may still be placed once its cost is paid.
bool MayPlace() {
    return FreeZone();
}

// Where the hand card is now: the costs and answers may have moved the hand. 0 when gone (a copy
// of it that slid into its place is another card).
int PositionNow(const HandSummonCall& c) {
    return WhereInHandNow(c.position, c.card);
}

// put: oppPutMonsterOnField takes the card out of the hand and announces it.
bool Put(const HandSummonCall& c, int position, int faceDown, int kind) {
    if (!MayPlace()) return false;
    const int at = PositionNow(c);
    if (at == 0) return false;
    Duel().OpponentTurn.OppSummonKind = kind;
    oppPutMonsterOnField(at, position, faceDown, 1);
    Duel().OpponentTurn.OppSummonKind = 0;
    return true;
}

int Cdm(int card) {
    return ChooseDefenseMode(kOpponent, card);
}

void AnnouncePlace(int card, int position, int kind) {
    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
    PlaceMonster(kOpponent, card, {.position = position, .summonKind = kind});
}

// place, announced while the card is still in the hand, then taken out of the hand where it
// lies and only then placed: left in the hand while the player answers and the summon's effects
// run, it could be discarded or sent away from there and stand in two places.
// Held across the box: an answer that took it leaves no copy of it to place instead.
bool PlaceAfter(const HandSummonCall& c, int position, int kind) {
    if (!MayPlace() || PositionNow(c) == 0) return false;
    const HeldCard held = OppHandCopy(c.position, c.card);
    Announce(c.card, "Your opponent Special Summons this card!", "Special Summon");
    return PlaceFrom(kOpponent, held, {.position = position, .summonKind = kind});
}

// place, the card leaving the hand before it is announced.
bool PlaceBefore(const HandSummonCall& c, int position, int kind) {
    if (!MayPlace() || PositionNow(c) == 0) return false;
    if (!TakeOutNow(OppHandCopy(c.position, c.card))) return false;
    AnnouncePlace(c.card, position, kind);
    return true;
}

// The first (or last) own zone whose monster passes the test; 0 none.
int OwnZone(const std::function<bool(const MonsterSlot&)>& test, bool last) {
    int found = 0;
    for (int z = 1; z <= 5; ++z) {
        if (!Occupied(MonsterAt(kOpponent, z)) || !test(MonsterAt(kOpponent, z))) continue;
        if (!last) return z;
        found = z;
    }
    return found;
}

int LastZoneHolding(int card) {
    return OwnZone([card](const MonsterSlot& m) { return m.CardNumber == card; }, true);
}

int LastFaceUpZoneHolding(int card) {
    return OwnZone([card](const MonsterSlot& m) { return FaceUp(m) && m.CardNumber == card; },
                   true);
}

void GiveUp(int zone, const std::string& title) {
    Announce(MonsterAt(kOpponent, zone).CardNumber, kSacrificesCard, title);
    DestroyMonsterByEffect(kOpponent, zone, Cause::ByEffect);
}

// Cemetery positions of the cards passing the test, earliest first.
std::vector<int> CemeteryPositions(const std::function<bool(const CardRecord&)>& test) {
    std::vector<int> at;
    PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (cemetery[i] > 0 && test(Card(cemetery[i]))) at.push_back(i);
    return at;
}

// Takes the Cemetery cards at the positions to the Removed pile in Cemetery order, each
// announced. All are held first: each removal, and what its box lets happen, moves the others.
void RemoveFromCemeteryAt(std::vector<int> positions, const std::string& text) {
    std::sort(positions.begin(), positions.end());
    std::vector<HeldCard> cards;
    for (int at : positions) cards.push_back(HoldCard({kOpponent, PileKind::Cemetery, at}));
    for (const HeldCard& card : cards) {
        Announce(card.card, text, "Effect");
        MoveCard(card, {kOpponent, Landing::Removed});
    }
}

// --- Blocks 1-27 -------------------------------------------------------------------------------

// 31: replaces its named monster once it has stood long enough.
void Block01Replacement() {
    ScanBlock(kLock, {31_fx}, [](HandSummonCall& c) {
        const int zone = OwnZone(
            [&](const MonsterSlot& m) {
                return m.CardNumber == c.r().Param1 && m.TurnsInPlay >= c.r().Param2;
            },
            false);
        if (zone == 0) return false;
        DestroyMonsterByEffect(kOpponent, zone, Cause::ByEffect);
        bool acted = false;
        if (c.r().Attack >= c.r().Defense) {
            acted = Put(c, 0, 0, kSummonOther);
        } else {
            const int faceDown = IsEffectOnField(kBothSides, 65_fx, kZoneBoth) ? 0 : 1;
            acted = Put(c, 1, faceDown, kSummonOther);
        }
        ShowOppHandDebug();
        return acted;
    });
}

// 927: pays Life Points while the player shows a monster.
void Block02LifeCost() {
    ScanBlock(kLock | kRoom, {927_fx}, [](HandSummonCall& c) {
        if (c.r().Class != kClassMonster || FindFirstFaceUpMonster(kPlayer) == 0) return false;
        if (Duel().OppLP < c.r().Param1 * 1.5) return false;
        PayLifeCost(kOpponent, c.r().Param1);
        return Put(c, c.r().Attack >= c.r().Defense ? 0 : 1, 0, kSummonByEffect);
    });
}

// 482, 483, 622: one Light and one Dark card of the Cemetery removed. They go to the Removed
// pile rather than out of the duel without a trace.
void Block03LightAndDark() {
    ScanBlock(kLock | kRoom, {482_fx, 483_fx, 622_fx}, [](HandSummonCall& c) {
        const auto light =
            CemeteryPositions([](const CardRecord& r) { return r.MainType == kLight; });
        const auto dark =
            CemeteryPositions([](const CardRecord& r) { return r.MainType == kDark; });
        if (light.empty() || dark.empty()) return false;
        // Both held first: the Light card's going, and what its box lets happen, moves the Dark.
        const HeldCard both[] = {HoldCard({kOpponent, PileKind::Cemetery, light.front()}),
                                 HoldCard({kOpponent, PileKind::Cemetery, dark.front()})};
        for (const HeldCard& card : both) {
            Announce(card.card, kRemovesFromCemetery, "Effect");
            MoveCard(card, {kOpponent, Landing::Removed});
        }
        return Put(c, 0, 0, kSummonByEffect);
    });
}

// 141: comes out while the player has enough more monsters.
void Block04Outnumbered() {
    ScanBlock(kLock | kRoom, {141_fx}, [](HandSummonCall& c) {
        if (CountMonsters(kPlayer) - CountMonsters(kOpponent) < c.r().Param1) return false;
        return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
    });
}

// 786, 801: its field card out and its partner given up.
void Block05FieldAndPartner() {
    ScanBlock(
        kLock, {786_fx, 801_fx},
        [](HandSummonCall& c) {
            if (Duel().FieldCard.CardNo != c.r().Param1) return false;
            const int partner = c.r().Param2;
            if (OwnZone([partner](
                            const MonsterSlot& m) { return FaceUp(m) && m.CardNumber == partner; },
                        false) == 0)
                return false;
            const int zone =
                OwnZone([partner](const MonsterSlot& m) { return m.CardNumber == partner; }, false);
            GiveUp(zone, "Sacrifice");
            return PlaceAfter(c, 0, kSummonOther);
        },
        5);
}

// 713-716: Cemetery cards of a Sub-Type removed.
void Block06SubTypeRemoval() {
    ScanBlock(kLock | kRoom, {713_fx, 714_fx, 715_fx, 716_fx}, [](HandSummonCall& c) {
        const int subType = c.r().Param2;
        auto at =
            CemeteryPositions([subType](const CardRecord& r) { return r.SubType == subType; });
        if (static_cast<int>(at.size()) < c.r().Param1 || c.r().Param1 < 0) return false;
        at.resize(static_cast<size_t>(c.r().Param1));
        RemoveFromCemeteryAt(at, kRemovesFromCemetery);
        return Put(c, 0, 0, kSummonByEffect);
    });
}

// 726: one other hand card discarded.
void Block07Discard() {
    ScanBlock(kLock | kRoom, {726_fx}, [](HandSummonCall& c) {
        DuelState& d = Duel();
        if (d.OppHandCount < c.r().Param1 + 1) return false;
        const int other = c.position == 1 ? 2 : 1;
        if (other > d.OppHandCount) return false;
        const int discarded = d.OppHand[other];
        Announce(discarded, "Your opponent discards this card.", "Discard");
        OppHandCardToCemetery(other, discarded);
        return PlaceAfter(c, 0, kSummonByEffect);
    });
}

// 730: a Magic card that trades the named monster for copies of another, one per player
// monster.
void Block08Copies() {
    ScanBlock(kNone, {730_fx}, [](HandSummonCall& c) {
        if (!OppGateOpen(c.card) || IsEffectOnField(kPlayer, 769_fx, kZoneMonsters)) return false;
        const int named = c.r().Param1, copy = c.r().Param2;
        if (Duel().OppLP < 2 * copy) return false;
        const int zone = OwnZone(
            [named](const MonsterSlot& m) { return FaceUp(m) && m.CardNumber == named; }, false);
        if (zone == 0 || !IsSummonAllowedByLocks(kOpponent, copy, 3)) return false;
        const int theirs = CountMonsters(kPlayer);
        if (CountMonsters(kOpponent) - 1 + theirs > 5 || theirs <= 0) return false;
        Announce(c.card, "Your opponent activates this card!", "Card Activation");
        DestroyMonsterByEffect(kOpponent, zone, Cause::AsCost);
        OppHandCardToCemetery(c.position, c.card);
        const int copies = CountMonsters(kPlayer);
        for (int k = 0; k < copies && MayPlace(); ++k)
            PlaceMonster(kOpponent, copy, {.summonKind = kSummonByEffect});
        return true;
    });
}

// 578: the last card of the hand, with its required card out.
void Block09LastCard() {
    DuelState& d = Duel();
    if (d.OppHandCount != 1 || CountMonsters(kOpponent) >= 5) return;
    HandSummonCall c{1, d.OppHand[1], nullptr};
    if (c.card <= 0 || Card(c.card).EffectCode != 578_fx) return;
    c.record = &Card(c.card);
    if (!IsSummonAllowedByLocks(kOpponent, c.card, 3)) return;
    if (!HasRequiredCardOnField(kOpponent, c.card)) return;
    if (PlaceAfter(c, 0, kSummonByEffect)) NoteFxReached(FxReach::kComputerSummon, 578_fx);
}

// 865, 866: a named Magic/Trap card out and Life Points paid.
void Block10NamedCardAndLife() {
    ScanBlock(kLock | kRoom, {865_fx, 866_fx}, [](HandSummonCall& c) {
        bool named = false;
        for (int side : {kPlayer, kOpponent})
            for (int z = 1; z <= 5; ++z)
                if (FaceUp(MagicTrapAt(side, z)) && MagicTrapAt(side, z).CardNumber == c.r().Param1)
                    named = true;
        if (!named || Duel().OppLP <= c.r().Param2) return false;
        PayLifeCost(kOpponent, c.r().Param2);
        return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
    });
}

// 871, 993, 1076, 1211, 1337: gives up its named monster.
void Block11GiveUpNamed() {
    ScanBlock(kLock, {871_fx, 993_fx, 1076_fx, 1211_fx, 1337_fx}, [](HandSummonCall& c) {
        const int zone = LastZoneHolding(c.r().Param1);
        if (zone == 0) return false;
        GiveUp(zone, "Effect");
        return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
    });
}

// 994: removes its named monster from the game.
void Block12RemoveNamed() {
    ScanBlock(kLock, {994_fx}, [](HandSummonCall& c) {
        const int zone = LastZoneHolding(c.r().Param1);
        if (zone == 0) return false;
        Announce(MonsterAt(kOpponent, zone).CardNumber,
                 "Your opponent removes this card from the game!", "Effect");
        RemoveMonsterFromGame(kOpponent, zone);
        return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
    });
}

bool NameHolds(const MonsterSlot& m, const std::string& keyword) {
    return NameContains(Card(m.CardNumber), keyword);
}

// 1215: gives up a monster whose name holds its keyword.
void Block13GiveUpByName() {
    ScanBlock(kLock, {1215_fx}, [](HandSummonCall& c) {
        const std::string keyword = c.r().TextParam1;
        const int zone =
            OwnZone([&keyword](const MonsterSlot& m) { return NameHolds(m, keyword); }, true);
        if (zone == 0) return false;
        GiveUp(zone, "Effect");
        return PlaceAfter(c, Cdm(c.card), kSummonOther);
    });
}

// 1341: gives up several monsters whose names hold its keyword.
void Block14GiveUpSeveralByName() {
    ScanBlock(kLock, {1341_fx}, [](HandSummonCall& c) {
        const std::string keyword = c.r().TextParam1;
        const auto named = [&keyword](const MonsterSlot& m) { return NameHolds(m, keyword); };
        int count = 0;
        for (int z = 1; z <= 5; ++z)
            if (Occupied(MonsterAt(kOpponent, z)) && named(MonsterAt(kOpponent, z))) ++count;
        if (count < c.r().Param1) return false;
        int made = 0;
        for (int k = 0; k < c.r().Param1; ++k) {
            const int zone = OwnZone(named, true);
            if (zone == 0) break;
            GiveUp(zone, "Effect");
            ++made;
        }
        if (made < c.r().Param1) return false;
        return PlaceBefore(c, Cdm(c.card), kSummonOther);
    });
}

// 1020: comes out onto an empty side against a player's monster.
void Block15EmptySide() {
    ScanBlock(kLock | kRoom, {1020_fx}, [](HandSummonCall& c) {
        if (CountMonsters(kOpponent) != 0 || CountMonsters(kPlayer) <= 0) return false;
        return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
    });
}

// 1026: leaves the hand, then discards pieces of the hand, each found where it lies: a piece
// arriving in the Cemetery may call a monster out of the hand and move the others.
void Block16DiscardPieces() {
    ScanBlock(kLock | kRoom, {1026_fx}, [](HandSummonCall& c) {
        DuelState& d = Duel();
        std::vector<int> pieces;
        for (int j = 1; j <= d.OppHandCount; ++j)
            if (j != c.position && IsOmbrakPiece(d.OppHand[j])) pieces.push_back(d.OppHand[j]);
        if (static_cast<int>(pieces.size()) < c.r().Param1 || c.r().Param1 < 0) return false;
        pieces.resize(static_cast<size_t>(c.r().Param1));
        if (!MayPlace() || PositionNow(c) == 0 || !TakeOutNow(OppHandCopy(c.position, c.card)))
            return false;
        for (int piece : pieces) {
            // The copy announced is the one that goes.
            const HeldCard held = HoldCopy(piece, {kOpponent, PileKind::Hand});
            if (held.card == 0) continue;
            Announce(piece, "Your opponent discards this card!", "Discard");
            MoveCard(held, {kOpponent, Landing::Cemetery});
        }
        AnnouncePlace(c.card, Cdm(c.card), kSummonByEffect);
        return true;
    });
}

bool PiecesAtLeast(int n) {
    return CountOmbrakPiecesEx(kOpponent) >= n;
}

// 1031, 1036, 1037: removes pieces of the Cemetery, as many as are there.
void Block17RemovePieces() {
    ScanBlock(kLock | kRoom, {1031_fx, 1036_fx, 1037_fx}, [](HandSummonCall& c) {
        if (!PiecesAtLeast(c.r().Param1)) return false;
        for (int k = 0; k < c.r().Param1; ++k) {
            PileRef cemetery = CemeteryPile(kOpponent);
            int at = 0;
            for (int i = cemetery.Count(); i >= 1 && at == 0; --i)
                if (IsOmbrakPiece(cemetery[i])) at = i;
            if (at == 0) break;
            const HeldCard card = HoldCard({kOpponent, PileKind::Cemetery, at});
            Announce(card.card, "Your opponent removes this card in the Cemetery from the game!",
                     "Effect");
            MoveCard(card, {kOpponent, Landing::Removed});
        }
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

// 1033, 1035, 1041, 1038, 1039, 1040: enough pieces in the Cemetery, and a condition.
void PieceBlock(std::initializer_list<int> codes, bool (*condition)(const HandSummonCall&)) {
    ScanBlock(kLock | kRoom, codes, [condition](HandSummonCall& c) {
        if (!condition(c)) return false;
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

void Block18AllPieces() {
    PieceBlock({1033_fx}, [](const HandSummonCall&) { return PiecesAtLeast(5); });
}

void Block19PiecesLowLife() {
    PieceBlock({1035_fx}, [](const HandSummonCall& c) {
        return PiecesAtLeast(c.r().Param1) && Duel().OppLP <= c.r().Param2;
    });
}

void Block20PiecesLargerCemetery() {
    PieceBlock({1041_fx}, [](const HandSummonCall& c) {
        return PiecesAtLeast(c.r().Param1) && Duel().OppCemeteryCount > Duel().PlayerCemeteryCount;
    });
}

void Block21Pieces() {
    PieceBlock({1038_fx, 1039_fx},
               [](const HandSummonCall& c) { return PiecesAtLeast(c.r().Param1); });
}

// 1040 is the hand's last card.
void Block22PiecesEmptyHand() {
    PieceBlock({1040_fx}, [](const HandSummonCall& c) {
        return Duel().OppHandCount == 1 && PiecesAtLeast(c.r().Param1);
    });
}

// 1097: every Cemetery card of a Sub-Type removed; their number makes its ATK and DEF.
void Block23RemoveSubType() {
    ScanBlock(kLock, {1097_fx}, [](HandSummonCall& c) {
        if (IsCemeteryRemovalBlocked(kOpponent, 1097_fx) || CountMonsters(kOpponent) >= 5)
            return false;
        const int subType = c.r().Param1;
        const auto at =
            CemeteryPositions([subType](const CardRecord& r) { return r.SubType == subType; });
        if (at.empty()) return false;
        // The removals start the card's play; its placement reads the number by the card's own
        // code, so nothing is armed, and the play's end takes the number back.
        OppPlayScope play("The computer's 1097 summon");
        RemoveFromCemeteryAt(
            at, "Your opponent removes this card in his or her Cemetery from the game!");
        if (!MayPlace()) return false;
        game().effects.PickResult2 = static_cast<int>(at.size());
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

// 1225: its named monster stands face up on the computer's side.
void Block24NamedOnField() {
    ScanBlock(kLock | kRoom, {1225_fx}, [](HandSummonCall& c) {
        if (!IsMonsterOnField(kOpponent, c.r().Param1, 0)) return false;
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

// 1218, 1219: own Magic/Trap cards of a class or kind sent to the Cemetery.
void MagicTrapCostBlock(int code, bool byClass) {
    ScanBlock(kLock | kRoom, {code}, [byClass](HandSummonCall& c) {
        std::vector<int> zones;
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
            if (!Occupied(mt)) continue;
            const CardRecord& r = Card(mt.CardNumber);
            if ((byClass ? r.Class : r.SubKind) == c.r().Param2) zones.push_back(z);
        }
        if (static_cast<int>(zones.size()) < c.r().Param1 || c.r().Param1 < 0) return false;
        zones.resize(static_cast<size_t>(c.r().Param1));
        for (int z : zones) {
            MagicTrapAt(kOpponent, z).FaceDown = 0;
            RefreshBoard(Redraw::MagicTrapZones);
            Announce(MagicTrapAt(kOpponent, z).CardNumber,
                     "Your opponent sends this card to the Cemetery!", "Effect");
            SendMagicTrapToCemetery(kOpponent, z);
        }
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

void Block25MagicTrapsByClass() {
    MagicTrapCostBlock(1218_fx, true);
}

void Block26MagicTrapsByKind() {
    MagicTrapCostBlock(1219_fx, false);
}

// Turns the own monsters of the zones face up and gives them up, in zone order.
// Held by identity: a Sacrifice's own leaving can open a window in which an answer replaces a
// later one, and the newcomer in its zone was never chosen.
void SacrificeTurnedUp(const std::vector<int>& zones, const std::string& title) {
    std::vector<HeldMonster> held;
    for (int z : zones) held.push_back(HoldMonster(kOpponent, z));
    for (const HeldMonster& h : held) {
        if (!h.Stands()) continue;
        const int z = h.slot;
        MonsterSlot& m = MonsterAt(kOpponent, z);
        m.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        Announce(m.CardNumber, kSacrificesMonster, title);
        DestroyMonsterByEffect(kOpponent, z, Cause::ByEffect);
    }
}

// The first n own zones whose monster passes the test; fewer when fewer pass.
std::vector<int> FirstZones(int n, const std::function<bool(const MonsterSlot&)>& test) {
    std::vector<int> zones;
    for (int z = 1; z <= 5 && static_cast<int>(zones.size()) < n; ++z)
        if (Occupied(MonsterAt(kOpponent, z)) && test(MonsterAt(kOpponent, z))) zones.push_back(z);
    return zones;
}

// 1220: own monsters of a Sub-Type given up.
void Block27SubTypeSacrifices() {
    ScanBlock(kLock | kRoom, {1220_fx}, [](HandSummonCall& c) {
        const int subType = c.r().Param2;
        const auto zones = FirstZones(
            c.r().Param1, [subType](const MonsterSlot& m) { return m.SubType == subType; });
        if (c.r().Param1 < 0 || static_cast<int>(zones.size()) < c.r().Param1) return false;
        SacrificeTurnedUp(zones, "Effect");
        return PlaceBefore(c, Cdm(c.card), kSummonByEffect);
    });
}

// --- After the Normal Summon -------------------------------------------------------------------

// 526: linked to its face-up partner.
void Block28LinkedToPartner() {
    ScanBlock(
        kRoom, {526_fx},
        [](HandSummonCall& c) {
            const int zone = LastFaceUpZoneHolding(c.r().Param1);
            if (zone == 0 || !MayPlace()) return false;
            // 526 is the placement's pending code, the partner's zone its pick: both are the
            // play's, and end with it.
            OppPlayScope play("The computer's 526 summon");
            DuelState& d = Duel();
            d.PendingEffect.ArmedCode = 526_fx;
            game().effects.PickResult1 = zone;
            d.Summoning.PartnerId = MonsterIdAt(kOpponent, zone);
            const bool placed = PlaceAfter(c, 0, kSummonByEffect);
            d.Summoning.PartnerId = 0;
            return placed;
        },
        3);
}

// 929-931: beside its face-up partner.
void Block29BesidePartner() {
    ScanBlock(
        kRoom, {929_fx, 930_fx, 931_fx},
        [](HandSummonCall& c) {
            if (LastFaceUpZoneHolding(c.r().Param1) == 0) return false;
            return PlaceAfter(c, Cdm(c.card), kSummonByEffect);
        },
        3);
}

// 872: weaker monsters of a Sub-Type and Level given up.
void Block30WeakerSacrifices() {
    ScanBlock(
        kNone, {872_fx},
        [](HandSummonCall& c) {
            const CardRecord& r = c.r();
            if (CountMonsters(kOpponent) < r.Param3) return false;
            const auto zones = FirstZones(r.Param3, [&r](const MonsterSlot& m) {
                return m.SubType == r.Param1 && m.Level >= r.Param2 && m.CurrentAttack < r.Attack;
            });
            if (r.Param3 < 0 || static_cast<int>(zones.size()) < r.Param3) return false;
            SacrificeTurnedUp(zones, "Sacrifice");
            return PlaceAfter(c, Cdm(c.card), kSummonOther);
        },
        5);
}

void ClearSums() {
    auto& s = Duel().Summoning;
    s.AltSummonFlag = 0;
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
}

}  // namespace

const std::vector<int>& OppSelfSummonCodes() {
    static const std::vector<int> codes{
        31_fx,   927_fx,  482_fx,  483_fx,  622_fx,  141_fx,  786_fx,  801_fx,  713_fx,  714_fx,
        715_fx,  716_fx,  726_fx,  730_fx,  578_fx,  865_fx,  866_fx,  871_fx,  993_fx,  1076_fx,
        1211_fx, 1337_fx, 994_fx,  1215_fx, 1341_fx, 1020_fx, 1026_fx, 1031_fx, 1036_fx, 1037_fx,
        1033_fx, 1035_fx, 1041_fx, 1038_fx, 1039_fx, 1040_fx, 1097_fx, 1225_fx, 1218_fx, 1219_fx,
        1220_fx, 526_fx,  929_fx,  930_fx,  931_fx,  872_fx,  5_fx,    1017_fx, 414_fx,  415_fx,
        416_fx,  417_fx,  1006_fx, 1007_fx, 1365_fx, 1366_fx};
    return codes;
}

void oppSummonFromHand() {
    static void (*const steps[])() = {
        Block01Replacement,
        Block02LifeCost,
        Block03LightAndDark,
        Block04Outnumbered,
        Block05FieldAndPartner,
        Block06SubTypeRemoval,
        Block07Discard,
        Block08Copies,
        Block09LastCard,
        Block10NamedCardAndLife,
        Block11GiveUpNamed,
        Block12RemoveNamed,
        Block13GiveUpByName,
        Block14GiveUpSeveralByName,
        Block15EmptySide,
        Block16DiscardPieces,
        Block17RemovePieces,
        Block18AllPieces,
        Block19PiecesLowLife,
        Block20PiecesLargerCemetery,
        Block21Pieces,
        Block22PiecesEmptyHand,
        Block23RemoveSubType,
        Block24NamedOnField,
        Block25MagicTrapsByClass,
        Block26MagicTrapsByKind,
        Block27SubTypeSacrifices,
        oppTributeSummon,
        Block28LinkedToPartner,
        Block29BesidePartner,
        Block30WeakerSacrifices,
    };
    ClearSums();
    RunMainPhase1Steps(steps);
    ClearSums();
}

}  // namespace vantor
