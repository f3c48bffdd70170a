#pragma once
// The story window as the end of a story duel needs it. Its least form is in
// least_forms.cpp.
#include "platform/form.h"

namespace vantor {

class frmStory : public platform::Form {
public:
    frmStory();
    void Design() override;
    // Reads the result of the story duel: a win goes on with the script, a loss or draw
    // closes the story; either way the result is then cleared.
    void Form_Activate() override;
    // The story closes to the map.
    void Form_Unload(int& cancel) override;
};

}  // namespace vantor
