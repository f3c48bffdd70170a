#pragma once
// World, area and story state shared with the rest of the game.
#include <string>

#include "platform/array1.h"
#include "state/save_format.h"

namespace vantor {

struct WorldState {
    // The duel in hand and where it leads back to.
    int StoryDuel = 0;          // -1 for a duel started by a story script
    int DuelStake = 0;          // Duel Points of a win in the current area
    int AreaDialogueState = 0;  // the area window's step: 3 after a win, 4 after a loss/draw
    int SideBattleArmed = 0;    // -1 while the map offers the Side Battle
    int AreaSpot = 0;           // the position inside the current area
    // The current duelist's greeting lines, run by the dialogue commands, and where its trade
    // offers go on from.
    Array1<std::string, 5> GreetingLines{};
    int TradeOfferNo = 0;
    // The card a new game's reference word gives (0 none) and who gave the word.
    int ReferenceCard = 0;
    std::string ReferrerName;
    // The current opponent's lines after a player win and after a player loss.
    Array1<std::string, 5> WinLines{};
    Array1<std::string, 5> LoseLines{};
    int TradeGiveCard = 0;
    int TradeGetCard = 0;
    // The reward candidates of a won area duel: they stay until the reward window's Choose takes
    // one, across the next duel's set-up.
    Array1<int, 5> RewardCards{};
    // The rest of the current duelist's scene: the lines after a declined duel, the trade
    // lines, the cards it wants and gives (0 none) and its three deck names by tier.
    Array1<std::string, 5> DialogueSet4{};
    Array1<std::string, 5> DialogueSet5{};
    Array1<int, 5> DialogueNumbersA{};
    Array1<int, 5> DialogueNumbersB{};
    Array1<std::string, 3> OppDeckFileNames{};

    Array1<std::string, kCharacterCount> CharacterPictures{};
    int CurrentOpponent = 0;
    int CurrentArea = 0;
    std::string GameStartTime;  // time of day the game began or was loaded
    int ShopNo = 0;             // the card shop the map opened: 1 or 2
};

}  // namespace vantor
