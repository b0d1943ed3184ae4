// SPDX-License-Identifier: GPL-3.0-or-later
// The screen eyedropper's tests run on an X server and a session bus of their own,
// both started here before Qt and ended with the run. QUILLANE_TEST_MONITORS
// ("640x768+0+256,640x1024+640+0") divides the server's screen into monitors, and
// QUILLANE_TEST_SCREEN_FACTORS ("1,2") gives each its own scale.
#include "support/own_folders.h"
#include "support/private_servers.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <cstdlib>

std::string PrivateBusAddress;

namespace {

// Each monitor as `xrandr --setmonitor` takes it, sizes in millimetres made up.
bool SetMonitors(const std::string& monitors)
{
    std::size_t from = 0;
    for (int n = 0; from < monitors.size(); ++n) {
        const std::size_t end = std::min(monitors.find(',', from), monitors.size());
        const std::string geometry = monitors.substr(from, end - from);
        from = end + 1;
        int w = 0, h = 0, x = 0, y = 0;
        if (std::sscanf(geometry.c_str(), "%dx%d+%d+%d", &w, &h, &x, &y) != 4) return false;
        const std::string command = "xrandr --setmonitor M" + std::to_string(n) + " " + std::to_string(w) + "/169x" +
                                    std::to_string(h) + "/271+" + std::to_string(x) + "+" + std::to_string(y) + " " +
                                    (n == 0 ? "screen" : "none");
        if (std::system(command.c_str()) != 0) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests first: listing needs neither server.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::string monitors = std::getenv("QUILLANE_TEST_MONITORS") ? std::getenv("QUILLANE_TEST_MONITORS") : "";
    // QUILLANE_TEST_SCREEN_SIZE ("2304x1024x24") gives monitors more room than the usual screen.
    const char* size = std::getenv("QUILLANE_TEST_SCREEN_SIZE");
    const PrivateServer x = monitors.empty() ? StartXServer() : StartXServer(size ? size : TestScreenSize);
    const PrivateServer bus = StartBus(QUILLANE_PRIVATE_BUS_CONFIG);
    if (!x.running() || !bus.running()) {
        std::fprintf(stderr, "Xvfb or dbus-daemon could not be started: skipped\n");
        return 77;
    }
    setenv("DISPLAY", (":" + x.address()).c_str(), 1);
    // A key held a little long on a loaded machine would repeat: one press, one step.
    if (std::system("xset r off") != 0) {
        std::fprintf(stderr, "xset could not turn the keys' repeat off\n");
        return 1;
    }
    if (!SetMonitors(monitors)) {
        std::fprintf(stderr, "xrandr could not set the monitors %s\n", monitors.c_str());
        return 1;
    }
    if (const char* factors = std::getenv("QUILLANE_TEST_SCREEN_FACTORS")) {
        std::string list = factors;
        std::replace(list.begin(), list.end(), ',', ';');
        setenv("QT_SCREEN_SCALE_FACTORS", list.c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_SESSION_TYPE", "x11", 1);
    const QTemporaryDir folders;
    UseFoldersOfItsOwn(folders);
    unsetenv("WAYLAND_DISPLAY");
    // Whatever asks for the session bus finds this one, never a desktop's or a launched one.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    PrivateBusAddress = bus.address();
    int result;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
