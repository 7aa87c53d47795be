// A window manager that takes the map requests of new windows and never maps them, as one
// still starting was seen to: a window shown while it runs stays unmapped. It prints "ready"
// once it holds the root's redirect and a line for each map request; it ends on SIGTERM.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    // Another window manager's redirect makes this fail: Xlib's error handler ends the program.
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            std::printf("map request 0x%lx\n", event.xmaprequest.window);
            std::fflush(stdout);
        }
    }
}
