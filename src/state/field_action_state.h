#pragma once
// The cells of the field-card actions and the duel event handlers.
namespace vantor {

struct FieldActionState {
    int PlayFromList = 0;  // -1 once a listed Cemetery card's effect was played
    bool operator==(const FieldActionState&) const = default;
};

// The departures of the side's 865 and 866 monsters in the batch of departures being counted.
// The batch's offer empties them; a batch left without its offer (the duel decided inside it)
// leaves them to the turn's end, or the duel's, so they never pair with a later batch.
struct DepartureCounts {
    int Player865 = 0;
    int Opp865 = 0;
    int Player866 = 0;
    int Opp866 = 0;
    bool operator==(const DepartureCounts&) const = default;
};

}  // namespace vantor
