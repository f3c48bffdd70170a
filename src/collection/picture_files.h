#pragma once

namespace vantor {

// The picture-availability check at start-up: creates missing availability files, asks for
// the picture set-up while they are unfilled, rebuilds the card table and blanks the names of
// missing pictures.
void InitPictureFiles();

}  // namespace vantor
