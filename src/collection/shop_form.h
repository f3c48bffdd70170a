#pragma once
#include "app/not_built_form.h"
#include "state/game.h"
#include "world/game_map_form.h"

namespace vantor {

// The card shop the map opened (ShopNo); leaving it shows the map again.
// LEAST FORM: it says it is not built yet.
class ShopForm : public NotBuiltForm {
public:
    ShopForm() : NotBuiltForm("ShopForm", "Card Shop") {}
    void Form_Unload(int& cancel) override { FormOf<GameMapForm>().Show(); }
};

}  // namespace vantor
