// The small hooks the duel routines call at fixed events: Cemetery departures, response windows
// and the start of the player's Main Phases.
#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/field/field_actions.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor {

void CemeteryLeaveTriggers(int side, int effectCode) {
    if (effectCode != 215_fx || !IsSide(side)) return;
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& z = MagicTrapAt(side, zone);
        if (!FaceUp(z) || z.EffectCode != 215_fx) continue;
        Announce(z.CardNumber, Whose(side) + "card is activated!", "Effect");
        DrawCards(side, z.Param1);
    }
}

void AddMagicCounters(int side, int cardClass) {
    if (cardClass != kClassMagic) return;
    for (int zone = 1; zone <= 5; ++zone) {
        for (int s : {kPlayer, kOpponent}) {
            MonsterSlot& m = MonsterAt(s, zone);
            const int c = m.EffectCode;
            if (!FaceUp(m) ||
                (c != 506_fx && c != 513_fx && c != 568_fx && c != 569_fx && c != 963_fx))
                continue;
            if (m.MagicCounters >= m.MagicCounterCapacity) continue;
            Announce(m.CardNumber, "A Magic Counter is placed on this card!", "Effect");
            ++m.MagicCounters;
        }
    }
}

void RecordCemeteryEffectCard(int card) {
    auto& list = Duel().CemeteryEffectCards;
    for (int i = 1; i <= list.kSize; ++i) {
        if (list[i] > 0) continue;
        list[i] = card;
        return;
    }
}

// Only the first two listed cards are ever offered. A listed card stays in the Cemetery after
// its effect, so it is offered again at every later Main Phase.
void MainPhaseCemeteryEffects(int side) {
    if (side != kPlayer) return;
    DuelState& d = Duel();
    for (int entry = 1; entry <= 2; ++entry) {
        const int card = d.CemeteryEffectCards[entry];
        if (card <= 0 || FindInCemetery(kPlayer, card) == 0) continue;
        if (!AskYesNo(card, "Would you like to use this card's effect?")) continue;
        // The effect it offered may have taken the card out of the Cemetery meanwhile.
        const int position = FindInCemetery(kPlayer, card);
        if (position == 0) continue;
        d.FieldActions.PlayFromList = -1;
        DoPlayEffect(kPlayer, CemeteryPile(kPlayer)[position], 0, 0);
        // Left at -1, every later play would read the card table instead of its own values.
        d.FieldActions.PlayFromList = 0;
    }
}

}  // namespace vantor
