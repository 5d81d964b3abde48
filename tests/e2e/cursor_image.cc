// Prints the size of the mouse pointer's current picture and how many of its pixels show
// (alpha above zero), so end-to-end tests can tell whether the game hides the pointer.
//   cursor_image        ->  "WIDTH HEIGHT SHOWING"
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_image: no display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "cursor_image: the display has no XFIXES extension\n");
        XCloseDisplay(display);
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "cursor_image: no cursor image\n");
        XCloseDisplay(display);
        return 1;
    }
    unsigned long showing = 0;
    const unsigned long count = static_cast<unsigned long>(image->width) * image->height;
    for (unsigned long i = 0; i < count; ++i) {
        if ((image->pixels[i] >> 24) != 0) ++showing;
    }
    std::printf("%u %u %lu\n", image->width, image->height, showing);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
