// What a destroyed monster sets off once it has left the field: its own effect by its printed
// code, then the 1279 monsters of its side that bring it back later, the own-code effects that
// wait for them, and the other cards' reactions.
#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {

namespace {

bool Answers1279(int side, int zone, const DestroyedMonster& gone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return zone != gone.slot && FaceUp(m) && m.EffectCode == 1279_fx && m.EffectUsed == 0 &&
           NameContains(Card(gone.card), m.TextParam1) && CanSpecialSummon(side, gone.card) &&
           CanNormalSummon(gone.card) && !IsTokenCard(gone.card);
}

// The first 1279 monster whose use goes through records the card for the side's next Standby
// Phase; one the other side negates is destroyed and the next is examined.
void Reactions1279(int side, const DestroyedMonster& gone) {
    if (gone.byBattle != 1) return;
    for (int z = 1; z <= 5; ++z) {
        if (!Answers1279(side, z, gone)) continue;
        const int monster = MonsterAt(side, z).CardNumber;
        if (side == kPlayer) {
            if (!AskYesNo(monster, "Would you like to activate this card's effect?")) continue;
        } else {
            Announce(monster, "Your opponent activates this card's effect!", "Effect");
        }
        // The 1279 monster itself: the window may bring another (or a copy) into its zone.
        const HeldMonster source = HoldMonster(side, z);
        CheckTrapResponse(OtherSide(side), kRespondToMonster, kNoSummon);
        if (Duel().EffectNegated == 1) {
            if (source.Stands()) DestroyMonster(side, z);
            continue;
        }
        auto& flags = OfSide(side, Duel().PlayerSlotFlags, Duel().OppSlotFlags);
        auto& ids = OfSide(side, Duel().PlayerSlotFlagIds, Duel().OppSlotFlagIds);
        for (int i = 1; i <= 5; ++i) {
            if (flags[i] == 0) {
                // The copy that was destroyed, as it lies in the Cemetery now.
                flags[i] = gone.card;
                ids[i] = gone.id != 0 ? LandedAs(gone.id) : 0;
                break;
            }
        }
        if (source.Stands()) MonsterAt(side, z).EffectUsed = 1;
        return;
    }
}

}  // namespace

void LeaveFieldEffects(int side, const DestroyedMonster& gone) {
    if (!IsSide(side) || gone.card <= 0) return;
    responses::LeaveFieldCall call{side, gone};
    const int code = Card(gone.card).EffectCode;
    if (auto own = responses::LeaveFieldTable().For(side, code)) own(call);
    Reactions1279(side, gone);
    if (auto later = responses::LeaveFieldLaterTable().For(side, code)) later(call);
    LeaveFieldReactions(side, gone);
}

}  // namespace vantor
