// The four click routines of the duel board's zones: each decides from the duel state what
// the click means (an attack target, the pending effect's target, an ignition effect, the
// activation of a Set card), runs it and leaves the same way. The per-code arms are rows of
// the tables in field_tables.h.
#include "duel/field/click_frame.h"

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_effects.h"
#include "effects/monster/monster_tables.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/summon_kinds.h"

namespace vantor {

namespace field_actions {

namespace {
bool ValidZone(int slot) {
    return slot >= 1 && slot <= 5;
}
}  // namespace

int PlayedCard() {
    const DuelState& d = Duel();
    if (d.PlaySource == 1) return PlayedHandPosition() > 0 ? d.PlayedHandCard.card : 0;
    const int zone = PlayedZoneNow();
    return zone > 0 ? MagicTrapAt(kPlayer, zone).CardNumber : 0;
}

bool PlayedIsEquipment() {
    const int card = PlayedCard();
    if (card <= 0) return false;
    const int kind = Card(card).SubKind;
    return kind == 5 || kind == 9;
}

bool ClickCompletes(int code) {
    if (code <= 0) return false;
    const auto holds = [code](const auto& table) {
        return HandlerOf(table.Find(code), kPlayer) != nullptr;
    };
    if (holds(OppTargetTable()) || holds(OwnTargetTable()) || holds(OppMagicTrapTargetTable()) ||
        holds(OwnMagicTrapTargetTable()))
        return true;
    switch (code) {
        case 59_fx:  // the Battle Phase step's Sacrifices for an attack, and 81
        case 81_fx:
        case 120_fx:
        case 708_fx:
        case 920_fx:
        case 19_fx:  // the field card's click
        case 368_fx:
        case 467_fx:
        case 507_fx:
        case 61_fx:  // Play Card on the monster whose Sacrifices were chosen
            return true;
        default:
            return false;
    }
}

int TargetingClass() {
    // Read from the card, not from ResponseEvent: a window opened while the play waited (a
    // monster turned up by Change Mode, an attack) leaves its own kind there.
    if (const int card = PlayedCard(); card > 0) return Card(card).Class;
    return Duel().ResponseEvent;
}

void CompletePendingEffect(bool showFirstCard) {
    DisposeOfClickedPlay(showFirstCard);
    EndPlay();
    RefreshBoard();
}

void LosePlayedCard() {
    DisposeOfClickedPlay(false);
    EndPlay();
}

void SpendCardForSecondClick(int code) {
    auto& fx = game().effects;
    DuelState& d = Duel();
    const int pick1 = fx.PickResult1, pick2 = fx.PickResult2;
    const int firstSide = d.FirstClickSide, firstId = d.FirstClickId;
    CompletePendingEffect();
    fx.PickResult1 = pick1;
    fx.PickResult2 = pick2;
    d.FirstClickSide = firstSide;
    d.FirstClickId = firstId;
    d.PendingEffect.ArmedCode = code;
}

void NoteFirstClick(Side side, int slot) {
    DuelState& d = Duel();
    d.FirstClickSide = side;
    d.FirstClickId = MonsterIdAt(side, slot);
}

bool FirstClickGone(Side side, MonsterSlot*& slot) {
    const DuelState& d = Duel();
    if (d.FirstClickSide != side) return false;
    const int zone = d.FirstClickId == 0 ? 0 : ZoneOfMonster(side, d.FirstClickId);
    if (zone != 0) {
        slot = &MonsterAt(side, zone);
        return false;
    }
    game().effects.PickResult2 = 0;
    Duel().PendingEffect.ArmedCode = 0;
    RefreshBoard();
    return true;
}

bool FaceDownShieldHolds(int slot) {
    MonsterSlot& m = MonsterAt(kOpponent, slot);
    if (m.EffectCode != 514_fx || m.FaceDown == 0) return false;
    m.FaceDown = 0;
    RefreshBoard();
    Announce(m.CardNumber, "Your opponent's Monster's effect is activated!", "Can't");
    return true;
}

void MarkSource(SourceMarks marks) {
    if (PendingSourceStands()) {
        MonsterSlot& m = PendingSource();
        if (marks.used) m.EffectUsed = 1;
        if (marks.noAttack) m.AttackedThisTurn = 1;
    }
    EndPlay();
}

void ArmPendingSource(int slot, const KnownMonster& known) {
    DuelState& d = Duel();
    d.PendingEffect.SourceSlot = slot;
    d.ArmedSource = known;
}

void HoldPendingSource(int slot) {
    ArmPendingSource(slot, ValidZone(slot) ? KnowMonster(kPlayer, slot) : KnownMonster{});
}

bool PendingSourceLeft() {
    const DuelState& d = Duel();
    const int slot = d.PendingEffect.SourceSlot;
    return ValidZone(slot) && d.ArmedSource.id != 0 &&
           MonsterIdAt(kPlayer, slot) != d.ArmedSource.id;
}

bool PendingSourceStands() {
    const int slot = Duel().PendingEffect.SourceSlot;
    return ValidZone(slot) && !PendingSourceLeft() && Occupied(MonsterAt(kPlayer, slot));
}

MonsterSlot& PendingSource() {
    const DuelState& d = Duel();
    const int slot = d.PendingEffect.SourceSlot;
    if (ValidZone(slot) && !PendingSourceLeft()) return MonsterAt(kPlayer, slot);
#ifdef VANTOR_CHECK_SOURCES
    if (ValidZone(slot)) SourceLeftRead(kPlayer, d.PendingEffect.ArmedCode, "its click");
#endif
    static MonsterSlot none;
    none = MonsterSlot{};
    return none;
}

const KnownMonster& PendingKnown() {
    DuelState& d = Duel();
    if (PendingSourceStands()) d.ArmedSource = KnowMonster(kPlayer, d.PendingEffect.SourceSlot);
    return d.ArmedSource;
}

void PlaceEquipment(int target) {
    DuelState& d = Duel();
    if (d.PlaySource == 1) {
        PutMagicTrapOnField(PlayedHandPosition(), target, 0);
        return;
    }
    // The played card, while it still stands: a card that came into its zone is not bound.
    if (const int zone = PlayedZoneNow(); zone > 0) {
        MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
        BindTo(z, kPlayer, target);
        z.FaceDown = 0;
    }
    d.PlaySource = 0;
    d.CurrentMTSlot = 0;
}

bool DiscardsPaid(int times, const std::function<void()>& prepare) {
    DuelState& d = Duel();
    for (int i = 0; i < times; ++i) {
        if (prepare) prepare();
        const int before = d.PlayerHandCount;
        ShowDiscardFormForCost();
        if (d.PlayerHandCount >= before) return false;
    }
    return true;
}

bool PlayedCardDiscardsPaid() {
    auto& fx = game().effects;
    const int times = fx.PickResult2;
    const bool paid = DiscardsPaid(times, [&fx] { fx.PickResult2 -= 1; });
    fx.PickResult2 = 0;
    return paid;
}

bool PlayerMonsterZonesFull() {
    if (CountMonsters(kPlayer) < 5) return false;
    Announce(0, "You already have five monsters on the Field.", "Can't");
    return true;
}

void TakeOpponentMonster(int slot, int code, bool keepFaceDown, bool untilEndOfTurn,
                         int summonKind) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kOpponent, slot);
    game().effects.PickResult2 = m.TurnsInPlay;
    d.PendingEffect.ArmedCode = code;
    SaveMonsterSlot(kOpponent, slot);
    PlaceAcross(kOpponent, slot,
                {.position = m.Position,
                 .faceDown = keepFaceDown && m.FaceDown != 0,
                 .untilEndOfTurn = untilEndOfTurn,
                 .usesNormalSummon = false,
                 .summonKind = summonKind,
                 .bringsSavedRecord = true});
}

void VacateMonsterZone(int side, int slot) {
    const int id = MonsterAt(side, slot).Id;
    ReleaseZoneCard(MonsterAt(side, slot));
    DestroyBoundToLeaving(side, slot, id);
    ClearMonsterSlot(side, slot);
}

void SharedBurnMonster(int side, int slot) {
    const MonsterSlot& m = MonsterAt(side, slot);
    if (!FaceUp(m)) {
        Announce(0, "That target is illegal.", "Can't");
        return;
    }
    const int damage = m.CurrentAttack;
    InflictDamage(kOpponent, damage, {.source = kPlayer});
    InflictDamage(kPlayer, damage, {.source = kPlayer});
    DestroyMonster(side, slot);
    CompletePendingEffect();
}

void DestroyNamedMonster(int side, int slot) {
    const int card = MonsterAt(side, slot).CardNumber;
    DestroyMonster(side, slot);
    Announce(0, Whose(side) + CardName(card) + " is destroyed!");
    Duel().PendingEffect.ArmedCode = 0;
}

void ReturnNamedMonster(int side, int slot) {
    const int card = MonsterAt(side, slot).CardNumber;
    ReturnMonsterToHand(side, slot);
    Announce(0, Whose(side) + CardName(card) + " is returned to its owner's hand!");
    Duel().PendingEffect.ArmedCode = 0;
}

void ExchangeMonsters(int ownZone, int theirZone) {
    DestroyMonster(kOpponent, theirZone);
    const MonsterSlot& m = MonsterAt(kPlayer, ownZone);
    if (Occupied(m)) {
        const int position = m.CurrentDefense < m.CurrentAttack ? 0 : 1;
        PlaceAcross(kPlayer, ownZone, {.position = position, .summonKind = kSummonSet});
    }
    CompletePendingEffect();
}

void ChooseForExchange(Side side, int slot) {
    auto& s = Duel().Summoning;
    const int mine = side == kPlayer ? 1 : 2;
    const int other = 3 - mine;
    s.SelectionList[mine] = slot;
    s.SelectionIds[mine] = MonsterIdAt(side, slot);
    // The other choice was made before this click's window: an answer there may have taken that
    // monster away and brought another into its zone, so it is chosen again.
    const HeldMonster chosen{OtherSide(side), s.SelectionList[other], 0, s.SelectionIds[other]};
    if (s.SelectionList[other] != 0 && !chosen.Stands()) s.SelectionList[other] = 0;
    if (s.SelectionList[other] == 0) {
        if (side == kPlayer) Announce(0, "Now choose one of your opponent's monsters.", "Choose");
        return;
    }
    const int own = s.SelectionList[1];
    const int theirs = s.SelectionList[2];
    s.SelectionList[1] = s.SelectionList[2] = 0;
    ExchangeMonsters(own, theirs);
}

bool TargetUnanswered(const HeldMonster& target) {
    return target.Stands() && !TargetedResponses(kOpponent, target.slot) && target.Stands();
}

}  // namespace field_actions

using namespace field_actions;

namespace {

bool ValidSlot(int slot) {
    return slot >= 1 && slot <= 5;
}

void ShowCurrentHandCard() {
    const DuelState& d = Duel();
    const bool inHand = d.CurrentIndex >= 1 && d.CurrentIndex <= kHandSize;
    ShowHandCard(inHand ? d.PlayerHand[d.CurrentIndex] : 0);
}

// The opponent's window against the card that targets the monster in zone slot; true when the
// targeting was negated (the card is then lost).
bool TargetingNegated(int slot, int cardClass) {
    DuelState& d = Duel();
    if (d.PlaySource == 1 && cardClass == kClassMagic) {
        CheckTrapResponse(kOpponent, cardClass, 0);
        if (d.EffectNegated == 0 && TargetedResponses(kOpponent, slot)) d.EffectNegated = 1;
    } else if (d.PlaySource != 1 && (cardClass == kClassMagic || cardClass == kClassTrap)) {
        CheckTrapResponse(kOpponent, cardClass, 0);
    } else {
        return false;
    }
    if (d.EffectNegated != 1) return false;
    LosePlayedCard();
    // The hand has shrunk: what its count feeds (the attack of a 389 monster) is reckoned again.
    RefreshBoard();
    return true;
}

// The player's Magic/Trap zones as they lie, to tell whether a click bound an Equipment card.
struct BoundCards {
    int card[6] = {}, target[6] = {}, faceDown[6] = {};
};
BoundCards ReadBoundCards() {
    BoundCards b;
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, k);
        b.card[k] = z.CardNumber;
        b.target[k] = z.Target;
        b.faceDown[k] = z.FaceDown;
    }
    return b;
}
// A face-up card now bound to `target` (1-5 the player's monster zone, 7-11 the opponent's)
// that was not bound to it before the click: the monster has just been equipped. A refused or
// waiting equip binds nothing, and the monster's equip effect does not start.
bool JustEquipped(const BoundCards& before, int target) {
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, k);
        if (z.CardNumber == 0 || !BoundTo(z, kPlayer, target) || z.FaceDown != 0) continue;
        if (before.card[k] != z.CardNumber || before.target[k] != target || before.faceDown[k] != 0)
            return true;
    }
    return false;
}

void OppMonsterClickSteps(int slot, bool equipment) {
    DuelState& d = Duel();
    if (!Occupied(MonsterAt(kOpponent, slot))) return;
    if (d.AttackDeclared == 1) {
        AttackTargetStep(slot);
    }
    // The attack may have emptied the zone: no arm acts on an empty record.
    if (d.PendingEffect.ArmedCode <= 0 || !Occupied(MonsterAt(kOpponent, slot))) return;
    const int cardClass = TargetingClass();
    if (!CanTargetMonster(kOpponent, slot, cardClass, kPlayer)) return;
    // The window may destroy the clicked monster and bring another (or a copy) into its zone:
    // the arm acts on the monster targeted, not on the zone.
    const HeldMonster clicked = HoldMonster(kOpponent, slot);
    if (TargetingNegated(slot, cardClass)) return;
    if (!clicked.Stands()) return;
    const auto arm = OppTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
    const BoundCards before = ReadBoundCards();
    if (arm != nullptr) {
        OppMonsterClickCall call{.slot = slot, .equipment = equipment};
        arm(call);
        EndPlayUnlessArmed();
    } else if (d.Phase != Phase::Battle) {
        Announce(0, "This effect not yet implemented.", "Can't");
    }
    const MonsterSlot& target = MonsterAt(kOpponent, slot);
    if (equipment && Occupied(target) && target.EffectCode == 965_fx &&
        JustEquipped(before, slot + 6)) {
        MonsterEffect(kOpponent, 965_fx, slot, 0, target.CardNumber);
    }
}

// The pending effect on the clicked own monster, or else the monster's own ignition effect.
void OwnMonsterMainPhaseStep(int slot, bool equipment) {
    DuelState& d = Duel();
    if (d.PendingEffect.ArmedCode > 0 &&
        CanTargetMonster(kPlayer, slot, TargetingClass(), kPlayer)) {
        const auto arm = OwnTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
        const BoundCards before = ReadBoundCards();
        if (arm != nullptr) {
            OwnMonsterClickCall call{.slot = slot, .equipment = equipment};
            arm(call);
            EndPlayUnlessArmed();
        } else {
            Announce(0, "This effect not yet implemented.", "Not Implemented");
        }
        const MonsterSlot& target = MonsterAt(kPlayer, slot);
        if (equipment && Occupied(target) && target.EffectCode == 965_fx &&
            JustEquipped(before, slot)) {
            MonsterEffect(kPlayer, 965_fx, slot, 0, target.CardNumber);
        }
        return;
    }
    // Refusing the target may have cost the monster its zone.
    const MonsterSlot& m = MonsterAt(kPlayer, slot);
    if (!Occupied(m) || m.EffectCode <= 0 || m.EffectUsed != 0 || m.FaceDown != 0) return;
    const auto ignition = IgnitionTable().For(kPlayer, m.EffectCode);
    if (ignition == nullptr) return;
    // A monster effect started from its zone is a new play: one that waited for its click is
    // given up first, and its card is no longer the card being played.
    GiveUpWaitingPlay();
    StartPlayCells("A monster effect started from its zone");
    OwnMonsterClickCall call{.slot = slot, .equipment = equipment};
    ignition(call);
    EndPlayUnlessArmed();
}

}  // namespace

void OppMonsterClick(int slot) {
    if (!ValidSlot(slot)) return;
    OppMonsterClickSteps(slot, PlayedIsEquipment());
    ShowCurrentHandCard();
    DuelState& d = Duel();
    // The attack's battle and the answers to the click may have disarmed a play they are no
    // part of: with no code armed, no play is under way.
    if (d.PendingEffect.ArmedCode == 0) {
        d.Play.PlayedSubKind = 0;
        EndPlay();
    }
}

void OppMagicTrapClick(int slot) {
    DuelState& d = Duel();
    if (ValidSlot(slot) && Occupied(MagicTrapAt(kOpponent, slot)) &&
        d.PendingEffect.ArmedCode != 0) {
        // The window may destroy the clicked card and bring another (or a copy) into its zone:
        // the arm acts on the card targeted, not on the zone.
        const HeldMagicTrap clicked = HoldMagicTrap(kOpponent, slot);
        CheckTrapResponse(kOpponent, Card(PlayedCard()).Class, 0);
        if (d.EffectNegated == 1) {
            LosePlayedCard();
        } else if (MagicTrapZoneNow(clicked) != 0) {
            const auto arm = OppMagicTrapTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
            MagicTrapClickCall call{.side = kOpponent, .slot = slot};
            if (arm != nullptr) arm(call);
            if (arm != nullptr) EndPlayUnlessArmed();
        }
    }
    RefreshBoard();
    if (d.PendingEffect.ArmedCode == 0) d.Play.PlayedSubKind = 0;
}

void OwnMonsterClick(int slot) {
    if (!ValidSlot(slot)) return;
    DuelState& d = Duel();
    const bool equipment = PlayedIsEquipment();
    if (!Occupied(MonsterAt(kPlayer, slot))) {
        // A click on an empty zone gives the waiting play up.
        DropPlay();
        d.AttackDeclared = 0;
    } else {
        if (d.Phase == Phase::Main1 || d.Phase == Phase::Main2 ||
            d.Play.InstantMagicPlaying == -1) {
            OwnMonsterMainPhaseStep(slot, equipment);
        }
        if (d.Phase == Phase::Battle && d.Play.InstantMagicPlaying == 0 &&
            Occupied(MonsterAt(kPlayer, slot))) {
            if (BattlePhaseStep(slot)) return;
        }
        // The attack declared (or the battle it fought) may have given up the play that waited
        // for this click: it ends whole, not only its code.
        EndPlayUnlessArmed();
    }
    d.Play.InstantMagicPlaying = 0;
    ShowCurrentHandCard();
    ShowHandList();
    RefreshBoard();
}

void OwnMagicTrapClick(int slot) {
    DuelState& d = Duel();
    if (ValidSlot(slot) && Occupied(MagicTrapAt(kPlayer, slot))) {
        const MagicTrapSlot& card = MagicTrapAt(kPlayer, slot);
        if (d.PendingEffect.ArmedCode != 0) {
            const auto arm = OwnMagicTrapTargetTable().For(kPlayer, d.PendingEffect.ArmedCode);
            MagicTrapClickCall call{.side = kPlayer, .slot = slot};
            if (arm != nullptr) arm(call);
            if (arm != nullptr) EndPlayUnlessArmed();
        } else if (CanActivateCard(kPlayer, Card(card.CardNumber).Class, slot)) {
            if (card.FaceDown == 1) {
                if (AskYesNo(card.CardNumber, "Would you like to activate the placed card?",
                             "Confirmation")) {
                    ActivateSetCard(slot);
                } else {
                    d.PendingEffect.ArmedCode = 0;
                }
            } else {
                const auto ignition = MagicTrapIgnitionTable().For(kPlayer, card.EffectCode);
                MagicTrapClickCall call{.side = kPlayer, .slot = slot};
                if (ignition != nullptr) {
                    StartPlayCells("A face-up card's effect started");
                    ignition(call);
                    EndPlayUnlessArmed();
                }
            }
        }
    }
    RefreshBoard();
}

void ActivateSetCard(int slot) {
    if (!ValidSlot(slot) || !Occupied(MagicTrapAt(kPlayer, slot))) return;
    DuelState& d = Duel();
    StartPlayCells("A Set card activated");
    const auto arm = SetCardTable().For(kPlayer, MagicTrapAt(kPlayer, slot).EffectCode);
    if (arm != nullptr) {
        SetCardCall call{.slot = slot, .card = HoldMagicTrap(kPlayer, slot)};
        arm(call);
    } else {
        // Every other card plays its effect as a card played from its zone.
        d.PlaySource = 0;
        d.CurrentMTSlot = slot;
        DoPlayEffect(kPlayer, MagicTrapAt(kPlayer, slot).CardNumber, 0, slot);
    }
    EndPlayUnlessArmed();
    RefreshBoard();
}

}  // namespace vantor
