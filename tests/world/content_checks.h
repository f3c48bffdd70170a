#pragma once
// What the content tests share: reading a resource's CR LF lines, the deck layout and the deck
// rules that every computer deck keeps, the area decks and the story decks alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/predicates.h"
#include "collection/restricted_list.h"
#include "duel/summoning/summoning.h"
#include "effects/texts/card_texts.h"
#include "platform/resources.h"
#include "state/game.h"

namespace vantor::content {

// The lines of a resource, each ended by CR LF; nullopt when a line end is bare or missing.
inline std::optional<std::vector<std::string>> CrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
            return std::nullopt;
        lines.emplace_back(line);
        text.remove_prefix(end + 2);
    }
    return lines;
}

inline std::vector<std::string> ResourceLines(int number) {
    const auto text = platform::CustomResource(number);
    if (!text) {
        ADD_FAILURE() << "resource " << number << " is missing";
        return {};
    }
    auto lines = CrLfLines(*text);
    if (!lines) {
        ADD_FAILURE() << "resource " << number << " has a line without CR LF";
        return {};
    }
    return *lines;
}

// A whole line read as a number; nullopt for anything else.
inline std::optional<int> Number(const std::string& line) {
    int value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return value;
}

inline bool IsDefinedCard(int card) {
    return card >= 1 && card <= kCardCount && !Card(card).Name.empty();
}

// The card's rules text, as the game builds it, is not the text of an unprogrammed effect: a
// 9999 card and a card whose code has no text both show that text.
inline bool HasProgrammedText(int card) {
    GetCardDescription(card);
    return game().effects.DescriptionText != kDefaultCardText;
}

inline bool IsFusionMonster(int card) {
    return Card(card).Class == kClassMonster &&
           (Card(card).SubKind == 2 || Card(card).SubKind == 12);
}

// The Magic and Trap effect codes the computer plays: its card-play handlers' blocks, and the
// fusion cards of its fusion summons. A Field Magic card is played whatever its code.
inline const std::set<int>& PlayedMagicTrapCodes() {
    static const std::set<int> codes = {
        // removal
        685, 279, 626, 790, 4, 627, 975, 195, 546, 659, 542, 71, 1049, 43, 696, 815, 35, 368, 19,
        325, 20,
        // Life Points and deck search
        1, 700, 561, 48, 115, 770, 433, 145, 144,
        // equips
        9, 10, 118, 858, 362, 608, 148, 110, 88, 586, 587, 588, 589, 590, 89, 585, 96, 625, 299,
        200, 684, 699, 692, 935, 1047, 183, 573, 13, 17, 545, 1312,
        // set cards and burn
        861, 1134, 2, 794, 1022, 695, 856, 644, 690, 689, 686, 443, 205, 38, 152, 37, 1045, 1052,
        727, 640,
        // forced discard
        124, 244, 90, 95, 174, 694, 1050,
        // continuous
        28, 976, 260, 442, 560, 646, 658, 812, 1055, 977, 974, 1254,
        // control and choice
        93, 300, 606, 429, 717, 718, 719, 720, 1313,
        // other cards and the swap summon
        479, 1074, 329, 481, 728, 942, 70, 77, 1070, 6, 548, 541, 697, 1547, 761,
        // revive and equip
        266, 980, 981, 1315,
        // draw and deck
        457, 936, 3, 46, 1043, 80, 7, 691, 1546, 123, 647, 1046, 984, 628,
        // fusion
        5, 1017};
    return codes;
}

struct Deck {
    std::string title;
    std::vector<int> main;
    std::vector<int> fusion;
};

// The deck layout: "// " and a title, "//", 40 card numbers, then up to 20 Fusion Deck numbers.
inline std::optional<Deck> ParseDeck(const std::vector<std::string>& lines) {
    if (lines.size() < 42 || lines.size() > 62) return std::nullopt;
    Deck d;
    d.title = lines[0];
    if (d.title.rfind("// ", 0) != 0 || lines[1] != "//") return std::nullopt;
    for (size_t i = 2; i < lines.size(); ++i) {
        const auto n = Number(lines[i]);
        if (!n) return std::nullopt;
        (i < 42 ? d.main : d.fusion).push_back(*n);
    }
    return d;
}

inline std::optional<Deck> ReadDeck(int number) {
    return ParseDeck(ResourceLines(number));
}

// A deck's strength: the mean printed ATK of the monsters of its 40, rounded down. Simple, and
// what the opponent's attacks and summons mostly live on.
inline int Strength(const Deck& d) {
    int sum = 0, count = 0;
    for (int c : d.main) {
        if (Card(c).Class != kClassMonster) continue;
        sum += Card(c).Attack;
        ++count;
    }
    return count ? sum / count : 0;
}

// Every break of the deck rules, one sentence each: defined cards, no Token, none of the five
// pieces of the instant win, no card whose effect is not programmed or that Play Card leaves
// without effect, fusion monsters only in the Fusion Deck with their materials in the 40, three
// copies at most and fewer where the restricted list says so, Magic and Trap cards only those
// the computer plays.
inline std::vector<std::string> DeckRuleBreaks(const Deck& deck) {
    std::vector<std::string> breaks;
    const auto say = [&](int card, const std::string& what) {
        breaks.push_back("card " + std::to_string(card) + " " + what);
    };
    std::map<int, int> copies;
    for (int card : deck.main) {
        if (!IsDefinedCard(card)) {
            say(card, "is not a defined card");
            continue;
        }
        if (IsTokenCard(card)) say(card, "is a Token");
        if (card >= 7 && card <= 11) say(card, "is a piece of the five-piece win");
        if (!HasProgrammedText(card)) say(card, "has an effect that is not programmed");
        if (PlayFromHandHasNoEffect(card)) say(card, "has no effect when played from the hand");
        if (IsFusionMonster(card)) say(card, "is a fusion monster: it belongs in the Fusion Deck");
        const CardRecord& r = Card(card);
        if (r.Class != kClassMonster && r.SubKind != 11 &&
            !PlayedMagicTrapCodes().count(r.EffectCode))
            say(card, "is never played by the computer");
        ++copies[card];
    }
    for (int card : deck.fusion) {
        if (!IsDefinedCard(card) || !IsFusionMonster(card)) {
            say(card, "in the Fusion Deck is not a fusion monster");
            continue;
        }
        ++copies[card];
        const CardRecord& r = Card(card);
        for (int m = 1; m <= r.MaterialCount; ++m) {
            const int need = r.Material[m];
            const bool found = std::any_of(deck.main.begin(), deck.main.end(), [&](int x) {
                if (!IsDefinedCard(x) || Card(x).Class != kClassMonster) return false;
                return need > 0 ? x == need : need == -9999 || Card(x).SubType == -need;
            });
            if (!found) say(card, "has no material " + std::to_string(need) + " in the 40");
        }
    }
    const std::vector<RestrictedEntry> restricted = ReadRestrictedList();
    for (const auto& [card, n] : copies) {
        if (n > 3) say(card, "stands " + std::to_string(n) + " times (three at most)");
        for (const RestrictedEntry& e : restricted)
            if (e.CardNumber == card && n > e.CopyLimit)
                say(card, "stands " + std::to_string(n) + " times; the restricted list allows " +
                              std::to_string(e.CopyLimit));
    }
    return breaks;
}

}  // namespace vantor::content
