#pragma once
// The cells that summoning and playing cards from the hand share between their steps and
// windows; they are the turn's (state/duel_state.h).
#include <string>

#include "platform/array1.h"
#include "state/held_card.h"

namespace vantor {

struct SummoningState {
    Array1<int, 5> SelectionList{};   // chosen Sacrifices, materials, picks or targets
    Array1<int, 5> SelectionCards{};  // the card each material or Sacrifice entry chose
    Array1<int, 5> SelectionIds{};    // and the card copy's identity
    HeldCard SummonedCard;            // the monster a Fusion or Ritual selection summons
    HeldCard WaitingSummon;           // the hand monster whose summon waits for Sacrifices or marks
    int SelectionRemaining = 0;       // selections still to make
    Array1<int, 5> RequiredMaterials{};  // unmet material needs (0 met)
    int SacrificeAtkSum = 0;             // printed ATK of the Sacrifices or materials
    int SacrificeDefSum = 0;             // printed DEF of the Sacrifices or materials
    int LastSacrificedCard = 0;
    int LastSacrificedId = 0;  // that Sacrifice's identity where it landed (LandedAs)
    int SummonPosition = 0;    // 0 attack, 1 defence, for a summon that waits
    int AltSummonFlag = 0;     // -1 while an optional rule changed the Sacrifices
    int SummonScratch = 0;
    int PartnerId = 0;  // the identity of the partner a 526 monster was linked to, for its placing
    int RowCleared1299 = 0;   // the count a 1299 newcomer's arrival cleared, for its effect
    std::string PlayKeyword;  // the name keyword of the card being played
    bool operator==(const SummoningState&) const = default;
};

}  // namespace vantor
