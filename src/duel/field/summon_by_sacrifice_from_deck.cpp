// A click on the player's deck: the 1176 monsters there may be Special Summoned by sending a
// named monster and a monster of a Main-Type to the Cemetery.
#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "state/game.h"

namespace vantor {

namespace {

// The player picks one of the zones that fit, sweeping them again until one is taken; 0 when
// no zone fits, rather than sweeping an empty choice for ever.
int PickSacrifice(const std::function<bool(const MonsterSlot&)>& fits) {
    bool any = false;
    for (int z = 1; z <= 5; ++z) any = any || fits(MonsterAt(kPlayer, z));
    if (!any) return 0;
    for (;;) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(kPlayer, z);
            if (!fits(m)) continue;
            if (AskYesNo(m.CardNumber,
                         "Sacrifice this Monster? (Your Monster Slot " + std::to_string(z) + ")")) {
                return z;
            }
        }
    }
}

}  // namespace

void SummonBySacrificeFromDeck(int side) {
    if (side != kPlayer) return;
    const PileRef deck = DeckPile(kPlayer);
    const int count = deck.Count();
    for (int i = 1; i <= count && i <= deck.Count(); ++i) {
        const int card = deck[i];
        if (card <= 0) continue;
        const CardRecord& r = Card(card);
        if (r.Class != kClassMonster || r.EffectCode != 1176_fx) continue;
        if (CountFaceUpMonstersBy(kPlayer, TypeField::MainType, r.Param2) < 2 ||
            !IsFaceUpOnField(kPlayer, r.Param1))
            continue;
        // The copy asked about, held across the question and the Sacrifices.
        const HeldCard held = HoldCard({kPlayer, PileKind::Deck, i});
        if (!AskYesNo(card, "Would you like to Special Summon this card?")) {
            Announce(0, "You don't have the required Monsters on the Field.", "Can't");
            return;
        }
        const int named = r.Param1;
        const int mainType = r.Param2;
        const int first =
            PickSacrifice([named](const MonsterSlot& m) { return m.CardNumber == named; });
        if (first == 0) return;
        SendMonsterToCemetery(kPlayer, first);
        const int second = PickSacrifice([mainType](const MonsterSlot& m) {
            return m.CardNumber > 0 && m.MainType == mainType;
        });
        if (second == 0) return;
        SendMonsterToCemetery(kPlayer, second);
        // What the Sacrifices set off may have moved the deck, or taken the card: then no other
        // copy comes in its place.
        const int stance = ChooseDefenseMode(kPlayer, card);
        PlaceFrom(kPlayer, held, {.position = stance, .summonKind = kSummonOther});
        ShuffleDeck(kPlayer);
    }
}

}  // namespace vantor
