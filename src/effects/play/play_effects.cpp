// The name-keyword effects of Magic/Trap cards, resolved from the keyword table; the rows not
// built yet are least forms in keyword_codes.cpp.
#include "effects/play/play_effects.h"

#include "effects/play/play_tables.h"
#include "state/game.h"

namespace vantor {

void resolveMTEffect(int side, int card, int monsterCard, int a, int b, int c) {
    if (!IsSide(side)) return;
    const auto handler = play_effects::KeywordTable().For(side, Card(card).EffectCode);
    if (handler) handler({side, card, monsterCard, a, b, c});
}

}  // namespace vantor
