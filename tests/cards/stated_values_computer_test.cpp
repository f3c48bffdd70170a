// More values that the computer opponent's plays and the continuous cards read from single cards,
// by card number: the kinds its steps test before they play a card, the codes of the cards its
// placement steps name, and the amounts the effects take from the card. Each (card, field) pair
// is pinned in one place only; the ones other tables already hold are left out here.
#include "cards/card_data_checks.h"
#include "cards/effect_codes.h"

namespace vantor::card_checks {
namespace {

// clang-format off
const Pin kReadByTheComputer[] = {
    // Main Phase 1: the fusion card fetched from the deck is played only as a Magic card; 163
    // replaces the monster its Param1 names
    {41, "Class", 2},
    {163, "Class", 1},
    // Main Phase 1 tail: the Permanent Magic card placed once, and the card placed unless a
    // face-up copy of its code stands on the field
    {337, "Class", 2}, {337, "SubKind", 6}, {337, "EffectCode", 99_fx},
    {510, "EffectCode", 209_fx},
    // the counter card cashed in at the computer's turn: the damage of each counter
    {895, "Param1", 1000},
    // the Fusion Monster made of three copies of card 1
    {12, "Class", 1},
};
// clang-format on

TEST_F(CardDataTest, ValuesTheComputerReadsFromSingleCards) {
    ExpectPins(kReadByTheComputer);
}

}  // namespace
}  // namespace vantor::card_checks
