// The computer's Set cards usable in any battle, fired by fixed rules zone by zone; each card
// reaches the monster of its side in this battle whichever side attacks.
#include <string>

#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/battle/battle.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace {

struct BattleCall {
    int attackingSide = 0;
    int attackerSlot = 0;
    int targetSlot = 0;
    // Each side's monster in this battle, 0 when it has none (a direct attack).
    int SlotOf(int side) const { return side == attackingSide ? attackerSlot : targetSlot; }
};

bool FaceUpAt(int side, int slot) {
    const MonsterSlot& m = MonsterAt(side, slot);
    return m.CardNumber != 0 && m.FaceDown == 0;
}

// The computer's face-up monsters other than its one in the battle whose ATK added to it reaches
// the attacker's; the first in zone order, or 0.
int Partner(const BattleCall& b) {
    const int mine = b.SlotOf(kOpponent);
    const int need = MonsterAt(kPlayer, b.attackerSlot).CurrentAttack;
    for (int s = 1; s <= 5; ++s)
        if (s != mine && FaceUpAt(kOpponent, s) &&
            MonsterAt(kOpponent, mine).CurrentAttack + MonsterAt(kOpponent, s).CurrentAttack >=
                need)
            return s;
    return 0;
}

// The BaseDefense of the computer's face-up monsters other than its one in the battle; -1 with
// none.
int OthersDefense(int mine) {
    int sum = -1;
    for (int s = 1; s <= 5; ++s)
        if (s != mine && FaceUpAt(kOpponent, s))
            sum = (sum < 0 ? 0 : sum) + MonsterAt(kOpponent, s).BaseDefense;
    return sum;
}

// The card the fetching card summons rather than takes into the hand.
constexpr int kFetchedToField = 1424;

// The first deck position holding either card, or 0.
int DeckPositionOf(int a, int b) {
    for (int i = 1; i <= Duel().OppDeckCount; ++i)
        if (Duel().OppDeck[i] == a || Duel().OppDeck[i] == b) return i;
    return 0;
}

bool SummonableInHand() {
    for (int i = 1; i <= Duel().OppHandCount; ++i) {
        const int card = Duel().OppHand[i];
        if (Card(card).Class == kClassMonster && CanSpecialSummon(kOpponent, card)) return true;
    }
    return false;
}

bool Fires(const BattleCall& b, const MagicTrapSlot& mt) {
    const int mine = b.SlotOf(kOpponent);
    const int theirs = b.SlotOf(kPlayer);
    const bool set = mt.FaceDown == 1;
    const bool lock769 = IsEffectOnField(kPlayer, 769_fx, 1);
    const int p1 = mt.Param1, p2 = mt.Param2;
    switch (mt.EffectCode) {
        case 54_fx:
        case 906_fx:
            return CountMonsters(kOpponent) > 0 && set && mine != 0;
        case 132_fx:
            return CountMonsters(kOpponent) > 0;
        case 133_fx:
            return CountMonsters(kPlayer) > 0;
        case 169_fx:
            return CountMonsters(kPlayer) > 0 && set && theirs != 0;
        case 360_fx:
            return CountMonsters(kOpponent) > 0 && mine != 0 &&
                   CountCemeteryByClass(kOpponent, kClassMonster) >= 1;
        case 656_fx:
            return CountMonsters(kPlayer) > 0 && !lock769 && set && theirs != 0;
        case 1566_fx:
            return CountMonsters(kOpponent) > 0 && mine != 0 &&
                   MonsterAt(kOpponent, mine).Position == 0 && !lock769 && set;
        case 73_fx:
            return CountMonsters(kOpponent) > 0 && mine != 0 &&
                   (b.attackingSide == kPlayer || p1 > 0);
        case 84_fx: {
            if (CountMonsters(kPlayer) == 0 || theirs == 0) return false;
            if (b.attackingSide == kPlayer) return p1 > 0;
            const MonsterSlot& attacker = MonsterAt(kOpponent, b.attackerSlot);
            const MonsterSlot& attacked = MonsterAt(kPlayer, theirs);
            if (attacked.Position == 1)
                return p2 > 0 && attacker.CurrentAttack >= attacked.CurrentDefense - p2;
            return p1 > 0 && attacker.CurrentAttack >= attacked.CurrentAttack - p1;
        }
        case 309_fx:
            return CountMonsters(kOpponent) > 0 && set && mine != 0 &&
                   MonsterAt(kOpponent, mine).SubType == Card(mt.CardNumber).Param1;
        case 910_fx:
            return b.attackingSide == kPlayer && CountMonsters(kPlayer) > 0 && set && mine != 0 &&
                   Partner(b) != 0;
        case 771_fx: {
            if (b.attackingSide != kPlayer || lock769 || CountMonsters(kOpponent) <= 1 || !set ||
                mine == 0 || MonsterAt(kOpponent, mine).Position != 1)
                return false;
            const int others = OthersDefense(mine);
            return others >= 0 && MonsterAt(kOpponent, mine).BaseDefense + others >=
                                      MonsterAt(kPlayer, b.attackerSlot).CurrentAttack;
        }
        case 1263_fx:
            return CountMonsters(kOpponent) == 0 && set && DeckPositionOf(p1, p2) != 0;
        case 1276_fx:
            return set && SummonableInHand() && CountMonsters(kOpponent) == 0;
        default:
            return false;
    }
}

struct Announcement {
    bool turnedUp = false;
    std::string text;
    std::string title;
    int kind = 3;
    int summonKind = 0;
};

Announcement AnnouncementOf(const MagicTrapSlot& mt) {
    const std::string name = Card(mt.CardNumber).Name;
    const std::string a = "Your opponent activates a " + name + "!";
    switch (mt.EffectCode) {
        case 54_fx:
        case 906_fx:
        case 132_fx:
        case 133_fx:
            return {false, a, "Trap Activate"};
        case 73_fx:
        case 84_fx:
            return {true, "Your opponent activates " + name + "!", "Trap Card"};
        case 309_fx:
            return {false, "Your opponent activated this card!", "Activation", 2};
        case 910_fx:
            return {false, "Your opponent activates this card!", "Card Activation"};
        case 771_fx:
            return {true, "Your opponent activates this card!", "Card Activation",
                    Card(mt.CardNumber).Class};
        case 1263_fx:
            return {true, "Your opponent activates this card!", "Card Activation", 2};
        case 1276_fx:
            return {false, "Your opponent activates this card!", "Card Activation", 3, 9};
        default:  // 169, 360, 656, 1566
            return {true, a, "Trap Card"};
    }
}

void Resolve(const BattleCall& b, int zone) {
    MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
    const int mine = b.SlotOf(kOpponent);
    const int theirs = b.SlotOf(kPlayer);
    switch (mt.EffectCode) {
        case 54_fx:
        case 906_fx:
            mt.FaceDown = 0;
            mt.Target = mine;
            break;
        case 132_fx:
        case 133_fx: {
            const int side = mt.EffectCode == 132_fx ? kOpponent : kPlayer;
            const int change = (side == kOpponent ? 1 : -1) * RollDie(kOpponent, 6) * mt.Param1;
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(side, s);
                if (m.CardNumber == 0) continue;
                m.TurnAttackBonus += change;
                m.TurnDefenseBonus += change;
            }
            break;
        }
        case 169_fx:
            MonsterAt(kPlayer, theirs).TurnAttackBonus -= mt.Param1;
            break;
        case 360_fx:
            MonsterAt(kOpponent, mine).TurnAttackBonus +=
                mt.Param1 * CountCemeteryByClass(kOpponent, kClassMonster);
            break;
        case 656_fx: {
            MonsterSlot& m = MonsterAt(kPlayer, theirs);
            m.TurnAttackBonus -= HalfToEven(m.BaseAttack);
            break;
        }
        case 1566_fx: {
            MonsterSlot& m = MonsterAt(kOpponent, mine);
            m.TurnAttackBonus += mt.Param1 * CountCemeteryByClass(3, kClassMonster);
            m.EndTurnFate = 1;
            break;
        }
        case 73_fx:
            MonsterAt(kOpponent, mine).TurnAttackBonus += mt.Param1;
            MonsterAt(kOpponent, mine).TurnDefenseBonus += mt.Param2;
            break;
        case 84_fx:
            MonsterAt(kPlayer, theirs).TurnAttackBonus -= mt.Param1;
            MonsterAt(kPlayer, theirs).TurnDefenseBonus -= mt.Param2;
            break;
        case 309_fx:
            for (int s = 1; s <= 5; ++s) {
                MonsterSlot& m = MonsterAt(kOpponent, s);
                if (m.CardNumber == 0 || m.FaceDown != 0) continue;
                if (2LL * m.CurrentAttack > 35000)
                    m.TurnAttackBonus = 35000 - m.CurrentAttack;
                else
                    m.TurnAttackBonus += m.CurrentAttack;
                m.EndTurnFate = 1;
            }
            break;
        case 910_fx: {
            // A partner gone by now leaves everything as it was.
            const int partner = Partner(b);
            if (partner == 0) break;
            ShowCard(MonsterAt(kOpponent, partner).CardNumber);
            Announce(MonsterAt(kOpponent, partner).CardNumber, "Your opponent chooses this card.",
                     "Effect");
            ShowCard(0);
            MonsterAt(kOpponent, mine).TurnAttackBonus +=
                MonsterAt(kOpponent, partner).CurrentAttack;
            RefreshBoard(0, 0);
            break;
        }
        case 771_fx:
            MonsterAt(kOpponent, mine).TurnDefenseBonus +=
                OthersDefense(mine) < 0 ? 0 : OthersDefense(mine);
            break;
        case 1263_fx: {
            Duel().PendingEffect.ArmedCode = 1263_fx;
            const int position = DeckPositionOf(mt.Param1, mt.Param2);
            const int card = Duel().OppDeck[position];
            RemoveFromDeck(kOpponent, position, 0);
            ShowCard(card);
            if (CountMonsters(kOpponent) < 5 && card == kFetchedToField) {
                Announce(card, "Your opponent Special Summons this card!", "Effect");
                PlaceMonster(kOpponent, card, 1, 0, 1, 1, 3);
            } else {
                Announce(card, "Your opponent puts this card into his or her hand.", "Effect");
                AddCardToHand(kOpponent, card, 0);
            }
            ShowCard(0);
            ShuffleDeck(kOpponent);
            Duel().PendingEffect.ArmedCode = 0;
            break;
        }
        case 1276_fx: {
            Duel().PendingEffect.ArmedCode = 1276_fx;
            const int k = game().rng.RandomInt(Duel().OppHandCount);
            const int card = Duel().OppHand[k];
            ShowCard(card);
            Announce(card, "This card is chosen.", "Effect");
            ShowCard(0);
            RemoveFromHand(kOpponent, k, 0);
            if (Card(card).Class == kClassMonster && CanSpecialSummon(kOpponent, card))
                PlaceMonster(kOpponent, card, ChooseDefenseMode(kOpponent, card), 0, 1, 1, 3);
            else
                SendToCemetery(kOpponent, card);
            Duel().PendingEffect.ArmedCode = 0;
            break;
        }
        default:
            break;
    }
}

}  // namespace

// LEAST FORM: the deck summons of both sides (1154) never fire.
void OppBattleTraps(int attackingSide, int attackerSlot, int targetSlot) {
    const BattleCall b{attackingSide, attackerSlot, targetSlot};
    for (int zone = 1; zone <= 5; ++zone) {
        MagicTrapSlot& mt = MagicTrapAt(kOpponent, zone);
        if (mt.CardNumber == 0 || !Fires(b, mt)) continue;
        if (!CanActivateCard(kOpponent, Card(mt.CardNumber).Class, zone)) continue;
        const int card = mt.CardNumber;
        const int code = mt.EffectCode;
        const Announcement a = AnnouncementOf(mt);
        if (a.turnedUp) {
            mt.FaceDown = 0;
            RefreshBoard(0, 1);
        }
        ShowCard(card);
        Announce(card, a.text, a.title);
        ShowCard(0);
        CheckTrapResponse(kPlayer, a.kind, a.summonKind);
        if (Duel().EffectNegated == 0) Resolve(b, zone);
        // The equipment stays on the field, and a negated one stays Set.
        if (code != 54_fx && code != 906_fx) DestroyMagicTrap(kOpponent, zone);
        RefreshBoard(1, 1);
    }
}

}  // namespace vantor
