#pragma once
// The battle ratings: wins, losses and draws against each duelist already met.
#include <array>

#include "platform/form.h"

namespace vantor {

// The order the rows are added in: every duelist 1-91 once.
extern const std::array<int, 91> kRatingOrder;

class RatingForm : public platform::Form {
public:
    RatingForm();
    platform::ListView ListView1{this, "ListView1"};
    platform::CommandButton Command1{this, "Command1"};

    void Design() override;
    void Form_Load() override;
    void Command1_Click() { Unload(); }
    // Whether any duel against the duelist has been played.
    static bool haveFought(int opponent);
};

}  // namespace vantor
