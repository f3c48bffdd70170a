// The boards laid out for single arms whose cards ask for more than a road's common board.
#include <set>
#include <string>
#include <vector>

#include "board/predicates.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/responses/responses.h"
#include "opponent/turn/opponent_turn.h"

namespace vantor::testing {

const std::vector<ArmBoard>& ArmBoards() {
    static const std::vector<ArmBoard> boards = [] {
        std::vector<ArmBoard> all;
        for (auto* part : {&CardArmBoards, &PickArmBoards, &BattleArmBoards, &ActingArmBoards,
                           &KinArmBoards, &OwnConditionArmBoards})
            for (const ArmBoard& b : part()) all.push_back(b);
        return all;
    }();
    return boards;
}

namespace {

// The side's monster in zone 1 is destroyed: the side's Set cards answer its leaving.
void DestroyFirstMonster(ArmsCheck&, const Entry& e) {
    DestroyMonster(e.side, 1);
}

// The side's deck holds, on top of its start deck, the card the Set card calls.
void DeckWith(ArmsCheck& check, int side, int card) {
    std::vector<int> deck{card};
    deck.insert(deck.end(), check.start.deck[side - 1].begin(), check.start.deck[side - 1].end());
    check.SetDeck(side, deck);
}

// The Set card answers a monster whose name holds its keyword leaving the field with a deck
// card of the keyword no higher than that monster: two plain monsters of the keyword.
void KeywordFetchBoard(ArmsCheck& check, const Entry& e) {
    const std::string& keyword = Card(e.card).TextParam1;
    int leaving = 0, fetched = 0;
    for (int card = 1; card <= kCardCount && !fetched; ++card) {
        const CardRecord& r = Card(card);
        if (!ArmsCheck::IsHandCard(card) || r.Class != kClassMonster || keyword.empty() ||
            r.Name.find(keyword) == std::string::npos || r.EffectCode != 9999)
            continue;
        if (!leaving)
            leaving = card;
        else
            fetched = card;
    }
    if (Card(fetched).Level > Card(leaving).Level) std::swap(leaving, fetched);
    if (!fetched) return;
    check.PutMonster(e.side, 1, leaving, {.turnsInPlay = 1});
    DeckWith(check, e.side, fetched);
}

// The computer's card gives up two monsters of its first name and one of its second from the
// field, then calls its third name out of the hand or the deck; the turn's Normal Summon is
// spent, so that nothing else of the hand comes out first.
void SacrificeTwoAndOneBoard(ArmsCheck& check, const Entry& e) {
    const CardRecord& r = Card(e.card);
    check.d.OppNormalSummoned = 1;
    check.SetHand(kOpponent, {check.start.front, check.start.mover, e.card, r.Param3});
    for (int z = 1; z <= 3; ++z)
        check.PutMonster(kOpponent, z, z < 3 ? r.Param1 : r.Param2, {.turnsInPlay = 1});
}
void ComputersSummons(ArmsCheck&, const Entry&) {
    OppMainPhase1Summons();
}

// A guardian comes out only beside its named card face up (an Equip card, on the monster in
// zone 1); 576 then takes an Equip card of the Cemetery, so one lies there.
void GuardianBoard(ArmsCheck& check, const Entry& e) {
    const int required = Card(e.card).Param1;
    if (required > 0) check.PutMagicTrap(kPlayer, 4, required, {.faceDown = 0, .target = 1});
    if (e.code == 576_fx && required > 0) {
        std::vector<int> cemetery = check.start.cemetery[0];
        cemetery.push_back(required);
        check.SetCemetery(kPlayer, cemetery);
    }
}

}  // namespace

std::string CardFactReason(int side, int code) {
    // The player's Set cards that call a deck monster of their Level: no deck monster has the
    // Level some of them name, so their deck window never opens.
    // The computer's Set 946 cards: no effect of the computer's resolves one (its answers to a
    // destroyed monster are the 1327 and Level callers), so its keyword row is never reached.
    if (side == kOpponent && code == 946_fx)
        return "no effect of the computer's resolves its Set cards: its answers to a destroyed "
               "monster call 1327 and the Level callers only";
    // The computer's attackers that pierce by their row pierce by their card as well: the
    // piercing check names their cards, so the row changes nothing.
    if (side == kOpponent && (code == 182_fx || code == 583_fx || code == 1162_fx))
        return "its attacker pierces by its card's own rule as well, so its row changes nothing";
    // Arms whose every card fails a condition of the arm's own by its data.
    const auto everyCard = [code](auto&& fails) {
        std::string cards;
        for (int card = 1; card <= kCardCount; ++card) {
            if (Card(card).EffectCode != code || !ArmsCheck::IsHandCard(card)) continue;
            if (!fails(Card(card))) return std::string();
            cards += (cards.empty() ? "" : ", ") + std::to_string(card);
        }
        return cards;
    };
    if (side == kPlayer && code == 140_fx)
        return "it acts in the player's Standby Phase only, where nothing turns the player's "
               "monsters up: the player turns them up in its Main Phases (a change of mode, a 520 "
               "card, no Instant Magic), attacks and the computer's reveals come outside it";
    if (side == kPlayer && code == 305_fx)
        if (const std::string cards = everyCard([](const CardRecord& r) { return r.Param1 <= 0; });
            !cards.empty())
            return "its cards (" + cards +
                   ") destroy at most Param1 Set cards, and their Param1 is 0";
    // The monster's keyword must name enough face-up monsters besides copies of its own card.
    if (side == kPlayer && code == 1289_fx)
        if (const std::string cards = everyCard([](const CardRecord& r) {
                for (int other = 1; other <= kCardCount; ++other)
                    if (Card(other).Class == kClassMonster && &Card(other) != &r &&
                        NameContains(Card(other), r.TextParam1))
                        return false;
                return true;
            });
            !cards.empty())
            return "its cards (" + cards +
                   ") count face-up monsters of their keyword other than their own copies, and "
                   "no other card's name holds the keyword";
    // Class 0 is a class of the data (1969's), but no card of it is a Magic or Trap card, so none
    // stands face up in a Magic/Trap zone.
    if (side == kOpponent && code == 644_fx)
        if (const std::string cards = everyCard([](const CardRecord& r) {
                return r.Param1 != kClassMagic && r.Param1 != kClassTrap;
            });
            !cards.empty()) {
            // The cards of the class the first of them names (they all name one, 0).
            int named = -1;
            for (int card = 1; card <= kCardCount && named < 0; ++card)
                if (Card(card).EffectCode == code) named = Card(card).Param1;
            std::string ofClass;
            for (int card = 1; card <= kCardCount; ++card)
                if (!Card(card).Name.empty() && Card(card).Class == named)
                    ofClass += (ofClass.empty() ? "" : ", ") + std::to_string(card);
            return "its cards (" + cards +
                   ") ask for a face-up card in the player's Magic/Trap zones of the class their "
                   "Param1 names, and the cards of that class (" +
                   (ofClass.empty() ? std::string("none") : ofClass) +
                   ") are no Magic or Trap cards, so none stands there";
        }
    if (side == kOpponent && code == 1022_fx)
        if (const std::string cards =
                everyCard([](const CardRecord& r) { return r.Class != kClassMagic; });
            !cards.empty())
            return "its block plays Magic cards of the code from the hand, and its cards (" +
                   cards + ") are Trap cards";
    if (side == kOpponent && code == 1315_fx)
        if (const std::string cards = everyCard([](const CardRecord& r) {
                for (int other = 1; other <= kCardCount; ++other)
                    if (Card(other).Class == kClassMonster && Card(other).SubKind == 0 &&
                        NameContains(Card(other), r.TextParam1))
                        return false;
                return true;
            });
            !cards.empty())
            return "its cards (" + cards +
                   ") revive a normal monster whose name holds their keyword, and no normal "
                   "monster's name holds it";
    if (side == kPlayer && code == 736_fx) {
        std::set<int> levels;
        for (int card = 1; card <= kCardCount; ++card)
            if (ArmsCheck::IsHandCard(card) && Card(card).Class == kClassMonster)
                levels.insert(Card(card).Level);
        std::string callers;
        for (int card = 1; card <= kCardCount; ++card)
            if (Card(card).EffectCode == code && !levels.count(Card(card).Param2))
                callers += (callers.empty() ? "" : ", ") + std::to_string(card);
            else if (Card(card).EffectCode == code)
                return "";
        if (!callers.empty())
            return "its cards (" + callers + ") call a deck monster of a Level no deck monster has";
    }
    return "";
}

std::vector<ArmBoard> CardArmBoards() {
    return {
        {Road::SetCardEvents, kPlayer, 1327_fx, &KeywordFetchBoard, &DestroyFirstMonster},
        {Road::SetCardEvents, kOpponent, 1327_fx, &KeywordFetchBoard, &DestroyFirstMonster},
        {Road::ComputerSummons, kOpponent, 1187_fx, &SacrificeTwoAndOneBoard, &ComputersSummons},
        {Road::HandSummon, kPlayer, 576_fx, &GuardianBoard},
        {Road::HandSummon, kPlayer, 581_fx, &GuardianBoard},
    };
}

}  // namespace vantor::testing
