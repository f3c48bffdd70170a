// The roads of the every-arm check: which arms each enters, the start board it lays out for
// the arm's card, and what it does to enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/play/play_arms.h"
#include "opponent/cards/card_plays.h"
#include "opponent/turn/opponent_turn.h"
#include "platform/form.h"
#include "support/arm_universe.h"

namespace vantor::testing {

namespace {

// The computer's card-play lists and the block of its turn that walks each.
const std::map<std::string, void (*)()>& OppBlocks() {
    // The keys must match the arm tables' names letter for letter, because RoadEntries looks a
    // table up here by its full name. A table without a row is passed over, so its arms get no
    // entry on the computer's card play from it.
    static const std::map<std::string, void (*)()> blocks{
        {"card_plays::DestroyMonsterTable", &oppDestroyMonsterCards},
        {"card_plays::DestroyMagicTrapTable", &oppDestroyMagicTrapCards},
        {"card_plays::LifePointTable", &oppLifePointCards},
        {"card_plays::SearchDeckTable", &oppSearchDeckCard},
        {"card_plays::EquipTable", &oppEquipCards},
        {"card_plays::ActivateSetTable", &oppActivateSetCards},
        {"card_plays::ForceDiscardTable", &oppForceDiscardCards},
        {"card_plays::ContinuousTable", &oppContinuousCards},
        {"card_plays::ControlTable", &oppControlCards},
        {"card_plays::ChoiceTable", &oppChoiceCards},
        {"card_plays::MiscTable", &oppMiscCards},
        {"card_plays::SwapSummonTable", &oppSwapSummonCard},
        {"card_plays::ReviveAndEquipTable", &oppReviveAndEquip},
        {"card_plays::DrawAndDeckTable", &oppDrawAndDeckCards},
    };
    return blocks;
}

// True when at least one table name begins with at least one of the prefixes. The search counts a
// match only at position 0, so "battle::DestructionEquip" finds "battle::DestructionEquipTable",
// while a prefix standing in the middle of a name finds nothing.
bool StandsIn(const std::vector<std::string>& tables, std::initializer_list<const char*> prefixes) {
    for (const std::string& t : tables)
        for (const char* p : prefixes)
            if (t.rfind(p, 0) == 0) return true;
    return false;
}

bool IsMonster(int card) {
    return Card(card).Class == kClassMonster;
}
bool IsMagic(int card) {
    return Card(card).Class == kClassMagic;
}
bool IsMagicOrTrap(int card) {
    return Card(card).Class == kClassMagic || Card(card).Class == kClassTrap;
}
// Takes the card number only to fit the signature CardFor expects of its filter.
bool IsAnyCard(int) {
    return true;
}
// Level 4 and Level 5 part the monsters into two groups without a gap, so the summon road can try
// this one first and fall back to IsHighMonster.
bool IsLowMonster(int card) {
    return IsMonster(card) && Card(card).Level <= 4;
}
bool IsHighMonster(int card) {
    return IsMonster(card) && Card(card).Level >= 5;
}

// A face-down monster is what a Reverse effect is turned up from.
bool Reverse(const std::vector<std::string>& tables) {
    return StandsIn(tables, {"field_actions::Reverse"});
}

// The codes the response window asks after by name, for either side.
const std::set<int> kAnswerCodes{134, 138, 162, 187,  188,  301,  302,  321,  410,  676, 702,
                                 837, 872, 985, 1033, 1060, 1088, 1089, 1150, 1199, 1297};

// The player's Set cards that answer an event of their own, not the click that turns them up:
// its monster destroyed in battle (946), a direct attack on its empty side (1157).
const std::set<int> kPlayerTrapEvents{946, 1157};

// The battle tables the attacks of either side walk.
constexpr std::initializer_list<const char*> kEitherAttack{
    "battle::DefenseTrapTable", "battle::BattleTrapTable", "battle::DestructionTable",
    "battle::DestructionEquipTable", "battle::AfterDamageTable"};

// Whether the arm stands in a table an attack of the player (or of the computer) walks.
bool InBattle(const std::vector<std::string>& tables, bool computerAttacks) {
    // Inside "battle::", names that go on with "Opp" count for the computer's attack and the
    // others for the player's. "battle::OppDirectAttackTable" is therefore found only with
    // computerAttacks true. The tables that serve both attacks lack the "Opp", so the test after
    // the loop has to add them for the computer.
    for (const std::string& t : tables)
        if (t.rfind("battle::", 0) == 0 && (t.rfind("battle::Opp", 0) == 0) == computerAttacks)
            return true;
    return StandsIn(tables, kEitherAttack) ||
           StandsIn(tables, {"monster_effects::", "responses::LeaveField"});
}

// A union monster guards its fighter from a Magic/Trap zone, equipped as the game equips it.
bool EquippedUnion(const Entry& e) {
    // Such a card is a monster by class but stands in a Magic/Trap zone, so the zone helpers below
    // must not name it as a fighter.
    return IsMonster(e.card) && IsUnionEffectCode(e.code);
}

}  // namespace

// Zone 3 holds the arm's own card and zone 1 the ordinary fighter of the side. With a computer's
// monster on the computer's attack this gives 3 and TargetZone gives 1; with a Trap card both give
// 1. Arrange, Fighters and Enter rely on the same answer, so a change here has to suit the zones
// besideAttack fills.
int AttackerZone(const Entry& e, int attacking) {
    return e.side == attacking && IsMonster(e.card) && !EquippedUnion(e) ? 3 : 1;
}
// The mirror of AttackerZone: the arm's monster is the target when its side is the one attacked.
// For one entry at most one of the two functions gives 3.
int TargetZone(const Entry& e, int attacking) {
    return e.side != attacking && IsMonster(e.card) && !EquippedUnion(e) ? 3 : 1;
}

// These codes are tried on the Answers road even when no table lists them: RoadCodes adds them
// with an empty table list, and RoadEntries asks for membership here instead of looking at the
// tables.
const std::set<int>& AnswerCodes() {
    static const std::set<int> codes{134, 138, 162, 187,  188,  301,  302,  321,  410,  676, 702,
                                     837, 872, 985, 1033, 1060, 1088, 1089, 1150, 1199, 1297};
    return codes;
}

// The text is more than a label: CompareWithList recognises a road's rows by this name followed by
// a comma and a space. Rewording a name cuts its known rows off from the road until they are
// reworded too.
const char* RoadName(Road road) {
    switch (road) {
        case Road::HandMagic:
            return "a Magic card played from the hand";
        case Road::HandSummon:
            return "a monster summoned from the hand";
        case Road::OppHandBlock:
            return "the computer's card play";
        case Road::PlayerAttacks:
            return "the player's attack";
        case Road::ComputerAttacks:
            return "the computer's attack";
        case Road::DirectAttacks:
            return "a direct attack";
        case Road::MonsterClick:
            return "a click on the player's monster";
        case Road::SetCardClick:
            return "a Set card turned up";
        case Road::FaceUpCardClick:
            return "a click on a face-up Magic/Trap card";
        case Road::PlayerFlip:
            return "the player's face-down monster turned up";
        case Road::ComputerFlip:
            return "the computer's face-down monster turned up";
        case Road::Answers:
            return "an answer in the response window";
        case Road::LeaveField:
            return "a card destroyed on the field";
        case Road::Discard:
            return "a card discarded from the hand";
        case Road::ComputerEffects:
            return "the computer's monster effects";
        case Road::ComputerSummons:
            return "the computer's summons from the hand";
        case Road::ComputerNormalSummon:
            return "the computer's Normal Summon";
        case Road::HandActivation:
            return "a hand card's effect activated";
        case Road::SetCardEvents:
            return "a Set card meeting its event";
        case Road::TurnPhases:
            return "the Standby Phase and the end of the turn";
    }
    return "?";
}

// Compares by key alone, so a changed reason passes unnoticed. The two directions weigh
// differently: a difference not on the list fails the test, while a listed one that was not found
// is only printed for deletion. The call needs onlySide to name one side, since a value other than
// kPlayer is read as the computer.
void CompareWithList(const std::map<std::string, std::string>& found,
                     const std::map<std::string, std::string>& known,
                     const std::vector<Road>& roads, int onlySide) {
    for (const auto& [key, why] : found) {
        // Printed in the form of a row of the list, known or not, so the output can be pasted in
        // as the new list.
        std::cout << "        {\"" << key << "\", \"" << why << "\"},\n";
        if (!known.count(key)) ADD_FAILURE() << key << ": " << why;
    }
    // The run may have covered a few roads and one side. A row counts as stale only if its road
    // and its side were both tried; without these two tests a partial run would ask for the
    // deletion of rows it had no chance to find.
    for (const auto& [key, why] : known) {
        bool mine = false;
        for (Road road : roads)
            mine = mine || key.rfind(std::string(RoadName(road)) + ", ", 0) == 0;
        const bool sideOf =
            key.find(onlySide == kPlayer ? ": player " : ": computer ") != std::string::npos;
        if (mine && sideOf && !found.count(key))
            std::cout << key << " no longer differs: delete it from the list\n";
    }
}

// The roads here are the same as the cases of RoadName. A new road also needs a case in
// RoadEntries, Arrange and Enter: without one it yields no entries, no board of its own and no
// action.
const std::vector<Road>& AllRoads() {
    static const std::vector<Road> roads{
        Road::HandMagic,       Road::HandSummon,      Road::OppHandBlock,
        Road::PlayerAttacks,   Road::ComputerAttacks, Road::DirectAttacks,
        Road::MonsterClick,    Road::SetCardClick,    Road::FaceUpCardClick,
        Road::SetCardEvents,   Road::PlayerFlip,      Road::ComputerFlip,
        Road::Answers,         Road::LeaveField,      Road::Discard,
        Road::ComputerEffects, Road::ComputerSummons, Road::ComputerNormalSummon,
        Road::HandActivation,  Road::TurnPhases,
    };
    return roads;
}

// Gives the first card listed under the code that passes the filter, or 0 when there is none, so
// callers test for a card above 0. Fusion monsters are looked at only when asked for and only
// after the other cards gave nothing.
int ArmsCheck::CardFor(int code, bool (*fits)(int card), bool fusions) const {
    if (const auto c = cardsByCode.find(code); c != cardsByCode.end())
        for (int card : c->second)
            if (fits(card)) return card;
    if (fusions)
        if (const auto f = fusionsByCode.find(code); f != fusionsByCode.end())
            for (int card : f->second)
                if (fits(card)) return card;
    return 0;
}

// The road's own entries come first, followed by one for each fitting special board. The order
// matters twice: the boards borrow the block and the card of the first road entry, and both are
// read before boards are appended.
std::vector<Entry> ArmsCheck::EntriesFor(Road road, int side, int code,
                                         const std::vector<std::string>& tables) {
    std::vector<Entry> entries = RoadEntries(road, side, code, tables);
    // A board of the computer's card play walks the block its road's entry walks.
    void (*block)() = entries.empty() ? nullptr : entries.front().block;
    // A board of code 0 serves every arm the road enters, with the road's card.
    const int roadCard = entries.empty() ? 0 : entries.front().card;
    for (const ArmBoard& b : ArmBoards()) {
        // A board must match road and side exactly; for the code, 0 on the board matches whatever
        // code is asked.
        if (b.road != road || b.side != side || (b.code != code && b.code != 0)) continue;
        if (b.acting && !actingBoards) continue;
        // A board for every code brings no card of its own, so it is dropped when the road found
        // none.
        if (b.code == 0 && roadCard == 0) continue;
        // Enter would call a null block here. A board without a block is kept only if it brings
        // its own way to enter.
        if (road == Road::OppHandBlock && !block && !b.enter) continue;
        // The card comes from the road for a board of code 0, else from the board if it names one,
        // else from the first card that carries the code, Fusion monsters included.
        const int card = b.code == 0  ? roadCard
                         : b.card > 0 ? b.card
                                      : CardFor(code, &IsAnyCard, true);
        // The entry is a fallback unless the board asks to be run always. It keeps a pointer to
        // the board, so the list ArmBoards hands out has to stay in place as long as the entries
        // are used.
        if (card > 0)
            entries.push_back(Entry{side, code, card, road, block, b.variant, !b.always, &b});
    }
    return entries;
}

// Most roads first ask whether the arm's tables are ones the road can reach, then for a card of
// the kind the road handles. An empty result means the road does not enter the arm; it is no
// error. The tables are matched by prefix, so a renamed table silently drops its arms from a road.
std::vector<Entry> ArmsCheck::RoadEntries(Road road, int side, int code,
                                          const std::vector<std::string>& tables) {
    const bool player = side == kPlayer;
    // Turns "no card" into an empty list, so that an entry with card 0 does not reach Arrange.
    const auto one = [&](int card, int variant = 0) {
        return card > 0 ? std::vector<Entry>{Entry{side, code, card, road, nullptr, variant}}
                        : std::vector<Entry>{};
    };
    // The attacker wins (variant 1) and loses (variant 2); last, for an arm neither entered,
    // it wins against a target in defence position (piercing and victory arms ask for one).
    const auto twoFights = [&](int card) {
        // The three entries differ in the variant, which Fighters turns into attack and defence
        // values. The closing true marks the third as the fallback.
        return card > 0 ? std::vector<Entry>{Entry{side, code, card, road, nullptr, 1},
                                             Entry{side, code, card, road, nullptr, 2},
                                             Entry{side, code, card, road, nullptr, 3, true}}
                        : std::vector<Entry>{};
    };
    // A monster where the road wants one, else a Magic/Trap card Set beside the fight.
    const auto monsterOrSet = [&]() {
        const int m = CardFor(code, &IsMonster, true);
        return m > 0 ? m : CardFor(code, &IsMagicOrTrap, false);
    };
    switch (road) {
        case Road::HandMagic:
            // No table is asked for: a code that a Magic card carries is enough.
            return player ? one(CardFor(code, &IsMagic, false)) : std::vector<Entry>{};
        case Road::HandSummon:
            if (!player || !StandsIn(tables, {"summoning::"})) return {};
            // A monster of Level 4 or lower is preferred; one of Level 5 or higher is taken only
            // when the code has no lower one, and its summon may wait for the clicks
            // ClickWhileArmed gives.
            if (const int low = CardFor(code, &IsLowMonster, false)) return one(low);
            return one(CardFor(code, &IsHighMonster, false));
        case Road::OppHandBlock:
            if (player) return {};
            // The first table with a block decides, in the order the tables are given, so an arm
            // in two of these tables is entered through one block only. If the code has no Magic
            // or Trap card, the loop runs out and the road stays closed.
            for (const std::string& t : tables) {
                const auto block = OppBlocks().find(t);
                if (block == OppBlocks().end()) continue;
                const int card = CardFor(code, &IsMagicOrTrap, false);
                if (card > 0) return {Entry{side, code, card, road, block->second}};
            }
            return {};
        case Road::PlayerAttacks:
            // A Reverse arm of the computer belongs here although its table is no battle table:
            // its monster lies face down as the target of the player's attack and is turned up by
            // it. The computer's attack below does the same for the player's Reverse arms.
            if (!InBattle(tables, false) && !(Reverse(tables) && !player)) return {};
            return twoFights(monsterOrSet());
        case Road::ComputerAttacks:
            if (!InBattle(tables, true) && !(Reverse(tables) && player)) return {};
            return twoFights(monsterOrSet());
        case Road::DirectAttacks:
            if (!StandsIn(tables, {"battle::DirectAttackTable", "battle::OppDirectAttackTable"}))
                return {};
            // The variant says who attacks: 0 the player, 1 the computer. An arm standing in both
            // tables gets the computer's attack. Arrange and Enter read the same number, so the
            // meaning must stay the same in all three.
            return one(monsterOrSet(), StandsIn(tables, {"battle::OppDirectAttackTable"}) ? 1 : 0);
        case Road::MonsterClick:
            if (!player || !StandsIn(tables, {"field_actions::Ignition", "field_actions::OwnTarget",
                                              "field_actions::OppTarget",
                                              "monster_effects::", "play_effects::"}))
                return {};
            return one(CardFor(code, &IsMonster, true));
        case Road::SetCardClick:
            if (!player ||
                !StandsIn(tables,
                          {"field_actions::SetCard", "field_actions::OwnMagicTrap",
                           "field_actions::OppMagicTrap", "field_actions::OwnTarget",
                           "field_actions::OppTarget", "play_effects::", "responses::SetCard"}))
                return {};
            return one(CardFor(code, &IsMagicOrTrap, false));
        case Road::FaceUpCardClick:
            if (!player || !StandsIn(tables, {"field_actions::MagicTrapIgnition"})) return {};
            return one(CardFor(code, &IsMagicOrTrap, false));
        case Road::PlayerFlip:
            if (!player || !StandsIn(tables, {"field_actions::Reverse", "summoning::OnSummon"}))
                return {};
            return one(CardFor(code, &IsMonster, false));
        case Road::ComputerFlip:
            if (player || !Reverse(tables)) return {};
            return one(CardFor(code, &IsMonster, false));
        case Road::Answers: {
            if (!AnswerCodes().count(code)) return {};
            const int card = CardFor(code, &IsAnyCard, false);
            if (card == 0) return {};
            // Variant 0 is the answer to a summoned monster, variant 1 the answer to a Magic card.
            // Arrange picks the opposing hand by it, and Enter the event.
            return {Entry{side, code, card, road, nullptr, 0},
                    Entry{side, code, card, road, nullptr, 1}};
        }
        case Road::LeaveField:
            if (!StandsIn(tables, {"responses::LeaveField", "responses::MagicTrapLeave",
                                   "monster_effects::"}))
                return {};
            // An arm of this table is tried with a Magic or Trap card first. If the code has none,
            // the search goes on to monsters, as it does for the other tables of the road.
            if (StandsIn(tables, {"responses::MagicTrapLeave"}))
                if (const int mt = CardFor(code, &IsMagicOrTrap, false)) return one(mt);
            return one(CardFor(code, &IsMonster, true));
        case Road::Discard:
            if (!StandsIn(tables, {"field_actions::DiscardTrigger"})) return {};
            return one(CardFor(code, &IsAnyCard, false));
        case Road::ComputerEffects:
            if (player ||
                !StandsIn(tables, {"opponent_turn::MonsterEffectTable", "monster_effects::"}))
                return {};
            return one(CardFor(code, &IsMonster, true));
        case Road::ComputerSummons: {
            if (player || !StandsIn(tables, {"the computer's self-summons", "summoning::"}))
                return {};
            // Last, the board the card's own summon rule asks for.
            std::vector<Entry> entries = one(CardFor(code, &IsMonster, false));
            // The second entry reuses the card just found and differs in variant 1, for which
            // Arrange spends the Normal Summon and calls ReadySelfSummon.
            if (!entries.empty() && StandsIn(tables, {"the computer's self-summons"}))
                entries.push_back(Entry{side, code, entries.front().card, road, nullptr, 1, true});
            return entries;
        }
        case Road::ComputerNormalSummon:
            if (player || !StandsIn(tables, {"summoning::"})) return {};
            return one(CardFor(code, &IsMonster, false));
        case Road::HandActivation:
            return player && code == 669_fx ? one(CardFor(code, &IsMonster, false))
                                            : std::vector<Entry>{};
        case Road::SetCardEvents: {
            // The player's codes 946 and 1157 are let in by number, whatever tables they stand in.
            if (!StandsIn(tables, {"responses::SetCardTable"}) &&
                !(player && kPlayerTrapEvents.count(code)))
                return {};
            std::vector<Entry> entries = one(CardFor(code, &IsMagicOrTrap, false));
            // Marked as fallback after the fact, because the helper that builds a single entry
            // leaves the mark unset.
            for (Entry& entry : entries) entry.fallback = true;
            return entries;
        }
        case Road::TurnPhases: {
            if (!StandsIn(tables, {"monster_effects::"})) return {};
            std::vector<Entry> entries = one(CardFor(code, &IsMonster, false));
            for (Entry& entry : entries) entry.fallback = true;
            return entries;
        }
    }
    return {};
}

// Tests run from the broadest to the most particular, and the first that fits gives the answer: no
// card at all, a fact about the card, the wrong kind of card, then single codes. An empty string
// means that none of them explains the arm.
std::string ArmsCheck::NoEntryReason(int side, int code, const std::vector<std::string>& tables) {
    if (!cardsByCode.count(code) && !fusionsByCode.count(code))
        return "no card of the data carries it";
    if (std::string fact = CardFactReason(side, code); !fact.empty()) return fact;
    // What kinds of card carry it, for an arm whose tables want another kind.
    std::set<std::string> kinds;
    // A set keeps each kind once and in sorted order, capitals first. A code carried by two
    // monsters and a Magic card gives "Magic cards and monsters" in the text built below.
    for (const auto* by : {&cardsByCode, &fusionsByCode})
        if (const auto c = by->find(code); c != by->end())
            for (int card : c->second)
                kinds.insert(by == &fusionsByCode                ? "Fusion monsters"
                             : Card(card).Class == kClassMonster ? "monsters"
                             : Card(card).Class == kClassMagic   ? "Magic cards"
                                                                 : "Trap cards");
    std::string carried;
    for (const std::string& k : kinds) carried += (carried.empty() ? "" : " and ") + k;
    // Fusion monsters may be among the carriers too, but a single Magic or Trap card makes the
    // reason untrue and the test fail.
    if (side == kOpponent && StandsIn(tables, {"card_plays::"}) && kinds.count("monsters") &&
        !kinds.count("Magic cards") && !kinds.count("Trap cards"))
        return "carried by " + carried + " only, and the computer plays Magic and Trap cards";
    // The player's play effects run for a Magic card played from the hand, a card of the
    // Magic/Trap zones and a normal Magic card kept in the Cemetery; a monster is summoned.
    const bool playTablesOnly = std::all_of(tables.begin(), tables.end(), [](const auto& t) {
        // A table outside these two groups could be reached by another road, so one such table is
        // enough to rule this reason out.
        return StandsIn({t}, {"play_effects::", "card_texts::"});
    });
    // The kinds must be exactly monsters: a Fusion monster among the carriers already makes the
    // set differ.
    if (side == kPlayer && StandsIn(tables, {"play_effects::PlayTable"}) && playTablesOnly &&
        kinds == std::set<std::string>{"monsters"})
        return "carried by monsters only, and the player's play effects are Magic and Trap "
               "cards' (a monster's row, and the picks only it opens, are never reached)";
    // Pick rows whose window no effect of the player's opens under the code.
    if (side == kPlayer && code == 1025_fx)
        return "its monster only grows on a drawn piece and, with a piece in its side's "
               "Cemetery, negates the effects of the monsters it destroys in battle; no effect "
               "opens the hand window under its code";
    if (side == kPlayer && code == 1310_fx)
        return "its monster's summon chooses an opposing monster, but the second stage of 1310 "
               "is the computer's alone: no effect opens the Cemetery window under its code";
    // Empty on purpose: the tests above found no reason, and the result says so instead of
    // guessing one.
    return "";
}

// Builds the board in layers, each free to overwrite the one before: the common board, the arm's
// card where the road needs it, the changes for the computer's summons and Set cards, and last the
// special board's own arrangement. The zones and hand places chosen here are the ones Enter acts
// on, so the two must change together.
void ArmsCheck::Arrange(const Entry& e) {
    ArrangeCommon(e);
    const int other = OtherSide(e.side);
    const bool monster = IsMonster(e.card);
    // Static so that the reference below can bind to it without a copy. It stands in for a code
    // that has no row on its side, as the answer codes may not.
    static const std::vector<std::string> none;
    const auto& all = Arms().tables[e.side == kPlayer ? 0 : 1];
    const auto row = all.find(e.code);
    const auto& tables = row == all.end() ? none : row->second;
    const auto handWithCard = [&] {
        // The cards the played card names (a Ritual monster, a partner) wait behind it.
        std::vector<int> hand{start.front, start.mover, e.card};
        const CardRecord& r = Card(e.card);
        // The hand stops at five cards, and three are there already, so two named cards fit. With
        // no named card the two ordinary cards follow; with one named card the hand has four, the
        // first ordinary card is skipped and the second fills place five; with two, neither is
        // added.
        for (int named : {r.Param1, r.Param2, r.Param3})
            if (named != e.card && IsHandCard(named) && hand.size() < 5) hand.push_back(named);
        if (hand.size() < 4) hand.push_back(start.behind1);
        if (hand.size() < 5) hand.push_back(start.behind2);
        SetHand(e.side, hand);
        d.CurrentIndex = e.side == kPlayer ? 3 : 1;
    };
    // The card beside an attack: the fighter in zone 3, or a Set card in Magic/Trap zone 3.
    const auto besideAttack = [&](bool attacking) {
        // Tested before the monster branch, since a union is a monster by class and would
        // otherwise be put in monster zone 3. Its target is the side's fighter in zone 1.
        if (EquippedUnion(e)) {
            PutMagicTrap(e.side, 3, e.card, {.faceDown = 0, .target = 1});
            return;
        }
        if (!monster) {
            // An Equip card is equipped to the side's fighter in zone 1.
            if (StandsIn(tables, {"battle::DestructionEquip", "battle::OppEquip",
                                  "battle::OppPiercingEquip"}))
                PutMagicTrap(e.side, 3, e.card, {.faceDown = 0, .target = 1});
            else
                PutMagicTrap(e.side, 3, e.card, {.faceDown = 1});
            return;
        }
        // The board a monster of the defence fight needs to stay on the field: the five pieces
        // in its side's Cemetery, its named card face up beside it.
        if (e.variant == 3 && e.code == 501_fx) SetCemetery(e.side, {7, 8, 9, 10, 11});
        // Param1 is read as a card number here; a card that names none, with 0, leaves the zone as
        // it was.
        if (e.variant == 3 && e.code == 505_fx && Card(e.card).Param1 > 0)
            PutMagicTrap(e.side, 4, Card(e.card).Param1, {.faceDown = 0});
        // A Reverse monster is hidden only when it is attacked. When it attacks it stands face up
        // in attack position like the other monsters.
        const bool down = !attacking && Reverse(tables);
        PutMonster(e.side, 3, e.card,
                   {.position = down ? kDefencePosition : kAttackPosition,
                    .faceDown = down ? 1 : 0,
                    .turnsInPlay = 1});
    };
    switch (e.road) {
        case Road::HandMagic:
        case Road::HandSummon:
        case Road::OppHandBlock:
        case Road::ComputerSummons:
        case Road::HandActivation:
            handWithCard();
            break;
        case Road::PlayerAttacks:
            d.Phase = Phase::Battle;
            d.TurnSide = kPlayer;
            // The card has to stand on the field before Fighters runs, because Fighters writes its
            // values into the slot of that monster.
            besideAttack(e.side == kPlayer);
            Fighters(e, kPlayer);
            break;
        case Road::ComputerAttacks:
            d.OppPhase = Phase::Battle;
            d.TurnSide = kOpponent;
            besideAttack(e.side == kOpponent);
            Fighters(e, kOpponent);
            break;
        case Road::DirectAttacks: {
            const int attacking = e.variant == 0 ? kPlayer : kOpponent;
            d.TurnSide = attacking;
            (attacking == kPlayer ? d.Phase : d.OppPhase) = Phase::Battle;
            // A direct attack needs the attacked side to have no monsters, so the ones of the
            // common board are cleared from the five zones.
            for (int z = 1; z <= 5; ++z) MonsterAt(OtherSide(attacking), z) = MonsterSlot{};
            // Three cases: a monster of the attacking side makes the attack itself, a Magic or
            // Trap card lies Set on its side, and a monster of the attacked side waits in the
            // hand, as on the field it would stand in the way of the direct attack.
            if (monster && e.side == attacking)
                besideAttack(true);
            else if (!monster)
                PutMagicTrap(e.side, 3, e.card, {.faceDown = 1});
            else
                handWithCard();
            break;
        }
        case Road::MonsterClick:
            PutMonster(kPlayer, 3, e.card, {.turnsInPlay = 1});
            break;
        case Road::SetCardClick:
            PutMagicTrap(kPlayer, 3, e.card, {.faceDown = 1});
            break;
        case Road::FaceUpCardClick:
            PutMagicTrap(kPlayer, 3, e.card, {.faceDown = 0});
            break;
        case Road::PlayerFlip:
            PutMonster(kPlayer, 3, e.card,
                       {.position = kDefencePosition, .faceDown = 1, .turnsInPlay = 1});
            break;
        case Road::ComputerFlip:
            d.TurnSide = kOpponent;
            PutMonster(kOpponent, 3, e.card,
                       {.position = kDefencePosition, .faceDown = 1, .turnsInPlay = 1});
            break;
        case Road::Answers:
            // The answering card stands on its own side while the turn belongs to the other one,
            // whose play it is to answer.
            if (monster)
                PutMonster(e.side, 3, e.card, {.turnsInPlay = 1});
            else
                PutMagicTrap(e.side, 3, e.card, {.faceDown = 1});
            d.TurnSide = other;
            if (other == kPlayer) {
                // The player plays: an ordinary monster, or the Magic card of the negated play.
                SetHand(kPlayer,
                        {e.variant == 0 ? start.behind1 : start.negated, start.front, start.mover});
                // The card to be played is first in the player's hand here, unlike on the hand
                // roads, where it is third.
                d.CurrentIndex = 1;
            } else {
                // The ordinary monster is again in place 1, the place Enter passes when it summons
                // for the computer.
                SetHand(kOpponent, {start.behind1, start.front, start.mover});
            }
            break;
        case Road::LeaveField:
            if (monster)
                PutMonster(e.side, 3, e.card, {.turnsInPlay = 1});
            else
                PutMagicTrap(e.side, 3, e.card, {.faceDown = 0});
            break;
        case Road::Discard:
            // Place 3 holds the card to discard; Enter starts from that place.
            SetHand(e.side, {start.front, start.mover, e.card, start.behind1});
            break;
        case Road::ComputerEffects:
            d.TurnSide = kOpponent;
            PutMonster(kOpponent, 3, e.card, {.turnsInPlay = 1});
            break;
        case Road::ComputerNormalSummon:
            d.TurnSide = kOpponent;
            // The card is in place 3, the number Enter hands to the computer's summon.
            SetHand(kOpponent, {start.front, start.mover, e.card, start.behind1});
            break;
        case Road::TurnPhases:
            d.TurnSide = e.side;
            PutMonster(e.side, 3, e.card, {.turnsInPlay = 1});
            break;
        case Road::SetCardEvents:
            // The Set card is the same for each code of this road; what follows prepares the event
            // it waits for, and the matching case in Enter sets the event off.
            PutMagicTrap(e.side, 3, e.card, {.faceDown = 1});
            if (e.code == 246_fx) {
                // It answers while the other side's Life Points are low.
                LifePoints(other) = std::max(1, Card(e.card).Param1);
            } else if (e.code == 247_fx || e.code == 768_fx) {
                // Its side's monster deals battle damage: a direct attack.
                d.TurnSide = e.side;
                (e.side == kPlayer ? d.Phase : d.OppPhase) = Phase::Battle;
                for (int z = 1; z <= 5; ++z) MonsterAt(other, z) = MonsterSlot{};
            } else if (e.code == 946_fx || e.code == 1157_fx) {
                // The other side attacks: the side's monster falls, or its empty side.
                d.TurnSide = other;
                (other == kPlayer ? d.Phase : d.OppPhase) = Phase::Battle;
                // Code 1157 waits for an attack on an empty side, so its side's monsters go. Code
                // 946 waits for a lost fight: the attacker in zone 1 gets 5000 and the defender 0,
                // in attack and defence alike, so the monster falls in either position.
                if (e.code == 1157_fx)
                    for (int z = 1; z <= 5; ++z) MonsterAt(e.side, z) = MonsterSlot{};
                else
                    for (MonsterSlot* m : {&MonsterAt(other, 1), &MonsterAt(e.side, 1)}) {
                        const int value = m == &MonsterAt(other, 1) ? 5000 : 0;
                        m->BaseAttack = m->CurrentAttack = value;
                        m->BaseDefense = m->CurrentDefense = value;
                    }
            } else if (e.code == 234_fx) {
                // The other side attacks the side's monster.
                d.TurnSide = other;
                (other == kPlayer ? d.Phase : d.OppPhase) = Phase::Battle;
            }
            if (e.code == 1157_fx) {
                // The deck holds a monster it calls: one whose name holds its keyword.
                const CardRecord& r = Card(e.card);
                // The first match by card number is taken and the search ends. The monster must
                // have no effect code, so that it brings no arm of its own into the run. With an
                // empty keyword nothing matches and the deck of the common board stays.
                for (int card = 1; card <= kCardCount; ++card) {
                    const CardRecord& c = Card(card);
                    if (!IsHandCard(card) || !IsMonster(card) || c.EffectCode != 0) continue;
                    if (!r.TextParam1.empty() && NameContains(c, r.TextParam1)) {
                        // The found monster goes to the front and the usual deck follows whole, so
                        // the deck grows by one card. Sides count from 1, hence the minus 1 in the
                        // index.
                        std::vector<int> deck{card};
                        deck.insert(deck.end(), start.deck[e.side - 1].begin(),
                                    start.deck[e.side - 1].end());
                        SetDeck(e.side, deck);
                        break;
                    }
                }
            }
            break;
    }
    if (e.road == Road::ComputerSummons) {
        d.TurnSide = kOpponent;
        if (e.variant == 1) {
            // The turn's Normal Summon is spent: the card comes out by its own rule or not at all.
            d.OppNormalSummoned = 1;
            // Comes after the hand was laid out, because some summon rules replace the hand or the
            // field.
            ReadySelfSummon(e);
        }
    }
    // The computer activates its Set cards from the field, not from the hand.
    if (e.road == Road::OppHandBlock && e.block == &oppActivateSetCards) {
        // Replaces the hand that held the card as its third one, so the card is not in the hand
        // and on the field at once.
        SetHand(kOpponent, {start.front, start.mover, start.behind1, start.behind2});
        PutMagicTrap(kOpponent, 3, e.card, {.faceDown = 1});
    }
    // Last, so that a special board has the final word over what the road laid out. With
    // boardAfterEarlier set, this step is left out here.
    if (e.board && e.board->arrange && !boardAfterEarlier) e.board->arrange(*this, e);
}

// Makes the opening click of a road that starts with one and stops there, so the effect is left
// armed and waiting. The clicks must be the same as those Enter begins with. False means that
// nothing was done to the board.
bool ArmsCheck::FirstClick(const Entry& e) {
    switch (e.road) {
        case Road::HandMagic:
        case Road::HandSummon:
            PlayCardClick();
            return true;
        case Road::MonsterClick:
            OwnMonsterClick(3);
            return true;
        case Road::SetCardClick:
        case Road::FaceUpCardClick:
            OwnMagicTrapClick(3);
            return true;
        case Road::PlayerFlip:
            ChangePlayerMonsterMode(3);
            return true;
        case Road::HandActivation:
            Board().PictureBox_MouseDown(platform::kLeftButton);
            return true;
        default:
            return false;
    }
}

// Works on a copy of the side's tables, so the added codes do not reach the shared ones. Indexing
// creates an empty table list for an answer code without a row and leaves an existing row as it
// is.
std::map<int, std::vector<std::string>> ArmsCheck::RoadCodes(Road road, int side) const {
    std::map<int, std::vector<std::string>> codes = Arms().tables[side == kPlayer ? 0 : 1];
    if (road == Road::Answers)
        for (int code : AnswerCodes()) codes[code];
    return codes;
}

// Runs each entry once without a mover and hands on those whose arm was really reached, together
// with that plain outcome for comparison. The result counts entries, not arms: a fight that enters
// an arm by two variants adds 2.
int ArmsCheck::ForEachEntered(const std::vector<Road>& roads, int onlySide,
                              const std::function<void(const Entry&, const Outcome&)>& each) {
    int entered = 0;
    for (Road road : roads)
        for (const int side : {kPlayer, kOpponent}) {
            // Side 0 stands for both sides.
            if (onlySide != 0 && side != onlySide) continue;
            for (const auto& [code, tables] : RoadCodes(road, side))
                for (const Entry& e : EntriesFor(road, side, code, tables)) {
                    const Outcome plain = Run(e, Mover::None, 0, false);
                    // A plain run the product threw out of (a checked build's move, landing or
                    // cell check) is a fault of the arm itself, not an arm left unentered.
                    if (plain.stopped.rfind("threw: ", 0) == 0)
                        ADD_FAILURE()
                            << RoadName(road) << ": " << (side == kPlayer ? "player " : "computer ")
                            << code << ": the plain run " << plain.stopped;
                    // Left out are runs in which the arm was neither heard nor answered and runs
                    // that were stopped. A run that threw has a stop reason too, so it fails the
                    // test above and is still not handed on.
                    if ((!plain.heard && !plain.answered) || !plain.stopped.empty()) continue;
                    ++entered;
                    each(e, plain);
                }
        }
    return entered;
}

// Relies on the board Arrange laid out for the same entry: the zones and hand places below are
// fixed numbers. A special board with its own way to enter replaces the road's action completely.
void ArmsCheck::Enter(const Entry& e) {
    if (e.board && e.board->enter) {
        e.board->enter(*this, e);
        return;
    }
    const bool monster = IsMonster(e.card);
    switch (e.road) {
        case Road::HandMagic:
        case Road::HandSummon:
            PlayCardClick();
            ClickWhileArmed(e);
            break;
        case Road::OppHandBlock:
            // Not null here: RoadEntries sets it from the block list, and EntriesFor drops boards
            // that have neither a block nor their own entry.
            e.block();
            break;
        case Road::PlayerAttacks:
            PlayerMonsterAttack(AttackerZone(e, kPlayer), {.slot = TargetZone(e, kPlayer)});
            break;
        case Road::ComputerAttacks:
            OpponentMonsterAttack(AttackerZone(e, kOpponent), TargetZone(e, kOpponent), 0);
            break;
        case Road::ComputerNormalSummon:
            oppPutMonsterOnField(3, kAttackPosition, 0, 1);
            break;
        case Road::DirectAttacks: {
            const int attacking = e.variant == 0 ? kPlayer : kOpponent;
            // Zone 3 is where Arrange puts a monster of the attacking side; in the other cases the
            // ordinary fighter in zone 1 attacks.
            const int attacker = monster && e.side == attacking ? 3 : 1;
            if (attacking == kPlayer)
                PlayerMonsterAttack(attacker, {.slot = 0, .direct = 1});
            else
                OpponentMonsterAttack(attacker, 0, 1);
            break;
        }
        case Road::MonsterClick:
            OwnMonsterClick(3);
            ClickWhileArmed(e);
            break;
        case Road::SetCardClick:
        case Road::FaceUpCardClick:
            OwnMagicTrapClick(3);
            ClickWhileArmed(e);
            break;
        case Road::PlayerFlip:
            ChangePlayerMonsterMode(3);
            ClickWhileArmed(e);
            break;
        case Road::Answers:
            // The event comes from the side opposite the answering card. For the computer's card
            // the player plays the first hand card; for the player's card the computer summons
            // from place 1, or the response window for a Magic card is opened directly.
            if (e.side == kOpponent) {
                PlayCardClick();
                ClickWhileArmed(e);
            } else if (e.variant == 0) {
                oppPutMonsterOnField(1, kAttackPosition, 0, 1);
            } else {
                CheckTrapResponse(kPlayer, kRespondToMagic, 0);
            }
            break;
        case Road::LeaveField:
            if (monster)
                DestroyMonster(e.side, 3);
            else
                DestroyMagicTrap(e.side, 3);
            break;
        case Road::Discard: {
            // Place 3 is where Arrange put the card. The hand may have shifted since, so a known
            // playedHandId is looked up and its present place used; if the id is 0 or no longer in
            // the hand, place 3 stands.
            int at = 3;
            const PileRef hand = HandPile(e.side);
            for (int i = 1; i <= hand.Count(); ++i)
                if (playedHandId != 0 && hand.Id(i) == playedHandId) at = i;
            DiscardFromHand(e.side, at, OtherSide(e.side), Discarded::ByEffect);
            break;
        }
        case Road::ComputerEffects:
            oppMonsterEffects();
            break;
        case Road::ComputerSummons:
            OppSummonLoop();
            break;
        case Road::ComputerFlip:
            OppMainPhase1TailFlips();
            break;
        case Road::HandActivation:
            Board().PictureBox_MouseDown(platform::kLeftButton);
            ClickWhileArmed(e);
            break;
        case Road::TurnPhases:
            StandbyEffects(e.side);
            // The Standby Phase can already decide the duel, and a finished duel must not go on to
            // the end of the turn.
            if (!DuelIsOver()) EndTurn(e.side);
            break;
        case Road::SetCardEvents: {
            const int other = OtherSide(e.side);
            // One event per code, each the counterpart of the state Arrange prepared. A code
            // without a case gets the destruction of the other side's monster in zone 1, so a new
            // code with another event needs a case here and, if the common board is not enough,
            // one in Arrange.
            switch (e.code) {
                case 94_fx:
                    play_effects::EffectDraw(other, 1);
                    break;
                case 230_fx:
                    DrawCards(e.side, 1);
                    break;
                case 234_fx:
                    if (other == kPlayer)
                        PlayerMonsterAttack(1, {.slot = 1});
                    else
                        OpponentMonsterAttack(1, 1, 0);
                    break;
                case 246_fx:
                    InflictDamage(other, 1, {.kind = kLifeDamage, .source = e.side});
                    break;
                case 247_fx:
                case 768_fx:
                    if (e.side == kPlayer)
                        PlayerMonsterAttack(1, {.slot = 0, .direct = 1});
                    else
                        OpponentMonsterAttack(1, 0, 1);
                    break;
                case 946_fx:
                    OpponentMonsterAttack(1, 1, 0);
                    break;
                case 1157_fx:
                    OpponentMonsterAttack(1, 0, 1);
                    break;
                case 905_fx:
                    SetMonsterPosition(other, 1, kDefencePosition, Changed::AsTurnsChange);
                    break;
                default:  // 357: the other side's monster is destroyed
                    DestroyMonster(other, 1);
                    break;
            }
            break;
        }
    }
}

// The attacker overpowers the target (variant 1) or falls to it (variant 2), or overpowers it
// Set in defence position (variant 3).
void ArmsCheck::Fighters(const Entry& e, int attacking) {
    // References to the slots themselves, so the writes below change the board. The zones come
    // from the same helpers Enter uses for the attack.
    MonsterSlot& attacker = MonsterAt(attacking, AttackerZone(e, attacking));
    MonsterSlot& target = MonsterAt(OtherSide(attacking), TargetZone(e, attacking));
    const int strong = 5000, weak = 0;
    // Variant 2 alone makes the attacker lose; variant 3 is a win like variant 1, against a hidden
    // target.
    const bool wins = e.variant != 2;
    if (e.variant == 3) {
        // Face down: the attack reveals it.
        target.Position = kDefencePosition;
        target.FaceDown = 1;
    }
    for (MonsterSlot* m : {&attacker, &target}) {
        // Strong goes to the attacker when it is to win and to the target when it is not. Variant
        // 1: the attacker compares true with true and gets 5000, the target false with true and
        // gets 0. Variant 2: the attacker compares true with false and gets 0, the target false
        // with false and gets 5000.
        const int value = (m == &attacker) == wins ? strong : weak;
        m->BaseAttack = m->CurrentAttack = value;
        // Defence gets the same value as attack, so the outcome does not hang on the target's
        // position.
        m->BaseDefense = m->CurrentDefense = value;
    }
}

// The computer's board as the card's own summon rule asks for it (the blocks of its summons
// from the hand): the named monster standing long enough, the pieces in its Cemetery, an empty
// side, monsters of the Sub-Type or name asked for.
void ArmsCheck::ReadySelfSummon(const Entry& e) {
    // The card's parameters change meaning with its code: Param1 is a card number in some cases, a
    // Sub-Type or a number of monsters in others. Read them only within the case of the code.
    const CardRecord& r = Card(e.card);
    // Gives the lowest-numbered monster that may be in a hand and passes the test, or 0 if there
    // is none.
    const auto firstCard = [](auto&& fits) {
        for (int card = 1; card <= kCardCount; ++card)
            if (IsHandCard(card) && IsMonster(card) && fits(Card(card))) return card;
        return 0;
    };
    // Card 0 leaves the zone as it is, so a failed search does not put an empty card on the field.
    // Ten turns in play meet rules that ask how long a monster has stood there.
    const auto put = [&](int zone, int card) {
        if (card > 0) PutMonster(kOpponent, zone, card, {.turnsInPlay = 10});
    };
    const auto clearSide = [&](int side) {
        for (int z = 1; z <= 5; ++z) MonsterAt(side, z) = MonsterSlot{};
    };
    switch (e.code) {
        case 31_fx:
        case 526_fx:
        case 871_fx:
        case 1225_fx:
        case 1337_fx:
            put(3, r.Param1);
            break;
        case 141_fx:
            clearSide(kOpponent);
            // Ordinary monsters no other part of the start board holds.
            for (int z = 3; z <= 5; ++z)
                PutMonster(kPlayer, z, ordinary.at(nextOrdinary + static_cast<size_t>(z)),
                           {.turnsInPlay = 1});
            break;
        case 1020_fx:
            clearSide(kOpponent);
            break;
        case 1215_fx:
            put(3, firstCard([&](const CardRecord& c) {
                    return !r.TextParam1.empty() && NameContains(c, r.TextParam1);
                }));
            break;
        case 1026_fx:
            // Replaces the hand by the card and the five pieces, so the card moves from place 3 to
            // place 1.
            SetHand(kOpponent, {e.card, 7, 8, 9, 10, 11});
            break;
        case 1031_fx:
        case 1033_fx:
        case 1036_fx:
            SetCemetery(kOpponent, {7, 8, 9, 10, 11});
            break;
        case 1097_fx:
            SetCemetery(kOpponent,
                        {firstCard([&](const CardRecord& c) { return c.SubType == r.Param1; })});
            break;
        case 1220_fx: {
            // Param2 gives the Sub-Type and Param1 how many are needed: with Param1 3, zones 1 to
            // 3 get the same monster. The loop ends at zone 5 even if more are asked for.
            const int sacrifice =
                firstCard([&](const CardRecord& c) { return c.SubType == r.Param2; });
            for (int z = 1; z <= r.Param1 && z <= 5; ++z) put(z, sacrifice);
            break;
        }
        case 578_fx:
            // The card is alone in the hand, and the card it names, if there is one, lies face up
            // on the field.
            SetHand(kOpponent, {e.card});
            if (r.Param1 > 0) PutMagicTrap(kOpponent, 3, r.Param1, {.faceDown = 0});
            break;
        default:
            break;
    }
}

// An effect left waiting for clicks on the field gets them: the player's monsters first
// (materials, Sacrifices, own targets), or the opponent's first for an arm of a click on an
// opposing monster; each click only while the effect still waits.
void ArmsCheck::ClickWhileArmed(const Entry& e) {
    // The player's tables serve whatever side the entry has, since the clicks made here are the
    // player's.
    const auto& tables = Arms().tables[0];
    const auto row = tables.find(d.PendingEffect.ArmedCode);
    // Settled once, from the code armed before the first click. If a click arms another code, the
    // order of the remaining clicks stays.
    bool oppFirst = false;
    if (row != tables.end())
        for (const std::string& t : row->second)
            oppFirst = oppFirst || t == "field_actions::OppTargetTable" ||
                       t == "field_actions::OppMagicTrapTargetTable";
    // Zones 1 to 3 of both sides and no others, so at most six clicks are made. An effect that
    // still waits after them is left waiting.
    std::vector<std::pair<int, int>> clicks{{kPlayer, 1},   {kPlayer, 2},   {kPlayer, 3},
                                            {kOpponent, 1}, {kOpponent, 2}, {kOpponent, 3}};
    // Moves the first three pairs behind the last three: the order becomes the computer's zones 1,
    // 2, 3 and then the player's 1, 2, 3.
    if (oppFirst) std::rotate(clicks.begin(), clicks.begin() + 3, clicks.end());
    for (const auto& [side, slot] : clicks) {
        // Asked before each click, because the previous one may have completed the effect or ended
        // the duel. A further click would then start something new, such as an effect of the
        // monster clicked.
        if (d.PendingEffect.ArmedCode == 0 || DuelIsOver()) return;
        if (betweenClicks) {
            // The hook can change the board and settle the waiting effect, so the same question is
            // asked again before the click.
            betweenClicks(e);
            if (d.PendingEffect.ArmedCode == 0 || DuelIsOver()) return;
        }
        // Noted before the click, as the click may take the monster off the field. A click on an
        // empty zone is still made but not recorded.
        if (MonsterAt(side, slot).CardNumber > 0) clickedZones.emplace_back(side, slot);
        if (side == kPlayer)
            OwnMonsterClick(slot);
        else
            OppMonsterClick(slot);
    }
}

}  // namespace vantor::testing
