#pragma once
// A duel board laid out by hand for the rules tests: card records written on the spot, zones
// filled from them the way the game fills them, piles set directly, and the boxes the call
// showed read back. Members are public so that the lambdas of a table of cases can use them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "board/piles.h"
#include "board/zones.h"
#include "platform/random.h"
#include "state/game.h"
#include "support/case_table.h"
#include "support/duel_invariants.h"
#include "support/game_test.h"

namespace vantor::testing {

// A card record by its fields; name what matters with designated initializers.
struct CardDef {
    int cls = kClassMonster;
    int effect = 0;
    int atk = 0;
    int def = 0;
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    std::string name{};  // "Card <number>" when empty
    std::string text1{};
    int subType = 0;
    int mainType = 0;
    int level = 4;
    int subKind = 0;
};

// Who owns the card in a zone of `side`, as MonsterPlacing::owned words it.
template <class Slot>
int Owned(Side side, const Slot& z) {
    if (OwnerOf(side, z) == side) return 1;
    return TakenUntilEndOfTurn(z.Id) ? -1 : 0;
}
// Makes the card in a zone of `side` owned that way.
template <class Slot>
Slot& SetOwned(Side side, Slot& z, int owned) {
    HandOver(z.Id, owned == 1 ? side : OtherSide(side));
    if (owned == -1) TakeUntilEndOfTurn(z.Id);
    return z;
}

// How a card lies in a monster zone.
struct MonsterPlacing {
    int position = 0;  // 0 attack, 1 defence
    int faceDown = 0;
    // Who owns the card: 1 the zone's side, 0 the other side, -1 the other side, taken over
    // until the end of this turn.
    int owned = 1;
    int turnsInPlay = 0;
};

// How a card lies in a Magic/Trap zone; by default it has been in play since the last turn.
struct MagicTrapPlacing {
    int faceDown = 0;
    int owned = 1;  // 1 the zone's side owns it, 0 the other side
    int target = 0;
    int turnsInPlay = 1;
};

class BoardTest : public GameTest {
public:
    using GameTest::g;
    using GameTest::ui;

    DuelState& d = g.duel;
    DuelState& Duel() { return g.duel; }

    // Card records.
    // A fresh record with these fields; everything else keeps a new record's defaults. (A
    // template only because a braced list cannot name its type: it then means a CardDef.)
    template <class Name>
    CardRecord& Define(int number, const Name& name, int cardClass = kClassMonster, int subKind = 0,
                       int effectCode = 0) {
        return DefineFresh(number, name, cardClass, subKind, effectCode);
    }
    // Writes the fields of `def` over the record; returns the number.
    int Define(int number, const CardDef& def);
    // A fresh Normal Monster record (1000 attack, Level 4), for cards that only lie in piles.
    CardRecord& DefinePlain(int number, const std::string& name = "", int code = 0, Params p = {});
    // n such records numbered from `first`, for a pile.
    std::vector<int> DefinePlainCards(int first, int n);

    // Zones. The slot is emptied and filled from the card's record, as the game places cards.
    MonsterSlot& PutMonster(int side, int slot, int card, MonsterPlacing how = {});
    MagicTrapSlot& PutMagicTrap(int side, int slot, int card, MagicTrapPlacing how = {});
    // Writes a fresh Effect Monster record for `number` (1000 attack, Level 4) and places it.
    MonsterSlot& PutNewMonster(int side, int slot, int number, int code, Params p = {},
                               int faceDown = 0);
    // Writes a fresh Magic/Trap record for `number` and places it.
    MagicTrapSlot& PutNewMagicTrap(int side, int slot, int number, int code, Params p = {},
                                   int cardClass = kClassTrap, int subKind = 8, int faceDown = 0,
                                   int target = 0);
    // The monster zone of `side` holding `card`, 0 when none does.
    static int SlotOf(int side, int card);

    // Piles hold exactly the given cards, bottom first.
    void SetPile(const PileRef& pile, const std::vector<int>& cards);
    void SetHand(int side, const std::vector<int>& cards) { SetPile(HandPile(side), cards); }
    void SetDeck(int side, const std::vector<int>& cards) { SetPile(DeckPile(side), cards); }
    void SetCemetery(int side, const std::vector<int>& cards) {
        SetPile(CemeteryPile(side), cards);
    }
    void SetRemoved(int side, const std::vector<int>& cards) { SetPile(RemovedPile(side), cards); }
    static std::vector<int> Cards(const PileRef& pile);
    static int Top(const PileRef& pile) { return pile.Count() > 0 ? pile[pile.Count()] : 0; }

    // A fresh duel state and no boxes, for the next case of a table.
    void ClearBoard();

    // Boxes shown so far.
    std::vector<std::string> Texts() const { return ui.BoxTexts(); }
    std::vector<std::string> Titles() const;
    // The first box with this text, or nullptr.
    const platform::MessageBoxRecord* Box(const std::string& text) const;
    int CountBoxes(const std::string& text) const;
    // The position of the first box with the text at or after `from`; -1 when none.
    int BoxIndex(const std::string& text, int from = 0) const;
    // "text | title" of every box shown since the last call.
    std::vector<std::string> TakeBoxes();
    // Answers for the next Yes/No questions.
    void Yes(int n = 1);
    void No(int n = 1);

    // Chance. Sets the clock so that the generator, reseeded from it at the next toss or roll,
    // draws what `wanted` accepts (it is handed a generator seeded that way).
    void ClockForDraws(const std::function<bool(platform::Random&)>& wanted);
    // The generator's next die rolls are these (1-6).
    void NextRolls(const std::vector<int>& rolls);
    // The next coin tosses are these (true heads).
    void NextTosses(const std::vector<bool>& tosses);

    // Notes the cards in the duel; ExpectNoCardLost then checks they are all still there and
    // every pile is sound.
    void Note() {
        noted_ = CardsInDuel();
        notedIds_ = NoteIds();
    }
    void ExpectNoCardLost() const;

    // Runs one case of a table through `call` (EndTurn, StandbyEffects, ...) on a clear board.
    template <class Fixture>
    void RunCase(const BoxCase<Fixture>& c, void (*call)(int)) {
        SCOPED_TRACE(c.name);
        Fixture& self = static_cast<Fixture&>(*this);
        ClearBoard();
        c.arrange(self);
        // A call that decides the duel ends there, as a person's command would.
        ui.RunCommand([&] { call(c.side); });
        Boxes got;
        for (const auto& b : ui.Boxes) got.emplace_back(b.Text, b.Title);
        EXPECT_EQ(got, c.boxes);
        if (c.check) c.check(self);
    }

    // The board each case of RunArmCases starts from; a fixture whose arms run in a given turn
    // or phase sets it up here.
    virtual void NewCaseBoard() { ClearBoard(); }

    // Runs each case through `call` (a procedure taking nothing or the case's side): a new
    // case board, the arrangement, the answers, the call. Then the boxes shown must be exactly
    // the case's, no card may be lost or made beyond the case's `made`, every pile must be
    // sound and no effect may be left armed; the case's own check comes last.
    template <class Fixture, class Call>
    void RunArmCases(const std::vector<ArmCase<Fixture>>& cases, Call call) {
        for (const auto& c : cases) RunArmCase(c, call);
    }
    template <class Fixture, class Call>
    void RunArmCase(const ArmCase<Fixture>& c, Call call) {
        SCOPED_TRACE(c.name);
        Fixture& self = static_cast<Fixture&>(*this);
        NewCaseBoard();
        c.arrange(self);
        ui.ClearRecords();
        for (int answer : c.answers) ui.QueueAnswer(answer);
        for (const auto& f : c.forms) ui.OnModal(f.form, f.play);
        const CardTally before = CardsInDuel();
        const CardIds beforeIds = NoteIds();
        // A call that decides the duel ends there, as a person's command would.
        ui.RunCommand([&] {
            if constexpr (std::is_invocable_v<Call, int>)
                call(c.side);
            else
                call();
        });
        for (const auto& f : c.forms) ui.OnModal(f.form, nullptr);
        EXPECT_EQ(TakeBoxes(), c.boxes);
        // Identities are held to account where no card was to be made or lost: a fault in the
        // cards is told once, by the card check.
        const bool cardsKept = c.made.empty() && CardsInDuel() == before;
        ExpectBoardKept(before, c.made);
        if (cardsKept) ExpectIdsKept(beforeIds);
        if (c.check) c.check(self);
    }
    // The invariants RunArmCase holds every arm to, on the board as it is now.
    void ExpectBoardKept(const CardTally& before, const CardChanges& made) const;
    // Every card laid out gets an identity, as a duel's cards have; the identities now.
    static CardIds NoteIds();
    // No identity found twice, none lost or moved to another card since `before`.
    static void ExpectIdsKept(const CardIds& before);

private:
    CardTally noted_;
    CardIds notedIds_;
    CardRecord& DefineFresh(int number, const std::string& name, int cardClass, int subKind,
                            int effectCode);
};

// Asserts one box with exactly this text and title was shown (inside a BoardTest).
#define EXPECT_BOX(text, title)                                   \
    do {                                                          \
        const auto* box_ = Box(text);                             \
        if (!box_) {                                              \
            ADD_FAILURE() << "no box \"" << (text) << "\"";       \
        } else {                                                  \
            EXPECT_EQ(box_->Title, std::string(title)) << (text); \
        }                                                         \
    } while (0)

}  // namespace vantor::testing

namespace vantor {
using testing::Owned;
using testing::SetOwned;
}  // namespace vantor
