#pragma once
// Card rules texts. The templates of the effect codes are rows of the tables in text_tables.h.
#include <string>

#include "effects/texts/text_tables.h"

namespace vantor {

// The text of an effect code that has no template. Other procedures compare whole texts with it.
inline constexpr const char* kDefaultCardText = "<This card effect has not yet been programmed.>";
// Put in front of the text of a card that returns to the hand at the end of a turn.
inline constexpr const char* kSpiritSentence =
    "This card can't be Special Summoned.  Return this card to its owner's hand at the end of a "
    "turn in which it was Summoned or Reversed. ";

// Leaves the card's rules text in game().effects.DescriptionText, built afresh from its record;
// a card number outside the card table gets the empty text.
void GetCardDescription(int card);
// The same for the effect codes above 800; only GetCardDescription calls it.
void GetCardDescription2(int card);

namespace card_texts {
// The template's text for the card: what GetCardDescription does with a template it has found.
std::string RenderTemplate(const TextTemplate& text, int card);
}  // namespace card_texts

}  // namespace vantor
