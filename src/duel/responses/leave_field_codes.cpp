// The leave-field effects of destroyed monsters, by the destroyed card's printed code, the
// player's row and the computer's side by side. The player is asked where a row offers a
// choice; the computer uses every effect whose condition holds and says so.
#include <algorithm>
#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/field/field_actions.h"
#include "duel/responses/leave_field_walks.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"

namespace vantor::responses {

namespace {

const CardRecord& Rec(const LeaveFieldCall& c) {
    return Card(c.gone.card);
}
int P1(const LeaveFieldCall& c) {
    return Rec(c).Param1;
}
int P2(const LeaveFieldCall& c) {
    return Rec(c).Param2;
}
bool ByBattle(const LeaveFieldCall& c) {
    return c.gone.byBattle == 1;
}
int Owner(const LeaveFieldCall& c) {
    return c.gone.owned ? c.side : OtherSide(c.side);
}
void Say(const LeaveFieldCall& c, const std::string& text, const std::string& title) {
    Announce(c.gone.card, text, title);
}
void Record(Pair& record, int card) {
    record[1] += 1;
    record[2] = card;
}
// A Special Summon of the card for the side: face-up, not counted as the turn's summon. Skipped
// when the side's zones are full.
void Summon(int side, int card, int position) {
    if (CountMonsters(side) >= 5) return;
    PlaceMonster(side, card, {.position = position});
}
int AskedPosition(int side, int card) {
    return ChooseDefenseMode(side, side == 1 ? 0 : card);
}
void RunMonsterEffect(const LeaveFieldCall& c, int side) {
    MonsterEffect(side, Rec(c).EffectCode, c.gone.card, 0, c.gone.card);
}
void Resolve(int side, int targetSide, const LeaveFieldCall& c, int choice1) {
    ResolveMonsterEffect(side, c.gone.card, {.targetSide = targetSide, .choice1 = choice1});
}
// Life Points written directly, within the range the damage routine keeps.
void LowerDirectly(int side, int amount) {
    int& lp = LifePoints(side);
    const long long result = static_cast<long long>(lp) - amount;
    lp = result < -32000 ? -32000 : (result > 32767 ? 32767 : static_cast<int>(result));
    ShowLifePoints();
}

int FirstIn(const PileRef& pile, const std::function<bool(int)>& test);
void TakeOutOfDeck(int side, int at, int card);
bool IsMonster(int card);
void TakeOutOfCemetery(int side, int at, int card);

// --- Both sides --------------------------------------------------------------------------------

void Owners(LeaveFieldCall& c) {
    RunMonsterEffect(c, Owner(c));
}
void OwnersByBattle(LeaveFieldCall& c) {
    if (ByBattle(c)) RunMonsterEffect(c, Owner(c));
}

// --- The player's monsters ---------------------------------------------------------------------

void PlayerHalf(LeaveFieldCall& c) {
    Announce(0, "You lose half of your Life Points!", "Ability Activation");
    PayLifeCost(kPlayer, HalfToEven(Duel().PlayerLP));
}
void PlayerGain(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Announce(0, "You gain " + std::to_string(P1(c)) + " Life Points!", "Ability Activation");
    GainLifePoints(kPlayer, P1(c));
}
void PlayerEndsTheirBattle(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is activated!", "Effect");
    Duel().OppPhase = 5;
}
void PlayerLosesDirectly(LeaveFieldCall& c) {
    Say(c, "Your Monster's effect is activated!", "Effect");
    LowerDirectly(1, P2(c));
}
void PlayerReviveA(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && Duel().ActingSide == 2)
        Record(Duel().PlayerReviveA, c.gone.card);
}
void PlayerMonsterEffect(LeaveFieldCall& c) {
    RunMonsterEffect(c, 1);
}
void PlayerReviveB(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && !c.gone.faceDown && Duel().ActingSide == 2)
        Record(Duel().PlayerReviveB, c.gone.card);
}
void PlayerBurnsSelf(LeaveFieldCall& c) {
    Say(c, "Your card's effect is activated!", "Effect");
    InflictDamage(kPlayer, P2(c), {.source = kPlayer});
}
void PlayerBurnsSelfTriggered(LeaveFieldCall& c) {
    Say(c, "Your Monster's Effect is triggered!", "Triggered Effect");
    InflictDamage(kPlayer, P2(c), {.source = kPlayer});
}
void PlayerTokens(LeaveFieldCall& c) {
    Say(c, "Your Monster's effect is activated!", "Effect");
    for (int i = 0; i < P1(c) && CountMonsters(1) < 5; ++i) {
        ShowCard(P2(c));
        Summon(1, P2(c), AskedPosition(1, P2(c)));
        ShowCard(0);
    }
}
void PlayerTokensByBattle(LeaveFieldCall& c) {
    if (ByBattle(c) && CountMonsters(1) < 4) PlayerTokens(c);
}
void PlayerTokensAnyCause(LeaveFieldCall& c) {
    if (CountMonsters(1) < 4) PlayerTokens(c);
}
void PlayerDrawsBySummon(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is activated!", "Effect Activation");
    DrawCards(1, c.gone.summonKind == 6 ? P2(c) : P1(c));
}
// The copies of card Param1 come back from the side's Cemetery while there is room.
void CopiesFromCemetery(int side, int wanted, int copies) {
    for (int n = copies; n > 0 && CountMonsters(side) < 5; --n) {
        const PileRef cemetery = CemeteryPile(side);
        int at = 0;
        for (int i = 1; i <= cemetery.Count() && at == 0; ++i) {
            if (cemetery[i] == wanted) at = i;
        }
        if (at == 0) return;
        ShowCard(wanted);
        Summon(side, wanted, AskedPosition(side, wanted));
        ShowCard(0);
        const int still = CemeteryPile(side)[at] == wanted ? at : FindInCemetery(side, wanted);
        if (still > 0) RemoveFromCemetery(side, still);
    }
}
void PlayerCopies(LeaveFieldCall& c) {
    const int copies = CountInCemetery(1, P1(c));
    if (CountMonsters(1) >= 5 || copies <= 0) return;
    Say(c, "Your card's effect is activated!", "Can't");
    CopiesFromCemetery(1, P1(c), copies);
}
void PlayerDraws(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    DrawCards(1, P1(c));
}
void PlayerReturnsTheBlow(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    const int slot = Duel().Battle.BattleOppSlot;
    const int attack = slot >= 1 && slot <= 5 ? MonsterAt(2, slot).CurrentAttack : 0;
    InflictDamage(kOpponent, attack, {.source = kPlayer});
}
void PlayerNoBattleDamage(LeaveFieldCall& c) {
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    Duel().NoBattleDamageA = -1;
}
void PlayerReviveC(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned) Record(Duel().PlayerReviveC, c.gone.card);
}
// Effect 962 of either side: by battle it hits both, the other side first; otherwise the side
// that does not own the card.
void BothBurn(LeaveFieldCall& c) {
    const bool playersCard = Owner(c) == 1;
    Say(c,
        playersCard ? "Your Monster's effect is triggered!"
                    : "Your opponent's Monster's effect is triggered!",
        "Triggered Effect");
    const int amount = P1(c);
    if (ByBattle(c)) {
        InflictDamage(OtherSide(c.side), amount, {.source = c.side});
        InflictDamage(c.side, amount, {.source = c.side});
    } else if (playersCard) {
        InflictDamage(kOpponent, amount, {.source = kPlayer});
    } else {
        InflictDamage(kPlayer, amount, {.source = kOpponent});
    }
}
void PlayerPaysToReturn(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || Duel().ActingSide != 2 || P1(c) >= Duel().PlayerLP) return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this card's effect?")) return;
    PayLifeCost(kPlayer, P1(c));
    Record(Duel().PlayerReviveD, c.gone.card);
}
void PlayerBurnsThem(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is triggered!", "Triggered Effect");
    InflictDamage(kOpponent, P1(c), {.source = kPlayer});
}
void PlayerBurnsSelfByAttack(LeaveFieldCall& c) {
    if (c.gone.faceDown) return;
    Say(c, "Your card's effect is activated!", "Triggered Effect");
    InflictDamage(kPlayer, Rec(c).Attack, {.source = kPlayer});
}
void PlayerFetches(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is triggered!", "Triggered Effect");
    const int at = FindInDeck(1, P1(c));
    if (at > 0) {
        const int card = DeckPile(1)[at];
        AddCardToHand(1, card, 0);
        const int still = DeckPile(1)[at] == card ? at : FindInDeck(1, card);
        if (still > 0) RemoveFromDeck(1, still, 0);
    } else {
        Announce(0, "There are no legal cards in your deck.", "Can't");
    }
    ShuffleDeck(1);
}
void PlayerAgainstType(LeaveFieldCall& c) {
    const int defender = Duel().Battle.BattleDefenderCard;
    if (!ByBattle(c) || defender <= 0 || Card(defender).MainType != P1(c)) return;
    Say(c, "Your Monster's effect is activated!", "Triggered Effect");
    Resolve(1, 2, c, 0);
}
void PlayerRaisesThree(LeaveFieldCall& c) {
    const CardRecord& r = Rec(c);
    if (CountInCemetery(1, r.Param3) < 2 || CountInCemetery(1, r.Param4) < 1 ||
        CountMonsters(1) + 3 > 5)
        return;
    if (AskYesNo(c.gone.card, "You would like you activate this card's effect?")) {
        Resolve(1, 0, c, 0);
    }
}
void PlayerDrawsEither(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    if (c.gone.owned) {
        if (AskYesNo(c.gone.card, "Would you like to activate this card's effect?"))
            DrawCards(1, P2(c));
    } else if (DeckPile(2).Count() > P2(c) + 1) {
        Say(c, "Your opponent activates this card's effect!", "Triggered Effect");
        DrawCards(2, P2(c));
    }
}
void PlayerCallsCopies(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || CountMonsters(1) + P1(c) > 5) return;
    Say(c, "Your card's effect is triggered!", "Triggered Effect");
    Resolve(1, 1, c, 0);
}
void PlayerDrawsTriggered(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is triggered!", "Triggered Effect");
    DrawCards(1, P2(c));
}
void PlayerMarksTarget(LeaveFieldCall& c) {
    const int target = Duel().Battle.BattleTargetSlot;
    if (target <= 0) return;
    Say(c, "Your card's effect is triggered!", "Triggered Effect");
    Resolve(1, 0, c, target);
}
void PlayerBurnsThemByEffect(LeaveFieldCall& c) {
    if (ByBattle(c) || !c.gone.owned || Duel().ActingSide != 2) return;
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    InflictDamage(kOpponent, P2(c), {.source = kPlayer});
}
void PlayerSweepsTypes(LeaveFieldCall& c) {
    Say(c, "Your card's effect is triggered!", "Effect");
    Resolve(1, 0, c, 0);
}
void PlayerWeakensAttacker(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your monster's effect is activated!", "Effect");
    const int slot = Duel().Battle.OppAttackerSlot;
    if (slot < 1 || slot > 5 || MonsterAt(2, slot).CardNumber <= 0) return;
    MonsterAt(2, slot).BaseAttack -= P2(c);
    MonsterAt(2, slot).BaseDefense -= P2(c);
}

const char* const kNoMonsters = "There are no legal monsters left in your deck.";

// The chosen deck card is summoned for the player; the deck keeps its order unless shuffled.
void SummonFromDeck(int at, int position, bool shuffle) {
    if (at == 0) return;
    const int card = DeckPile(1)[at];
    if (position < 0) position = AskedPosition(1, card);
    Summon(1, card, position);
    TakeOutOfDeck(1, at, card);
    if (shuffle) ShuffleDeck(1);
}
void PlayerCallsByTypeAndAttack(LeaveFieldCall& c) {
    if (!ByBattle(c) ||
        !AskYesNo(c.gone.card, "Would you like to activate this monster's ability?"))
        return;
    const int type = P1(c), most = P2(c);
    SummonFromDeck(DeckCycle(
                       [type, most](int card) {
                           return Card(card).MainType == type && Card(card).Attack <= most;
                       },
                       "Summon this card to the field?", kNoMonsters),
                   0, false);
}
void PlayerCallsBySubTypeAndDefence(LeaveFieldCall& c) {
    if (!ByBattle(c) || !AskYesNo(c.gone.card, "Would you like to activate this monster's effect?"))
        return;
    const int subType = P1(c), most = P2(c);
    SummonFromDeck(DeckCycle(
                       [subType, most](int card) {
                           return Card(card).SubType == subType && Card(card).Defense <= most;
                       },
                       "Summon this card to the field?", kNoMonsters),
                   0, false);
}
void PlayerCallsBySubTypeAndAttack(LeaveFieldCall& c) {
    if (!ByBattle(c) || !AskYesNo(c.gone.card, "Would you like to activate this card's effect?"))
        return;
    const int subType = P1(c), most = P2(c);
    SummonFromDeck(DeckCycle(
                       [subType, most](int card) {
                           return Card(card).SubType == subType && Card(card).Attack <= most;
                       },
                       "Choose this card?", kNoMonsters),
                   -1, true);
}
void PlayerSearchesDeck(LeaveFieldCall& c) {
    Say(c, "Your Monster's effect is activated!", "Effect");
    const int subType = P2(c), most = Rec(c).Param3;
    const int at = DeckCycle(
        [subType, most](int card) {
            return IsMonster(card) && Card(card).SubType == subType && Card(card).Defense <= most;
        },
        "Choose this card?", kNoMonsters);
    if (at == 0) return;
    const int card = DeckPile(1)[at];
    AddCardToHand(1, card, 0);
    TakeOutOfDeck(1, at, card);
    ShuffleDeck(1);
}
// After its first effect, the topmost copy of the card itself may come from the deck.
void PlayerCopyFromDeck(LeaveFieldCall& c, int position, int faceDown) {
    if (!AskYesNo(c.gone.card, "Would you like to activate this monster's other ability?")) return;
    const int at = FirstIn(DeckPile(1), [&c](int card) { return card == c.gone.card; });
    if (at == 0 || CountMonsters(1) >= 5) {
        Announce(0, "There were none left in your deck.", "Can't");
        return;
    }
    c.gone.card =
        PlaceMonster(kPlayer, c.gone.card, {.position = position, .faceDown = faceDown != 0});
    TakeOutOfDeck(1, at, c.gone.card);
}
void PlayerBurnsAndCopies(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c,
        "Your monster's effect is activated!  It does " + std::to_string(P1(c)) +
            " damage to your opponent!",
        "Effect");
    InflictDamage(kOpponent, P1(c), {.source = kPlayer, .unpreventable = true});
    PlayerCopyFromDeck(c, 0, 0);
}
void PlayerGainsAndCopies(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c,
        "Your monster's effect is activated!  You gain " + std::to_string(P1(c)) + " Life Points!",
        "Effect");
    GainLifePoints(kPlayer, P1(c));
    PlayerCopyFromDeck(c, P2(c), P2(c));
}
// The card Param1 comes from its owner's deck, the player's side.
void PlayerFromOwnersDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const int owner = Owner(c), wanted = P1(c);
    Say(c,
        owner == 1 ? "Your Monster's effect is activated!"
                   : "Your opponent's Monster's effect is activated!",
        "Effect");
    const int at = FindInDeck(owner, wanted);
    if (at > 0 && CountMonsters(owner) < 5) {
        if (owner == 1) ShowCard(wanted);
        Summon(owner, wanted, AskedPosition(owner, wanted));
        if (owner == 1) ShowCard(0);
        TakeOutOfDeck(owner, at, wanted);
    } else {
        Announce(0, "There are no legal cards in your deck.", "Can't");
    }
    ShuffleDeck(owner);
}

void PlayerRollsForCemetery(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    const int roll = RollDie(1, 6), subType = P1(c);
    const PileRef cemetery = CemeteryPile(1);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& r = Card(cemetery[i]);
        if (cemetery[i] <= 0 || r.SubType != subType ||
            !(r.Level == roll || (roll == 6 && r.Level >= 6)))
            continue;
        const int card = cemetery[i];
        if (!AskYesNo(card, "Choose this card?")) continue;
        if (CountMonsters(1) >= 5) return;
        Summon(1, card, AskedPosition(1, card));
        TakeOutOfCemetery(1, i, card);
        return;
    }
}
// The player picks one of the computer's Magic/Trap cards, or its field card, in sweeps.
void PlayerBreaksMagicTrap(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMagicTraps(2) < 1) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    for (;;) {
        bool offered = false;
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& mt = MagicTrapAt(2, z);
            if (mt.CardNumber <= 0) continue;
            offered = true;
            if (AskYesNo(FaceUp(mt) ? mt.CardNumber : -1,
                         "Choose this card? (Slot " + std::to_string(z) + ")")) {
                DestroyMagicTrap(kOpponent, z);
                return;
            }
        }
        const FieldCardSlot& field = Duel().FieldCard;
        if (field.CardNo > 0 && field.Owner == 0) {
            offered = true;
            if (AskYesNo(field.CardNo, "Choose this card?")) {
                DestroyMagicTrap(kOpponent, 7);
                return;
            }
        }
        if (!offered) return;  // the answers took every card away
    }
}
// The player picks a monster of either side to destroy, the computer's offered first.
void PlayerDestroysAMonster(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    if (CountMonsters(1) + CountMonsters(2) == 0) {
        Announce(0, "There are no legal targets on the Field.", "Can't");
        return;
    }
    int side = 0, zone = 0;
    while (zone == 0 && CountMonsters(1) + CountMonsters(2) > 0) {
        for (int z = 1; z <= 5 && zone == 0; ++z) {
            const MonsterSlot& m = MonsterAt(2, z);
            if (m.CardNumber <= 0) continue;
            if (AskYesNo(FaceUp(m) ? m.CardNumber : -1,
                         "Destroy this Monster of your opponent's? (Monster Slot " +
                             std::to_string(z) + ")"))
                side = 2, zone = z;
        }
        for (int z = 1; z <= 5 && zone == 0; ++z) {
            const MonsterSlot& m = MonsterAt(1, z);
            if (m.CardNumber <= 0) continue;
            if (AskYesNo(FaceUp(m) ? m.CardNumber : -1,
                         "Destroy this Monster of yours? (Monster Slot " + std::to_string(z) + ")"))
                side = 1, zone = z;
        }
    }
    if (zone == 0) return;
    Duel().ActingSide = 1;
    DestroyMonster(side, zone, 0);
    Duel().ActingSide = Duel().TurnSide;
}

// --- The computer's monsters -------------------------------------------------------------------

void OppHalf(LeaveFieldCall& c) {
    Announce(0, "Your opponent loses half of his or her Life Points!", "Ability Activation");
    PayLifeCost(kOpponent, HalfToEven(Duel().OppLP));
}
void OppGain(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Announce(0, "Your opponent gains " + std::to_string(P1(c)) + " Life Points!",
             "Ability Activation");
    GainLifePoints(kOpponent, P1(c));
}
void OppMonsterEffect(LeaveFieldCall& c) {
    RunMonsterEffect(c, 2);
}
void OppBurnsSelfTriggered(LeaveFieldCall& c) {
    Say(c, "Your opponent's Monster's Effect is triggered!", "Triggered Effect");
    InflictDamage(kOpponent, P2(c), {.source = kOpponent});
}
void OppCopies(LeaveFieldCall& c) {
    const int copies = CountInCemetery(2, P1(c));
    if (copies <= 0 || CountMonsters(2) >= 5) return;
    Say(c, "Your opponent's card's effect is activated!", "Can't");
    CopiesFromCemetery(2, P1(c), copies);
}
void OppBreaksMagicTrap(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMagicTraps(1) < 1) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    for (int z = 1; z <= 5; ++z) {
        if (MagicTrapAt(1, z).CardNumber <= 0) continue;
        Announce(MagicTrapAt(1, z).CardNumber, "Your opponent chooses this card.", "Effect");
        DestroyMagicTrap(kPlayer, z);
        return;
    }
}
void OppDraws(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster effect is activated!", "Effect");
    DrawCards(2, P1(c));
}
void OppReturnsTheBlow(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int slot = Duel().Battle.BattlePlayerSlot;
    const int attack = slot >= 1 && slot <= 5 ? MonsterAt(1, slot).CurrentAttack : 0;
    InflictDamage(kPlayer, attack, {.source = kOpponent});
}
void OppNoBattleDamage(LeaveFieldCall& c) {
    Say(c, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    Duel().NoBattleDamageB = -1;
}
void OppBurnsPlayer(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is triggered!", "Triggered Effect");
    InflictDamage(kPlayer, P1(c), {.source = kOpponent});
}
void OppBurnsSelfByAttack(LeaveFieldCall& c) {
    if (c.gone.faceDown) return;
    Say(c, "Your opponent's card's effect is activated!", "Triggered Effect");
    InflictDamage(kOpponent, Rec(c).Attack, {.source = kOpponent});
}
void OppFetches(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's opponent's effect is triggered!", "Triggered Effect");
    const int at = FindInDeck(2, P1(c));
    if (at > 0) {
        const int card = DeckPile(2)[at];
        AddCardToHand(2, card, 0);
        const int still = DeckPile(2)[at] == card ? at : FindInDeck(2, card);
        if (still > 0) RemoveFromDeck(2, still, 0);
    } else {
        Announce(0, "There are no legal cards in your opponent's deck.", "Can't");
    }
    ShuffleDeck(2);
}
void OppTokens(LeaveFieldCall& c) {
    if (CountMonsters(2) >= 4) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    for (int i = 0; i < P1(c) && CountMonsters(2) < 5; ++i) {
        ShowCard(P2(c));
        Summon(2, P2(c), 1);
        ShowCard(0);
    }
}
void OppAgainstType(LeaveFieldCall& c) {
    const int attacker = Duel().Battle.BattleAttackerCard;
    if (!ByBattle(c) || attacker <= 0 || Card(attacker).MainType != P1(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Triggered Effect");
    Resolve(2, 1, c, 0);
}
void OppRaisesThree(LeaveFieldCall& c) {
    const CardRecord& r = Rec(c);
    if (CountMonsters(2) > 2 || CountInCemetery(2, r.Param3) < 2 ||
        CountInCemetery(2, r.Param4) < 1)
        return;
    Say(c, "Your opponent activates this card's effect!", "Effect");
    Resolve(2, 0, c, 0);
}
void OppDrawsEither(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    if (c.gone.owned) {
        if (DeckPile(2).Count() > P2(c) + 1) {
            Say(c, "Your opponent activates this card's effect!", "Triggered Effect");
            DrawCards(2, P2(c));
        }
    } else if (AskYesNo(c.gone.card, "Would you like to activate this card's effect?")) {
        DrawCards(1, P2(c));
    }
}
void OppCallsCopies(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || CountMonsters(2) + P1(c) > 5) return;
    Say(c, "Your opponent's card's effect is triggered!", "Triggered Effect");
    Resolve(2, 2, c, 0);
}
void OppDrawsTriggered(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is triggered!", "Triggered Effect");
    DrawCards(2, P2(c));
}
void OppMarksTarget(LeaveFieldCall& c) {
    const int saved = Duel().Battle.BattleSlotSaved;
    if (saved <= 0) return;
    Say(c, "Your opponent's card's effect is triggered!", "Triggered Effect");
    Resolve(2, 0, c, saved);
}
void OppBurnsPlayerByEffect(LeaveFieldCall& c) {
    if (ByBattle(c) || !c.gone.owned || Duel().ActingSide != 1) return;
    Say(c, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    InflictDamage(kPlayer, P2(c), {.source = kOpponent});
}
void OppSweepsTypes(LeaveFieldCall& c) {
    Say(c, "Your opponent's card's effect is triggered!", "Effect");
    Resolve(2, 0, c, 0);
}

// The first position of the pile whose card passes the test; 0 for none.
int FirstIn(const PileRef& pile, const std::function<bool(int)>& test) {
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] > 0 && test(pile[i])) return i;
    }
    return 0;
}
// Takes the card at the pile position (looked up again when the pile moved meanwhile) out.
void TakeOutOfDeck(int side, int at, int card) {
    const int still = DeckPile(side)[at] == card ? at : FindInDeck(side, card);
    if (still > 0) RemoveFromDeck(side, still, 0);
}
void TakeOutOfCemetery(int side, int at, int card) {
    const int still = CemeteryPile(side)[at] == card ? at : FindInCemetery(side, card);
    if (still > 0) RemoveFromCemetery(side, still);
}
bool IsMonster(int card) {
    return Card(card).Class == kClassMonster;
}

// A side summons a monster of exactly the card's Level from its hand: the player picks in one
// walk, the computer takes the first.
void HandSummonFor(int side, int level) {
    const auto legal = [side, level](int card) {
        return IsMonster(card) && Card(card).Level == level && CanSpecialSummon(side, card);
    };
    if (side == 2) {
        const int at = FirstIn(HandPile(2), legal);
        if (at == 0 || CountMonsters(2) >= 5) return;
        const int card = HandPile(2)[at];
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        Summon(2, card, ChooseDefenseMode(2, card));
        const int still = FindInHand(2, card);
        if (still > 0) RemoveFromHand(2, still, 0);
        return;
    }
    const PileRef hand = HandPile(1);
    for (int i = 1; i <= hand.Count() && CountMonsters(1) < 5; ++i) {
        const int card = hand[i];
        if (card <= 0 || !legal(card) ||
            !AskYesNo(card, "Special Summon this card?", "Confirmation"))
            continue;
        Summon(1, card, AskedPosition(1, card));
        const int still = FindInHand(1, card);
        if (still > 0) RemoveFromHand(1, still, 0);
        return;
    }
}
// Both sides summon from the hand, the destroyed monster's side first.
void OppHandSummons(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    HandSummonFor(2, P1(c));
    HandSummonFor(1, P1(c));
}
void PlayerHandSummons(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    HandSummonFor(1, P1(c));
    HandSummonFor(2, P1(c));
}
// The card Param1 comes from its owner's deck.
void OppFromOwnersDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const int owner = Owner(c), wanted = P1(c);
    Say(c,
        owner == 2 ? "Your opponent's Monster's effect is activated!"
                   : "Your Monster's effect is activated!",
        "Effect");
    const int at = FindInDeck(owner, wanted);
    if (at > 0 && CountMonsters(owner) < 5) {
        if (owner == 1) ShowCard(wanted);
        Summon(owner, wanted, AskedPosition(owner, wanted));
        if (owner == 1) ShowCard(0);
        TakeOutOfDeck(owner, at, wanted);
    } else {
        Announce(0, "There are no legal cards in your deck.", "Can't");
    }
    ShuffleDeck(owner);
}
void OppCemeteryToHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || IsCemeteryRemovalBlocked(2, 1018_fx)) return;
    const std::string keyword = Rec(c).TextParam1;
    const auto named = [&keyword](int card) { return NameContains(Card(card), keyword); };
    const PileRef cemetery = CemeteryPile(2);
    const int exact = FindInCemetery(2, P1(c));
    if (exact == 0 && FirstIn(cemetery, named) == 0) return;
    Say(c, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    if (exact > 0) {
        const int card = cemetery[exact];
        Announce(card, "This card is put into your opponent's hand.", "Effect");
        AddCardToHand(2, card, 0);
        TakeOutOfCemetery(2, exact, card);
    }
    int last = 0;
    for (int i = CemeteryPile(2).Count(); i >= 1 && last == 0; --i) {
        if (CemeteryPile(2)[i] > 0 && named(CemeteryPile(2)[i])) last = i;
    }
    if (last > 0) {
        const int card = CemeteryPile(2)[last];
        Announce(card, "Your opponent puts this card into his or her hand.", "Effect");
        AddCardToHand(2, card, 0);
        TakeOutOfCemetery(2, last, card);
    }
}
// Removes a piece from play to come back; nothing comes when the card has left the Cemetery.
void OppRemovesToReturn(LeaveFieldCall& c) {
    const int a = P1(c), b = P2(c);
    if (!ByBattle(c) || CountInCemetery(1, b) + CountInCemetery(2, b) < 2) return;
    Say(c, "Your opponent activates this card's effect!", "Effect Activation");
    const bool twoOfB = CountInCemetery(2, b) >= 2;
    const int at = FirstIn(CemeteryPile(2),
                           [a, b, twoOfB](int card) { return card == a || (card == b && twoOfB); });
    if (at == 0) return;
    RemoveCemeteryCardFromGame(2, at);
    const int self = FindInCemetery(2, c.gone.card);
    if (self == 0 || CountMonsters(2) >= 5) return;
    RemoveFromCemetery(2, self);
    Summon(2, c.gone.card, ChooseDefenseMode(2, c.gone.card));
}
void OppCallsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const CardRecord& r = Rec(c);
    Say(c, "Your opponent's card's effect is activated!", "Triggered Effect");
    const int at = FirstIn(DeckPile(2), [&r](int card) {
        const CardRecord& m = Card(card);
        return IsMonster(card) && m.MainType == r.Param2 && m.SubType == r.Param3 &&
               m.Attack <= r.Param1;
    });
    if (at == 0 || CountMonsters(2) >= 5) {
        Announce(0, "You opponent has no legal cards in his or her deck.", "Can't");
        return;
    }
    const int card = DeckPile(2)[at];
    Announce(card, "Your opponent Special Summons this card!", "Special Summon");
    Summon(2, card, 0);
    TakeOutOfDeck(2, at, card);
    ShuffleDeck(2);
}
void OppStrongestFromCemetery(LeaveFieldCall& c) {
    const PileRef cemetery = CemeteryPile(2);
    int best = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int card = cemetery[i];
        if (card > 0 && Card(card).Attack > 0 && CanSpecialSummon(2, card) &&
            (best == 0 || Card(card).Attack > Card(cemetery[best]).Attack))
            best = i;
    }
    if (best == 0) return;
    Say(c, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    Announce(cemetery[best], "Your opponent chooses this card.", "Effect");
    ResolveMonsterEffect(kOpponent, c.gone.card, {.targetSide = kOpponent, .choice1 = best});
}

// The computer's own-code checks after its 1279 monsters.
void OppEndsPlayersBattle(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is activated!", "Effect");
    Duel().Phase = 5;
    ShowPhase();
}
void OppReviveA(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && Duel().ActingSide == 1)
        Record(Duel().OppReviveA, c.gone.card);
}
void OppReviveB(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && !c.gone.faceDown && Duel().ActingSide == 1)
        Record(Duel().OppReviveB, c.gone.card);
}
void OppLosesDirectly(LeaveFieldCall& c) {
    Say(c, "Your opponent's monster's effect is activated!", "Effect");
    LowerDirectly(2, P2(c));
}
void OppReviveC(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned) Record(Duel().OppReviveC, c.gone.card);
}
void OppPaysToReturn(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || Duel().ActingSide != 1 || Duel().OppLP <= 3LL * P1(c))
        return;
    Say(c, "Your opponent activates this card's effect!", "Effect");
    PayLifeCost(kOpponent, P1(c));
    Record(Duel().OppReviveD, c.gone.card);
}
void OppDrawsBySummon(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is activated!", "Effect Activation");
    DrawCards(2, c.gone.summonKind == 6 ? P2(c) : P1(c));
}
void OppTokensByBattle(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMonsters(2) >= 4) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    for (int i = 0; i < P1(c) && CountMonsters(2) < 5; ++i) Summon(2, P2(c), 1);
}
// Random cards of the player's Cemetery go under the player's deck; a full deck leaves them.
void OppReturnsToPlayersDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int n = std::min(P1(c), CemeteryPile(1).Count());
    for (int i = 0; i < n && CemeteryPile(1).Count() > 0; ++i) {
        const int at = game().rng.RandomInt(CemeteryPile(1).Count());
        const int card = CemeteryPile(1)[at];
        Announce(card, "Your opponent chooses this card.", "Effect");
        if (!DeckPile(1).Append(card)) continue;
        RemoveFromCemetery(1, at);
        ShuffleDeck(1);
    }
}
void OppRollsForCemetery(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int roll = RollDie(2, 6), subType = P1(c);
    const int at = FirstIn(CemeteryPile(2), [roll, subType](int card) {
        const CardRecord& r = Card(card);
        return r.SubType == subType && (r.Level == roll || (roll == 6 && r.Level > 6));
    });
    if (at == 0 || CountMonsters(2) >= 5) return;
    const int card = CemeteryPile(2)[at];
    Announce(card, "Your opponent chooses this card.", "Effect");
    Summon(2, card, ChooseDefenseMode(2, card));
    TakeOutOfCemetery(2, at, card);
}
void OppSearchesDeck(LeaveFieldCall& c) {
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int subType = P2(c), most = Rec(c).Param3;
    const int at = FirstIn(DeckPile(2), [subType, most](int card) {
        return IsMonster(card) && Card(card).SubType == subType && Card(card).Defense <= most;
    });
    if (at == 0) {
        Announce(0, "There are no legal Monsters left in your opponent's deck.", "Can't");
        return;
    }
    const int card = DeckPile(2)[at];
    Announce(card, "Your opponent chooses this card.", "Effect");
    AddCardToHand(2, card, 0);
    TakeOutOfDeck(2, at, card);
    ShuffleDeck(2);
}
void OppSummonsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is activated!", "Effect Activation");
    const int subType = P1(c), most = P2(c);
    const int at = FirstIn(DeckPile(2), [subType, most](int card) {
        return Card(card).SubType == subType && Card(card).Attack <= most;
    });
    if (at == 0 || CountMonsters(2) >= 5) {
        Announce(0, "There are no legal Monsters in your opponent's deck.", "Can't");
        return;
    }
    const int card = DeckPile(2)[at];
    Announce(card, "Your opponent chooses this card.", "Effect");
    Summon(2, card, 1);
    TakeOutOfDeck(2, at, card);
    ShuffleDeck(2);
}
void OppDestroysAMonster(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    int side = 1, zone = FindFirstFaceUpMonster(1);
    if (zone == 0) {
        side = 2;
        zone = FindFirstMonsterSlot(2);
    }
    // Only face-down monsters of the player count as no target.
    if (zone == 0) {
        Announce(0, "There are no legal targets on the Field.", "Can't");
        return;
    }
    Duel().ActingSide = 2;
    Announce(MonsterAt(side, zone).CardNumber,
             side == 1 ? "Your Monster is destroyed!" : "Your opponent's Monster is destroyed!",
             "Effect");
    DestroyMonster(side, zone, 0);
    Duel().ActingSide = Duel().TurnSide;
}
void OppBurnsSelf(LeaveFieldCall& c) {
    Say(c, "Your opponent's card's effect is activated!", "Effect");
    InflictDamage(kOpponent, P2(c), {.source = kOpponent});
}
void OppWeakensAttacker(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's monster's effect is activated!", "Effect");
    const int slot = Duel().Battle.PlayerAttackerSlot;
    if (slot < 1 || slot > 5 || MonsterAt(1, slot).CardNumber <= 0) return;
    MonsterAt(1, slot).BaseAttack -= P2(c);
    MonsterAt(1, slot).BaseDefense -= P2(c);
}

// --- The player's monsters: pick windows and walks through the other side's cards ----------

// Shows a Cemetery picker modally under the code; the code and the side are cleared after it.
void CemeteryPicker(int side, int code) {
    Duel().PickerSide = side;
    Duel().PendingEffect.ArmedCode = code;
    FormOf<ShowDiscardForm>().ShowModal();
    Duel().PendingEffect.ArmedCode = 0;
    Duel().PickerSide = 0;
}
int& PickResult1() {
    return game().effects.PickResult1;
}
int& PickResult2() {
    return game().effects.PickResult2;
}
// The exact card's last position in the side's Cemetery, 0 when it is not there.
int LastExactInCemetery(int side, int card) {
    const PileRef cemetery = CemeteryPile(side);
    for (int i = cemetery.Count(); i >= 1; --i)
        if (cemetery[i] == card) return i;
    return 0;
}

// The player puts cards of the computer's Cemetery into the computer's deck, one pick each.
void PlayerReturnsToTheirDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    const int n = std::min(P1(c), CemeteryPile(2).Count());
    for (int i = 0; i < n && CemeteryPile(2).Count() > 0 && !DuelIsOver(); ++i)
        CemeteryPicker(2, 449_fx);
}
void PlayerCemeteryToHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || IsCemeteryRemovalBlocked(1, 1018_fx)) return;
    const std::string keyword = Rec(c).TextParam1;
    const auto named = [&keyword](int card) { return NameContains(Card(card), keyword); };
    const int exact = FindInCemetery(1, P1(c));
    if (exact == 0 && FirstIn(CemeteryPile(1), named) == 0) return;
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    if (exact > 0) {
        const int card = CemeteryPile(1)[exact];
        Announce(card, "This card is put into your hand.", "Effect");
        AddCardToHand(1, card, 0);
        TakeOutOfCemetery(1, exact, card);
    }
    if (FirstIn(CemeteryPile(1), named) == 0) return;
    Duel().Play.NameKeyword = keyword;
    CemeteryPicker(1, 1018_fx);
}
// A piece is removed from play in the window, then the card itself comes back from the
// Cemetery, whether or not a piece went.
void PlayerRemovesToReturn(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountInCemetery(1, P1(c)) + CountInCemetery(1, P2(c)) < 2) return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this card's effect?")) return;
    PickResult2() = P1(c);
    Duel().EffectAmount = P2(c);
    CemeteryPicker(1, 1110_fx);
    const int self = LastExactInCemetery(1, c.gone.card);
    if (self == 0 || CountMonsters(1) >= 5) return;
    RemoveFromCemetery(1, self);
    Summon(1, c.gone.card, AskedPosition(1, c.gone.card));
}
void PlayerCallsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const CardRecord& r = Rec(c);
    Say(c, "Your card's effect is activated!", "Triggered Effect");
    const int at = FirstIn(DeckPile(1), [&r](int card) {
        const CardRecord& m = Card(card);
        return IsMonster(card) && m.MainType == r.Param2 && m.SubType == r.Param3 &&
               m.Attack <= r.Param1;
    });
    // A full field has no zone for the monster: the same refusal.
    if (at == 0 || CountMonsters(1) >= 5) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    Duel().PendingEffect.ArmedCode = 1145_fx;
    PickResult1() = r.Param1;
    PickResult2() = r.Param2;
    Duel().EffectAmount = r.Param3;
    ShowDeckFormModal();
    Duel().PendingEffect.ArmedCode = 0;
}
void PlayerStrongestFromCemetery(LeaveFieldCall& c) {
    if (FirstIn(CemeteryPile(1), [](int card) { return CanSpecialSummon(1, card); }) == 0) return;
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    PickResult2() = 0;
    CemeteryPicker(1, 1474_fx);
    if (PickResult2() <= 0) return;  // the window was left without a pick
    Resolve(1, 1, c, PickResult2());
}
// The player pays, then takes a monster of the computer's hand in walks until one is accepted.
void PlayerTakesFromTheirHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || FirstIn(HandPile(2), IsMonster) == 0) return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this monster's other ability?")) return;
    PayLifeCost(kPlayer, P1(c));
    const PileRef hand = HandPile(2);
    while (!DuelIsOver() && FirstIn(hand, IsMonster) > 0) {
        for (int i = 1; i <= hand.Count(); ++i) {
            const int card = hand[i];
            if (card <= 0 || !IsMonster(card) || !AskYesNo(card, "Choose this card?")) continue;
            AddCardToHand(1, card, 0);
            RemoveFromHand(2, i, 0);
            return;
        }
    }
}
// The player takes a card from the deck and equips it to a face-up monster of the computer's,
// which comes over to the player's field with it.
void PlayerTakesAndEquips(LeaveFieldCall& c) {
    if (CountMagicTraps(2) >= 5 || DeckPile(1).Count() <= 0 || FindFirstFaceUpMonster(2) == 0)
        return;
    if (!AskYesNo(c.gone.card, "Would you like to activate your monster's effect?")) return;
    const int wanted = Rec(c).Param3;
    int at = 0;
    for (int i = DeckPile(1).Count(); i >= 1 && at == 0; --i)
        if (DeckPile(1)[i] == wanted) at = i;
    if (at == 0) {
        Announce(0, "There are none in your deck.", "Can't");
        return;
    }
    AddCardToHand(1, wanted, 0);
    TakeOutOfDeck(1, at, wanted);
    int zone = 0;
    for (int z = 1; z <= 5 && zone == 0; ++z) {
        const MonsterSlot& m = MonsterAt(2, z);
        if (FaceUp(m) && AskYesNo(m.CardNumber, "Attach to this monster?")) zone = z;
    }
    if (zone == 0 || CountMonsters(1) >= 5) return;  // the card stays in the hand
    DuelState& d = Duel();
    d.PendingEffect.ArmedCode = 337_fx;
    PickResult1() = 0;
    PlaceMonster(kPlayer, MonsterAt(2, zone).CardNumber,
                 {.owner = kOwnedByOtherSide, .summonKind = kSummonSet});
    MonsterAt(2, zone).CardNumber = 0;
    ClearMonsterSlot(2, zone);
    DestroyEquippedCards(kOpponent, zone);
    DestroyAttachedMonsters(kOpponent, zone);
    if (PickResult1() > 0 && HandPile(1).Count() > 0 &&
        HandPile(1)[HandPile(1).Count()] == wanted) {
        // Played from the hand, so the card leaves it.
        const int source = d.PlaySource;
        d.PlaySource = 1;
        PutMagicTrapOnField(HandPile(1).Count(), PickResult1(), 0);
        d.PlaySource = source;
    }
    RefreshBoard(1, 1);
    d.PendingEffect.ArmedCode = 0;
}
void PlayerCallsCopyFromHandOrDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    if (!SummonCopyFromHandOrDeck(P1(c))) Announce(0, "You have no legal targets.", "Can't");
}

}  // namespace

FxRange<LeaveFieldHandler> LeaveFieldCodes() {
    return {"leave-field effects",
            {
                {125_fx, PlayerHalf, OppHalf},
                {156_fx, PlayerGain, OppGain},
                {173_fx, Owners, Owners},
                {216_fx, OwnersByBattle, nullptr},
                {219_fx, Owners, nullptr},
                {227_fx, PlayerEndsTheirBattle, nullptr},
                {304_fx, PlayerLosesDirectly, nullptr},
                {311_fx, PlayerCallsByTypeAndAttack, nullptr},
                {312_fx, PlayerBurnsAndCopies, nullptr},
                {404_fx, PlayerReviveA, nullptr},
                {449_fx, PlayerReturnsToTheirDeck, nullptr},
                {450_fx, PlayerMonsterEffect, OppMonsterEffect},
                {455_fx, PlayerRollsForCemetery, nullptr},
                {466_fx, PlayerSearchesDeck, nullptr},
                {469_fx, PlayerReviveB, nullptr},
                {624_fx, PlayerBurnsSelf, nullptr},
                {648_fx, PlayerBurnsSelfTriggered, OppBurnsSelfTriggered},
                {666_fx, PlayerTokensByBattle, nullptr},
                {668_fx, Owners, nullptr},
                {839_fx, PlayerDrawsBySummon, nullptr},
                {851_fx, PlayerCallsBySubTypeAndAttack, nullptr},
                {899_fx, PlayerCopies, OppCopies},
                {915_fx, PlayerBreaksMagicTrap, OppBreaksMagicTrap},
                {913_fx, PlayerHandSummons, OppHandSummons},
                {916_fx, PlayerDraws, OppDraws},
                {942_fx, PlayerReturnsTheBlow, OppReturnsTheBlow},
                {948_fx, PlayerNoBattleDamage, OppNoBattleDamage},
                {951_fx, PlayerReviveC, nullptr},
                {961_fx, PlayerFromOwnersDeck, OppFromOwnersDeck},
                {962_fx, BothBurn, BothBurn},
                {989_fx, PlayerPaysToReturn, nullptr},
                {1018_fx, PlayerCemeteryToHand, OppCemeteryToHand},
                {1099_fx, PlayerBurnsThem, OppBurnsPlayer},
                {1110_fx, PlayerRemovesToReturn, OppRemovesToReturn},
                {1123_fx, PlayerBurnsSelfByAttack, OppBurnsSelfByAttack},
                {1125_fx, PlayerFetches, OppFetches},
                {1145_fx, PlayerCallsFromDeck, OppCallsFromDeck},
                {1155_fx, PlayerTokensAnyCause, OppTokens},
                {1166_fx, PlayerAgainstType, OppAgainstType},
                {1167_fx, PlayerRaisesThree, OppRaisesThree},
                {1286_fx, PlayerDrawsEither, OppDrawsEither},
                {1339_fx, PlayerCallsCopies, OppCallsCopies},
                {1358_fx, PlayerDrawsTriggered, OppDrawsTriggered},
                {1361_fx, PlayerMarksTarget, OppMarksTarget},
                {1451_fx, PlayerBurnsThemByEffect, OppBurnsPlayerByEffect},
                {1474_fx, PlayerStrongestFromCemetery, OppStrongestFromCemetery},
                {1492_fx, PlayerSweepsTypes, OppSweepsTypes},
                {1567_fx, PlayerReviveA, nullptr},
            }};
}

FxRange<LeaveFieldHandler> LeaveFieldLaterCodes() {
    return {"leave-field effects after the 1279 answers",
            {
                {216_fx, nullptr, OwnersByBattle},
                {219_fx, nullptr, Owners},
                {227_fx, nullptr, OppEndsPlayersBattle},
                {289_fx, PlayerTakesFromTheirHand, nullptr},
                {304_fx, nullptr, OppLosesDirectly},
                {313_fx, PlayerGainsAndCopies, nullptr},
                {331_fx, PlayerTakesAndEquips, nullptr},
                {350_fx, PlayerWeakensAttacker, OppWeakensAttacker},
                {352_fx, PlayerWeakensAttacker, OppWeakensAttacker},
                {404_fx, nullptr, OppReviveA},
                {449_fx, nullptr, OppReturnsToPlayersDeck},
                {455_fx, nullptr, OppRollsForCemetery},
                {460_fx, PlayerDestroysAMonster, OppDestroysAMonster},
                {466_fx, nullptr, OppSearchesDeck},
                {469_fx, nullptr, OppReviveB},
                {495_fx, PlayerCallsCopyFromHandOrDeck, nullptr},
                {525_fx, PlayerCallsBySubTypeAndDefence, nullptr},
                {624_fx, nullptr, OppBurnsSelf},
                {666_fx, nullptr, OppTokensByBattle},
                {668_fx, nullptr, Owners},
                {839_fx, nullptr, OppDrawsBySummon},
                {851_fx, nullptr, OppSummonsFromDeck},
                {951_fx, nullptr, OppReviveC},
                {989_fx, nullptr, OppPaysToReturn},
                {1567_fx, nullptr, OppReviveA},
            }};
}

}  // namespace vantor::responses
