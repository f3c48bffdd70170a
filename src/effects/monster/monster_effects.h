#pragma once
// Monster effects by side and effect code: activation and resolution. The effect codes are rows
// of the tables in monster_tables.h.
#include "board/card_ids.h"
#include "state/monster_effect_state.h"

namespace vantor {

// Activates the effect of side 1 (the player) or 2 (the computer): the other side may answer,
// and a negated source on the field is destroyed. position is the source's zone 1-5, or from 6
// up the card number of a source off the field; card is the source's card number.
void MonsterEffect(int side, int effectCode, int position, int target, int card);
// What the second stage of a monster effect acts on; sourceSlot 0 means the source is not on
// the field.
struct EffectResolution {
    int targetSide = 0;
    int sourceSlot = 0;
    int choice1 = 0;
    int choice2 = 0;
    // The monster of choice1, when the caller held it before a window: a monster an answer
    // brought into that zone since is not it. Without it, choice1's monster is held as it stands.
    HeldMonster chosen{};
    // The Magic/Trap card of zone choice2, when the caller held it before a window.
    HeldMagicTrap chosenCard{};
    // The source as its first stage last knew it: the second stage reads these once the source
    // has left (nothing known: the source in sourceSlot as the second stage starts).
    KnownMonster known{};
};
// The second stage of a monster effect. The code is taken from the record of card, and
// answered.
int ResolveMonsterEffect(int side, int card, EffectResolution how = {});

}  // namespace vantor
