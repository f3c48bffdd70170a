#pragma once
// What the Reverse arms of both sides share beyond the arm words: their announcements all
// stand under "Reverse Effect" with the card shown.
#include "duel/arm_words.h"
#include "duel/field/field_tables.h"

namespace vantor::field_actions {

inline constexpr const char* kReverseTitle = "Reverse Effect";

inline void AnnounceNamed(const ReverseCall& c) {
    vantor::AnnounceNamed(c, kReverseTitle);
}
inline void AnnounceNamedReverse(const ReverseCall& c) {
    vantor::AnnounceNamedReverse(c, kReverseTitle);
}
inline void AnnounceMonster(const ReverseCall& c) {
    vantor::AnnounceMonster(c, kReverseTitle);
}
inline void AnnounceLowerMonster(const ReverseCall& c) {
    vantor::AnnounceLowerMonster(c, kReverseTitle);
}
inline void AnnounceReverse(const ReverseCall& c) {
    vantor::AnnounceReverse(c, kReverseTitle);
}
inline void AnnounceCard(const ReverseCall& c) {
    vantor::AnnounceCard(c, kReverseTitle);
}

}  // namespace vantor::field_actions
