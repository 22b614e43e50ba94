// kalmoren-calc: the calculators without the window, for scripts.
// Reads JSON Lines requests on standard input, one answer line each:
//   echo '{"fn":"couponYields","args":["2.0","98.5","100","5",""]}' | kalmoren-calc
//   {"outcome":"ok","outputs":["2.030","2.335"]}
#include "tools/batch_runner.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    kalmoren::runBatch(std::cin, std::cout);
    return 0;
}
