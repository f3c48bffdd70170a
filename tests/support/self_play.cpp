#include "support/self_play.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/setup_form.h"
#include "app/title_form.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/windows/battle_form.h"
#include "board/windows/reward_forms.h"
#include "board/zones.h"
#include "cards/card_data.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "cards/effect_reach.h"
#include "collection/credits_form.h"
#include "collection/load_form.h"
#include "collection/save_form.h"
#include "collection/status_form.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "opponent/turn/self_summons.h"
#include "platform/files.h"
#include "platform/headless_ui.h"
#include "platform/road_windows.h"
#include "state/game.h"
#include "support/arm_universe.h"
#include "support/duel_invariants.h"
#include "support/duel_windows.h"
#include "support/game_test.h"
#include "world/area_form.h"
#include "world/content_checks.h"
#include "world/game_map_form.h"
#include "world/new_game_form.h"
#include "world/story_form.h"

namespace vantor::testing {

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

// A fault the harness found; carries what broke.
struct SelfPlayFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The random player's own generator (splitmix64): the same numbers on every platform, unlike
// the standard distributions.
class Dice {
public:
    explicit Dice(uint64_t seed = 0) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(double p) { return static_cast<double>(Next() >> 11) / 9007199254740992.0 < p; }

private:
    uint64_t state_;
};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

uint64_t Fnv1a(uint64_t hash, const std::string& text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash ^ 0xff;
}

// One thing a person could do on a form.
enum class Gesture { Click, LeftDown, RightDown, DblClick, Choose, Tab, Type, CloseBox };

struct Action {
    Form* form = nullptr;
    Control* control = nullptr;  // null for the close box
    Gesture gesture = Gesture::Click;
    int count = 0;  // items of a list or tabs of a strip to choose from
};

const char* GestureName(Gesture g) {
    switch (g) {
        case Gesture::Click:
            return "click";
        case Gesture::LeftDown:
            return "left";
        case Gesture::RightDown:
            return "right";
        case Gesture::DblClick:
            return "double-click";
        case Gesture::Choose:
            return "choose";
        case Gesture::Tab:
            return "tab";
        case Gesture::Type:
            return "type";
        case Gesture::CloseBox:
            return "close box";
    }
    return "?";
}

// Where a person could reach the control: shown, enabled, and inside enabled containers.
bool Reachable(const Control& c) {
    if (!c.IsShown()) return false;
    for (const Control* k = &c; k; k = k->Container)
        if (!k->Enabled) return false;
    return true;
}

// Everything a person could do on the form; the close box only on modal forms, whose way out
// it is (closing a modeless window of the world road leaves nothing of the game on screen).
std::vector<Action> ActionsOn(Form& form) {
    std::vector<Action> out;
    if (!form.Visible()) return out;
    for (Control* c : form.Controls()) {
        if (c->Kind() == ControlKind::Menu || c->Kind() == ControlKind::Timer) continue;
        if (!Reachable(*c)) continue;
        auto add = [&](Gesture g, int count = 0) { out.push_back({&form, c, g, count}); };
        switch (c->Kind()) {
            case ControlKind::PictureBox:
            case ControlKind::Image:
                if (c->OnMouseDown) {
                    add(Gesture::LeftDown);
                    add(Gesture::RightDown);
                } else if (c->OnClick) {
                    add(Gesture::Click);
                }
                break;
            case ControlKind::ListBox: {
                auto& list = static_cast<platform::ListBox&>(*c);
                if (list.ListCount() > 0 && (c->OnClick || c->OnDblClick))
                    add(Gesture::Choose, list.ListCount());
                break;
            }
            case ControlKind::ListView: {
                auto& view = static_cast<platform::ListView&>(*c);
                if (!view.ListItems.empty() && view.OnItemClick)
                    add(Gesture::Choose, static_cast<int>(view.ListItems.size()));
                break;
            }
            case ControlKind::TabStrip: {
                auto& strip = static_cast<platform::TabStrip&>(*c);
                if (!strip.Tabs.empty() && c->OnClick)
                    add(Gesture::Tab, static_cast<int>(strip.Tabs.size()));
                break;
            }
            case ControlKind::TextBox:
                if (c->OnClick) add(Gesture::Click);
                if (c->OnChange && !static_cast<platform::TextBox&>(*c).Locked) add(Gesture::Type);
                break;
            default:
                if (c->OnClick) add(Gesture::Click);
                break;
        }
        if (c->OnDblClick && c->Kind() != ControlKind::ListBox) add(Gesture::DblClick);
    }
    if (form.IsModal() && form.ControlBox) out.push_back({&form, nullptr, Gesture::CloseBox, 0});
    return out;
}

bool IsDoneButton(const Action& a) {
    return a.control && a.control->Name() == "DoneButton" && a.gesture == Gesture::Click;
}

std::string CaptionOf(const Action& a) {
    if (!a.control || a.control->Kind() != ControlKind::CommandButton ||
        a.gesture != Gesture::Click)
        return "";
    std::string caption = a.control->Caption;
    std::erase(caption, '&');
    return caption;
}

// The paging buttons and the confirm button of a pick window.
bool IsPageButton(const Action& a) {
    const std::string caption = CaptionOf(a);
    return caption == "<<" || caption == ">>";
}
// The button that takes the card on show; a Cemetery pick window calls it "Close".
bool IsChooseButton(const Action& a) {
    const std::string caption = CaptionOf(a);
    return caption == "Choose" || caption == "Close";
}

// A left button press on a monster zone of the duel board: the side's zone 1-5, else 0.
int MonsterZoneClicked(const Action& a, int side) {
    if (!a.control || a.gesture != Gesture::LeftDown || a.form->Name() != "BattleForm") return 0;
    const char* name = side == 1 ? "YourMonPic" : "OppMonPic";
    return a.control->Name() == name ? a.control->Index() + 1 : 0;
}

// The state of the zones that the summary compares from step to step.
struct ZoneView {
    struct Monster {
        int card = 0, kind = 0, faceDown = 0, attacked = 0;
    };
    Monster monsters[2][5];
    int mt[2][5] = {};
    int mtFaceDown[2][5] = {};
    int field = 0;
    int magicInHand[2] = {};
    int magicPlayed[2] = {};  // face-up on the field or in the Cemetery
};

ZoneView ViewZones() {
    ZoneView v;
    const DuelState& d = Duel();
    for (int s = 0; s < 2; ++s) {
        const int side = s + 1;
        for (int n = 1; n <= 5; ++n) {
            const MonsterSlot& m = MonsterAt(side, n);
            v.monsters[s][n - 1] = {m.CardNumber, m.SummonKind, m.FaceDown, m.AttackedThisTurn};
            const MagicTrapSlot& z = MagicTrapAt(side, n);
            v.mt[s][n - 1] = z.CardNumber;
            v.mtFaceDown[s][n - 1] = z.FaceDown;
            if (z.CardNumber > 0 && z.FaceDown == 0 && Card(z.CardNumber).Class == kClassMagic)
                ++v.magicPlayed[s];
        }
        const PileRef hand = HandPile(side);
        for (int i = 1; i <= hand.Count() && i <= hand.Capacity(); ++i)
            if (Card(hand[i]).Class == kClassMagic) ++v.magicInHand[s];
        const PileRef cemetery = CemeteryPile(side);
        for (int i = 1; i <= cemetery.Count() && i <= cemetery.Capacity(); ++i)
            if (Card(cemetery[i]).Class == kClassMagic) ++v.magicPlayed[s];
    }
    v.field = d.FieldCard.CardNo;
    if (v.field > 0 && Card(v.field).Class == kClassMagic)
        ++v.magicPlayed[d.FieldCard.Owner == 1 ? 0 : 1];
    return v;
}

// What a refused action may not change: every pile, zone and the field card, the Life Points,
// the Normal Summon of the turn and the turn itself. The rest of the duel state is the
// refusal's to change: the hand position and the card on show, the card window's menu, and the
// cells of a play in progress. After a declined effect only the Life Points are held
// (OffersAnEffect).
struct Meaning {
    int lp[2] = {};
    std::vector<int> piles[2][5];  // hand, deck, Fusion Deck, Cemetery, removed
    MonsterSlot monsters[2][5];
    MagicTrapSlot magicTraps[2][5];
    FieldCardSlot field;
    int normalSummoned[2] = {};
    int turnSide = 0, turns = 0, phase = 0;
    bool operator==(const Meaning&) const = default;
};

const char* const kPileNames[5] = {"hand", "deck", "Fusion Deck", "Cemetery", "Removed pile"};

// Reads into `m`, whose piles keep the room they had: a reading at every step allocates nothing.
void ReadMeaning(Meaning& m) {
    const DuelState& d = Duel();
    for (int s = 0; s < 2; ++s) {
        const int side = s + 1;
        m.lp[s] = LifePoints(side);
        const PileRef piles[5] = {HandPile(side), DeckPile(side), FusionPile(side),
                                  CemeteryPile(side), RemovedPile(side)};
        for (int p = 0; p < 5; ++p) {
            std::vector<int>& cards = m.piles[s][p];
            const int count = std::min(piles[p].Count(), piles[p].Capacity());
            cards.resize(static_cast<size_t>(std::max(count, 0)));
            for (int i = 1; i <= count; ++i) cards[static_cast<size_t>(i - 1)] = piles[p][i];
        }
        for (int n = 1; n <= 5; ++n) {
            m.monsters[s][n - 1] = MonsterAt(side, n);
            m.magicTraps[s][n - 1] = MagicTrapAt(side, n);
        }
    }
    m.field = d.FieldCard;
    m.normalSummoned[0] = d.PlayerNormalSummoned;
    m.normalSummoned[1] = d.OppNormalSummoned;
    m.turnSide = d.TurnSide;
    m.turns = d.PlayerTurnCount + d.OppTurnCount;
    m.phase = d.Phase;
}

Meaning ReadMeaning() {
    Meaning m;
    ReadMeaning(m);
    return m;
}

// What differs between two readings, in words.
std::string MeaningChanges(const Meaning& a, const Meaning& b) {
    std::string out;
    const char* whose[2] = {"the player's ", "the computer's "};
    for (int s = 0; s < 2; ++s) {
        if (a.lp[s] != b.lp[s])
            out += std::string(" ") + whose[s] + "Life Points " + std::to_string(a.lp[s]) + " to " +
                   std::to_string(b.lp[s]) + ";";
        for (int p = 0; p < 5; ++p)
            if (a.piles[s][p] != b.piles[s][p])
                out += std::string(" ") + whose[s] + kPileNames[p] + " " +
                       std::to_string(a.piles[s][p].size()) + " cards to " +
                       std::to_string(b.piles[s][p].size()) + ";";
        for (int n = 0; n < 5; ++n) {
            if (!(a.monsters[s][n] == b.monsters[s][n]))
                out += std::string(" ") + whose[s] + "Monster zone " + std::to_string(n + 1) + ";";
            if (!(a.magicTraps[s][n] == b.magicTraps[s][n]))
                out +=
                    std::string(" ") + whose[s] + "Magic/Trap zone " + std::to_string(n + 1) + ";";
        }
        if (a.normalSummoned[s] != b.normalSummoned[s])
            out += std::string(" ") + whose[s] + "Normal Summon of the turn;";
    }
    if (!(a.field == b.field)) out += " the field card;";
    if (a.turnSide != b.turnSide || a.turns != b.turns || a.phase != b.phase)
        out += " the turn or phase;";
    return out;
}

// A box that refuses what was asked ("You can't play that card." titled "Can't"). The boxes of
// that title that say a search found nothing ("You have no legal cards in your deck.") are left
// out: they also close an effect that has resolved, and its card is then spent.
bool IsRefusal(const platform::MessageBoxRecord& box) {
    static const char* const kRefusing[] = {"You can't ",        "You cannot ",
                                            "You already ",      "You've already ",
                                            "You must ",         "You don't have enough ",
                                            "That target is ",   "That card is illegal",
                                            "That card cannot ", "Your Monster Zone is full"};
    if (box.Title.rfind("Can't", 0) != 0 || box.Title == "Can't Save") return false;
    for (const char* start : kRefusing)
        if (box.Text.rfind(start, 0) == 0) return true;
    return false;
}

// The effects whose refusal box does not undo the play: 333's Trap is used all the same when no
// monster can be Sacrificed, and its "You must sacrifice ..." asks again inside the loop; 19's
// Magic card aimed at a Set Trap reveals it, says the target is invalid and is used up.
bool SpentAllTheSame(int code) {
    return code == 333 || code == 19;
}

// A question that offers the player's own optional effect; the answer No or Cancel declines it,
// and the Life Points stay as they are after it (a cost is paid before the question). Piles and
// zones may change: a declined offer lets the play go on as it would without it (a summon goes
// on as a Normal Summon). Left out: a choice between two effects ("If not, ..."), and the offer
// of an answer ("Would you like to activate this card?"), after which what it answers goes on,
// a battle's damage too.
// "Would you like to activate this card's effect?" is mostly such an offer of an answer (to a
// destruction, damage, a battle or a target), so it is left out too.
bool OffersAnEffect(const platform::MessageBoxRecord& box) {
    return box.Text.find("effect") != std::string::npos &&
           box.Text != "Would you like to activate this card's effect?" &&
           box.Text.find("If not") == std::string::npos &&
           box.Text.find("If no") == std::string::npos;
}

// The board as the duel was decided, taken as the duel board leaves the screen.
struct ClosingBoard {
    bool taken = false;
    int lp[2] = {};
    int deck[2] = {};
    int pieces[2] = {};      // distinct instant-win pieces in the hand
    bool kept[2] = {};       // a face-up card that keeps its side in the duel at 0 or below
    std::vector<int> codes;  // the effect codes whose arms ran in the deciding step
    bool playersBattlePhase = false;
};

int PiecesInHand(int side) {
    std::set<int> found;
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count() && i <= hand.Capacity(); ++i)
        if (IsOmbrakPiece(hand[i])) found.insert(hand[i]);
    return static_cast<int>(found.size());
}

bool KeptInAtZero(int side) {
    for (int k = 1; k <= 5; ++k)
        if (FaceUpMonster(side, k, 677_fx) || FaceUpMagicTrap(side, k, 677_fx)) return true;
    return false;
}

// The result the Life Points alone decide (0: they decide none). A side at 0 or below loses
// unless a card keeps it in; with both there, the side with fewer loses, and only the player's
// keeper is asked.
int LifePointsResult(const ClosingBoard& c) {
    const int player = c.lp[0], opponent = c.lp[1];
    if (player > 0 || opponent > 0) {
        if (player <= 0 && !c.kept[0]) return 2;
        if (opponent <= 0 && !c.kept[1]) return 1;
        return 0;
    }
    if (player < opponent) return c.kept[0] ? 0 : 2;
    if (opponent < player) return 1;
    return 3;
}

// What the profile and the world held before the duel.
struct Books {
    int wins = 0, losses = 0, draws = 0;
    int32_t total = 0;
    int oppWins = 0, oppLosses = 0, oppDraws = 0;
    int owned = 0;
};

Books ReadBooks() {
    const Game& g = game();
    Books b;
    b.wins = g.profile.WinCount;
    b.losses = g.profile.LossCount;
    b.draws = g.profile.DrawCount;
    b.total = g.profile.TotalDuelPoints;
    const int opp = g.world.CurrentOpponent;
    b.oppWins = g.profile.OppWins[opp];
    b.oppLosses = g.profile.OppLosses[opp];
    b.oppDraws = g.profile.OppDraws[opp];
    for (int c = 1; c <= kCardCount; ++c) b.owned += g.profile.OwnedCopies[c];
    return b;
}

// The cards a deck may be drawn from: every card the card data defines, without Tokens and the
// odd records that are neither Monster, Magic nor Trap.
struct CardPool {
    std::vector<int> main, fusion;
};

const CardPool& Pool() {
    static const CardPool pool = [] {
        CardPool p;
        for (size_t b = 0; b < CardBlocks().size(); ++b) {
            const ParsedCardBlock& data = CardBlockData(b);
            for (size_t i = 0; i < data.present.size(); ++i) {
                if (!data.present[i]) continue;
                const int card = CardBlocks()[b].first + static_cast<int>(i);
                const CardRecord& r = data.rows[i];
                if (r.Class < kClassMonster || r.Class > kClassTrap || r.Name.empty()) continue;
                (r.SubKind == 2 || r.SubKind == 12 ? p.fusion : p.main).push_back(card);
            }
        }
        return p;
    }();
    return pool;
}

// A deck the deck editor would accept: 40 main-deck cards and up to 20 Fusion Deck cards,
// no more copies of one name than the level allows (a card and the cards that count as its
// name share one limit).
struct DrawnDeck {
    std::vector<int> main, fusion;
};

DrawnDeck DrawDeck(Dice& dice, int copyLimit, bool pieces) {
    const CardPool& pool = Pool();
    DrawnDeck deck;
    std::map<int, int> copies;
    auto key = [](int card) { return Card(card).RulesName > 0 ? Card(card).RulesName : card; };
    auto take = [&](std::vector<int>& into, int card) {
        if (IsTokenCard(card) || copies[key(card)] >= copyLimit) return false;
        ++copies[key(card)];
        into.push_back(card);
        return true;
    };
    if (pieces)
        for (int card = 7; card <= 11; ++card) take(deck.main, card);
    for (int tries = 0; deck.main.size() < 40 && tries < 100000 && !pool.main.empty(); ++tries)
        take(deck.main, pool.main[dice.Below(static_cast<int>(pool.main.size()))]);
    if (deck.main.size() < 40) throw SelfPlayFault("the card data holds too few cards for a deck");
    const int fusions = dice.Chance(0.3) ? 0 : 1 + dice.Below(20);
    for (int tries = 0;
         static_cast<int>(deck.fusion.size()) < fusions && tries < 10000 && !pool.fusion.empty();
         ++tries)
        take(deck.fusion, pool.fusion[dice.Below(static_cast<int>(pool.fusion.size()))]);
    return deck;
}

// The decks the computer duels with: the duelists' three each, then the story decks of both
// storylines, read as the content checks read them.
const std::vector<DrawnDeck>& OpponentDecks() {
    static const std::vector<DrawnDeck> decks = [] {
        std::vector<int> resources;
        for (int c = 1; c <= kCharacterCount + 8; ++c)
            for (int k = 1; k <= 3; ++k)
                if (platform::CustomResource(1000 + 10 * c + k))
                    resources.push_back(1000 + 10 * c + k);
        for (int k = 1; k <= 10; ++k) resources.push_back(StoryDeckResource(1, k));
        for (int k = 1; k <= 24; ++k) resources.push_back(StoryDeckResource(2, k));
        std::vector<DrawnDeck> all;
        for (int resource : resources) {
            const auto text = platform::CustomResource(resource);
            const auto lines = text ? content::CrLfLines(*text) : std::nullopt;
            const auto deck = lines ? content::ParseDeck(*lines) : std::nullopt;
            if (!deck)
                throw SelfPlayFault("the deck resource " + std::to_string(resource) +
                                    " does not read as a deck");
            all.push_back({deck->main, deck->fusion});
        }
        return all;
    }();
    return decks;
}

// The cards of the data that carry each effect code, Tokens left out.
const std::map<int, std::vector<int>>& CardsByCode() {
    static const std::map<int, std::vector<int>> byCode = [] {
        std::map<int, std::vector<int>> m;
        for (const auto* list : {&Pool().main, &Pool().fusion})
            for (int card : *list)
                if (!IsTokenCard(card) && Card(card).EffectCode > 0)
                    m[Card(card).EffectCode].push_back(card);
        return m;
    }();
    return byCode;
}

// The rotation of the code decks: every card whose code has an arm on the side, main-deck and
// Fusion Deck cards apart, and the ordinary monsters that give the effects their targets.
struct CodeDeckLists {
    std::vector<int> main[2], fusion[2], ordinary;
};

constexpr int kCodeCardsPerDeck = 24;
constexpr int kCodeFusionsPerDeck = 12;
constexpr int kMaterialRoom = 8;  // main-deck places for the materials of the Fusion Deck

const CodeDeckLists& CodeDecks() {
    static const CodeDeckLists lists = [] {
        CodeDeckLists l;
        const CardPool& pool = Pool();
        for (int s = 0; s < 2; ++s) {
            for (int card : pool.main)
                if (!IsTokenCard(card) && Arms().tables[s].count(Card(card).EffectCode))
                    l.main[s].push_back(card);
            for (int card : pool.fusion)
                if (!IsTokenCard(card) && Arms().tables[s].count(Card(card).EffectCode))
                    l.fusion[s].push_back(card);
        }
        for (int card : pool.main) {
            const CardRecord& r = Card(card);
            if (!IsTokenCard(card) && r.Class == kClassMonster && r.Level <= 4 &&
                !Arms().tables[0].count(r.EffectCode) && !Arms().tables[1].count(r.EffectCode))
                l.ordinary.push_back(card);
        }
        if (l.ordinary.empty()) throw SelfPlayFault("the card data holds no ordinary monster");
        return l;
    }();
    return lists;
}

// Duels that play every code deck of both sides once.
int CodeDeckSlices() {
    const CodeDeckLists& l = CodeDecks();
    size_t most = 1;
    for (int s = 0; s < 2; ++s) {
        most = std::max(most, (l.main[s].size() + kCodeCardsPerDeck - 1) / kCodeCardsPerDeck);
        most = std::max(most, (l.fusion[s].size() + kCodeFusionsPerDeck - 1) / kCodeFusionsPerDeck);
    }
    return static_cast<int>(most);
}

bool MainDeckMonster(int card) {
    if (card <= 0 || card > kCardCount || IsTokenCard(card)) return false;
    const CardRecord& r = Card(card);
    return r.Class == kClassMonster && r.SubKind != 2 && r.SubKind != 12 && !r.Name.empty();
}

// The side's code deck of the seed: the seed's slice of the rotation, the Fusion Deck's
// materials, and ordinary monsters up to 40.
DrawnDeck CodeDeck(int side, uint64_t seed, Dice& dice) {
    const CodeDeckLists& l = CodeDecks();
    const std::vector<int>& main = l.main[side - 1];
    const std::vector<int>& fusion = l.fusion[side - 1];
    const uint64_t slice = seed % static_cast<uint64_t>(CodeDeckSlices());
    DrawnDeck deck;
    for (size_t i = 0; i < kCodeCardsPerDeck && i < main.size(); ++i)
        deck.main.push_back(main[(slice * kCodeCardsPerDeck + i) % main.size()]);
    for (size_t i = 0; i < kCodeFusionsPerDeck && i < fusion.size(); ++i)
        deck.fusion.push_back(fusion[(slice * kCodeFusionsPerDeck + i) % fusion.size()]);
    const size_t materialsEnd = deck.main.size() + kMaterialRoom;
    for (int f : deck.fusion) {
        const CardRecord& r = Card(f);
        for (int k = 1; k <= r.MaterialCount && k <= 5; ++k)
            if (deck.main.size() < materialsEnd && MainDeckMonster(r.Material[k]))
                deck.main.push_back(r.Material[k]);
    }
    while (deck.main.size() < 40)
        deck.main.push_back(l.ordinary[dice.Below(static_cast<int>(l.ordinary.size()))]);
    return deck;
}

// The start-up picture check leaves the names of missing card pictures blank, so that the
// placeholders are drawn; the duel is played as it is after that check.
void BlankMissingPictures() {
    std::set<std::string> present;
    std::error_code ec;
    const std::string folder = platform::ResolvePath(platform::AppPath("\\CARD_PIC"));
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        present.insert(Upper(entry.path().filename().string()));
    for (int card = 1; card <= kCardCount; ++card) {
        CardRecord& r = game().cards[card];
        if (!r.Picture.empty() && !present.count(Upper(r.Picture))) {
            r.Picture.clear();
            r.SmallPicture.clear();
        }
    }
}

const char* const kTurnBoxes[] = {"It's your opponent's turn.", "It is your opponent's turn"};

int64_t WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One watchdog thread for the whole process, watching the step being played: one step that
// runs too long prints its seed. It reads the real clock only to tell a person which seed
// hangs; nothing of the play does.
class Watchdog {
public:
    static Watchdog& Get() {
        static Watchdog dog;
        return dog;
    }
    // Watches the steps from now on with the bound and the replay command; seconds 0 is off.
    void Configure(int seconds, const std::string& replayCommand) {
        std::lock_guard<std::mutex> lock(lock_);
        seconds_ = seconds;
        replay_ = replayCommand;
        if (seconds > 0 && !thread_.joinable()) thread_ = std::thread([this] { Watch(); });
    }
    void BeginStep(uint64_t seed, int step) {
        seed_ = seed;
        startedMs_ = WallMs();
        step_ = step;
    }
    void EndStep() { step_ = -1; }

private:
    Watchdog() = default;
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Watch() {
        int warned = -1;
        std::unique_lock<std::mutex> lock(lock_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            const int s = step_;
            if (seconds_ <= 0 || s < 0 || s == warned) continue;
            const int64_t ran = WallMs() - startedMs_;
            if (ran < seconds_ * 1000LL) continue;
            warned = s;
            const auto seed = static_cast<unsigned long long>(seed_.load());
            std::fprintf(stderr,
                         "self-play watchdog: seed %llu step %d has run for %lld s; replay: %s "
                         "--seed %llu --trace\n",
                         seed, s, static_cast<long long>(ran / 1000), replay_.c_str(), seed);
        }
    }

    std::atomic<uint64_t> seed_{0};
    std::atomic<int> step_{-1};
    std::atomic<int64_t> startedMs_{0};
    std::mutex lock_;  // guards what follows
    int seconds_ = 0;
    std::string replay_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread thread_;
};

// The program folder of this process's own games, emptied for each new game as a fresh one
// would be, and the card table as loading and the picture check leave it in that empty folder:
// a run of many seeds then makes neither once per seed.
class OwnFolder {
public:
    static OwnFolder& Get() {
        static OwnFolder own;
        return own;
    }

    // Empties the folder and makes it the program folder.
    void Enter() {
        namespace fs = std::filesystem;
        std::error_code ec;
        bool emptied = false;
        for (const auto& entry : fs::directory_iterator(folder_.Path(), ec)) {
            fs::remove_all(entry.path(), ec);
            emptied = true;
        }
        if (ec || (emptied && !fs::is_empty(folder_.Path(), ec)))
            throw SelfPlayFault("the program folder " + folder_.Path() + " cannot be emptied");
        // The pictures found in the folder's earlier content are forgotten with it.
        if (emptied || platform::ProgramFolder() != folder_.Path())
            platform::SetProgramFolder(folder_.Path());
    }

    // The new game's card table: built once, then copied over the strings of the game before.
    void LoadCards(Game& game) {
        if (!loaded_) {
            LoadCardLibrary();
            BlankMissingPictures();
            loaded_ = std::make_unique<CardLibrary>(game.cards);
            return;
        }
        if (haveSpare_) game.cards = std::move(spare_);
        haveSpare_ = false;
        game.cards = *loaded_;
    }
    void KeepCards(Game& game) {
        spare_ = std::move(game.cards);
        haveSpare_ = true;
    }

private:
    TempFolder folder_;
    std::unique_ptr<CardLibrary> loaded_;
    CardLibrary spare_;
    bool haveSpare_ = false;
};

}  // namespace

int CodeDeckCycle() {
    return CodeDeckSlices();
}

int SelfPlaySummary::summons() const {
    int n = 0;
    for (const auto& [kind, count] : summonsByKind)
        if (kind != 0) n += count;
    return n;
}

void SelfPlaySummary::Print(std::ostream& out, bool texts) const {
    out << "duels " << duels << ", failures " << failures << "\n";
    const auto resultCounts = [&out](const std::map<int, int>& counts) {
        for (const auto& [r, n] : counts)
            out << " " << (r == 1 ? "won" : r == 2 ? "lost" : "draw") << " " << n;
    };
    out << "results:";
    resultCounts(results);
    out << " (won in the Battle Phase " << wonInBattle << ")";
    if (!skilledResults.empty()) {
        int played = 0;
        for (const auto& [r, n] : skilledResults) played += n;
        out << "\nthe person who plays well:";
        resultCounts(skilledResults);
        const auto won = skilledResults.find(1);
        out << " (wins " << (won == skilledResults.end() ? 0 : won->second) << " of " << played
            << ")";
    }
    out << "\nendings:";
    for (const auto& [e, n] : endings) out << " " << e << " " << n << ";";
    if (!gamesLeft.empty()) {
        out << "\ngames left with windows open:";
        for (const auto& [how, n] : gamesLeft) out << " " << how << " " << n << ";";
    }
    out << "\nsummons by kind:";
    for (const auto& [k, n] : summonsByKind) out << " " << k << ":" << n;
    out << "\nsets " << sets << ", attacks " << attacks << " (the player's " << playerAttacks
        << "), Magic plays " << magicPlays << "\n";
    const auto byCode = [&out](const char* what, const std::map<int, int>& counts) {
        out << what << " by code:";
        for (const auto& [code, n] : counts) out << " " << code << ":" << n;
        out << "\n";
    };
    byCode("play effects", playEffectsByCode);
    byCode("monster effects", monsterEffectsByCode);
    byCode("monster resolutions", monsterResolutionsByCode);
    byCode("the computer's self-summons and fusions", computerSummonsByCode);
    out << "the computer's self-summons and fusions never made:";
    for (int code : OppSelfSummonCodes())
        if (!computerSummonsByCode.count(code)) out << " " << code;
    out << "\n";
    if (!deckMagicTrapCodes.empty()) {
        byCode("the computer's Magic/Trap plays", computerPlaysByCode);
        out << "the decks' Magic/Trap codes never played:";
        for (int code : deckMagicTrapCodes)
            if (!computerPlaysByCode.count(code)) out << " " << code;
        out << "\n";
    }
    if (armsCounted) PrintReach(out);
    out << "windows:";
    for (const auto& [w, n] : windowsShown) out << " " << w;
    out << "\ndistinct message texts " << messageTexts.size() << "\n";
    if (texts)
        for (const std::string& t : messageTexts) out << "  " << t << "\n";
}

namespace {

// The road an arm waits for, for the lines of the codes never reached: of the code's tables,
// the one its card meets first (played or summoned from the hand, then clicked, then the rest).
std::string RoadOf(const std::vector<std::string>& tables) {
    static const std::pair<const char*, const char*> roads[] = {
        {"play_effects::PlayTable", "it was never played from the hand with its condition met"},
        {"SummonRule", "it was never summoned from the hand with what its rule asks"},
        {"PlayCard", "it was never summoned from the hand with what its rule asks"},
        {"OnSummon", "it was never summoned in a way that wakes it"},
        {"Ignition", "it was never clicked on the field with its condition met"},
        {"Target", "it was never clicked on the field with its condition met"},
        {"MonsterTable", "its effect was never activated with its condition met"},
        {"Reverse", "its monster was never turned face-up on the field"},
        {"SetCard", "it never lay Set when its moment came"},
        {"ActivateSet", "it never lay Set when its moment came"},
        {"Leave", "it never left the field in the way that wakes it"},
        {"DiscardTrigger", "it was never discarded from the hand"},
        {"battle::Opp",
         "no attack of the computer's reached the step it waits for with it in place"},
        {"battle::", "no attack of the player's reached the step it waits for with it in place"},
        {"KeywordTable", "no card of its keyword was in play when it was played"},
        {"ResolveTable", "no activation of it was ever resolved"},
        {"PickTable", "the window it opens was never answered with a card it takes"},
        {"ReviveTable", "the window it opens was never answered with a card it takes"},
        {"card_plays::",
         "the computer never chose it: its decision never met the board it asks for"},
        {"opponent_turn::",
         "the computer never chose it: its decision never met the board it asks for"},
        {"self-summons", "the computer never held it with its materials or Sacrifices"},
    };
    for (const auto& [table, road] : roads)
        for (const std::string& t : tables)
            if (t.find(table) != std::string::npos) return road;
    return "the arm's road never came";
}

}  // namespace

void SelfPlaySummary::PrintReach(std::ostream& out) const {
    const ArmUniverse& arms = Arms();
    const char* sideName[2] = {"the player", "the computer"};
    int reached = 0, all = 0;
    int bySide[2] = {}, ofSide[2] = {};
    std::vector<std::string> never;
    for (int s = 0; s < 2; ++s) {
        for (const auto& [code, tables] : arms.tables[s]) {
            ++all;
            ++ofSide[s];
            if (armsReached[s].count(code)) {
                ++reached;
                ++bySide[s];
                continue;
            }
            std::string why;
            if (!CardsByCode().count(code)) {
                why = "no card carries it";
            } else if (!codesInPlay[s].count(code)) {
                why = "its card never came into play on this side";
            } else {
                why = "its card was in play, but " + RoadOf(tables);
            }
            std::string where;
            for (const std::string& t : tables) where += (where.empty() ? "" : ", ") + t;
            never.push_back("  " + std::to_string(code) + " " + sideName[s] + ": " + why + " (" +
                            where + ")");
        }
    }
    out << "codes reached: " << reached << " of " << all << " (the player's " << bySide[0] << " of "
        << ofSide[0] << ", the computer's " << bySide[1] << " of " << ofSide[1]
        << "; text, value, score and Tribute-count tables are read, not run, and left out)\n";
    out << "codes never reached: " << never.size() << "\n";
    for (const std::string& l : never) out << l << "\n";
}

struct SelfPlay::Impl {
    SelfPlayOptions opt;
    bool ownFolder = false;
    platform::HeadlessUi ui;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    SelfPlaySummary summary;
    Dice dice;

    // The duel in play.
    uint64_t seed = 0;
    int step = 0;
    int stepsInTurn = 0;
    int turnKey = -1;
    int refusedDone = 0;
    int boxesThisStep = 0;
    int announcedCard = 0;  // the computer's Magic/Trap card the last box showed
    bool modalThisStep = false;
    bool decided = false;
    int stepsAfterDuel = 0;
    std::string line;  // the step being played
    std::deque<std::string> recent;
    uint64_t hash = 0xcbf29ce484222325ULL;
    ClosingBoard closing;
    std::string endBox;
    Books before;
    CardTally deckCards;  // the duel's decks do not change while it is played
    CardIds lastIds;      // each card copy's identity after the last step
    bool idsTaken = false;
    bool booked = false;
    Books bookedAs;
    int result = 0;
    bool endingWin = false;  // the win that ends the game
    std::string ending;
    int turnsPlayed = 0;   // read while the board is up: closing it clears the count
    bool skilled = false;  // the player is the person who plays well this duel
    int magicTries = 0;    // the skilled person's plays tried this turn
    int magicTurn = -1;
    std::vector<int> triedCards;  // the cards it played this turn, refused or not
    // The click of this step by which the person who plays well attacks or targets: an own
    // attacker's zone, minus the attacked zone, 10 + a targeted own monster's zone, 20 + the
    // other side's, 30 + the other side's Magic/Trap zone, 40 + a Sacrifice's zone; 0 for any
    // other click.
    int skilledTry = 0;
    std::vector<int> modeChanged;   // the zones it turned this turn
    std::string wantedMenuItem;     // the command it opens a menu for
    std::vector<int> refusedTries;  // the clicks of those refused this turn
    std::vector<int> skilledTries;  // every such click this turn
    std::vector<char> inPlay[2];    // by effect code: a card of it came into play on the side
    // The checks of meaning: the state when a refusal or a declined box was shown in this step,
    // and the clicks and boxes of the step by then (a later click or box ends the check).
    int performs = 0;
    struct Held {
        Meaning state;
        std::string text;
        int card = 0;  // on show
        int code = 0;  // the effect at work: armed, else the last arm that ran
        int performs = 0;
        int boxes = 0;
        int turnKey = 0;
    };
    std::optional<Held> refused, declined;
    // The player took an offered effect in this step: outside the Main Phases a refusal that
    // follows answers that effect, not the attack or the phase's step it was offered in.
    bool offerTaken = false;
    std::optional<Meaning> stepStart;  // the player's turn, before the step's click
    int lastCode = 0;                  // the effect code whose arm ran last in this step
    std::vector<int> stepCodes;        // the codes whose arms ran in this step, in order
    int lpSeen[2] = {};                // the Life Points when the last arm began
    std::string endingNote;            // what named the ending, for the trace
    // Timings.
    double computerStart = -1;
    double computerInStep = 0;
    // The series check: every step's line and the boxes it showed, and whether the game's
    // profile was put in place from a series' duel (a fresh game then draws no level of its own).
    std::vector<std::string>* checkTrace = nullptr;
    std::string offered;  // what the person could do in this step, for the check's trace
    bool startCarried = false;
    // The pile windows opened to look: whether each showing (by its load) is left open while the
    // person goes on with the board.
    std::map<const Form*, uint64_t> viewersSeen, viewersLeftOpen;
    // The reward window: the cards its Choose gave in this duel's steps (after the duel was
    // decided among them), and whether the person walks on with it open after this duel.
    int rewardsTaken = 0;
    int rewardsTakenAfterDecided = 0;
    std::optional<bool> walkOnReward;
    // While set, the text typed into every input box, every question answered Yes.
    std::optional<std::string> typed;

    explicit Impl(SelfPlayOptions o, const std::string& programFolder)
        : opt(std::move(o)), ownFolder(programFolder.empty()) {
        if (ownFolder)
            OwnFolder::Get().Enter();
        else
            platform::SetProgramFolder(programFolder);
        platform::SetUi(&ui);
        SetGame(g.get());
        if (ownFolder) {
            OwnFolder::Get().LoadCards(*g);
        } else {
            LoadCardLibrary();
            BlankMissingPictures();
        }
        g->settings.CardPicPath = platform::AppPath("\\CARD_PIC\\");
        g->settings.MusicPath = platform::AppPath("\\MUS_DAT\\");
        g->settings.DebugMode = 0;  // developer controls stay off
        g->profile.DuelistLevel = 1;
        ui.SetBoxPolicy([this](const platform::MessageBoxRecord& box) -> std::optional<int> {
            const bool yesNo = box.YesNo();
            if (typed) return yesNo ? platform::vbYes : platform::vbOK;
            // The person who plays well mostly takes what a card offers, springs its Set cards
            // when asked, and places a monster in attack mode only when nothing on the other
            // side is stronger.
            if (skilled && yesNo) {
                if (box.Text.rfind("Play this Monster in attack mode?", 0) == 0)
                    return StrongEnoughToAttack(ShownHandCard()) ? platform::vbYes : platform::vbNo;
                if (box.Text.rfind("You have a Set [", 0) == 0 ||
                    box.Text.rfind("Would you like to activate", 0) == 0 ||
                    box.Text.find("attack your opponent directly") != std::string::npos ||
                    box.Text.find("sacrifice the selected") != std::string::npos)
                    return dice.Chance(0.95) ? platform::vbYes : platform::vbNo;
            }
            const bool first = dice.Chance(skilled ? 0.8 : 0.5);
            // Yes/No/Cancel (style 3): Yes half the time, else No or Cancel.
            if ((box.Style & 7) == 3 && !first)
                return dice.Chance(0.5) ? platform::vbNo : platform::vbCancel;
            if ((box.Style & 7) == 3) return platform::vbYes;
            return yesNo ? (first ? platform::vbYes : platform::vbNo)
                         : (first ? platform::vbOK : platform::vbCancel);
        });
        ui.SetBoxWatch([this](const platform::MessageBoxRecord& box) { HearBox(box); });
        ui.SetHideWatch([this](Form& form) { HearHide(form); });
        ui.SetModalPolicy([this](Form& form) { PlayModal(form); });
        ui.SetMenuPolicy([this](platform::Menu& menu) { return ChooseMenuItem(menu); });
        ui.SetInputPolicy([this](const std::string&, const std::string&, const std::string&) {
            if (typed) return *typed;
            line += " input";
            // Small numbers too, for the boxes that take only a few values (a die's faces).
            switch (dice.Below(4)) {
                case 0:
                    return std::string();
                case 1:
                    return std::to_string(dice.Below(2200));
                case 2:
                    return std::to_string(dice.Below(8));
                default:
                    return std::string("abc");
            }
        });
        Watchdog::Get().Configure(opt.watchdogSeconds, opt.replayCommand);
    }

    ~Impl() {
        Watchdog::Get().EndStep();
        SetGame(nullptr);
        platform::SetUi(nullptr);
        if (ownFolder) OwnFolder::Get().KeepCards(*g);
    }

    double Now() const { return opt.stopwatch ? opt.stopwatch() : 0.0; }

    // --- What the Ui reports ------------------------------------------------------------------

    void HearBox(const platform::MessageBoxRecord& box) {
        if (++boxesThisStep > opt.maxBoxesPerStep)
            throw SelfPlayFault("a loop of messages: more than " +
                                std::to_string(opt.maxBoxesPerStep) +
                                " boxes in one step, the "
                                "last \"" +
                                box.Text + "\"");
        summary.messageTexts.insert(box.Text);
        if (skilled && skilledTry != 0 && (box.Title == "Can't" || box.Title == "Not Implemented"))
            refusedTries.push_back(skilledTry);
        HearComputerPlay(box);
        if (ReadsMeaning() && Running()) HearMeaning(box);
        for (Form* f : ui.VisibleForms()) summary.windowsShown[f->Name()];
        if (opt.stopwatch) {
            for (const char* text : kTurnBoxes)
                if (box.Text == text) computerStart = Now();
            if (box.Text == "Your Turn." && computerStart >= 0) CloseComputerTurn();
        }
        // The five-piece win sets the result before its box: DuelOver is what is still clear.
        if (Duel().DuelOver == 0 && endBox.empty() &&
            (box.Text == "You have won the duel!" || box.Text == "You have lost the duel!" ||
             box.Text == "The duel is a draw!" ||
             box.Text.rfind("OMBRAK HAS BEEN SUMMONED!", 0) == 0))
            endBox = box.Text;
    }

    // An arm begins: a change of Life Points since the last one began is that one's, and the
    // trace names it with its code (0: no arm ran, the battle's own damage or a rule).
    void SeeCode(int code) {
        NoteLifePoints();
        lastCode = code;
        if (std::find(stepCodes.begin(), stepCodes.end(), code) == stepCodes.end())
            stepCodes.push_back(code);
    }
    void NoteLifePoints() {
        // While the first step sets the duel up, the Life Points are still the last duel's until
        // the new ones are set: what a duel does is counted from there.
        if (step == 1 && Duel().Phase == Phase::None) return;
        const int now[2] = {LifePoints(kPlayer), LifePoints(kOpponent)};
        if (now[0] == lpSeen[0] && now[1] == lpSeen[1]) return;
        line += " | Life Points " + std::to_string(lpSeen[0]) + "/" + std::to_string(lpSeen[1]) +
                " to " + std::to_string(now[0]) + "/" + std::to_string(now[1]) + " by code " +
                std::to_string(lastCode);
        lpSeen[0] = now[0];
        lpSeen[1] = now[1];
    }

    // A refusal or a declined question in the player's turn: the state as it stands, to be
    // compared when the step ends. A box titled as a refusal answers the click only when nothing
    // has happened before it: after a cost or a move it tells that an effect found nothing.
    void HearMeaning(const platform::MessageBoxRecord& box) {
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer) return;
        const bool declinedBox = (box.Style & 7) != platform::vbOKOnly &&
                                 (box.Answer == platform::vbNo || box.Answer == platform::vbCancel);
        const bool takenBox =
            (box.Style & 7) != platform::vbOKOnly && box.Answer == platform::vbYes;
        if (takenBox && OffersAnEffect(box)) offerTaken = true;
        std::optional<Held>& held = IsRefusal(box) ? refused : declined;
        if (IsRefusal(box) && offerTaken && d.Phase != Phase::Main1 && d.Phase != Phase::Main2)
            return;
        if (!IsRefusal(box) && !(declinedBox && OffersAnEffect(box))) return;
        // Outside the Main Phases an offer answers what is going on (a battle, a destruction, a
        // phase's own effects): declined, that goes on, its damage with it. So does an offer
        // made by another card than the one the click set to work (an answer to its play).
        if (!IsRefusal(box) && d.Phase != Phase::Main1 && d.Phase != Phase::Main2) return;
        const int code0 = d.PendingEffect.ArmedCode > 0 ? d.PendingEffect.ArmedCode : lastCode;
        if (!IsRefusal(box) && !stepCodes.empty() && stepCodes.front() != code0) return;
        if (IsRefusal(box) && (refused || !stepStart || !(ReadMeaning() == *stepStart))) return;
        const int code = d.PendingEffect.ArmedCode > 0 ? d.PendingEffect.ArmedCode : lastCode;
        if (IsRefusal(box) && SpentAllTheSame(code)) return;
        held =
            Held{ReadMeaning(), box.Text, d.DisplayCard, code, performs, boxesThisStep, TurnKey()};
    }

    // The readings of the board serve only the check at the step's end, which runs with the
    // invariants: without them (the benchmark) they would cost a fifth of a duel for nothing.
    bool ReadsMeaning() const { return opt.checkMeaning && opt.checkInvariants; }

    // After a refusal nothing of the duel changes; after a declined question, nothing changes
    // unless the step went on (another click or box, another turn).
    void CheckMeaning() {
        if (refused && refused->performs == performs && refused->turnKey == TurnKey()) {
            const std::string changes = MeaningChanges(refused->state, ReadMeaning());
            if (!changes.empty())
                throw SelfPlayFault(MeaningFault("the refusal", *refused, changes));
        }
        if (declined && declined->performs == performs && declined->boxes == boxesThisStep &&
            declined->turnKey == TurnKey()) {
            Meaning lifeOnly = declined->state;
            const Meaning now = ReadMeaning();
            lifeOnly.lp[0] = now.lp[0];
            lifeOnly.lp[1] = now.lp[1];
            const std::string changes = MeaningChanges(declined->state, lifeOnly);
            if (!changes.empty())
                throw SelfPlayFault(MeaningFault("the declined question", *declined, changes));
        }
    }

    static std::string MeaningFault(const char* what, const Held& h, const std::string& changes) {
        std::string source;
        if (h.code > 0) source += " (code " + std::to_string(h.code);
        if (h.card > 0)
            source += (source.empty() ? " (" : ", ") + std::string("card on show ") +
                      std::to_string(h.card);
        if (!source.empty()) source += ")";
        return std::string("after ") + what + " \"" + h.text + "\"" + source +
               " the duel changed:" + changes;
    }

    // The computer holds the card: in its Magic/Trap zones, its field card, or one of its piles.
    static bool ComputerHolds(int card) {
        for (int n = 1; n <= 5; ++n)
            if (MagicTrapAt(kOpponent, n).CardNumber == card) return true;
        if (Duel().FieldCard.CardNo == card && Duel().FieldCard.Owner == 0) return true;
        for (const PileRef pile : {HandPile(kOpponent), CemeteryPile(kOpponent),
                                   RemovedPile(kOpponent), DeckPile(kOpponent)})
            for (int i = 1; i <= pile.Count() && i <= pile.Capacity(); ++i)
                if (pile[i] == card) return true;
        return false;
    }

    // A Magic/Trap card of the computer's on show in a box of its own ("Your opponent ..."),
    // counted once however many boxes in a row show it. A box that shows one of the player's
    // cards ("Your opponent chooses this card of yours.") is no play of the computer's.
    void HearComputerPlay(const platform::MessageBoxRecord& box) {
        const DuelState& d = Duel();
        const bool shown = FormOf<DisplayForm>().Visible() && d.DisplayCard > 0;
        const int card = shown ? d.DisplayCard : 0;
        const bool computers = d.TurnSide == kOpponent && box.Text.rfind("Your opponent", 0) == 0 &&
                               box.Text.rfind("Your opponent's", 0) != 0 &&
                               box.Text.find("of yours") == std::string::npos &&
                               ComputerHolds(card);
        if (card == 0 || !computers || Card(card).Class == kClassMonster) {
            announcedCard = 0;
            return;
        }
        const int code = Card(card).EffectCode;
        if (card != announcedCard && (opt.opponentDecks || opt.codeDecks))
            ++summary.computerPlaysByCode[code];
        announcedCard = card;
        // A build that does not count the arms does not see the computer's card plays run:
        // their announcement names the code, so that an ending the play decides (a hand
        // exchange drawing more cards than the deck holds) is known in every build.
        if (code > 0 && std::find(stepCodes.begin(), stepCodes.end(), code) == stepCodes.end())
            stepCodes.push_back(code);
    }

    void CloseComputerTurn() {
        const double spent = Now() - computerStart;
        summary.computerTurnSeconds.push_back(spent);
        computerInStep += spent;
        computerStart = -1;
    }

    void HearHide(Form& form) {
        if (form.Name() != "BattleForm" || Duel().DuelOver == 0 || closing.taken) return;
        closing.taken = true;
        const DuelState& d = Duel();
        closing.lp[0] = d.PlayerLP;
        closing.lp[1] = d.OppLP;
        closing.deck[0] = d.PlayerDeckCount;
        closing.deck[1] = d.OppDeckCount;
        closing.pieces[0] = PiecesInHand(kPlayer);
        closing.pieces[1] = PiecesInHand(kOpponent);
        closing.kept[0] = KeptInAtZero(kPlayer);
        closing.kept[1] = KeptInAtZero(kOpponent);
        closing.playersBattlePhase = d.TurnSide == kPlayer && d.Phase == Phase::Battle;
        closing.codes = stepCodes;
    }

    platform::Menu* ChooseMenuItem(platform::Menu& menu) {
        std::vector<platform::Menu*> items;
        for (platform::Menu* item : menu.Items)
            if (item->Visible && item->Enabled) items.push_back(item);
        // The person who plays well opened the menu for one command.
        if (!wantedMenuItem.empty()) {
            const std::string wanted = std::exchange(wantedMenuItem, std::string());
            for (platform::Menu* item : items)
                if (item->Name() == wanted) {
                    line += " > " + item->FullName();
                    return item;
                }
        }
        if (items.empty() || dice.Chance(0.1)) {
            line += " > (dismissed)";
            return nullptr;
        }
        platform::Menu* item = items[dice.Below(static_cast<int>(items.size()))];
        line += " > " + item->FullName();
        return item;
    }

    // Plays a modal form until it closes.
    void PlayModal(Form& form) {
        modalThisStep = true;
        ++summary.windowsShown[form.Name()];
        // A pick window may take one card of a long pile only: a person looks through it in
        // one direction, trying each card, rather than paging back and forth at random.
        const bool forward = dice.Chance(0.5);
        bool paged = false;
        for (int clicks = 0; form.Visible(); ++clicks) {
            if (clicks >= opt.maxClicksPerModal)
                throw SelfPlayFault("the modal form " + form.Name() +
                                    " cannot be left: " + std::to_string(clicks) + " clicks");
            std::vector<Action> actions = ActionsOn(form);
            if (actions.empty())
                throw SelfPlayFault("the modal form " + form.Name() + " offers nothing to click");
            const Action* pick = nullptr;
            // Once it has paged, it looks at the card it paged to: a window with one card to
            // take among forty is left in a pass or two, not by luck.
            if (dice.Chance(opt.searchLean) || paged) {
                const std::string page = forward ? ">>" : "<<";
                for (const Action& a : actions)
                    if (paged ? IsChooseButton(a) : CaptionOf(a) == page) pick = &a;
            }
            const Action a = pick ? *pick : actions[dice.Below(static_cast<int>(actions.size()))];
            paged = IsPageButton(a);
            Perform(a);
        }
    }

    void Perform(const Action& a) {
        ++performs;
        line += " | " + a.form->Name() + (a.control ? "." + a.control->FullName() : "") + " " +
                GestureName(a.gesture);
        switch (a.gesture) {
            case Gesture::Click:
                ui.Click(*a.control);
                break;
            case Gesture::LeftDown:
                ui.MouseDown(*a.control, platform::kLeftButton);
                break;
            case Gesture::RightDown:
                ui.MouseDown(*a.control, platform::kRightButton);
                break;
            case Gesture::DblClick:
                ui.DblClick(*a.control);
                break;
            case Gesture::Choose: {
                const int pick = dice.Below(a.count);
                line += " " + std::to_string(pick + 1);
                if (a.control->Kind() == ControlKind::ListBox)
                    ui.ChooseItem(static_cast<platform::ListBox&>(*a.control), pick);
                else
                    ui.ChooseItem(static_cast<platform::ListView&>(*a.control), pick + 1);
                break;
            }
            case Gesture::Tab: {
                const int tab = 1 + dice.Below(a.count);
                line += " " + std::to_string(tab);
                ui.Activate(*a.form);
                ui.RunCommand([&] { static_cast<platform::TabStrip&>(*a.control).Choose(tab); });
                break;
            }
            case Gesture::Type: {
                const std::string text = dice.Chance(0.5) ? std::to_string(dice.Below(2200)) : "";
                line += " \"" + text + "\"";
                ui.Activate(*a.form);
                ui.RunCommand([&] { static_cast<platform::TextBox&>(*a.control).SetText(text); });
                break;
            }
            case Gesture::CloseBox:
                ui.CloseBox(*a.form);
                break;
        }
    }

    // --- One duel -----------------------------------------------------------------------------

    void SetUpDuel() {
        Game& game = *g;
        dice = Dice(seed * 0x2545F4914F6CDD1DULL + 1);
        game.rng.Seed(seed);
        // A clock of its own for every seed, moved on at every step.
        ui.SetClock(1167652800 + static_cast<int64_t>(dice.Below(3 * 365)) * 86400,
                    dice.Below(86400) * 1000.0 + dice.Below(1000));
        // A fresh game starts at a level of the seed's; in a series the level grows by play.
        if (summary.duels == 0 && !startCarried) game.profile.DuelistLevel = 1 + dice.Below(10);
        game.world.StoryDuel = 0;
        game.world.CurrentOpponent = 1 + dice.Below(kCharacterCount);
        game.world.CurrentArea = 1 + dice.Below(6);
        game.world.DuelStake = 25 * (1 + dice.Below(8));
        game.settings.MusicOn = dice.Below(2);
        game.screen.FirstMover = 1 + dice.Below(2);
        const int limit = std::min(game.profile.DuelistLevel, 3);
        DrawnDeck mine = DrawDeck(dice, limit, dice.Chance(0.125));
        DrawnDeck theirs = opt.opponentDecks ? OpponentDecks()[seed % OpponentDecks().size()]
                                             : DrawDeck(dice, 3, dice.Chance(0.125));
        if (opt.playerDeck.size() == 40) mine.main = opt.playerDeck;
        if (opt.codeDecks) {
            mine = CodeDeck(kPlayer, seed, dice);
            theirs = CodeDeck(kOpponent, seed, dice);
        }
        if (opt.opponentDecks || opt.codeDecks) {
            for (const auto* pile : {&theirs.main, &theirs.fusion})
                for (int card : *pile)
                    if (card > 0 && Card(card).Class != kClassMonster && Card(card).EffectCode > 0)
                        summary.deckMagicTrapCodes.insert(Card(card).EffectCode);
        }
        DuelState& d = game.duel;
        d.PlayerDuelFusionDeck.Fill(0);
        d.OppDuelFusionDeck.Fill(0);
        for (int i = 1; i <= 40; ++i) {
            d.PlayerDuelDeck[i] = mine.main[i - 1];
            d.OppDuelDeck[i] = theirs.main[i - 1];
        }
        for (size_t i = 0; i < mine.fusion.size(); ++i)
            d.PlayerDuelFusionDeck[static_cast<int>(i) + 1] = mine.fusion[i];
        for (size_t i = 0; i < theirs.fusion.size(); ++i)
            d.OppDuelFusionDeck[static_cast<int>(i) + 1] = theirs.fusion[i];
        before = ReadBooks();
        deckCards = CardsOfDuelDecks();
        idsTaken = false;
    }

    BattleForm& BoardForm() { return FormOf<BattleForm>(); }

    // The codes of the cards a side's arms act from: its hand, zones, field card and Cemetery.
    template <class Visit>
    static void VisitCodesInPlay(int side, Visit visit) {
        const PileRef hand = HandPile(side);
        for (int i = 1; i <= hand.Count() && i <= hand.Capacity(); ++i)
            if (hand[i] > 0) visit(Card(hand[i]).EffectCode);
        for (int n = 1; n <= 5; ++n) {
            const MonsterSlot& m = MonsterAt(side, n);
            if (m.CardNumber > 0) {
                visit(m.EffectCode);
                visit(Card(m.CardNumber).EffectCode);
            }
            if (MagicTrapAt(side, n).CardNumber > 0) visit(MagicTrapAt(side, n).EffectCode);
        }
        const FieldCardSlot& field = Duel().FieldCard;
        if (field.CardNo > 0 && field.Owner == (side == kPlayer ? 1 : 0)) visit(field.EffectCode);
        const PileRef cemetery = CemeteryPile(side);
        for (int i = 1; i <= cemetery.Count() && i <= cemetery.Capacity(); ++i)
            if (cemetery[i] > 0) visit(Card(cemetery[i]).EffectCode);
    }

    static bool CodeStands(int side, int code) {
        bool found = false;
        VisitCodesInPlay(side, [&](int c) { found = found || c == code; });
        return found;
    }

    // Only the reach summary reads these, and only builds that count the arms print it: a walk
    // over both boards at every step is not paid for elsewhere.
    void NoteCodesInPlay() {
#ifdef VANTOR_FX_COUNT
        for (int side : {kPlayer, kOpponent})
            VisitCodesInPlay(side, [&](int c) {
                if (c >= 1 && c <= kLastEffectCode) inPlay[side - 1][c] = 1;
                if (c == kUnprogrammedEffect) inPlay[side - 1][kLastEffectCode + 1] = 1;
            });
#endif
    }

    bool Running() {
        const BattleForm& b = BoardForm();
        return b.Loaded() && Duel().DuelStarted != 0 && !DuelIsOver();
    }

    int TurnKey() const {
        const DuelState& d = g->duel;
        return d.PlayerTurnCount * 1000 + d.OppTurnCount;
    }

    std::string Where() const {
        const DuelState& d = g->duel;
        return "turn " + std::to_string(d.PlayerTurnCount + d.OppTurnCount) + " phase " +
               std::to_string(d.Phase);
    }

    // The board's pile windows, which its pictures open to look at a pile.
    static std::vector<Form*> PileWindows() {
        return {&FormOf<ShowDiscardForm>(), &FormOf<frmRemoved>(), &FormOf<frmFusionDeck>(),
                &FormOf<DisplayForm>()};
    }

    // A right press on a card of the board (a zone, the hand, the Field card, a pile picture).
    const Action* CardWindowPress(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        std::vector<const Action*> presses;
        for (const Action& a : actions)
            if (a.form == &BoardForm() && a.control && a.gesture == Gesture::RightDown)
                presses.push_back(&a);
        if (presses.empty()) return nullptr;
        return presses[dice.Below(static_cast<int>(presses.size()))];
    }

    // The player's Cemetery viewer walked to a card its button starts an effect on, or, while
    // that effect collects, to a card the effect takes; nothing when the viewer is not up to
    // look at the player's pile in a Main Phase.
    std::optional<Action> ViewerEffectStep() {
        const DuelState& d = Duel();
        if (!Running() || d.TurnSide != kPlayer ||
            (d.Phase != Phase::Main1 && d.Phase != Phase::Main2))
            return std::nullopt;
        ShowDiscardForm& f = FormOf<ShowDiscardForm>();
        if (!f.Visible() || f.IsModal() || !f.Viewing || f.Side != kPlayer) return std::nullopt;
        const PileRef pile = CemeteryPile(kPlayer);
        const auto fits = [&](int card) {
            const CardRecord& r = Card(card);
            if (f.CemeteryEffectActive != 0)
                return r.Class == kClassMonster && r.SubType == f.CemeteryEffectSubType;
            return r.EffectCode == 1146_fx || r.EffectCode == 1545_fx;
        };
        bool any = false;
        for (int i = 1; i <= pile.Count() && !any; ++i) any = fits(pile[i]);
        if (!any) return std::nullopt;
        const bool onShow = f.Position >= 1 && f.Position <= pile.Count() && fits(pile[f.Position]);
        return Action{&f, onShow ? &f.CloseButton : &f.Command3D3, Gesture::Click};
    }

    bool LeftOpen(const Form& f) const {
        const auto at = viewersLeftOpen.find(&f);
        return at != viewersLeftOpen.end() && !f.IsModal() && f.Loaded() &&
               at->second == f.LoadGeneration();
    }

    // A pile window that came up to look: left open or not, once for each of its showings.
    void NoteViewers() {
        for (Form* f : PileWindows()) {
            if (!f->Visible() || f->IsModal()) continue;
            const uint64_t load = f->LoadGeneration();
            if (viewersSeen[f] == load) continue;
            viewersSeen[f] = load;
            if (opt.leaveViewerShare > 0 && dice.Chance(opt.leaveViewerShare))
                viewersLeftOpen[f] = load;
            else
                viewersLeftOpen.erase(f);
        }
    }

    // A left press on one of the board's pile pictures, to look at the pile.
    const Action* ViewerClick(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        std::vector<const Action*> pictures;
        for (const Action& a : actions)
            if (a.form == &BoardForm() && a.control && a.gesture == Gesture::LeftDown) {
                const std::string& name = a.control->Name();
                if (name == "picYourCemetery" || name == "picOppCemetery" ||
                    name == "picYourRemoved" || name == "picOppRemoved" || name == "picYourFusion")
                    pictures.push_back(&a);
            }
        if (pictures.empty()) return nullptr;
        return pictures[dice.Below(static_cast<int>(pictures.size()))];
    }

    // The form a person would act on: the topmost, now and then another one under a
    // modeless window; with nothing to do there, the next one down.
    std::vector<Action> ActionsNow() {
        const auto& shown = ui.VisibleForms();
        if (shown.empty()) throw SelfPlayFault("no window is shown");
        std::vector<Form*> order(shown.rbegin(), shown.rend());
        // A pile window left open stays where it is while the person goes on beneath it, now and
        // then turning back to it.
        if (order.size() > 1 && LeftOpen(*order.front()) && !dice.Chance(0.1))
            std::rotate(order.begin(), order.begin() + 1, order.end());
        if (!order.front()->IsModal() && order.size() > 1 && dice.Chance(0.15))
            std::swap(order[0], order[1 + dice.Below(static_cast<int>(order.size()) - 1)]);
        for (Form* f : order) {
            std::vector<Action> actions = ActionsOn(*f);
            // A duel's run ends in its area: walking on to other duelists and the map is the
            // area's own tests' road, not this one's.
            if (f->Name() == "AreaForm")
                std::erase_if(actions, [f](const Action& a) {
                    return a.control != &FormOf<AreaForm>().DialogueBox;
                });
            if (!actions.empty()) return actions;
            if (f->IsModal()) break;
        }
        throw SelfPlayFault("the window " + shown.back()->Name() + " offers nothing to do");
    }

    // In the player's Battle Phase: the own monsters that could attack, or with an attacker
    // declared, the opposing monsters it could be sent against.
    std::vector<Action> AttackClicks(const std::vector<Action>& actions) {
        std::vector<Action> out;
        if (!Running()) return out;
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer || d.Phase != Phase::Battle) return out;
        for (const Action& a : actions) {
            if (d.AttackDeclared == 1) {
                const int zone = MonsterZoneClicked(a, kOpponent);
                if (zone > 0 && MonsterAt(kOpponent, zone).CardNumber > 0) out.push_back(a);
            } else if (const int zone = MonsterZoneClicked(a, kPlayer); zone > 0) {
                const MonsterSlot& m = MonsterAt(kPlayer, zone);
                if (m.CardNumber > 0 && m.FaceDown == 0 && m.Position == 0 &&
                    m.AttackedThisTurn == 0)
                    out.push_back(a);
            }
        }
        return out;
    }

    // In the player's Main Phase before its Normal Summon: Play on a monster that needs no
    // Sacrifice, or the hand's paging towards one.
    const Action* SummonClick(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer || (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) ||
            d.PlayerNormalSummoned != 0)
            return nullptr;
        const PileRef hand = HandPile(kPlayer);
        auto light = [](int card) {
            return card > 0 && Card(card).Class == kClassMonster && Card(card).Level <= 4;
        };
        bool any = false;
        for (int i = 1; i <= hand.Count() && i <= hand.Capacity(); ++i) any = any || light(hand[i]);
        if (!any) return nullptr;
        const bool onShow =
            d.CurrentIndex >= 1 && d.CurrentIndex <= hand.Count() && light(hand[d.CurrentIndex]);
        const char* wanted = onShow ? "PlayButton" : "RightCardButton";
        for (const Action& a : actions)
            if (a.form->Name() == "BattleForm" && a.control && a.control->Name() == wanted &&
                a.gesture == Gesture::Click)
                return &a;
        return nullptr;
    }

    // The hand card on show, 0 with none.
    int ShownHandCard() const {
        const DuelState& d = g->duel;
        const PileRef hand = HandPile(kPlayer);
        return d.CurrentIndex >= 1 && d.CurrentIndex <= hand.Count() ? hand[d.CurrentIndex] : 0;
    }

    // The highest ATK of the other side's monsters, -1 with none.
    static int StrongestOpposing() {
        int strongest = -1;
        for (int n = 1; n <= 5; ++n)
            if (MonsterAt(kOpponent, n).CardNumber > 0)
                strongest = std::max(strongest, MonsterAt(kOpponent, n).CurrentAttack);
        return strongest;
    }

    // The monster card is as strong as any monster of the other side.
    static bool StrongEnoughToAttack(int card) {
        return card <= 0 || Card(card).Attack >= StrongestOpposing();
    }

    // The value an attacker has to beat to destroy the monster in the zone.
    static int Guard(const MonsterSlot& m) {
        return m.Position == 0 && m.FaceDown == 0 ? m.CurrentAttack : m.CurrentDefense;
    }

    // The person who plays well, in its Battle Phase: the strongest attacker when it beats
    // something or the other side is empty, sent against the strongest monster it beats; an
    // attacker or a target once refused is not tried again that turn, nor one clicked often.
    const Action* SkilledAttack(const std::vector<Action>& actions) {
        const std::vector<Action> clicks = AttackClicks(actions);
        if (clicks.empty()) return nullptr;
        if (magicTurn != TurnKey()) NewSkilledTurn();
        auto refused = [this](int key) { return Spent(key, 3); };
        int weakest = 1 << 30;
        for (int n = 1; n <= 5; ++n)
            if (MonsterAt(kOpponent, n).CardNumber > 0 && !refused(-n))
                weakest = std::min(weakest, Guard(MonsterAt(kOpponent, n)));
        const Action* best = nullptr;
        int bestValue = 0, bestZone = 0;
        if (Duel().AttackDeclared == 1) {
            const int slot = Duel().Battle.PlayerAttackerSlot;
            const int atk = slot >= 1 && slot <= 5 ? MonsterAt(kPlayer, slot).CurrentAttack : 0;
            bool beaten = false;  // best is a target the attacker beats
            for (const Action& a : clicks) {
                const int zone = MonsterZoneClicked(a, kOpponent);
                if (refused(-zone)) continue;
                const int value = Guard(MonsterAt(kOpponent, zone));
                const bool beats = atk > value;
                if (!best || (beats && (!beaten || value > bestValue)) ||
                    (!beats && !beaten && value < bestValue))
                    best = &a, bestValue = value, bestZone = -zone, beaten = beats;
            }
        } else {
            for (const Action& a : clicks) {
                const int zone = MonsterZoneClicked(a, kPlayer);
                if (refused(zone)) continue;
                const int atk = MonsterAt(kPlayer, zone).CurrentAttack;
                if ((weakest == (1 << 30) || atk > weakest) && (!best || atk > bestValue))
                    best = &a, bestValue = atk, bestZone = zone;
            }
        }
        if (!best) return nullptr;
        skilledTry = bestZone;
        skilledTries.push_back(skilledTry);
        // The actions live in the caller's vector: answer its element.
        for (const Action& a : actions)
            if (a.control == best->control && a.gesture == best->gesture) return &a;
        return nullptr;
    }

    // The person who plays well, asked for its Sacrifices: its weakest monsters, each once.
    const Action* SkilledSacrifice(const std::vector<Action>& actions) {
        if (!Running() || Duel().PendingEffect.ArmedCode != 61_fx) return nullptr;
        if (magicTurn != TurnKey()) NewSkilledTurn();
        const Action* best = nullptr;
        int bestAttack = 0, bestKey = 0;
        for (const Action& a : actions) {
            const int zone = MonsterZoneClicked(a, kPlayer);
            if (zone == 0 || MonsterAt(kPlayer, zone).CardNumber <= 0 || Spent(40 + zone, 1))
                continue;
            const int atk = MonsterAt(kPlayer, zone).CurrentAttack;
            if (!best || atk < bestAttack) best = &a, bestAttack = atk, bestKey = 40 + zone;
        }
        if (best) skilledTries.push_back(skilledTry = bestKey);
        return best;
    }

    // The Sacrifices a Normal Summon of the card asks, as the summon counts them.
    static int SacrificesFor(int card) {
        const int level = Card(card).Level;
        return level >= 7 ? 2 : level >= 5 ? 1 : 0;
    }

    // The person who plays well, with its played card waiting for a target: an equipment goes
    // on its strongest monster, anything else at the other side's strongest monster, or at one
    // of its Magic/Trap cards when it has no monster.
    const Action* SkilledTarget(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer || (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) ||
            d.PendingEffect.ArmedCode == 0 || d.PendingEffect.ArmedCode == 61_fx)
            return nullptr;
        if (magicTurn != TurnKey()) NewSkilledTurn();
        auto refused = [this](int key) { return Spent(key, 1); };
        const int side = field_actions::PlayedIsEquipment() ? kPlayer : kOpponent;
        const int base = side == kPlayer ? 10 : 20;
        const Action* best = nullptr;
        int bestValue = -1;
        for (const Action& a : actions) {
            const int zone = MonsterZoneClicked(a, side);
            if (zone == 0 || MonsterAt(side, zone).CardNumber <= 0 || refused(base + zone))
                continue;
            if (MonsterAt(side, zone).CurrentAttack > bestValue)
                best = &a, bestValue = MonsterAt(side, zone).CurrentAttack,
                skilledTry = base + zone;
        }
        if (best) skilledTries.push_back(skilledTry);
        if (best || side == kPlayer) return best;
        for (const Action& a : actions)
            if (a.gesture == Gesture::LeftDown && a.form->Name() == "BattleForm" &&
                a.control->Name() == "OppMTPic" &&
                MagicTrapAt(kOpponent, a.control->Index() + 1).CardNumber > 0 &&
                !refused(30 + a.control->Index() + 1)) {
                skilledTry = 30 + a.control->Index() + 1;
                skilledTries.push_back(skilledTry);
                return &a;
            }
        return nullptr;
    }

    void NewSkilledTurn() {
        magicTurn = TurnKey();
        magicTries = 0;
        triedCards.clear();
        refusedTries.clear();
        skilledTries.clear();
        modeChanged.clear();
    }

    // A click of the person who plays well that was refused this turn, or made as often as it
    // is worth making: one that does nothing is not made for ever.
    bool Spent(int key, int allowed) const {
        return std::find(refusedTries.begin(), refusedTries.end(), key) != refusedTries.end() ||
               std::count(skilledTries.begin(), skilledTries.end(), key) >= allowed;
    }

    // The person who plays well turns its monsters in the Main Phase: one in defence into
    // attack position before the battle when it beats something or the other side is empty,
    // one in attack position that a monster of the other side beats into defence otherwise.
    const Action* SkilledMode(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer || (d.Phase != Phase::Main1 && d.Phase != Phase::Main2) ||
            d.PendingEffect.ArmedCode != 0)
            return nullptr;
        if (magicTurn != TurnKey()) NewSkilledTurn();
        const bool canAttack =
            d.Phase == Phase::Main1 && !(g->screen.FirstMover == kPlayer && d.PlayerTurnCount < 2);
        int weakest = 1 << 30, strongest = -1;
        for (int n = 1; n <= 5; ++n) {
            const MonsterSlot& o = MonsterAt(kOpponent, n);
            if (o.CardNumber <= 0) continue;
            weakest = std::min(weakest, Guard(o));
            strongest = std::max(strongest, o.CurrentAttack);
        }
        for (const Action& a : actions) {
            if (a.gesture != Gesture::RightDown || !a.control || a.form->Name() != "BattleForm" ||
                a.control->Name() != "YourMonPic")
                continue;
            const int zone = a.control->Index() + 1;
            const MonsterSlot& m = MonsterAt(kPlayer, zone);
            if (m.CardNumber <= 0 || m.PositionChanged != 0 || m.AttackedThisTurn != 0 ||
                std::find(modeChanged.begin(), modeChanged.end(), zone) != modeChanged.end())
                continue;
            const int atk = m.FaceDown ? Card(m.CardNumber).Attack : m.CurrentAttack;
            const bool attacks = canAttack && (weakest == (1 << 30) || atk > weakest);
            const bool turn = m.Position == 1 ? attacks : !attacks && strongest > atk;
            if (!turn) continue;
            modeChanged.push_back(zone);
            wantedMenuItem = "mnuPlayerChangeMode";
            return &a;
        }
        return nullptr;
    }

    // The person who plays well, in its Main Phase: the strongest monster it can Normal Summon
    // (with Sacrifices when what it gives up is weaker), then its Magic cards, then it Sets its
    // Traps; a card it was refused is not tried again that turn. The hand is paged to the card
    // first.
    const Action* SkilledPlay(const std::vector<Action>& actions) {
        if (!Running()) return nullptr;
        const DuelState& d = Duel();
        if (d.TurnSide != kPlayer || (d.Phase != Phase::Main1 && d.Phase != Phase::Main2))
            return nullptr;
        if (d.PendingEffect.ArmedCode != 0) return nullptr;
        if (magicTurn != TurnKey()) NewSkilledTurn();
        if (magicTries >= 8) return nullptr;  // a turn of refusals is not tried forever
        const PileRef hand = HandPile(kPlayer);
        auto untried = [this](int card) {
            return card > 0 &&
                   std::find(triedCards.begin(), triedCards.end(), card) == triedCards.end();
        };
        std::vector<int> own;  // the attack of the side's monsters, weakest first
        for (int n = 1; n <= 5; ++n)
            if (MonsterAt(kPlayer, n).CardNumber > 0)
                own.push_back(MonsterAt(kPlayer, n).CurrentAttack);
        std::sort(own.begin(), own.end());
        auto worth = [&own](int card) {
            if (Card(card).Class != kClassMonster) return false;
            const int price = SacrificesFor(card);
            if (price == 0) return own.size() < 5;
            if (static_cast<int>(own.size()) < price) return false;
            int given = 0;
            for (int i = 0; i < price; ++i) given = std::max(given, own[static_cast<size_t>(i)]);
            return Card(card).Attack > given;
        };
        int wanted = 0;  // the hand card to play
        if (d.PlayerNormalSummoned == 0)
            for (int i = 1; i <= hand.Count() && i <= hand.Capacity(); ++i)
                if (untried(hand[i]) && worth(hand[i]) &&
                    (!wanted || Card(hand[i]).Attack > Card(hand[wanted]).Attack))
                    wanted = i;
        for (const int kind : {kClassMagic, kClassTrap})
            for (int i = 1; i <= hand.Count() && i <= hand.Capacity() && !wanted; ++i)
                if (untried(hand[i]) && Card(hand[i]).Class == kind) wanted = i;
        if (!wanted) return nullptr;
        const int card = hand[wanted];
        const bool onShow = d.CurrentIndex == wanted || ShownHandCard() == card;
        // A monster goes face-up, where it can attack next turn, unless it is weaker than the
        // other side's strongest and holds it off in defence.
        const bool set = Card(card).Class == kClassTrap ||
                         (Card(card).Class == kClassMonster && !StrongEnoughToAttack(card) &&
                          Card(card).Defense > StrongestOpposing());
        const char* name = !onShow ? "RightCardButton" : set ? "PlayButton2" : "PlayButton";
        for (const Action& a : actions)
            if (a.form->Name() == "BattleForm" && a.control && a.control->Name() == name &&
                a.gesture == Gesture::Click) {
                if (onShow) ++magicTries, triedCards.push_back(card);
                return &a;
            }
        return nullptr;
    }

    // Done by the lean; otherwise buttons, where a window's commands are, four times as
    // often as any one picture, label or list.
    void NoteOffered(const std::vector<Action>& actions) {
        offered = " | offered:";
        for (const Action& a : actions)
            offered += std::string(" ") + (a.control ? a.control->FullName() : "close box") +
                       (a.count > 0 ? "/" + std::to_string(a.count) : "");
    }

    Action Choose(const std::vector<Action>& actions) {
        if (skilled && dice.Chance(0.98)) {
            if (const Action* a = SkilledSacrifice(actions)) return *a;
            if (const Action* a = SkilledAttack(actions)) return *a;
            if (const Action* a = SkilledPlay(actions)) return *a;
            if (const Action* a = SkilledMode(actions)) return *a;
            if (const Action* a = SkilledTarget(actions)) return *a;
            // A played card waiting for its target is answered by a click, not left by Done;
            // nor is a Done the game has refused: something else must be done first.
            const DuelState& d = Duel();
            const bool mainPhase = d.Phase == Phase::Main1 || d.Phase == Phase::Main2;
            if (Running() && d.TurnSide == kPlayer && d.Phase >= Phase::Main1 && refusedDone < 3 &&
                (d.PendingEffect.ArmedCode == 0 || !mainPhase))
                for (const Action& a : actions)
                    if (IsDoneButton(a)) return a;
        }
        if (opt.viewerLean > 0 && dice.Chance(opt.viewerLean)) {
            if (opt.cardWindowShare > 0 && dice.Chance(opt.cardWindowShare))
                if (const Action* a = CardWindowPress(actions)) return *a;
            if (const Action* a = ViewerClick(actions)) return *a;
        }
        if (opt.viewerLean > 0 && opt.viewerEffectShare > 0)
            if (const std::optional<Action> a = ViewerEffectStep())
                if (dice.Chance(opt.viewerEffectShare)) return *a;
        if (dice.Chance(opt.attackLean)) {
            const std::vector<Action> attacks = AttackClicks(actions);
            if (!attacks.empty()) return attacks[dice.Below(static_cast<int>(attacks.size()))];
        }
        if (dice.Chance(opt.summonLean))
            if (const Action* a = SummonClick(actions)) return *a;
        if (dice.Chance(opt.doneLean))
            for (const Action& a : actions)
                if (IsDoneButton(a)) return a;
        auto weight = [](const Action& a) {
            return a.control && a.control->Kind() == ControlKind::CommandButton ? 4 : 1;
        };
        int total = 0;
        for (const Action& a : actions) total += weight(a);
        int pick = dice.Below(total);
        for (const Action& a : actions) {
            pick -= weight(a);
            if (pick < 0) return a;
        }
        return actions.back();
    }

    void BeginStep() {
        ++step;
        // The first step sets the duel up: the board still holds the last duel's turn and phase.
        line = std::to_string(step) + " " + (step == 1 ? "turn 0 phase 0" : Where());
        boxesThisStep = 0;
        modalThisStep = false;
        refused.reset();
        declined.reset();
        offerTaken = false;
        if (ReadsMeaning() && Running() && Duel().TurnSide == kPlayer) {
            if (!stepStart) stepStart.emplace();
            ReadMeaning(*stepStart);  // into the last step's reading
        } else {
            stepStart.reset();
        }
        lastCode = 0;
        skilledTry = 0;
        wantedMenuItem.clear();
        stepCodes.clear();
        lpSeen[0] = LifePoints(kPlayer);
        lpSeen[1] = LifePoints(kOpponent);
        if (step == 1) {
            // Before its board is shown the Life Points are the last duel's: a duel's changes
            // are counted from those a fresh game holds, as in the first duel of a series.
            static const DuelState fresh;
            lpSeen[0] = fresh.PlayerLP;
            lpSeen[1] = fresh.OppLP;
        }
        computerInStep = 0;
        ui.ClearRecords();
        ui.Advance(1 + dice.Below(3000));
        Watchdog::Get().BeginStep(seed, step);
    }

    void EndStep() {
        Watchdog::Get().EndStep();
        hash = Fnv1a(hash, line);
        if (opt.trace) *opt.trace << line << "\n";
        if (checkTrace) {
            std::string seen = line;
            for (const platform::MessageBoxRecord& box : ui.Boxes)
                seen += " | box " + box.Title + ": \"" + box.Text + "\"";
            seen += " | shown:";
            for (Form* f : ui.VisibleForms()) seen += " " + f->Name();
            // What each window of the duel shows, shown or loaded out of sight: a window left
            // loaded by an earlier duel shows that duel, not this one, at its next showing. The
            // board, loaded afresh for each duel, and the world's windows, which a fresh game has
            // not walked through, stand above by their names.
            seen += " | windows:";
            for (const std::string& w : DuelWindowLines(ui, false, false)) seen += " {" + w + "}";
            seen += offered;
            offered.clear();
            // The cells outside the duel state that its calls hold and its windows on the screen
            // show: a cell that outlives its owner makes the series and the fresh game differ
            // here, even where the play has not yet read it.
            seen += " | cells: " + CellsOutsideDuelStateLine();
            checkTrace->push_back(std::move(seen));
        }
        recent.push_back(line);
        if (recent.size() > 8) recent.pop_front();
        for (Form* f : ui.VisibleForms()) ++summary.windowsShown[f->Name()];
    }

    void Tally(const ZoneView& a, const ZoneView& b) {
        for (int s = 0; s < 2; ++s) {
            for (int n = 0; n < 5; ++n) {
                const auto& was = a.monsters[s][n];
                const auto& is = b.monsters[s][n];
                if (is.card > 0 && is.card != was.card) {
                    ++summary.summonsByKind[is.kind];
                    if (is.faceDown) ++summary.sets;
                }
                if (is.card > 0 && is.card == was.card && was.attacked == 0 && is.attacked != 0) {
                    ++summary.attacks;
                    if (s == 0) ++summary.playerAttacks;
                }
                if (b.mt[s][n] > 0 && b.mt[s][n] != a.mt[s][n] && b.mtFaceDown[s][n])
                    ++summary.sets;
            }
            const int left = a.magicInHand[s] - b.magicInHand[s];
            const int arrived = b.magicPlayed[s] - a.magicPlayed[s];
            if (!modalThisStep && left > 0 && arrived > 0)
                summary.magicPlays += std::min(left, arrived);
        }
    }

    // The computer's hand cards of codes 711 and 712 change into other cards by the rules (the
    // card is replaced where it lies): such a change is the one difference allowed.
    bool OnlyHandCardsChanged(const CardTally& inDuel) const {
        static const std::set<int> kInto = {253, 914, 40, 38, 42, 177, 797};
        int missing = 0, extra = 0;
        std::set<int> cards;
        for (const auto& [c, n] : inDuel) cards.insert(c);
        for (const auto& [c, n] : deckCards) cards.insert(c);
        for (int c : cards) {
            const int diff = inDuel.Count(c) - deckCards.Count(c);
            if (diff < 0) {
                const int code = Card(c).EffectCode;
                if (code != 711_fx && code != 712_fx) return false;
                missing -= diff;
            } else if (diff > 0) {
                if (!kInto.count(c)) return false;
                extra += diff;
            }
        }
        return missing == extra;
    }

    void CheckRunningBoard() {
        const DuelState& d = Duel();
        if (std::string p = PileProblems(); !p.empty()) throw SelfPlayFault("piles: " + p);
        {
            std::string problems;
            CardIds ids = CardIds::Now(problems, true);
            if (idsTaken) problems += ids.ChangesSince(lastIds);
            if (!problems.empty()) throw SelfPlayFault("card identities: " + problems);
            lastIds = std::move(ids);
            idsTaken = true;
        }
        const CardTally inDuel = CardsInDuel();
        if (inDuel != deckCards && OnlyHandCardsChanged(inDuel)) deckCards = inDuel;
        const CardTally& decks = deckCards;
        if (inDuel != decks) {
            std::string what;
            std::set<int> cards;
            for (const auto& [c, n] : inDuel) cards.insert(c);
            for (const auto& [c, n] : decks) cards.insert(c);
            for (int c : cards) {
                if (inDuel.Count(c) != decks.Count(c))
                    what += " card " + std::to_string(c) + " " + std::to_string(inDuel.Count(c)) +
                            " times, in the decks " + std::to_string(decks.Count(c)) + ";";
            }
            throw SelfPlayFault("cards of the decks not each somewhere once:" + what);
        }
        if (d.Phase < Phase::None || d.Phase > Phase::End)
            throw SelfPlayFault("Phase " + std::to_string(d.Phase));
        if (d.TurnSide != 1 && d.TurnSide != 2)
            throw SelfPlayFault("TurnSide " + std::to_string(d.TurnSide));
        for (int side : {kPlayer, kOpponent}) {
            for (int n = 1; n <= 5; ++n) {
                const MonsterSlot& m = MonsterAt(side, n);
                auto at = [side, n] {
                    return " in monster zone " + std::to_string(side) + "/" + std::to_string(n);
                };
                if (m.CardNumber < 0 || m.CardNumber > kCardCount)
                    throw SelfPlayFault("card number " + std::to_string(m.CardNumber) + at());
                if (m.CardNumber == 0) continue;
                if (m.Position != 0 && m.Position != 1)
                    throw SelfPlayFault("Position " + std::to_string(m.Position) + at());
                if (m.FaceDown != 0 && m.FaceDown != 1)
                    throw SelfPlayFault("FaceDown " + std::to_string(m.FaceDown) + at());
                if (m.Id != 0 && !IsSide(CopyOwner(m.Id)))
                    throw SelfPlayFault("owner " + std::to_string(CopyOwner(m.Id)) + at());
                if (m.CurrentAttack < 0 || m.CurrentAttack > 32000 || m.CurrentDefense < 0 ||
                    m.CurrentDefense > 32000)
                    throw SelfPlayFault("ATK/DEF " + std::to_string(m.CurrentAttack) + "/" +
                                        std::to_string(m.CurrentDefense) + at());
                if (m.LinkedSlot < 0 || m.LinkedSlot > 5 || m.LockedBySlot < 0 ||
                    m.LockedBySlot > 5)
                    throw SelfPlayFault("a zone link out of range" + at());
            }
            for (int n = 1; n <= 5; ++n) {
                const MagicTrapSlot& z = MagicTrapAt(side, n);
                auto at = [side, n] {
                    return " in Magic/Trap zone " + std::to_string(side) + "/" + std::to_string(n);
                };
                if (z.CardNumber < 0 || z.CardNumber > kCardCount)
                    throw SelfPlayFault("card number " + std::to_string(z.CardNumber) + at());
                if (z.CardNumber == 0) continue;
                if (z.FaceDown != 0 && z.FaceDown != 1)
                    throw SelfPlayFault("FaceDown " + std::to_string(z.FaceDown) + at());
                if (z.Target < 0 || z.Target > 11 || z.Target == 6)
                    throw SelfPlayFault("Target " + std::to_string(z.Target) + at());
            }
        }
        if (d.FieldCard.CardNo < 0 || d.FieldCard.CardNo > kCardCount ||
            (d.FieldCard.CardNo > 0 && d.FieldCard.Owner != 0 && d.FieldCard.Owner != 1))
            throw SelfPlayFault("the field card " + std::to_string(d.FieldCard.CardNo) +
                                " owned by " + std::to_string(d.FieldCard.Owner));
    }

    void CheckAlways() {
        const DuelState& d = Duel();
        for (int lp : {d.PlayerLP, d.OppLP})
            if (lp < -32000 || lp > 32767) throw SelfPlayFault("Life Points " + std::to_string(lp));
        for (Form* f : ui.VisibleForms())
            if (f->IsModal()) throw SelfPlayFault("the modal form " + f->Name() + " is left open");
    }

    // How the duel ended, and whether the booked result is what that ending gives.
    void JudgeEnding(int booked) {
        const ClosingBoard& c = closing;
        if (!c.taken) throw SelfPlayFault("the duel was decided without closing its board");
        int expected = booked;
        if (endBox.rfind("OMBRAK HAS BEEN SUMMONED!", 0) == 0) {
            ending = "five pieces";
            expected = endBox.find("YOU WIN") != std::string::npos ? 1 : 2;
            if (c.pieces[expected - 1] != 5)
                throw SelfPlayFault("a five-piece win without the five pieces in the hand");
        } else if (endBox == "The duel is a draw!") {
            ending = "life points";
            expected = 3;
            if (c.lp[0] > 0 || c.lp[1] != c.lp[0])
                throw SelfPlayFault("a draw at Life Points " + std::to_string(c.lp[0]) + " to " +
                                    std::to_string(c.lp[1]));
        } else if (!endBox.empty()) {
            expected = endBox == "You have won the duel!" ? 1 : 2;
            const int loser = expected == 1 ? 1 : 0;
            const int winner = 1 - loser;
            if (LifePointsResult(c) == expected) {
                ending = "life points";
            } else if (c.deck[loser] <= 5) {
                // A card that keeps a side in the duel at 0 or below lets the duel run on
                // until a deck runs out, whatever the Life Points say.
                ending = c.lp[0] <= 0 || c.lp[1] <= 0 ? "deck-out at 0 Life Points or below"
                                                      : "deck-out";
            } else if (c.lp[loser] <= 0 && c.lp[winner] <= c.lp[loser]) {
                throw SelfPlayFault("the side without more Life Points won");
            } else if (!c.codes.empty()) {
                // An effect's draw of more cards than the deck holds loses the duel at once and
                // draws none of them.
                ending = "deck-out by an effect's draw";
                endingNote = "a draw larger than the deck: " + std::to_string(c.deck[loser]) +
                             " cards left; the step's codes";
                for (int code : c.codes) endingNote += " " + std::to_string(code);
            } else {
                throw SelfPlayFault("\"" + endBox + "\" with Life Points " +
                                    std::to_string(c.lp[0]) + " to " + std::to_string(c.lp[1]) +
                                    " and " + std::to_string(c.deck[loser]) +
                                    " cards in the losing deck, no effect in the step");
            }
        } else {
            ending = "effect";
        }
        if (expected != booked)
            throw SelfPlayFault("the duel ended as result " + std::to_string(expected) + " (" +
                                ending + ") but was booked as " + std::to_string(booked));
    }

    // Once decided: the board closed, the result and the Duel Points booked once.
    void CheckDecided() {
        if (BoardForm().Loaded()) throw SelfPlayFault("the duel is decided but its board is open");
        const Books now = ReadBooks();
        const int dw = now.wins - before.wins;
        const int dl = now.losses - before.losses;
        const int dd = now.draws - before.draws;
        if (!booked) {
            if (dw + dl + dd == 0) return;  // a window after the duel books it
            if (dw + dl + dd != 1 || dw < 0 || dl < 0 || dd < 0)
                throw SelfPlayFault("results booked " + std::to_string(dw) + " wins, " +
                                    std::to_string(dl) + " losses, " + std::to_string(dd) +
                                    " draws for one duel");
            result = dw ? 1 : dl ? 2 : 3;
            if (now.oppWins - before.oppWins != dw || now.oppLosses - before.oppLosses != dl ||
                now.oppDraws - before.oppDraws != dd)
                throw SelfPlayFault("the opponent's record does not match the result");
            const int stake = g->world.DuelStake;
            const int32_t points =
                result == 1 ? stake * (Duel().DoubleStake == -1 ? 2 : 1) : HalfToEven(stake);
            if (now.total - before.total != points)
                throw SelfPlayFault("Duel Points booked " +
                                    std::to_string(now.total - before.total) + ", the stake pays " +
                                    std::to_string(points));
            JudgeEnding(result);
            // Beating the last rival on the Final Stage ends the game: the credits come instead
            // of the reward offer, and the player walks on from the map.
            endingWin = result == 1 && g->world.CurrentOpponent == 28 && g->world.CurrentArea == 6;
            booked = true;
            bookedAs = now;
            return;
        }
        if (now.wins != bookedAs.wins || now.losses != bookedAs.losses ||
            now.draws != bookedAs.draws || now.total != bookedAs.total)
            throw SelfPlayFault("the duel was booked again");
    }

    // A won duel gives three cards on the Side Battle, elsewhere the reward window's Choose
    // (counted as it is clicked, in this duel or a later one), and five for each bonus pack its
    // win count earns; with them, the reward windows taken in this duel's steps.
    int WinCardsExpected() const {
        const int wins = g->profile.WinCount;
        const int first = (g->world.CurrentArea == 8 ? 3 : 0) + rewardsTaken;
        int packs = 0;
        if (wins == 10) {
            packs = 1;
        } else if (wins > 0) {
            packs = (wins % 50 == 0) + (wins % 40 == 0) + (wins % 20 == 0);
        }
        return first + 5 * packs;
    }

    // The windows after the duel are done: only the area (or the story) is left, and the
    // reward offer of a win has been taken. The game's last win ends on the map, after the
    // ending and the credits.
    bool AfterDuelDone() {
        if (g->world.AreaDialogueState == 3) return false;
        // A win that ends a story line rolls the credits and leads back to the title.
        for (Form* f : ui.VisibleForms())
            if (result == 1 && (f->Name() == "CreditsForm" || f->Name() == "TitleForm"))
                return endingWin = true;
        // The reward window, drawn for this win or carried in, may be left open.
        const bool reward = FormOf<WinCardForm>().Visible();
        if (reward && !walkOnReward)
            walkOnReward = opt.leaveRewardShare > 0 && dice.Chance(opt.leaveRewardShare);
        for (Form* f : ui.VisibleForms()) {
            const std::string& name = f->Name();
            if (f == &FormOf<WinCardForm>() && *walkOnReward) continue;
            // Back in the area, or on the map: a click in the area after the duel may lead out.
            if (name != "AreaForm" && name != "frmStory" && name != "GameMapForm") return false;
        }
        if (result == 1 && !endingWin && g->world.CurrentArea != 8 && !reward &&
            rewardsTakenAfterDecided == 0)
            throw SelfPlayFault("a won area duel offered no reward");
        if (result == 1 && !endingWin && ReadBooks().owned != before.owned + WinCardsExpected())
            throw SelfPlayFault("the reward offer of a win gave " +
                                std::to_string(ReadBooks().owned - before.owned) + " cards, " +
                                std::to_string(WinCardsExpected()) + " expected");
        return true;
    }

    // --- Leaving the game with its windows open -------------------------------------------

    // After a won duel the person walks on from with the reward window open: the game is left
    // with it standing (and now and then the card window its picture opens) by a load of the
    // game saved just before, a quit to the title, or a new game begun from the title. The game
    // left takes every window with it and its offer reaches no other game; the saved game is then
    // loaded to play on.
    void LeaveGameWithWindowsOpen() {
        WinCardForm& reward = FormOf<WinCardForm>();
        if (opt.leaveGameShare <= 0 || result != 1 || endingWin || !reward.Visible() ||
            !dice.Chance(opt.leaveGameShare))
            return;
        static const char* const kHow[] = {"a load from the status window", "a quit to the title",
                                           "a new game from the title"};
        const int how = dice.Below(3);
        std::string left = kHow[how];
        if (dice.Chance(0.5)) {
            ui.Click(reward.PictureBox);
            left += ", the card window open";
        }
        line = "leave the game: " + left;
        ++summary.gamesLeft[left];
        // The title's commands go on once its documents are read.
        std::string read;
        for (int i = 0; i < 3; ++i) platform::AppendInt32LE(read, kRevisionValue);
        platform::WriteFileAtomic(platform::AppPath("\\readchek.dat"), read);
        for (Form* f :
             {static_cast<Form*>(&FormOf<AreaForm>()), static_cast<Form*>(&FormOf<frmStory>())})
            if (f->Visible()) f->Hide();
        GameMapForm& map = FormOf<GameMapForm>();
        ui.RunCommand([&] { map.Show(); });
        // The program's first title asks for its picture files to be set up: done as a person
        // does it once, without the dice, so that a game played afresh meets what the series met.
        ui.OnModal("frmSetup", [this](Form& f) {
            auto& setup = static_cast<frmSetup&>(f);
            ui.Click(setup.cmdCardCheck);
            ui.Click(setup.cmdCharCheck);
            ui.Click(setup.cmdOK);
        });
        struct Unhandle {
            platform::HeadlessUi& ui;
            ~Unhandle() { ui.OnModal("frmSetup", nullptr); }
        } unhandle{ui};
        // The game saved in the first slot from the status window, every question answered Yes.
        ui.Click(map.StatusButton);
        StatusForm& status = FormOf<StatusForm>();
        ui.Click(status.SaveButton);
        typed = "Self-play";
        ui.Click(FormOf<SaveForm>().SavePanel[0]);
        typed.reset();
        if (FormOf<SaveForm>().Loaded()) throw SelfPlayFault("the game could not be saved");
        const PlayerProfile saved = g->profile;
        std::set<std::string> ledTo;  // the window the transition leads to
        if (how == 0) {
            ui.Click(status.LoadButton);
            ui.Click(FormOf<LoadForm>().LoadPanel[0]);
            ledTo = {"GameMapForm"};
        } else {
            ui.Click(map.Command3D2);
            ledTo = {"TitleForm"};
            if (how == 2) {
                ui.Click(FormOf<TitleForm>().NewGameButton);
                ledTo = {"NewGameForm"};
            }
        }
        if (checkTrace) checkTrace->push_back(line);
        recent.push_back(line);
        std::string stayed;
        for (Form* f : platform::LoadedWindows())
            if (!ledTo.count(f->Name())) stayed += " " + f->Name();
        if (!stayed.empty())
            throw SelfPlayFault(std::string("after ") + kHow[how] +
                                " windows of the game left stay loaded:" + stayed);
        if (reward.Loaded())
            throw SelfPlayFault(std::string("after ") + kHow[how] +
                                " the reward offer of the game left stands");
        // Back to play: the saved game loaded from the title.
        if (how == 2) {
            FormOf<NewGameForm>().Unload();
            ui.RunCommand([] { FormOf<TitleForm>().Show(); });
        }
        if (how != 0) {
            ui.Click(FormOf<TitleForm>().ContinueButton);
            ui.Click(FormOf<LoadForm>().LoadPanel[0]);
        }
        if (!map.Visible())
            throw SelfPlayFault(std::string("after ") + kHow[how] +
                                " the saved game did not load to the map");
        for (int i = 1; i <= 5; ++i) {
            const int card = g->world.RewardCards[i];
            if (card >= 1 && card <= kCardCount &&
                g->profile.OwnedCopies[card] != saved.OwnedCopies[card])
                throw SelfPlayFault(std::string("after ") + kHow[how] + " the saved game holds " +
                                    std::to_string(g->profile.OwnedCopies[card]) +
                                    " copies of the offered card " + std::to_string(card) +
                                    ", its save " + std::to_string(saved.OwnedCopies[card]));
        }
        CheckAlways();
    }

    void CheckBounds(const Action& a, int phaseBefore, int keyBefore) {
        const DuelState& d = Duel();
        if (d.PlayerTurnCount + d.OppTurnCount > opt.maxTurns)
            throw SelfPlayFault("more than " + std::to_string(opt.maxTurns) + " turns");
        const int key = TurnKey();
        if (key != turnKey) {
            turnKey = key;
            stepsInTurn = 0;
        } else if (++stepsInTurn > opt.maxStepsPerTurn) {
            throw SelfPlayFault("more than " + std::to_string(opt.maxStepsPerTurn) +
                                " steps in one turn");
        }
        if (IsDoneButton(a) && !DuelIsOver() && d.Phase == phaseBefore && key == keyBefore) {
            if (++refusedDone > opt.maxRefusedDone)
                throw SelfPlayFault("Done refused " + std::to_string(refusedDone) +
                                    " times: the player is stuck in phase " +
                                    std::to_string(d.Phase));
        } else if (d.Phase != phaseBefore || key != keyBefore) {
            refusedDone = 0;
        }
    }

    void PlayStep() {
        BeginStep();
        const ZoneView zonesBefore = Running() ? ViewZones() : ZoneView{};
        const bool wasRunning = Running();
        const int phaseBefore = Duel().Phase;
        const int keyBefore = TurnKey();
        // A click is timed from the gesture on: choosing it is the random person's time.
        double t0 = Now();
        Action a;
        if (step == 1) {
            // The area's Duel button hides it while the duel runs; after the game's last win
            // the map is shown, and a person walks from it to an area before the next duel.
            if (FormOf<AreaForm>().Visible()) FormOf<AreaForm>().Hide();
            if (FormOf<GameMapForm>().Visible()) FormOf<GameMapForm>().Hide();
            // The credits of the game's last win are closed before the next duel of a series.
            if (FormOf<CreditsForm>().Visible()) ui.Click(FormOf<CreditsForm>().CloseButton);
            line += " | BattleForm shown";
            ui.RunCommand([&] { BoardForm().Show(); });
            if (opt.lifePoints > 0 && Running()) {
                Duel().PlayerLP = Duel().OppLP = opt.lifePoints;
                ShowLifePoints();
            }
        } else {
            const std::vector<Action> actions = ActionsNow();
            if (checkTrace) NoteOffered(actions);
            a = Choose(actions);
            t0 = Now();
            const bool rewardOpen = FormOf<WinCardForm>().Loaded();
            Perform(a);
            if (rewardOpen && !FormOf<WinCardForm>().Loaded()) {
                ++rewardsTaken;
                if (decided) ++rewardsTakenAfterDecided;
            }
            NoteViewers();
        }
        if (computerStart >= 0) CloseComputerTurn();
        if (opt.stopwatch) summary.clickSeconds.push_back(Now() - t0 - computerInStep);
        if (wasRunning) NoteLifePoints();
        EndStep();
        if (wasRunning && Running()) {
            Tally(zonesBefore, ViewZones());
            NoteCodesInPlay();
        }
        if (Running()) turnsPlayed = TurnKey() / 1000 + TurnKey() % 1000;
        if (!decided && Duel().DuelStarted != 0 && DuelIsOver()) decided = true;
        if (!decided) CheckBounds(a, phaseBefore, keyBefore);
        if (decided && ++stepsAfterDuel > opt.maxStepsAfterDuel) {
            // Name what stays up, the last one on top: a window the duel left open is the fault.
            std::string shown;
            for (Form* f : ui.VisibleForms())
                shown += " " + f->Name() + (f->IsModal() ? " (modal)" : "");
            throw SelfPlayFault("the windows after the duel cannot be left; shown:" + shown);
        }
        if (!opt.checkInvariants) {
            if (decided && !booked) CheckDecided();  // the outcome is wanted all the same
            return;
        }
        CheckAlways();
        if (Running()) CheckRunningBoard();
        if (opt.checkMeaning && Running()) CheckMeaning();
        if (decided) CheckDecided();
    }

    DuelOutcome Play(uint64_t s) {
        seed = s;
        step = stepsInTurn = refusedDone = stepsAfterDuel = 0;
        turnKey = -1;
        decided = booked = endingWin = false;
        result = 0;
        ending.clear();
        endingNote.clear();
        endBox.clear();
        closing = {};
        recent.clear();
        hash = 0xcbf29ce484222325ULL;
        computerStart = -1;
        turnsPlayed = 0;
        magicTries = 0;
        magicTurn = -1;
        triedCards.clear();
        skilledTry = 0;
        refusedTries.clear();
        skilledTries.clear();
        modeChanged.clear();
        wantedMenuItem.clear();
        viewersSeen.clear();
        viewersLeftOpen.clear();
        rewardsTaken = rewardsTakenAfterDecided = 0;
        walkOnReward.reset();
        skilled =
            opt.skilledShare > 0 &&
            Dice(seed ^ 0x5deece66dULL).Chance(opt.skilledShare);  // apart from the play's dice
        for (auto& codes : inPlay) codes.assign(kLastEffectCode + 2, 0);
        DuelOutcome out;
        out.seed = seed;
        out.skilled = skilled;
        Arms();  // built before the arms are counted: building it looks every row up
        CardsByCode();
        SetFxArmListener([this](int side, int code, bool walked) {
            if (!opt.hearArms || (side != kPlayer && side != kOpponent)) return;
            if (walked && !CodeStands(side, code)) return;
            ++summary.armsReached[side - 1][code];
            SeeCode(code);
        });
        SetFxReachListener([this](FxReach where, int code) {
            SeeCode(code);
            switch (where) {
                case FxReach::kPlayEffect:
                    ++summary.playEffectsByCode[code];
                    break;
                case FxReach::kMonsterEffect:
                    ++summary.monsterEffectsByCode[code];
                    break;
                case FxReach::kMonsterResolution:
                    ++summary.monsterResolutionsByCode[code];
                    break;
                case FxReach::kComputerSummon:
                    ++summary.computerSummonsByCode[code];
                    ++summary.armsReached[1][code];
                    break;
            }
        });
        struct Unlisten {
            ~Unlisten() {
                SetFxReachListener(nullptr);
                SetFxArmListener(nullptr);
            }
        } unlisten;
        try {
            SetUpDuel();
            for (;;) {
                PlayStep();
                if (decided && booked && AfterDuelDone()) break;
            }
            LeaveGameWithWindowsOpen();
        } catch (const std::exception& e) {
            out.ok = false;
            out.failure = Report(e.what());
            if (checkTrace) checkTrace->push_back(line + " | failed: " + e.what());
        } catch (const platform::ProgramEnded&) {
            out.ok = false;
            out.failure = Report("the program ended");
            if (checkTrace) checkTrace->push_back(line + " | failed: the program ended");
        }
        Watchdog::Get().EndStep();
        out.result = result;
        out.ending = ending;
        out.endingNote = endingNote;
        out.turns = turnsPlayed;
        out.steps = step;
        out.logHash = hash;
        ++summary.duels;
        if (!out.ok) ++summary.failures;
#ifdef VANTOR_FX_COUNT
        summary.armsCounted = opt.hearArms;
#endif
        for (int s = 0; s < 2; ++s)
            for (size_t code = 0; code < inPlay[s].size(); ++code)
                if (inPlay[s][code])
                    summary.codesInPlay[s].insert(
                        code == kLastEffectCode + 1 ? kUnprogrammedEffect : static_cast<int>(code));
        if (out.ok) {
            ++summary.endings[ending];
            ++summary.results[result];
            if (skilled) ++summary.skilledResults[result];
            if (result == 1 && ending == "life points" && closing.playersBattlePhase)
                ++summary.wonInBattle;
        }
        return out;
    }

    std::string Report(const std::string& what) {
        if (!line.empty() && (recent.empty() || recent.back() != line)) recent.push_back(line);
        std::string text = "self-play seed " + std::to_string(seed) + " step " +
                           std::to_string(step) + " " + Where() + ": " + what + " | last steps:";
        for (const std::string& l : recent) text += " [" + l + "]";
        text += " | replay: " + opt.replayCommand;
        if (opt.replayCommand.find(" --seed") == std::string::npos)
            text += " --seed " + std::to_string(seed);
        text += " --trace";
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        return text;
    }
};

SelfPlay::SelfPlay(SelfPlayOptions options, const std::string& programFolder)
    : impl_(std::make_unique<Impl>(std::move(options), programFolder)) {}

SelfPlay::~SelfPlay() = default;

DuelOutcome SelfPlay::PlayDuel(uint64_t seed) {
    return impl_->Play(seed);
}

const SelfPlaySummary& SelfPlay::Summary() const {
    return impl_->summary;
}

namespace {

void Merge(SelfPlaySummary& into, const SelfPlaySummary& from) {
    into.duels += from.duels;
    into.failures += from.failures;
    for (const auto& [k, n] : from.summonsByKind) into.summonsByKind[k] += n;
    into.sets += from.sets;
    into.attacks += from.attacks;
    into.playerAttacks += from.playerAttacks;
    into.magicPlays += from.magicPlays;
    for (const auto& [k, n] : from.playEffectsByCode) into.playEffectsByCode[k] += n;
    for (const auto& [k, n] : from.monsterEffectsByCode) into.monsterEffectsByCode[k] += n;
    for (const auto& [k, n] : from.monsterResolutionsByCode) into.monsterResolutionsByCode[k] += n;
    for (const auto& [k, n] : from.computerSummonsByCode) into.computerSummonsByCode[k] += n;
    for (const auto& [k, n] : from.computerPlaysByCode) into.computerPlaysByCode[k] += n;
    into.deckMagicTrapCodes.insert(from.deckMagicTrapCodes.begin(), from.deckMagicTrapCodes.end());
    for (const auto& [k, n] : from.windowsShown) into.windowsShown[k] += n;
    into.messageTexts.insert(from.messageTexts.begin(), from.messageTexts.end());
    for (const auto& [k, n] : from.endings) into.endings[k] += n;
    for (const auto& [k, n] : from.gamesLeft) into.gamesLeft[k] += n;
    for (const auto& [k, n] : from.results) into.results[k] += n;
    for (const auto& [k, n] : from.skilledResults) into.skilledResults[k] += n;
    for (int s = 0; s < 2; ++s) {
        for (const auto& [k, n] : from.armsReached[s]) into.armsReached[s][k] += n;
        into.codesInPlay[s].insert(from.codesInPlay[s].begin(), from.codesInPlay[s].end());
    }
    into.armsCounted = into.armsCounted || from.armsCounted;
    into.wonInBattle += from.wonInBattle;
    into.clickSeconds.insert(into.clickSeconds.end(), from.clickSeconds.begin(),
                             from.clickSeconds.end());
    into.computerTurnSeconds.insert(into.computerTurnSeconds.end(),
                                    from.computerTurnSeconds.begin(),
                                    from.computerTurnSeconds.end());
}

}  // namespace

std::vector<DuelOutcome> PlaySeeds(uint64_t first, int count, const SelfPlayOptions& options,
                                   SelfPlaySummary* summary) {
    std::vector<DuelOutcome> out;
    for (int i = 0; i < count; ++i) {
        SelfPlay play(options);
        out.push_back(play.PlayDuel(first + static_cast<uint64_t>(i)));
        if (summary) Merge(*summary, play.Summary());
    }
    return out;
}

namespace {

// Where a duel of a series began: its seed, what the game carries from one duel to the next on
// purpose (the player's profile and collection, the world the player stands in, the settings),
// and the trace it played.
struct SeriesStart {
    int duel = 0;  // 1 for the series' first
    uint64_t seed = 0;
    PlayerProfile profile;
    CollectionState collection;
    WorldState world;
    Settings settings;
    std::vector<std::string> trace;
    // The reward window left open into the duel, and the candidate it shows.
    bool rewardOpen = false;
    int rewardShown = 1;
};

std::string Bracketed(const std::vector<std::string>& trace, size_t at) {
    return at < trace.size() ? "[" + trace[at] + "]" : "[the duel has ended]";
}

}  // namespace

std::vector<DuelOutcome> PlaySeries(uint64_t seed, int duels, const SelfPlayOptions& options,
                                    SelfPlaySummary* summary) {
    std::vector<DuelOutcome> out;
    SelfPlayOptions o = options;
    o.replayCommand = options.replayCommand + " --seed " + std::to_string(seed) + " --series " +
                      std::to_string(duels) + (options.seriesCheck ? " --series-check" : "");
    std::vector<SeriesStart> starts;
    {
        SelfPlay play(o);
        SelfPlay::Impl& in = *play.impl_;
        Dice seeds(seed);
        for (int i = 0; i < duels; ++i) {
            // The first duel plays the seed itself, so that a series of one replays a seed.
            const uint64_t s = i == 0 ? seed : seeds.Next() % 1000000000ULL;
            if (i > 0 && o.betweenDuels) o.betweenDuels(i + 1);
            // The first duel began in a fresh game: it is its own replay.
            if (o.seriesCheck && i > 0) {
                const Game& g = *in.g;
                starts.push_back({i + 1, s, g.profile, g.collection, g.world, g.settings, {}});
                const WinCardForm& reward = FormOf<WinCardForm>();
                starts.back().rewardOpen = reward.Visible();
                starts.back().rewardShown = reward.CandidateShown;
                in.checkTrace = &starts.back().trace;
            }
            out.push_back(play.PlayDuel(s));
            in.checkTrace = nullptr;
            if (!out.back().ok) break;
        }
        if (summary) Merge(*summary, play.Summary());
    }
    // Each duel again in a fresh game from where it began.
    for (SeriesStart& start : starts) {
        SelfPlayOptions fresh = o;
        fresh.betweenDuels = nullptr;
        if (fresh.trace)
            *fresh.trace << "series check: duel " << start.duel << " (seed " << start.seed
                         << ") again in a fresh game\n";
        SelfPlay play(fresh);
        SelfPlay::Impl& in = *play.impl_;
        in.g->profile = start.profile;
        in.g->collection = start.collection;
        in.g->world = start.world;
        in.g->settings = start.settings;
        in.startCarried = true;
        if (start.rewardOpen) {
            WinCardForm& reward = FormOf<WinCardForm>();
            reward.Show();
            for (int i = 0; i < 5 && reward.CandidateShown != start.rewardShown; ++i)
                in.ui.Click(reward.RightButton);
        }
        std::vector<std::string> trace;
        in.checkTrace = &trace;
        play.PlayDuel(start.seed);
        in.checkTrace = nullptr;
        size_t at = 0;
        while (at < trace.size() && at < start.trace.size() && trace[at] == start.trace[at]) ++at;
        if (at == trace.size() && at == start.trace.size()) continue;
        DuelOutcome& result = out[static_cast<size_t>(start.duel - 1)];
        const std::string difference =
            "duel " + std::to_string(start.duel) + " of the series, played again from its own " +
            "starting point in a fresh game, differs at step " + std::to_string(at + 1) +
            ": in the series " + Bracketed(start.trace, at) + ", in a fresh game " +
            Bracketed(trace, at);
        if (!result.ok) {
            result.failure += " | the series check: " + difference;
            continue;
        }
        result.ok = false;
        result.failure = "self-play seed " + std::to_string(start.seed) +
                         " series check: " + difference + " | replay: " + o.replayCommand +
                         " --trace";
        if (summary) ++summary->failures;
    }
    return out;
}

}  // namespace vantor::testing
