// Sends pointer input through XTest as one burst that no other client sees happen: the server
// is grabbed while the events are made, so a program that reads the events, or asks the server
// where the pointer is and which buttons are down, sees all of them or none. For tests of what
// a program makes of input that arrives faster than it reads it (a pen or touch driver's tap
// with jitter).
//   zorva-inputburst move X Y | down BUTTON | up BUTTON ...
// Exits 2 on a malformed argument list, 1 without a display or XTest.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Step {
    enum Kind { kMove, kDown, kUp } kind;
    int x = 0;
    int y = 0;
    unsigned button = 0;
};

bool ReadInt(const char* text, int& value) {
    char* end = nullptr;
    const long read = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || read < -100000 || read > 100000) return false;
    value = static_cast<int>(read);
    return true;
}

bool ReadSteps(int argc, char** argv, std::vector<Step>& steps) {
    for (int i = 1; i < argc;) {
        const std::string word = argv[i];
        Step step{};
        if (word == "move" && i + 2 < argc && ReadInt(argv[i + 1], step.x) && ReadInt(argv[i + 2], step.y)) {
            step.kind = Step::kMove;
            i += 3;
        } else if ((word == "down" || word == "up") && i + 1 < argc) {
            int button = 0;
            if (!ReadInt(argv[i + 1], button) || button < 1 || button > 5) return false;
            step.kind = word == "down" ? Step::kDown : Step::kUp;
            step.button = static_cast<unsigned>(button);
            i += 2;
        } else {
            return false;
        }
        steps.push_back(step);
    }
    return !steps.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Step> steps;
    if (!ReadSteps(argc, argv, steps)) {
        std::fprintf(stderr, "usage: zorva-inputburst move X Y | down BUTTON | up BUTTON ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) return 1;
    // XTest's own requests are still carried out while this client holds the grab.
    XTestGrabControl(display, True);
    XGrabServer(display);
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::kMove: XTestFakeMotionEvent(display, -1, step.x, step.y, CurrentTime); break;
            case Step::kDown: XTestFakeButtonEvent(display, step.button, True, CurrentTime); break;
            case Step::kUp: XTestFakeButtonEvent(display, step.button, False, CurrentTime); break;
        }
    }
    XSync(display, False);
    XUngrabServer(display);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
