#include "world/new_game.h"

#include <algorithm>
#include <string>

#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

namespace {

// A group of starter-deck positions and what its cards must be.
struct DeckGroup {
    int first, last;
    const char* name;  // as the error names it
    int rarity;
    int cardClass;  // 0 any
    int maxLevel;   // 0 no limit
    int minLevel;   // 0 no limit
};

constexpr DeckGroup kGroups[] = {
    {1, 3, "rare cards", 2, 0, 0, 0},
    {4, 19, "common monsters of Level 4 or less", 1, kClassMonster, 4, 0},
    {20, 25, "common monsters of Level 5 or more", 1, kClassMonster, 0, 5},
    {26, 35, "common Magic cards", 1, kClassMagic, 0, 0},
    {36, 40, "common Trap cards", 1, kClassTrap, 0, 0},
};

bool IsFusionOrRitual(const CardRecord& r) {
    return r.SubKind == 2 || r.SubKind == 3 || r.SubKind == 10 || r.SubKind == 12;
}

bool FitsGroup(int card, const DeckGroup& group) {
    const CardRecord& r = Card(card);
    if (r.Name.empty() || r.Rarity != group.rarity) return false;
    if (group.cardClass != 0 && r.Class != group.cardClass) return false;
    if (group.cardClass == 0 || group.cardClass == kClassMonster) {
        if (IsFusionOrRitual(r)) return false;
    }
    if (group.maxLevel != 0 && r.Level > group.maxLevel) return false;
    if (group.minLevel != 0 && r.Level < group.minLevel) return false;
    // A card whose rules text says its effect is not programmed never comes from the draw:
    // the 9999 cards and the cards whose code has no text. Nor does a Magic card that Play Card
    // only answers with "not yet implemented": a new player would hold it as dead weight.
    if (PlayFromHandHasNoEffect(card)) return false;
    GetCardDescription(card);
    return game().effects.DescriptionText != kDefaultCardText;
}

bool InDeckOne(int card) {
    for (int p = 1; p <= kDeckSize; ++p) {
        if (game().profile.SavedDecks(1, p) == card) return true;
    }
    return false;
}

}  // namespace

void ResetNewGameData() {
    Game& g = game();
    PlayerProfile& p = g.profile;
    // Nothing of an earlier game in this run may carry over: only the name stays. Kept story,
    // unlock and saved-deck state would start the new game in the middle of the earlier one's
    // story, with its unlocks and deck lists but none of its cards, where the same new game
    // after a restart of the program starts at the beginning.
    const std::string name = p.PlayerName;
    p = PlayerProfile{};
    p.PlayerName = name;
    p.DeckSlotUsed[1] = 1;
    p.DeckNames[1] = "Starter Deck";
    p.DuelistLevel = 1;
    g.world.SideBattleArmed = 0;
}

void MakeNewDeck() {
    Game& g = game();
    ResetNewGameData();
    g.rng.Randomize();
    PlayerProfile& p = g.profile;
    const int reference = g.world.ReferenceCard;
    const int start = reference >= 1 ? 2 : 1;

    // Every group must have the cards it needs before one is drawn: the draw below never ends
    // on a group that has too few.
    for (const DeckGroup& group : kGroups) {
        const int needed = group.last - std::max(group.first, start) + 1;
        int found = 0;
        for (int card = 1; card <= kCardCount && found < needed; ++card) {
            if (card != reference && FitsGroup(card, group)) ++found;
        }
        if (found < needed) {
            Announce(0,
                     std::string("The starter deck cannot be built: the card table holds too "
                                 "few ") +
                         group.name + " for positions " + std::to_string(group.first) + " to " +
                         std::to_string(group.last) + ".",
                     "Error");
            return;
        }
    }

    if (reference >= 1) {
        p.SavedDecks(1, 1) = reference;
        p.OwnedCopies[reference] = 1;
    }
    for (const DeckGroup& group : kGroups) {
        for (int pos = std::max(group.first, start); pos <= group.last; ++pos) {
            int card = 0;
            do {
                card = g.rng.RandomInt(kCardCount);
            } while (!FitsGroup(card, group) || InDeckOne(card));
            p.SavedDecks(1, pos) = card;
            p.OwnedCopies[card] += 1;
        }
    }
}

}  // namespace vantor
