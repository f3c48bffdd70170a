/*
 * Fills the character-picture table with names built from the character's number, skipping the
 * numbers that have no picture.
 */
#include "world/character_pictures.h"

#include <cstdio>
#include <string>

#include "state/game.h"

namespace vantor {

namespace {

// Characters 20, 21, 23, 47-58, 69-73 and 75-81 have no picture of their own.
bool HasPictureName(int n) {
    return (n >= 1 && n <= 19) || n == 22 || (n >= 24 && n <= 46) || (n >= 59 && n <= 68) ||
           n == 74 || (n >= 82 && n <= kCharacterCount);
}

}  // namespace

void SetCharacterPictures() {
    auto& pictures = game().world.CharacterPictures;
    for (int n = 1; n <= kCharacterCount; ++n) {
        if (!HasPictureName(n)) continue;
        char name[16];
        // Two digits with a leading zero: character 7 gets CHAR07.JPG and character 22 gets
        // CHAR22.JPG.
        std::snprintf(name, sizeof name, "CHAR%02d.JPG", n);
        pictures[n] = name;
    }
}

}  // namespace vantor
