// The ignition effects that only ask and hand the effect to the monster effects.
#include "duel/field/ignition_arms.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "cards/effect_codes.h"
#include "effects/monster/monster_effects.h"

namespace vantor::field_actions {

namespace {

// What must hold before the question is put; Holds gives each value its test.
enum class Condition { None, AttackPosition, KeywordMonsters, HandCount, Param2AtLeast2 };

constexpr const char* kAbility = "Would you like to use this ability?";
constexpr const char* kCardEffect = "Would you like to use this card's effect?";
constexpr const char* kMonsterAbility = "Would you like to use this Monster's ability?";

struct HandOver {
    // The list only points at its codes. They last because the table is a static object; a
    // HandOver built from a passing list would be left pointing at nothing.
    std::initializer_list<int> codes;
    Condition condition;
    const char* question;
    bool zoneAsFourth;  // the fourth argument is the clicked zone, else 0
};

// The first row holding a code wins, so a code belongs in one row only; a second entry would have
// no effect.
const HandOver kHandOvers[] = {
    {{44_fx, 55_fx}, Condition::None, kAbility, false},
    {{146_fx}, Condition::None, kMonsterAbility, false},
    {{220_fx,  221_fx,  223_fx,  235_fx,  620_fx,  622_fx,  654_fx,  672_fx,  680_fx,  683_fx,
      706_fx,  713_fx,  714_fx,  715_fx,  716_fx,  732_fx,  733_fx,  753_fx,  754_fx,  773_fx,
      775_fx,  779_fx,  783_fx,  786_fx,  843_fx,  844_fx,  846_fx,  876_fx,  880_fx,  881_fx,
      885_fx,  895_fx,  928_fx,  952_fx,  963_fx,  964_fx,  969_fx,  971_fx,  972_fx,  994_fx,
      999_fx,  1013_fx, 1014_fx, 1037_fx, 1038_fx, 1076_fx, 1130_fx, 1149_fx, 1211_fx, 1218_fx,
      1243_fx, 1264_fx, 1268_fx, 1280_fx, 1300_fx},
     Condition::None,
     kAbility,
     true},
    {{1224_fx, 1278_fx}, Condition::AttackPosition, kAbility, true},
    {{1289_fx}, Condition::KeywordMonsters, kAbility, true},
    {{1309_fx}, Condition::HandCount, kAbility, true},
    {{399_fx}, Condition::Param2AtLeast2, kCardEffect, true},
    {{400_fx, 412_fx, 413_fx, 414_fx, 415_fx, 416_fx, 417_fx, 435_fx,  436_fx, 464_fx, 467_fx,
      470_fx, 482_fx, 483_fx, 506_fx, 507_fx, 512_fx, 513_fx, 524_fx,  555_fx, 557_fx, 559_fx,
      568_fx, 569_fx, 570_fx, 572_fx, 577_fx, 745_fx, 967_fx, 1006_fx, 1007_fx},
     Condition::None,
     kCardEffect,
     true},
};

// Answers a pointer into the static table, valid throughout the program, or null for a code that
// is not listed.
const HandOver* HandOverOf(int code) {
    for (const HandOver& h : kHandOvers)
        if (std::find(h.codes.begin(), h.codes.end(), code) != h.codes.end()) return &h;
    return nullptr;
}

bool Holds(Condition condition, const MonsterSlot& m) {
    switch (condition) {
        case Condition::None:
            return true;
        case Condition::AttackPosition:
            return m.Position == 0;
        // With Param3 at 2, three monsters found by name less one copy of the clicked card leave
        // 2, which is enough.
        case Condition::KeywordMonsters:
            // Copies of the clicked card never count, even when their names hold the keyword.
            return CountMonstersNamed(kPlayer, m.TextParam1) -
                       CountFaceUpCopies(kPlayer, m.CardNumber) >=
                   m.Param3;
        case Condition::HandCount:
            return Duel().PlayerHandCount >= m.Param1;
        case Condition::Param2AtLeast2:
            return m.Param2 >= 2;
    }
    // Reached by no listed condition; a new one without a case would refuse the effect.
    return false;
}

}  // namespace

// The condition is tested before the question, so a click that fails it shows nothing, and it is
// not tested again after Yes.
void AskAndHandOver(OwnMonsterClickCall& call) {
    const MonsterSlot& m = MonsterAt(kPlayer, call.slot);
    const HandOver* h = HandOverOf(m.EffectCode);
    if (h == nullptr || !Holds(h->condition, m)) return;
    // m refers to the live zone. Card and code are copied so that the effect asked about is the
    // one handed over, even if the zone changes during the question.
    const int card = m.CardNumber;
    const int code = m.EffectCode;
    if (!AskYesNo(card, h->question, "Confirmation")) return;
    // The zone is passed in third place for every code; the fourth repeats it or is 0, as the row
    // says.
    MonsterEffect(kPlayer, code, call.slot, h->zoneAsFourth ? call.slot : 0, card);
}

}  // namespace vantor::field_actions
