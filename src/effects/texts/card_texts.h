#pragma once
// Card rules texts. The templates of the effect codes are rows of the tables in text_tables.h.
namespace vantor {

// Leaves the card's rules text in game().effects.DescriptionText.
void GetCardDescription(int card);

}  // namespace vantor
