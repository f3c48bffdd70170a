// One attack of the player's monster, from its declaration to its result, as numbered steps
// sharing one call's locals. The effect codes each step consults are the rows of that step's
// table (player_attack_codes_*.cpp).
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/battle/battle_tables.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "effects/texts/display_form.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

namespace {

using battle::Attacker;
using battle::AttackerPresent;
using battle::AttackerZoneCode;
using battle::BattleOutcome;
using battle::CardCode;
using battle::Held;
using battle::PlayerAttackCall;
using battle::Present;
using battle::Target;
using battle::TargetPresent;
using O = BattleOutcome;

// Carries one attack by the player's monster from declaration to clean-up. Road calls the steps in
// a fixed order and hands them one PlayerAttackCall, which holds the fighters, the compared values
// and the flags that table handlers set for later steps. Effects can remove a fighter at many
// points, so the steps keep asking whether it still stands before they use its slot. In the battle
// itself the sign of the difference picks a Step13 function, and Step13b then destroys the loser
// and runs the winner's codes. Step14 closes the attack unless step 3 or step 8 ended it early.
std::string TitleOf(int slot) {
    const std::string& name = MonsterAt(kPlayer, slot).AttackName;
    return name.empty() ? "Attack" : name;
}

bool InProgress() {
    // Step1 sets the flag to 1 and Step2 clears it when the Battle Phase is over. From then on the
    // reveal, the battle and the Reverse effect are skipped, but step 14 still tidies up.
    return Duel().Battle.AttackInProgress == 1;
}

// Doublings are worked out wide and kept within what a Life Point amount can hold.
int Doubled(int amount) {
    // An amount of 1500 becomes 3000, while 20000 would give 40000 and is held at 32767.
    return static_cast<int>(std::min<long long>(2LL * amount, std::numeric_limits<short>::max()));
}

// The early ends leave nothing half-open behind them for a later destruction in this phase.
void CloseEarly() {
    DuelState& d = Duel();
    // These ends never reach step 14, so the boosts and both attack flags have to be settled here.
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    d.AttackDeclared = 0;
}

// Runs the handlers of the given codes in one side's column, in the order given.
void RunCodes(const FxTable<battle::PlayerAttackHandler>& table, PlayerAttackCall& c, int side,
              std::initializer_list<int> codes) {
    for (int code : codes) {
        // A code without a handler in this column is passed over. c.code is set just before the
        // call because one handler may serve several codes.
        if (battle::PlayerAttackHandler handler = table.For(side, code)) {
            c.code = code;
            handler(c);
        }
    }
}

// --- 1. Entry and the battle globals --------------------------------------------------------

void Step1(PlayerAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    // Boosts are brought up to date first, so that the fighters' values are noted with them
    // included.
    ApplyContinuousBoosts();
    d.AttackResolving = -1;
    b.AttackNotCounted = 0;
    NoteBattleFighter(kPlayer, c.attackerSlot);
    NoteBattleFighter(kOpponent, c.target.slot);
    c.attacker = HoldMonster(kPlayer, c.attackerSlot);
    // The results are dropped on purpose: the calls are made so that both fighters' values are on
    // record while they stand and can be asked for after they leave.
    battle::KnownFighter(c, kPlayer);
    battle::KnownFighter(c, kOpponent);
    // Name and card code are taken from this number from now on, so they can still be looked up
    // when the attacker's zone is empty.
    c.attackerCard = Attacker(c).CardNumber;
    c.title = TitleOf(c.attackerSlot);
    b.AttackInProgress = 1;
}

// --- 2. The declaration ---------------------------------------------------------------------

// The redirection to a face-up defence-position monster that draws attacks on itself.
void Step2Redirect(PlayerAttackCall& c) {
    for (int j = 1; j <= 5; ++j) {
        const MonsterSlot& m = MonsterAt(kOpponent, j);
        // Slots are tried from 1 to 5 and the first match takes the attack, so with two such
        // monsters the lower slot wins. The present target is passed over, since it needs no
        // redirection.
        if (j == c.target.slot || !FaceUp(m) || m.Position != 1 || m.EffectCode != 1068_fx)
            continue;
        Announce(m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
        NoteBattleFighter(kOpponent, j);
        // The known values must change along with the target, or later steps would fall back on
        // those of the monster first attacked.
        c.targetKnown = KnowMonster(kOpponent, j);
        return;
    }
}

void Step2(PlayerAttackCall& c) {
    DuelState& d = Duel();
    BattleState& b = d.Battle;
    battle::RunRows(battle::DeclarationTable(), c);
    // Read after the declaration rows, so that a flag one of them sets still makes this attack
    // direct.
    if (AttackerPresent(c) && Attacker(c).EffectFlag == 1) c.direct = 1;
    // A declaration effect may have ended the Battle Phase. The attack is then dropped before
    // anything is announced.
    if (d.Phase != Phase::Battle) b.AttackInProgress = 0;
    if (!InProgress()) return;
    const std::string name = CardName(c.attackerCard);
    // An empty field also counts as a direct attack here, but c.direct is left as it was; Road
    // counts the monsters again before it chooses step 10.
    if (c.direct != 0 || CountMonsters(kOpponent) < 1) {
        Announce(c.attackerCard, "Your " + name + " attacks!", c.title);
        b.DirectAttack = -1;
        if (CardCode(c.attackerCard) == 547_fx) d.DoubleStake = -1;
        return;
    }
    Announce(c.attackerCard, "Your " + name + " attacks your opponent's Monster!", c.title);
    b.DirectAttack = 0;
    // Only an attack on a monster can be drawn away, so this comes after the direct branch has
    // returned.
    Step2Redirect(c);
}

// --- 3. Attack triggers, destruction without battle, attachment -----------------------------

void Step3(PlayerAttackCall& c) {
    // The attacker's triggers go before the computer's. c.ended is looked at only after all three
    // columns, and an attack that has ended attaches nothing.
    battle::RunColumn(battle::AttackTriggerTable(), c, kPlayer);
    battle::RunColumn(battle::AttackTriggerTable(), c, kOpponent);
    battle::RunColumn(battle::DestructionWithoutBattleTable(), c, kPlayer);
    if (c.ended) return;
    battle::RunRows(battle::AttachmentTable(), c);
}

// --- 4, 5. The computer's answers -----------------------------------------------------------

void Step4(PlayerAttackCall& c) {
    // Has to be taken before the computer answers in step 5, because step 8 compares against it: 3
    // noted here and 2 found there means a replay.
    Duel().Battle.OppMonsterCountNoted = CountMonsters(kOpponent);
}

bool AnswersUnopposed(int code) {
    // An attacker with one of these zone codes shuts out the computer's set cards in step 5 and
    // its battle traps in step 7.
    return code == 1071_fx || code == 1094_fx || code == 1095_fx;
}

void Step5(PlayerAttackCall& c) {
    if (!AnswersUnopposed(AttackerZoneCode(c))) {
        TriggerSetCards(kOpponent, 234_fx, 0, SetOffer::First);
        // OppDefenseTraps can put another monster in c.target. The id is compared rather than the
        // slot, so a different monster in the same slot is noticed too, and the known values are
        // then cleared and taken afresh.
        const int target = c.target.id;
        OppDefenseTraps(c.attacker, c.target);
        if (c.target.id != target) {
            c.targetKnown = KnownMonster{};
            battle::KnownFighter(c, kOpponent);
        }
    }
    // Runs outside the test above, so these answers come even against an attacker that shuts out
    // the set cards.
    battle::RunColumn(battle::FurtherAnswerTable(), c, kOpponent);
}

// --- 6, 7. The reveal and the cards usable in any battle ------------------------------------

// A monster of the family weakens the other one by 300 for each A counter it carries.
void Step6Counters(PlayerAttackCall& c) {
    if (!AttackerPresent(c) || !TargetPresent(c)) return;
    MonsterSlot& a = Attacker(c);
    MonsterSlot& t = Target(c);
    // With 2 A counters on the target its AttackModifier drops by 600. The reverse case below is
    // tested on its own, so both monsters can be weakened in one battle.
    if (NameContains(Card(c.attackerCard), kACounterKeyword) && t.ACounters > 0) {
        battle::AddTo(t.AttackModifier, -300LL * t.ACounters);
        RefreshBoard();
    }
    if (NameContains(Card(t.CardNumber), kACounterKeyword) && a.ACounters > 0) {
        battle::AddTo(a.AttackModifier, -300LL * a.ACounters);
        RefreshBoard();
    }
}

void Step6(PlayerAttackCall& c) {
    DuelState& d = Duel();
    if (c.target.slot < 1) return;
    // Must be read before FaceDown is cleared in the next step. The answer is kept on the call and
    // decides in step 14 whether the Reverse effect runs.
    c.revealed = TargetPresent(c) && Target(c).FaceDown == 1;
    if (TargetPresent(c)) Target(c).FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    if (c.revealed) battle::RunColumn(battle::RevealTable(), c, kOpponent);
    // The menu side and slot point at the target only while its card is on show and go back to 0
    // afterwards.
    d.MenuSide = kOpponent;
    d.MenuSlot = c.target.slot;
    if (TargetPresent(c)) {
        // The defender as it stands in its zone.
        ShowCardWindow(Target(c).CardNumber, {kOpponent, c.target.slot});
        Announce(0, "This is your opponent's Monster.", "Reverse");
        ShowCard(0);
    }
    d.MenuSide = 0;
    d.MenuSlot = 0;
    battle::RunRows(battle::AfterRevealTable(), c);
    Step6Counters(c);
}

void Step7(PlayerAttackCall& c) {
    PlayerBattleTraps(kPlayer, c.attacker, c.target);
    // The player's traps always get their turn, and first; only the computer's can be shut out by
    // the attacker's code.
    if (!AnswersUnopposed(AttackerZoneCode(c))) OppBattleTraps(kPlayer, c.attacker, c.target);
}

// --- 8. The replay rule: true when the battle stops here ------------------------------------

bool Step8(PlayerAttackCall& c) {
    BattleState& b = Duel().Battle;
    // A changed count is one way to a replay; the flag may also have been set since step 1 cleared
    // it.
    if (CountMonsters(kOpponent) != b.OppMonsterCountNoted) b.AttackNotCounted = -1;
    // Without an attacker there is no replay to announce. Road then goes on, step 9 refuses the
    // battle and step 14 closes it.
    if (b.AttackNotCounted != -1 || !AttackerPresent(c)) return false;
    Announce(0,
             "The number of Monsters on your opponent's Field has changed.  The battle is "
             "stopped.",
             "Replay");
    return true;
}

// --- 9. The conditions of the damage step and its modifiers ---------------------------------

bool Step9(PlayerAttackCall& c) {
    if (!AttackerPresent(c)) return false;
    const MonsterSlot& a = Attacker(c);
    // A monster must be in attack position to fight, unless its code is 319 or 1062.
    if (a.Position != 0 && a.EffectCode != 319_fx && a.EffectCode != 1062_fx) return false;
    if (!InProgress()) return false;
    // Read again because the attack's name may have changed since step 1 took it.
    if (!a.AttackName.empty()) c.title = a.AttackName;
    battle::RunRows(battle::DamageStepModifierTable(), c);
    // The modifiers open windows: an attacker that left in one (a monster that came into its
    // zone is not it) fights nothing, as on the computer's road.
    return AttackerPresent(c);
}

// --- 10. Direct attack ----------------------------------------------------------------------

void Step10(PlayerAttackCall& c) {
    Announce(c.attackerCard,
             "Your " + CardName(c.attackerCard) + " attacks your opponent directly!", c.title);
    // The known attack value is used, so there is an amount even if the attacker is no longer in
    // its zone. Traps of code 1157 and the direct-attack rows come after the damage.
    BattleDamageTriggers(c.attacker, battle::KnownFighter(c, kPlayer).attack, kPlayer, 0);
    EmptyFieldTraps(kOpponent, 1157_fx);
    battle::RunColumn(battle::DirectAttackTable(), c, kPlayer);
}

// --- 13. Destruction and battle damage ------------------------------------------------------

// The attacker's codes that silence the Reverse effect of the monster it destroys.
void ClearRevealedByAttacker(PlayerAttackCall& c) {
    const int code = CardCode(c.attackerCard);
    // Code 461 works only while the player has a single monster, 890 without a condition. It has
    // to run before step 14, which reads the flag.
    if ((code == 461_fx && CountMonsters(kPlayer) == 1) || code == 890_fx) c.revealed = false;
}

// 13a: the Magic/Trap zone of an absorbed monster card bound to the side's monster in slot.
int ShieldZone(int side, int slot) {
    // Returns the first matching zone, or 0 when there is none, so callers can use the result as a
    // condition. The absorbed card lies in a Magic/Trap zone but its record is of the monster
    // class, which sets it apart from ordinary bound cards.
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(side, z);
        if (Occupied(e) && BoundTo(e, side, slot) && Card(e.CardNumber).Class == kClassMonster)
            return z;
    }
    return 0;
}

bool TargetShielded(const PlayerAttackCall& c) {
    if (!TargetPresent(c)) return false;
    // Code 51 is looked up on the card record and 151 in the zone, so only the second follows a
    // change of the zone's code.
    return CardCode(c.target.card) == 51_fx || Target(c).EffectCode == 151_fx;
}

std::string ShieldTitle(int card) {
    return CardName(card) + " Shield";
}

void RunClosing(PlayerAttackCall& c) {
    // After a won defence the loss of code 345 is held back until the other closing codes are
    // done. For other outcomes it runs at its place among the rows.
    const bool costLast = c.outcome == O::DefenderWinsAtAttack;
    for (const auto& row : battle::ClosingTable().Rows()) {
        if (costLast && row.code == 345_fx) continue;
        if (battle::PlayerAttackHandler h = c.winnerSide == kPlayer ? row.player : row.computer) {
            c.code = row.code;
            if (CountFxArm(c.winnerSide, row.code, true)) h(c);
        }
    }
    if (costLast) RunCodes(battle::ClosingTable(), c, c.winnerSide, {345_fx});
}

void RunVictoryList(PlayerAttackCall& c, const std::vector<battle::VictoryEntry>& list) {
    // The list gives the order and the table gives the handler for the winner's side. passesLoser
    // is copied to the call first, so that a handler serving several codes can act on it.
    for (const battle::VictoryEntry& entry : list) {
        if (battle::PlayerAttackHandler h = battle::VictoryTable().For(c.winnerSide, entry.code)) {
            c.code = entry.code;
            c.passesLoser = entry.passesLoser;
            h(c);
        }
    }
}

void SetWinner(PlayerAttackCall& c, int winnerSide) {
    // Victory and closing handlers are picked by winnerSide, so this has to come before either. If
    // the computer wins, the winner's slot is the target's and the loser's slot the attacker's.
    c.winnerSide = winnerSide;
    c.winnerSlot = winnerSide == kPlayer ? c.attackerSlot : c.target.slot;
    c.loserSlot = winnerSide == kPlayer ? c.target.slot : c.attackerSlot;
}

// 13b: the loser leaves the field, its effects silenced when the winner negates them; the
// winner's victory list and closing codes follow.
void Step13b(PlayerAttackCall& c, int winnerSide, const std::vector<battle::VictoryEntry>& list) {
    DuelState& d = Duel();
    SetWinner(c, winnerSide);
    const int loserSide = OtherSide(winnerSide);
    // A loser that has already left is neither destroyed nor counted as a victory, but the closing
    // codes below still run for the winner.
    if (Held(c, loserSide).Stands()) {
        d.AttackResolving = -1;
        // Only the winner itself, while it stands: a monster that came into its zone won nothing.
        if (NegatesBattleVictimEffects(winnerSide, Held(c, winnerSide).ZoneNow())) {
            d.AttackResolving = 0;
            c.revealed = false;
        }
        // This refers to the zone itself, which destruction changes. Everything the victory codes
        // need from the loser is therefore copied out before DestroyMonster.
        const MonsterSlot& loser = MonsterAt(loserSide, c.loserSlot);
        battle::KnownFighter(c, loserSide);
        d.Battle.BattleDamage = loser.CurrentAttack;
        c.notedSubType = loser.SubType;
        c.notedBaseAttack = loser.BaseAttack;
        c.notedBaseDefense = loser.BaseDefense;
        // Has to come before the destruction too, since it asks for the loser's A counters.
        if (c.outcome == O::AttackerWinsAtAttack && AttackerZoneCode(c) == 1360_fx &&
            loser.ACounters > 0)
            Attacker(c).EffectUsed = 2;
        DestroyMonster(loserSide, c.loserSlot, Destroyed::ByBattle);
        RunVictoryList(c, list);
    }
    RunClosing(c);
}

int SlotOf(const PlayerAttackCall& c, int side) {
    return side == kPlayer ? c.attackerSlot : c.target.slot;
}

bool Beaten(const PlayerAttackCall& c, int side) {
    // Stands is tested first, so ResolveBattleDestruction is not asked about a newcomer in the
    // fighter's slot.
    return Held(c, side).Stands() &&
           ResolveBattleDestruction(side, SlotOf(c, side), SlotOf(c, OtherSide(side)));
}

void RemoveIfPresent(const PlayerAttackCall& c, int side) {
    // Removal goes by slot, so without this test it could take a monster that arrived after the
    // fighter left.
    if (Held(c, side).Stands()) RemoveMonsterFromGame(side, SlotOf(c, side));
}

void RunRemovalCodes(PlayerAttackCall& c, BattleOutcome outcome) {
    // The rows read the outcome to know at which point they are asked. They run once with
    // BeforeOutcome and again with most results; flags they raise stay on the call.
    c.outcome = outcome;
    battle::RunRows(battle::RemovalTable(), c);
}

bool NoBattleDamage(int zoneCode) {
    return zoneCode == 472_fx || zoneCode == 495_fx;
}

// The target's zone code while it is in the battle, 0 once it has left.
int TargetZoneCode(const PlayerAttackCall& c) {
    return TargetPresent(c) ? Target(c).EffectCode : 0;
}

// Damage the defender's side deals back to the player, through the attacker's own rules.
void DamageBack(PlayerAttackCall& c) {
    // Expects a positive difference, so callers turn the sign first. A no-damage code on the
    // attacker overrides everything else here, and 473 is handled before any doubling.
    const int code = AttackerZoneCode(c);
    if (NoBattleDamage(code)) return;
    if (code == 473_fx) {
        BattleDamageTriggers(kPlayer, c.target.slot, c.difference, kPlayer, c.target.slot);
        return;
    }
    // A target whose card has code 653 turns a difference of 600 into 1200.
    const bool doubled = CardCode(c.target.card) == 653_fx;
    BattleDamageTriggers(c.target, doubled ? Doubled(c.difference) : c.difference, kPlayer,
                         c.target.slot);
}

// 13.1
void Step13AttackerWins(PlayerAttackCall& c) {
    RunRemovalCodes(c, O::AttackerWinsAtAttack);
    Announce(0, "Your opponent's Monster is destroyed!", "Battle");
    if (TargetShielded(c)) {
        // With 2000 against 1700 both sides lose 300, the absorbed card is used up, and the target
        // stays. The return skips ordinary damage, destruction and the winner's codes.
        if (const int zone = ShieldZone(kOpponent, c.target.slot)) {
            const std::string amount = std::to_string(c.difference);
            Announce(
                c.target.card,
                "Your opponent's " + CardName(c.target.card) + " shields itself " +
                    "with it's absorbed creature!  It is prevented from being destroyed, and " +
                    "you both lose " + amount + " Life Points!",
                ShieldTitle(c.target.card));
            InflictDamage(kPlayer, c.difference, {.source = kPlayer, .unpreventable = true});
            InflictDamage(kOpponent, c.difference, {.source = kPlayer, .unpreventable = true});
            DestroyMagicTrap(kOpponent, zone);
            RefreshBoard(Redraw::MagicTrapZones);
            return;
        }
    }
    // Code 480 sends the damage to the attacking player in place of the normal damage, so the two
    // branches must exclude each other.
    if (CardCode(c.target.card) == 480_fx) {
        Announce(c.target.card, "You receive the Battle Damage instead!", "Effect");
        InflictDamage(kPlayer, c.difference, {.source = kPlayer});
    } else if (!NoBattleDamage(TargetZoneCode(c))) {
        BattleDamageTriggers(c.attacker, c.difference, kPlayer, c.target.slot);
    }
    // Damage has been dealt by now, so a target that survives the battle still costs its owner
    // Life Points.
    if (!Beaten(c, kOpponent)) return;
    if (c.removeAttacker && AttackerPresent(c)) {
        Announce(0, "Your Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(kPlayer, c.attackerSlot);
    }
    if (c.removeDefender) {
        RemoveIfPresent(c, kOpponent);
        // The winner's own: a monster that came into its zone as the loser went won nothing.
        if (CardCode(c.attackerCard) == 505_fx && AttackerPresent(c))
            MonsterEffect(kPlayer, 505_fx, c.attackerSlot, c.target.slot, c.attackerCard);
        // A removed loser was not destroyed, so neither the victory list nor the closing codes
        // run; 505 has its own effect above.
        return;
    }
    ClearRevealedByAttacker(c);
    Step13b(c, kPlayer, battle::AttackerWinsAtAttackList());
}

// 13.2
void Step13Equal(PlayerAttackCall& c) {
    RunRemovalCodes(c, O::Equal);
    Announce(0,
             CardCode(c.attackerCard) == 197_fx ? "Your opponent's Monster is destroyed!"
                                                : "Both monsters are destroyed!",
             "Battle");
    // The player's loss is settled first, with the target as winner. The target's own loss is then
    // judged afresh below, since the effects just run may have changed the field.
    if (Beaten(c, kPlayer)) {
        if (c.removeAttacker) {
            RemoveMonsterFromGame(kPlayer, c.attackerSlot);
        } else {
            ClearRevealedByAttacker(c);
            // The target goes before its victory list runs. It no longer stands afterwards, so the
            // second half stops at its Beaten test.
            if (c.removeDefender && TargetPresent(c)) {
                Announce(c.target.card, "Your opponent's Monster is removed from the game!",
                         "Triggered Effect");
                RemoveMonsterFromGame(kOpponent, c.target.slot);
            }
            Step13b(c, kOpponent, battle::EqualDefendersList());
        }
    }
    if (!Beaten(c, kOpponent)) return;
    if (c.removeDefender) {
        RemoveMonsterFromGame(kOpponent, c.target.slot);
        return;
    }
    // Still needed after the first half, for an attacker that was flagged for removal but not
    // beaten there.
    if (c.removeAttacker && AttackerPresent(c)) {
        Announce(c.attackerCard, "Your Monster is removed from the game!", "Triggered Effect");
        RemoveMonsterFromGame(kPlayer, c.attackerSlot);
    }
    Step13b(c, kPlayer, battle::EqualAttackersList());
}

// 13.3
void Step13DefenderWins(PlayerAttackCall& c) {
    RunRemovalCodes(c, O::DefenderWinsAtAttack);
    // The removal rows above still saw the negative value. From here on it is an amount: 1500
    // against 2000 gives -500, which becomes 500.
    c.difference = -c.difference;
    Announce(0, "Your Monster is destroyed!", "Battle");
    const int attackerCode = AttackerZoneCode(c);
    if (attackerCode == 51_fx || attackerCode == 151_fx) {
        if (ShieldZone(kPlayer, c.attackerSlot) != 0) {
            Announce(
                c.attackerCard,
                "Your " + CardName(c.attackerCard) + " shields itself " +
                    "with it's absorbed creature!  It is prevented from being destroyed, and " +
                    "you both lose " + std::to_string(c.difference) + " Life Points instead!",
                ShieldTitle(c.attackerCard));
            InflictDamage(kOpponent, c.difference, {.source = kPlayer, .unpreventable = true});
            RefreshBoard(Redraw::MagicTrapZones);
        }
    }
    // Damage comes before the question whether the attacker is destroyed, so a surviving attacker
    // still costs the player Life Points.
    DamageBack(c);
    if (!Beaten(c, kPlayer)) return;
    if (c.removeDefender && TargetPresent(c)) {
        Announce(0, "Your opponent's Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(kOpponent, c.target.slot);
    }
    if (c.removeAttacker) {
        RemoveIfPresent(c, kPlayer);
        // Step13b is skipped on this path, so the winner has to be set here for the 505 and 345
        // handlers. No victory list runs, and 345 is the only closing code that does.
        SetWinner(c, kOpponent);
        if (CardCode(c.target.card) == 505_fx && TargetPresent(c))
            MonsterEffect(kOpponent, 505_fx, c.target.slot, c.attackerSlot, c.target.card);
        RunCodes(battle::ClosingTable(), c, kOpponent, {345_fx});
        return;
    }
    Step13b(c, kOpponent, battle::DefenderWinsAtAttackList());
}

// 13.5
void Step13BreaksDefence(PlayerAttackCall& c) {
    RunRemovalCodes(c, O::AttackerWinsAtDefence);
    Announce(0, "Your opponent's Monster is destroyed!", "Battle");
    if (TargetShielded(c)) {
        // Against a defending monster the shield costs nobody Life Points; it only uses up the
        // absorbed card and ends the battle here.
        if (const int zone = ShieldZone(kOpponent, c.target.slot)) {
            Announce(c.target.card,
                     "Your opponent's " + CardName(c.target.card) + " shields itself " +
                         "with it's absorbed creature!  It is prevented from being destroyed!",
                     ShieldTitle(c.target.card));
            DestroyMagicTrap(kOpponent, zone);
            RefreshBoard(Redraw::MagicTrapZones);
            return;
        }
    }
    if (c.removeAttacker && AttackerPresent(c)) {
        Announce(0, "Your Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(kPlayer, c.attackerSlot);
    }
    // Unlike in attack position, the loser is removed without asking Beaten, and the closing codes
    // still run for the attacker.
    if (c.removeDefender) {
        RemoveIfPresent(c, kOpponent);
        SetWinner(c, kPlayer);
        // The winner's own: a monster that came into its zone as the loser went won nothing.
        if (CardCode(c.attackerCard) == 505_fx && AttackerPresent(c))
            MonsterEffect(kPlayer, 505_fx, c.attackerSlot, c.target.slot, c.attackerCard);
        RunClosing(c);
        return;
    }
    ClearRevealedByAttacker(c);
    // Piercing damage is dealt before destruction is decided: 1900 against a defence of 1200 costs
    // 700 even if the target survives.
    if (c.piercing && !NoBattleDamage(TargetZoneCode(c)))
        BattleDamageTriggers(c.attacker, c.difference, kPlayer, c.target.slot);
    if (Beaten(c, kOpponent)) {
        Step13b(c, kPlayer, battle::AttackerWinsAtDefenceList());
    } else {
        // A target that withstands destruction gives no victory, but the attacker still counts as
        // the winner for its closing codes.
        SetWinner(c, kPlayer);
        RunClosing(c);
    }
}

// 13.6
void Step13DefenceHolds(PlayerAttackCall& c) {
    // The attacker weakens only the target it fought, and only while both stand.
    const bool weakens = AttackerZoneCode(c) == 197_fx;
    // Taken from the known values. With a param1 of 500 the target's TurnAttackBonus drops by 500.
    const int lossValue = battle::KnownFighter(c, kPlayer).param1;
    const std::string loss = std::to_string(lossValue);
    const std::string whose = "Your opponent's " + CardName(c.target.card);
    if (c.difference == 0) {
        Announce(0, "The Defending monster defends!  Nothing happens!", "Battle");
        if (weakens && TargetPresent(c)) {
            Announce(c.target.card, whose + "'s Attack is reduced by " + loss + "!", "Effect");
            battle::AddTo(Target(c).TurnAttackBonus, -1LL * lossValue);
        }
    } else if (weakens) {
        if (TargetPresent(c)) {
            Announce(c.target.card, whose + "'s attack is reduced by " + loss + "!", "Effect");
            battle::AddTo(Target(c).TurnAttackBonus, -1LL * lossValue);
        }
    } else {
        // Turned positive for DamageBack: 1000 against a defence of 1600 costs the player 600.
        c.difference = -c.difference;
        Announce(0, "Your opponent's Monster defends!", "Battle");
        DamageBack(c);
    }
    // No removal rows ran for this outcome, so these flags come from earlier passes, such as the
    // one with BeforeOutcome.
    if (c.removeAttacker && AttackerPresent(c)) {
        Announce(0, "Your Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(kPlayer, c.attackerSlot);
    }
    if (c.removeDefender && TargetPresent(c)) {
        Announce(0, "Your opponent's Monster is removed from the game!", "Effect");
        RemoveMonsterFromGame(kOpponent, c.target.slot);
    }
}

// --- 11, 12. The monster battle -------------------------------------------------------------

// The values compared: the target's by its position, the rows of the value table, then the
// attacker's.
void TakeValues(PlayerAttackCall& c, int position) {
    c.defenderPosition = position;
    // Set before the rows run, so that a handler can replace the value or mark the attacker's as
    // nil.
    c.defendValue =
        position == kAttackPosition ? Target(c).CurrentAttack : Target(c).CurrentDefense;
    battle::RunRows(battle::BattleValueTable(), c);
}

void TakeDifference(PlayerAttackCall& c) {
    // A nil or departed attacker fights with 0, so a defending value of 1200 gives -1200. The
    // attack is read after the value rows and thus includes what they changed.
    c.attackValue = c.attackNil || !AttackerPresent(c) ? 0 : Attacker(c).CurrentAttack;
    c.difference = battle::Clamp16(1LL * c.attackValue - c.defendValue);
}

void CheckBothAttackTriggers(PlayerAttackCall& c) {
    // The fighters' zones only while they stand: a monster that came into the attacker's zone
    // since is not sent back for it.
    const int attacker = c.attacker.ZoneNow();
    const int target = c.target.ZoneNow();
    // Each call acts only if its side was the defender according to BattleFlag, so at most one of
    // the two sends a monster back.
    CheckAttackTriggerEffect(kPlayer, c.attackerCard, attacker, target);
    CheckAttackTriggerEffect(kOpponent, c.target.card, attacker, target);
}

// The defender in attack position.
void Step11(PlayerAttackCall& c) {
    TakeValues(c, kAttackPosition);
    TakeDifference(c);
    // The difference is already known when these rows run. Step12 does it the other way round, so
    // there a change made by a removal row still reaches the comparison.
    RunRemovalCodes(c, O::BeforeOutcome);
    if (c.difference > 0) {
        Step13AttackerWins(c);
    } else if (c.difference == 0) {
        Step13Equal(c);
    } else if (AttackerZoneCode(c) != 197_fx) {
        Step13DefenderWins(c);
    }
    CheckBothAttackTriggers(c);
}

bool PiercesDefence(const PlayerAttackCall& c) {
    if (!AttackerPresent(c)) return false;
    const MonsterSlot& a = Attacker(c);
    const int code = a.EffectCode;
    if (code == 182_fx || code == 355_fx || code == 478_fx || code == 511_fx || code == 583_fx ||
        code == 1162_fx)
        return true;
    // For 382 only Param2 counts here and the Piercing field is not consulted. If the test fails,
    // cards bound to the attacker and HasPiercing can still grant it.
    if (code == 382_fx ? a.Param2 == 1 : a.Piercing == 1) return true;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& e = MagicTrapAt(kPlayer, z);
        if (Occupied(e) && BoundTo(e, kPlayer, c.attackerSlot) &&
            (e.EffectCode == 183_fx || e.EffectCode == 435_fx || e.EffectCode == 572_fx ||
             e.EffectCode == 573_fx))
            return true;
    }
    return HasPiercing(kPlayer, c.attackerSlot);
}

// 12.8: the counter-keeping monsters, the attacker's before the target's.
void Step12Counters(PlayerAttackCall& c) {
    const auto& table = battle::CounterKeeperTable();
    // The three plain codes run for both sides before the coin code 1230 runs for either.
    for (int side : {kPlayer, kOpponent}) RunCodes(table, c, side, {896_fx, 1014_fx, 1168_fx});
    for (int side : {kPlayer, kOpponent}) RunCodes(table, c, side, {1230_fx});
}

// The defender in defence position.
void Step12(PlayerAttackCall& c) {
    TakeValues(c, kDefencePosition);
    RunRemovalCodes(c, O::BeforeOutcome);
    TakeDifference(c);
    // Has to be settled before the outcome step, which reads the flag when it deals damage.
    c.piercing = PiercesDefence(c);
    if (c.difference > 0) {
        Step13BreaksDefence(c);
    } else {
        // A difference of 0 counts as a successful defence, where in attack position it would
        // destroy both monsters.
        Step13DefenceHolds(c);
    }
    CheckBothAttackTriggers(c);
    Step12Counters(c);
}

void Step11Opening(PlayerAttackCall& c) {
    Target(c).AttackedThisTurn = 1;
    // Indexed by the target's slot, so it records which slot was attacked, not which monster.
    Attacker(c).AttackedTarget[c.target.slot] = 1;
    battle::RunColumn(battle::BattleOpeningTable(), c, kPlayer);
    // Noted after the opening rows so that their changes are included. Victory effects can use
    // these numbers once the zones are empty.
    c.attackerATK = Attacker(c).CurrentAttack;
    c.attackerDEF = Attacker(c).CurrentDefense;
    c.defenderATK = Target(c).CurrentAttack;
    c.defenderDEF = Target(c).CurrentDefense;
    // Copied once, so a target that changes position during Step11 is not fought a second time by
    // Step12.
    const int position = Target(c).Position;
    if (position == 0) Step11(c);
    if (position == 1) Step12(c);
    // 13.4, after the position blocks.
    battle::RunColumn(battle::AfterPositionTable(), c, kOpponent);
}

// --- 14. After the battle -------------------------------------------------------------------

void Step14Effects(PlayerAttackCall& c) {
    battle::RunRows(battle::AfterBattleTable(), c);
    if (c.destroyAttackerAfter && AttackerPresent(c)) {
        Announce(Attacker(c).CardNumber, "Your Monster is destroyed!", "Effect");
        DestroyMonster(kPlayer, c.attackerSlot);
    }
    // What the declaration judged on the first target is not owed by a monster the attack was
    // drawn onto since.
    const bool judged = c.judgedTarget == 0 || c.judgedTarget == c.target.id;
    if (c.destroyDefenderAfter && judged && TargetPresent(c)) {
        Announce(Target(c).CardNumber, "Your opponent's Monster is destroyed!", "Effect");
        DestroyMonster(kOpponent, c.target.slot);
    }
    // Starts a whole attack of the computer's from inside this one, before step 14 resets the
    // shared flags.
    if (c.counterAttack && judged && TargetPresent(c)) OpponentMonsterAttack(c.target.slot, 0, 1);
}

void Step14(PlayerAttackCall& c) {
    DuelState& d = Duel();
    Step14Effects(c);
    d.AttackDeclared = 0;
    // The flag alone is not enough: the winner's codes may have cleared it, and an attack called
    // off in step 2 turns nothing up.
    if (c.revealed && InProgress() && c.target.card > 0) {
        // The target's zone only while it stands there: a monster that came into it since was
        // not the one turned up.
        ReverseEffects(kOpponent, c.target.card, CardCode(c.target.card), c.attackerSlot,
                       c.target.ZoneNow(), c.target.card);
        RefreshBoard();
    }
    // The field may have lost or gained cards by now, so boosts are worked out again before the
    // attack is marked as closed.
    ApplyContinuousBoosts();
    d.AttackResolving = 0;
    RefreshBoard(Redraw::MagicTrapZones);
}

// The road. Once the duel is decided nothing more acts: the steps left are skipped and only
// the closing bookkeeping of step 14 runs.
void Road(PlayerAttackCall& c) {
    Step1(c);
    Step2(c);
    Step3(c);
    if (c.ended) {
        CloseEarly();
        return;
    }
    Step4(c);
    Step5(c);
    // An attacker gone by now skips the reveal and the battle traps, but the replay rule is still
    // consulted.
    if (AttackerPresent(c) && InProgress()) {
        Step6(c);
        Step7(c);
    }
    if (Step8(c)) {
        CloseEarly();
        return;
    }
    if (Step9(c)) {
        // A target zone emptied while the opponent kept its monster count (the monster moved or
        // another took its place elsewhere) leaves nothing to fight, and no direct attack either.
        if (CountMonsters(kOpponent) == 0 || c.direct == 1) {
            Step10(c);
        } else if (TargetPresent(c)) {
            Step11Opening(c);
        }
    }
    // Reached whether or not a battle took place, since it is what resets the attack flags for the
    // next one.
    Step14(c);
}

}  // namespace

AttackTarget PlayerMonsterAttack(int attackerSlot, AttackTarget target) {
    // A target slot of 0 is allowed and stands for no monster. Values out of range come back
    // unchanged and nothing is started.
    if (attackerSlot < 1 || attackerSlot > 5 || target.slot < 0 || target.slot > 5) return target;
    PlayerAttackCall c;
    c.attackerSlot = attackerSlot;
    NoteBattleFighter(kOpponent, target.slot);
    c.direct = target.direct;
    Road(c);
    // May differ from what was passed in: the attack can have been drawn onto another monster or
    // become direct.
    return {.slot = c.target.slot, .direct = c.direct};
}

void CheckAttackTriggerEffect(int side, int card, int attackerSlot, int targetSlot) {
    const DuelState& d = Duel();
    if (!IsSide(side) || card <= 0 || Card(card).EffectCode != 165_fx) return;
    // BattleFlag 1 makes the computer the defender and 2 the player. A monster with code 165
    // returns its attacker only while its own side is defending.
    const bool defender =
        (side == kPlayer && d.BattleFlag == 2) || (side == kOpponent && d.BattleFlag == 1);
    const int other = OtherSide(side);
    // attackerSlot is looked up on the opposite side, and Present keeps an empty slot from being
    // sent back to the hand.
    if (!defender || !Present(other, attackerSlot)) return;
    Announce(card, MonsterTriggered(side), "Triggered Effect");
    ReturnMonsterToHand(other, attackerSlot);
}

}  // namespace vantor
