/*
 * Writes test boards straight into the game state instead of playing cards onto them. Records come
 * first, because the zone functions copy from g.cards; each card placed in a zone or pile then
 * receives an identity that carries its owner. Dice and coins are steered by choosing a clock
 * value, since the generator reseeds from the clock. After the call under test, the box functions
 * read what ui recorded, and the Expect functions compare card tallies and identities with those
 * noted beforehand.
 */
#include "support/board_fixture.h"

#include <map>

#include "board/card_ids.h"

namespace vantor::testing {

namespace {

void SetParams(CardRecord& r, const Params& p) {
    r.Param1 = p.p1;
    r.Param2 = p.p2;
    r.Param3 = p.p3;
    r.Param4 = p.p4;
    r.TextParam1 = p.text;
}

}  // namespace

// Replaces the whole record, so nothing from an earlier definition of the number survives.
CardRecord& BoardTest::DefineFresh(int number, const std::string& name, int cardClass, int subKind,
                                   int effectCode) {
    CardRecord r;
    r.Name = name;
    r.Class = cardClass;
    r.SubKind = subKind;
    r.EffectCode = effectCode;
    g.cards[number] = r;
    return g.cards[number];
}

// Unlike DefineFresh, this leaves fields that CardDef lacks, such as Picture, as they were.
// Returning the number lets a call stand directly as the card argument of PutMonster or
// PutMagicTrap.
int BoardTest::Define(int number, const CardDef& def) {
    CardRecord& r = g.cards[number];
    r.Name = def.name.empty() ? "Card " + std::to_string(number) : def.name;
    r.Class = def.cls;
    r.EffectCode = def.effect;
    r.Attack = def.atk;
    r.Defense = def.def;
    r.Param1 = def.p1;
    r.Param2 = def.p2;
    r.Param3 = def.p3;
    r.Param4 = def.p4;
    r.TextParam1 = def.text1;
    r.SubType = def.subType;
    r.MainType = def.mainType;
    r.Level = def.level;
    r.SubKind = def.subKind;
    return number;
}

CardRecord& BoardTest::DefinePlain(int number, const std::string& name, int code, Params p) {
    // The string argument selects the Define template, which starts a fresh record, so the
    // parameters, attack and level must be written afterwards.
    CardRecord& r = Define(number, name.empty() ? "Card " + std::to_string(number) : name,
                           kClassMonster, 0, code);
    SetParams(r, p);
    r.Attack = 1000;
    r.Level = 4;
    return r;
}

std::vector<int> BoardTest::DefinePlainCards(int first, int n) {
    std::vector<int> cards;
    for (int i = 0; i < n; ++i) {
        DefinePlain(first + i);
        cards.push_back(first + i);
    }
    return cards;
}

MonsterSlot& BoardTest::PutMonster(int side, int slot, int card, MonsterPlacing how) {
    MonsterSlot& m = MonsterAt(side, slot);
    m = MonsterSlot{};
    m.CardNumber = card;
    // Owned 0 and -1 both give the identity to the other side; -1 is then also marked as taken
    // until the end of the turn, which needs the identity to exist.
    m.Id = NewCardId(how.owned == 1 ? side : OtherSide(side));
    if (how.owned == -1) TakeUntilEndOfTurn(m.Id);
    FillSlotFromRecord(m, g.cards[card]);
    // The placing is written after the fill, so the values the caller asked for are the ones that
    // stand.
    m.Position = how.position;
    m.FaceDown = how.faceDown;
    m.TurnsInPlay = how.turnsInPlay;
    return m;
}

MagicTrapSlot& BoardTest::PutMagicTrap(int side, int slot, int card, MagicTrapPlacing how) {
    MagicTrapSlot& z = MagicTrapAt(side, slot);
    z = MagicTrapSlot{};
    z.CardNumber = card;
    // Any value but 1 means the other side owns the card; there is no temporary takeover here as
    // there is for monsters.
    z.Id = NewCardId(how.owned == 1 ? side : OtherSide(side));
    FillSlotFromRecord(z, g.cards[card]);
    z.FaceDown = how.faceDown;
    BindTo(z, side, how.target);
    z.TurnsInPlay = how.turnsInPlay;
    return z;
}

MonsterSlot& BoardTest::PutNewMonster(int side, int slot, int number, int code, Params p,
                                      int faceDown) {
    CardRecord& r = Define(number, "Card " + std::to_string(number), kClassMonster, 1, code);
    SetParams(r, p);
    r.Attack = 1000;
    r.Level = 4;
    MonsterSlot& m = PutMonster(side, slot, number, {.faceDown = faceDown});
    // Set after placing, so the monster stands at 1000 whatever the fill worked out.
    m.CurrentAttack = 1000;
    return m;
}

MagicTrapSlot& BoardTest::PutNewMagicTrap(int side, int slot, int number, int code, Params p,
                                          int cardClass, int subKind, int faceDown, int target) {
    CardRecord& r = Define(number, "Card " + std::to_string(number), cardClass, subKind, code);
    SetParams(r, p);
    return PutMagicTrap(side, slot, number, {.faceDown = faceDown, .target = target});
}

// With two copies on the side, the lowest zone wins: copies in zones 2 and 4 give 2.
int BoardTest::SlotOf(int side, int card) {
    for (int s = 1; s <= 5; ++s)
        if (MonsterAt(side, s).CardNumber == card) return s;
    return 0;
}

void BoardTest::SetPile(const PileRef& pile, const std::vector<int>& cards) {
    // Clears up to the capacity, not just the old count, so no former card stays behind above the
    // new top.
    for (int i = 1; i <= pile.Capacity(); ++i) pile.Set(i, 0, 0);
    pile.Count() = 0;
    for (int c : cards) {
        // Cards beyond the pile's capacity are left out without a failure.
        if (pile.Full()) break;
        pile.Count() += 1;
        pile.Set(pile.Count(), c, NewCardId(pile.side()));
    }
}

std::vector<int> BoardTest::Cards(const PileRef& pile) {
    std::vector<int> v;
    for (int i = 1; i <= pile.Count(); ++i) v.push_back(pile[i]);
    return v;
}

// Tries up to 500000 clock values and keeps the first that fits. Each try needs a new probe,
// because `wanted` uses up draws. If none fits, the test is marked as failed but runs on.
void BoardTest::ClockForDraws(const std::function<bool(platform::Random&)>& wanted) {
    for (int ms = 0; ms < 500000; ++ms) {
        ui.SetClock(1167652800, ms);
        platform::Random probe;
        probe.Randomize();
        if (wanted(probe)) return;
    }
    ADD_FAILURE() << "no clock gives the wanted draws";
}

// The code under test must reseed once and then roll in this order with no other draw between.
// Each extra roll makes a match about six times rarer: three rolls fit roughly one clock in 216,
// seven one in 279936, which nears the limit of the search.
void BoardTest::NextRolls(const std::vector<int>& rolls) {
    ClockForDraws([&](platform::Random& r) {
        for (int roll : rolls)
            if (r.RandomInt(6) != roll) return false;
        return true;
    });
}

void BoardTest::NextTosses(const std::vector<bool>& tosses) {
    ClockForDraws([&](platform::Random& r) {
        // A draw of 50 is heads and 51 is tails.
        for (bool heads : tosses)
            if ((r.RandomInt(100) <= 50) != heads) return false;
        return true;
    });
}

// Compares with what Note stored, so Note has to run after the board is laid out and before the
// call.
void BoardTest::ExpectNoCardLost() const {
    EXPECT_EQ(PileProblems(), "");
    EXPECT_EQ(CardsInDuel(), noted_);
    ExpectIdsKept(notedIds_);
}

CardIds BoardTest::NoteIds() {
    IdentifyCards();
    std::string problems;
    CardIds ids = CardIds::Now(problems, true);
    // Faults in the layout itself are reported here, before the call under test can be blamed for
    // them.
    EXPECT_EQ(problems, "") << "card identities as laid out";
    return ids;
}

void BoardTest::ExpectIdsKept(const CardIds& before) {
    if (DuelIsOver()) return;
    std::string problems;
    const CardIds now = CardIds::Now(problems, false);
    problems += now.ChangesSince(before);
    EXPECT_EQ(problems, "") << "card identities";
}

// Assigning in place keeps the reference d valid. The card records in g.cards are not touched and
// carry over to the next case.
void BoardTest::ClearBoard() {
    d = DuelState{};
    d.PlayerLP = d.OppLP = 8000;
    ui.ClearRecords();
}

std::vector<std::string> BoardTest::Titles() const {
    std::vector<std::string> t;
    for (const auto& b : ui.Boxes) t.push_back(b.Title);
    return t;
}

// The pointer leads into ui.Boxes, so it must not be used once more boxes are shown or the list is
// cleared.
const platform::MessageBoxRecord* BoardTest::Box(const std::string& text) const {
    for (const auto& b : ui.Boxes)
        if (b.Text == text) return &b;
    return nullptr;
}

int BoardTest::CountBoxes(const std::string& text) const {
    int n = 0;
    for (const auto& b : ui.Boxes) n += b.Text == text;
    return n;
}

// To check order, pass the index after an earlier hit as `from`; it must not be negative, as it
// indexes the list directly.
int BoardTest::BoxIndex(const std::string& text, int from) const {
    for (int i = from; i < static_cast<int>(ui.Boxes.size()); ++i)
        if (ui.Boxes[static_cast<size_t>(i)].Text == text) return i;
    return -1;
}

std::vector<std::string> BoardTest::TakeBoxes() {
    std::vector<std::string> out;
    for (const auto& b : ui.Boxes) out.push_back(b.Text + " | " + b.Title);
    // Emptying the list also hides these boxes from Box, CountBoxes and BoxIndex, so a case's own
    // check in RunArmCase no longer finds them there.
    ui.Boxes.clear();
    return out;
}

void BoardTest::ExpectBoardKept(const CardTally& before, const CardChanges& made) const {
    // A decided duel has laid its cards out afresh for the next one: nothing left to compare.
    if (DuelIsOver()) return;
    std::string changed;
    const CardTally after = CardsInDuel();
    // Sums the net change per card; a card missing from one tally counts as 0 there. With 2 copies
    // before, 3 after and 1 declared in `made`, -2 + 3 - 1 leaves 0 and passes. Without the
    // declaration the +1 is reported as made.
    std::map<int, int> change;
    for (const auto& [card, n] : before) change[card] -= n;
    for (const auto& [card, n] : after) change[card] += n;
    for (const auto& [card, n] : made) change[card] -= n;
    for (const auto& [card, n] : change)
        if (n != 0)
            changed += " card " + std::to_string(card) + (n > 0 ? " made" : " lost") + " (" +
                       (n > 0 ? "+" : "") + std::to_string(n) + ")";
    EXPECT_EQ(changed, "") << "a card was lost or made";
    EXPECT_EQ(PileProblems(), "");
    EXPECT_EQ(d.PendingEffect.ArmedCode, 0) << "an effect is left armed";
}

// Answers are queued ahead, so call this before the code that asks.
void BoardTest::Yes(int n) {
    for (int i = 0; i < n; ++i) ui.QueueAnswer(platform::vbYes);
}

void BoardTest::No(int n) {
    for (int i = 0; i < n; ++i) ui.QueueAnswer(platform::vbNo);
}

}  // namespace vantor::testing
