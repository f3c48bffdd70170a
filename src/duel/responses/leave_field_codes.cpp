// The leave-field effects of destroyed monsters, by the destroyed card's printed code. One arm
// serves both sides where the rule is the same; the player's and the computer's own arms stand
// apart where it differs. The player is asked where a row offers a choice; the computer uses
// every effect whose condition holds and says so.
#include <algorithm>
#include <functional>
#include <string>

#include "board/board_access.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/leave_field_walks.h"
#include "duel/responses/responses_tables.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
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
// when the side's zones are full. A card from a pile leaves it first, found where it lies then,
// so that nothing its arrival sets off finds it still there; one held across the position box
// that left meanwhile is not summoned.
void Summon(int side, int card, int position) {
    if (!IsSide(side) || card <= 0 || FindFreeMonsterSlot(side) == 0) return;
    PlaceMonster(side, card, {.position = position});
}
void Summon(int side, const HeldCard& held, int position) {
    PlaceFrom(side, held, {.position = position});
}
int AskedPosition(int side, int card) {
    return ChooseDefenseMode(side, side == kPlayer ? 0 : card);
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
bool IsMonster(int card);
void CopiesFromCemetery(int side, int wanted, int copies);
void HandSummonFor(int side, int level);

// The arm's own announcement, in the words of the side whose monster left.
void Says(const LeaveFieldCall& c, const std::string& what, const std::string& title) {
    AnnounceArm(c.side, c.gone.card, what, title);
}

// --- Both sides --------------------------------------------------------------------------------

void Owners(LeaveFieldCall& c) {
    RunMonsterEffect(c, Owner(c));
}
void OwnersByBattle(LeaveFieldCall& c) {
    if (ByBattle(c)) RunMonsterEffect(c, Owner(c));
}
void LosesHalf(LeaveFieldCall& c) {
    Announce(0,
             SideText(c.side, "You lose half of your Life Points!",
                      "Your opponent loses half of his or her Life Points!"),
             "Ability Activation");
    PayLifeCost(c.side, HalfToEven(LifePoints(c.side)));
}
void Gains(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Announce(0,
             SideText(c.side, "You gain ", "Your opponent gains ") + std::to_string(P1(c)) +
                 " Life Points!",
             "Ability Activation");
    GainLifePoints(c.side, P1(c));
}
void OwnSideEffect(LeaveFieldCall& c) {
    RunMonsterEffect(c, c.side);
}
void LosesDirectly(LeaveFieldCall& c) {
    Say(c,
        SideText(c.side, "Your Monster's effect is activated!",
                 "Your opponent's monster's effect is activated!"),
        "Effect");
    LowerDirectly(c.side, P2(c));
}
// Revival records: the monster of the side went by the other side's effect.
void ReviveA(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && Duel().ActingSide == OtherSide(c.side))
        Record(OfSide(c.side, Duel().PlayerReviveA, Duel().OppReviveA), c.gone.card);
}
void ReviveB(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned && !c.gone.faceDown && Duel().ActingSide == OtherSide(c.side))
        Record(OfSide(c.side, Duel().PlayerReviveB, Duel().OppReviveB), c.gone.card);
}
void ReviveC(LeaveFieldCall& c) {
    if (!ByBattle(c) && c.gone.owned)
        Record(OfSide(c.side, Duel().PlayerReviveC, Duel().OppReviveC), c.gone.card);
}
void BurnsSelf(LeaveFieldCall& c) {
    Says(c, "card's effect is activated!", "Effect");
    InflictDamage(c.side, P2(c), {.source = c.side});
}
void BurnsSelfTriggered(LeaveFieldCall& c) {
    Says(c, "Monster's Effect is triggered!", "Triggered Effect");
    InflictDamage(c.side, P2(c), {.source = c.side});
}
void BurnsSelfByAttack(LeaveFieldCall& c) {
    if (c.gone.faceDown) return;
    Says(c, "card's effect is activated!", "Triggered Effect");
    InflictDamage(c.side, Rec(c).Attack, {.source = c.side});
}
void BurnsOther(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Says(c, "card's effect is triggered!", "Triggered Effect");
    InflictDamage(OtherSide(c.side), P1(c), {.source = c.side});
}
void BurnsOtherByEffect(LeaveFieldCall& c) {
    if (ByBattle(c) || !c.gone.owned || Duel().ActingSide != OtherSide(c.side)) return;
    Says(c, "Monster's effect is triggered!", "Triggered Effect");
    InflictDamage(OtherSide(c.side), P2(c), {.source = c.side});
}
// The tokens Param2, Param1 of them while there is room; the player places each.
void Tokens(LeaveFieldCall& c) {
    const int side = c.side, token = P2(c);
    Says(c, "Monster's effect is activated!", "Effect");
    for (int i = 0; i < P1(c) && CountMonsters(side) < 5; ++i) {
        ShowCard(token);
        Summon(side, token, PlayersHalf(side) ? AskedPosition(side, token) : 1);
        ShowCard(0);
    }
}
void TokensAnyCause(LeaveFieldCall& c) {
    if (CountMonsters(c.side) < 4) Tokens(c);
}
void PlayerTokensByBattle(LeaveFieldCall& c) {
    if (ByBattle(c) && CountMonsters(kPlayer) < 4) Tokens(c);
}
void DrawsBySummon(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Says(c, "card's effect is activated!", "Effect Activation");
    DrawCards(c.side, c.gone.summonKind == 6 ? P2(c) : P1(c));
}
void Draws(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c,
        SideText(c.side, "Your Monster's effect is activated!",
                 "Your opponent's Monster effect is activated!"),
        "Effect");
    DrawCards(c.side, P1(c));
}
void DrawsTriggered(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Says(c, "card's effect is triggered!", "Triggered Effect");
    DrawCards(c.side, P2(c));
}
// The owner of the card draws: the player when asked, the computer while its deck keeps more
// than one card beyond the draw.
void DrawsEither(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const int drawer = Owner(c);
    const bool draws =
        SideChooses(drawer, c.gone.card, "Would you like to activate this card's effect?", [&c] {
            if (DeckPile(kOpponent).Count() <= P2(c) + 1) return false;
            Say(c, "Your opponent activates this card's effect!", "Triggered Effect");
            return true;
        });
    if (draws) DrawCards(drawer, P2(c));
}
void Copies(LeaveFieldCall& c) {
    const int copies = CountInCemetery(c.side, P1(c));
    if (CountMonsters(c.side) >= 5 || copies <= 0) return;
    Says(c, "card's effect is activated!", "Can't");
    CopiesFromCemetery(c.side, P1(c), copies);
}
// Both sides summon from the hand, the destroyed monster's side first.
void HandSummons(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    HandSummonFor(c.side, P1(c));
    HandSummonFor(OtherSide(c.side), P1(c));
}
// The attack of the other side's monster in the battle comes back to its side.
void ReturnsTheBlow(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Says(c, "Monster's effect is activated!", "Effect");
    // The monster it fought, not that monster's zone: one that came into the zone since (the
    // other fell in the same battle and an effect brought another there) deals nothing.
    const HeldMonster fighter = BattleFighter(OtherSide(c.side));
    const int attack = fighter.Stands() ? MonsterAt(fighter.side, fighter.slot).CurrentAttack : 0;
    InflictDamage(OtherSide(c.side), attack, {.source = c.side});
}
void NoBattleDamage(LeaveFieldCall& c) {
    Says(c, "Monster's effect is triggered!", "Triggered Effect");
    OfSide(c.side, Duel().NoBattleDamageA, Duel().NoBattleDamageB) = -1;
}
// The other side's attacker loses Param2 of its base ATK and DEF; a monster that has come into
// its zone since is not the attacker.
void WeakensAttacker(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Says(c, "monster's effect is activated!", "Effect");
    const HeldMonster attacker = NamedAttacker(OtherSide(c.side));
    if (!attacker.Stands()) return;
    MonsterSlot& m = MonsterAt(attacker.side, attacker.slot);
    m.BaseAttack -= P2(c);
    m.BaseDefense -= P2(c);
}
// The card Param1 comes from its owner's deck.
void FromOwnersDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const int owner = Owner(c), wanted = P1(c);
    AnnounceArm(owner, c.gone.card, "Monster's effect is activated!", "Effect");
    const int at = FindInDeck(owner, wanted);
    if (at > 0 && CountMonsters(owner) < 5) {
        const HeldCard held = HoldCard({owner, PileKind::Deck, at});
        if (owner == kPlayer) ShowCard(wanted);
        const int position = AskedPosition(owner, wanted);
        Summon(owner, held, position);
        if (owner == kPlayer) ShowCard(0);
    } else {
        Announce(0, "There are no legal cards in your deck.", "Can't");
    }
    ShuffleDeck(owner);
}
void Fetches(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const int side = c.side;
    Say(c,
        SideText(side, "Your card's effect is triggered!",
                 "Your card's opponent's effect is triggered!"),
        "Triggered Effect");
    const int at = FindInDeck(side, P1(c));
    if (at > 0) {
        MoveCard(DeckPile(side)[at], {side, PileKind::Deck, at}, {side, Landing::Hand});
    } else {
        Announce(0,
                 SideText(side, "There are no legal cards in your deck.",
                          "There are no legal cards in your opponent's deck."),
                 "Can't");
    }
    ShuffleDeck(side);
}
// Against a monster of the type Param1 on the other side of the battle.
void AgainstType(LeaveFieldCall& c) {
    const int other = BattleFighter(OtherSide(c.side)).card;
    if (!ByBattle(c) || other <= 0 || Card(other).MainType != P1(c)) return;
    Says(c, "Monster's effect is activated!", "Triggered Effect");
    Resolve(c.side, OtherSide(c.side), c, 0);
}
// Three monsters come back: the player is asked, the computer goes ahead.
void RaisesThree(LeaveFieldCall& c) {
    const CardRecord& r = Rec(c);
    const int side = c.side;
    if (CountInCemetery(side, r.Param3) < 2 || CountInCemetery(side, r.Param4) < 1 ||
        CountMonsters(side) + 3 > 5)
        return;
    const bool go =
        SideChooses(side, c.gone.card, "You would like you activate this card's effect?", [&c] {
            Say(c, "Your opponent activates this card's effect!", "Effect");
            return true;
        });
    if (go) Resolve(side, 0, c, 0);
}
void CallsCopies(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || CountMonsters(c.side) + P1(c) > 5) return;
    Says(c, "card's effect is triggered!", "Triggered Effect");
    Resolve(c.side, c.side, c, 0);
}
void MarksTarget(LeaveFieldCall& c) {
    const HeldMonster fighter = BattleFighter(OtherSide(c.side));
    if (fighter.slot <= 0) return;
    Says(c, "card's effect is triggered!", "Triggered Effect");
    // The monster of the last battle, not its zone: once it has left, nothing is marked.
    Resolve(c.side, 0, c, fighter.Stands() ? fighter.slot : 0);
}
void SweepsTypes(LeaveFieldCall& c) {
    Says(c, "card's effect is triggered!", "Effect");
    Resolve(c.side, 0, c, 0);
}

// --- The player's monsters, where the rule differs -----------------------------------------------

void PlayerEndsTheirBattle(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your card's effect is activated!", "Effect");
    Duel().OppPhase = Phase::Main2;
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
        const HeldCard held = HoldCard({side, PileKind::Cemetery, at});
        ShowCard(wanted);
        const int position = AskedPosition(side, wanted);
        Summon(side, held, position);
        ShowCard(0);
    }
}
// Effect 962 of either side: by battle it hits both, the other side first; otherwise the side
// that does not own the card.
void BothBurn(LeaveFieldCall& c) {
    const bool playersCard = Owner(c) == kPlayer;
    Say(c, MonsterTriggered(Owner(c)), "Triggered Effect");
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
    if (!ByBattle(c) || !c.gone.owned || Duel().ActingSide != kOpponent || P1(c) >= Duel().PlayerLP)
        return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this card's effect?")) return;
    PayLifeCost(kPlayer, P1(c));
    Record(Duel().PlayerReviveD, c.gone.card);
}

const char* const kNoMonsters = "There are no legal monsters left in your deck.";

// The chosen deck card is summoned for the player; the deck keeps its order unless shuffled.
void SummonFromDeck(const HeldCard& chosen, int position, bool shuffle) {
    if (chosen.card == 0) return;
    if (position < 0) position = AskedPosition(kPlayer, chosen.card);
    Summon(kPlayer, chosen, position);
    if (shuffle) ShuffleDeck(kPlayer);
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
    const HeldCard chosen = DeckCycle(
        [subType, most](int card) {
            return IsMonster(card) && Card(card).SubType == subType && Card(card).Defense <= most;
        },
        "Choose this card?", kNoMonsters);
    if (chosen.card == 0) return;
    MoveCard(chosen, {kPlayer, Landing::Hand});
    ShuffleDeck(kPlayer);
}
// After its first effect, the topmost copy of the card itself may come from the deck.
void PlayerCopyFromDeck(LeaveFieldCall& c, int position, int faceDown) {
    if (!AskYesNo(c.gone.card, "Would you like to activate this monster's other ability?")) return;
    const int at = FirstIn(DeckPile(kPlayer), [&c](int card) { return card == c.gone.card; });
    if (at == 0 || CountMonsters(kPlayer) >= 5) {
        Announce(0, "There were none left in your deck.", "Can't");
        return;
    }
    PlaceFrom(kPlayer, c.gone.card, {kPlayer, PileKind::Deck, at},
              {.position = position, .faceDown = faceDown != 0});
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

void PlayerRollsForCemetery(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    const int roll = RollDie(kPlayer, 6), subType = P1(c);
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& r = Card(cemetery[i]);
        if (cemetery[i] <= 0 || r.SubType != subType ||
            !(r.Level == roll || (roll == 6 && r.Level >= 6)))
            continue;
        const HeldCard held = HoldCard({kPlayer, PileKind::Cemetery, i});
        const int card = held.card;
        if (!AskYesNo(card, "Choose this card?")) continue;
        if (CountMonsters(kPlayer) >= 5) return;
        const int position = AskedPosition(kPlayer, card);
        Summon(kPlayer, held, position);
        return;
    }
}
// The player picks one of the computer's Magic/Trap cards, or its field card, in sweeps.
void PlayerBreaksMagicTrap(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMagicTraps(kOpponent) < 1) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    for (;;) {
        bool offered = false;
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& mt = MagicTrapAt(kOpponent, z);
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
    if (CountMonsters(kPlayer) + CountMonsters(kOpponent) == 0) {
        Announce(0, "There are no legal targets on the Field.", "Can't");
        return;
    }
    int side = 0, zone = 0;
    while (zone == 0 && CountMonsters(kPlayer) + CountMonsters(kOpponent) > 0) {
        for (int z = 1; z <= 5 && zone == 0; ++z) {
            const MonsterSlot& m = MonsterAt(kOpponent, z);
            if (m.CardNumber <= 0) continue;
            if (AskYesNo(FaceUp(m) ? m.CardNumber : -1,
                         "Destroy this Monster of your opponent's? (Monster Slot " +
                             std::to_string(z) + ")"))
                side = kOpponent, zone = z;
        }
        for (int z = 1; z <= 5 && zone == 0; ++z) {
            const MonsterSlot& m = MonsterAt(kPlayer, z);
            if (m.CardNumber <= 0) continue;
            // The player's own Set monster is no secret to the player: shown as itself.
            if (AskYesNo(m.CardNumber,
                         "Destroy this Monster of yours? (Monster Slot " + std::to_string(z) + ")"))
                side = kPlayer, zone = z;
        }
    }
    if (zone == 0) return;
    Duel().ActingSide = kPlayer;
    DestroyMonster(side, zone);
    Duel().ActingSide = Duel().TurnSide;
}

// --- The computer's monsters, where the rule differs ---------------------------------------------

void OppBreaksMagicTrap(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMagicTraps(kPlayer) < 1) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    for (int z = 1; z <= 5; ++z) {
        if (MagicTrapAt(kPlayer, z).CardNumber <= 0) continue;
        Announce(MagicTrapAt(kPlayer, z).CardNumber, "Your opponent chooses this card.", "Effect");
        DestroyMagicTrap(kPlayer, z);
        return;
    }
}

// The first position of the pile whose card passes the test; 0 for none.
int FirstIn(const PileRef& pile, const std::function<bool(int)>& test) {
    for (int i = 1; i <= pile.Count(); ++i) {
        if (pile[i] > 0 && test(pile[i])) return i;
    }
    return 0;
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
    if (side == kOpponent) {
        const int at = FirstIn(HandPile(kOpponent), legal);
        if (at == 0 || CountMonsters(kOpponent) >= 5) return;
        const HeldCard held = HoldCard({kOpponent, PileKind::Hand, at});
        const int card = held.card;
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        const int position = ChooseDefenseMode(kOpponent, card);
        Summon(kOpponent, held, position);
        return;
    }
    const PileRef hand = HandPile(kPlayer);
    for (int i = 1; i <= hand.Count() && CountMonsters(kPlayer) < 5; ++i) {
        const int card = hand[i];
        if (card <= 0 || !legal(card)) continue;
        const HeldCard held = HoldCard({kPlayer, PileKind::Hand, i});
        if (!AskYesNo(card, "Special Summon this card?", "Confirmation")) continue;
        const int position = AskedPosition(kPlayer, card);
        Summon(kPlayer, held, position);
        return;
    }
}
void OppCemeteryToHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || IsCemeteryRemovalBlocked(kOpponent, 1018_fx)) return;
    const std::string keyword = Rec(c).TextParam1;
    const auto named = [&keyword](int card) { return NameContains(Card(card), keyword); };
    const PileRef cemetery = CemeteryPile(kOpponent);
    const int exact = FindInCemetery(kOpponent, P1(c));
    if (exact == 0 && FirstIn(cemetery, named) == 0) return;
    Say(c, "Your opponent's Monster's effect is triggered!", "Triggered Effect");
    if (exact > 0) {
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, exact});
        Announce(held.card, "This card is put into your opponent's hand.", "Effect");
        MoveCard(held, {kOpponent, Landing::Hand});
    }
    int last = 0;
    for (int i = CemeteryPile(kOpponent).Count(); i >= 1 && last == 0; --i) {
        if (CemeteryPile(kOpponent)[i] > 0 && named(CemeteryPile(kOpponent)[i])) last = i;
    }
    if (last > 0) {
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, last});
        Announce(held.card, "Your opponent puts this card into his or her hand.", "Effect");
        MoveCard(held, {kOpponent, Landing::Hand});
    }
}
// Removes a piece from play to come back; nothing comes when the card has left the Cemetery.
void OppRemovesToReturn(LeaveFieldCall& c) {
    const int a = P1(c), b = P2(c);
    if (!ByBattle(c) || CountInCemetery(kPlayer, b) + CountInCemetery(kOpponent, b) < 2) return;
    Say(c, "Your opponent activates this card's effect!", "Effect Activation");
    const bool twoOfB = CountInCemetery(kOpponent, b) >= 2;
    const int at = FirstIn(CemeteryPile(kOpponent),
                           [a, b, twoOfB](int card) { return card == a || (card == b && twoOfB); });
    if (at == 0) return;
    MoveCard(CemeteryPile(kOpponent)[at], {kOpponent, PileKind::Cemetery, at},
             {kOpponent, Landing::Removed});
    const HeldCard self =
        HoldCard({kOpponent, PileKind::Cemetery, FindInCemetery(kOpponent, c.gone.card)});
    if (self.card == 0 || CountMonsters(kOpponent) >= 5) return;
    const int position = ChooseDefenseMode(kOpponent, c.gone.card);
    Summon(kOpponent, self, position);
}
void OppCallsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const CardRecord& r = Rec(c);
    Say(c, "Your opponent's card's effect is activated!", "Triggered Effect");
    const int at = FirstIn(DeckPile(kOpponent), [&r](int card) {
        const CardRecord& m = Card(card);
        return IsMonster(card) && m.MainType == r.Param2 && m.SubType == r.Param3 &&
               m.Attack <= r.Param1;
    });
    if (at == 0 || CountMonsters(kOpponent) >= 5) {
        Announce(0, "You opponent has no legal cards in his or her deck.", "Can't");
        return;
    }
    const HeldCard held = HoldCard({kOpponent, PileKind::Deck, at});
    Announce(held.card, "Your opponent Special Summons this card!", "Special Summon");
    Summon(kOpponent, held, 0);
    ShuffleDeck(kOpponent);
}
void OppStrongestFromCemetery(LeaveFieldCall& c) {
    const PileRef cemetery = CemeteryPile(kOpponent);
    int best = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const int card = cemetery[i];
        if (card > 0 && Card(card).Attack > 0 && CanSpecialSummon(kOpponent, card) &&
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
    Duel().Phase = Phase::Main2;
    ShowPhase();
}
void OppPaysToReturn(LeaveFieldCall& c) {
    if (!ByBattle(c) || !c.gone.owned || Duel().ActingSide != kPlayer ||
        Duel().OppLP <= 3LL * P1(c))
        return;
    Say(c, "Your opponent activates this card's effect!", "Effect");
    PayLifeCost(kOpponent, P1(c));
    Record(Duel().OppReviveD, c.gone.card);
}
void OppTokensByBattle(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountMonsters(kOpponent) >= 4) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    for (int i = 0; i < P1(c) && CountMonsters(kOpponent) < 5; ++i) Summon(kOpponent, P2(c), 1);
}
// Random cards of the player's Cemetery go under the player's deck; a full deck leaves them.
void OppReturnsToPlayersDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int n = std::min(P1(c), CemeteryPile(kPlayer).Count());
    for (int i = 0; i < n && CemeteryPile(kPlayer).Count() > 0; ++i) {
        const HeldCard held = HoldCard(
            {kPlayer, PileKind::Cemetery, game().rng.RandomInt(CemeteryPile(kPlayer).Count())});
        Announce(held.card, "Your opponent chooses this card.", "Effect");
        if (!MoveCard(held, {kPlayer, Landing::DeckBottom})) continue;
        ShuffleDeck(kPlayer);
    }
}
void OppRollsForCemetery(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int roll = RollDie(kOpponent, 6), subType = P1(c);
    const int at = FirstIn(CemeteryPile(kOpponent), [roll, subType](int card) {
        const CardRecord& r = Card(card);
        return r.SubType == subType && (r.Level == roll || (roll == 6 && r.Level > 6));
    });
    if (at == 0 || CountMonsters(kOpponent) >= 5) return;
    const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, at});
    const int card = held.card;
    Announce(card, "Your opponent chooses this card.", "Effect");
    const int position = ChooseDefenseMode(kOpponent, card);
    Summon(kOpponent, held, position);
}
void OppSearchesDeck(LeaveFieldCall& c) {
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    const int subType = P2(c), most = Rec(c).Param3;
    const int at = FirstIn(DeckPile(kOpponent), [subType, most](int card) {
        return IsMonster(card) && Card(card).SubType == subType && Card(card).Defense <= most;
    });
    if (at == 0) {
        Announce(0, "There are no legal Monsters left in your opponent's deck.", "Can't");
        return;
    }
    const HeldCard held = HoldCard({kOpponent, PileKind::Deck, at});
    Announce(held.card, "Your opponent chooses this card.", "Effect");
    MoveCard(held, {kOpponent, Landing::Hand});
    ShuffleDeck(kOpponent);
}
void OppSummonsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's card's effect is activated!", "Effect Activation");
    const int subType = P1(c), most = P2(c);
    const int at = FirstIn(DeckPile(kOpponent), [subType, most](int card) {
        return Card(card).SubType == subType && Card(card).Attack <= most;
    });
    if (at == 0 || CountMonsters(kOpponent) >= 5) {
        Announce(0, "There are no legal Monsters in your opponent's deck.", "Can't");
        return;
    }
    const HeldCard held = HoldCard({kOpponent, PileKind::Deck, at});
    Announce(held.card, "Your opponent chooses this card.", "Effect");
    Summon(kOpponent, held, 1);
    ShuffleDeck(kOpponent);
}
void OppDestroysAMonster(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your opponent's Monster's effect is activated!", "Effect");
    int side = kPlayer, zone = FindFirstFaceUpMonster(kPlayer);
    if (zone == 0) {
        side = kOpponent;
        zone = FindFirstMonsterSlot(kOpponent);
    }
    // Only face-down monsters of the player count as no target.
    if (zone == 0) {
        Announce(0, "There are no legal targets on the Field.", "Can't");
        return;
    }
    Duel().ActingSide = kOpponent;
    Announce(MonsterAt(side, zone).CardNumber, Whose(side) + "Monster is destroyed!", "Effect");
    DestroyMonster(side, zone);
    Duel().ActingSide = Duel().TurnSide;
}

// --- The player's monsters: pick windows and walks through the other side's cards ----------

// Shows a Cemetery picker modally under the road's code; the code and the side are cleared
// after it (the road's end arms again the code it found).
void CemeteryPicker(const OwnCodeArmed& armed, int side) {
    Duel().PickerSide = side;
    armed.Rearm();
    ShowCemeteryPicker();
    armed.Disarm();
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
    const int n = std::min(P1(c), CemeteryPile(kOpponent).Count());
    const OwnCodeArmed armed(449_fx);
    for (int i = 0; i < n && CemeteryPile(kOpponent).Count() > 0; ++i)
        CemeteryPicker(armed, kOpponent);
}
void PlayerCemeteryToHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || IsCemeteryRemovalBlocked(kPlayer, 1018_fx)) return;
    const std::string keyword = Rec(c).TextParam1;
    const auto named = [&keyword](int card) { return NameContains(Card(card), keyword); };
    const int exact = FindInCemetery(kPlayer, P1(c));
    if (exact == 0 && FirstIn(CemeteryPile(kPlayer), named) == 0) return;
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    if (exact > 0) {
        const HeldCard held = HoldCard({kPlayer, PileKind::Cemetery, exact});
        Announce(held.card, "This card is put into your hand.", "Effect");
        MoveCard(held, {kPlayer, Landing::Hand});
    }
    if (FirstIn(CemeteryPile(kPlayer), named) == 0) return;
    Duel().Play.NameKeyword = keyword;
    const OwnCodeArmed armed(1018_fx);
    CemeteryPicker(armed, kPlayer);
}
// A piece is removed from play in the window, then the card itself comes back from the
// Cemetery, whether or not a piece went.
void PlayerRemovesToReturn(LeaveFieldCall& c) {
    if (!ByBattle(c) || CountInCemetery(kPlayer, P1(c)) + CountInCemetery(kPlayer, P2(c)) < 2)
        return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this card's effect?")) return;
    const OwnCodeArmed armed(1110_fx);
    PickResult2() = P1(c);
    Duel().EffectAmount = P2(c);
    CemeteryPicker(armed, kPlayer);
    const HeldCard self =
        HoldCard({kPlayer, PileKind::Cemetery, LastExactInCemetery(kPlayer, c.gone.card)});
    if (self.card == 0 || CountMonsters(kPlayer) >= 5) return;
    const int position = AskedPosition(kPlayer, c.gone.card);
    Summon(kPlayer, self, position);
}
void PlayerCallsFromDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    const CardRecord& r = Rec(c);
    Say(c, "Your card's effect is activated!", "Triggered Effect");
    const int at = FirstIn(DeckPile(kPlayer), [&r](int card) {
        const CardRecord& m = Card(card);
        return IsMonster(card) && m.MainType == r.Param2 && m.SubType == r.Param3 &&
               m.Attack <= r.Param1;
    });
    // A full field has no zone for the monster: the same refusal.
    if (at == 0 || CountMonsters(kPlayer) >= 5) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    const OwnCodeArmed armed(1145_fx);
    PickResult1() = r.Param1;
    PickResult2() = r.Param2;
    Duel().EffectAmount = r.Param3;
    ShowDeckFormModal();
    armed.Disarm();
}
void PlayerStrongestFromCemetery(LeaveFieldCall& c) {
    if (FirstIn(CemeteryPile(kPlayer), [](int card) { return CanSpecialSummon(kPlayer, card); }) ==
        0)
        return;
    Say(c, "Your Monster's effect is triggered!", "Triggered Effect");
    const OwnCodeArmed armed(1474_fx);
    PickResult2() = 0;
    CemeteryPicker(armed, kPlayer);
    if (PickResult2() <= 0) return;  // the window was left without a pick
    Resolve(kPlayer, kPlayer, c, PickResult2());
}
// The player pays, then takes a monster of the computer's hand in walks until one is accepted.
void PlayerTakesFromTheirHand(LeaveFieldCall& c) {
    if (!ByBattle(c) || FirstIn(HandPile(kOpponent), IsMonster) == 0) return;
    if (!AskYesNo(c.gone.card, "Would you like to activate this monster's other ability?")) return;
    PayLifeCost(kPlayer, P1(c));
    const PileRef hand = HandPile(kOpponent);
    while (FirstIn(hand, IsMonster) > 0) {
        for (int i = 1; i <= hand.Count(); ++i) {
            const int card = hand[i];
            if (card <= 0 || !IsMonster(card)) continue;
            const HeldCard asked = HoldCard({kOpponent, PileKind::Hand, i});
            if (!AskYesNo(card, "Choose this card?")) continue;
            // Out of the computer's hand before the player's hand grows: a 1455 answering that
            // addition would otherwise summon the taken card itself, and the removal by its old
            // position would then take another card.
            MoveCard(asked, {kPlayer, Landing::Hand});
            return;
        }
    }
}
// The player takes a card from the deck and equips it to a face-up monster of the computer's,
// which comes over to the player's field with it.
void PlayerTakesAndEquips(LeaveFieldCall& c) {
    if (CountMagicTraps(kOpponent) >= 5 || DeckPile(kPlayer).Count() <= 0 ||
        FindFirstFaceUpMonster(kOpponent) == 0)
        return;
    if (!AskYesNo(c.gone.card, "Would you like to activate your monster's effect?")) return;
    const int wanted = Rec(c).Param3;
    int at = 0;
    for (int i = DeckPile(kPlayer).Count(); i >= 1 && at == 0; --i)
        if (DeckPile(kPlayer)[i] == wanted) at = i;
    if (at == 0) {
        Announce(0, "There are none in your deck.", "Can't");
        return;
    }
    MoveCard(wanted, {kPlayer, PileKind::Deck, at}, {kPlayer, Landing::Hand});
    int zone = 0;
    for (int z = 1; z <= 5 && zone == 0; ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (FaceUp(m) && AskYesNo(m.CardNumber, "Attach to this monster?")) zone = z;
    }
    if (zone == 0 || CountMonsters(kPlayer) >= 5) return;  // the card stays in the hand
    DuelState& d = Duel();
    const OwnCodeArmed armed(337_fx);
    PickResult1() = 0;
    const int id = MonsterAt(kOpponent, zone).Id;
    PlaceAcross(kOpponent, zone, {.summonKind = kSummonSet});
    // Bound to the taken monster where it stands now, not to the zone reported: what its arrival
    // and its old zone's clean-up set off may have placed another monster since.
    const int taken = ZoneOfMonster(kPlayer, id);
    if (taken > 0 && HandPile(kPlayer).Count() > 0 &&
        HandPile(kPlayer)[HandPile(kPlayer).Count()] == wanted) {
        // Played from the hand, so the card leaves it.
        const int source = d.PlaySource;
        d.PlaySource = 1;
        PutMagicTrapOnField(HandPile(kPlayer).Count(), taken, 0);
        d.PlaySource = source;
    }
    RefreshBoard(Redraw::MagicTrapZones);
    armed.Disarm();
}
void PlayerCallsCopyFromHandOrDeck(LeaveFieldCall& c) {
    if (!ByBattle(c)) return;
    Say(c, "Your Monster's effect is activated!", "Effect");
    if (!SummonCopyFromHandOrDeck(P1(c))) Announce(0, "You have no legal targets.", "Can't");
}

}  // namespace

FxRange<LeaveFieldHandler> LeaveFieldCodes() {
    return {"leave-field effects",
            1_fx,
            1568_fx,
            {
                {125_fx, LosesHalf, LosesHalf},
                {156_fx, Gains, Gains},
                {173_fx, Owners, Owners},
                {216_fx, OwnersByBattle, nullptr},
                {219_fx, Owners, nullptr},
                {227_fx, PlayerEndsTheirBattle, nullptr},
                {304_fx, LosesDirectly, nullptr},
                {311_fx, PlayerCallsByTypeAndAttack, nullptr},
                {312_fx, PlayerBurnsAndCopies, nullptr},
                {404_fx, ReviveA, nullptr},
                {449_fx, PlayerReturnsToTheirDeck, nullptr},
                {450_fx, OwnSideEffect, OwnSideEffect},
                {455_fx, PlayerRollsForCemetery, nullptr},
                {466_fx, PlayerSearchesDeck, nullptr},
                {469_fx, ReviveB, nullptr},
                {624_fx, BurnsSelf, nullptr},
                {648_fx, BurnsSelfTriggered, BurnsSelfTriggered},
                {666_fx, PlayerTokensByBattle, nullptr},
                {668_fx, Owners, nullptr},
                {839_fx, DrawsBySummon, nullptr},
                {851_fx, PlayerCallsBySubTypeAndAttack, nullptr},
                {899_fx, Copies, Copies},
                {915_fx, PlayerBreaksMagicTrap, OppBreaksMagicTrap},
                {913_fx, HandSummons, HandSummons},
                {916_fx, Draws, Draws},
                {942_fx, ReturnsTheBlow, ReturnsTheBlow},
                {948_fx, NoBattleDamage, NoBattleDamage},
                {951_fx, ReviveC, nullptr},
                {961_fx, FromOwnersDeck, FromOwnersDeck},
                {962_fx, BothBurn, BothBurn},
                {989_fx, PlayerPaysToReturn, nullptr},
                {1018_fx, PlayerCemeteryToHand, OppCemeteryToHand},
                {1099_fx, BurnsOther, BurnsOther},
                {1110_fx, PlayerRemovesToReturn, OppRemovesToReturn},
                {1123_fx, BurnsSelfByAttack, BurnsSelfByAttack},
                {1125_fx, Fetches, Fetches},
                {1145_fx, PlayerCallsFromDeck, OppCallsFromDeck},
                {1155_fx, TokensAnyCause, TokensAnyCause},
                {1166_fx, AgainstType, AgainstType},
                {1167_fx, RaisesThree, RaisesThree},
                {1286_fx, DrawsEither, DrawsEither},
                {1339_fx, CallsCopies, CallsCopies},
                {1358_fx, DrawsTriggered, DrawsTriggered},
                {1361_fx, MarksTarget, MarksTarget},
                {1451_fx, BurnsOtherByEffect, BurnsOtherByEffect},
                {1474_fx, PlayerStrongestFromCemetery, OppStrongestFromCemetery},
                {1492_fx, SweepsTypes, SweepsTypes},
                {1567_fx, ReviveA, nullptr},
            }};
}

FxRange<LeaveFieldHandler> LeaveFieldLaterCodes() {
    return {"leave-field effects after the 1279 answers",
            1_fx,
            1568_fx,
            {
                {216_fx, nullptr, OwnersByBattle},
                {219_fx, nullptr, Owners},
                {227_fx, nullptr, OppEndsPlayersBattle},
                {289_fx, PlayerTakesFromTheirHand, nullptr},
                {304_fx, nullptr, LosesDirectly},
                {313_fx, PlayerGainsAndCopies, nullptr},
                {331_fx, PlayerTakesAndEquips, nullptr},
                {350_fx, WeakensAttacker, WeakensAttacker},
                {352_fx, WeakensAttacker, WeakensAttacker},
                {404_fx, nullptr, ReviveA},
                {449_fx, nullptr, OppReturnsToPlayersDeck},
                {455_fx, nullptr, OppRollsForCemetery},
                {460_fx, PlayerDestroysAMonster, OppDestroysAMonster},
                {466_fx, nullptr, OppSearchesDeck},
                {469_fx, nullptr, ReviveB},
                {495_fx, PlayerCallsCopyFromHandOrDeck, nullptr},
                {525_fx, PlayerCallsBySubTypeAndDefence, nullptr},
                {624_fx, nullptr, BurnsSelf},
                {666_fx, nullptr, OppTokensByBattle},
                {668_fx, nullptr, Owners},
                {839_fx, nullptr, DrawsBySummon},
                {851_fx, nullptr, OppSummonsFromDeck},
                {951_fx, nullptr, ReviveC},
                {989_fx, nullptr, OppPaysToReturn},
                {1567_fx, nullptr, ReviveA},
            }};
}

}  // namespace vantor::responses
