// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A server of the test's own: an X server or a message bus. It ends with this
// object, and with the test process should that die first, so that no run
// leaves one behind.
class PrivateServer {
public:
    PrivateServer() = default;
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    PrivateServer(PrivateServer&& other) noexcept;
    PrivateServer& operator=(PrivateServer&& other) noexcept;
    ~PrivateServer();

    bool running() const { return pid > 0; }
    // What the server wrote on its announcement pipe: the display number of an X
    // server, the address of a bus.
    const std::string& address() const { return said; }

    // Starts `argv` with the write end of a pipe as file descriptor 3, and waits
    // (at most a minute) for the first line written there.
    static PrivateServer Start(const std::vector<std::string>& argv);

private:
    void stop();
    pid_t pid = -1;
    std::string said;
};

// A screen wide enough for two monitors side by side.
inline const std::string TestScreenSize = "1280x1024x24";

// Xvfb on the first free display it finds; its DISPLAY is ":" + address().
PrivateServer StartXServer(const std::string& screen = "1024x768x24");
// A bus of the given configuration (one that starts no service on demand).
PrivateServer StartBus(const std::string& configFile);
