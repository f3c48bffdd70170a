#pragma once
// The picture file names of the characters, looked up in the character-picture folder.

namespace vantor {

// The host of the new-game dialogue and the password shop, in the character-picture folder.
inline constexpr const char* kHostPicture = "HOST_ILSABET.JPG";

// Stores the fixed picture name of every character that has one into CharacterPictures and
// leaves the entries of the characters without a picture alone. Restores names that a
// picture check emptied.
void SetCharacterPictures();

}  // namespace vantor
