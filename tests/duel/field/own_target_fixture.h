#pragma once
// A board for the pending effects completed on a click on the player's own monster: the played
// card in the hand or Set in a zone, and a table of clicks with the boxes they show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_fixture.h"
#include "effects/play/pick_windows.h"
#include "platform/form.h"

namespace vantor::testing {

constexpr int kPlayed = 950;  // the played card
constexpr int kKept = 942;    // a hand card that stays

class OwnTargetTest : public FieldTest {
public:
    // The code armed by a card played from the hand (its second card).
    CardRecord& ArmFromHand(int code, Params p = {}, int cardClass = kClassMagic, int subKind = 0) {
        DefinePlain(kKept);
        CardRecord& played = Define(kPlayed, "Played", cardClass, subKind);
        played.Param1 = p.p1;
        played.Param2 = p.p2;
        played.Param3 = p.p3;
        played.TextParam1 = p.text;
        SetHand(kPlayer, {kKept, kPlayed});
        d.PlaySource = 1;
        d.CurrentIndex = 2;
        HoldPlayedCard(2);
        d.PendingEffect.ArmedCode = code;
        return played;
    }
    // The code armed by the card Set in the player's Magic/Trap zone 4 and activated there.
    MagicTrapSlot& ArmFromZone(int code, Params p = {}, int cardClass = kClassMagic) {
        CardRecord& played = Define(kPlayed, "Played", cardClass, 0);
        played.Param1 = p.p1;
        played.Param2 = p.p2;
        played.TextParam1 = p.text;
        MagicTrapSlot& z = PutMagicTrap(kPlayer, 4, kPlayed, {.faceDown = 1});
        d.PlaySource = 0;
        d.CurrentMTSlot = 4;
        d.PendingEffect.ArmedCode = code;
        return z;
    }
    // The code armed by the player's monster in zone `source` (its own effect).
    MonsterSlot& ArmFromMonster(int code, int source, int card = 900, Params p = {}) {
        MonsterSlot& m = PutNewMonster(kPlayer, source, card, code, p);
        d.PendingEffect.ArmedCode = code;
        d.PendingEffect.SourceSlot = source;
        return m;
    }
    bool PlayedInCemetery() const {
        return Cards(CemeteryPile(kPlayer)) == std::vector<int>{kPlayed};
    }
    bool PlayedInHand() const {
        return Cards(HandPile(kPlayer)) == std::vector<int>{kKept, kPlayed};
    }
    // The discard window takes the card on show.
    void DiscardShownCard() {
        ui.OnModal("DiscardForm", [this](platform::Form& f) {
            ui.Click(static_cast<DiscardForm&>(f).Command3D3);
        });
    }
};

struct OwnClickCase {
    const char* name;
    std::function<void(OwnTargetTest&)> arrange;
    std::vector<int> clicks;  // the player's zones clicked, in order
    std::vector<std::string> boxes;
    int codeAfter;  // the code armed afterwards
    std::function<void(OwnTargetTest&)> check;
};

inline void RunOwnClickCases(OwnTargetTest& t, const std::vector<OwnClickCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.Fresh(Phase::Main1);
        c.arrange(t);
        t.TakeBoxes();
        t.Note();
        for (int slot : c.clicks) OwnMonsterClick(slot);
        t.ui.OnModal("DiscardForm", nullptr);
        EXPECT_EQ(t.TakeBoxes(), c.boxes);
        EXPECT_EQ(t.d.PendingEffect.ArmedCode, c.codeAfter);
        t.ExpectNoCardLost();
        if (c.check) c.check(t);
    }
}

}  // namespace vantor::testing
