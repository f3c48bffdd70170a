// Every arm played with the board moved under it. Each code with an arm on a side is played
// from one start board three times: as is; with an answer in its first box that takes the hand
// card in front of the played card out of the hand (the shown card goes back to the first, as a
// monster summoning itself from the hand in an answer chain leaves it); and right after an
// earlier play whose effect was negated. With the same choices the moved run must end as the
// plain one, less the moved card, and the run after the negated play exactly as the plain one.
// A code whose arm is not entered from such a start is listed with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "opponent/cards/card_plays.h"
#include "platform/headless_ui.h"
#include "state/game.h"
#include "support/arm_universe.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

// A run the scripted player gives up: a loop of boxes or a window it cannot leave.
struct ScriptStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kMaxBoxes = 400;
constexpr int kMaxClicksPerForm = 80;
constexpr int kMaxWindows = 60;

// How an arm is entered from the start board.
enum class Road { HandMagic, HandSummon, OppHandBlock };

struct Entry {
    int side = kPlayer;
    int code = 0;
    int card = 0;
    Road road = Road::HandMagic;
    void (*block)() = nullptr;  // the computer's block that plays the card
};

// The computer's card-play lists and the block of its turn that walks each.
const std::map<std::string, void (*)()>& OppBlocks() {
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

// Why an arm of a table is not entered from a hand play: the road that enters it, by the
// table's name (the first that matches).
const std::vector<std::pair<std::string, std::string>>& RoadReasons() {
    static const std::vector<std::pair<std::string, std::string>> reasons{
        {"summoning::", "a summon needing Tributes or a rule the start board does not meet"},
        {"field_actions::SetCardTable", "a Set card turned up by a click"},
        {"field_actions::Reverse", "a face-down monster flipped"},
        {"field_actions::DiscardTrigger", "a card discarded from the hand"},
        {"field_actions::", "a click on a card of the field with an armed effect"},
        {"battle::", "a battle"},
        {"responses::", "an answer in the response window or a card leaving the field"},
        {"monster_effects::", "a monster effect activated on the field"},
        {"opponent_turn::MonsterEffectTable", "the computer's monster effects on the field"},
        {"play_effects::KeywordTable", "a keyword effect of a card on the field"},
        {"play_effects::", "a pick window another arm opens"},
        {"the computer's self-summons", "the computer's summons from the hand by a card's rule"},
        {"card_plays::", "the computer's card play, refused or not offered on the start board"},
    };
    return reasons;
}

std::string RoadReason(const std::vector<std::string>& tables) {
    for (const auto& [prefix, reason] : RoadReasons())
        for (const std::string& t : tables)
            if (t.rfind(prefix, 0) == 0) return reason;
    return "no road known for " + (tables.empty() ? std::string("?") : tables.front());
}

// Codes whose moved run ends otherwise than the plain one on today's board, with what differs.
// A mend that makes one end alike deletes its line; a new difference fails the check.
// clang-format off
const std::map<std::pair<int, int>, std::string> kKnownToDifferMoved{
    {{1, 29}, "the moved run stops: the window DiscardForm cannot be left"},
    {{1, 97}, "player hand [46 26 24 519 9]  /  player hand [25 front 26 519]"},
    {{1, 256}, "player hand [front 9]  /  player hand [9]"},
    {{1, 902}, "player hand [9]  /  player hand []"},
    {{1, 1253}, "player hand [1764]  /  player hand []"},
};
// Codes whose run after a negated play ends otherwise than the run on a fresh board.
const std::map<std::pair<int, int>, std::string> kKnownToDifferAfterNegation{
};
// clang-format on

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

class ArmsMovedBoardTest : public BoardTest {
public:
    // Ordinary monsters of the card data (no effect code), handed out for the start board.
    std::vector<int> ordinary;
    size_t nextOrdinary = 0;
    std::map<int, std::vector<int>> cardsByCode;  // main-deck cards of each code
    std::map<int, std::vector<int>> fusionsByCode;

    // The start board's cards, fixed for every run of every code.
    struct StartCards {
        int front = 0, mover = 0, behind1 = 0, behind2 = 0;  // the hand around the played card
        int ownA = 0, ownB = 0, oppA = 0, oppB = 0;          // monsters on the field
        std::vector<int> deck[2], cemetery[2], otherHand[2], fusion;
        int negated = 0;  // the card of the negated play
        int seal = 0;     // the face-up card that negates it
    } start;

    // An ordinary monster of the list not handed out yet; the materials of the Fusion monster
    // are taken out of the list.
    int TakeOrdinary() {
        while (nextOrdinary < ordinary.size()) {
            const int card = ordinary[nextOrdinary++];
            if (card != start.ownA && card != start.ownB) return card;
        }
        throw std::runtime_error("too few ordinary monsters");
    }
    bool Ordinary(int card) const {
        return std::find(ordinary.begin(), ordinary.end(), card) != ordinary.end();
    }

    void LoadCards() {
        LoadCardLibrary();
        for (int card = 1; card <= kCardCount; ++card) {
            const CardRecord& r = Card(card);
            if (r.Name.empty() || r.Class < kClassMonster || r.Class > kClassTrap) continue;
            if (IsTokenCard(card)) continue;
            const bool fusion = r.SubKind == 2 || r.SubKind == 12;
            if (r.EffectCode > 0)
                (fusion ? fusionsByCode : cardsByCode)[r.EffectCode].push_back(card);
            if (!fusion && r.Class == kClassMonster && r.EffectCode == 0 && r.Level >= 1 &&
                r.Level <= 4 && r.SubKind != 3)
                ordinary.push_back(card);
        }
        ASSERT_GE(ordinary.size(), 60u);
        // The player's two monsters are the materials of a Fusion monster of its Fusion Deck.
        for (const auto& [code, fusions] : fusionsByCode)
            for (int f : fusions) {
                const CardRecord& r = Card(f);
                if (start.fusion.empty() && r.MaterialCount == 2 &&
                    r.Material[1] != r.Material[2] && Ordinary(r.Material[1]) &&
                    Ordinary(r.Material[2])) {
                    start.fusion.push_back(f);
                    start.ownA = r.Material[1];
                    start.ownB = r.Material[2];
                }
            }
        ASSERT_FALSE(start.fusion.empty());
        start.front = TakeOrdinary();
        start.mover = TakeOrdinary();
        start.behind1 = TakeOrdinary();
        start.behind2 = TakeOrdinary();
        start.oppA = TakeOrdinary();
        start.oppB = TakeOrdinary();
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < 8; ++i) start.deck[s].push_back(TakeOrdinary());
            for (int i = 0; i < 3; ++i) start.cemetery[s].push_back(TakeOrdinary());
            for (int i = 0; i < 3; ++i) start.otherHand[s].push_back(TakeOrdinary());
        }
        // The negated play: a Magic card whose arm asks the other side first, and the face-up
        // Trap of the other side that negates every Magic card.
        start.negated = Define(
            TakeOrdinary(),
            {.cls = kClassMagic, .effect = 46_fx, .p1 = 1000, .p2 = 2, .name = "Negated Draw"});
        start.seal = Define(TakeOrdinary(), {.cls = kClassTrap, .effect = 162_fx, .name = "Seal"});
    }

    // A card of the data that a hand may hold.
    static bool IsHandCard(int card) {
        if (card < 1 || card > kCardCount || IsTokenCard(card)) return false;
        const CardRecord& r = Card(card);
        return !r.Name.empty() && r.Class >= kClassMonster && r.Class <= kClassTrap &&
               r.SubKind != 2 && r.SubKind != 12;
    }

    // The start board: the side to play holds [front, mover, card, behind1, behind2] with the
    // card shown; the other side holds three cards; two face-up monsters each, decks and
    // Cemeteries of ordinary monsters.
    void Arrange(const Entry& e) {
        ClearBoard();
        // Nothing an earlier run left beside the board reaches this one: the picks kept for
        // the windows, and a discard window given up (hidden, still loaded at its position).
        g.effects = {};
        FormOf<DiscardForm>().Unload();
        // Every run draws the same chances: the generator and the clock start alike.
        g.rng.Seed(20070101);
        ui.SetClock(1167652800, 12.0 * 3600 * 1000);
        d.Phase = Phase::Main1;
        d.OppPhase = Phase::Main1;
        d.TurnSide = e.side;
        PutMonster(kPlayer, 1, start.ownA);
        PutMonster(kPlayer, 2, start.ownB);
        PutMonster(kOpponent, 1, start.oppA);
        PutMonster(kOpponent, 2, start.oppB);
        for (int s = kPlayer; s <= kOpponent; ++s) {
            SetDeck(s, start.deck[s - 1]);
            SetCemetery(s, start.cemetery[s - 1]);
            SetHand(s, start.otherHand[s - 1]);
        }
        SetPile(FusionPile(kPlayer), start.fusion);
        // The cards the played card names (a Ritual monster, a partner) wait behind it.
        std::vector<int> hand{start.front, start.mover, e.card};
        const CardRecord& r = Card(e.card);
        for (int named : {r.Param1, r.Param2, r.Param3})
            if (named != e.card && IsHandCard(named) && hand.size() < 5) hand.push_back(named);
        if (hand.size() < 4) hand.push_back(start.behind1);
        if (hand.size() < 5) hand.push_back(start.behind2);
        SetHand(e.side, hand);
        d.CurrentIndex = e.side == kPlayer ? 3 : 1;
    }

    // An earlier play whose effect was negated: played and answered as the game does, then the
    // board is laid back as it was; only what the play left beside the board stays.
    void NegatedPlayBefore(const Entry& e) {
        const DuelState board = d;
        PutMagicTrap(kOpponent, 5, start.seal);
        SetHand(kPlayer, {start.negated});
        d.CurrentIndex = 1;
        d.TurnSide = kPlayer;
        PlayCardClick();
        LayBoardBack(board);
        d.TurnSide = e.side;
        d.CurrentIndex = board.CurrentIndex;
        ui.ClearRecords();
    }

    void LayBoardBack(const DuelState& b) {
        d.PlayerHand = b.PlayerHand;
        d.OppHand = b.OppHand;
        d.PlayerHandCount = b.PlayerHandCount;
        d.OppHandCount = b.OppHandCount;
        d.PlayerDeck = b.PlayerDeck;
        d.OppDeck = b.OppDeck;
        d.PlayerDeckCount = b.PlayerDeckCount;
        d.OppDeckCount = b.OppDeckCount;
        d.PlayerFusionDeck = b.PlayerFusionDeck;
        d.OppFusionDeck = b.OppFusionDeck;
        d.PlayerFusionCount = b.PlayerFusionCount;
        d.OppFusionCount = b.OppFusionCount;
        d.PlayerCemetery = b.PlayerCemetery;
        d.OppCemetery = b.OppCemetery;
        d.PlayerCemeteryCount = b.PlayerCemeteryCount;
        d.OppCemeteryCount = b.OppCemeteryCount;
        d.PlayerRemoved = b.PlayerRemoved;
        d.OppRemoved = b.OppRemoved;
        d.PlayerRemovedCount = b.PlayerRemovedCount;
        d.OppRemovedCount = b.OppRemovedCount;
        d.PlayerMonsters = b.PlayerMonsters;
        d.OppMonsters = b.OppMonsters;
        d.PlayerMagicTraps = b.PlayerMagicTraps;
        d.OppMagicTraps = b.OppMagicTraps;
        d.FieldCard = b.FieldCard;
        d.PlayerLP = b.PlayerLP;
        d.OppLP = b.OppLP;
    }

    int played = 0;  // the card of the arm under test

    // A card as the lines name it: the cards of the played hand by their part.
    std::string Named(int card) const {
        if (card == played) return "played";
        if (card == start.front) return "front";
        if (card == start.mover) return "moved";
        if (card == start.behind1) return "behind";
        return std::to_string(card);
    }
    std::string Join(const std::vector<int>& v) const {
        std::string s;
        for (int c : v) s += (s.empty() ? "" : " ") + Named(c);
        return "[" + s + "]";
    }

    // The board as lines: every pile, zone and Life Points; `leftOut` is dropped from the hands.
    std::vector<std::string> Snapshot(int leftOut) const {
        std::vector<std::string> lines;
        const auto pile = [&](const std::string& name, const PileRef& p, bool hand) {
            std::vector<int> cards;
            for (int i = 1; i <= p.Count(); ++i)
                if (!(hand && p[i] == leftOut)) cards.push_back(p[i]);
            lines.push_back(name + " " + Join(cards));
        };
        for (int s = kPlayer; s <= kOpponent; ++s) {
            const std::string who = SideName(s);
            pile(who + " hand", HandPile(s), true);
            pile(who + " deck", DeckPile(s), false);
            pile(who + " Fusion Deck", FusionPile(s), false);
            pile(who + " Cemetery", CemeteryPile(s), false);
            pile(who + " Removed", RemovedPile(s), false);
            for (int z = 1; z <= 5; ++z) {
                const MonsterSlot& m = MonsterAt(s, z);
                std::ostringstream o;
                o << who << " Monster zone " << z << " " << Named(m.CardNumber);
                if (m.CardNumber > 0)
                    o << " pos " << m.Position << " down " << m.FaceDown << " atk "
                      << m.CurrentAttack << " def " << m.CurrentDefense << " owned "
                      << m.OwnedByController;
                lines.push_back(o.str());
            }
            for (int z = 1; z <= 5; ++z) {
                const MagicTrapSlot& t = MagicTrapAt(s, z);
                std::ostringstream o;
                o << who << " Magic/Trap zone " << z << " " << Named(t.CardNumber);
                if (t.CardNumber > 0) o << " down " << t.FaceDown << " target " << t.Target;
                lines.push_back(o.str());
            }
            lines.push_back(who + " Life Points " + std::to_string(LifePoints(s)));
        }
        lines.push_back("Field card " + Named(d.FieldCard.CardNo));
        return lines;
    }

    // The first line where two boards differ, as "what: one / other".
    static std::string FirstDifference(const std::vector<std::string>& a,
                                       const std::vector<std::string>& b) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) return a[i] + "  /  " + b[i];
        return a.size() == b.size() ? "" : "boards of different shape";
    }

    // --- The scripted player ---------------------------------------------------------------

    // Plays a modal window: takes the card on show (the first of its pile), pages on while it
    // is refused, else leaves the window.
    void PlayForm(Form& form) {
        for (int clicks = 0; form.Visible(); ++clicks) {
            if (clicks > kMaxClicksPerForm)
                throw ScriptStop("the window " + form.Name() + " cannot be left");
            Control* choose = nullptr;
            Control* page = nullptr;
            Control* other = nullptr;
            platform::ListBox* list = nullptr;
            for (Control* c : form.Controls()) {
                if (!Usable(*c)) continue;
                if (c->Kind() == ControlKind::CommandButton) {
                    std::string caption = c->Caption;
                    std::erase(caption, '&');
                    if (caption == "Choose" || caption == "Close" || caption == "OK" ||
                        caption == "Select")
                        choose = choose ? choose : c;
                    else if (caption == ">>")
                        page = c;
                    else if (c->OnClick && !other)
                        other = c;
                } else if (c->Kind() == ControlKind::ListBox) {
                    auto& l = static_cast<platform::ListBox&>(*c);
                    if (l.ListCount() > 0 && (c->OnClick || c->OnDblClick) && !list) list = &l;
                }
            }
            const int phase = clicks % 3;
            if (clicks < kMaxClicksPerForm / 2) {
                if (list && phase == 0) {
                    ui.ChooseItem(*list, 0);
                    continue;
                }
                if (choose && phase != 2) {
                    ui.Click(*choose);
                    continue;
                }
                if (page) {
                    ui.Click(*page);
                    continue;
                }
                if (choose) {
                    ui.Click(*choose);
                    continue;
                }
            }
            if (form.IsModal() && form.ControlBox) {
                ui.CloseBox(form);
            } else if (other) {
                ui.Click(*other);
            } else if (choose) {
                ui.Click(*choose);
            } else {
                throw ScriptStop("the window " + form.Name() + " offers no way out");
            }
        }
    }

    static bool Usable(const Control& c) {
        if (!c.IsShown()) return false;
        for (const Control* k = &c; k; k = k->Container)
            if (!k->Enabled) return false;
        return true;
    }

    // --- One run ---------------------------------------------------------------------------

    enum class Start { Plain, Moved, AfterNegation };

    struct Outcome {
        std::vector<std::string> board;
        std::string stopped;   // why the scripted player gave up, "" when the run ended
        bool moved = false;    // the answer took the card in front out of the hand
        bool refused = false;  // the played card is where it was and nothing else changed
        std::string firstBox;
    };

    Outcome Run(const Entry& e, Start how) {
        Outcome out;
        played = e.card;
        Arrange(e);
        if (how == Start::AfterNegation) NegatedPlayBefore(e);
        const std::vector<std::string> before = Snapshot(0);
        ui.ClearRecords();
        int boxes = 0;
        bool answered = false;
        ui.SetBoxPolicy([&](const platform::MessageBoxRecord&) -> std::optional<int> {
            const bool aboutMover = d.DisplayCard == start.mover && FormOf<DisplayForm>().Visible();
            return aboutMover ? platform::vbNo : platform::vbYes;
        });
        ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
            if (++boxes > kMaxBoxes) throw ScriptStop("a loop of boxes");
            if (how != Start::Moved || answered) return;
            answered = true;
            // The answer: the card in front of the played one leaves the hand, and the shown
            // card goes back to the first.
            const int at = WhereNow({e.side, PileKind::Hand, 2}, start.mover);
            if (at > 0 && TakeOutNow(start.mover, {e.side, PileKind::Hand, at})) {
                out.moved = true;
                if (e.side == kPlayer) d.CurrentIndex = 1;
            }
        });
        int windows = 0;
        // A window given up is taken off the screen as the run unwinds: shown again later, a
        // window still up would return at once.
        ui.SetModalPolicy([&](Form& form) {
            try {
                if (++windows > kMaxWindows) throw ScriptStop("a loop of windows");
                PlayForm(form);
            } catch (...) {
                form.Hide();
                throw;
            }
        });
        try {
            Enter(e);
        } catch (const ScriptStop& s) {
            out.stopped = s.what();
        } catch (const platform::HeadlessFailure& f) {
            out.stopped = std::string("script: ") + f.what();
        } catch (const std::exception& x) {
            out.stopped = std::string("threw: ") + x.what();
        } catch (...) {
            out.stopped = "the program ended";
        }
        ui.SetBoxPolicy(nullptr);
        ui.SetBoxWatch(nullptr);
        ui.SetModalPolicy(nullptr);
        if (!ui.Boxes.empty()) out.firstBox = ui.Boxes.front().Text;
        // An effect left waiting for a click on the field is not played on here.
        d.PendingEffect.ArmedCode = 0;
        out.board = Snapshot(start.mover);
        out.refused = Snapshot(0) == before;
        return out;
    }

    void Enter(const Entry& e) {
        switch (e.road) {
            case Road::HandMagic:
            case Road::HandSummon:
                PlayCardClick();
                ClickWhileArmed(e);
                break;
            case Road::OppHandBlock:
                e.block();
                break;
        }
    }

    // An effect left waiting for clicks on the field gets them: the player's monsters first
    // (materials, Sacrifices, own targets), or the opponent's first for an arm of a click on an
    // opposing monster; each click only while the effect still waits.
    void ClickWhileArmed(const Entry& e) {
        const auto& tables = Arms().tables[0];
        const auto row = tables.find(e.code);
        bool oppFirst = false;
        if (row != tables.end())
            for (const std::string& t : row->second)
                oppFirst = oppFirst || t == "field_actions::OppTargetTable" ||
                           t == "field_actions::OppMagicTrapTargetTable";
        std::vector<std::pair<int, int>> clicks{
            {kPlayer, 1}, {kPlayer, 2}, {kOpponent, 1}, {kOpponent, 2}};
        if (oppFirst) std::rotate(clicks.begin(), clicks.begin() + 2, clicks.end());
        for (const auto& [side, slot] : clicks) {
            if (d.PendingEffect.ArmedCode == 0 || DuelIsOver()) return;
            if (side == kPlayer)
                OwnMonsterClick(slot);
            else
                OppMonsterClick(slot);
        }
    }

    // --- The universe ----------------------------------------------------------------------

    // The entry of the code's arm on the side, or the reason there is none.
    std::variant<Entry, std::string> EntryFor(int side, int code,
                                              const std::vector<std::string>& tables) {
        const auto cards = cardsByCode.find(code);
        if (cards == cardsByCode.end())
            return std::string(fusionsByCode.count(code) ? "carried only by Fusion monsters"
                                                         : "no card of the data carries it");
        if (side == kPlayer) {
            for (int card : cards->second)
                if (Card(card).Class == kClassMagic)
                    return Entry{kPlayer, code, card, Road::HandMagic};
            const bool summonArm = std::any_of(tables.begin(), tables.end(), [](auto& t) {
                return t == "summoning::OnSummonTable" || t == "summoning::SummonRuleTable" ||
                       t == "summoning::PlayCardTable";
            });
            if (summonArm)
                for (int card : cards->second)
                    if (Card(card).Class == kClassMonster && Card(card).Level <= 4)
                        return Entry{kPlayer, code, card, Road::HandSummon};
            return RoadReason(tables);
        }
        for (const std::string& t : tables) {
            const auto block = OppBlocks().find(t);
            if (block == OppBlocks().end()) continue;
            for (int card : cards->second)
                if (Card(card).Class != kClassMonster)
                    return Entry{kOpponent, code, card, Road::OppHandBlock, block->second};
        }
        return RoadReason(tables);
    }
};

TEST_F(ArmsMovedBoardTest, EveryArmEndsAlikeWithTheBoardMovedUnderIt) {
    LoadCards();
    const ArmUniverse& arms = Arms();
    std::map<std::string, std::vector<std::string>> unreached;  // reason -> "side code"
    std::map<std::pair<int, int>, std::string> movedDiffers, negatedDiffers;
    int entered = 0, movedRan = 0, movedWithoutBox = 0, negatedRan = 0;
    for (int s = 0; s < 2; ++s) {
        const int side = s == 0 ? kPlayer : kOpponent;
        for (const auto& [code, tables] : arms.tables[s]) {
            const std::string name = SideName(side) + " " + std::to_string(code);
            const auto entry = EntryFor(side, code, tables);
            if (const auto* why = std::get_if<std::string>(&entry)) {
                unreached[*why].push_back(name);
                continue;
            }
            const Entry& e = std::get<Entry>(entry);
            ++entered;
            const Outcome plain = Run(e, Start::Plain);
            if (!plain.stopped.empty()) {
                unreached["the scripted player gives up: " + plain.stopped].push_back(name);
                continue;
            }
            if (plain.refused) {
                unreached[plain.firstBox.empty()
                              ? std::string("not played on the start board")
                              : "refused on the start board: \"" + plain.firstBox + "\""]
                    .push_back(name);
                continue;
            }
            const Outcome moved = Run(e, Start::Moved);
            ++movedRan;
            if (!moved.moved) ++movedWithoutBox;
            std::string diff = !moved.stopped.empty() ? "the moved run stops: " + moved.stopped
                                                      : FirstDifference(plain.board, moved.board);
            if (!diff.empty()) movedDiffers[{side, code}] = diff;
            const Outcome negated = Run(e, Start::AfterNegation);
            ++negatedRan;
            diff = !negated.stopped.empty() ? "the run stops: " + negated.stopped
                                            : FirstDifference(plain.board, negated.board);
            if (!diff.empty()) negatedDiffers[{side, code}] = diff;
        }
    }

    std::cout << "arms entered " << entered << "; moved board: " << movedRan << " ran ("
              << movedWithoutBox << " opened no box to answer in), " << movedDiffers.size()
              << " differ; after a negated play: " << negatedRan << " ran, "
              << negatedDiffers.size() << " differ\n";
    size_t listed = 0;
    for (const auto& [why, names] : unreached) listed += names.size();
    std::cout << "not entered from the start board: " << listed << "\n";
    for (const auto& [why, names] : unreached) {
        std::cout << "  " << why << " (" << names.size() << "):";
        for (const auto& n : names) std::cout << " " << n;
        std::cout << "\n";
    }
    const auto compare = [](const char* pass, const std::map<std::pair<int, int>, std::string>& got,
                            const std::map<std::pair<int, int>, std::string>& known) {
        for (const auto& [key, why] : got) {
            std::cout << pass << ": {{" << key.first << ", " << key.second << "}, \"" << why
                      << "\"},\n";
            EXPECT_TRUE(known.count(key)) << pass << ": " << SideName(key.first) << " "
                                          << key.second << " now differs: " << why;
        }
        for (const auto& [key, why] : known)
            EXPECT_TRUE(got.count(key)) << pass << ": " << SideName(key.first) << " " << key.second
                                        << " no longer differs: delete it from the list";
    };
    compare("moved board", movedDiffers, kKnownToDifferMoved);
    compare("after a negated play", negatedDiffers, kKnownToDifferAfterNegation);
}

}  // namespace
}  // namespace vantor::testing
