// The one order in which the computer plays a card, so that the player sees every action and
// may answer it: the gate, the announcement, the player's window, the effect unless negated,
// and the card's way out of the hand.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

int HandCard(int position) {
    return position >= 1 && position <= kHandSize ? Duel().OppHand[position] : 0;
}

void FillZone(int zone, int card, int faceDown) {
    MagicTrapSlot& z = MagicTrapAt(kOpponent, zone);
    z.CardNumber = card;
    z.Id = LandingId(card, kOpponent);
    z.FaceDown = faceDown;
    z.TurnsInPlay = 0;
    FillSlotFromRecord(z, Card(card));
    BindTo(z, kOpponent, 0);
}

void AfterZoneFilled() {
    ShowOppHandDebug();
    RefreshBoard(Redraw::MagicTrapZones);
}

// The gate's two board scans in one visit of each zone, with FindEffectOnField's answer: the
// last face-up 162 among the Magic/Trap zones, else the last face-up 434 in any zone (the
// player's side first, each side's monsters before its Magic/Trap zones); 0 when neither stands.
// The gate runs for every hand card the computer looks at, thousands of times a duel.
int GateBlockingZone() {
    int found162 = 0;
    int found434 = 0;
    for (int s = 1; s <= 2; ++s) {
        for (int i = 1; i <= 5; ++i) {
            const MonsterSlot& m = MonsterAt(s, i);
            if (m.EffectCode == 434_fx && FaceUp(m)) found434 = i;
        }
        for (int i = 1; i <= 5; ++i) {
            const MagicTrapSlot& z = MagicTrapAt(s, i);
            if (!FaceUp(z)) continue;
            if (z.EffectCode == 162_fx) found162 = i;
            if (z.EffectCode == 434_fx) found434 = i;
        }
    }
    return found162 != 0 ? found162 : found434;
}

}  // namespace

OppPlayScope::OppPlayScope(const char* starting) {
    StartPlayCells(starting);
}

OppPlayScope::~OppPlayScope() {
    EndPlay();
}

bool AimedMonster::Stands() const {
    return card != 0 && HoldMonster(side, slot).id == id;
}

AimedMonster AimAt(Side side, int slot) {
    const HeldMonster held = HoldMonster(side, slot);
    return {side, slot, held.card, held.id};
}

HeldCard OppHandCopy(int position, int card) {
    const HeldCard& scanned = Duel().OpponentTurn.ScannedCard;
    if (scanned.card == card && scanned.seen == position) return scanned;
    return HoldCopy(card, {kOpponent, PileKind::Hand, position});
}

int WhereInHandNow(int position, int card) {
    return WhereNow(OppHandCopy(position, card));
}

bool OppHandCardToCemetery(int position, int card, MoveSite site) {
    return MoveCard(OppHandCopy(position, card), {kOpponent, Landing::Cemetery}, site);
}

int ScanOppHand(int passes, ScanEnd end, EmptyPositions empty, FunctionRef<bool(int)> tryCard) {
    OppHandScan scan;
    int actions = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        const int bound = Duel().OppHandCount;
        for (int i = 1; i <= bound; ++i) {
            if (empty == EmptyPositions::Skipped && HandCard(i) == 0) continue;
            if (!scan.Try(i, tryCard)) continue;
            ++actions;
            if (end == ScanEnd::AtFirstAction) return actions;
        }
    }
    return actions;
}

bool OppGateOpen(int card) {
    if (card <= 0) return false;
    DuelState& d = Duel();
    d.FoundEffect = GateBlockingZone();
    return CanActivateCard(kOpponent, Card(card).Class, 0) && d.FoundEffect == 0;
}

bool OppPlay(int position, const OppAction& action, const std::function<void()>& effect) {
    const int card = HandCard(position);
    if (card == 0) return false;
    // The copy played, held across its window: an answer may take it, and a copy behind it is
    // another card, which does not go in its place.
    const HeldCard played = OppHandCopy(position, card);
    Announce(card, action.text, action.title);
    CheckTrapResponse(kPlayer, action.kind, action.summonKind);
    const bool runs = Duel().EffectNegated == 0;
    if (runs && effect) effect();
    MoveCard(played, {kOpponent, Landing::Cemetery});
    return runs;
}

int OppPlace(int position, const OppAction& action, const std::function<void()>& cost,
             const std::function<void()>& effect) {
    const int card = HandCard(position);
    if (card == 0) return 0;
    int zone = 0;
    for (int z = 5; z >= 1; --z) {
        if (MagicTrapAt(kOpponent, z).CardNumber == 0) zone = z;
    }
    if (zone == 0) return 0;
    const HeldCard played = OppHandCopy(position, card);
    Announce(card, action.text, action.title);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    const bool negated = Duel().EffectNegated != 0;
    if (!negated && cost) cost();
    // The card leaves the hand from where it lies now, before it lands: an answer may have moved
    // the hand or taken the card itself, which then is neither placed nor sent anywhere.
    const int at = WhereNow(played);
    if (MagicTrapAt(kOpponent, zone).CardNumber != 0) zone = FindFreeMagicTrapSlot(kOpponent);
    bool placed = false;
    if (at != 0 && negated) {
        MoveCard(played, {kOpponent, Landing::Cemetery});
    } else if (at != 0 && zone >= 1 && zone <= 5) {
        TakeOutNow(played);
        FillZone(zone, card, 0);
        placed = true;
        if (effect) effect();
    }
    AfterZoneFilled();
    return placed ? zone : 0;
}

int OppSet(int position) {
    const int card = HandCard(position);
    if (card == 0) return 0;
    const int zone = FindFreeMagicTrapSlot(kOpponent);
    if (zone < 1 || zone > 5) return 0;
    const HeldCard held = OppHandCopy(position, card);
    Announce(-1, "Your opponent Sets this card.", "M/T Set");
    if (!TakeOutNow(held)) return 0;
    FillZone(zone, card, 1);
    AfterZoneFilled();
    return zone;
}

bool OppPlayCostFirst(int position, int lifeCost, const std::function<void()>& effect) {
    const int card = HandCard(position);
    if (card == 0) return false;
    ShowCard(card);
    OppHandCardToCemetery(position, card);
    Announce(card, "Your opponent plays this card!", "Card Activation");
    if (lifeCost > 0) PayLifeCost(kOpponent, lifeCost);
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    const bool runs = Duel().EffectNegated == 0;
    if (runs && effect) effect();
    return runs;
}

void OppHandEffect(int card, const std::function<void()>& effect) {
    if (card <= 0) return;
    Announce(card, "Your opponent activates this card's effect in his or her hand!", "Effect");
    if (effect) effect();
}

void OppUseSetCard(int zone, AfterUse after, const std::function<void()>& effect) {
    if (zone < 1 || zone > 5) return;
    const int card = MagicTrapAt(kOpponent, zone).CardNumber;
    if (card == 0) return;
    Announce(card, "Your opponent activates a " + Card(card).Name + "!", "Trap Activation");
    if (effect) effect();
    if (after == AfterUse::Destroyed) DestroyMagicTrap(kOpponent, zone);
}

}  // namespace vantor
