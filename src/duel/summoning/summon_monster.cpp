// The player's summon or set of the shown hand card: the refusals in their order, a monster's
// own summon rule, then the number of Sacrifices. Without Sacrifices the card is placed at once;
// with them the selection is armed and the clicks on own monsters finish the summon.
#include <string>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/play_effects.h"

namespace vantor {

namespace {

const char* const kUseMonsterEffect = "Would you like to use this Monster's effect?";

bool Refused(const std::string& text) {
    Announce(0, text, "Can't");
    return true;
}

// Codes that may never come from the hand by a normal summon or set; the two groups word the
// refusal differently.
bool RefusedByCode(int code) {
    switch (code) {
        case 18_fx:
        case 56_fx:
        case 314_fx:
        case 463_fx:
        case 474_fx:
        case 496_fx:
        case 499_fx:
        case 501_fx:
        case 735_fx:
        case 802_fx:
            return Refused("You can't Normal Summon or Set that Monster.");
        case 837_fx:
        case 844_fx:
        case 867_fx:
        case 965_fx:
        case 1069_fx:
        case 1153_fx:
        case 1167_fx:
        case 1553_fx:
            return Refused("You cannot Normal Summon or Set that Monster.");
        default:
            return false;
    }
}

// The number in a Cemetery text, 0 when it holds none.
int CardNumberIn(const std::string& text) {
    int n = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9' || n > kCardCount) return 0;
        n = n * 10 + (ch - '0');
    }
    return n <= kCardCount ? n : 0;
}

// The keyword of the player's last 1272 card in the Cemetery frees one summon of Sacrifices.
void OfferCemeteryKeyword(const CardRecord& r) {
    DuelState& d = Duel();
    auto& texts = d.PlayerCemeteryTexts;
    if (texts[1].empty() || d.Summoning.SelectionRemaining <= 0 || !NameContains(r, texts[2])) {
        return;
    }
    if (AskYesNo(CardNumberIn(texts[1]), "Would you like to use this card's effect?")) {
        d.Summoning.SelectionRemaining = 0;
        texts[1] = texts[2] = "";
    }
}

// How much the field lowers (or raises) the Level that counts for Sacrifices.
int LevelReduction(const CardRecord& r) {
    const DuelState& d = Duel();
    int reduction = 0;
    if (d.FieldCard.EffectCode == 432_fx && r.MainType == d.FieldCard.Param1) reduction = 1;
    for (int side : {kPlayer, kOpponent}) {
        for (int s = 1; s <= 5; ++s) {
            const MagicTrapSlot& z = MagicTrapAt(side, s);
            if (FaceUp(z) && z.EffectCode == 698_fx) reduction -= z.Param1;
        }
    }
    if (r.EffectCode == 917_fx) {
        for (int side : {kPlayer, kOpponent}) {
            for (int s = 1; s <= 5; ++s) {
                const MagicTrapSlot& z = MagicTrapAt(side, s);
                if (FaceUp(z) && Card(z.CardNumber).Class == kClassTrap) reduction += r.Param1;
            }
        }
    }
    return reduction;
}

// The count rule's adjustments after the Level, in their order; questions are asked with the
// card shown.
void AdjustCount(int card, int mode) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    const CardRecord& r = Card(card);
    int& left = s.SelectionRemaining;
    if (r.MainType == 7) ++left;
    switch (r.EffectCode) {
        case 1091_fx:
            left = r.Param1;
            break;
        case 1027_fx: {
            const int pieces = CountOmbrakPiecesEx(kPlayer);
            if (pieces >= r.Param3) {
                left -= r.Param4;
            } else if (pieces >= r.Param1) {
                left -= r.Param2;
            }
            break;
        }
        case 381_fx:
        case 448_fx:
        case 663_fx:
        case 522_fx:
            if (AskYesNo(card, kUseMonsterEffect)) {
                s.AltSummonFlag = -1;
                ++left;
            } else if (r.EffectCode == 381_fx) {
                s.AltSummonFlag = 0;
            }
            break;
        case 1451_fx:
            game().effects.PickResult2 = 1451_fx;
            d.Play.NameKeyword = r.TextParam1;
            break;
        case 897_fx:
        case 960_fx:
            if (AskYesNo(card, kUseMonsterEffect)) {
                s.AltSummonFlag = -1;
                left -= r.EffectCode == 897_fx ? 2 : 1;
            }
            d.EffectAmount = left;
            break;
        case 675_fx: {
            int monsters = 0, magic = 0, traps = 0;
            const PileRef cemetery = CemeteryPile(kPlayer);
            for (int i = 1; i <= cemetery.Count(); ++i) {
                const int cls = Card(cemetery[i]).Class;
                monsters += cls == kClassMonster;
                magic += cls == kClassMagic;
                traps += cls == kClassTrap;
            }
            if (monsters > magic && monsters > traps) --left;
            break;
        }
        default:
            break;
    }
    OfferCemeteryKeyword(r);
    if (mode == 0 && r.EffectCode == 1291_fx && left > 0 &&
        AskYesNo(card, "Would you like to Normal Summon this card?")) {
        left = 0;
        d.PendingEffect.ArmedCode = 1291_fx;
    }
    if (mode == 0 && r.EffectCode == 1292_fx && left > 0 &&
        AskYesNo(card, "Would you like to Normal Summon this card for one sacrifice?")) {
        left = 1;
        s.SummonScratch = 1292_fx;
    }
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& mt = MagicTrapAt(kPlayer, z);
        if (FaceUp(mt) && mt.EffectCode == 1254_fx && NameContains(r, mt.TextParam1) &&
            mt.Counters > 0 && mt.Counters >= left &&
            AskYesNo(mt.CardNumber, "Would you like to activate this card's effect?")) {
            SendMagicTrapToCemetery(kPlayer, z);
            left = 0;
        }
    }
    OfferCemeteryKeyword(r);
    if (left < 0) left = 0;
}

// False when no zone is free for it.
bool PlaceAtOnce(int card, int mode) {
    DuelState& d = Duel();
    if (FindFreeMonsterSlot(kPlayer) == 0) {
        // The count came down to none with five monsters standing: the card stays in the hand,
        // and the markers armed for its on-summon effect go with the refusal.
        if (d.PendingEffect.ArmedCode == 1291_fx) d.PendingEffect.ArmedCode = 0;
        if (d.Summoning.SummonScratch == 1292_fx) d.Summoning.SummonScratch = 0;
        Refused("You already have five monsters on the Field.");
        return false;
    }
    // Found by the summon's hold: the rules' questions may have let the hand move, and a copy
    // of the card there is another card.
    const int at = WaitingSummonPosition();
    if (at == 0) return false;
    PlaceFrom(kPlayer, card, {kPlayer, PileKind::Hand, at},
              {.position = mode,
               .faceDown = mode != 0,
               .usesNormalSummon = true,
               .summonKind = mode == 0 ? kSummonNormal : kSummonSet,
               .handSummon = true});
    // A negated summon never reaches the effect that uses the marker up; left armed, it would
    // block every later Play Card.
    if (d.PendingEffect.ArmedCode == 1291_fx) d.PendingEffect.ArmedCode = 0;
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    return true;
}

}  // namespace

int WaitingSummonPosition() {
    return WhereNow(Duel().Summoning.WaitingSummon);
}

int WaitingSummonCard() {
    return WaitingSummonPosition() > 0 ? Duel().Summoning.WaitingSummon.card : 0;
}

namespace {

// The cells a summon attempt writes before its last refusal: a refused attempt puts them back,
// so that a summon already waiting for its Sacrifices goes on as it was armed.
struct SummonCells {
    SummoningState summoning;
    int pick2;
    std::string keyword;
    int amount;
    int armed;

    static SummonCells Now() {
        const DuelState& d = Duel();
        return {d.Summoning, game().effects.PickResult2, d.Play.NameKeyword, d.EffectAmount,
                d.PendingEffect.ArmedCode};
    }
    void PutBack() const {
        DuelState& d = Duel();
        d.Summoning = summoning;
        game().effects.PickResult2 = pick2;
        d.Play.NameKeyword = keyword;
        d.EffectAmount = amount;
        d.PendingEffect.ArmedCode = armed;
    }
};

// The summon's steps in their order; false when a step refused it.
bool TrySummon(int card, int mode) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    const CardRecord& r = Card(card);
    if (mode == 0 && !IsSummonAllowedByLocks(kPlayer, card, 0)) {
        return !Refused("You can't play that Monster.");
    }
    s.SummonPosition = mode;
    if (RefusedByCode(r.EffectCode)) return false;
    summoning::SummonRuleCall rule{.card = card,
                                   .mode = mode,
                                   .code = r.EffectCode,
                                   .param1 = r.Param1,
                                   .param2 = r.Param2,
                                   .param3 = r.Param3,
                                   .textParam1 = r.TextParam1,
                                   .textParam2 = r.TextParam2};
    if (const auto handler = summoning::SummonRuleTable().For(kPlayer, r.EffectCode)) {
        handler(rule);
        if (rule.done) return !rule.refused;
    } else if (mode == 0 && IsGuardianCard(card) && !HasRequiredCardOnField(kPlayer, card)) {
        return !Refused("You don't have the required card on the Field.");
    }
    if (r.SubKind == 2 || r.SubKind == 12 || r.SubKind == 3 || r.SubKind == 10) {
        return !Refused("You can't play that Monster from your hand.");
    }
    d.FoundEffect = 0;
    s.AltSummonFlag = 0;
    FindEffectOnField(kPlayer, 85_fx, kZoneBoth);
    if (d.FoundEffect > 0) return !Refused("You can't summon a monster.");
    if (CountMonsters(kPlayer) == 5 && r.Level <= 4) {
        return !Refused("You already have five monsters on the Field.");
    }
    const int reduction = LevelReduction(r);
    if (d.PlayerNormalSummoned != 0) {
        return !Refused("You already played a monster during this turn.");
    }
    const long long level = static_cast<long long>(r.Level) - reduction - d.PlayedCardValue;
    s.SelectionRemaining = level >= 7 ? 2 : level >= 5 ? 1 : 0;
    AdjustCount(card, mode);
    if (s.SelectionRemaining == 0) return PlaceAtOnce(card, mode);
    for (int i = 1; i <= 5; ++i) s.SelectionList[i] = 0;
    Announce(0, "Choose " + std::to_string(s.SelectionRemaining) + " monsters to sacrifice.",
             "Choose");
    d.PendingEffect.ArmedCode = 61_fx;
    return true;
}

}  // namespace

void SummonMonster(int card, int mode) {
    DuelState& d = Duel();
    if (card <= 0 || card > kCardCount || d.CurrentIndex < 1 ||
        d.CurrentIndex > d.PlayerHandCount || d.PlayerHand[d.CurrentIndex] != card) {
        return;
    }
    const SummonCells before = SummonCells::Now();
    // A summon that waited for its Sacrifices is given up by this one (Play Card pressed again):
    // a refusal puts it back, anything else (a summon by another road, a new wait) replaces it.
    // A card's play that waits for its click is no part of the summon: its code is put aside
    // while the summon arms its own, and armed again once the summon is done with every cell it
    // held (its picks, its Sacrifice count and choices, which the summon's rules share), unless
    // the summon waits for its own clicks or the play ended meanwhile.
    const WaitingPlayCells waiting = WaitingPlayCells::Now();
    d.PendingEffect.ArmedCode = 0;
    // Held from the start: the summon rules and their windows find the card by it.
    d.Summoning.WaitingSummon = HoldCard({kPlayer, PileKind::Hand, d.CurrentIndex});
    if (!TrySummon(card, mode)) {
        before.PutBack();
        return;
    }
    const int put = waiting.play.PendingEffect.ArmedCode;
    if (put != 0 && put != 61_fx && d.PendingEffect.ArmedCode == 0 &&
        SamePlayUnderWay(waiting.play))
        waiting.PutBack();
    // A play given up for the summon's own wait leaves its cells: nothing waits for them now.
    EndPlayUnlessArmed();
}

}  // namespace vantor
