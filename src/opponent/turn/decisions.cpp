// The computer's small decisions that the whole duel asks for: the position of a monster it
// places, the order of its hand, which cards it discards, and the revive card's choice.
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_tables.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

int HandCard(int position) {
    const DuelState& d = Duel();
    return position >= 1 && position <= d.OppHandCount ? d.OppHand[position] : 0;
}

// A card's place in the summon order. Scores are computed wide: a large hand of 60 or the
// sums of 707 and 733 would not fit 16 bits.
long long HandScore(int card) {
    if (card <= 0) return 0;
    const CardRecord& r = Card(card);
    if (const auto* row = opponent_turn::HandScoreTable().Find(r.EffectCode)) {
        return row->computer(card);
    }
    return static_cast<long long>(r.Attack) + r.Defense;
}

// Discards the hand card at position; trace: the hand is listed again before it goes.
// The card discarded is the one lying at the position now, held as that copy: the scan's own
// hold is the card being played, which may have left its place to another copy of it.
void DiscardAt(int position, bool trace, int& n) {
    const HeldCard discarded = HoldCard({kOpponent, PileKind::Hand, position});
    Announce(discarded.card, "Your opponent discards this card.", "Discard");
    if (trace) ShowOppHandDebug();
    if (const int at = WhereNow(discarded); at != 0)
        MoveCard(discarded.card, {kOpponent, PileKind::Hand, at}, {kOpponent, Landing::Cemetery});
    --n;
}

// One pass over the hand, discarding every card that matches; false once n has reached 0.
template <class Match>
bool DiscardPass(int& n, Match match) {
    const int bound = Duel().OppHandCount;
    for (int i = 1; i <= bound && n > 0; ++i) {
        if (HandCard(i) != 0 && match(i)) DiscardAt(i, true, n);
    }
    return n > 0;
}

}  // namespace

int ChooseDefenseMode(int side, int card) {
    if (side == kPlayer) {
        return AskYesNo(0,
                        "Play this Monster in attack mode? (If no, it will be played in "
                        "defense mode)")
                   ? 0
                   : 1;
    }
    if (side != kOpponent) return 0;
    const DuelState& d = Duel();
    const CardRecord& r = CardOrEmpty(card);
    double atk = r.Attack, def = r.Defense;
    if (d.PendingEffect.ArmedCode == 1067_fx) {
        atk = d.Summoning.SacrificeAtkSum;
        def = d.Summoning.SacrificeDefSum;
    }
    const int general = (!AiCardBeatsPlayer(card) || def / 2 > atk || atk <= 500) ? 1 : 0;
    if (const auto* row = opponent_turn::DefenseModeTable().Find(r.EffectCode)) {
        return row->computer(card, general);
    }
    const int answer = card == 17 ? 0 : general;
    return CountMonsters(kOpponent) >= 2 && IsUnionCard(card) ? 0 : answer;
}

void SortOppHand() {
    DuelState& d = Duel();
    const int count = d.OppHandCount;
    for (int pass = 1; pass <= count; ++pass) {
        for (int j = 1; j <= count - 1; ++j) {
            if (HandScore(d.OppHand[j]) < HandScore(d.OppHand[j + 1])) {
                std::swap(d.OppHand[j], d.OppHand[j + 1]);
                std::swap(d.OppHandIds[j], d.OppHandIds[j + 1]);
            }
        }
    }
}

void OppDiscardCards(int& n) {
    const auto byCode = [](int code) {
        return [code](int i) { return Card(HandCard(i)).EffectCode == code; };
    };
    if (n <= 0) return;
    for (int code : {68_fx, 1206_fx, 1184_fx, 1272_fx}) {
        if (!DiscardPass(n, byCode(code))) return;
    }
    // Duplicates: the card at a goes when another position holds the same number; the search
    // then goes on with the card that moved into a.
    const int bound = Duel().OppHandCount;
    for (int a = 1; a <= bound && n > 0; ++a) {
        const int limit = Duel().OppHandCount;
        for (int b = 1; b <= limit && n > 0; ++b) {
            if (b != a && HandCard(a) != 0 && HandCard(b) == HandCard(a)) DiscardAt(a, true, n);
        }
    }
    if (n <= 0) return;
    if (!DiscardPass(n, [](int i) {
            const int cls = Card(HandCard(i)).Class;
            return cls == kClassMagic || cls == kClassTrap;
        }))
        return;
    if (!DiscardPass(n, [](int i) { return Card(HandCard(i)).Class == kClassMonster; })) return;
    // At random; an empty hand has nothing left to give.
    while (n > 0 && Duel().OppHandCount > 0) {
        const int r = static_cast<int>(game().rng.Rnd() * Duel().OppHandCount) + 1;
        DiscardAt(r, false, n);
    }
    n = 0;
}

void OppPlayReviveMagic(int handIndex) {
    DuelState& d = Duel();
    const int card = HandCard(handIndex);
    // Without a free zone the chosen monster would leave its Cemetery for nowhere.
    if (card == 0 || CountMonsters(kOpponent) >= 5) return;
    int chosen = 0, chosenSide = 0, chosenAt = 0, chosenAtk = 0, chosenDef = 0;
    for (int side : {kPlayer, kOpponent}) {
        PileRef cemetery = CemeteryPile(side);
        for (int i = 1; i <= cemetery.Count(); ++i) {
            const int c = cemetery[i];
            if (c <= 0) continue;
            const CardRecord& r = Card(c);
            if (!CanSpecialSummon(kOpponent, c) || r.Class != kClassMonster || !CanNormalSummon(c))
                continue;
            if (r.Attack > chosenAtk || (r.Attack == chosenAtk && r.Defense > chosenDef)) {
                chosen = c;
                chosenSide = side;
                chosenAt = i;
                chosenAtk = r.Attack;
                chosenDef = r.Defense;
            }
        }
    }
    if (chosen == 0 || chosenAtk <= 999) return;
    // Both held as the copies they are across the player's answer, which may move either pile or
    // take either card: a copy of its number left behind is another card.
    const HeldCard played = OppHandCopy(handIndex, card);
    const HeldCard revived = HoldCard({chosenSide, PileKind::Cemetery, chosenAt});
    Announce(card, "Your opponent plays this card!", "Magic card");
    if (chosenSide == kPlayer) {
        Announce(chosen, "Your opponent chooses this card in your Cemetery.", "Revive");
    } else {
        Announce(chosen, "Your opponent chooses this card in his or her Cemetery.", "Effect");
    }
    CheckTrapResponse(kPlayer, kRespondToMagic, 0);
    const bool negated = d.EffectNegated != 0;
    // The played card and the revived monster leave their piles before the placement: the
    // monster's own on-summon effect may search the hand and the Cemeteries.
    MoveCard(played, {kOpponent, Landing::Cemetery});
    if (negated) return;
    if (!PlaceFrom(kOpponent, revived,
                   {.owner = chosenSide == kOpponent ? kOwnedBySide : kOwnedByOtherSide}))
        return;
    CemeteryLeaveTriggers(chosenSide, 215_fx);
}

}  // namespace vantor
