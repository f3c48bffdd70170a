/*
 * Builds a small placeholder window whose Close button unloads it.
 */
#include "app/not_built_form.h"

namespace vantor {

NotBuiltForm::NotBuiltForm(std::string name, std::string caption)
    : Form(std::move(name)), caption_(std::move(caption)) {
    cmdClose.OnClick = [this] { Unload(); };
}

void NotBuiltForm::Design() {
    // The constructor only stores the caption in caption_; it reaches the window when Design runs.
    Caption = caption_;
    Width = 360;
    Height = 140;
    lblMessage.Caption = "This window is not built yet.";
    lblMessage.Alignment = platform::Align::Center;
    lblMessage.BackTransparent = true;
    lblMessage.Move(12, 24, 336, 40);
    cmdClose.Caption = "&Close";
    cmdClose.Move(135, 90, 90, 28);
}

}  // namespace vantor
