#pragma once
// The card shop's front room: the map opens it on one of the two shops, and its buttons lead
// to the four counters (packs, singles, the special set, selling).
#include "platform/form.h"

namespace vantor {

// A control of a shop window placed in twips, in the shops' bold type: labels white on black,
// picture boxes white.
void LayShopControl(platform::Control& control, int left, int top, int width, int height);
// Adds a price paid to the spending of the shop visit.
void AddShopSpending(int price);

class ShopForm : public platform::Form {
public:
    ShopForm();
    platform::CommandButton BuyPackButton{this, "BuyPackButton"};
    platform::CommandButton BuySingleButton{this, "BuySingleButton"};
    platform::CommandButton BuySpecialButton{this, "BuySpecialButton"};
    platform::CommandButton SellButton{this, "SellButton"};
    platform::CommandButton LeaveButton{this, "LeaveButton"};
    platform::PictureBox Picture1{this, "Picture1"};

    void Design() override;
    void Form_Load() override;
    void BuyPackButton_Click();
    void BuySingleButton_Click();
    void BuySpecialButton_Click();
    void SellButton_Click();
    // Leaving after a big spend unlocks a hidden opponent.
    void LeaveButton_Click();
    // The singles of shop 1 or 2 into SingleCards; another number changes nothing.
    void GetSinglesList(int whichShop);
    // The special set on offer at the player's wins into SpecialSetCards, its name into the
    // shared description text.
    void GetSpecialsList(int whichShop);
};

}  // namespace vantor
