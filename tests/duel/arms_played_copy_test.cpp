// The every-arm check's played-copy mover (duel/arms_check.h): every arm that plays its card out
// of a pile of its side (the hand, the Cemetery, the deck) is played with a second copy of the
// card right behind the played one, and again, in a run of its own at each box and as each
// response window opens, with the played copy itself leaving there as an answer would take it
// (discarded from the hand, sent from the deck to the Cemetery, removed from the Cemetery). The
// play goes on without its card: the second copy is another card, which nothing the play chose
// before may take, bind or spend in its place, and it ends in its pile, unless the arm's side
// plays it afresh (a box the plain run showed the card with shown again with it) or the plain run
// spent it as well (a cost its side chooses after the card left). Counted are the arms moved at
// and the runs in which the copy left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/card_ids.h"
#include "board/moves.h"
#include "duel/arms_check.h"
#include "effects/texts/display_form.h"

namespace vantor::testing {
namespace {

// The boxes and the response windows of the plain run the mover acts at, the first this many.
constexpr int kMaxBoxes = 12;
constexpr int kMaxWindows = 4;

// Differences found and not yet mended: "road: side code" and what differs.
const std::map<std::string, std::string>& KnownPlayedCopyDifferences() {
    static const std::map<std::string, std::string> known = {};
    return known;
}

class ArmsPlayedCopyTest : public ArmsCheck {
public:
    // The run's played copy, held where the road's board laid it, and its second copy's identity.
    HeldCard played;
    int secondId = 0;
    int moveAt = 0;         // the box (> 0) or the window (< 0) the copy leaves at; 0 never
    bool acted = false;     // the played copy left at moveAt
    bool replayed = false;  // after it left, the side announced the card again with it shown
    std::set<std::string> announcements;  // the texts the plain run showed the card with
    std::map<std::string, std::string> found;
    std::map<Road, int> entered, playing, movedArms, moves;

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        enterHook = [this](const Entry& e) {
            LayCopy(e);
            Enter(e);
        };
        moveHook = [this](const Entry& e, int at) { At(e, at); };
    }
    void TearDown() override {
        enterHook = nullptr;
        moveHook = nullptr;
        ArmsCheck::TearDown();
    }

    // The pile position of the played copy: in the hand the shown card for the player's plays,
    // else the first copy, as the computer plays the first it finds.
    int PlayedAt(const Entry& e, PileKind pile) const {
        const PileRef p = PileOf(e.side, pile);
        if (pile == PileKind::Hand && e.side == kPlayer) {
            const int shown = d.CurrentIndex;
            if (shown >= 1 && shown <= p.Count() && p[shown] == e.card) return shown;
        }
        for (int i = 1; i <= p.Count(); ++i)
            if (p[i] == e.card) return i;
        return 0;
    }

    // The second copy goes right behind the played one, with an identity of its own.
    void LayCopy(const Entry& e) {
        played = {};
        secondId = 0;
        if (moveAt == 0) announcements.clear();
        acted = replayed = false;
        for (const PileKind pile : {PileKind::Hand, PileKind::Cemetery, PileKind::Deck}) {
            const int at = PlayedAt(e, pile);
            if (at == 0) continue;
            const PileRef p = PileOf(e.side, pile);
            if (p.Full()) return;
            played = HoldCard({e.side, pile, at});
            p.Count() += 1;
            for (int i = p.Count(); i > at + 1; --i) p.Set(i, p[i - 1], p.Id(i - 1));
            secondId = NewCardId(e.side);
            p.Set(at + 1, e.card, secondId);
            return;
        }
    }

    void At(const Entry& e, int at) {
        const bool shown = at > 0 && !ui.Boxes.empty() && d.DisplayCard == e.card &&
                           FormOf<DisplayForm>().Visible();
        // The plain run's boxes that show the card: its announcements.
        if (moveAt == 0 && shown) announcements.insert(ui.Boxes.back().Text);
        if (acted && shown && announcements.count(ui.Boxes.back().Text)) replayed = true;
        if (at != moveAt || acted || WhereNow(played) == 0) return;
        // As an answer takes it: discarded from the hand, milled from the deck, removed from
        // the Cemetery.
        switch (played.pile) {
            case PileKind::Hand:
                acted = DiscardCard(played, e.side, Discarded::AsCost);
                break;
            case PileKind::Deck:
                acted = MoveCard(played, {e.side, Landing::Cemetery});
                break;
            default:
                acted = MoveCard(played, {e.side, Landing::Removed});
                break;
        }
    }

    // Where the second copy lies in its pile now; 0 when it left.
    int SecondNow() const {
        if (secondId == 0) return 0;
        const PileRef p = PileOf(played.side, played.pile);
        for (int i = 1; i <= p.Count(); ++i)
            if (p.Id(i) == secondId) return i;
        return 0;
    }

    // `kept`: the plain run ended with the second copy in its pile. Where the plain run spent it
    // too (a cost discarded after the card left, a second play), its side chose it afresh.
    std::string Judge(const Outcome& run, bool kept) const {
        if (!run.stopped.empty()) return "the run stops: " + run.stopped;
        if (!kept || DuelIsOver() || replayed || SecondNow() != 0) return "";
        return "the second copy " + Named(played.card) + " left its pile";
    }

    void Check(const std::vector<Road>& roads, int onlySide) {
        const auto began = std::chrono::steady_clock::now();
        ForEachEntered(roads, onlySide, [&](const Entry& e, const Outcome& plain) {
            ++entered[e.road];
            // Only an arm whose plain run took its card out of the pile plays it from there. (The
            // computer may play the second copy there too, in its turn.)
            if (played.card == 0 || WhereNow(played) != 0 || !plain.stopped.empty()) return;
            const std::string key = std::string(RoadName(e.road)) + ": " +
                                    (e.side == kPlayer ? "player " : "computer ") +
                                    std::to_string(e.code);
            ++playing[e.road];
            const bool kept = SecondNow() != 0;
            std::vector<int> ats;
            for (int b = 1; b <= std::min(plain.boxes, kMaxBoxes); ++b) ats.push_back(b);
            for (int w = 1; w <= std::min(plain.windows, kMaxWindows); ++w) ats.push_back(-w);
            bool moved = false;
            for (const int at : ats) {
                moveAt = at;
                const Outcome run = Run(e, Mover::None, 0, false);
                moveAt = 0;
                if (!acted) continue;
                moved = true;
                ++moves[e.road];
                const std::string why = Judge(run, kept);
                if (why.empty()) continue;
                std::string& row = found[key];
                const std::string where =
                    at > 0 ? "box " + std::to_string(at) : "window " + std::to_string(-at);
                if (row.find(why) == std::string::npos)
                    row += (row.empty() ? "" : " | ") + where + ": " + why;
            }
            if (moved) ++movedArms[e.road];
            CloseWindows();
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        int all = 0;
        for (Road road : roads) {
            std::cout << "  " << RoadName(road) << ": " << entered[road] << " arms entered, "
                      << playing[road] << " play their card from a pile, moved at "
                      << movedArms[road] << " of them (" << moves[road]
                      << " runs with the played copy gone)\n";
            all += movedArms[road];
        }
        std::cout << "  in " << seconds << " s\n";
        EXPECT_GT(all, 0) << "the played copy left in no run: the check saw nothing act";
        CompareWithList(found, KnownPlayedCopyDifferences(), roads, onlySide);
    }
};

// Every road: those that play no card out of a pile (the battles, the field clicks, a Set card's
// event, the turn's passes) print their arms with none moved at.
TEST_F(ArmsPlayedCopyTest, ThePlayersArms) {
    Check(AllRoads(), kPlayer);
}
TEST_F(ArmsPlayedCopyTest, TheComputersArms) {
    Check(AllRoads(), kOpponent);
}

}  // namespace
}  // namespace vantor::testing
