#pragma once
// The world map's test fixture: a profile that has finished both storylines at level 1, a
// fixed message roll, and a Veshka-legal deck 1 on request.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "cards/card_library.h"
#include "collection/restricted_list.h"
#include "platform/random.h"
#include "state/save_format.h"
#include "support/game_test.h"
#include "world/custom_resources.h"
#include "world/game_map_form.h"

namespace vantor {

class MapTest : public testing::GameTest {
protected:
    MapTest() {
        LoadCardLibrary();
        g.settings.CharPicPath = folder.Path() + "\\CHAR_PIC\\";
        g.settings.MusicPath = folder.Path() + "\\MUS_DAT\\";
        // Both storylines finished: no storyline starts unless a case asks for one.
        g.profile.StoryMarkers[1] = kStory1Finished;
        g.profile.StoryMarkers[2] = kStory2Finished;
        g.profile.DuelistLevel = 1;
        g.profile.DeckSlotUsed[1] = 1;
        SetClockForRoll(50);
        // The chapters the map opens wait for a click, whatever the shipped scripts say.
        SetCustomResourceReader([](int n) -> std::optional<std::string> {
            if (n == 3001 || n == 5018)
                return "// a\r\n// b\r\n[Start Script]\r\nOnce upon a time.\r\n###\r\n"
                       "[end script]\r\n";
            return std::nullopt;
        });
    }
    ~MapTest() override { SetCustomResourceReader({}); }

    GameMapForm& Open() {
        auto& map = FormOf<GameMapForm>();
        map.Show();
        return map;
    }

    // The names of the map's shown buttons.
    static std::set<std::string> Shown(const GameMapForm& map) {
        std::set<std::string> names;
        for (const platform::Control* c : map.Controls()) {
            if (c->Kind() == platform::ControlKind::CommandButton && c->IsShown())
                names.insert(c->Name());
        }
        return names;
    }

    // Sets the clock so that the map's reseeded message roll comes out as `roll`.
    void SetClockForRoll(int roll) {
        for (int ms = 0; ms < 100000; ++ms) {
            ui.SetClock(1167652800, 43200000.0 + ms);
            platform::Random r;
            r.Randomize();
            if (r.RandomInt(100) == roll) return;
        }
        FAIL() << "no clock gives roll " << roll;
    }

    // Forty distinct cards off the restricted list: a deck every check lets pass.
    void LegalDeckOne() {
        std::set<int> listed;
        for (const RestrictedEntry& e : ReadRestrictedList()) listed.insert(e.CardNumber);
        int pos = 1;
        for (int c = 1; c <= kCardCount && pos <= kDeckSize; ++c) {
            if (Card(c).Class == kClassMonster && Card(c).SubKind == 0 && !listed.count(c))
                g.profile.SavedDecks(1, pos++) = c;
        }
    }
};

}  // namespace vantor
