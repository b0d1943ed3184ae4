// SPDX-License-Identifier: GPL-3.0-or-later
// `quillane --pick` from the command to its magnifier painted on screen, against a bare Qt
// window of the magnifier's size started the same way, side by side in one run on an Xvfb
// of its own: each round starts both, one after the other, in alternating order. A window
// counts as painted when the server shows, at its top-left pixel, something else than the
// root's colour (neither window draws that colour there). The programs are ended once seen.
#include "support/private_servers.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t RootColour = 0x123456;
constexpr int MagnifierWidth = 101, MagnifierHeight = 121; // 9 × 11 pixels, a frame and the code strip
constexpr char BareWindowMode[] = "--bare-window";

std::string ThisProgram;

struct Screen {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
};

// The root in a colour of its own, and told of every window mapped on it.
Screen Watch()
{
    Screen s;
    s.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(s.c)) return {};
    s.root = xcb_setup_roots_iterator(xcb_get_setup(s.c)).data->root;
    const uint32_t values[] = {RootColour, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(s.c, s.root, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_clear_area(s.c, 0, s.root, 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(s.c, xcb_get_input_focus(s.c), nullptr));
    return s;
}

uint32_t PixelAt(const Screen& s, int x, int y)
{
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        s.c, xcb_get_image(s.c, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
    uint32_t pixel = RootColour;
    if (image && xcb_get_image_data_length(image) >= 4) std::memcpy(&pixel, xcb_get_image_data(image), 4);
    std::free(image);
    return pixel & 0xFFFFFFu;
}

// A window of the root mapped since the last call, or none within a minute.
xcb_window_t NextMapped(const Screen& s)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(s.c)) {
            xcb_window_t mapped = 0;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == s.root) mapped = map->window;
            }
            std::free(event);
            if (mapped) return mapped;
        }
        pollfd server{xcb_get_file_descriptor(s.c), POLLIN, 0};
        poll(&server, 1, 100);
    }
    return 0;
}

void Drain(const Screen& s)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(s.c)) std::free(event);
}

// Milliseconds from starting `argv` to its first window painted; negative on a failure.
double MillisecondsToPainted(const Screen& s, const std::vector<std::string>& arguments)
{
    Drain(s);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    double elapsed = -1;
    if (const xcb_window_t window = NextMapped(s)) {
        xcb_get_geometry_reply_t* at = xcb_get_geometry_reply(s.c, xcb_get_geometry(s.c, window), nullptr);
        const auto deadline = start + std::chrono::minutes(1);
        while (at && Clock::now() < deadline) {
            if (PixelAt(s, at->x, at->y) != RootColour) {
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
            usleep(250);
        }
        std::free(at);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_flush(s.c);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void PickMagnifierAgainstBareWindow(benchmark::State& state)
{
    const Screen s = Watch();
    if (!s.c) {
        state.SkipWithError("no X server");
        return;
    }
    const std::vector<std::string> pick = {QUILLANE_PROGRAM, "--pick"};
    const std::vector<std::string> bare = {ThisProgram, BareWindowMode};
    std::vector<double> pickTimes, bareTimes;
    bool pickFirst = true;
    for (auto _ : state) {
        double p = 0, b = 0;
        if (pickFirst) {
            p = MillisecondsToPainted(s, pick);
            b = MillisecondsToPainted(s, bare);
        } else {
            b = MillisecondsToPainted(s, bare);
            p = MillisecondsToPainted(s, pick);
        }
        pickFirst = !pickFirst;
        if (p < 0 || b < 0) {
            state.SkipWithError("a window was never painted");
            break;
        }
        pickTimes.push_back(p);
        bareTimes.push_back(b);
        state.SetIterationTime(p / 1000);
    }
    xcb_disconnect(s.c);
    const double pickMedian = Median(pickTimes), bareMedian = Median(bareTimes);
    state.counters["pick_ms"] = pickMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? pickMedian / bareMedian : 0;
}
BENCHMARK(PickMagnifierAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The bare window: what any Qt program pays to show a window at all.
int ShowBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(MagnifierWidth, MagnifierHeight);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], BareWindowMode) == 0) return ShowBareWindow(argc, argv);
    ThisProgram = argv[0];
    const PrivateServer x = StartXServer();
    if (!x.running()) {
        std::fprintf(stderr, "pick_start_bench needs Xvfb\n");
        return 1;
    }
    setenv("DISPLAY", (":" + x.address()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_SESSION_TYPE", "x11", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
