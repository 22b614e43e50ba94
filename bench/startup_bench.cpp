// Times how long programs take from their start to the first frame of their
// windows on an X server, against yardsticks, all taking turns:
//
//   startup_bench RUNS PROGRAM [PROGRAM...] -- YARDSTICK [ARGS...] [-- YARDSTICK [ARGS...]]...
//
// Each yardstick is given the width and height of the first program's window
// as its last two arguments. A run ends when the middle pixel of the first
// window the program maps is painted, read back from the server; then the
// program is killed. Prints the times of each round and every program's median
// with its ratio to each yardstick's.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Window {
    xcb_window_t id;
    int width, height;
};

struct Display {
    xcb_connection_t* connection;
    xcb_window_t root;
    std::uint32_t rootPixel; // what an unpainted window shows
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

std::optional<std::uint32_t> pixelAt(xcb_connection_t* connection, xcb_drawable_t drawable, int x,
                                     int y)
{
    auto image =
        owned(xcb_get_image_reply(connection,
                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                                                std::int16_t(x), std::int16_t(y), 1, 1, ~0u),
                                  nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    std::uint32_t pixel;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
    return pixel & 0xFFFFFF;
}

Display connect()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: cannot reach the X display\n");
        std::exit(1);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
    return {connection, root, pixelAt(connection, root, 0, 0).value_or(0)};
}

pid_t start(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    return pid;
}

// The first top-level window mapped from now on, at its size.
Window firstMapped(const Display& display)
{
    xcb_connection_t* connection = display.connection;
    for (;;) {
        auto event = owned(xcb_wait_for_event(connection));
        if (!event) {
            std::fprintf(stderr, "startup_bench: the X connection broke\n");
            std::exit(1);
        }
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect)
            continue;
        auto geometry = owned(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr));
        if (geometry)
            return {map->window, geometry->width, geometry->height};
    }
}

void waitUntilPainted(const Display& display, const Window& window)
{
    while (pixelAt(display.connection, window.id, window.width / 2, window.height / 2)
               .value_or(display.rootPixel) == display.rootPixel)
        std::this_thread::sleep_for(200us);
}

void stop(const Display& display, pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Let the server take the window down before the next run starts.
    free(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection),
                                   nullptr));
    for (xcb_generic_event_t* event; (event = xcb_poll_for_event(display.connection));)
        free(event);
    std::this_thread::sleep_for(100ms);
}

struct Run {
    double milliseconds;
    Window window;
};

Run timeRun(const Display& display, const std::vector<std::string>& command)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(command);
    const Window window = firstMapped(display);
    waitUntilPainted(display, window);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    stop(display, pid);
    return {ms, window};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto separator = std::find(argv, argv + argc, std::string("--"));
    if (separator - argv < 3 || separator + 1 >= argv + argc) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM [PROGRAM...] -- YARDSTICK "
                             "[ARGS...] [-- YARDSTICK [ARGS...]]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<std::string>> commands;
    for (char** program = argv + 2; program != separator; ++program)
        commands.push_back({*program});
    std::vector<std::vector<std::string>> yardsticks;
    for (char** word = separator; word != argv + argc; ++word) {
        if (*word == std::string("--"))
            yardsticks.emplace_back();
        else
            yardsticks.back().push_back(*word);
    }
    if (std::any_of(yardsticks.begin(), yardsticks.end(), [](auto& y) { return y.empty(); })) {
        std::fprintf(stderr, "startup_bench: a yardstick after -- is missing\n");
        return 2;
    }

    // Every program on the X server itself, whatever platform the caller's
    // environment names.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const Display display = connect();
    // One run first, to learn the window's size and to warm the caches.
    const Window size = timeRun(display, commands.front()).window;
    const std::size_t programs = commands.size();
    for (std::vector<std::string>& yardstick : yardsticks) {
        yardstick.push_back(std::to_string(size.width));
        yardstick.push_back(std::to_string(size.height));
        commands.push_back(yardstick);
    }
    for (std::size_t i = 1; i < commands.size(); ++i)
        timeRun(display, commands[i]);

    // In turns, so that a slow spell of the machine falls on all of them.
    std::vector<std::vector<double>> times(commands.size());
    std::printf("round  milliseconds, in the order given, the yardsticks last\n");
    for (int round = 1; round <= runs; ++round) {
        std::printf("%5d", round);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            times[i].push_back(timeRun(display, commands[i]).milliseconds);
            std::printf("  %8.1f", times[i].back());
        }
        std::printf("\n");
    }
    std::vector<double> medians;
    for (const std::vector<double>& programTimes : times)
        medians.push_back(median(programTimes));
    std::printf("window %dx%d; medians of %d runs, and their ratios to each yardstick:\n",
                size.width, size.height, runs);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::printf("%8.1f ms ", medians[i]);
        for (std::size_t y = programs; y < commands.size(); ++y)
            std::printf("  %6.3f", medians[i] / medians[y]);
        std::printf("  %s\n", commands[i].front().c_str());
    }
    return 0;
}
