/*
 * Prepares the state that the screen tests start from: a few known cards, a 40-card deck for each
 * side and a file for every stock card picture. The constructor only fills in data; a test opens
 * the board itself through OpenBoard. Pic turns a picture's file name into the resolved path a
 * picture box is expected to hold.
 */
#include "board_fixture.h"

#include "platform/files.h"

namespace vantor::testing {

namespace {

void Define(Game& g, int n, const char* name, int cls, int subKind, int atk = 0, int def = 0,
            int effect = 0) {
    CardRecord& r = g.cards[n];
    r.Name = name;
    r.Class = cls;
    r.SubKind = subKind;
    r.Attack = atk;
    r.Defense = def;
    // Only monsters carry a level; Magic and Trap cards get 0.
    r.Level = cls == kClassMonster ? 4 : 0;
    r.EffectCode = effect;
}

}  // namespace

BoardTest::BoardTest() {
    Define(g, kWarrior, "Brass Sentinel", kClassMonster, 0, 1500, 1000);
    Define(g, kMage, "Quill Adept", kClassMonster, 1, 1200, 1800, 5);
    Define(g, kSpell, "Sudden Gale", kClassMagic, 4);
    Define(g, kTrap, "Pitfall Snare", kClassTrap, 0);
    Define(g, kField, "Moss Valley", kClassMagic, 11);
    Define(g, kEquip, "Iron Gauntlet", kClassMagic, 5);
    Define(g, kHandEffect, "Ember Courier", kClassMonster, 1, 800, 600, 669);
    const int cycle[5] = {kWarrior, kMage, kSpell, kTrap, kField};
    // Deck slots count from 1, so i - 1 picks from the cycle: slot 1 is kWarrior, slot 5 kField,
    // slot 6 kWarrior again, eight of each in all. The opponent's deck is one card throughout, so
    // its hand is known whatever the shuffle.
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

BattleForm& BoardTest::OpenBoard(int firstMover) {
    // Both values must be in place before Show, since the board sets the duel up as it is
    // activated.
    g.screen.FirstMover = firstMover;
    g.duel.DuelStarted = 0;
    FormOf<BattleForm>().Show();
    return FormOf<BattleForm>();
}

std::string BoardTest::Pic(const std::string& name) const {
    return platform::ResolvePath(g.settings.CardPicPath + name);
}

}  // namespace vantor::testing
