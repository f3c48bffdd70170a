// The way onto a Cemetery: the Removed-pile diversion, Tokens, the Cemetery triggers and the
// instant-win piece summons; and milling a deck card by card.
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "platform/ui.h"

namespace vantor {

namespace {

bool RemovalCardOnField() {
    FindEffectOnField(3, 179_fx, 3);
    if (Duel().FoundEffect > 0) return true;
    FindEffectOnField(3, 1336_fx, 3);
    return Duel().FoundEffect > 0;
}

void SpecialSummonFromCemetery(int side, int card) {
    const int position = ChooseDefenseMode(side, side == 1 ? 0 : card);
    PlaceMonster(side, card, {.position = position});
}

// The player's effect-171 card binds itself to a monster of the computer.
bool PlacePlayer171(int card) {
    if (!AskYesNo(card, "Would you like to activate this card?")) return false;
    int chosen = 0;
    while (chosen == 0) {
        bool any = false;
        for (int z = 1; z <= 5 && chosen == 0; ++z) {
            if (!Occupied(MonsterAt(2, z))) continue;
            any = true;
            if (AskYesNo(MonsterAt(2, z).CardNumber, "Choose this Monster?")) chosen = z;
        }
        if (!any) return false;  // nothing left to bind to
    }
    PlaceMagicTrap(1, card, chosen + 6, 1);
    return true;
}

bool PlaceOpp171(int card) {
    Announce(card, "Your opponent activates this card!", "Effect Activation");
    int best = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(1, z);
        if (!Occupied(m)) continue;
        if (best == 0) {
            best = z;
            continue;
        }
        const MonsterSlot& b = MonsterAt(1, best);
        if (m.CurrentAttack > b.CurrentAttack ||
            (m.CurrentAttack == b.CurrentAttack && m.CurrentDefense > b.CurrentDefense)) {
            best = z;
        }
    }
    if (best == 0) return false;
    const int target = MonsterAt(1, best).CardNumber;
    Announce(target, "Your " + Card(target).Name + " is chosen!", "Effect");
    oppPlaceMTCard(card, best + 6);
    return true;
}

void Trigger868(int side, int card) {
    if (CountMonsters(side) >= 5) return;
    if (side == 1) {
        CloseDiscardFormIfOpen();
        if (!AskYesNo(card, "Would you like to activate this card's effect?")) return;
        MoveCard(card, {1, PileKind::Cemetery, CemeteryCount(1)}, {1, Landing::Removed});
        if (FindInHand(1, card) == 0 && FindInDeck(1, card) == 0) {
            Announce(0, "You have no legal cards in your hand or deck.", "Can't");
            ShuffleDeck(1);
            return;
        }
        // The entry found may only count as the card: that entry is the one summoned.
        int summoned = 0;
        for (;;) {
            const int h = FindInHand(1, card);
            if (h > 0 &&
                AskYesNo(card, "Would you like to Special Summon this card from your hand?")) {
                summoned = HandPile(1)[h];
                TakeOutNow(summoned, {1, PileKind::Hand, h});
                break;
            }
            const int k = FindInDeck(1, card);
            if (k > 0 &&
                AskYesNo(card, "Would you like to Special Summon this card from your deck?")) {
                summoned = DeckPile(1)[k];
                TakeOutNow(summoned, {1, PileKind::Deck, k});
                ShuffleDeck(1);
                break;
            }
        }
        SpecialSummonFromCemetery(1, summoned);
        return;
    }
    const int k = FindInDeck(2, card);
    const int h = k > 0 ? 0 : FindInHand(2, card);
    if (k == 0 && h == 0) return;
    CloseDiscardFormIfOpen();
    Announce(card, "Your opponent activates this card's effect!", "Effect");
    MoveCard(card, {2, PileKind::Cemetery, CemeteryCount(2)}, {2, Landing::Removed});
    int summoned = 0;
    if (k > 0) {
        Announce(card, "Your opponent Special Summons this card from his or her deck",
                 "Special Summon");
        summoned = DeckPile(2)[k];
        TakeOutNow(summoned, {2, PileKind::Deck, k});
        ShuffleDeck(2);
    } else {
        Announce(card, "Your opponent Special Summons this card from his or her hand!",
                 "Special Summon");
        summoned = HandPile(2)[h];
        TakeOutNow(summoned, {2, PileKind::Hand, h});
    }
    SpecialSummonFromCemetery(2, summoned);
}

void Trigger1206(int side, int card) {
    const CardRecord& rec = Card(card);
    if (CountMonsters(side) + rec.Param1 > 5) return;
    HideDeckPicker();
    Announce(
        card,
        side == 1 ? "Your card's effect is activated!" : "Opponent's card's effect is activated!",
        "Triggered Effect");
    for (int i = 1; i <= rec.Param1; ++i)
        PlaceMonster(side, rec.Param2, {.position = kDefencePosition});
}

void Trigger1272(int side, int card) {
    Announce(card,
             side == 1 ? "Your card's effect is triggered!"
                       : "Your opponent's card's effect is triggered!",
             "Triggered Effect");
    auto& texts = OfSide(side, Duel().PlayerCemeteryTexts, Duel().OppCemeteryTexts);
    texts[1] = std::to_string(card);
    texts[2] = Card(card).TextParam1;
}

void Trigger1405(int card) {
    for (int z = 1; z <= 5; ++z) {
        MonsterSlot& m = MonsterAt(1, z);
        if (!FaceUp(m) || m.EffectCode != 1405_fx || m.Param1 != Card(card).SubType) continue;
        Announce(m.CardNumber, "You card's effect is triggered!", "Triggered Effect");
        m.Counters += m.Param2;
    }
}

int FirstWithCode(const auto& pile, int count, int code) {
    for (int i = 1; i <= count; ++i) {
        if (pile[i] > 0 && Card(pile[i]).EffectCode == code) return i;
    }
    return 0;
}

void InstantWinPieceSummon(int side) {
    if (CountMonsters(side) >= 5) return;
    const int h = FirstWithCode(HandPile(side), HandCount(side), 1028_fx);
    const int k = FirstWithCode(DeckPile(side), DeckCount(side), 1028_fx);
    if (side == 1) {
        if (h > 0) {
            CloseDiscardFormIfOpen();
            const int card = HandPile(1)[h];
            if (AskYesNo(card, "Special Summon this card from your hand?")) {
                const int position = ChooseDefenseMode(1, 0);
                PlaceFrom(kPlayer, card, {kPlayer, PileKind::Hand, h}, {.position = position});
                return;
            }
        }
        if (k > 0) {
            CloseDiscardFormIfOpen();
            const int card = DeckPile(1)[k];
            if (AskYesNo(card, "Special Summon this card from your deck?")) {
                const int position = ChooseDefenseMode(1, 0);
                PlaceFrom(kPlayer, card, {kPlayer, PileKind::Deck, k}, {.position = position});
            }
        }
        return;
    }
    if (k == 0 && h == 0) return;
    CloseDiscardFormIfOpen();
    const int card = k > 0 ? DeckPile(2)[k] : HandPile(2)[h];
    Announce(card,
             k > 0 ? "Your opponent Special Summons this card from his or her deck!"
                   : "Your opponent Special Summons this card from his or her hand!",
             "Special Summon");
    const int position = ChooseDefenseMode(2, card);
    PlaceFrom(kOpponent, card,
              k > 0 ? InPile{kOpponent, PileKind::Deck, k} : InPile{kOpponent, PileKind::Hand, h},
              {.position = position});
}

}  // namespace

void SendToCemetery(int side, int card) {
    if (side != 1 && side != 2) return;
    if (card <= 0 || card > kCardCount) return;
    if (RemovalCardOnField()) {
        AddToRemovedPile(side, card);
        ShowCemeteryTop(side);
        return;
    }
    const CardRecord& rec = Card(card);
    bool onField = false;
    if (rec.EffectCode == 171_fx && FindFirstFaceUpMonster(OtherSide(side)) > 0 &&
        CountMagicTraps(side) != 5) {
        onField = side == 1 ? PlacePlayer171(card) : PlaceOpp171(card);
    }
    if (!onField && !IsTokenCard(card)) {
        // A full pile has no room; the card is then lost rather than written past the end.
        if (CemeteryCount(side) < kCemeterySize) {
            CemeteryPile(side)[++CemeteryCount(side)] = card;
            switch (rec.EffectCode) {
                case 868_fx:
                    Trigger868(side, card);
                    break;
                case 1206_fx:
                    Trigger1206(side, card);
                    break;
                case 1272_fx:
                    Trigger1272(side, card);
                    break;
                default:
                    break;
            }
            if (side == 1) Trigger1405(card);
        }
    }
    if (IsOmbrakPiece(card)) InstantWinPieceSummon(side);
    ShowCemeteryTop(side);
}

void DiscardFromDeck(int side, int count) {
    if (side != 1 && side != 2) return;
    for (int i = 1; i <= count; ++i) {
        if (DeckCount(side) <= 0) continue;
        const int card = DeckPile(side)[1];
        MoveCard(card, {side, PileKind::Deck, 1}, {side, Landing::Cemetery});
        Announce(card,
                 "A " + Card(card).Name +
                     (side == 1 ? " is discarded from your deck!"
                                : " is discarded from your opponent's deck!"),
                 "Discard");
    }
}

}  // namespace vantor
