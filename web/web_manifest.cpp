// Writes the page's web app manifest, run by the web build under Node.js: what
// a browser needs to offer the page as an app of its own, named as the desktop
// entry names the program in Japanese and coloured from the window's palette.
//   kalmoren_web_manifest NAME SHORT_NAME DESCRIPTION
#include "forms/form.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: kalmoren_web_manifest NAME SHORT_NAME DESCRIPTION\n", stderr);
        return 2;
    }
    using kalmoren::forms::Colour;
    using nlohmann::ordered_json;
    const auto icon = [](const char* file, const char* sizes) {
        return ordered_json{{"src", file}, {"sizes", sizes}, {"type", "image/png"}};
    };
    // The installed app's menu (a right click on its icon, a long press)
    // offers the spreadsheet page by the window's menu command, without the
    // "…" that promises a dialog before anything happens.
    std::string books = kalmoren::forms::mainForm().books.text;
    if (books.ends_with("…"))
        books.resize(books.size() - std::string_view("…").size());
    const ordered_json booksShortcut = {
        {"name", books},
        {"url", "batch.html"},
        {"icons", {icon("icon-192.png", "192x192")}},
    };
    // Every address is relative to the manifest, so that the site works from
    // whatever folder of a server it is copied to.
    const ordered_json manifest = {
        {"id", "./"},
        {"name", argv[1]},
        {"short_name", argv[2]},
        {"description", argv[3]},
        {"lang", "ja"},
        {"dir", "ltr"},
        {"start_url", "./"},
        {"scope", "./"},
        {"display", "standalone"},
        // The navy behind every page for the app's title bar; the window's
        // grey while the app opens.
        {"theme_color", kalmoren::forms::hexText(kalmoren::forms::rgb(Colour::page))},
        {"background_color", kalmoren::forms::hexText(kalmoren::forms::rgb(Colour::form))},
        {"icons", {icon("icon-192.png", "192x192"), icon("icon-512.png", "512x512")}},
        {"shortcuts", {booksShortcut}},
    };
    std::printf("%s\n", manifest.dump(2, ' ', false).c_str());
    return 0;
}
