// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_servers.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateServer::PrivateServer(PrivateServer&& other) noexcept
    : pid(std::exchange(other.pid, -1)), said(std::move(other.said))
{}

PrivateServer& PrivateServer::operator=(PrivateServer&& other) noexcept
{
    if (this != &other) {
        stop();
        pid = std::exchange(other.pid, -1);
        said = std::move(other.said);
    }
    return *this;
}

PrivateServer::~PrivateServer() { stop(); }

void PrivateServer::stop()
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

PrivateServer PrivateServer::Start(const std::vector<std::string>& argv)
{
    int announce[2];
    if (pipe2(announce, O_CLOEXEC) != 0) return {};
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        close(announce[0]);
        close(announce[1]);
        return {};
    }
    if (child == 0) {
        // Ends with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        dup2(announce[1], 3); // dup2 clears close-on-exec on the copy
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(announce[1]);
    PrivateServer server;
    server.pid = child;
    std::string line;
    pollfd wait{announce[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 60000) <= 0) break;
        char chunk[256];
        const ssize_t n = read(announce[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        line.append(chunk, std::size_t(n));
    }
    close(announce[0]);
    const auto end = line.find('\n');
    if (end == std::string::npos) return {}; // never announced: stopped here
    server.said = line.substr(0, end);
    return server;
}

PrivateServer StartXServer(const std::string& screen)
{
    return PrivateServer::Start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
}

PrivateServer StartBus(const std::string& configFile)
{
    return PrivateServer::Start({"dbus-daemon", "--config-file=" + configFile, "--nofork", "--print-address=3"});
}
