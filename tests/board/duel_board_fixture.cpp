/*
 * Prepares the card table, both decks and the picture folder when a test is constructed, so
 * OpenBoard only has to choose the first mover and show the form. Pic resolves names against the
 * folder that the constructor stored in the settings.
 */
#include "board/duel_board_fixture.h"

#include "cards/effect_codes.h"
#include "platform/files.h"

namespace vantor::testing {

DuelBoardTest::DuelBoardTest() {
    Define(kWarrior, {.atk = 1500, .def = 1000, .name = "Brass Sentinel"});
    Define(kMage, {.effect = 5_fx, .atk = 1200, .def = 1800, .name = "Quill Adept", .subKind = 1});
    Define(kSpell, {.cls = kClassMagic, .name = "Sudden Gale", .level = 0, .subKind = 4});
    Define(kTrap, {.cls = kClassTrap, .name = "Pitfall Snare", .level = 0});
    Define(kField, {.cls = kClassMagic, .name = "Moss Valley", .level = 0, .subKind = 11});
    Define(kEquip, {.cls = kClassMagic, .name = "Iron Gauntlet", .level = 0, .subKind = 5});
    Define(kHandEffect,
           {.effect = 669_fx, .atk = 800, .def = 600, .name = "Ember Courier", .subKind = 1});
    // Position 1 gets kWarrior, 5 gets kField and 6 kWarrior again, so 40 cards hold eight of
    // each. kEquip and kHandEffect are in neither deck; a test must place them itself.
    const int cycle[5] = {kWarrior, kMage, kSpell, kTrap, kField};
    for (int i = 1; i <= 40; ++i) {
        g.duel.PlayerDuelDeck[i] = cycle[(i - 1) % 5];
        g.duel.OppDuelDeck[i] = kWarrior;
    }
    g.settings.CardPicPath = folder.Path() + "/CARD_PIC/";
    for (const char* name :
         {"BACK.JPG", "BACK_S.JPG", "NP_NOR.JPG", "NP_NOR_S.JPG", "NP_EFF.JPG", "NP_EFF_S.JPG",
          "NP_MAG.JPG", "NP_MAG_S.JPG", "NP_TRA.JPG", "NP_TRA_S.JPG"}) {
        folder.Write(std::string("CARD_PIC/") + name, "picture");
    }
}

BattleForm& DuelBoardTest::OpenBoard(Side firstMover) {
    g.screen.FirstMover = firstMover;
    // Cleared before Show, so that the first activation sets up a new duel.
    g.duel.DuelStarted = 0;
    FormOf<BattleForm>().Show();
    return FormOf<BattleForm>();
}

std::string DuelBoardTest::Pic(const std::string& name) const {
    return platform::ResolvePath(g.settings.CardPicPath + name);
}

}  // namespace vantor::testing
