#pragma once
// Card rules texts.
namespace vantor {

// Leaves the card's rules text in game().effects.DescriptionText.
void GetCardDescription(int card);

}  // namespace vantor
