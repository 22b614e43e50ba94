// Writes the page's script that holds the window's description (forms/), run
// by the web build under Node.js: the page lays the window out from it while
// its module compiles, and the module itself carries no copy.
#include "forms/form_json.h"

#include <cstdio>

int main()
{
    std::printf("\"use strict\";\n"
                "// Written by the build from the window's description in forms/.\n"
                "window.Kalmoren = window.Kalmoren || {};\n"
                "Kalmoren.windowDescription = %s;\n",
                kalmoren::forms::formsAsJson().c_str());
    return 0;
}
