// Writes the page's script that holds the window's description (forms/), run
// by the web build under Node.js: the page lays the window out from it while
// its module compiles, and the module itself carries no copy.
#include "forms/form_json.h"

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    // The spreadsheet page's script of what it says of a book, which the
    // window says too.
    if (argc == 2 && std::string_view(argv[1]) == "--book-words") {
        std::printf("\"use strict\";\n"
                    "// Written by the build from forms/book_words.h.\n"
                    "window.Kalmoren = window.Kalmoren || {};\n"
                    "Kalmoren.bookWords = %s;\n",
                    kalmoren::forms::bookWordsAsJson().c_str());
        return 0;
    }
    std::printf("\"use strict\";\n"
                "// Written by the build from the window's description in forms/.\n"
                "window.Kalmoren = window.Kalmoren || {};\n"
                "Kalmoren.windowDescription = %s;\n",
                kalmoren::forms::formsAsJson().c_str());
    return 0;
}
