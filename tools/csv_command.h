#pragma once

#include <string>
#include <vector>

namespace kalmoren {

// `kalmoren-calc --csv [IN] [-o OUT] [--encoding utf-8|cp932]
// [--output-encoding utf-8|cp932] [--calc NAME] [--replace-input]`, given
// the arguments after the program's name. Returns the exit status: 0 done,
// 1 the file is no table (one line on stderr says where and why, and no
// output file is left), 2 the command line is wrong.
int runCsvCommand(const std::vector<std::string>& args);

} // namespace kalmoren
