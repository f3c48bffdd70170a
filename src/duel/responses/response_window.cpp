// The response window: the frame every answer runs in, the player's answers, the follow-ups
// after a successful negation, and the boost that every Magic card gives effect-358 monsters.
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/answers.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace responses {

namespace {
// While a 1474 answer waits for the other side's window, no 1474 monster answers it: two such
// monsters would otherwise answer each other without end.
int g1474Depth = 0;
struct Answering1474 {
    Answering1474() { ++g1474Depth; }
    ~Answering1474() { --g1474Depth; }
};
}  // namespace

bool Can1474(int side, int zone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return g1474Depth == 0 && FaceUp(m) && m.EffectCode == 1474_fx;
}

// The effect-1474 answer of either side's monster.
void Answer1474(Side side, int zone) {
    // The answering monster is held across the other side's window: a copy that came into its
    // zone there answered nothing, and pays nothing.
    const HeldMonster answering = HoldMonster(side, zone);
    Announce(answering.card, CardTriggered(side), "Confirmation");
    {
        Answering1474 guard;
        CheckTrapResponse(OtherSide(side), kRespondToMonster, kNoSummon);
    }
    if (Duel().EffectNegated == 0) {
        Duel().EffectNegated = 1;
        if (answering.Stands()) {
            MonsterSlot& again = MonsterAt(side, answering.slot);
            again.BaseAttack -= again.Param2;
            again.BaseDefense -= again.Param2;
        }
    } else {
        Duel().EffectNegated = 0;
    }
}

}  // namespace responses

namespace {

using responses::Answer1474;
using responses::Can1474;

int& Negated() {
    return Duel().EffectNegated;
}

// A follow-up summon inside a window is no part of the play the window answers: the monster is
// placed with nothing pending, and the play's code is back once it stands.
class PlayWaitsAside {
public:
    PlayWaitsAside() : armed_(std::exchange(Duel().PendingEffect.ArmedCode, 0)) {}
    // A duel decided meanwhile has reset the play's cells: nothing is put back on it.
    ~PlayWaitsAside() {
        if (std::uncaught_exceptions() == 0) Duel().PendingEffect.ArmedCode = armed_;
    }
    PlayWaitsAside(const PlayWaitsAside&) = delete;
    PlayWaitsAside& operator=(const PlayWaitsAside&) = delete;

private:
    int armed_;
};

bool AskPlaced(int zone) {
    const int card = MagicTrapAt(kPlayer, zone).CardNumber;
    return AskYesNo(
        card, "You have a " + Card(card).Name + " placed. " + "Would you like to activate it now?");
}

// An answer's discards are its own: the discard window picks under the answer's code (0, any
// card), never under the code of the play being answered, which waits for them to end.
void PlayerDiscards(int count, int armedCode) {
    int& pending = Duel().PendingEffect.ArmedCode;
    const int answered = pending;
    for (int i = 1; i <= count && HandCount(kPlayer) > 0; ++i) {
        pending = armedCode;
        ShowDiscardFormForCost();
    }
    pending = answered;
}

int HalfOfPlayerLP() {
    return HalfToEven(Duel().PlayerLP);
}

// A counter answer of the player's card in Magic/Trap zone `zone`.
struct Counter {
    int lifeCost = 0;          // paid before the computer may answer
    int discards = 0;          // paid before the computer may answer
    int discardArmedCode = 0;  // pending code while discarding
    bool turnFaceUp = true;
    int nestedKind = 3;
    bool halfAfter = false;     // effect 187 against a monster: half the Life Points afterwards
    bool secondEffect = false;  // effect 321
};

void SecondEffect321();

void RunCounter(int zone, const Counter& c) {
    MagicTrapSlot& mt = MagicTrapAt(kPlayer, zone);
    if (c.turnFaceUp) mt.FaceDown = 0;
    // The answering card itself: the answers to it may destroy it and bring another card into
    // its zone, which is not used up with it.
    const HeldMagicTrap answer = HoldMagicTrap(kPlayer, zone);
    if (c.lifeCost != 0) PayLifeCost(kPlayer, c.lifeCost);
    if (c.discards > 0) PlayerDiscards(c.discards, c.discardArmedCode);
    CheckTrapResponse(kOpponent, c.nestedKind, 0);
    const int outcome = Negated() == 0 ? 1 : 0;
    if (outcome == 1 && c.halfAfter) PayLifeCost(kPlayer, HalfOfPlayerLP());
    if (outcome == 1 && c.secondEffect) SecondEffect321();
    if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kPlayer, zone);
    Negated() = outcome;
}

// Passes over the side's Monster zones until the player accepts one; 0 when there is none.
int PickMonster(int side, bool faceUpOnly, const std::string& question) {
    for (;;) {
        bool any = false;
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            if (!Occupied(m) || (faceUpOnly && m.FaceDown != 0)) continue;
            any = true;
            if (AskYesNo(m.CardNumber, question)) return z;
        }
        if (!any) return 0;
    }
}

void SecondEffect321() {
    if (FindFirstFaceUpMonster(kOpponent) == 0) return;
    if (!AskYesNo(0, "Would you like to use this card's second effect?")) return;
    const int zone = PickMonster(kOpponent, true, "Choose this Monster?");
    if (zone == 0) return;
    const int attack = MonsterAt(kOpponent, zone).CurrentAttack;
    DestroyMonster(kOpponent, zone);
    InflictDamage(kOpponent, attack, {.source = kPlayer});
}

void PlayerKind1(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kPlayer, z, 187_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.halfAfter = true});
        }
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kPlayer, z, 301_fx) &&
            FindFirstMonsterSlot(kPlayer) > 0 && AskPlaced(z)) {
            MagicTrapAt(kPlayer, z).FaceDown = 0;
            const HeldMagicTrap answer = HoldMagicTrap(kPlayer, z);
            // The monster chosen, not its zone: an answer in the nested window may bring
            // another into it, which is not the Sacrifice. Whether the 301 negates is still the
            // nested window's alone.
            const HeldMonster sacrifice =
                HoldMonster(kPlayer, PickMonster(kPlayer, false, "Sacrifice this monster?"));
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            const int outcome = Negated() == 0 ? 1 : 0;
            if (outcome == 1 && sacrifice.Stands()) DestroyMonster(kPlayer, sacrifice.slot);
            if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kPlayer, z);
            Negated() = outcome;
        }
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kPlayer, z, 188_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = MagicTrapAt(kPlayer, z).Param1});
        }
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kPlayer, z, 1060_fx) &&
            CountOmbrakPieces(kPlayer) >= MagicTrapAt(kPlayer, z).Param2 && AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        if (Negated() == 0 && summonKind >= 0 && ReadySetCard(kPlayer, z, 1150_fx) &&
            CountFaceUpMonstersBy(kBothSides, TypeField::SubType, Duel().SummonedSubType) > 0 &&
            Duel().PlayerLP >= MagicTrapAt(kPlayer, z).Param1 && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = MagicTrapAt(kPlayer, z).Param1});
        }
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 1033_fx) &&
            HandCount(kPlayer) >= MonsterAt(kPlayer, z).Param1 &&
            AskYesNo(MonsterAt(kPlayer, z).CardNumber,
                     "Would you like to activate this Monster's effect?")) {
            followUps = false;
            PlayerDiscards(MonsterAt(kPlayer, z).Param1, 0);
            Negated() = 1;
        }
    }
    if (summonKind != -1 || Negated() != 0) return;
    for (int z = 1; z <= 5; ++z) {
        if (Negated() == 0 && Can1474(kPlayer, z)) Answer1474(kPlayer, z);
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 1089_fx) &&
            HandCount(kPlayer) >= MagicTrapAt(kPlayer, z).Param1 &&
            AskYesNo(MagicTrapAt(kPlayer, z).CardNumber, "Would you like to activate this card?")) {
            RunCounter(z, Counter{.discards = MagicTrapAt(kPlayer, z).Param1,
                                  .discardArmedCode = 1089_fx,
                                  .turnFaceUp = false,
                                  .nestedKind = Card(MagicTrapAt(kPlayer, z).CardNumber).Class});
        }
    }
}

void PlayerKind2(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (FaceUpMagicTrap(kPlayer, z, 162_fx)) {
            Negated() = 1;
            followUps = false;
        }
        if (FaceUpMagicTrap(kOpponent, z, 162_fx)) Negated() = 1;
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 134_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = mt.Param1});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 162_fx) && AskPlaced(z)) {
            followUps = false;
            MagicTrapAt(kPlayer, z).FaceDown = 0;
            const HeldMagicTrap answer = HoldMagicTrap(kPlayer, z);
            CheckTrapResponse(kOpponent, kRespondToTrap, 0);
            if (Negated() == 0) {
                Negated() = 1;
            } else {
                if (MagicTrapZoneNow(answer) > 0) DestroyMagicTrap(kPlayer, z);
                Negated() = 0;
            }
        }
        if (FaceUpMonster(kPlayer, z, 985_fx) || FaceUpMonster(kOpponent, z, 985_fx)) {
            Negated() = 1;
            followUps = false;
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 187_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = HalfOfPlayerLP()});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 302_fx) && HandCount(kPlayer) > 0 &&
            AskPlaced(z)) {
            RunCounter(z, Counter{.discards = 1});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 321_fx) &&
            IsMagicTrapDestroyEffect(Duel().PendingEffect.ArmedCode) &&
            HandCount(kPlayer) >= mt.Param1 && AskPlaced(z)) {
            RunCounter(z, Counter{.discards = mt.Param1, .secondEffect = true});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 702_fx) &&
            CountCemeteryByClass(kPlayer, kClassMonster) >= mt.Param1 &&
            AskYesNo(mt.CardNumber, "Would you like to activate this card?")) {
            RunCounter(z, Counter{});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kPlayer, z, 1060_fx) &&
            CountOmbrakPieces(kPlayer) >= mt.Param1 && AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kPlayer, z, 1199_fx) &&
            IsFaceUpOnField(kPlayer, mt.Param1) && AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        const std::string qMonster = "Would you like to activate this Monster's effect?";
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 410_fx) && HandCount(kPlayer) >= m.Param1 &&
            AskYesNo(m.CardNumber, qMonster)) {
            followUps = false;
            PlayerDiscards(m.Param1, 0);
            Negated() = 1;
        }
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 837_fx) &&
            AskYesNo(m.CardNumber, qMonster)) {
            followUps = false;
            Negated() = 1;
        }
        if (Negated() == 0 && Occupied(m) && m.EffectCode == 676_fx &&
            AskYesNo(m.CardNumber, "Would you like to activate this card's effect?")) {
            followUps = false;
            DestroyMonsterByEffect(kPlayer, z, Cause::ByEffect);
            Negated() = 1;
        }
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 1033_fx) &&
            HandCount(kPlayer) >= m.Param1 && AskYesNo(m.CardNumber, qMonster)) {
            PlayerDiscards(m.Param1, 0);
            Negated() = 1;
        }
        if (Negated() == 0 && Can1474(kPlayer, z)) Answer1474(kPlayer, z);
    }
}

void PlayerKind3(int summonKind, bool& followUps) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (FaceUpMagicTrap(kPlayer, z, 162_fx) && mt.Param1 == 3) Negated() = 1;
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 138_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = mt.Param1});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 187_fx) && AskPlaced(z)) {
            RunCounter(z, Counter{.lifeCost = HalfOfPlayerLP()});
        }
        if (Negated() == 0 && ReadySetCard(kPlayer, z, 1088_fx) && Duel().Phase == Phase::Battle &&
            AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kPlayer, z, 1060_fx) &&
            CountOmbrakPieces(kPlayer) >= mt.Param1 && AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        if (Negated() == 0 && summonKind > 0 && ReadySetCard(kPlayer, z, 1199_fx) &&
            IsFaceUpOnField(kPlayer, mt.Param1) && AskPlaced(z)) {
            RunCounter(z, Counter{});
        }
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        const std::string qMonster = "Would you like to activate this Monster's effect?";
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 872_fx) &&
            AskYesNo(m.CardNumber, qMonster)) {
            followUps = false;
            Negated() = 1;
        }
        if (Negated() == 0 && FaceUpMonster(kPlayer, z, 1033_fx) &&
            HandCount(kPlayer) >= m.Param1 && AskYesNo(m.CardNumber, qMonster)) {
            followUps = false;
            PlayerDiscards(m.Param1, 0);
            Negated() = 1;
        }
        if (Negated() == 0 && Can1474(kPlayer, z)) Answer1474(kPlayer, z);
    }
}

// Effect 1077 in the responder's hand: summons itself after a negation.
void FollowUp1077(int responder) {
    if (CountMonsters(responder) >= 5) return;
    PileRef hand = HandPile(responder);
    for (int i = 1; i <= hand.Count(); ++i) {
        const int card = hand[i];
        if (card <= 0 || Card(card).EffectCode != 1077_fx) continue;
        const HeldCard held = HoldCard({responder, PileKind::Hand, i});
        if (responder == kPlayer) {
            if (!AskYesNo(card, "Would you like to Special Summon this card?")) continue;
        } else {
            Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        }
        const int position = ChooseDefenseMode(responder, responder == kPlayer ? 0 : card);
        {
            const PlayWaitsAside aside;
            PlaceFrom(responder, held, {.position = position, .summonKind = kSummonOther});
        }
        Negated() = 1;
        return;
    }
}

// Effect 1299 in the responder's hand: clears the own row and comes in its place.
void FollowUp1299(int responder) {
    if (CountMonsters(responder) <= 0) return;
    PileRef hand = HandPile(responder);
    for (int i = 1; i <= hand.Count(); ++i) {
        const HeldCard held = HoldCard({responder, PileKind::Hand, i});
        const int card = held.card;
        if (card <= 0 || Card(card).EffectCode != 1299_fx) continue;
        if (responder == kPlayer) {
            if (!AskYesNo(card, "Would you like to Special Summon this card?")) continue;
        } else {
            Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        }
        // Out of the hand before the row is cleared; it lands once the row has gone.
        if (!TakeOutNow(held)) return;
        int sameType = 0;
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(responder, z);
            if (!Occupied(m)) continue;
            if (m.SubType == Card(card).Param1) ++sameType;
            DestroyMonsterByEffect(responder, z, Cause::ByEffect);
        }
        // The count is the newcomer's own, for its effect on arrival only.
        int& count = Duel().Summoning.RowCleared1299;
        count = sameType;
        const int position = ChooseDefenseMode(responder, responder == kPlayer ? 0 : card);
        {
            const PlayWaitsAside aside;
            PlaceMonster(responder, card, {.position = position, .summonKind = kSummonOther});
        }
        count = 0;
        Negated() = 1;
        return;
    }
}

void FollowUp1296() {
    for (int side = 1; side <= 2; ++side) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            if (!FaceUpMonster(side, z, 1296_fx)) continue;
            Announce(m.CardNumber, MonsterTriggered(side), "Triggered Effect");
            DrawCards(side, MonsterAt(side, z).Param1);
            Negated() = 1;
        }
    }
}

int CountRemovedOfSubType(int side, int subType, int most) {
    const PileRef pile = RemovedPile(side);
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] > 0 && Card(pile[i]).SubType == subType) ++n;
    }
    return n < most ? n : most;
}

void FollowUp1297() {
    for (int z = 1; z <= 5; ++z) {
        if (!FaceUpMonster(kPlayer, z, 1297_fx)) continue;
        const MonsterSlot& m = MonsterAt(kPlayer, z);
        int n = CountRemovedOfSubType(kPlayer, m.Param2, m.Param1);
        if (n <= 0) continue;
        Announce(m.CardNumber, "Your Monster's effect is triggered!", "Triggered Effect");
        // The play this window answered keeps its code and its picks once these are made.
        int& pending = Duel().PendingEffect.ArmedCode;
        int& pick = game().effects.PickResult2;
        int& pickerSide = Duel().PickerSide;
        const int answered = pending, answeredPick = pick, answeredSide = pickerSide;
        pickerSide = kPlayer;
        pending = 1297_fx;
        pick = m.Param2;
        while (n > 0) {
            ShowRemovedPicker();
            --n;
            if (n > 0 && !AskYesNo(0, "Would you like to put another into your hand?")) n = 0;
        }
        pending = answered;
        pick = answeredPick;
        pickerSide = answeredSide;
        Negated() = 1;
    }
    for (int z = 1; z <= 5; ++z) {
        if (!FaceUpMonster(kOpponent, z, 1297_fx)) continue;
        const int card = MonsterAt(kOpponent, z).CardNumber;
        const int subType = MonsterAt(kOpponent, z).Param2;
        int n = CountRemovedOfSubType(kOpponent, subType, MonsterAt(kOpponent, z).Param1);
        if (n <= 0) continue;
        Announce(card, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
        for (; n > 0; --n) {
            Announce(card, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
            const PileRef pile = RemovedPile(kOpponent);
            int at = 0;
            for (int i = 1; i <= pile.Count() && at == 0; ++i) {
                if (pile[i] > 0 && Card(pile[i]).SubType == subType) at = i;
            }
            if (at == 0) break;
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Removed, at});
            Announce(chosen.card, "Your opponent chooses this card.", "Effect");
            MoveCard(chosen, {kOpponent, Landing::Hand});
        }
        Negated() = 1;
    }
}

void FollowUps(int responder, bool followUps) {
    if (responder != kPlayer && responder != kOpponent) return;
    if (Negated() != 1 || !followUps) return;
    FollowUp1077(responder);
    if (Negated() != 1) return;
    FollowUp1299(responder);
    if (Negated() != 1) return;
    FollowUp1296();
    FollowUp1297();
}

}  // namespace

void BoostOnMagicPlayed(int side) {
    for (int s = 1; s <= 2; ++s) {
        if (side != s && side != kBothSides) continue;
        for (int z = 1; z <= 5; ++z) {
            if (!FaceUpMonster(s, z, 358_fx)) continue;
            Announce(MonsterAt(s, z).CardNumber, MonsterTriggered(s), "Triggered Effect");
            MonsterAt(s, z).TurnAttackBonus += MonsterAt(s, z).Param2;
        }
    }
}

namespace {
ResponseWindowListener gWindowListener = nullptr;
}  // namespace

void SetResponseWindowListener(ResponseWindowListener listener) {
    gWindowListener = listener;
}

namespace {
// Windows opened by an answer inside another window: each puts back the event it found, so that
// the rest of the outer window, and the play it answers, still hear their own event. Every window
// puts back the picks of the play it interrupted: an answer that places or picks for a play of
// its own (a monster summoned in the window) would write them as if for that play.
int gWindowDepth = 0;
class WindowFrame {
public:
    WindowFrame()
        : nested_(gWindowDepth > 0),
          event_(Duel().ResponseEvent),
          code_(Duel().PendingEffect.ArmedCode),
          playSource_(Duel().PlaySource),
          zone_(Duel().CurrentMTSlot),
          pick1_(game().effects.PickResult1),
          pick2_(game().effects.PickResult2) {
        // An answer's own play ends inside the window and clears the play cells, whoever armed
        // them: a play under way as the window opens is kept to be put back.
        if (code_ != 0) interrupted_ = Duel();
        ++gWindowDepth;
    }
    ~WindowFrame() noexcept(false) {
        --gWindowDepth;
        // A duel decided in the window has reset the play's cells: nothing is put back on it.
        if (std::uncaught_exceptions() > 0) return;
        DuelState& d = Duel();
        if (nested_) d.ResponseEvent = event_;
        if (interrupted_) PutBackInterruptedPlay(*interrupted_);
        if (code_ != 0 && d.PendingEffect.ArmedCode == code_ && d.PlaySource == playSource_ &&
            d.CurrentMTSlot == zone_) {
            game().effects.PickResult1 = pick1_;
            game().effects.PickResult2 = pick2_;
        }
#if VANTOR_CHECK_CELLS
        ExpectPlayAsItWas(opened_, "A response window");
#endif
    }
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

private:
    bool nested_;
    int event_;
    int code_, playSource_, zone_;
    int pick1_, pick2_;
    std::optional<PlayCells> interrupted_;
#if VANTOR_CHECK_CELLS
    PlayCells opened_ = Duel();
#endif
};
}  // namespace

int AnswersRunning() {
    return gWindowDepth + responses::g1474Depth + responses::CompanionDestroysRunning();
}

void CheckTrapResponse(int responder, int kind, int summonKind) {
    const WindowFrame frame;
    Duel().ResponseEvent = kind;
    AddMagicCounters(responder, kind);
    if (Duel().ResponseEvent == 2) BoostOnMagicPlayed(kBothSides);
    // 325 cannot be answered: nothing negates it, whatever an earlier window left behind.
    if (Duel().PendingEffect.ArmedCode == 325_fx) {
        Negated() = 0;
        Duel().DestroyNegatedCard = -1;
        return;
    }
    Negated() = 0;
    Duel().DestroyNegatedCard = -1;
    if (gWindowListener) gWindowListener(responder, kind, summonKind);
    bool followUps = true;
    if (kind >= 1 && kind <= 3) {
        if (responder == kPlayer) {
            if (kind == 1) PlayerKind1(summonKind, followUps);
            if (kind == 2) PlayerKind2(summonKind, followUps);
            if (kind == 3) PlayerKind3(summonKind, followUps);
        } else if (responder == kOpponent) {
            ComputerAnswers(kind, summonKind, followUps);
        }
    }
    const int outcome = Negated();
    FollowUps(responder, followUps);
    // Whatever the follow-ups opened, the window's own answer stands.
    Negated() = outcome;
    RefreshBoard(Redraw::MagicTrapZones);
}

}  // namespace vantor
