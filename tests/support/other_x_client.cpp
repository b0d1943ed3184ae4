// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the X server named by DISPLAY, for the screen eyedropper's tests.
//   other_x_client pointer|keyboard
//       grabs the pointer (or the keyboard), writes "held" once the grab is its own,
//       and keeps it until its standard input closes.
//   other_x_client slow X Y WIDTH HEIGHT RRGGBB DELAY_MS
//       shows a window of one colour that repaints DELAY_MS after being uncovered,
//       writes "shown" once painted, and stays until its standard input closes.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool Grab(xcb_connection_t* c, xcb_window_t root, bool keyboard)
{
    uint8_t status = XCB_GRAB_STATUS_ALREADY_GRABBED;
    if (keyboard) {
        auto* reply = xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        if (reply) status = reply->status;
        std::free(reply);
    } else {
        auto* reply =
            xcb_grab_pointer_reply(c,
                                   xcb_grab_pointer(c, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                                    XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                   nullptr);
        if (reply) status = reply->status;
        std::free(reply);
    }
    return status == XCB_GRAB_STATUS_SUCCESS;
}

void Say(const char* word)
{
    std::puts(word);
    std::fflush(stdout);
}

bool InputOpen(int timeoutMs)
{
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, timeoutMs) <= 0) return true;
    char ignored[64];
    return read(STDIN_FILENO, ignored, sizeof ignored) > 0;
}

int HoldGrab(xcb_connection_t* c, xcb_window_t root, bool keyboard)
{
    // The test's own program may hold it for a moment: a minute at most.
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!Grab(c, root, keyboard)) {
        if (Clock::now() > deadline) return 2;
        usleep(10000);
    }
    Say("held");
    while (InputOpen(-1)) {}
    return 0;
}

int SlowWindow(xcb_connection_t* c, const xcb_screen_t* screen, char** argv, int delayMs)
{
    const int x = std::atoi(argv[0]), y = std::atoi(argv[1]), w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    const uint32_t colour = uint32_t(std::strtoul(argv[4], nullptr, 16));
    const xcb_window_t window = xcb_generate_id(c);
    // No background: what the server shows where it was covered stays until it repaints.
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(x), int16_t(y), uint16_t(w), uint16_t(h),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &colour);
    xcb_map_window(c, window);
    xcb_flush(c);
    bool shown = false;
    // A plain flag beside the time: GCC 12 takes an optional's time for uninitialised here.
    bool repaintDue = false;
    Clock::time_point repaintAt{};
    for (;;) {
        int wait = -1;
        if (repaintDue) {
            const Clock::time_point at = repaintAt;
            wait = int(
                std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now()).count()));
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(fds, 2, wait);
        if (fds[1].revents && !InputOpen(0)) return 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7F) == XCB_EXPOSE && !repaintDue) {
                repaintAt = Clock::now() + std::chrono::milliseconds(shown ? delayMs : 0);
                repaintDue = true;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) return 1;
        if (repaintDue && Clock::now() >= repaintAt) {
            const xcb_rectangle_t all{0, 0, uint16_t(w), uint16_t(h)};
            xcb_poly_fill_rectangle(c, window, gc, 1, &all);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // drawn by now
            repaintDue = false;
            if (!shown) Say("shown");
            shown = true;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 64;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::string mode = argv[1];
    int result = 64;
    if (mode == "pointer" || mode == "keyboard") result = HoldGrab(c, screen->root, mode == "keyboard");
    else if (mode == "slow" && argc == 8) result = SlowWindow(c, screen, argv + 2, std::atoi(argv[7]));
    xcb_disconnect(c);
    return result;
}
