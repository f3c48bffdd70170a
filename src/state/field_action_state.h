#pragma once
// The cells of the field-card actions and the duel event handlers.
namespace vantor {

struct FieldActionState {
    int PlayFromList = 0;  // -1 once a listed Cemetery card's effect was played
    bool operator==(const FieldActionState&) const = default;
};

}  // namespace vantor
