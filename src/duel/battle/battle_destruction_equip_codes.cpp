// The cards equipped to a beaten monster that keep it on the field.
#include "board/board_access.h"
#include "board/screen/announce.h"
#include "duel/arm_words.h"
#include "duel/battle/battle_tables.h"
#include "duel/responses/responses.h"

namespace vantor::battle {

namespace {

// Lets a card equipped to a beaten monster keep it on the field, and uses that card up where its
// effect demands it. EquipmentPass calls a handler for each bound card whose code has one, with
// the card's own zone in the call, and goes on through the zones even after the answer has become
// 0. A prediction changes the answer but destroys nothing.
bool RealBattle(const DestructionCall& c) {
    return c.otherSlot >= 1;
}

// The equipped monster card is given up instead.
void SubstituteEquipment(DestructionCall& c) {
    // Set before the test below, so that a prediction counts on the equipment too while leaving it
    // in place.
    c.answer = 0;
    if (!RealBattle(c)) return;
    // The number is read from the zone, so this has to precede the destruction.
    Announce(MagicTrapAt(c.side, c.zone).CardNumber,
             Whose(c.side) + "Equipment Monster is destroyed!", "Effect");
    DestroyMagicTrap(c.side, c.zone);
}

// The card keeps its monster every time and is never used up.
void LastingGuard(DestructionCall& c) {
    c.answer = 0;
}

void SubstituteEquipmentCard(DestructionCall& c) {
    c.answer = 0;
    if (!RealBattle(c)) return;
    Announce(MagicTrapAt(c.side, c.zone).CardNumber, Whose(c.side) + "Equipment card is destroyed!",
             "Effect");
    DestroyMagicTrap(c.side, c.zone);
}

}  // namespace

// A null handler is skipped by EquipmentPass, so the last four rows protect the player's monsters
// but not the computer's. Code 1012 is also named in EquipmentPass, which holds it back for the
// late pass; changing the code means changing both places.
FxRange<DestructionHandler> DestructionEquipCodes() {
    return {"equipment that keeps its monster from battle destruction",
            1_fx,
            1568_fx,
            {{412_fx, &SubstituteEquipment, &SubstituteEquipment},
             {413_fx, &SubstituteEquipment, &SubstituteEquipment},
             {435_fx, &SubstituteEquipment, &SubstituteEquipment},
             {436_fx, &SubstituteEquipment, &SubstituteEquipment},
             {555_fx, &SubstituteEquipment, &SubstituteEquipment},
             {557_fx, &SubstituteEquipment, &SubstituteEquipment},
             {572_fx, &SubstituteEquipment, &SubstituteEquipment},
             {885_fx, &SubstituteEquipment, &SubstituteEquipment},
             {1012_fx, &SubstituteEquipmentCard, &SubstituteEquipmentCard},
             {1328_fx, &LastingGuard, &LastingGuard},
             {1406_fx, &SubstituteEquipment, nullptr},
             {1407_fx, &SubstituteEquipment, nullptr},
             {1408_fx, &SubstituteEquipment, nullptr},
             {1430_fx, &SubstituteEquipment, nullptr}}};
}

}  // namespace vantor::battle
