// kalmoren-calc: the calculators without the window, for scripts.
// Reads JSON Lines requests on standard input, one answer line each:
//   echo '{"fn":"couponYields","args":["2.0","98.5","100","5",""]}' | kalmoren-calc
//   {"outcome":"ok","outputs":["2.030","2.335"]}
// With --csv, answers a spreadsheet's rows instead (tools/csv_command.h).
#include "tools/batch_runner.h"
#include "tools/csv_command.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    if (argc > 1)
        return kalmoren::runCsvCommand({argv + 1, argv + argc});
    kalmoren::runBatch(std::cin, std::cout);
    return 0;
}
