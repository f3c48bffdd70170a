// One attack of the computer's monster, from its declaration to its result, as numbered steps
// sharing one call's locals. The twin of the player's road with the sides exchanged and the
// texts told from the player's seat. The codes that act at a step are the rows of that step's
// tables (battle_tables.h, the opponent_attack_codes_*.cpp files).
#include <source_location>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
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
#include "duel/battle/opponent_attack_steps.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace battle::opp_attack {

bool Present(int side, int slot) {
    return slot >= 1 && slot <= 5 && MonsterAt(side, slot).CardNumber > 0;
}
MonsterSlot& Attacker(const OppAttackCall& c, const std::source_location& where) {
    return FighterZone(kOpponent, c.attacker, kOpponent, c.attackerSlot, "attacker", where);
}
MonsterSlot& Target(const OppAttackCall& c, const std::source_location& where) {
    return FighterZone(kOpponent, c.target, kPlayer, c.target.slot, "attacked monster", where);
}
const HeldMonster& Held(const OppAttackCall& c, int side) {
    return side == kOpponent ? c.attacker : c.target;
}
const KnownMonster& KnownFighter(const OppAttackCall& c, int side) {
    const HeldMonster& held = Held(c, side);
    KnownMonster& known = side == kOpponent ? c.attackerKnown : c.targetKnown;
    if (held.card != 0 && held.Stands()) known = KnowMonster(held.side, held.slot);
    return known;
}
bool AttackerHere(const OppAttackCall& c) {
    return c.attacker.Stands();
}
bool TargetHere(const OppAttackCall& c) {
    return c.target.Stands();
}
int AttackerZoneCode(const OppAttackCall& c) {
    return AttackerHere(c) ? Attacker(c).EffectCode : 0;
}
int AttackerCardCode(const OppAttackCall& c) {
    return CardOrEmpty(c.attackerCard).EffectCode;
}
int TargetCardCode(const OppAttackCall& c) {
    return CardOrEmpty(c.target.card).EffectCode;
}

int Word(long long value) {
    return static_cast<int>(value < -32768 ? -32768 : (value > 32767 ? 32767 : value));
}
void AddTo(int& cell, long long amount) {
    cell = Word(cell + amount);
}
long long HalfToEven(long long value) {
    const long long floor = value >= 0 ? value / 2 : -((-value + 1) / 2);
    if (value % 2 == 0) return floor;
    return floor % 2 == 0 ? floor : floor + 1;
}

void RunRows(const FxTable<OppAttackHandler>& table, OppAttackCall& c) {
    for (const FxRow<OppAttackHandler>& row : table.Rows()) {
        for (int side : {kOpponent, kPlayer}) {
            if (c.ended) return;
            const OppAttackHandler handler = side == kPlayer ? row.player : row.computer;
            if (!handler) continue;
            c.code = row.code;
            if (CountFxArm(side, row.code, true)) handler(c);
        }
    }
}

bool RunCode(const FxTable<OppAttackHandler>& table, int side, int code, OppAttackCall& c) {
    if (c.ended) return false;
    const OppAttackHandler handler = table.For(side, code);
    if (!handler) return false;
    c.code = code;
    handler(c);
    return true;
}

}  // namespace battle::opp_attack

namespace {

using battle::OppAttackCall;
using battle::OppListEntry;
using battle::opp_attack::AddTo;
using battle::opp_attack::Attacker;
using battle::opp_attack::AttackerCardCode;
using battle::opp_attack::AttackerHere;
using battle::opp_attack::AttackerZoneCode;
using battle::opp_attack::Held;
using battle::opp_attack::KnownFighter;
using battle::opp_attack::Present;
using battle::opp_attack::RunCode;
using battle::opp_attack::RunRows;
using battle::opp_attack::Target;
using battle::opp_attack::TargetCardCode;
using battle::opp_attack::TargetHere;
using battle::opp_attack::Word;
using P = battle::OppAttackPoint;

void Step1(OppAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    ApplyContinuousBoosts();
    // The attack hears its own windows, not the event the computer's last play left, as the
    // player's attack does.
    d.ResponseEvent = 0;
    d.AttackResolving = -1;
    b.AttackNotCounted = 0;
    NoteBattleFighter(kPlayer, c.target.slot);
    NoteBattleFighter(kOpponent, c.attackerSlot);
    c.attacker = HoldMonster(kOpponent, c.attackerSlot);
    KnownFighter(c, kOpponent);
    KnownFighter(c, kPlayer);
    c.attackerCard = Attacker(c).CardNumber;
    b.AttackInProgress = 1;
}

// 2. The player's answers to the declaration, the declaration itself and what follows it.
void Step2(OppAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    RunRows(battle::OppDeclarationTable(), c);
    if (AttackerHere(c) && Attacker(c).EffectFlag == 1) c.direct = 1;
    if (d.OppPhase != Phase::Battle) b.AttackInProgress = 0;
    if (b.AttackInProgress != 1) return;
    // The turn's most frequent box: its text is composed in a buffer kept from one attack to
    // the next (the game's, written before each read).
    static std::string text;
    text = "Your opponent's ";
    text += Card(c.attackerCard).Name;
    if (c.direct != 0 || CountMonsters(kPlayer) < 1 || c.target.card == 0) {
        text += " attacks!";
        Announce(c.attackerCard, text, c.title);
        b.DirectAttack = -1;
    } else {
        text += " attacks your ";
        text += Card(c.target.card).Name;
        text += '!';
        Announce(c.attackerCard, text, c.title);
        b.DirectAttack = 0;
    }
    RunRows(battle::OppDeclaredTable(), c);
}

// 3. Attack triggers, destruction without battle and attachment. False: the attack ends here.
bool Step3(OppAttackCall& c) {
    if (AttackerHere(c))
        RunCode(battle::OppAttackTriggerTable(), kOpponent, Attacker(c).EffectCode, c);
    if (TargetHere(c)) RunCode(battle::OppAttackTriggerTable(), kPlayer, Target(c).EffectCode, c);
    RunRows(battle::OppNoBattleDestroyTable(), c);
    if (c.ended) return false;
    RunRows(battle::OppAttachmentTable(), c);
    return true;
}

bool AnswersUnopposed(int code) {
    return code == 1071_fx || code == 1094_fx || code == 1095_fx;
}

// 4 and 5. The player's monster count noted, then the player's Set answers.
void Step4And5(OppAttackCall& c) {
    Duel().Battle.PlayerMonsterCountNoted = CountMonsters(kPlayer);
    if (AnswersUnopposed(AttackerZoneCode(c))) return;
    TriggerSetCards(kPlayer, 234_fx, 0, SetOffer::First);
    const int target = c.target.id;
    PlayerDefenseTraps(c.attacker, c.target);
    if (c.target.id != target) {
        c.targetKnown = KnownMonster{};
        KnownFighter(c, kPlayer);
    }
}

// Monsters of the A-counter family fight harder against a monster carrying A counters.
void ACounterRule(OppAttackCall& c) {
    if (!AttackerHere(c) || !TargetHere(c)) return;
    MonsterSlot& a = Attacker(c);
    MonsterSlot& t = Target(c);
    if (NameContains(Card(c.attackerCard), kACounterKeyword) && t.ACounters > 0) {
        AddTo(t.AttackModifier, -300LL * t.ACounters);
        RefreshBoard();
    }
    if (NameContains(Card(c.target.card), kACounterKeyword) && a.ACounters > 0) {
        AddTo(a.AttackModifier, -300LL * a.ACounters);
        RefreshBoard();
    }
}

// 6. A face-down target is turned up without a word; the revealed target's codes follow.
void Step6(OppAttackCall& c) {
    if (TargetHere(c)) {
        MonsterSlot& target = Target(c);
        c.revealed = target.FaceDown == 1;
        target.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
    }
    RunRows(battle::OppRevealTable(), c);
    ACounterRule(c);
}

// 7. The cards usable in any battle.
void Step7(OppAttackCall& c) {
    if (Duel().Battle.AttackInProgress != 1) return;
    OppBattleTraps(kOpponent, c.attacker, c.target);
    if (!AnswersUnopposed(AttackerZoneCode(c))) PlayerBattleTraps(kOpponent, c.attacker, c.target);
}

// 8. The replay rule. True: the battle is stopped and the attack ends here.
bool Step8(OppAttackCall& c) {
    BattleState& b = Duel().Battle;
    if (CountMonsters(kPlayer) != b.PlayerMonsterCountNoted) b.AttackNotCounted = -1;
    if (b.AttackNotCounted == -1 && AttackerHere(c)) {
        Announce(0, "The number of Monsters on your Field has changed.  The battle is stopped.",
                 "Stopped");
        return true;
    }
    RunRows(battle::OppAfterReplayTable(), c);
    return false;
}

// The equipment on either monster that changes the blow, zone by zone.
void EquipmentModifiers(OppAttackCall& c) {
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kOpponent, z);
        if (!Occupied(e) || !BoundTo(e, kOpponent, c.attackerSlot) || !AttackerHere(c)) continue;
        c.zone = z;
        RunCode(battle::OppEquipModifierTable(), kOpponent, e.EffectCode, c);
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kPlayer, z);
        if (!FaceUp(e) || !BoundTo(e, kPlayer, c.target.slot) || !TargetHere(c)) continue;
        c.zone = z;
        RunCode(battle::OppEquipModifierTable(), kPlayer, e.EffectCode, c);
    }
    c.zone = 0;
}

// 9. Whether the damage step comes, and the modifiers before the blow.
bool Step9(OppAttackCall& c) {
    if (!AttackerHere(c) || Attacker(c).Position != 0) return false;
    if (Duel().Battle.AttackInProgress != 1) return false;
    if (!Attacker(c).AttackName.empty()) c.title = Attacker(c).AttackName;
    EquipmentModifiers(c);
    RunRows(battle::OppDamageStepTable(), c);
    return AttackerHere(c);
}

// 10. The direct attack. It leaves the computer's attack-lending card alone: the card's one
// count belongs to the turn's attack rules, which mark the lent attack used once it is made, and
// a count of direct attacks there would use it up with the first one.
void Step10(OppAttackCall& c) {
    Duel().Battle.DirectAttack = -1;
    const int attack = KnownFighter(c, kOpponent).attack;
    Announce(0,
             Card(c.attackerCard).Name + " attacks you directly for " + std::to_string(attack) +
                 " damage!",
             c.title);
    BattleDamageTriggers(c.attacker, attack, kOpponent, 0);
    EmptyFieldTraps(kPlayer, 1157_fx);
    if (AttackerHere(c))
        RunCode(battle::OppDirectAttackTable(), kOpponent, Attacker(c).EffectCode, c);
    RunRows(battle::OppBattleOpeningTable(), c);
}

// --- 13. Destruction and battle damage ---------------------------------------------------------

// 13a. The zone of the absorbed monster that shields the loser, 0 when none does.
int ShieldZone(const HeldMonster& held) {
    if (!held.Stands()) return 0;
    const int side = held.side;
    const int slot = held.slot;
    const MonsterSlot& m = MonsterAt(side, slot);
    if (Card(m.CardNumber).EffectCode != 51_fx && m.EffectCode != 151_fx) return 0;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(side, z);
        if (Occupied(e) && Card(e.CardNumber).Class == kClassMonster && BoundTo(e, side, slot))
            return z;
    }
    return 0;
}

void AnnounceShield(int side, int slot, const std::string& rest) {
    const int card = MonsterAt(side, slot).CardNumber;
    Announce(
        card,
        Whose(side) + Card(card).Name + " shields itself with it's absorbed creature!  " + rest,
        Card(card).Name + " Shield");
}

// The acting monster's victory list or closing codes, in the order given.
void RunList(OppAttackCall& c, const FxTable<battle::OppAttackHandler>& table,
             const std::vector<OppListEntry>& order, bool victory, int side, int slot,
             int otherSlot) {
    c.actingSide = side;
    c.actingSlot = slot;
    c.otherSlot = otherSlot;
    for (const OppListEntry& entry : order) {
        if (!Held(c, side).Stands()) return;
        c.actingCard = MonsterAt(side, slot).CardNumber;
        int code = Card(c.actingCard).EffectCode;
        if (entry.other)
            code = victory ? GetSlotBattleCode(side, slot) : MonsterAt(side, slot).EffectCode;
        if (code == entry.code) {
            RunCode(table, side, code, c);
        } else if (victory && entry.other) {
            Duel().CurrentMTSlot = 0;
        }
    }
}

void Closing(OppAttackCall& c, int side, int slot, int otherSlot,
             const std::vector<OppListEntry>& order) {
    RunList(c, battle::OppClosingTable(), order, false, side, slot, otherSlot);
}

void AttackerClosing(OppAttackCall& c, P outcome, bool withBaseLoss = true) {
    Closing(c, kOpponent, c.attackerSlot, c.target.slot,
            battle::OppClosingOrder(outcome, withBaseLoss));
}

void TargetClosing(OppAttackCall& c, P outcome, bool withBaseLoss = true) {
    Closing(c, kPlayer, c.target.slot, c.attackerSlot,
            battle::OppClosingOrder(outcome, withBaseLoss));
}

const std::vector<OppListEntry>& OnlyBaseLoss() {
    static const std::vector<OppListEntry> order{{345_fx, false}};
    return order;
}

void ReverseNegation(OppAttackCall& c) {
    RunCode(battle::OppReverseNegationTable(), kOpponent, AttackerCardCode(c), c);
}

// 13b. The loser destroyed by the winner, and the victory list of the outcome.
void Step13b(OppAttackCall& c, int loserSide, int loserSlot, int winnerSlot, P outcome) {
    DuelState& d = Duel();
    if (!Held(c, loserSide).Stands()) return;
    const int winnerSide = OtherSide(loserSide);
    d.AttackResolving = -1;
    // Only the winner itself, while it stands: a monster that came into its zone won nothing.
    const int winnerZone = Held(c, winnerSide).ZoneNow();
    if (NegatesBattleVictimEffects(winnerSide, winnerZone)) {
        d.AttackResolving = 0;
        c.revealed = false;
    }
    const MonsterSlot& loser = MonsterAt(loserSide, loserSlot);
    KnownFighter(c, loserSide);
    const bool equal = outcome == P::kEqual;
    if (!equal) d.Battle.BattleDamage = loser.CurrentAttack;
    // The winner as it last stood: a monster that came into its zone fought nothing.
    c.notedSubType = equal ? KnownFighter(c, winnerSide).subType : loser.SubType;
    if (outcome == P::kAttackerWins && AttackerZoneCode(c) == 1360_fx && loser.ACounters > 0)
        Attacker(c).EffectUsed = 2;
    DestroyMonster(loserSide, loserSlot, Destroyed::ByBattle);
    const int actingSide = equal ? loserSide : winnerSide;
    const int actingSlot = equal ? loserSlot : winnerSlot;
    const int otherSlot = equal ? winnerSlot : loserSlot;
    RunList(c, battle::OppVictoryTable(), battle::OppVictoryOrder(outcome, actingSide), true,
            actingSide, actingSlot, otherSlot);
}

// Whether the judged monster leaves; one that stays is announced.
bool Beaten(const OppAttackCall& c, int side, int slot, int otherSlot) {
    if (!Held(c, side).Stands()) return false;
    if (ResolveBattleDestruction(side, slot, otherSlot)) return true;
    if (Held(c, side).Stands()) {
        Announce(MonsterAt(side, slot).CardNumber, Whose(side) + "Monster is not destroyed!",
                 "Effect");
    }
    return false;
}

// Battle damage to the computer, from the player's monster.
void DamageBack(OppAttackCall& c) {
    const int code = AttackerZoneCode(c);
    if (code == 472_fx || code == 495_fx) return;
    if (code == 473_fx) {
        BattleDamageTriggers(kOpponent, c.target.slot, c.difference, kOpponent, c.target.slot);
        return;
    }
    const long long amount = TargetCardCode(c) == 653_fx ? 2LL * c.difference : c.difference;
    BattleDamageTriggers(c.target, Word(amount), kOpponent, c.target.slot);
}

bool TargetBlocksDamage(const OppAttackCall& c) {
    if (!TargetHere(c)) return false;
    const int code = Target(c).EffectCode;
    return code == 472_fx || code == 495_fx;
}

void RemoveTarget(OppAttackCall& c, const std::string& title, bool shown) {
    if (!TargetHere(c)) return;
    Announce(shown ? Target(c).CardNumber : 0, "Your Monster is removed from the game!", title);
    RemoveMonsterFromGame(kPlayer, c.target.slot);
}

void RemoveAttacker(OppAttackCall& c, const std::string& title, bool shown) {
    if (!AttackerHere(c)) return;
    Announce(shown ? Attacker(c).CardNumber : 0,
             "Your opponent's Monster is removed from the game!", title);
    RemoveMonsterFromGame(kOpponent, c.attackerSlot);
}

void Removals(OppAttackCall& c, P point) {
    c.point = point;
    RunRows(battle::OppRemovalTable(), c);
}

// The beaten monster skips the Cemetery and goes to its owner's Removed pile (a Token to no
// pile), with its equipment and attached monsters destroyed. A card that one of those
// destructions has already taken away is where that took it.
void BanishBeatenTarget(OppAttackCall& c) {
    if (!TargetHere(c)) return;
    const int owner = OwnerOf(kPlayer, Target(c));
    DestroyBoundToLeaving(kPlayer, c.target.slot, Target(c).Id);
    // Held by identity: a monster those destructions brought into the zone was not beaten.
    if (TargetHere(c))
        MoveFromZone({kPlayer, ZoneKind::Monster, c.target.slot}, {owner, Landing::Removed});
    RefreshBoard(Redraw::MagicTrapZones);
}

// 13.1 The attacker beats a monster in attack position.
void Outcome13_1(OppAttackCall& c) {
    Removals(c, P::kAttackerWins);
    Announce(0, "Your Monster is destroyed!", "Battle Result");
    if (const int zone = ShieldZone(c.target)) {
        AnnounceShield(kPlayer, c.target.slot,
                       "It is prevented from being destroyed, and you both lose " +
                           std::to_string(c.difference) + " Life Points instead!");
        InflictDamage(kPlayer, c.difference, {.source = kPlayer, .unpreventable = true});
        InflictDamage(kOpponent, c.difference, {.source = kPlayer, .unpreventable = true});
        DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    if (TargetCardCode(c) == 480_fx) {
        Announce(c.target.card, "Your opponent receives the Battle Damage instead!", "Effect");
        InflictDamage(kOpponent, c.difference, {.source = kOpponent});
    } else if (!TargetBlocksDamage(c)) {
        BattleDamageTriggers(c.attacker, c.difference, kOpponent, c.target.slot);
    }
    if (!Beaten(c, kPlayer, c.target.slot, c.attackerSlot)) return;
    if (AttackerCardCode(c) == 254_fx) {
        BanishBeatenTarget(c);
        Closing(c, kOpponent, c.attackerSlot, c.target.slot, OnlyBaseLoss());
        return;
    }
    if (c.removeDefender && TargetHere(c)) {
        RemoveTarget(c, "Triggered Effect", true);
        if (AttackerCardCode(c) == 505_fx && AttackerHere(c))
            MonsterEffect(kOpponent, 505_fx, c.attackerSlot, c.target.slot, c.attackerCard);
    }
    if (c.removeAttacker) RemoveAttacker(c, "Triggered Effect", true);
    Step13b(c, kPlayer, c.target.slot, c.attackerSlot, P::kAttackerWins);
    ReverseNegation(c);
    AttackerClosing(c, P::kAttackerWins);
}

// 13.2 Equal values at attack position.
void Outcome13_2(OppAttackCall& c) {
    Removals(c, P::kEqual);
    Announce(0,
             AttackerCardCode(c) == 197_fx
                 ? "Your monster is destroyed!"
                 : "Both monsters are destroyed!  No Life Points are lost!",
             "Battle");
    if (const int zone = ShieldZone(c.attacker)) {
        AnnounceShield(kOpponent, c.attackerSlot, "It is prevented from being destroyed!");
        DestroyMagicTrap(kOpponent, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    // The defender first.
    if (TargetHere(c)) {
        if (!ResolveBattleDestruction(kPlayer, c.target.slot, c.attackerSlot)) {
            if (TargetHere(c))
                Announce(Target(c).CardNumber, "Your Monster is not destroyed!", "Effect");
        } else if (c.removeAttacker) {
            if (AttackerHere(c)) RemoveMonsterFromGame(kOpponent, c.attackerSlot);
        } else {
            ReverseNegation(c);
            if (c.removeDefender) RemoveTarget(c, "Triggered Effect", true);
            Step13b(c, kPlayer, c.target.slot, c.attackerSlot, P::kEqual);
            AttackerClosing(c, P::kEqual, false);
        }
    }
    // Then the attacker, judged even when the defender's turn has already taken it away: the
    // defender's own removal follows from that judgement.
    if (!ResolveBattleDestruction(kOpponent, c.attackerSlot, c.target.slot)) return;
    if (c.removeDefender) {
        if (TargetHere(c)) RemoveMonsterFromGame(kPlayer, c.target.slot);
        return;
    }
    if (!AttackerHere(c) || Attacker(c).EffectCode == 197_fx) return;
    if (c.removeAttacker) RemoveAttacker(c, "Triggered Effect", true);
    Step13b(c, kOpponent, c.attackerSlot, c.target.slot, P::kEqual);
    TargetClosing(c, P::kEqual, false);
}

// 13.3 The monster in attack position beats the attacker.
void Outcome13_3(OppAttackCall& c) {
    Removals(c, P::kDefenderWins);
    c.difference = -c.difference;
    Announce(0, "Your opponent's Monster is destroyed!", "Battle");
    if (const int zone = ShieldZone(c.attacker)) {
        AnnounceShield(kOpponent, c.attackerSlot,
                       "It is prevented from being destroyed, and you both lose " +
                           std::to_string(c.difference) + " Life Points instead!");
        InflictDamage(kOpponent, c.difference, {.source = kPlayer, .unpreventable = true});
        InflictDamage(kPlayer, c.difference, {.source = kPlayer, .unpreventable = true});
        DestroyMagicTrap(kOpponent, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    DamageBack(c);
    if (!Beaten(c, kOpponent, c.attackerSlot, c.target.slot)) return;
    if (c.removeDefender) RemoveTarget(c, "Effect", false);
    if (c.removeAttacker && AttackerHere(c)) {
        RemoveMonsterFromGame(kOpponent, c.attackerSlot);
        if (TargetCardCode(c) == 505_fx && TargetHere(c))
            MonsterEffect(kPlayer, 505_fx, c.target.slot, c.attackerSlot, c.target.card);
        Closing(c, kPlayer, c.target.slot, c.attackerSlot, OnlyBaseLoss());
        return;
    }
    Step13b(c, kOpponent, c.attackerSlot, c.target.slot, P::kDefenderWins);
    TargetClosing(c, P::kDefenderWins);
}

// 13.5 The attacker beats a monster in defence position.
void Outcome13_5(OppAttackCall& c) {
    Removals(c, P::kAttackerBreaksDefence);
    Announce(0, "Your Monster is destroyed!", "Battle");
    if (const int zone = ShieldZone(c.target)) {
        AnnounceShield(kPlayer, c.target.slot, "It is prevented from being destroyed!");
        DestroyMagicTrap(kPlayer, zone);
        RefreshBoard(Redraw::MagicTrapZones);
        return;
    }
    if (c.piercing && !TargetBlocksDamage(c))
        BattleDamageTriggers(c.attacker, c.difference, kOpponent, c.target.slot);
    if (TargetHere(c) && !ResolveBattleDestruction(kPlayer, c.target.slot, c.attackerSlot)) {
        if (TargetHere(c))
            Announce(Target(c).CardNumber, "Your Monster is not destroyed!", "Effect");
        AttackerClosing(c, P::kAttackerBreaksDefence);
        return;
    }
    if (c.removeAttacker) RemoveAttacker(c, "Effect", false);
    if (c.removeDefender) {
        if (TargetHere(c)) {
            RemoveMonsterFromGame(kPlayer, c.target.slot);
            if (AttackerCardCode(c) == 505_fx && AttackerHere(c))
                MonsterEffect(kOpponent, 505_fx, c.attackerSlot, c.target.slot, c.attackerCard);
        }
        AttackerClosing(c, P::kAttackerBreaksDefence);
        return;
    }
    ReverseNegation(c);
    if (TargetHere(c)) c.savedBase = Target(c).BaseAttack;
    Step13b(c, kPlayer, c.target.slot, c.attackerSlot, P::kAttackerBreaksDefence);
    AttackerClosing(c, P::kAttackerBreaksDefence);
}

// 13.6 The monster in defence position holds.
void Outcome13_6(OppAttackCall& c) {
    if (c.difference == 0) {
        Announce(0, "Your monster defends!  Nothing happens!", "Battle");
        if (AttackerCardCode(c) == 197_fx && TargetHere(c)) {
            const int loss = Attacker(c).Param1;
            Announce(0, "Your monster's Attack is reduced by " + std::to_string(loss) + "!",
                     "Effect");
            AddTo(Target(c).TurnAttackBonus, -1LL * loss);
        }
    } else {
        c.difference = -c.difference;
        Announce(0, "Your Monster defends!", "Battle");
        DamageBack(c);
    }
    if (c.removeDefender) RemoveTarget(c, "Effect", false);
    if (c.removeAttacker) RemoveAttacker(c, "Effect", false);
}

// --- 11 and 12. The monster battle -------------------------------------------------------------

// Items 1-3 of both blocks: the values compared.
void BattleValues(OppAttackCall& c, int position) {
    c.defendValue =
        position == kAttackPosition ? Target(c).CurrentAttack : Target(c).CurrentDefense;
    RunRows(battle::OppBattleValueTable(), c);
    c.attackValue = AttackerHere(c) ? Attacker(c).CurrentAttack : 0;
    // A monster that stops Fusion Monsters makes their side of the blow count nothing.
    if (position == kAttackPosition && AttackerZoneCode(c) == 1489_fx &&
        IsFusionMonster(c.target.card))
        c.defendValue = 0;
    if (TargetHere(c) && Target(c).EffectCode == 1489_fx && IsFusionMonster(c.attackerCard))
        c.attackValue = 0;
    c.difference = Word(1LL * c.attackValue - c.defendValue);
}

void AttackTriggerChecks(OppAttackCall& c) {
    // The fighters' zones only while they stand: a monster that came into the attacker's zone
    // since is not sent back for it.
    const int attacker = c.attacker.ZoneNow();
    const int target = c.target.ZoneNow();
    CheckAttackTriggerEffect(kOpponent, c.attackerCard, attacker, target);
    CheckAttackTriggerEffect(kPlayer, c.target.card, attacker, target);
}

// 11. The defender in attack position.
void Step11AttackPosition(OppAttackCall& c) {
    BattleValues(c, kAttackPosition);
    Removals(c, P::kBeforeAttackPosition);
    if (c.difference > 0) {
        Outcome13_1(c);
    } else if (c.difference == 0) {
        Outcome13_2(c);
    } else if (AttackerZoneCode(c) != 197_fx) {
        Outcome13_3(c);
    }
    AttackTriggerChecks(c);
}

bool Pierces(OppAttackCall& c) {
    c.piercing = false;
    if (!AttackerHere(c)) return false;
    if (!RunCode(battle::OppPiercingTable(), kOpponent, Attacker(c).EffectCode, c))
        c.piercing = Attacker(c).Piercing == 1;
    for (int z = 1; z <= 5 && !c.piercing; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kOpponent, z);
        if (Occupied(e) && BoundTo(e, kOpponent, c.attackerSlot))
            RunCode(battle::OppPiercingEquipTable(), kOpponent, e.EffectCode, c);
    }
    if (!c.piercing) c.piercing = HasPiercing(kOpponent, c.attackerSlot);
    return c.piercing;
}

// The counter-keeping monsters of either side, once the blow on a defender is struck.
void WearingDown(OppAttackCall& c) {
    const struct {
        int side, slot, other, card;
    } monsters[] = {{kOpponent, c.attackerSlot, c.target.slot, c.attackerCard},
                    {kPlayer, c.target.slot, c.attackerSlot, c.target.card}};
    auto run = [&c](const auto& m, int code) {
        c.actingSide = m.side;
        c.actingSlot = m.slot;
        c.otherSlot = m.other;
        c.actingCard = m.card;
        RunCode(battle::OppCounterTable(), m.side, code, c);
    };
    for (const auto& m : monsters) {
        if (!Held(c, m.side).Stands()) continue;
        const int zoneCode = MonsterAt(m.side, m.slot).EffectCode;
        if (CardOrEmpty(m.card).EffectCode == 896_fx) {
            run(m, 896_fx);
        } else if (zoneCode == 1014_fx || zoneCode == 1168_fx) {
            run(m, zoneCode);
        }
    }
    for (const auto& m : monsters) {
        if (Held(c, m.side).Stands() && CardOrEmpty(m.card).EffectCode == 1230_fx) run(m, 1230_fx);
    }
}

// 12. The defender in defence position.
void Step12DefencePosition(OppAttackCall& c) {
    BattleValues(c, kDefencePosition);
    Removals(c, P::kBeforeDefencePosition);
    Pierces(c);
    if (c.difference >= 1) {
        Outcome13_5(c);
    } else {
        Outcome13_6(c);
    }
    AttackTriggerChecks(c);
    WearingDown(c);
}

// 11. The opening of the monster battle, the block by the target's position, then 13.4.
void Step11(OppAttackCall& c) {
    Duel().Battle.DirectAttack = 0;
    Target(c).AttackedThisTurn = 1;
    Attacker(c).AttackedTarget[c.target.slot] = 1;
    RunRows(battle::OppBattleOpeningTable(), c);
    if (!AttackerHere(c) || !TargetHere(c)) return;
    c.attackerATK = Attacker(c).CurrentAttack;
    c.attackerDEF = Attacker(c).CurrentDefense;
    c.defenderATK = Target(c).CurrentAttack;
    c.defenderDEF = Target(c).CurrentDefense;
    const int position = Target(c).Position;
    if (position == 0) Step11AttackPosition(c);
    if (position == 1) Step12DefencePosition(c);
    RunRows(battle::OppAfterPositionTable(), c);
}

// 14. After the battle.
void Step14(OppAttackCall& c) {
    DuelState& d = Duel();
    RunRows(battle::OppAfterBattleTable(), c);
    if (c.destroyAttackerAfter && AttackerHere(c)) {
        Announce(Attacker(c).CardNumber, "Your opponent's Monster is destroyed!", "Effect");
        DestroyMonster(kOpponent, c.attackerSlot);
    }
    // What the declaration judged on the first target is not owed by a monster the attack was
    // drawn onto since.
    const bool judged = c.judgedTarget == 0 || c.judgedTarget == c.target.id;
    if (c.destroyDefenderAfter && judged && TargetHere(c)) {
        Announce(Target(c).CardNumber, "Your Monster is destroyed!", "Effect");
        DestroyMonster(kPlayer, c.target.slot);
    }
    if (c.counterAttack && judged && TargetHere(c)) {
        PlayerMonsterAttack(c.target.slot, {.direct = 1});
    }
    d.AttackDeclared = 0;
    if (c.revealed && d.Battle.AttackInProgress == 1 && d.AttackResolving == -1 &&
        c.target.card > 0) {
        // The target's zone only while it stands there: a monster that came into it since was
        // not the one turned up.
        ReverseEffects(kPlayer, c.target.card, Card(c.target.card).EffectCode, c.attackerSlot,
                       c.target.ZoneNow(), c.target.card);
        RefreshBoard();
    }
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

// The early end leaves nothing half-open behind it for a later destruction in this phase.
void CloseEarly() {
    DuelState& d = Duel();
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    d.AttackDeclared = 0;
}

}  // namespace

void OpponentMonsterAttack(int attackerSlot, int targetSlot, int direct) {
    if (attackerSlot < 1 || attackerSlot > 5 || targetSlot < 0 || targetSlot > 5) return;
    OppAttackCall c;
    c.attackerSlot = attackerSlot;
    NoteBattleFighter(kPlayer, targetSlot);
    c.direct = direct;
    Step1(c);
    if (c.attackerCard == 0) {
        CloseEarly();
        return;
    }
    Step2(c);
    if (!Step3(c)) {
        CloseEarly();
        return;
    }
    Step4And5(c);
    if (AttackerHere(c) && Duel().Battle.AttackInProgress == 1) {
        Step6(c);
        Step7(c);
    }
    if (Step8(c)) {
        CloseEarly();
        return;
    }
    if (Step9(c)) {
        // A target that left while the player kept his monster count (another came into its
        // zone) leaves nothing to fight, and no direct attack either.
        if (c.direct == 1 || CountMonsters(kPlayer) == 0) {
            Step10(c);
        } else if (TargetHere(c)) {
            Step11(c);
        }
    }
    Step14(c);
}

}  // namespace vantor
