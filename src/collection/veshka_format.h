#pragma once
// The Veshka Format, the stricter deck format the story stages demand of saved deck 1.
namespace vantor {

// Tests saved deck 1 (never the editor's unsaved lists): 40 cards, at most one repeated card
// and that a normal monster, at most three listed cards apart from the exempt ones. Shows one
// "Can't" box per broken rule, in that order; true when the deck keeps all three.
bool CheckVeshkaFormat();

// Whether a card never counts toward the format's restricted-card rule.
bool IsVeshkaExempt(int card);

}  // namespace vantor
