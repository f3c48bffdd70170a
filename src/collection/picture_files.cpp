#include "collection/picture_files.h"

#include "cards/card_library.h"

namespace vantor {

// Least form until the availability files are built: the second build of the table.
void InitPictureFiles() {
    LoadCardLibrary();
}

}  // namespace vantor
