#pragma once
// The computer's card plays: fourteen handlers the computer's turn calls at fixed points, each
// running its blocks in order (card_play_tables.h). Those called but not built yet are in
// least_forms.cpp.
namespace vantor {

// Main Phase 1, in the order the turn first calls them.
void oppDrawAndDeckCards();       // draw cards, and the Traps that draw or mill its own deck
void oppLifePointCards();         // cards that give Life Points
void oppActivateSetCards();       // its Set Traps, and cards that take the player's Life Points
void oppDestroyMonsterCards();    // cards that destroy the player's monsters
void oppDestroyMagicTrapCards();  // cards that destroy or return the player's Magic/Trap cards
void oppContinuousCards();        // Magic cards that stay on its field, and their uses there
void oppForceDiscardCards();      // cards that work on the player's hand and deck
void oppControlCards();           // cards that take control of the player's monsters
void oppChoiceCards();            // deck searches, and cards with a choice of two effects
void oppMiscCards();              // cards that put monsters onto its field, or pay for an effect
void oppReviveAndEquip();         // cards that bring back a monster from its Cemetery
void oppEquipCards();             // equip cards for its own monsters
void oppSearchDeckCard();         // the deck search card and Field Magic cards

// Its face-up counter cards cashed in for their damage: at four counters, or as soon as it is
// enough to end the duel (in Main Phase 1 after the 442 cards are placed, and in Main Phase 2).
void OppCashInCounters();

// Battle Phase, before each pass over its attackers.
void oppSwapSummonCard();  // Instant Magic that summons a monster between its attacks

}  // namespace vantor
