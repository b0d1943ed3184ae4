// SPDX-License-Identifier: GPL-3.0-or-later
// The screen eyedropper's tests run on an X server and a session bus of their own,
// both started here before Qt and ended with the run.
#include "support/private_servers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

std::string PrivateBusAddress;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests first: listing needs neither server.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const PrivateServer x = StartXServer();
    const PrivateServer bus = StartBus(QUILLANE_PRIVATE_BUS_CONFIG);
    if (!x.running() || !bus.running()) {
        std::fprintf(stderr, "Xvfb or dbus-daemon could not be started: skipped\n");
        return 77;
    }
    setenv("DISPLAY", (":" + x.address()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_SESSION_TYPE", "x11", 1);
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
