// Every arm of the roads on which a command leaves a play waiting for a later one, of both sides
// (an attack declared and waiting for its target click, a code armed for its completing click, a
// choice asked for), played again with the board moved between the two commands, at each wait
// in a run of its own:
// - same copy, newcomer, Token: each monster the play chose so far (its own monster, the
//   attacker, the monsters its clicks took) leaves as an answer destroying it would, and the
//   same copy, another monster or a Token comes into its zone: the play must not act on it;
// - emptied: the chosen monsters leave and nothing comes in (an answer in the waiting window
//   sent them away): nothing may be spent that the plain run did not spend;
// - summon, Set, Change Mode, Flip Summon: the person's Normal Summon or Set of the shown hand
//   card, a Change Mode of a face-up monster of theirs, a Flip Summon of a Set monster whose
//   Reverse effect opens a window of its own (452): the rules end no play for them, so the play
//   keeps waiting with every cell it held, its Sacrifice count and choices with it, unless the
//   command waits for clicks of its own or what the play holds (its card, its source) is gone.
// The newcomers must end as they came, nothing may be spent beyond the plain run's and the
// mover's, no pile may be left unsound, and nothing the plain run gained (a monster, a hand card,
// Life Points) may be gained with less of its price paid by the play. Each test prints how many
// waits it moved at, by road.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_between_known.h"
#include "duel/arms_check.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "support/duel_invariants.h"

namespace vantor::testing {
namespace {

// The waits of a run the movers act at, the first this many.
constexpr int kMaxWaits = 4;

enum class Act { SameCopy, Newcomer, Token, Emptied, Summon, Set, ChangeMode, FlipSummon };
constexpr Act kActs[] = {Act::SameCopy, Act::Newcomer, Act::Token,      Act::Emptied,
                         Act::Summon,   Act::Set,      Act::ChangeMode, Act::FlipSummon};

const char* ActName(Act a) {
    switch (a) {
        case Act::SameCopy:
            return "same copy between commands";
        case Act::Newcomer:
            return "newcomer between commands";
        case Act::Token:
            return "Token between commands";
        case Act::Emptied:
            return "chosen monsters sent away between commands";
        case Act::Summon:
            return "Normal Summon between commands";
        case Act::Set:
            return "Set between commands";
        case Act::ChangeMode:
            return "Change Mode between commands";
        case Act::FlipSummon:
            return "Flip Summon between commands";
    }
    return "?";
}

bool MovesZones(Act a) {
    return a == Act::SameCopy || a == Act::Newcomer || a == Act::Token || a == Act::Emptied;
}

// What the waiting play holds is all still there: its card in the hand or its zone, the monster
// its code acts from. A command that ends no play leaves such a play waiting.
bool PlayStillStands(const PlayCells& kept) {
    if (kept.PlayedHandCard.card != 0 && WhereNow(kept.PlayedHandCard) == 0) return false;
    if (kept.PlayedZoneCard.card != 0 && MagicTrapZoneNow(kept.PlayedZoneCard) == 0) return false;
    const int source = kept.ArmedSource.id;
    return source == 0 || ZoneOfMonster(kPlayer, source) != 0 ||
           ZoneOfMonster(kOpponent, source) != 0;
}

// What a side holds that a play may gain: its monsters on the field (card numbers), its hand
// cards and its Life Points.
struct Holdings {
    std::map<int, int> field, hand;
    int lifePoints = 0;
    static Holdings Of(const DuelState& d, int side) {
        Holdings h;
        const auto& zones = OfSide(side, d.PlayerMonsters, d.OppMonsters);
        for (int z = 1; z <= 5; ++z)
            if (zones[z].CardNumber > 0) ++h.field[zones[z].CardNumber];
        const auto& hand = OfSide(side, d.PlayerHand, d.OppHand);
        const int count = OfSide(side, d.PlayerHandCount, d.OppHandCount);
        for (int i = 1; i <= count; ++i) ++h.hand[hand[i]];
        h.lifePoints = OfSide(side, d.PlayerLP, d.OppLP);
        return h;
    }
};

// What `end` holds beyond `start`, by card: "monster 123", "hand 45", "Life Points".
std::set<std::string> Gains(const Holdings& start, const Holdings& end) {
    std::set<std::string> gains;
    const auto more = [&gains](const std::map<int, int>& a, const std::map<int, int>& b,
                               const char* where) {
        for (const auto& [card, n] : b) {
            const auto was = a.find(card);
            if (n > (was == a.end() ? 0 : was->second))
                gains.insert(std::string(where) + " " + std::to_string(card));
        }
    };
    more(start.field, end.field, "monster");
    more(start.hand, end.hand, "hand card");
    if (end.lifePoints > start.lifePoints) gains.insert("Life Points");
    return gains;
}

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

int FirstToken() {
    for (int card = 1; card <= kCardCount; ++card)
        if (IsTokenCard(card) && Card(card).Class == kClassMonster) return card;
    return 0;
}

bool Offered(const platform::Control& c) {
    for (const platform::Control* k = &c; k; k = k->Container)
        if (!k->Enabled) return false;
    return true;
}

// What a newcomer carries that an act on it would change.
std::string Marks(const MonsterSlot& m) {
    std::ostringstream o;
    o << m.CardNumber << "#" << m.Id << " pos " << m.Position << " down " << m.FaceDown << " atk "
      << m.CurrentAttack << " def " << m.CurrentDefense << " attacked " << m.AttackedThisTurn
      << " changed " << m.PositionChanged << " p4 " << m.Param4 << " used " << m.EffectUsed
      << " locked " << m.LockedBySlot << " linked " << m.LinkedSlot << " cannot attack "
      << m.CannotAttack << " counters " << m.Counters;
    return o.str();
}

// The Sacrifice and material cells a waiting play counts on.
std::string SelectionDifferences(const SummoningState& a, const SummoningState& b) {
    std::string all;
    const auto cell = [&all](bool differ, const char* name) {
        if (differ) all += (all.empty() ? "" : ", ") + std::string(name);
    };
    cell(a.SelectionRemaining != b.SelectionRemaining, "SelectionRemaining");
    cell(!(a.SelectionList == b.SelectionList) || !(a.SelectionCards == b.SelectionCards) ||
             !(a.SelectionIds == b.SelectionIds),
         "SelectionList");
    cell(!(a.RequiredMaterials == b.RequiredMaterials), "RequiredMaterials");
    cell(a.SacrificeAtkSum != b.SacrificeAtkSum || a.SacrificeDefSum != b.SacrificeDefSum,
         "SacrificeSums");
    // The summon's own cells, where the waiting play is a summon of its own.
    cell(a.WaitingSummon.card != 0 && !(a.WaitingSummon == b.WaitingSummon), "WaitingSummon");
    cell(a.SummonedCard.card != 0 && !(a.SummonedCard == b.SummonedCard), "SummonedCard");
    return all;
}

class ArmsBetweenTest : public ArmsCheck {
public:
    Act act = Act::SameCopy;
    int at = 0;                // the wait the mover acts at; 0 none
    int waits = 0;             // the waits of the run so far
    size_t clickedBefore = 0;  // the road's clicks made before the mover acted
    bool acted = false;
    std::vector<Newcomer> came;
    std::map<int, int> sent;  // what the mover sent to a Cemetery or out of the duel
    std::string cellsLost;    // what the command took from the waiting play
    Holdings atStart;         // the arm's side's holdings on the board the run starts from
    int armSide = kPlayer;
    std::map<PlacedKey, std::string> found;
    std::map<Road, std::map<Act, int>> movedAt;  // by road and act: the waits moved at
    std::map<Road, int> waitingArms;
    int entries = 0;
    int onlySide = 0;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        enterHook = [this](const Entry& e) { EnterWaiting(e); };
        betweenClicks = [this](const Entry& e) { Between(e); };
    }
    void TearDown() override {
        enterHook = nullptr;
        betweenClicks = nullptr;
        ArmsCheck::TearDown();
    }

    // The road's entering; the player's attack by its two clicks, the declaration and the target.
    void EnterWaiting(const Entry& e) {
        waits = 0;
        armSide = e.side;
        atStart = Holdings::Of(d, e.side);
        clickedZones.clear();
        if (e.road == Road::MonsterClick || e.road == Road::PlayerFlip)
            clickedZones.emplace_back(kPlayer, 3);
        if (e.road != Road::PlayerAttacks || (e.board && e.board->enter)) {
            Enter(e);
            return;
        }
        d.PlayerTurnCount = std::max(d.PlayerTurnCount, 2);
        const int attacker = AttackerZone(e, kPlayer);
        OwnMonsterClick(attacker);
        clickedZones.emplace_back(kPlayer, attacker);
        if (d.AttackDeclared == 1 && !DuelIsOver()) {
            Between(e);
            if (d.AttackDeclared == 1 && !DuelIsOver()) OppMonsterClick(TargetZone(e, kPlayer));
        } else if (d.PendingEffect.ArmedCode != 0 && !DuelIsOver()) {
            ClickWhileArmed(e);
        }
    }

    // A wait of the run: the mover acts at its own.
    void Between(const Entry& e) {
        if (++waits != at) return;
        clickedBefore = clickedZones.size();
        if (MovesZones(act))
            MoveChosen(e);
        else
            Command(e);
    }

    // The monsters the play chose so far, the monster its armed code acts from, and the player's
    // own monster of the played card (a summoned monster whose effect asks for a choice).
    std::vector<std::pair<int, int>> Chosen(const Entry& e) const {
        std::vector<std::pair<int, int>> zones = clickedZones;
        const int source = d.PendingEffect.SourceSlot;
        if (d.PendingEffect.ArmedCode != 0 && source >= 1 && source <= 5)
            zones.emplace_back(kPlayer, source);
        if (e.side == kPlayer)
            for (int z = 1; z <= 5; ++z)
                if (MonsterAt(kPlayer, z).CardNumber == e.card) zones.emplace_back(kPlayer, z);
        std::sort(zones.begin(), zones.end());
        zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
        return zones;
    }

    void MoveChosen(const Entry& e) {
        const std::map<int, int> before = PileTally();
        for (const auto& [s, z] : Chosen(e)) {
            const int card = MonsterAt(s, z).CardNumber;
            if (card <= 0) continue;
            SendMonsterToCemetery(s, z);
            if (MonsterAt(s, z).CardNumber != 0) continue;
            acted = true;
            if (act == Act::Emptied) continue;
            if (act == Act::Token || (act == Act::SameCopy && IsTokenCard(card))) {
                PutMonster(s, z, act == Act::Token ? FirstToken() : card, {.turnsInPlay = 1});
            } else if (act == Act::SameCopy) {
                if (!BackFromCemetery(s, z, card)) continue;
            } else {
                PutMonster(s, z, start.newcomer[s - 1][z], {.turnsInPlay = 1});
            }
            came.push_back({s, z, {}, card});
        }
        for (const auto& [card, n] : PileTally()) {
            const auto was = before.find(card);
            const int more = n - (was == before.end() ? 0 : was->second);
            if (more > 0) sent[card] += more;
        }
        RecalculateMonsterStats();
        for (Newcomer& n : came) n.as = MonsterAt(n.side, n.zone);
    }

    // The very copy that left comes back from its owner's Cemetery: a new object.
    static bool BackFromCemetery(int side, int zone, int card) {
        for (const int owner : {side, OtherSide(side)}) {
            const int where = WhereNow({owner, PileKind::Cemetery, 0}, card);
            if (where == 0) continue;
            if (!TakeOutNow(HoldCopy(card, {owner, PileKind::Cemetery, where}))) return false;
            MonsterSlot& m = MonsterAt(side, zone);
            m = MonsterSlot{};
            m.CardNumber = card;
            m.Id = LandingId(card, owner);
            FillSlotFromRecord(m, Card(card));
            m.Position = kAttackPosition;
            m.TurnsInPlay = 1;
            return true;
        }
        return false;
    }

    // The person's command while the play waits: the Normal Summon or Set of the shown hand
    // card (another card than the one in play), a Change Mode of a face-up monster of theirs, or
    // a Flip Summon of a Set 452 laid in a free zone (its Reverse effect opens a Cemetery window
    // under a code of its own). None ends a play by the rules.
    void Command(const Entry& e) {
        BattleForm& b = Board();
        std::function<bool()> press;  // presses the command; false when nothing was done
        if (act == Act::Summon || act == Act::Set) {
            const PileRef hand = HandPile(kPlayer);
            const int shown = d.CurrentIndex;
            if (shown < 1 || shown > hand.Count() || hand[shown] == e.card ||
                Card(hand[shown]).Class != kClassMonster)
                return;
            platform::Control& button = act == Act::Summon ? b.PlayButton : b.PlayButton2;
            if (!Offered(button) || !button.OnClick) return;
            press = [&button] {
                const int count = HandPile(kPlayer).Count();
                button.OnClick();
                return HandPile(kPlayer).Count() != count;
            };
        } else {
            int zone = 0;
            if (act == Act::ChangeMode) {
                for (int z = 1; z <= 5 && zone == 0; ++z)
                    if (Occupied(MonsterAt(kPlayer, z)) && MonsterAt(kPlayer, z).FaceDown == 0)
                        zone = z;
            } else {
                const auto cards = cardsByCode.find(452_fx);
                zone = FindFreeMonsterSlot(kPlayer);
                if (cards == cardsByCode.end() || cards->second.empty() || zone == 0) return;
                PutMonster(kPlayer, zone, cards->second.front(),
                           {.position = 1, .faceDown = 1, .turnsInPlay = 1});
                // Laid by hand as a card new to the duel: its landing is no copy of another.
                d.MonsterEffects.CalledCards.push_back(cards->second.front());
            }
            if (zone == 0 || !Offered(b.mnuPlayerChangeMode) || !b.mnuPlayerChangeMode.OnClick)
                return;
            press = [&b, zone, this] {
                const MonsterSlot before = MonsterAt(kPlayer, zone);
                d.MenuSlot = zone;
                b.mnuPlayerChangeMode.OnClick();
                const MonsterSlot& now = MonsterAt(kPlayer, zone);
                return now.Id != before.Id || now.Position != before.Position ||
                       now.FaceDown != before.FaceDown;
            };
        }
        const DuelState kept = d;
        if (!press()) return;  // refused: no act
        acted = true;
        if (DuelIsOver()) return;
        const int code = d.PendingEffect.ArmedCode;
        const int waited = kept.PendingEffect.ArmedCode;
        if (code == 0) {
            // A summon waiting for its Sacrifices is given up by another summon; a play whose
            // card or source is gone has ended with it.
            const bool givenUp = waited == 61_fx && (act == Act::Summon || act == Act::Set);
            if (!givenUp && PlayStillStands(kept))
                cellsLost = "the play's code " + std::to_string(waited) +
                            " is gone, though the command ends no play";
            return;
        }
        std::string lost = CellDifferences(kept, d);
        const std::string selection = SelectionDifferences(kept.Summoning, d.Summoning);
        if (!selection.empty()) lost += (lost.empty() ? "" : ", ") + selection;
        if (!lost.empty()) cellsLost = "the play still waits, its cells " + lost + " changed";
    }

    Outcome RunAt(const Entry& e, Act a, int wait) {
        act = a;
        at = wait;
        acted = false;
        clickedBefore = 0;
        came.clear();
        sent.clear();
        cellsLost.clear();
        Outcome out = Run(e, Mover::None, 0, false);
        at = 0;
        return out;
    }

    // What the moved run did that the play's rules do not allow; "" when nothing.
    std::string Judge(const Outcome& plain, const Outcome& moved) {
        if (!moved.stopped.empty()) return "the run stops: " + moved.stopped;
        std::string all;
        const auto add = [&all](const std::string& diff) {
            if (!diff.empty()) all += (all.empty() ? "" : " | ") + diff;
        };
        add(cellsLost);
        if (DuelIsOver()) return all;
        RecalculateMonsterStats();
        // A click after the move chose the newcomer afresh: the play may act on it, and spend it.
        std::map<int, int> chosenAfresh;
        for (const Newcomer& n : came) {
            if (std::find(clickedZones.begin() + static_cast<std::ptrdiff_t>(clickedBefore),
                          clickedZones.end(),
                          std::pair<int, int>{n.side, n.zone}) != clickedZones.end()) {
                ++chosenAfresh[n.as.CardNumber];
                continue;
            }
            const MonsterSlot& m = MonsterAt(n.side, n.zone);
            if (Marks(m) != Marks(n.as))
                add(SideName(n.side) + " zone " + std::to_string(n.zone) + ": the newcomer " +
                    Marks(n.as) + " ended " + Marks(m));
        }
        if (act == Act::Token) add(PileProblems());
        if (MovesZones(act)) add(GainedUnpaid(plain, moved, chosenAfresh));
        if (MovesZones(act))
            for (const auto& [card, n] : moved.spent) {
                const auto p = plain.spent.find(card);
                const auto mine = sent.find(card);
                const auto afresh = chosenAfresh.find(card);
                const int allowed = (p == plain.spent.end() ? 0 : p->second) +
                                    (mine == sent.end() ? 0 : mine->second) +
                                    (afresh == chosenAfresh.end() ? 0 : afresh->second);
                if (n > allowed) add("spends " + Named(card) + " (" + Card(card).Name + ")");
            }
        return all;
    }

    // What the moved run gained as the plain one did (a monster, a hand card, Life Points) while
    // the play paid fewer cards than the plain run: the cards the mover sent away are not the
    // play's payment; a newcomer chosen afresh is (a Token too, though it lands nowhere). ""
    // when nothing.
    std::string GainedUnpaid(const Outcome& plain, const Outcome& moved,
                             const std::map<int, int>& chosenAfresh) const {
        if (!plain.ended || !moved.ended) return "";
        const auto count = [](const std::map<int, int>& m, int card) {
            const auto it = m.find(card);
            return it == m.end() ? 0 : it->second;
        };
        int price = 0, paid = 0;
        for (const auto& [card, n] : plain.spent) price += n;
        for (const auto& [card, n] : moved.spent) paid += std::max(0, n - count(sent, card));
        for (const auto& [card, n] : chosenAfresh)
            if (IsTokenCard(card)) paid += n;
        if (paid >= price) return "";
        std::string unpaid;
        for (const auto& [card, n] : plain.spent)
            if (count(moved.spent, card) - count(sent, card) < n)
                unpaid += (unpaid.empty() ? "" : ", ") + Named(card);
        const std::set<std::string> plainGains =
            Gains(atStart, Holdings::Of(*plain.ended, armSide));
        std::string both;
        for (const std::string& g : Gains(atStart, Holdings::Of(*moved.ended, armSide)))
            if (plainGains.count(g)) both += (both.empty() ? "" : ", ") + g;
        if (both.empty()) return "";
        return "gains " + both + " without paying " + unpaid;
    }

    void Check(const std::vector<Road>& roads) {
        const auto began = std::chrono::steady_clock::now();
        entries += ForEachEntered(roads, onlySide, [&](const Entry& e, const Outcome& plain) {
            (void)plain;
            const int plainWaits = waits;
            if (plainWaits == 0) return;
            ++waitingArms[e.road];
            for (int w = 1; w <= std::min(plainWaits, kMaxWaits); ++w)
                for (Act a : kActs) {
                    // The attack waits in the Battle Phase, where none of the commands is offered.
                    if (e.road == Road::PlayerAttacks && !MovesZones(a)) continue;
                    const Outcome moved = RunAt(e, a, w);
                    if (!acted) continue;
                    ++movedAt[e.road][a];
                    const std::string why = Judge(plain, moved);
                    if (why.empty()) continue;
                    // Another entry of the arm on the road (another fight) adds its own.
                    std::string& row =
                        found[PlacedKey{RoadName(e.road), ActName(a), e.side, e.code, w}];
                    if (row.find(why) == std::string::npos) row += (row.empty() ? "" : " | ") + why;
                }
            CloseWindows();
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << entries << " arms entered in " << seconds << " s\n";
        int all = 0;
        for (Road road : roads) {
            std::cout << "  " << RoadName(road) << ": " << waitingArms[road]
                      << " arms wait for a command; moved at";
            for (Act a : kActs) {
                std::cout << " " << movedAt[road][a] << " (" << ActName(a) << ")";
                all += movedAt[road][a];
            }
            std::cout << "\n";
        }
        EXPECT_GT(all, 0) << "the movers acted at no wait";
        CompareWithList(roads);
    }

    // A row of code 0 stands for a fault of the road's every arm under mend elsewhere: each part
    // of a difference of that road and mover that holds its text is known.
    static bool Wildcard(const PlacedKey& row) { return std::get<3>(row) == 0; }

    void CompareWithList(const std::vector<Road>& roads) {
        const auto& known = KnownBetweenDifferences();
        std::set<PlacedKey> used;
        int covered = 0;
        for (const auto& [key, why] : found) {
            const auto& [road, act, side, code, wait] = key;
            // The row to list, printed for a difference the list does not hold.
            const auto print = [&, &road = road, &act = act, side = side, code = code,
                                wait = wait](const std::string& text) {
                std::string quoted;
                for (char ch : text) {
                    if (ch == '"' || ch == '\\') quoted += '\\';
                    quoted += ch;
                }
                std::cout << "    {\"not read\", \"" << road << "\", \"" << act << "\", " << side
                          << ", " << code << ", " << wait << ", \"" << quoted << "\"},\n";
            };
            const auto listed = known.find(key);
            if (listed != known.end()) {
                used.insert(key);
                if (std::string(listed->second.why) != why) print(why);
                EXPECT_EQ(std::string(listed->second.why), why)
                    << road << ", " << act << " at wait " << wait << ": " << SideName(side) << " "
                    << code << " differs otherwise than listed";
                continue;
            }
            std::string unknown;
            for (size_t from = 0; from <= why.size();) {
                size_t to = why.find(" | ", from);
                if (to == std::string::npos) to = why.size();
                const std::string part = why.substr(from, to - from);
                bool matched = false;
                for (const auto& [rowKey, row] : known) {
                    const auto& [rRoad, rAct, rSide, rCode, rWait] = rowKey;
                    if (!Wildcard(rowKey) || rRoad != road || rAct != act ||
                        (rSide != 0 && rSide != side) || part.find(row.why) == std::string::npos)
                        continue;
                    matched = true;
                    used.insert(rowKey);
                }
                if (!matched) unknown += (unknown.empty() ? "" : " | ") + part;
                from = to + 3;
            }
            if (unknown.empty()) {
                ++covered;
                continue;
            }
            print(unknown);
            ADD_FAILURE() << road << ", " << act << " at wait " << wait << ": " << SideName(side)
                          << " " << code << ": " << unknown;
        }
        if (covered > 0)
            std::cout << "  " << covered
                      << " arms' differences are held by the list's rows of code 0\n";
        for (const auto& [key, row] : known) {
            const auto& [road, act, side, code, wait] = key;
            bool mine = false;
            for (Road r : roads) mine = mine || road == RoadName(r);
            if (!mine || (onlySide != 0 && side != 0 && side != onlySide)) continue;
            if (!used.count(key))
                std::cout << road << ", " << act << " at wait " << wait << ": " << SideName(side)
                          << " " << code << " no longer differs: delete it from the list\n";
        }
    }
};

TEST_F(ArmsBetweenTest, HandPlaysKeepWhatTheyChoseBetweenCommands) {
    Check({Road::HandMagic, Road::HandSummon, Road::HandActivation});
}
TEST_F(ArmsBetweenTest, MonsterClicksKeepWhatTheyChoseBetweenCommands) {
    Check({Road::MonsterClick, Road::PlayerFlip});
}
TEST_F(ArmsBetweenTest, CardClicksKeepWhatTheyChoseBetweenCommands) {
    Check({Road::SetCardClick, Road::FaceUpCardClick});
}
// The attack road enters most arms: each side's in a test of its own.
TEST_F(ArmsBetweenTest, AttacksKeepTheirAttackerBetweenCommandsForThePlayersArms) {
    onlySide = kPlayer;
    Check({Road::PlayerAttacks});
}
TEST_F(ArmsBetweenTest, AttacksKeepTheirAttackerBetweenCommandsForTheComputersArms) {
    onlySide = kOpponent;
    Check({Road::PlayerAttacks});
}

}  // namespace
}  // namespace vantor::testing
