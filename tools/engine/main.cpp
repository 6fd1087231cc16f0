// kelvaro-engine: the rules engine on the command line, for reproducing deals and positions.
#include <iostream>
#include <string>
#include <vector>

#include "tools/engine/enginecli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runEngineCommand(args, std::cin, std::cout, std::cerr);
}
