// The name-keyword effects of Magic/Trap cards: the other side may answer (a card sent to the
// Cemetery from the field or the hand is not answered), then the row of the keyword table.
#include "effects/play/play_effects.h"

#include "board/card_ids.h"
#include "board/zones.h"
#include "cards/effect_reach.h"
#include "duel/responses/responses.h"
#include "effects/play/play_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

void ResolveKeyword(int side, int card, int monsterCard, int a, int b, int c) {
    DuelState& d = Duel();
    const CardRecord& r = Card(card);
    // Only the resolving card: a zone the caller did not set may hold another, and an answer
    // may take the card away and bring another (a copy too) into its zone.
    const int zone = d.CurrentMTSlot;
    const HeldMagicTrap trap = zone >= 1 && zone <= 5 && MagicTrapAt(side, zone).CardNumber == card
                                   ? HoldMagicTrap(side, zone)
                                   : HeldMagicTrap{};
    if (r.EffectCode != 1184_fx) {
        CheckTrapResponse(OtherSide(side), r.Class, 0);
        if (d.EffectNegated != 0) {
            DestroyHeldMagicTrap(trap);
            return;
        }
    }
    const auto handler = play_effects::KeywordTable().For(side, r.EffectCode);
    if (!handler) return;
    NoteFxReached(FxReach::kPlayEffect, r.EffectCode);
    handler({side, card, monsterCard, a, b, c, trap});
}

}  // namespace

void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c) {
    if (!IsSide(side)) return;
    ResolveKeyword(side, card, monsterCard, a, b, c);
    // The player's side forgets the zone on every way out; the computer's leaves it.
    if (side == kPlayer) Duel().CurrentMTSlot = 0;
}

}  // namespace vantor
