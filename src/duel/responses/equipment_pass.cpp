// The second half of the continuous-effect pass: what cards bound to a monster, the counting
// effects, the field card and the halvings do to the values the monster-driven stage left.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/responses/stat_pass.h"
#include "duel/summoning/summoning.h"

namespace vantor {

namespace {

// Turns bound cards, monster effects, Cemetery contents and the field card into changes to the
// running ATK and DEF totals in a StatPass, indexed by side (1 or 2) and zone (1 to 5).
// EquipmentAndFieldEffects runs the stages in a fixed order: bound cards, counting effects, field
// card, halvings, then the 1281 overwrite. The order matters because a halving acts on the total
// reached so far and an overwrite discards it. Monster-driven stages find their sources through
// SourcesOf, which hands a callback the side, zone and slot. ZeroByMainType is a separate entry
// point that the main sequence does not call.
template <class F>
void SourcesOf(const StatPass& p, int code, bool faceUpOnly, F f) {
    // Skips the board walk when the pass already rules the code out, so a code missed by that
    // check would silently have no effect here.
    if (!p.MayStandInMonsterZone(code)) return;
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            if (!Occupied(m) || m.EffectCode != code) continue;
            // With faceUpOnly false, a face-down source still reaches the callback; callers choose
            // this per effect code.
            if (faceUpOnly && !FaceUp(m)) continue;
            f(s, z, m);
        }
    }
}

template <class F>
void SourcesOf(const StatPass& p, std::initializer_list<int> codes, bool faceUpOnly, F f) {
    // Makes a complete board walk per code, so sources come grouped by code and not by zone. The
    // callbacks given here merely add to totals, so that order does not change the result.
    for (int code : codes) SourcesOf(p, code, faceUpOnly, f);
}

// Cards of the side's Cemetery (side 3: both, the player's first) that match.
template <class F>
int CountCemetery(int side, F match) {
    int n = 0;
    for (int s = 1; s <= 2; ++s) {
        if (side != kBothSides && side != s) continue;
        PileRef pile = CemeteryPile(s);
        // Piles are counted from 1, so the last valid index is Count() itself.
        for (int i = 1; i <= pile.Count(); ++i) {
            if (match(pile[i])) ++n;
        }
    }
    return n;
}

// Occupied monsters of the side (3: both), face-down ones included, with the Sub-Type.
int CountMonstersOfSubType(int side, int subType) {
    int n = 0;
    for (int s = 1; s <= 2; ++s) {
        if (side != kBothSides && side != s) continue;
        for (int z = 1; z <= 5; ++z) {
            // Reads the Sub-Type from the slot, not the printed card, so a type written by
            // equipment 362 earlier in the pass counts here.
            if (Occupied(MonsterAt(s, z)) && MonsterAt(s, z).SubType == subType) ++n;
        }
    }
    return n;
}

// Takes a single side, 1 or 2: the argument goes straight to MonsterAt, without the both-sides
// handling of the two counters above.
int CountFaceUpMonsters(int side) {
    int n = 0;
    for (int z = 1; z <= 5; ++z) {
        if (FaceUp(MonsterAt(side, z))) ++n;
    }
    return n;
}

// What an Equipment card in the side's Magic/Trap zone k does to the own monster m.
void ApplyEquipment(StatPass& p, int s, const MagicTrapSlot& mt, int m) {
    // References into the pass, so the arms below change the totals in place and several Equipment
    // cards on one monster add up.
    long long& A = p.atk[s][m];
    long long& D = p.def[s][m];
    // Widened to long long so that the products with counts and turns below are computed in 64
    // bits.
    const long long p1 = mt.Param1, p2 = mt.Param2, p3 = mt.Param3, p4 = mt.Param4;
    switch (mt.EffectCode) {
        case 9_fx:
        case 10_fx:
        case 148_fx:
            A += p2;
            D += p3;
            break;
        case 17_fx:
        case 110_fx:
        case 545_fx:
            A += p3;
            break;
        case 54_fx:
        case 585_fx:
            A += p1;
            D += p1;
            break;
        case 88_fx:
        case 89_fx:
        case 96_fx:
        case 130_fx:
        case 200_fx:
        case 249_fx:
            A += p1;
            D += p2;
            break;
        case 118_fx:
        case 572_fx:
        case 608_fx:
        case 906_fx:
        case 1012_fx:
        case 1146_fx:
        case 1250_fx:
            A += p2;
            break;
        case 153_fx:
        case 299_fx:
        case 573_fx:
        case 625_fx:
        case 692_fx:
        case 587_fx:
        case 588_fx:
            A += p1;
            break;
        // The wearer gains Param2, then occupied monsters of Main Type Param3 on both sides lose
        // Param4, face-down ones included. The wearer is not exempt: with Param2 300 and Param4
        // 400, a wearer of that type ends 100 lower.
        case 231_fx:
            A += p2;
            for (int v = 1; v <= 5; ++v) {
                for (int t : {s, OtherSide(s)}) {
                    const MonsterSlot& victim = MonsterAt(t, v);
                    if (Occupied(victim) && victim.MainType == p3) p.atk[t][v] -= p4;
                }
            }
            break;
        case 232_fx: {
            const long long n = CountMagicTraps(s);
            A += p1 * n;
            D += p2 * n;
            break;
        }
        case 233_fx: {
            const long long n = CountFaceUpMonsters(s);
            A += p1 * n;
            D += p2 * n;
            break;
        }
        // The bonus follows the hand of the equipment's side: with three cards there and Param1
        // 200, ATK rises by 600.
        case 236_fx: {
            const long long n = HandPile(s).Count();
            A += p1 * n;
            D += p2 * n;
            break;
        }
        // The bonus shrinks with time and may turn into a loss: Param1 800 and Param2 100 give
        // +500 after three turns and -100 after nine.
        case 306_fx:
            A += p1 - p2 * mt.TurnsInPlay;
            break;
        case 362_fx:
            A += p3;
            // Writes to the monster's slot, not to the pass. The counting stages and the field
            // card run later and see the new Sub-Type, so moving equipment after them would change
            // their results.
            MonsterAt(s, m).SubType = mt.Param2;
            break;
        case 412_fx:
        case 435_fx:
        case 436_fx:
        case 555_fx:
        case 885_fx:
            A += p2;
            D += p2;
            break;
        case 413_fx:
        case 858_fx:
            A += p3;
            D += p3;
            break;
        case 586_fx:
        case 590_fx:
            A -= p1;
            break;
        case 589_fx:
            D += p1;
            break;
        // Any field card in play, whichever side owns it, switches the bonus from Param1 to
        // Param2.
        case 935_fx:
            A += Duel().FieldCard.CardNo > 0 ? p2 : p1;
            break;
        case 1047_fx: {
            const long long n = CountOmbrakPiecesEx(s);
            A += p1 * n;
            D += p1 * n;
            break;
        }
        default:
            break;
    }
}

// Equipment of the side on its own monsters; a face-down monster is equipped all the same.
void EquipmentStage(StatPass& p, int s) {
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& mt = MagicTrapAt(s, k);
        // Only the monster it was bound to: never one that came into that zone after it left.
        const int holder = mt.CardNumber > 0 ? HolderTarget(mt, s) : 0;
        for (int m = 1; m <= 5; ++m) {
            // A holder of 0 means no bound monster, and values from 7 up name opposing monsters;
            // neither matches 1 to 5, so those cards are left to the other stages.
            if (holder != m) continue;
            // Both conditions must hold: the monster can be affected by this class of card, and
            // the card in zone k is usable face-up.
            if (!CanBeAffected(s, m, Card(mt.CardNumber).Class) || !CanUseFaceUpCard(s, k))
                continue;
            ApplyEquipment(p, s, mt, m);
        }
    }
}

// The side's cards bound to an opposing monster weaken it whatever their face.
void BoundToOpponentStage(StatPass& p, int s) {
    // Leaves early unless one of the three codes handled below may be present; a new code needs
    // adding here as well as in the loop.
    if (!p.MayStandInMagicTrapZone(171_fx) && !p.MayStandInMagicTrapZone(250_fx) &&
        !p.MayStandInMagicTrapZone(258_fx))
        return;
    const int o = OtherSide(s);
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& mt = MagicTrapAt(s, k);
        const int holder = mt.CardNumber > 0 ? HolderTarget(mt, s) : 0;
        for (int m = 1; m <= 5; ++m) {
            // Opposing zones are numbered after the own ones with an offset of 6, so a holder of 9
            // is the opposing monster in zone 3.
            if (holder != m + 6) continue;
            if (mt.EffectCode == 171_fx || mt.EffectCode == 250_fx) {
                p.atk[o][m] -= mt.Param1;
                p.def[o][m] -= mt.Param2;
            } else if (mt.EffectCode == 258_fx && mt.TurnsInPlay > 0) {
                // The loss grows with time: Param2 200 after three turns takes 600 ATK. In the
                // turn count's zero state nothing is taken.
                p.atk[o][m] -= 1LL * mt.TurnsInPlay * mt.Param2;
                p.def[o][m] -= 1LL * mt.TurnsInPlay * mt.Param3;
            }
        }
    }
}

// Unlike the stage above, this one demands a face-up card. It lowers ATK alone, and several such
// cards bound to the same monster stack.
void Effect439(StatPass& p, int cardSide) {
    if (!p.MayStandInMagicTrapZone(439_fx)) return;
    const int victims = OtherSide(cardSide);
    for (int m = 1; m <= 5; ++m) {
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(cardSide, k);
            if (FaceUp(mt) && mt.EffectCode == 439_fx && BoundTo(mt, cardSide, m + 6)) {
                p.atk[victims][m] -= mt.Param1;
            }
        }
    }
}

void CountingFirstGroup(StatPass& p) {
    SourcesOf(p, 58_fx, false, [&](int s, int z, MonsterSlot& m) {
        // One is taken off the count before multiplying: three face-up matches on the side with
        // Param2 100 raise both values by 200. Code 59 below takes nothing off and counts both
        // sides.
        const long long n = CountFaceUpMonstersBy(s, TypeField::MainType, m.Param1) - 1;
        p.atk[s][z] += n * m.Param2;
        p.def[s][z] += n * m.Param2;
    });
    SourcesOf(p, 59_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] +=
            1LL * CountFaceUpMonstersBy(kBothSides, TypeField::SubType, m.Param1) * m.Param2;
    });
}

void CountingSecondGroup(StatPass& p) {
    // Counted once up front, since nothing in this stage moves a card. Index 0 is padding so that
    // the side number can serve as the index.
    const long long inCemetery[3] = {0, CountCemeteryByClass(kPlayer, kClassMonster),
                                     CountCemeteryByClass(kOpponent, kClassMonster)};
    SourcesOf(p, 98_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += inCemetery[s] * m.Param1;
        p.def[s][z] += inCemetery[s] * m.Param2;
    });
    SourcesOf(p, 1430_fx, false,
              [&](int s, int z, MonsterSlot& m) { p.atk[s][z] += inCemetery[s] * m.Param3; });
    SourcesOf(p, 921_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] +=
            1LL * CountCemeteryMonstersBy(kBothSides, TypeField::SubType, m.Param2) * m.Param1;
    });
    SourcesOf(p, {871_fx, 993_fx}, false, [&](int s, int z, MonsterSlot& m) {
        const int want = m.Param3;
        p.atk[s][z] +=
            1LL * CountCemetery(s, [&](int c) { return Card(c).SubType == want; }) * m.Param2;
    });
    SourcesOf(p, 621_fx, false,
              [&](int s, int z, MonsterSlot& m) { p.atk[s][z] += inCemetery[s] * m.Param1; });
    SourcesOf(p, 451_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * CountCemeteryMonstersBy(s, TypeField::SubType, m.Param2) * m.Param1;
    });
    SourcesOf(p, 502_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] +=
            1LL * CountFaceUpMonstersBy(kBothSides, TypeField::SubType, m.Param2) * m.Param1;
    });
    SourcesOf(p, 886_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] +=
            (CountFaceUpMonstersBy(kBothSides, TypeField::SubType, m.Param2) - 1LL) * m.Param1;
    });
    SourcesOf(p, 1093_fx, false, [&](int s, int z, MonsterSlot& m) {
        const std::string& text = m.TextParam1;
        const int n = CountCemetery(s, [&](int c) {
            // A plain substring search, so upper and lower case must match exactly.
            return Card(c).Class == kClassMonster && Card(c).Name.find(text) != std::string::npos;
        });
        p.atk[s][z] += 1LL * n * m.Param1;
    });
    SourcesOf(p, 1229_fx, false, [&](int s, int z, MonsterSlot& m) {
        const long long n = CountFaceUpMonstersBy(kBothSides, TypeField::SubType, m.Param2) - 1;
        p.atk[s][z] += n * m.Param1;
        p.def[s][z] += n * m.Param1;
    });
    SourcesOf(p, 1110_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Param1 and Param2 are card numbers counted separately: two copies of the first and one
        // of the second give three times Param3.
        const long long n = CountInCemetery(s, m.Param1) + CountInCemetery(s, m.Param2);
        p.atk[s][z] += n * m.Param3;
    });
    SourcesOf(p, {1237_fx, 1244_fx}, true, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * CountInCemetery(s, m.Param2) * m.Param1;
    });
    SourcesOf(p, 1031_fx, true, [&](int s, int z, MonsterSlot& m) {
        // The hand must be strictly smaller; equal hands give nothing. The base ATK is added, not
        // the running total: base 1500 with a total of 2000 becomes 3500.
        if (HandPile(s).Count() < HandPile(OtherSide(s)).Count()) p.atk[s][z] += m.BaseAttack;
    });
}

// Cemetery cards with 1450 lift the face-up monsters of both sides whose names match.
void CemeteryNameBoosts(StatPass& p) {
    for (int s = 1; s <= 2; ++s) {
        PileRef pile = CemeteryPile(s);
        for (int i = 1; i <= pile.Count(); ++i) {
            const CardRecord& source = Card(pile[i]);
            // Sources are matched by printed code, and a copy adds its Param1 independently, so
            // two matching copies in the Cemetery lift the same monster twice.
            if (source.EffectCode != 1450_fx) continue;
            for (int m = 1; m <= 5; ++m) {
                for (int t : {s, OtherSide(s)}) {
                    const MonsterSlot& target = MonsterAt(t, m);
                    if (FaceUp(target) && NameContains(Card(target.CardNumber), source.TextParam1))
                        p.atk[t][m] += source.Param1;
                }
            }
        }
    }
}

void CountingThirdGroup(StatPass& p) {
    SourcesOf(p, 463_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += (CountFaceUpMonstersBy(s, TypeField::SubType, m.Param1) - 1LL) * m.Param2;
    });
    SourcesOf(p, 63_fx, false, [&](int s, int z, MonsterSlot& m) {
        const int o = OtherSide(s);
        const int want = m.Param1;
        // Adds the opponent's field, face-down monsters included, to the opponent's Cemetery: two
        // there and three here with Param2 500 give 2500 ATK.
        const long long n = CountMonstersOfSubType(o, want) +
                            CountCemetery(o, [&](int c) { return Card(c).SubType == want; });
        p.atk[s][z] += n * m.Param2;
        p.def[s][z] += n * m.Param3;
    });
    SourcesOf(p, 410_fx, false, [&](int s, int z, MonsterSlot& m) {
        const int want = m.Param2;
        const long long n =
            CountMonstersOfSubType(kBothSides, want) +
            CountCemetery(kBothSides, [&](int c) { return Card(c).SubType == want; });
        p.atk[s][z] += n * m.Param3;
    });
    SourcesOf(p, {47_fx, 380_fx, 709_fx}, false, [&](int s, int z, MonsterSlot& m) {
        const int a = m.Param1, b = m.Param2;
        // A Cemetery card counts once even when Param1 and Param2 name the same card, which
        // differs from the two separate counts of code 1110.
        p.atk[s][z] +=
            1LL * CountCemetery(kBothSides, [&](int c) { return c == a || c == b; }) * m.Param3;
    });
    SourcesOf(p, 465_fx, false, [&](int s, int z, MonsterSlot& m) {
        const int a = m.Param1;
        p.atk[s][z] += 1LL * CountCemetery(kBothSides, [&](int c) { return c == a; }) * m.Param2;
    });
    SourcesOf(p, 1042_fx, true, [&](int s, int z, MonsterSlot& m) {
        const long long n = CountOmbrakPiecesEx(s);
        p.atk[s][z] += n * m.Param1;
        p.def[s][z] += n * m.Param1;
    });
}

// True for the material itself as well as for a card listing it in one of its five Material
// entries, so field card 1377 also lifts the named card.
bool MadeWith(int card, int material) {
    if (card == material) return true;
    const CardRecord& r = Card(card);
    for (int i = 1; i <= 5; ++i) {
        if (r.Material[i] == material) return true;
    }
    return false;
}

void FieldCardEffects(StatPass& p) {
    const FieldCardSlot& f = Duel().FieldCard;
    if (f.CardNo <= 0) return;
    // The printed record is needed beside the live slot because code 145 reads further Sub-Types
    // from its Level, Attack and Defense.
    const CardRecord& fr = Card(f.CardNo);
    for (int s = 1; s <= 2; ++s) {
        // Judged per side: one face-up monster with the name turns the bonus on for all five zones
        // of that side, without asking whether a monster there can be affected.
        if (f.EffectCode == 527_fx) {
            bool named = false;
            for (int z = 1; z <= 5; ++z) {
                const MonsterSlot& m = MonsterAt(s, z);
                if (FaceUp(m) && NameContains(Card(m.CardNumber), f.TextParam1)) named = true;
            }
            if (!named) continue;
            for (int z = 1; z <= 5; ++z) {
                p.atk[s][z] += f.Param1;
                p.def[s][z] += f.Param1;
            }
            continue;
        }
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(s, z);
            long long& A = p.atk[s][z];
            long long& D = p.def[s][z];
            // Face-down monsters can pass this test; it asks for an occupied zone and a monster
            // that Magic can affect.
            const bool affected = Occupied(m) && CanBeAffected(s, z, kClassMagic);
            switch (f.EffectCode) {
                case 144_fx:
                    if (affected && m.MainType == f.Param1) {
                        A += f.Param2;
                        D += f.Param3;
                    }
                    break;
                case 145_fx:
                    if (!affected) break;
                    if (m.SubType == f.Param1 || m.SubType == f.Param2 || m.SubType == f.Param3) {
                        A += 200;
                        D += 200;
                    }
                    // Tested apart from the list above, so a Sub-Type found in both gains 400. The
                    // Attack and Defense fields then name the types that lose 200; they are not
                    // used as strengths.
                    if (m.SubType == fr.Level) {
                        A += 200;
                        D += 200;
                    }
                    if (m.SubType == fr.Attack || m.SubType == fr.Defense) {
                        A -= 200;
                        D -= 200;
                    }
                    break;
                case 199_fx:
                    if (affected && m.Position == 1) D += f.Param1;
                    break;
                case 432_fx:
                    if (affected && m.MainType == f.Param1) {
                        A += f.Param2;
                        D += f.Param2;
                    }
                    break;
                case 900_fx:
                    // Codes 900 and 1377 ask for a face-up monster in place of the affected test,
                    // and change ATK alone.
                    if (FaceUp(m) && m.SubType == f.Param3) A += f.Param4;
                    break;
                case 1377_fx:
                    if (FaceUp(m) && MadeWith(m.CardNumber, f.Param1)) A += f.Param2;
                    break;
                default:
                    break;
            }
        }
    }
}

void Halve(StatPass& p, int side, int slot) {
    p.atk[side][slot] = HalfToEven(p.atk[side][slot]);
}

void Halvings(StatPass& p) {
    for (int s = 1; s <= 2; ++s) {
        // The search reports through Duel().FoundEffect, so the result must be read before another
        // search replaces it. A 149 found on one side halves the monsters of the other.
        FindEffectOnField(OtherSide(s), 149_fx, kZoneMagicTraps);
        if (Duel().FoundEffect <= 0) continue;
        for (int z = 1; z <= 5; ++z) {
            if (Occupied(MonsterAt(s, z))) Halve(p, s, z);
        }
    }
    for (int s = 1; s <= 2; ++s) {
        for (int src = 1; src <= 5; ++src) {
            const MonsterSlot& m = MonsterAt(s, src);
            if (!FaceUp(m) || m.EffectCode != 1091_fx) continue;
            for (int t : {OtherSide(s), s}) {
                for (int z = 1; z <= 5; ++z) {
                    // The source spares itself but not its own side. Two face-up sources halve a
                    // bystander twice, 2000 to 500, and each other once.
                    if (t == s && z == src) continue;
                    if (FaceUp(MonsterAt(t, z))) Halve(p, t, z);
                }
            }
        }
    }
}

// 1281 takes its strength from the others of its side and discards what it had.
void StrengthOfNamesakes(StatPass& p) {
    SourcesOf(p, 1281_fx, true, [&](int s, int z, MonsterSlot& src) {
        long long sum = 0;
        for (int t = 1; t <= 5; ++t) {
            const MonsterSlot& m = MonsterAt(s, t);
            // Sums base ATK, not running totals, so boosts and halvings on the others do not carry
            // over.
            if (t != z && FaceUp(m) && NameContains(Card(m.CardNumber), src.TextParam1))
                sum += m.BaseAttack;
        }
        // Assigned, not added: with no matching monster beside it, the source ends at zero in both
        // values.
        p.atk[s][z] = sum;
        p.def[s][z] = sum;
    });
}

}  // namespace

void EquipmentAndFieldEffects(StatPass& p) {
    EquipmentStage(p, 1);
    BoundToOpponentStage(p, 1);
    EquipmentStage(p, 2);
    BoundToOpponentStage(p, 2);
    CountingFirstGroup(p);
    Effect439(p, 2);
    Effect439(p, 1);
    CountingSecondGroup(p);
    CemeteryNameBoosts(p);
    CountingThirdGroup(p);
    FieldCardEffects(p);
    // Comes after the additions so that they are halved too: 1000 with a bonus of 500 becomes 750,
    // where halving first would leave 1000.
    Halvings(p);
    // Stays last, because a stage placed after it would alter the strength that has just been set.
    StrengthOfNamesakes(p);
}

void ZeroByMainType(StatPass& p) {
    SourcesOf(p, 1167_fx, true, [&](int s, int, MonsterSlot& src) {
        for (int m = 1; m <= 5; ++m) {
            for (int t : {s, OtherSide(s)}) {
                const MonsterSlot& v = MonsterAt(t, m);
                // The source is not excluded, so it zeroes itself when its own Main Type is Param1
                // or Param2. DEF is left as it was, and ATK added afterwards would count from
                // zero.
                if (FaceUp(v) && (v.MainType == src.Param1 || v.MainType == src.Param2))
                    p.atk[t][m] = 0;
            }
        }
    });
}

}  // namespace vantor
