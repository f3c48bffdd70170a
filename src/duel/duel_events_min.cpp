// SIMPLE FORM until the duel event handlers are built; it does what the answers rely on.
#include "board/board_access.h"
#include "board/duel_screen.h"
#include "duel/announce.h"
#include "duel/duel_events.h"

namespace vantor {

void AddMagicCounters(int side, int cardClass) {
    if (cardClass != kClassMagic) return;
    for (int z = 1; z <= 5; ++z) {
        for (int s = 1; s <= 2; ++s) {
            MonsterSlot& m = MonsterAt(s, z);
            const int c = m.EffectCode;
            if (!FaceUp(m) || (c != 506 && c != 513 && c != 568 && c != 569 && c != 963)) continue;
            if (m.MagicCounters >= m.MagicCounterCapacity) continue;
            ++m.MagicCounters;
            Announce(m.CardNumber, "A Magic Counter is placed on this card!", "Effect");
        }
    }
}

}  // namespace vantor
