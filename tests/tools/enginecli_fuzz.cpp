// libFuzzer target: arbitrary bytes as the grid of kelvaro-engine's hint, path, solvable and
// solve.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tools/engine/enginecli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the command (and the cells of a path); the rest is standard input.
    const std::uint8_t pick = data[0];
    std::vector<std::string> args;
    switch (pick % 4) {
    case 0:
        args = {"hint"};
        break;
    case 1:
        args = {"solvable"};
        break;
    case 3:
        // A small budget keeps each run short; the search must still answer within it.
        args = {"solve", "--budget", "20000"};
        break;
    default:
        args = {"path", std::to_string(pick >> 4), "0", std::to_string((pick >> 2) & 3), "1"};
        break;
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::ostringstream out, err;
    const int status = runEngineCommand(args, in, out, err);
    // Bad input is answered with status 2, one error line and nothing else.
    if (status != 0 && (status != 2 || !out.str().empty() || err.str().empty() ||
                        err.str().find('\n') != err.str().size() - 1))
        __builtin_trap();
    return 0;
}
