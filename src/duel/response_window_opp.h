#pragma once
namespace vantor {

// The computer's answers inside the response window; clears followUps where an answer says so.
void ComputerAnswers(int kind, int summonKind, bool& followUps);

}  // namespace vantor
