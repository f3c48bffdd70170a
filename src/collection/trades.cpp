#include "collection/trades.h"

#include <algorithm>
#include <vector>

#include "board/screen/duel_screen.h"
#include "state/game.h"
#include "world/area_form.h"

namespace vantor {

namespace {

// The copies the player can spare: those outside every saved deck in use. The saved Fusion
// Decks count too: were they left out, a trade could take the last copy of a card a saved
// Fusion Deck holds, and that deck would then name a card the player no longer owns. A table
// of its own: the deck editor's counts stay as they are.
std::vector<int> SpareCopies() {
    const PlayerProfile& p = game().profile;
    std::vector<int> spare(kCardCount + 1, 0);
    for (int c = 1; c <= kCardCount; ++c)
        spare[static_cast<size_t>(c)] = std::max(p.OwnedCopies[c], 0);
    auto take = [&](int c) {
        if (c >= 1 && c <= kCardCount && spare[static_cast<size_t>(c)] > 0)
            --spare[static_cast<size_t>(c)];
    };
    for (int d = 1; d <= kDeckSlots; ++d) {
        if (p.DeckSlotUsed[d] <= 0) continue;
        for (int i = 1; i <= kDeckSize; ++i) take(p.SavedDecks[d][i]);
        for (int i = 1; i <= kFusionDeckSize; ++i) take(p.SavedFusionDecks[d][i]);
    }
    return spare;
}

}  // namespace

void OfferTrade(int firstOffer) {
    Game& g = game();
    WorldState& w = g.world;
    AreaForm& area = FormOf<AreaForm>();
    g.rng.Randomize();
    const std::vector<int> spare = SpareCopies();
    for (int i = std::max(firstOffer, 1); i <= 5; ++i) {
        const int wanted = w.DialogueNumbersA[i];
        if (wanted < 1 || wanted > kCardCount || spare[static_cast<size_t>(wanted)] <= 0) continue;
        const int given = w.DialogueNumbersB[g.rng.RandomInt(5)];
        area.DialogueBox.Caption = "I see you have a " + Card(wanted).Name + ". ";
        area.DialogueBox.Caption += "Would you like to trade it for a " + Card(given).Name + "?";
        ShowCard(given);
        w.TradeGiveCard = wanted;
        w.TradeGetCard = given;
        area.YesButton.Caption = "Yes";
        area.NoButton.Caption = "No";
        area.MiscButton.Enabled = false;
        w.AreaDialogueState = 2;
        return;
    }
    area.DialogueBox.Caption =
        "Sorry.  You don't seem to have what I'm looking for.(Your partner leaves.)";
    area.YesButton.Caption = "Walk Around";
    area.NoButton.Caption = "To Map";
    area.MiscButton.Caption = "";
    area.MiscButton.Enabled = false;
    w.AreaDialogueState = 0;
}

}  // namespace vantor
