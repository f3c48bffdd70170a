#pragma once
// What a form's window asks the window manager for: which title-bar buttons it shows and what a
// person may do to it. Every window of the game has a fixed size, so none asks to be maximised
// or resized; the close box and the minimise button follow the form.
//
// Qt alone cannot ask an X11 window manager for such a title bar: it leaves the decorations to
// the window manager, which then draws minimise, maximise and close on a window that has none
// of them (and a close box that does nothing). The hints are therefore written here, after
// Qt's own.
#include <cstdint>

#include "platform/form.h"

class QWidget;

namespace vantor::qt {

// The fields of the window manager's decoration hints (_MOTIF_WM_HINTS).
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFuncAll = 1u << 0;
constexpr uint32_t kFuncResize = 1u << 1;
constexpr uint32_t kFuncMove = 1u << 2;
constexpr uint32_t kFuncMinimize = 1u << 3;
constexpr uint32_t kFuncMaximize = 1u << 4;
constexpr uint32_t kFuncClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimize = 1u << 5;

struct FrameHints {
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
};

FrameHints FrameHintsOf(const platform::FormProps& form);

// Hands the hints to the window manager (X11 only; elsewhere it does nothing). Qt writes its
// own whenever the window's flags change or it is created, so this runs after those.
void ApplyFrameHints(QWidget* window, const FrameHints& hints);

}  // namespace vantor::qt
