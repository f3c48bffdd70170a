#include "collection/packs.h"

#include "board/predicates.h"
#include "board/screen/announce.h"
#include "collection/shop_counters.h"
#include "collection/shop_stock.h"
#include "state/game.h"

namespace vantor {

namespace {

// Cards 1096-1150 of the Ryz Edition wait for the end of the first storyline.
bool RyzCard(int card, int rarity) {
    const CardRecord& r = Card(card);
    if (r.CardSet != 10 || r.Rarity != rarity) return false;
    return card < 1096 || card > 1150 || StorylineFinished(game().profile, 1);
}

// Cards a later load would take away again (Tokens, 1151 and 1152) are never awarded: the
// player would be told of a prize that is gone after the next load.
bool AwardableRare(int card) {
    return Card(card).Rarity == 2 && !IsTokenCard(card) && card != 1151 && card != 1152;
}

}  // namespace

bool AnyCardQualifies(const std::function<bool(int)>& qualifies) {
    for (int c = 1; c <= kCardCount; ++c) {
        if (qualifies(c)) return true;
    }
    return false;
}

int DrawQualifyingCard(const std::function<bool(int)>& qualifies) {
    for (;;) {
        const int c = game().rng.RandomInt(kCardCount);
        if (qualifies(c)) return c;
    }
}

void AnnounceEmptyPool() {
    Announce(0, "There are no cards to draw for this pack.", "Error");
}

void OpenAreaPack(int kind) {
    std::function<bool(int)> first, rest;
    if (kind == 1) {
        first = [](int c) { return RyzCard(c, 2); };
        rest = [](int c) { return RyzCard(c, 1); };
    } else if (kind == 2 || kind == 3) {
        const int set = kind == 2 ? 8 : 9;
        first = rest = [set](int c) { return Card(c).CardSet == set; };
    } else {
        return;
    }
    if (!AnyCardQualifies(first) || !AnyCardQualifies(rest)) {
        AnnounceEmptyPool();
        return;
    }
    auto& pack = game().collection.shop.PackCards;
    pack.Fill(0);
    for (int slot = 1; slot <= kPackSize; ++slot) {
        pack[slot] = DrawQualifyingCard(slot == 1 ? first : rest);
        AddOwnedCopy(pack[slot]);
    }
    FormOf<PackDisplayForm>().ShowNewPack();
}

void AwardRandomCards() {
    game().rng.Randomize();
    if (!AnyCardQualifies(AwardableRare)) {
        AnnounceEmptyPool();
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        const int card = DrawQualifyingCard(AwardableRare);
        AddOwnedCopy(card);
        Announce(card, "You've won this card!", "Win");
    }
}

}  // namespace vantor
