/*
 * Works out a form's title-bar hints and writes them as a property of its X11 window. The first
 * step only computes bits; the second needs a live xcb connection and compiles to nothing without
 * xcb.
 */
#include "qt/frame_hints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VANTOR_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vantor::qt {

FrameHints FrameHintsOf(const platform::FormProps& form) {
    FrameHints h;
    // With a control box but no minimise button, functions come to 4 + 32 = 36 and decorations to
    // 2 + 8 + 16 = 26.
    h.flags = kHintFunctions | kHintDecorations;
    h.functions = kFuncMove;
    h.decorations = kDecorBorder | kDecorTitle;
    if (form.ControlBox) {
        h.functions |= kFuncClose;
        h.decorations |= kDecorMenu;
    }
    if (form.MinButton) {
        h.functions |= kFuncMinimize;
        h.decorations |= kDecorMinimize;
    }
    return h;
}

void ApplyFrameHints(QWidget* window, const FrameHints& hints) {
#if defined(VANTOR_HAVE_XCB) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window) return;
    static xcb_connection_t* atomConnection = nullptr;
    static xcb_atom_t atom = 0;
    // Atom numbers belong to one X server, so a new connection asks again. A failed request is
    // kept as 0 and not retried on that connection.
    if (atomConnection != connection) {
        static const char kName[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        atom = reply ? reply->atom : 0;
        std::free(reply);
        atomConnection = connection;
    }
    if (atom == 0) return;
    const uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5, data);
    xcb_flush(connection);
#else
    (void)window;
    (void)hints;
#endif
}

}  // namespace vantor::qt
