// Times a program's start for the measuring scripts: starts it, waits for the X server to map
// a window of the given name, and prints "<milliseconds from launch to mapped> <resident kB>
// <pid> <processor milliseconds until mapped> <milliseconds from launch to drawn>", the
// resident memory read a given time after the map, the processor time (all threads) when the
// map was seen, and when the window's first pixels were seen on the screen: the scripts paint
// the root window pure green, and the window counts as drawn once one of three of its points
// (centre, upper left and lower right quarter) shows another colour (-1: not within 5 s). Then it ends the
// program with SIGTERM, or with --wait waits (a minute at most) for the caller to close it some other way.
// Exits 1 when no such window appears within a minute (the program is ended), 2 on bad usage:
// starts on a machine busy with other builds took more than ten seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr long kTimeoutMilliseconds = 60000;
constexpr long kEndWaitMilliseconds = 10000;
constexpr long kCloseWaitMilliseconds = 60000;
constexpr long kDrawnWaitMilliseconds = 5000;
constexpr unsigned long kRootColour = 0x00FF00;

long NowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000L + now.tv_nsec / 1000;
}

// Windows may go away between an event and the question about them: such errors are ignored.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool HasName(Display* display, Window window, const char* name) {
    char* windowName = nullptr;
    if (XFetchName(display, window, &windowName) == 0 || windowName == nullptr) return false;
    const bool same = std::strcmp(windowName, name) == 0;
    XFree(windowName);
    return same;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The processor time all the program's threads have used so far, in microseconds.
long ProcessorMicroseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long total = 0;
    if (DIR* folder = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            long long nanoseconds = 0;
            if (schedstat >> nanoseconds) total += static_cast<long>(nanoseconds / 1000);
        }
        closedir(folder);
    }
    return total;
}

// Waits for the program to end, sending SIGTERM first when `request`; ends it with SIGKILL
// when it is still there after `milliseconds`.
// True once one of the window's three points shows something other than the root's colour.
bool Drawn(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    const int points[3][2] = {{attributes.width / 2, attributes.height / 2},
                              {attributes.width / 4, attributes.height / 4},
                              {attributes.width * 3 / 4, attributes.height * 3 / 4}};
    const Window root = DefaultRootWindow(display);
    for (const auto& point : points) {
        int x = 0;
        int y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(display, window, root, point[0], point[1], &x, &y, &child)) continue;
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) continue;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        if (pixel != kRootColour) return true;
    }
    return false;
}

void End(pid_t pid, bool request = true, long milliseconds = kEndWaitMilliseconds) {
    if (request) kill(pid, SIGTERM);
    const long until = NowMicroseconds() + milliseconds * 1000;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (NowMicroseconds() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        usleep(2000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool wait = argc > first && std::strcmp(argv[first], "--wait") == 0;
    if (wait) ++first;
    if (argc < first + 3) {
        std::fprintf(stderr,
                     "usage: zorva-startwait [--wait] <window name> <ms to resident> <program> [args]\n");
        return 2;
    }
    const char* name = argv[first];
    const long settleMilliseconds = std::strtol(argv[first + 1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "zorva-startwait: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const long start = NowMicroseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 2], argv + first + 2);
        _exit(127);
    }
    if (pid < 0) return 2;

    long mapped = -1;
    long processor = 0;
    Window shown = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0) {
        while (mapped < 0 && XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                // Top-level windows are created on the root; their map (inside a window
                // manager's frame) is reported to the window itself.
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            } else if (event.type == MapNotify && HasName(display, event.xmap.window, name)) {
                mapped = NowMicroseconds();
                processor = ProcessorMicroseconds(pid);
                shown = event.xmap.window;
            }
        }
        if (mapped >= 0) break;
        const long left = start + kTimeoutMilliseconds * 1000 - NowMicroseconds();
        if (left <= 0 || waitpid(pid, nullptr, WNOHANG) != 0) {
            std::fprintf(stderr, "zorva-startwait: no window named %s\n", name);
            End(pid);
            return 1;
        }
        poll(&connection, 1, static_cast<int>(std::min(left / 1000 + 1, 50L)));
    }
    long drawn = -1;
    while (NowMicroseconds() < mapped + kDrawnWaitMilliseconds * 1000) {
        if (Drawn(display, shown)) {
            drawn = NowMicroseconds();
            break;
        }
        usleep(1000);
    }
    const long settled = mapped + settleMilliseconds * 1000 - NowMicroseconds();
    if (settled > 0) usleep(static_cast<useconds_t>(settled));
    const long resident = ResidentKilobytes(pid);
    std::printf("%.1f %ld %d %.1f %.1f\n", static_cast<double>(mapped - start) / 1000.0, resident,
                static_cast<int>(pid), static_cast<double>(processor) / 1000.0,
                drawn < 0 ? -1.0 : static_cast<double>(drawn - start) / 1000.0);
    std::fflush(stdout);
    XCloseDisplay(display);
    if (wait) {
        End(pid, false, kCloseWaitMilliseconds);
    } else {
        End(pid);
    }
    return 0;
}
