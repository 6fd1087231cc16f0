// kelvaro-engine: the rules engine on the command line, for reproducing deals and positions.
#include <iostream>
#include <string>
#include <vector>

#include "tools/engine/enginecli.h"

int main(int argc, char** argv) {
    // Streams of their own rather than the C library's: a failed read then shows as a failed
    // stream (not as the end of the input), and a failed write as one at the flush.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runEngineCommand(args, std::cin, std::cout, std::cerr);
}
