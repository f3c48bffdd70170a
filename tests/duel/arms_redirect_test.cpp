// Every arm of the attack roads, of both sides, played again with the attack drawn onto another
// monster of the defender's by each redirection the defender has: the Set 234 (217) of either
// side, the player's Set 473 (137), a face-up 1529 (1068) in defence position of either side.
// Each run is held to the monster that fights:
// - the battle's record of the defender's fighter names the monster the attack was drawn onto
//   (its zone and its identity);
// - the monster first attacked, which never fought, ends as it stood when the attack left it,
//   or as the same road declared straight at the drawing monster leaves it (a bystander);
// - where nothing touched the first target before the redirection, the monster the attack was
//   drawn onto ends as that straight road leaves it: what the battle does to its fighter after
//   the redirection lands on it.
// Each test prints how many arms it moved at (the redirection taken), by redirection.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arms_check.h"
#include "duel/battle/battle.h"
#include "state/summon_kinds.h"

namespace vantor::testing {
namespace {

constexpr int kElder = 371;    // the monster the 234 names
constexpr int kMirror = 234;   // 217
constexpr int kEdict = 473;    // 137, the player's
constexpr int kWyvern = 1529;  // 1068

enum class By { Mirror, Edict, Wyvern };

struct Redirection {
    By by;
    int defender;
    const char* name;
};
const Redirection kRedirections[] = {
    {By::Mirror, kOpponent, "the computer's Set 234"},
    {By::Wyvern, kOpponent, "the computer's face-up 1529"},
    {By::Mirror, kPlayer, "the player's Set 234"},
    {By::Edict, kPlayer, "the player's Set 473"},
    {By::Wyvern, kPlayer, "the player's face-up 1529"},
};

// The box that shows the attack leaving its first target: where the first target is looked at.
bool RedirectBox(const std::string& text, By by, int defender) {
    switch (by) {
        case By::Mirror:
            return defender == kPlayer
                       ? text == "Choose this monster?"
                       : text.rfind("Your opponent chooses this Monster. (Slot", 0) == 0;
        case By::Edict:
            return text == "Change to this monster?";
        case By::Wyvern:
            return defender == kPlayer ? text == "Would you like to activate this card's effect?"
                                       : text == "Your opponent activates this card's effect!";
    }
    return false;
}

std::string Fields(const MonsterSlot& m) {
    if (m.CardNumber <= 0) return "empty";
    std::ostringstream o;
    o << m.CardNumber << "#" << m.Id << " pos " << m.Position << " down " << m.FaceDown << " atk "
      << m.CurrentAttack << "/" << m.BaseAttack << " def " << m.CurrentDefense << "/"
      << m.BaseDefense << " mod " << m.AttackModifier << "/" << m.DefenseModifier << " A "
      << m.ACounters << " counters " << m.Counters << " used " << m.EffectUsed << " cannot attack "
      << m.CannotAttack << " locked " << m.LockedBySlot;
    return o.str();
}

class ArmsRedirectTest : public ArmsCheck {
public:
    Redirection how{};
    bool straight = false;  // the attack declared at the drawing monster, with no redirection
    int first = 0;          // the zone first attacked
    int drawn = 0;          // the zone the attack is drawn onto
    int cardZone = 0;       // the redirecting Set card's Magic/Trap zone
    bool laid = false;      // the redirection's board could be laid

    void SetUp() override {
        ArmsCheck::SetUp();
        LoadCards();
        enterHook = [this](const Entry& e) { EnterRedirected(e); };
    }
    void TearDown() override {
        enterHook = nullptr;
        ArmsCheck::TearDown();
    }

    static int Attacking(const Entry& e) {
        return e.road == Road::PlayerAttacks ? kPlayer : kOpponent;
    }

    // Lays the drawing monster and the redirecting card beside the road's board, then attacks:
    // the first target, or straight at the drawing monster.
    void EnterRedirected(const Entry& e) {
        const int attacking = Attacking(e);
        const int side = how.defender;
        first = TargetZone(e, attacking);
        drawn = cardZone = 0;
        laid = false;
        if (e.board && e.board->enter) {
            Enter(e);
            return;
        }
        if (how.by == By::Edict) {
            // The player is asked about the other monsters in zone order: the first is taken.
            for (int z = 1; z <= 5 && drawn == 0; ++z)
                if (z != first && MonsterAt(side, z).CardNumber > 0) drawn = z;
        } else if (MonsterAt(side, 5).CardNumber == 0) {
            drawn = 5;
            if (how.by == By::Mirror)
                PutMonster(side, 5, kElder, {.turnsInPlay = 1});
            else
                PutMonster(side, 5, kWyvern, {.position = kDefencePosition, .turnsInPlay = 1});
        }
        if (how.by != By::Wyvern && !straight)
            for (int z = 5; z >= 1 && cardZone == 0; --z)
                if (MagicTrapAt(side, z).CardNumber == 0) cardZone = z;
        if (drawn == 0 || first == drawn || MonsterAt(side, first).CardNumber == 0 ||
            (how.by != By::Wyvern && !straight && cardZone == 0))
            return;
        if (cardZone != 0)
            PutMagicTrap(side, cardZone, how.by == By::Mirror ? kMirror : kEdict, {.faceDown = 1});
        IdentifyCards();
        laid = true;
        const int target = straight ? drawn : first;
        const int attacker = AttackerZone(e, attacking);
        if (attacking == kPlayer)
            PlayerMonsterAttack(attacker, {.slot = target});
        else
            OpponentMonsterAttack(attacker, target, 0);
    }

    static const MonsterSlot& AtEnd(const Outcome& o, int side, int zone) {
        return (side == kPlayer ? o.atEnd.PlayerMonsters : o.atEnd.OppMonsters)[zone];
    }

    // Whether something before the redirection read the first target: the boxes shown before the
    // redirecting card's own differ from those the straight attack shows (an answer to the
    // declaration that names the target, a draw it sets off).
    bool ActedBeforeRedirection(const Outcome& moved, const Outcome& plain, int box) const {
        const std::string name =
            how.by == By::Wyvern ? "" : CardName(how.by == By::Mirror ? kMirror : kEdict);
        int until = box;
        for (int i = 0; i < box; ++i)
            if (!name.empty() && moved.boxTexts[i].find(name) != std::string::npos) {
                until = i;
                break;
            }
        if (static_cast<int>(plain.boxTexts.size()) < until) return true;
        for (int i = 0; i < until; ++i)
            if (moved.boxTexts[i] != plain.boxTexts[i]) return true;
        return false;
    }

    void Check(Road road) {
        std::map<std::string, int> movedAt, ran;
        std::vector<std::string> findings;
        for (const Redirection& r : kRedirections) {
            const int attacking = road == Road::PlayerAttacks ? kPlayer : kOpponent;
            if (r.defender == attacking) continue;
            how = r;
            straight = false;
            // The entering runs are the redirected ones: the hook lays the redirection.
            ForEachEntered({road}, 0, [&](const Entry& e, const Outcome& moved) {
                if (e.board && e.board->enter) return;  // a road of its own declares elsewhere
                // A redirection of its own draws the attack on again: each is run here already.
                if (e.code == 217_fx || e.code == 137_fx || e.code == 1068_fx) return;
                if (!laid) return;
                ++ran[r.name];
                int box = -1;
                for (size_t i = 0; i < moved.boxTexts.size() && box < 0; ++i)
                    if (RedirectBox(moved.boxTexts[i], r.by, r.defender)) box = static_cast<int>(i);
                const HeldMonster fighter = r.defender == kPlayer ? moved.atEnd.Battle.PlayerFighter
                                                                  : moved.atEnd.Battle.OppFighter;
                // The redirection taken: the attack went on to the drawing monster, the battle's
                // record naming that monster itself.
                int drawnId = 0;
                if (box >= 0)
                    for (const Standing& s : moved.standingAtBox[box])
                        if (s.side == r.defender && s.zone == drawn) drawnId = s.as.Id;
                if (box < 0 || fighter.slot != drawn || fighter.id != drawnId) {
                    if (box >= 0)
                        findings.push_back(std::string(r.name) + ", " + RoadName(road) + ": " +
                                           SideName(e.side) + " " + std::to_string(e.code) +
                                           ": the battle's fighter is not the monster the attack "
                                           "was drawn onto");
                    return;
                }
                ++movedAt[r.name];
                const int firstId = [&] {
                    for (const Standing& s : moved.standingAtBox[box])
                        if (s.side == r.defender && s.zone == first) return s.as.Id;
                    return 0;
                }();
                std::string atRedirect = "empty", atStart = "empty";
                for (const Standing& s : moved.standingAtBox[box])
                    if (s.side == r.defender && s.zone == first) atRedirect = Fields(s.as);
                if (!moved.standingAtBox.empty())
                    for (const Standing& s : moved.standingAtBox.front())
                        if (s.side == r.defender && s.zone == first) atStart = Fields(s.as);
                const MonsterSlot& endFirst = AtEnd(moved, r.defender, first);
                const std::string firstEnd =
                    endFirst.Id == firstId ? Fields(endFirst) : std::string("gone");
                straight = true;
                const Outcome plain = Run(e, Mover::None, 0, false);
                straight = false;
                if (!plain.stopped.empty()) return;
                const MonsterSlot& plainFirst = AtEnd(plain, r.defender, first);
                const std::string firstPlain =
                    plainFirst.CardNumber > 0 ? Fields(plainFirst) : std::string("gone");
                std::string why;
                // The first target as the attack left it, or as a bystander of the straight road.
                const auto bare = [](const std::string& f) {
                    const size_t hash = f.find('#');
                    if (hash == std::string::npos) return f;
                    return f.substr(0, hash) + f.substr(f.find(' ', hash));
                };
                if (firstEnd != atRedirect && bare(firstEnd) != bare(firstPlain))
                    why = "the first target, which never fought, went from [" + atRedirect +
                          "] to [" + firstEnd + "]; the straight attack leaves it [" + firstPlain +
                          "]";
                // The monster the attack was drawn onto fought, as it fights the straight attack.
                const MonsterSlot& endDrawn = AtEnd(moved, r.defender, drawn);
                const MonsterSlot& plainDrawn = AtEnd(plain, r.defender, drawn);
                const std::string drawnEnd =
                    endDrawn.CardNumber > 0 ? bare(Fields(endDrawn)) : std::string("gone");
                const std::string drawnPlain =
                    plainDrawn.CardNumber > 0 ? bare(Fields(plainDrawn)) : std::string("gone");
                if (why.empty() && atRedirect == atStart && drawnEnd != drawnPlain &&
                    !ActedBeforeRedirection(moved, plain, box))
                    why = "the monster the attack was drawn onto ends [" + drawnEnd +
                          "]; the straight attack leaves it [" + drawnPlain + "]";
                if (!why.empty())
                    findings.push_back(std::string(r.name) + ", " + RoadName(road) + ": " +
                                       SideName(e.side) + " " + std::to_string(e.code) + ": " +
                                       why);
            });
        }
        for (const auto& [name, n] : ran)
            std::cout << RoadName(road) << ", " << name << ": moved at " << movedAt[name] << " of "
                      << n << " arms\n";
        for (const std::string& f : findings) ADD_FAILURE() << f;
        int total = 0;
        for (const auto& [name, n] : movedAt) total += n;
        EXPECT_GT(total, 0) << "no arm was moved at";
    }
    static std::string SideName(int side) { return side == kPlayer ? "player" : "computer"; }
};

TEST_F(ArmsRedirectTest, ThePlayersAttackFightsTheMonsterTheAttackWasDrawnOnto) {
    Check(Road::PlayerAttacks);
}
TEST_F(ArmsRedirectTest, TheComputersAttackFightsTheMonsterTheAttackWasDrawnOnto) {
    Check(Road::ComputerAttacks);
}

}  // namespace
}  // namespace vantor::testing
