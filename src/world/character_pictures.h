#pragma once
// The picture file names of the characters, looked up in the character-picture folder.

namespace vantor {

// Stores the fixed picture name of every character that has one into CharacterPictures and
// leaves the entries of the characters without a picture alone. Restores names that a
// picture check emptied.
void SetCharacterPictures();

}  // namespace vantor
