#pragma once
#include "app/not_built_form.h"

namespace vantor {

// The rock-paper-scissors window that decides who starts a duel.
class RPSForm : public NotBuiltForm {
public:
    RPSForm() : NotBuiltForm("RPSForm", "Rock, Paper, Scissors") {}
};

}  // namespace vantor
