#pragma once
// The card shop's four counters (packs, singles, the special set, selling) and the view of an
// opened pack.
#include <array>
#include <memory>

#include "board/windows/control_array.h"
#include "collection/shop_form.h"
#include "platform/array1.h"
#include "platform/form.h"
#include "state/card_table.h"

namespace vantor {

// One pack place of the pack counter: name above picture above price.
struct PackPlace {
    PackPlace(platform::Form* owner, int n);
    platform::Label NamePanel;
    platform::PictureBox Picture;
    platform::Label PricePanel;
};

class BuyPackForm : public platform::Form {
public:
    BuyPackForm();
    PackPlace& Place(int n) const { return *places_.at(static_cast<size_t>(n - 1)); }
    platform::CommandButton Close{this, "Close"};

    void Design() override;
    void Form_Load() override;
    // Lays the places out for the open shop; the counter then sells that shop's packs.
    void LayOut();
    int LaidOutShop() const { return shop_; }
    void PackPicture_Click(int n) { BuyPack(shop_, n); }
    void BuyPack(int whichShop, int whichPack);
    void Close_Click() { Unload(); }

private:
    std::array<std::unique_ptr<PackPlace>, 6> places_;
    int shop_ = 0;
};

class BuySingleForm : public platform::Form {
public:
    BuySingleForm();
    platform::Label NamePanel{this, "NamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::Label CostPanel{this, "CostPanel"};
    platform::Label CurrentPanel{this, "CurrentPanel"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    platform::CommandButton BuyButton{this, "BuyButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    // Shows the open shop's first single; the counter then sells that shop's singles.
    void LayOut();
    int LaidOutShop() const { return shop_; }
    void LeftButton_Click() { cycleSingle(-1); }
    void RightButton_Click() { cycleSingle(1); }
    void PictureBox_Click();
    void BuyButton_Click();
    void CloseButton_Click() { Unload(); }
    void ShowSingle(int card);
    void cycleSingle(int step);
    int Position() const { return position_; }

private:
    Array1<int, 30> singles_{};  // the shop's singles as laid out
    int shop_ = 0;
    int position_ = 1;
    int card_ = 0;
    int price_ = 0;
};

class BuySpecialForm : public platform::Form {
public:
    BuySpecialForm();
    platform::Label SetNamePanel{this, "SetNamePanel"};
    ControlArray<platform::PictureBox, 5> SpecialPicture{this, "SpecialPicture"};
    platform::Label CostPanel{this, "CostPanel"};
    platform::Label CurrentPanel{this, "CurrentPanel"};
    platform::CommandButton BuyButton{this, "BuyButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    // Takes the set on offer and prices it; the counter then sells that set.
    void LayOut();
    int LaidOutShop() const { return shop_; }
    void SpecialPicture_Click(int index);
    void BuyButton_Click();
    void CloseButton_Click() { Unload(); }
    int SetPrice() const { return price_; }

private:
    Array1<int, 5> cards_{};
    int shop_ = 0;
    int price_ = 0;
};

class SellSingleForm : public platform::Form {
public:
    SellSingleForm();
    platform::Label NamePanel{this, "NamePanel"};
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::Label LeftPanel{this, "LeftPanel"};
    platform::Label CostPanel{this, "CostPanel"};
    platform::Label CurrentPanel{this, "CurrentPanel"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    platform::CommandButton SellButton{this, "SellButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    // Decks may have changed while the window was behind others.
    void Form_Activate() override;
    void LeftButton_Click() { cycleOwnedCard(-1); }
    void RightButton_Click() { cycleOwnedCard(1); }
    // Left button: search by name; right button: the card window.
    void PictureBox_MouseDown(int button, int shift, int x, int y);
    void SellButton_Click();
    void CloseButton_Click() { Unload(); }
    // Copies of each card not held by a saved deck.
    void GetSellableCounts();
    void ShowSellCard(int card);
    void cycleOwnedCard(int step);
    int Position() const { return position_; }
    int FreeCopies(int card) const { return free_[card]; }

private:
    void Search();
    void CountFreeCopies();
    Array1<int, kCardCount> free_{};
    int position_ = 0;  // 0 while nothing is owned
    int price_ = 0;
};

class PackDisplayForm : public platform::Form {
public:
    PackDisplayForm();
    platform::PictureBox PictureBox{this, "PictureBox"};
    platform::CommandButton LeftButton{this, "LeftButton"};
    platform::CommandButton RightButton{this, "RightButton"};
    platform::CommandButton CloseButton{this, "CloseButton"};

    void Design() override;
    void Form_Load() override;
    void LeftButton_Click() { cycleCard(-1); }
    void RightButton_Click() { cycleCard(1); }
    void cycleCard(int step);
    void ShowPackCard(int card);
    void PictureBox_Click();
    void CloseButton_Click() { Unload(); }
    // The view on a pack just opened, from its first card, whether it was open or not.
    void ShowNewPack();
    int Position() const { return position_; }

private:
    int position_ = 1;
};

}  // namespace vantor
