// Activating a monster effect: the routing by side and code range, and the frame every
// activation goes through before its arm.
#include <string>

#include "board/card_ids.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_reach.h"
#include "duel/arm_words.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_arms.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

using monster_effects::MonsterCall;
using monster_effects::MonsterHandler;

bool FirstRange(int code) {
    return code >= 1 && code <= 1000;
}
bool SecondRange(int code) {
    return code >= 1001 && code <= 1999;
}

const FxTable<MonsterHandler>& Arms() {
    return monster_effects::gMonsterTableOverride ? *monster_effects::gMonsterTableOverride
                                                  : monster_effects::MonsterTable();
}

// The card shown when the effect is negated. The computer's source is shown by its position:
// the zone's card as the source last stood there, or the card number itself from 6 up.
int NegatedCardShown(int own, const MonsterCall& c) {
    if (own == kPlayer) return c.card;
    if (c.position >= 6) return c.position;
    return c.position >= 1 ? monster_effects::Known(c).card : 0;
}

// One activation procedure: own is its side; both ranges share the frame.
void Activate(int own, MonsterCall c) {
    game().rng.Randomize();
    if (c.side != own) return;
    CheckTrapResponse(OtherSide(own), kRespondToMonster, kNoSummon);
    DuelState& d = Duel();
    if (d.EffectNegated == 1) {
        Announce(NegatedCardShown(own, c), Whose(own) + "Monster's effect is negated.", "Negate");
        if (c.position < 1 || c.position > 5 || monster_effects::SourceLeft(c)) return;
        d.ResponseEvent = 3;
        Announce(MonsterAt(own, c.position).CardNumber, Whose(own) + "Monster is destroyed!",
                 "Effect");
        DestroyMonster(own, c.position);
        return;
    }
    if (MonsterHandler arm = Arms().For(own, c.code)) {
        NoteFxReached(FxReach::kMonsterEffect, c.code);
        arm(c);
    }
}

}  // namespace

void MonsterEffect(int side, int effectCode, int position, int target, int card) {
    // The source in its zone is held by its identity across the response window, with the values
    // its arm reads should it leave.
    const bool inZone = position >= 1 && position <= 5 && IsSide(side);
    const KnownMonster known =
        inZone ? KnowMonster(side, position) : KnowCard(position >= 6 ? position : card);
    MonsterCall call{side, effectCode, position, target, card, inZone ? known.id : 0};
    call.known = known;
    if (IsSide(side) && target >= 1 && target <= 5)
        call.aimed = HoldMonster(OtherSide(side), target);
    if (IsSide(side) && target >= 6 && target <= 10)
        call.aimedCard = HoldMagicTrap(OtherSide(side), target - 5);
    if (IsSide(side) && target == 12) call.aimedFieldId = Duel().FieldCard.Id;
    // A code armed as the effect begins is another road's (a monster given back under 93, a
    // play whose window destroyed this monster) unless it names this effect: the arm's own
    // arming and disarming leave that road its code.
    const int found = Duel().PendingEffect.ArmedCode;
    // Both ranges of a side share the frame; the table holds the arms of both.
    if (IsSide(side) && (FirstRange(effectCode) || SecondRange(effectCode))) Activate(side, call);
    if (found != 0 && found != effectCode) Duel().PendingEffect.ArmedCode = found;
}

}  // namespace vantor
