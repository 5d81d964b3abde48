#include "support/displayInput.hpp"

#include <X11/Xlib.h>

namespace korvane::testing {

bool queueKeyPress(sf::Window& window, const char* keyName) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const ::Window target = window.getSystemHandle();
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.type = KeyPress;
    key.display = display;
    key.window = target;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XStringToKeysym(keyName));
    const bool sent = key.keycode != 0 && XSendEvent(display, target, False, KeyPressMask, &event) != 0;
    // Once this connection's round trip is back, the server has written the press to the
    // window's own connection, ahead of anything it answers there later.
    XSync(display, False);
    XCloseDisplay(display);
    // So one request on the window's connection (asking where the window is) reads the press
    // into the window's queue before its answer.
    window.getPosition();
    return sent;
}

}  // namespace korvane::testing
