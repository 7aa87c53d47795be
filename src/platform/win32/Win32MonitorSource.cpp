// The monitors and the screen as the system reports them.
#include "Win32MonitorSource.h"

#include <windows.h>

#include "GdiConvert.h"
#include "Handles.h"

namespace zorva::win32 {
namespace {

// EnumDisplayMonitors hands back the address of EnumerateMonitors' vector in data; each monitor
// handle is stored as an integer, and returning TRUE lets the enumeration go on to the next
// monitor.
BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    reinterpret_cast<std::vector<std::intptr_t>*>(data)->push_back(reinterpret_cast<std::intptr_t>(monitor));
    return TRUE;
}

// A device capability of the screen.
int ScreenCaps(int index) { return GetDeviceCaps(WindowDc(nullptr).Get(), index); }

}  // namespace

int32_t Win32MonitorSource::MonitorCount() { return GetSystemMetrics(SM_CMONITORS); }

std::vector<std::intptr_t> Win32MonitorSource::EnumerateMonitors() {
    std::vector<std::intptr_t> monitors;
    // Null device context and clip rectangle ask for every monitor of the desktop; the result is
    // ignored, so a failure leaves whatever was collected, possibly nothing.
    static_cast<void>(EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors)));
    return monitors;
}

std::optional<Rect> Win32MonitorSource::MonitorRect(std::intptr_t monitor) {
    // cbSize must be set before the call, or GetMonitorInfoW fails; rcMonitor is the monitor's
    // whole area, not its work area.
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(reinterpret_cast<HMONITOR>(monitor), &info)) return std::nullopt;
    return FromRect(info.rcMonitor);
}

// Only the size of the box spanning all monitors; its origin can lie left of or above the primary
// monitor's.
Size Win32MonitorSource::VirtualScreenSize() {
    return {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The screen's integer logical dots per inch, widened to double.
double Win32MonitorSource::DotsPerInchX() { return ScreenCaps(LOGPIXELSX); }
double Win32MonitorSource::DotsPerInchY() { return ScreenCaps(LOGPIXELSY); }

Size Win32MonitorSource::PrimaryScreenSize() { return {ScreenCaps(HORZRES), ScreenCaps(VERTRES)}; }

Point Win32MonitorSource::PointerPosition() {
    POINT p{};
    // If GetCursorPos fails, the point stays at its zeroed start, (0, 0).
    static_cast<void>(GetCursorPos(&p));
    return {p.x, p.y};
}

}  // namespace zorva::win32
