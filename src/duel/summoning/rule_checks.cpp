// What may be activated, used, targeted, Special Summoned or taken over. The checks change
// nothing, except that targeting a face-up 536/538 monster or one guarded by a 589 Magic card
// in the player's turn costs the card being played.
#include <algorithm>
#include <initializer_list>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace {

// Zone numbers outside 1-5 read the empty element 0.
int ZoneOrNone(int zone) {
    return zone >= 1 && zone <= 5 ? zone : 0;
}

bool AnyMonsterWith(int side, int code, bool faceUpOnly) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(side, s);
        if (m.EffectCode == code && (!faceUpOnly || FaceUp(m))) return true;
    }
    return false;
}

bool AnyMonsterWithOnEitherSide(int code, bool faceUpOnly) {
    return AnyMonsterWith(kPlayer, code, faceUpOnly) || AnyMonsterWith(kOpponent, code, faceUpOnly);
}

bool AnyFaceUpMagicTrapWith(int side, int code) {
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& z = MagicTrapAt(side, s);
        if (FaceUp(z) && z.EffectCode == code) return true;
    }
    return false;
}

// The card the player is playing goes: from the hand to the Cemetery, or destroyed in its zone.
// A hand card is found where it lies now (what the destruction set off may have moved the hand);
// one that has left the hand is not replaced.
void DiscardCardBeingPlayed() {
    DuelState& d = Duel();
    if (d.PlaySource == 1) {
        if (const int at = PlayedHandPosition(); at > 0)
            MoveCard(d.PlayedHandCard.card, {kPlayer, PileKind::Hand, at},
                     {kPlayer, Landing::Cemetery});
    } else if (d.CurrentMTSlot == kFieldCardSlot) {
        DestroyMagicTrap(kPlayer, kFieldCardSlot);
    } else if (const int zone = PlayedZoneNow(); zone > 0) {
        DestroyMagicTrap(kPlayer, zone);
    }
    // The card is used up: its play ends whole, not only its code.
    EndPlay();
}

// The targeting rules that apply only while a targeting effect waits. With nothing pending the
// question is only whether a target exists: the answer is the same, but nothing is destroyed
// and no card is taken for a play that is not under way.
bool TargetingEffectAllows(int side, int slot, int cardClass) {
    const DuelState& d = Duel();
    MonsterSlot& target = MonsterAt(side, slot);
    const bool resolving = d.TurnSide == kPlayer && d.PendingEffect.ArmedCode != 0;
    bool allowed = true;
    switch (target.EffectCode) {
        case 536_fx:
        case 538_fx:
            if (target.FaceDown == 0 && target.CardNumber > 0) {
                allowed = false;
                if (resolving) {
                    ShowCard(target.CardNumber);
                    Announce(0, Whose(side) + "Monster is destroyed!", "Effect");
                    ShowCard(0);
                    DestroyMonster(side, slot);
                    DiscardCardBeingPlayed();
                    // The played card is gone: nothing is left to discard for a guard below.
                    return false;
                }
            }
            break;
        case 580_fx:
            if (cardClass == kClassMagic && d.TurnSide == OtherSide(side)) allowed = false;
            break;
        default:
            if (target.MainType == 7) allowed = false;
            break;
    }
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& guard = MagicTrapAt(side, s);
        if (!FaceUp(guard) || guard.EffectCode != 589_fx || !BoundTo(guard, side, slot) ||
            cardClass != kClassMagic) {
            continue;
        }
        if (resolving) {
            ShowCard(target.CardNumber);
            Announce(0, "That Magic card is destroyed!", "Effect");
            ShowCard(0);
            DiscardCardBeingPlayed();
        }
        return false;
    }
    return allowed;
}

}  // namespace

bool CanActivateCard(int side, int cardClass, int mtSlot) {
    const DuelState& d = Duel();
    bool allowed = true;
    if (IsSide(side)) {
        bool has209 = false;
        for (int s = 1; s <= 5; ++s) has209 = has209 || MagicTrapAt(side, s).EffectCode == 209_fx;
        if (cardClass == kClassTrap) {
            // Only a card lying in a zone can have been Set this turn; a hand card was not.
            // Read as Set this turn, zone 0 would shut every card that its effect lets be
            // activated from the hand unless a 209 card lay on the field.
            if (ZoneOrNone(mtSlot) > 0 && MagicTrapAt(side, mtSlot).TurnsInPlay < 1) {
                allowed = has209;
            }
            const int other = OtherSide(side);
            if ((d.Phase == Phase::Battle || d.OppPhase == Phase::Battle) &&
                AnyMonsterWith(other, 894_fx, true)) {
                allowed = false;
            }
            if (OfSide(side, d.PlayerTrapLock, d.OppTrapLock) == -1) allowed = false;
        }
        const int other = OtherSide(side);
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(other, s);
            if (FaceUp(m) && m.EffectCode == 1121_fx && m.Param1 == HandCount(other) &&
                m.Param2 == cardClass) {
                allowed = false;
            }
        }
    }
    if (cardClass == kClassMagic && AnyMonsterWithOnEitherSide(434_fx, false)) allowed = false;
    if (cardClass == kClassTrap && AnyMonsterWithOnEitherSide(62_fx, false)) allowed = false;
    return allowed;
}

bool CanUseFaceUpCard(int side, int mtSlot) {
    const bool magicBlocked =
        AnyFaceUpMagicTrapWith(kPlayer, 162_fx) || AnyFaceUpMagicTrapWith(kOpponent, 162_fx);
    const bool trapsBlocked = AnyMonsterWithOnEitherSide(62_fx, true);
    if (!IsSide(side)) return true;
    const MagicTrapSlot& z = MagicTrapAt(side, ZoneOrNone(mtSlot));
    if (z.FaceDown == 1) return false;
    const int cardClass = z.CardNumber > 0 ? Card(z.CardNumber).Class : kClassMonster;
    if (cardClass == kClassTrap) {
        return !trapsBlocked && OfSide(side, Duel().PlayerTrapLock, Duel().OppTrapLock) != -1;
    }
    return !magicBlocked;
}

bool HasUnionEquipped(int side, int slot) {
    if (!IsSide(side)) return false;
    for (int s = 1; s <= 5; ++s) {
        const MagicTrapSlot& z = MagicTrapAt(side, s);
        if (FaceUp(z) && IsUnionEffectCode(z.EffectCode) && BoundTo(z, side, slot)) return true;
    }
    return false;
}

bool CanTargetMonster(int side, int slot, int cardClass, int actingSide) {
    if (!IsSide(side) || slot < 1 || slot > 5) return true;
    bool allowed = true;
    if (IsTargetingEffect(Duel().PendingEffect.ArmedCode) && cardClass >= 1) {
        allowed = TargetingEffectAllows(side, slot, cardClass);
    }
    const MonsterSlot& target = MonsterAt(side, slot);
    for (int owner : {kPlayer, kOpponent}) {
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(owner, s);
            if (!FaceUp(m)) continue;
            if (m.EffectCode == 405_fx && target.SubType == m.Param1) allowed = false;
            if (m.EffectCode == 707_fx && target.SubType == m.Param2) allowed = false;
            if (m.EffectCode == 972_fx && actingSide == OtherSide(owner) &&
                target.SubType == m.Param1) {
                allowed = false;
            }
            if (m.EffectCode == 845_fx && Duel().TurnSide == OtherSide(owner) && side == owner &&
                NameContains(Card(target.CardNumber), m.TextParam1)) {
                allowed = false;
            }
        }
    }
    return allowed;
}

bool IsSummonAllowedByLocks(int side, int card, int mode) {
    const CardRecord& r = Card(card);
    bool allowed = true;
    if (IsSide(side)) {
        const int other = OtherSide(side);
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(other, s);
            if (m.EffectCode == 1147_fx && m.Param2 > 0 && m.Param2 == r.MainType) allowed = false;
        }
        if (mode == 4) allowed = true;
    }
    // The Main-Type that a face-up 1422 monster names is the only one that may come.
    if (mode == 3) {
        for (int owner : {kPlayer, kOpponent}) {
            for (int s = 1; s <= 5; ++s) {
                const MonsterSlot& m = MonsterAt(owner, s);
                if (FaceUp(m) && m.EffectCode == 1422_fx && r.MainType != m.Param1) {
                    allowed = false;
                }
            }
        }
    }
    return allowed;
}

bool CanSpecialSummon(int side, int card) {
    const CardRecord& r = Card(card);
    bool allowed = !IsNoSpecialSummonCard(card);
    switch (r.EffectCode) {
        case 530_fx:
        case 566_fx:
            for (int s = 1; s <= 5; ++s) {
                const MonsterSlot& m = MonsterAt(kPlayer, s);
                if (FaceUp(m) && m.CardNumber == card) allowed = false;
            }
            break;
        case 756_fx:
            if (r.SubKind == 12) allowed = false;
            break;
        case 920_fx: {
            const int field = Duel().FieldCard.CardNo;
            if (!(field == r.Param1 || Card(field).RulesName == r.Param1)) allowed = false;
            break;
        }
        default:
            if (IsOneOf(r.EffectCode,
                        {375_fx,  409_fx,  410_fx,  414_fx,  415_fx,  416_fx,  417_fx,  463_fx,
                         482_fx,  483_fx,  496_fx,  501_fx,  526_fx,  547_fx,  714_fx,  715_fx,
                         716_fx,  717_fx,  733_fx,  735_fx,  786_fx,  801_fx,  802_fx,  837_fx,
                         844_fx,  864_fx,  872_fx,  945_fx,  965_fx,  993_fx,  994_fx,  999_fx,
                         1006_fx, 1007_fx, 1031_fx, 1033_fx, 1035_fx, 1036_fx, 1037_fx, 1038_fx,
                         1039_fx, 1040_fx, 1041_fx, 1061_fx, 1063_fx, 1069_fx, 1071_fx, 1076_fx,
                         1091_fx, 1094_fx, 1117_fx, 1153_fx, 1167_fx, 1211_fx, 1215_fx, 1218_fx,
                         1219_fx, 1220_fx, 1268_fx, 1306_fx, 1307_fx, 1308_fx, 1309_fx, 1310_fx,
                         1338_fx, 1341_fx, 1365_fx, 1366_fx, 1390_fx, 1474_fx, 1554_fx})) {
                allowed = false;
            }
            break;
    }
    if (allowed) allowed = IsSummonAllowedByLocks(side, card, 3);
    if (r.Class != kClassMonster) allowed = false;
    return allowed;
}

bool IsCemeteryRemovalBlocked(int side, int effectCode) {
    return false;
}

bool CanGainControl(int side, int slot) {
    if (!IsSide(side) || slot < 1 || slot > 5) return true;
    const MonsterSlot& m = MonsterAt(side, slot);
    switch (m.EffectCode) {
        case 835_fx:
            return !FaceUp(m);
        case 863_fx:
        case 887_fx:
            return CountFaceUpMonstersBy(kBothSides, TypeField::MainType, m.Param1) == 0;
        case 956_fx:
            return CountFaceUpMonstersBy(kBothSides, TypeField::MainType, m.Param3) == 0;
        default:
            return true;
    }
}

}  // namespace vantor
