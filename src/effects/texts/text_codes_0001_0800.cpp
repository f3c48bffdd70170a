// The effect-text templates of codes 1-800.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

// Builds the rows that give a set of effect codes their sentences, each sentence a template of
// literal, placeholder and conditional segments. The templates are function-local statics made on
// the first call, so the pointers in the returned rows stay valid after the function ends. The two
// equip templates end in the same tail of segments, and several codes can point to one template.
FxRange<TextRow> TextCodes0001To0800() {
    using enum Rendering;
    using enum Compare;
    static const TextTemplate gain{{Lit("Gain "), Put(kP1), Lit(" Life Points.")}};
    static const TextTemplate damage{
        {Lit("Do "), Put(kP1), Lit(" damage to your opponent's Life.")}};
    static const TextTemplate draw{{Lit("Draw "), Put(kP1), Lit(" cards.")}};
    static const TextTemplate drawDiscard{
        {Lit("Draw "), Put(kP1), Lit(" cards, then discard "), Put(kP2), Lit(" cards.")}};
    // The attack and defense raise of an Equipment card: each clause only when its value is
    // not 0, the joining word only when both are there.
    const std::vector<Segment> raise = {
        If(kP2, NotEqual, 0,
           {Lit(" attack strength by "), Put(kP2), If(kP3, NotEqual, 0, {Lit(" and ")})}),
        If(kP3, NotEqual, 0, {Lit(" defense strength by "), Put(kP3)}),
        Lit("."),
    };
    // The lambda runs once and copies the shared tail into the template, which therefore keeps no
    // link to the local vector. With P2 500 and P3 0 the tail gives the attack clause and the
    // period, without the joining word.
    static const TextTemplate equipMainType = [&] {
        TextTemplate t{{Lit("Equip only on a "), Put(kP1, MainTypeName),
                        Lit(" Main-Type Monster.  Increase the Equipped Monster's ")}};
        t.segments.insert(t.segments.end(), raise.begin(), raise.end());
        return t;
    }();
    static const TextTemplate equipSubType = [&] {
        TextTemplate t{{Lit("Equip only on a "), Put(kP1, SubTypeName),
                        Lit(" Sub-Type Monster.  Increase the Equipped Monster's ")}};
        t.segments.insert(t.segments.end(), raise.begin(), raise.end());
        return t;
    }();
    // Has no segments, so its codes own a row that renders no words.
    static const TextTemplate wordless{};
    // P1 1 ends in "1 card.", P1 2 in "2 cards.".
    static const TextTemplate reverseDraw{{Lit("Reverse: Draw "), Put(kP1), Lit(" card"),
                                           If(kP1, Equal, 1, {Lit(".")}, {Lit("s.")})}};

    return {"text templates 1-800",
            {
                {1_fx, &gain},
                {2_fx, &damage},
                {3_fx, &draw},
                {7_fx, &drawDiscard},
                {9_fx, &equipMainType},
                {10_fx, &equipSubType},
                {23_fx, &wordless},
                {24_fx, &wordless},
                {55_fx, &wordless},
                {100_fx, &reverseDraw},
            }};
}

}  // namespace vantor::card_texts
