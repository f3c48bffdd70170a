// The card value formula: the effect code's term, rarity, the monster terms and the price mode.
#include "effects/texts/card_value.h"

#include <algorithm>

#include "effects/texts/text_tables.h"
#include "state/game.h"

namespace vantor {

namespace {

using card_texts::ValueExpr;
using card_texts::ValueStep;
using card_texts::ValueTerm;

// Values are computed wide and clamped once at the end, so a large parameter or a card bought
// many times cannot wrap into a wrong or negative price.
using Wide = long long;
constexpr Wide kHighestValue = 32767;

Wide Evaluate(const ValueExpr& e, const CardRecord& r) {
    switch (e.kind) {
        case ValueExpr::Kind::Constant:
            return e.constant;
        case ValueExpr::Kind::Param:
            return ParamOf(r, e.param);
        case ValueExpr::Kind::Attack:
            return (e.param == 0 ? r : CardOrEmpty(ParamOf(r, e.param))).Attack;
        case ValueExpr::Kind::Defense:
            return (e.param == 0 ? r : CardOrEmpty(ParamOf(r, e.param))).Defense;
        case ValueExpr::Kind::Sum: {
            Wide sum = 0;
            for (size_t i = 0; i < e.parts.size(); ++i) sum += e.signs[i] * Evaluate(e.parts[i], r);
            return sum;
        }
        case ValueExpr::Kind::Product: {
            Wide product = 1;
            for (const ValueExpr& factor : e.parts) product *= Evaluate(factor, r);
            return product;
        }
    }
    return 0;
}

// The integer nearest to num / den (den > 0), an exact half going to the even neighbour. Exact
// integer arithmetic: thirds and seventy-fifths have no finite binary fraction.
Wide NearestEven(Wide num, Wide den) {
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0) {  // floor division
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

// v plus (or minus) the step; a fractional step rounds the whole running value.
Wide Apply(Wide v, const ValueStep& step, const CardRecord& r) {
    const Wide amount = step.sign * Evaluate(step.amount, r);
    if (step.divisor == 1) return v + amount;
    return NearestEven(v * step.divisor + amount, step.divisor);
}

Wide TermValue(const ValueTerm& term, const CardRecord& r) {
    Wide v = 0;
    for (const ValueStep& step : term.steps) v = Apply(v, step, r);
    for (const auto& chain : term.chains) {
        for (const card_texts::ValueCondition& c : chain) {
            const Wide p = ParamOf(r, c.param);
            if (p >= c.low && p <= c.high) {
                v = Apply(v, c.step, r);
                break;
            }
        }
    }
    return v;
}

Wide MonsterTerms(Wide v, const CardRecord& r) {
    const Wide level = r.Level, attack = r.Attack, defense = r.Defense;
    if (r.MainType == 7) v += 200;  // God
    v += level;
    v = NearestEven(v * 100 + attack, 100);
    if (attack >= 2000) v += 5;
    if (attack >= 3000) v += 10;
    if (level <= 4 && attack >= 1800) v += 10;
    if (level <= 4 && attack >= 1900) v += 10;
    if (level >= 5 && attack >= 2400) v += 10;
    if (level >= 5 && attack < 2000) v -= 10;
    if (level >= 7 && attack < 2500) v -= 10;
    v = NearestEven(v * 100 + defense, 100);
    if (defense >= 2500) v += 5;
    if (defense >= 3000) v += 5;
    return v;
}

}  // namespace

int CalculateCardCost(int card, int mode) {
    int& cost = game().effects.CardCost;
    cost = 0;
    if (card < 0 || card > kCardCount) return 0;
    const CardRecord& r = Card(card);

    Wide v = 0;
    if (r.EffectCode >= 1 && r.EffectCode <= kLastEffectCode) {
        if (const auto* row = card_texts::ValueTable().Find(r.EffectCode))
            v = TermValue(*row->player, r);
    }
    if (r.Rarity == 2) v += 10;
    if (r.Rarity == 3) v += 20;
    if (r.Class == kClassMonster) v = MonsterTerms(v, r);
    if (mode == 1) {
        const Wide bought = game().profile.PasswordBuys[card];
        v = NearestEven(5 * (bought + 1) * v, 2);  // 2.5 times the product
    } else {
        v = 3 * v;
    }
    if (v < 0) v = 1;
    cost = static_cast<int>(std::min(v, kHighestValue));
    return cost;
}

}  // namespace vantor
