// The continuous-effect pass: every refresh rebuilds each monster's current ATK and DEF from
// its base values and the effects on the board, so nothing accumulates between refreshes.
// Values are held wide during the pass and clamped once at the end.
#include <algorithm>
#include <iterator>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/responses/responses.h"
#include "duel/responses/stat_pass.h"
#include "duel/summoning/summoning.h"

namespace vantor {

namespace {

using Pass = StatPass;

// Calls f(side, slot, monster) for every slot with the code, P's slot before O's at each number.
template <class F>
void Sources(const Pass& p, int code, bool faceUpOnly, F f) {
    // A quick way out by the codes gathered at the start of the pass. It only says the code may be
    // present, so each slot is still compared below.
    if (!p.MayStandInMonsterZone(code)) return;
    for (int z = 1; z <= 5; ++z) {
        for (int s = 1; s <= 2; ++s) {
            MonsterSlot& m = MonsterAt(s, z);
            if (m.EffectCode != code) continue;
            // Without faceUpOnly a face-down monster counts as a source too, so each caller
            // decides whether the effect works from under cover.
            if (faceUpOnly ? !FaceUp(m) : false) continue;
            f(s, z, m);
        }
    }
}

// The same with all of P's slots first.
template <class F>
void SourcesBySide(const Pass& p, int code, bool faceUpOnly, F f) {
    // Side order instead of slot order. For steps that only add to the pass the sums come out the
    // same either way.
    if (!p.MayStandInMonsterZone(code)) return;
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            if (m.EffectCode != code) continue;
            if (faceUpOnly && !FaceUp(m)) continue;
            f(s, z, m);
        }
    }
}

bool FaceUpWithCard(int side, int card) {
    for (int z = 1; z <= 5; ++z) {
        if (FaceUp(MonsterAt(side, z)) && MonsterAt(side, z).CardNumber == card) return true;
    }
    return false;
}

int FaceUpCopies(int side, int card) {
    return CountFaceUpCopies(side, card);
}

// Copies of the source on its side all share its position: the number of copies, else 0.
int SamePositionCopies(int side, const MonsterSlot& src) {
    // The source counts itself, so a lone face-up copy gives 1. Three copies in position 0 give 3,
    // but one of them in another position makes the result 0. Face-down copies are neither counted
    // nor able to spoil the match.
    int n = 0;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (!FaceUp(m) || m.CardNumber != src.CardNumber) continue;
        if (m.Position != src.Position) return 0;
        ++n;
    }
    return n;
}

// 1. Reset.
void Step1(Pass& p) {
    // Must come first: the later steps add to, multiply or replace what stands here. Sides run 1
    // to 2 and zones 1 to 5, matching the board's own numbering.
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            p.atk[s][z] = MonsterAt(s, z).BaseAttack;
            p.def[s][z] = MonsterAt(s, z).BaseDefense;
        }
    }
}
// 2. Doubling by named companions.
void Step2(Pass& p) {
    Sources(p, 1289_fx, true, [&](int s, int z, MonsterSlot& m) {
        // The source's own face-up copies are taken off, so they do not serve as their own
        // companions. With two monsters bearing the name, one of them the source, n is 1 and a
        // Param2 of 1 is met.
        const int n = CountMonstersNamed(s, m.TextParam1) - FaceUpCopies(s, m.CardNumber);
        if (n >= m.Param2) {
            p.atk[s][z] *= 2;
            p.def[s][z] *= 2;
        }
    });
}
// 3-5. Sub-Type and Level from the card, then the field card's rewrites.
void Step3(Pass& p) {
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            // Passes over empty slots, and over cards standing in a monster zone whose record is
            // not a monster's.
            if (m.CardNumber <= 0 || Card(m.CardNumber).Class != kClassMonster) continue;
            const CardRecord& rec = Card(m.CardNumber);
            // Taken afresh from the card, so a Sub-Type written by Step5 goes away once the field
            // card does. A monster with effect 552 keeps the one its slot holds.
            if (m.EffectCode != 552_fx) m.SubType = rec.SubType;
        }
    }
}
void Step4(Pass& p) {
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            if (m.CardNumber <= 0 || Card(m.CardNumber).Class != kClassMonster) continue;
            const CardRecord& rec = Card(m.CardNumber);
            // Rebuilt from the printed Level each time, so the field card's reduction cannot pile
            // up over refreshes: printed 4 with a GrowthCount of 1 gives 5, and 4 under field
            // effect 432.
            m.Level = rec.Level + m.GrowthCount;
            if (Duel().FieldCard.EffectCode == 432_fx && rec.MainType == Duel().FieldCard.Param1)
                --m.Level;
        }
    }
}
void Step5(Pass& p) {
    // Runs after Step3, which would otherwise undo it, and before the steps that compare
    // Sub-Types, such as Step15 and Step42, so those see the rewritten value.
    if (Duel().FieldCard.EffectCode == 117_fx) {
        for (int s = 1; s <= 2; ++s) {
            for (int z = 1; z <= 5; ++z) {
                if (FaceUp(MonsterAt(s, z))) MonsterAt(s, z).SubType = Duel().FieldCard.Param1;
            }
        }
    }
}
// 6. Monster cards bound in the Magic/Trap zones lend their printed values.
void Step6(Pass& p) {
    for (int code : {51_fx, 151_fx}) {
        Sources(p, code, false, [&](int s, int z, MonsterSlot&) {
            for (int k = 1; k <= 5; ++k) {
                const MagicTrapSlot& mt = MagicTrapAt(s, k);
                if (mt.CardNumber > 0 && Card(mt.CardNumber).Class == kClassMonster &&
                    BoundTo(mt, s, z)) {
                    // Replaces the values instead of adding to them, so with several monster cards
                    // bound the one in the highest zone decides. Step16 is the adding counterpart.
                    p.atk[s][z] = Card(mt.CardNumber).Attack;
                    p.def[s][z] = Card(mt.CardNumber).Defense;
                }
            }
        });
    }
}
// 7-12. Values set outright.
void Step7(Pass& p) {
    // A hand of 4 makes both values 4000, whatever Step1 to Step6 had put there; additions from
    // Step13 on still count on top.
    Sources(p, 60_fx, false,
            [&](int s, int z, MonsterSlot&) { p.atk[s][z] = p.def[s][z] = HandCount(s) * 1000LL; });
}
void Step8(Pass& p) {
    Sources(p, 1127_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Sets ATK and leaves DEF alone; Step9 does the reverse, with the roles of Param1 and
        // Param2 exchanged.
        p.atk[s][z] = 1LL * CountRemovedPileBy(s, TypeField::SubType, m.Param2) * m.Param1;
    });
}
void Step9(Pass& p) {
    Sources(p, 1096_fx, true, [&](int s, int z, MonsterSlot& m) {
        p.def[s][z] = 1LL * CountRemovedPileBy(s, TypeField::SubType, m.Param1) * m.Param2;
    });
}
void Step10(Pass& p) {
    Sources(p, 1336_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Counts the removed cards of both sides, by class. Step11 is the same rule with its
        // parameters one place further on.
        p.atk[s][z] = p.def[s][z] = 1LL * CountRemovedPileByClass(kBothSides, m.Param2) * m.Param1;
    });
}
void Step11(Pass& p) {
    Sources(p, 1337_fx, true, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] = p.def[s][z] = 1LL * CountRemovedPileByClass(kBothSides, m.Param3) * m.Param2;
    });
}
void Step12(Pass& p) {
    // Tokens are counted once for the whole board, face-down ones included, before the sources are
    // visited. With 3 tokens and a Param1 of 500 both values become 1500.
    int tokens = 0;
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            if (MonsterAt(s, z).CardNumber > 0 && IsTokenCard(MonsterAt(s, z).CardNumber)) ++tokens;
        }
    }
    Sources(p, 1231_fx, true, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] = p.def[s][z] = 1LL * m.Param1 * tokens;
    });
}
// 13-33. Additions and penalties.
void Step13(Pass& p) {
    Sources(p, 1218_fx, true, [&](int s, int z, MonsterSlot& m) {
        const PileRef pile = CemeteryPile(s);
        int n = 0;
        // Reads the source's own pile from entry 1 and skips entries without a card, since the
        // card record is looked up by that number.
        for (int i = 1; i <= pile.Count(); ++i) {
            if (pile[i] > 0 && Card(pile[i]).SubKind == m.Param3) ++n;
        }
        p.atk[s][z] += 1LL * m.Param4 * n;
    });
}
void Step14(Pass& p) {
    Sources(p, 1109_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Copies in mixed positions give 0 and no bonus. Three in position 0 with a Param1 of 400
        // each gain 1200 ATK; in another position the gain goes to DEF.
        const int n = SamePositionCopies(s, m);
        if (n == 0) return;
        (m.Position == 0 ? p.atk : p.def)[s][z] += 1LL * m.Param1 * n;
    });
}
void Step15(Pass& p) {
    Sources(p, 1128_fx, true, [&](int s, int, MonsterSlot& m) {
        const int n = SamePositionCopies(s, m);
        if (n == 0) return;
        // The bonus goes to the face-up monsters of the Sub-Type on the source's side, and the
        // source's position, not theirs, decides between ATK and DEF.
        for (int t = 1; t <= 5; ++t) {
            const MonsterSlot& o = MonsterAt(s, t);
            if (FaceUp(o) && o.SubType == m.Param1) {
                (m.Position == 0 ? p.atk : p.def)[s][t] += 1LL * m.Param2 * n;
            }
        }
    });
}
void Step16(Pass& p) {
    for (int code : {1406_fx, 1407_fx, 1408_fx, 1430_fx}) {
        Sources(p, code, false, [&](int s, int z, MonsterSlot&) {
            for (int k = 1; k <= 5; ++k) {
                const MagicTrapSlot& mt = MagicTrapAt(s, k);
                if (mt.CardNumber > 0 && Card(mt.CardNumber).Class == kClassMonster &&
                    BoundTo(mt, s, z)) {
                    // Printed ATK of the bound monster cards adds up: two of 800 and 600 give
                    // 1400. DEF is not touched.
                    p.atk[s][z] += Card(mt.CardNumber).Attack;
                }
            }
        });
    }
}
void Step17(Pass& p) {
    Sources(p, 461_fx, false, [&](int s, int z, MonsterSlot& m) {
        if (HandCount(s) <= m.Param1) p.atk[s][z] += m.Param2;
    });
}
void Step18(Pass& p) {
    Sources(p, 803_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Both conditions are needed: one card in hand, or one in the Magic/Trap zones, withholds
        // the bonus.
        if (CountMagicTraps(s) == 0 && HandCount(s) == 0) p.atk[s][z] += m.Param1;
    });
}
void Step19(Pass& p) {
    Sources(p, 201_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * m.Param1 * HandCount(s);
        p.def[s][z] += 1LL * m.Param1 * HandCount(s);
    });
}
void Step20(Pass& p) {
    Sources(p, 1335_fx, true, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * m.Param1 * RemovedPile(s).Count();
        p.def[s][z] += 1LL * m.Param1 * RemovedPile(s).Count();
    });
}
void Step21(Pass& p) {
    SourcesBySide(p, 728_fx, false, [&](int s, int, MonsterSlot& m) {
        // Each named card counts once however many copies stand, so the sum reaches 3 only when
        // all three are face-up on the source's side.
        const int count = (FaceUpWithCard(s, m.Param1) ? 1 : 0) +
                          (FaceUpWithCard(s, m.Param2) ? 1 : 0) +
                          (FaceUpWithCard(s, m.Param3) ? 1 : 0);
        if (count == 3) m.BaseAttack = m.Param4;
    });
}
void Step22(Pass& p) {
    Sources(p, 389_fx, false, [&](int s, int z, MonsterSlot& m) {
        // Equal hands give nothing here, while Step23 below wants an exact hand size.
        if (HandCount(s) < HandCount(OtherSide(s))) p.atk[s][z] += m.Param1;
    });
}
void Step23(Pass& p) {
    Sources(p, 1120_fx, true, [&](int s, int z, MonsterSlot& m) {
        if (HandCount(s) == m.Param1) p.atk[s][z] += m.Param2;
    });
}
void Step24(Pass& p) {
    if (!p.MayStandInMonsterZone(507_fx) && !p.MayStandInMonsterZone(568_fx) &&
        !p.MayStandInMonsterZone(1152_fx))
        return;
    // Goes slot by slot with the three codes inside, which is why it has its own loop. The amount
    // per counter is Param1 for 568 and Param3 for the other two: 3 counters at 200 add 600.
    for (int z = 1; z <= 5; ++z) {
        for (int code : {507_fx, 568_fx, 1152_fx}) {
            for (int s = 1; s <= 2; ++s) {
                const MonsterSlot& m = MonsterAt(s, z);
                if (m.EffectCode != code) continue;
                p.atk[s][z] += 1LL * m.MagicCounters * (code == 568_fx ? m.Param1 : m.Param3);
            }
        }
    }
}
void Step25(Pass& p) {
    SourcesBySide(p, 1495_fx, true, [&](int s, int z, MonsterSlot& m) { p.atk[s][z] += m.Param3; });
}
void Step26(Pass& p) {
    Sources(p, 76_fx, false, [&](int s, int z, MonsterSlot& m) {
        // The value may fall below zero here and is kept so until FinalPass. 1000 ATK less 4 cards
        // at 400 is -600, and a later bonus of 800 brings 200; clamping at this point would have
        // made it 800.
        p.atk[s][z] -= 1LL * m.Param1 * HandCount(s);
        p.def[s][z] -= 1LL * m.Param2 * HandCount(s);
    });
}
void Step27(Pass& p) {
    for (int code : {445_fx, 566_fx}) {
        SourcesBySide(p, code, false, [&](int s, int z, MonsterSlot& m) {
            p.atk[s][z] += 1LL * m.Param1 * CountMonstersNamed(s, m.TextParam1);
        });
    }
}
void Step28(Pass& p) {
    SourcesBySide(p, 447_fx, false, [&](int s, int z, MonsterSlot& m) {
        // Both sides' Magic/Trap cards count. Step30 also counts the field card as one more, which
        // this step does not.
        const long long n = CountMagicTraps(kOpponent) + CountMagicTraps(kPlayer);
        p.atk[s][z] += m.Param1 * n;
        p.def[s][z] += m.Param1 * n;
    });
}
void Step29(Pass& p) {
    SourcesBySide(p, 1343_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * m.Param1 * CountMagicTraps(OtherSide(s));
    });
}
void Step30(Pass& p) {
    const long long n = CountMagicTraps(kOpponent) + CountMagicTraps(kPlayer) +
                        (Duel().FieldCard.CardNo > 0 ? 1 : 0);
    SourcesBySide(p, 1366_fx, false,
                  [&](int s, int z, MonsterSlot& m) { p.atk[s][z] += m.Param1 * n; });
}
void Step31(Pass& p) {
    Sources(p, 1496_fx, false, [&](int s, int z, MonsterSlot&) {
        // The gap seen from the side that is behind: at 3000 against 5000 the monster gains 2000.
        // The side in front gets a negative difference, which is ignored. The 1LL makes the
        // subtraction wide.
        const long long diff = s == kPlayer ? 1LL * Duel().OppLP - Duel().PlayerLP
                                            : 1LL * Duel().PlayerLP - Duel().OppLP;
        if (diff > 0) p.atk[s][z] += diff;
    });
}
void Step32(Pass& p) {
    SourcesBySide(p, 583_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * m.Param1 * CountMonsters(OtherSide(s));
    });
}
void Step33(Pass& p) {
    Sources(p, 74_fx, false, [&](int s, int z, MonsterSlot& m) {
        int n = 0;
        for (int k = 1; k <= 5; ++k) {
            // Only zones on the monster's own side are searched, and a card counts whatever its
            // class.
            if (MagicTrapAt(s, k).CardNumber > 0 && BoundTo(MagicTrapAt(s, k), s, z)) ++n;
        }
        p.atk[s][z] += 1LL * m.Param1 * n;
        p.def[s][z] += 1LL * m.Param2 * n;
    });
}
// 34. Alone on its side: double.
void Step34(Pass& p) {
    Sources(p, 57_fx, false, [&](int s, int z, MonsterSlot&) {
        // Doubles what the steps so far have built up, so 1500 plus an earlier 300 becomes 3600,
        // while bonuses from Step35 on are added undoubled. A count of 1 is the monster itself.
        if (CountMonsters(s) == 1) p.atk[s][z] *= 2;
    });
}
// 35. Magic/Trap 1254: monsters of either side bearing its keyword.
void Step35(Pass& p) {
    if (!p.MayStandInMagicTrapZone(1254_fx)) return;
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(s, k);
            if (!FaceUp(mt) || mt.EffectCode != 1254_fx) continue;
            for (int m = 1; m <= 5; ++m) {
                // The source's side and the opposing one are both served, and each face-up card
                // with this effect adds its Param1 again.
                for (int side : {s, OtherSide(s)}) {
                    const MonsterSlot& t = MonsterAt(side, m);
                    if (FaceUp(t) && NameContains(Card(t.CardNumber), mt.TextParam1)) {
                        p.atk[side][m] += mt.Param1;
                    }
                }
            }
        }
    }
}
// 36. Card effect 13 bound to an own monster: the trailing side doubles, the leader halves.
void Step36(Pass& p) {
    for (int s = 1; s <= 2; ++s) {
        // The two marks allow one doubling and one halving for each side, however many such cards
        // it has bound. Equal Life Points change nothing. An ATK of 1800 becomes 3600 for the side
        // behind and 900 for the side ahead.
        bool doubled = false;
        bool halved = false;
        const int own = LifePoints(s);
        const int theirs = LifePoints(OtherSide(s));
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(s, k);
            if (mt.CardNumber <= 0 || Card(mt.CardNumber).EffectCode != 13_fx) continue;
            const int holder = HolderTarget(mt, s);
            for (int m = 1; m <= 5; ++m) {
                if (holder != m) continue;
                if (!doubled && own < theirs) {
                    p.atk[s][m] *= 2;
                    doubled = true;
                }
                if (!halved && own > theirs) {
                    p.atk[s][m] = HalfToEven(p.atk[s][m]);
                    halved = true;
                }
            }
        }
    }
}
// 37-51. Boosts by companions, kinds and types, the field card and the Life Point gap.
void Step37(Pass& p) {
    Sources(p, 121_fx, false, [&](int s, int z, MonsterSlot& m) {
        // The boost ends once the monster has been in play for more than Param3 turns.
        if (m.TurnsInPlay > m.Param3) return;
        bool present = false;
        for (int side = 1; side <= 2; ++side) {
            for (int t = 1; t <= 5; ++t) {
                // The check on Param1 keeps a parameter of 0 from matching empty slots. A
                // face-down companion on either side will do, and several still give only one
                // bonus.
                if (MonsterAt(side, t).CardNumber == m.Param1 && m.Param1 > 0) present = true;
            }
        }
        if (present) {
            p.atk[s][z] += m.Param2;
            p.def[s][z] += m.Param2;
        }
    });
}
void Step38(Pass& p) {
    Sources(p, 27_fx, false, [&](int s, int z, MonsterSlot& m) {
        for (int t = 1; t <= 5; ++t) {
            for (int side : {s, OtherSide(s)}) {
                const MonsterSlot& o = MonsterAt(side, t);
                // Each match adds the bonus again, so two matching monsters give it twice. A match
                // is by card number or by the record's RulesName.
                if (FaceUp(o) &&
                    (o.CardNumber == m.Param1 || Card(o.CardNumber).RulesName == m.Param1)) {
                    p.atk[s][z] += m.Param2;
                    p.def[s][z] += m.Param2;
                }
            }
        }
    });
}
void Step39(Pass& p) {
    Sources(p, 129_fx, false, [&](int s, int, MonsterSlot& m) {
        for (int t = 1; t <= 5; ++t) {
            if (FaceUp(MonsterAt(s, t)) && MonsterAt(s, t).CardNumber == m.Param1) {
                // The bonus goes to the named card's face-up copies, not to the source.
                p.atk[s][t] += m.Param2;
            }
        }
    });
}
void Step40(Pass& p) {
    if (!p.MayStandInMagicTrapZone(272_fx)) return;
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(s, k);
            if (!FaceUp(mt) || mt.EffectCode != 272_fx || !CanUseFaceUpCard(s, k)) continue;
            for (int side : {s, OtherSide(s)}) {
                for (int t = 1; t <= 5; ++t) {
                    const MonsterSlot& m = MonsterAt(side, t);
                    if (!FaceUp(m)) continue;
                    const int rules = Card(m.CardNumber).RulesName;
                    bool twin = false;
                    for (int os = 1; os <= 2 && !twin; ++os) {
                        for (int u = 1; u <= 5 && !twin; ++u) {
                            // A monster is not its own twin, so its own slot is passed over in the
                            // search across both sides.
                            if (os == side && u == t) continue;
                            const MonsterSlot& o = MonsterAt(os, u);
                            if (FaceUp(o) && (o.CardNumber == m.CardNumber ||
                                              (rules > 0 && o.CardNumber == rules))) {
                                twin = true;
                            }
                        }
                    }
                    // One bonus for each active source, however many twins were found; the inner
                    // loops stop at the first.
                    if (twin) {
                        p.atk[side][t] += mt.Param1;
                        p.def[side][t] += mt.Param1;
                    }
                }
            }
        }
    }
}
void Step41(Pass& p) {
    if (!p.MayStandInMonsterZone(884_fx) && !p.MayStandInMonsterZone(889_fx)) return;
    for (int z = 1; z <= 5; ++z) {
        for (int code : {884_fx, 889_fx}) {
            for (int s = 1; s <= 2; ++s) {
                const MonsterSlot& m = MonsterAt(s, z);
                if (!FaceUp(m) || m.EffectCode != code) continue;
                // 884 boosts its own side, 889 both (own monster m before the other's).
                const int sides[2] = {s, OtherSide(s)};
                const int sideCount = code == 884_fx ? 1 : 2;
                for (int t = 1; t <= 5; ++t) {
                    for (int i = 0; i < sideCount; ++i) {
                        const int side = sides[i];
                        const MonsterSlot& o = MonsterAt(side, t);
                        // The two codes keep the type and the bonus in different parameters:
                        // Param2 and Param3 for 884, Param1 and Param2 for 889.
                        const int type = code == 884_fx ? m.Param2 : m.Param1;
                        const int bonus = code == 884_fx ? m.Param3 : m.Param2;
                        if (FaceUp(o) && o.MainType == type) p.atk[side][t] += bonus;
                    }
                }
            }
        }
    }
}
void Step42(Pass& p) {
    Sources(p, 348_fx, true, [&](int s, int, MonsterSlot& m) {
        // Works only while the source is in position 1. Face-down monsters gain as well, since the
        // slot need only be occupied; Step43 drops the position rule and raises ATK alone.
        if (m.Position != 1) return;
        for (int t = 1; t <= 5; ++t) {
            if (Occupied(MonsterAt(s, t)) && MonsterAt(s, t).SubType == m.Param1) {
                p.atk[s][t] += m.Param2;
                p.def[s][t] += m.Param2;
            }
        }
    });
}
void Step43(Pass& p) {
    Sources(p, 385_fx, true, [&](int s, int, MonsterSlot& m) {
        for (int t = 1; t <= 5; ++t) {
            if (Occupied(MonsterAt(s, t)) && MonsterAt(s, t).SubType == m.Param1) {
                p.atk[s][t] += m.Param2;
            }
        }
    });
}
void Step44(Pass& p) {
    SourcesBySide(p, 784_fx, true, [&](int s, int z, MonsterSlot& m) {
        // Takes the source out of its own count: three face-up monsters of the type, the source
        // among them, give n = 2 and so twice Param2.
        const long long n = CountFaceUpMonstersBy(s, TypeField::SubType, m.Param1) - 1;
        p.atk[s][z] += n * m.Param2;
        p.def[s][z] += n * m.Param2;
    });
}
void Step45(Pass& p) {
    for (int code : {956_fx, 850_fx, 888_fx}) {
        SourcesBySide(p, code, true, [&](int s, int z, MonsterSlot& m) {
            // Being present is enough: the bonus is added once, whereas Step46 multiplies it by
            // the number of monsters.
            if (CountFaceUpMonstersBy(s == kPlayer ? kPlayer : kBothSides, TypeField::MainType,
                                      m.Param1) > 0)
                p.atk[s][z] += m.Param2;
        });
    }
}
void Step46(Pass& p) {
    SourcesBySide(p, 1472_fx, true, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] += 1LL * m.Param2 * CountFaceUpMonstersBy(s, TypeField::MainType, m.Param1);
    });
}
void Step47(Pass& p) {
    Sources(p, 330_fx, false, [&](int s, int z, MonsterSlot& m) {
        p.atk[s][z] -= 1LL * m.Param1 * CountMonsters(OtherSide(s));
        p.def[s][z] -= 1LL * m.Param2 * CountMonsters(OtherSide(s));
    });
}
void Step48(Pass& p) {
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= 5; ++k) {
            const MagicTrapSlot& mt = MagicTrapAt(s, k);
            if (!FaceUp(mt)) continue;
            const int code = s == kPlayer ? Card(mt.CardNumber).EffectCode : mt.EffectCode;
            if (code != 112_fx) continue;
            for (int t = 1; t <= 5; ++t) {
                // The amounts come from the card's record, and several such cards on a side add
                // up.
                p.atk[s][t] += Card(mt.CardNumber).Param1;
                p.def[s][t] += Card(mt.CardNumber).Param2;
            }
        }
    }
}
void Step49(Pass& p) {
    SourcesBySide(p, 776_fx, true, [&](int s, int z, MonsterSlot& m) {
        const bool ownField = Duel().FieldCard.Owner == (s == kPlayer ? 1 : 0);
        const long long diff = 1LL * LifePoints(s) - LifePoints(OtherSide(s));
        // The field card must be the one named in Param1 and belong to the source's side. The test
        // for a card number above 0 keeps a Param1 of 0 from matching an empty field. At 8000
        // against 6500 the gain is 1500.
        if (m.Param1 == Duel().FieldCard.CardNo && Duel().FieldCard.CardNo > 0 && ownField &&
            diff > 0) {
            p.atk[s][z] += diff;
            p.def[s][z] += diff;
        }
    });
}
void Step50(Pass& p) {
    Sources(p, 922_fx, true, [&](int s, int z, MonsterSlot& m) {
        if (Duel().FieldCard.CardNo > 0) p.atk[s][z] += m.Param1;
    });
}
void Step51(Pass& p) {
    for (int code : {996_fx, 953_fx, 1092_fx}) {
        SourcesBySide(p, code, false, [&](int s, int, MonsterSlot& m) {
            // The penalty depends on how the source was summoned, and two such sources each take
            // their Param1 from the opposing face-up monsters.
            if (m.SummonKind != 6) return;
            const int other = OtherSide(s);
            for (int t = 1; t <= 5; ++t) {
                if (FaceUp(MonsterAt(other, t))) p.atk[other][t] -= m.Param1;
            }
        });
    }
}

using MonsterStep = void (*)(Pass&);
// The order is part of the rules: values set outright wipe out what came before, and a doubling
// covers only what precedes it. Moving an entry changes results even where each step stays the
// same.
constexpr MonsterStep kMonsterSteps[] = {
    Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33,
    Step34, Step35, Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43, Step44,
    Step45, Step46, Step47, Step48, Step49, Step50, Step51};
// Stops the build when a step is added or dropped without the count being changed; it cannot
// notice two entries in the wrong order.
static_assert(std::size(kMonsterSteps) == 51);

// The monsters' own effects on ATK and DEF, in the order the rule lists them.
void MonsterDrivenEffects(Pass& p) {
    for (MonsterStep step : kMonsterSteps) step(p);
}

// The closing steps: this turn's bonuses and the battle modifiers, 1167, the clamp, and the release
// of attack locks whose opposing zone is empty.
void FinalPass(Pass& p) {
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(s, z);
            // Added after the monster, equipment and field effects, so nothing there doubles,
            // halves or replaces these amounts.
            p.atk[s][z] += 1LL * m.TurnAttackBonus + m.AttackModifier;
            p.def[s][z] += 1LL * m.TurnDefenseBonus + m.DefenseModifier;
        }
    }
    // Runs after the last additions and before the clamp, so the bonuses above cannot raise what
    // it sets.
    ZeroByMainType(p);
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            // The only point where limits are applied: -600 becomes 0 and 40000 becomes 32000. The
            // clamped value fits an int, so the cast loses nothing.
            m.CurrentAttack = static_cast<int>(std::clamp(p.atk[s][z], 0LL, 32000LL));
            m.CurrentDefense = static_cast<int>(std::clamp(p.def[s][z], 0LL, 32000LL));
        }
    }
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            MonsterSlot& m = MonsterAt(s, z);
            // A slot number outside 1 to 5 means there is no lock, and the test also keeps the
            // lookup below within the board.
            if (m.LockedBySlot < 1 || m.LockedBySlot > 5) continue;
            // The lock lasts while the monster that set it stands; one that came into its zone
            // since is not it.
            const MonsterSlot& locker = MonsterAt(OtherSide(s), m.LockedBySlot);
            // With a LockedById of 0 no identity was recorded, so the lock is released only when
            // the zone is empty; otherwise a different Id there ends it too.
            if (locker.CardNumber == 0 || (m.LockedById != 0 && locker.Id != m.LockedById)) {
                m.LockedBySlot = 0;
                m.LockedById = 0;
            }
        }
    }
}

}  // namespace

// The order matters: codes are gathered first because the steps skip effects whose code was not
// seen, monster effects come before equipment and the field, and the zones are redrawn only once
// FinalPass has stored the new values.
void RecalculateMonsterStats() {
    Pass p;
    for (int s = 1; s <= 2; ++s) {
        for (int z = 1; z <= 5; ++z) {
            // Gathered once for the whole pass; the steps above change Sub-Types, Levels and
            // values but not effect codes, so the record stays valid through them.
            p.monsterCodes.Gather(MonsterAt(s, z).EffectCode);
            p.magicTrapCodes.Gather(MagicTrapAt(s, z).EffectCode);
        }
    }
    MonsterDrivenEffects(p);
    EquipmentAndFieldEffects(p);
    FinalPass(p);
    RefreshMonsterZones();
}

}  // namespace vantor
