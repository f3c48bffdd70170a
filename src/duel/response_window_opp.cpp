// SIMPLE FORM until the computer's answers are built: the computer never answers.
#include "duel/response_window_opp.h"

namespace vantor {

void ComputerAnswers(int kind, int summonKind, bool& followUps) {}

}  // namespace vantor
