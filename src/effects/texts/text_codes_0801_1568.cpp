// The effect-text templates of codes 801-1568.
#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

// Builds the rows of two effect codes, whose templates are statics so that the row pointers
// outlive the call.
FxRange<TextRow> TextCodes0801To1568() {
    using enum Rendering;
    using enum Compare;
    // A P1 of 1 drops the number: 1 gives "put the top card of", while 3 gives "put the top 3
    // card(s) of".
    static const TextTemplate millOnDamage{
        {Lit("If this card does Battle Damage to your opponent, put the top "),
         If(kP1, Equal, 1, {Lit("card of your opponent's deck into his or her Cemetery.")},
            {Put(kP1), Lit(" card(s) of your opponent's deck into his or her Cemetery.")})}};
    static const TextTemplate onlyMainTypeSummons{
        {Lit("While this card is face-up on the Field, non-"), Put(kP1, MainTypeName),
         Lit(" Main-Type Monsters can't be Special Summoned.")}};

    return {"text templates 801-1568",
            {
                {991_fx, &millOnDamage},
                {1422_fx, &onlyMainTypeSummons},
            }};
}

}  // namespace vantor::card_texts
