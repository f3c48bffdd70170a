// The second stage of a monster effect: the code and its values come from the card's record,
// the other side may answer, and the arm runs unless the answer negated it.
#include "board/card_ids.h"
#include "board/moves.h"
#include "cards/effect_codes.h"
#include "cards/effect_reach.h"
#include "duel/responses/responses.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

using monster_effects::ResolveCall;
using monster_effects::ResolveHandler;

const FxTable<ResolveHandler>& Arms() {
    return monster_effects::gResolveTableOverride ? *monster_effects::gResolveTableOverride
                                                  : monster_effects::ResolveTable();
}

// The codes whose choice1 is a position in the own Cemetery.
bool ChoosesInCemetery(int code) {
    return code == 1406_fx || code == 1407_fx || code == 1408_fx || code == 1430_fx ||
           code == 1474_fx;
}

void Resolve(ResolveCall& c) {
    CheckTrapResponse(OtherSide(c.side), kRespondToMonster, kNoSummon);
    DuelState& d = Duel();
    if (d.EffectNegated == 1) {
        if (d.DestroyNegatedCard == -1 && c.source.Stands()) {
            DestroyMonster(c.side, c.sourceSlot);
        }
        return;
    }
    if (ResolveHandler arm = Arms().For(c.side, c.code)) {
        NoteFxReached(FxReach::kMonsterResolution, c.code);
        arm(c);
    }
}

}  // namespace

int ResolveMonsterEffect(int side, int card, EffectResolution how) {
    if (!IsSide(side)) return 0;
    const CardRecord& r = CardOrEmpty(card);
    ResolveCall c{.side = side,
                  .targetSide = how.targetSide,
                  .code = r.EffectCode,
                  .card = card,
                  .sourceSlot = how.sourceSlot,
                  .choice1 = how.choice1,
                  .choice2 = how.choice2,
                  .param1 = r.Param1,
                  .param2 = r.Param2,
                  .param3 = r.Param3,
                  .param4 = r.Param4,
                  .textParam1 = r.TextParam1,
                  .textParam2 = r.TextParam2};
    c.chosenCard = how.chosenCard;
    if (c.chosenCard.card == 0 && c.code == 1309_fx && IsSide(how.targetSide))
        c.chosenCard = how.choice1 == kFieldCardSlot ? HoldFieldCard()
                                                     : HoldMagicTrap(how.targetSide, how.choice1);
    if (ChoosesInCemetery(c.code))
        c.chosenInCemetery = HoldCard({side, PileKind::Cemetery, how.choice1});
    if (how.chosen.id != 0) {
        c.chosen = how.chosen;
    } else if (how.choice1 >= 1 && how.choice1 <= 5) {
        const int held = IsSide(how.targetSide) ? how.targetSide : OtherSide(side);
        c.chosen = HoldMonster(held, how.choice1);
    }
    if (how.sourceSlot >= 1 && how.sourceSlot <= 5) {
        // Held as the first stage knew it: it may have left before this stage began.
        c.source = how.known.id != 0
                       ? HeldMonster{side, how.sourceSlot, how.known.card, how.known.id}
                       : HoldMonster(side, how.sourceSlot);
        c.known = how.known.id != 0 ? how.known : KnowMonster(side, how.sourceSlot);
    } else {
        c.known = how.known;
    }
    // A code armed as the resolution begins is the resolution's own when it names this effect
    // (the click that completes it); any other is a play the resolution interrupted (a summon
    // whose window destroyed this monster), whose code stays armed for it.
    const int found = Duel().PendingEffect.ArmedCode;
    Resolve(c);
    // Every way out disarms the arm's own code: a shared primitive may have read it while the
    // arm ran.
    Duel().PendingEffect.ArmedCode = found == c.code ? 0 : found;
    return r.EffectCode;
}

}  // namespace vantor
