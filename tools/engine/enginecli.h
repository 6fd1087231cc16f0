// The kelvaro-engine command line: deals, lay-outs, hints, paths, solvability and the exact
// solver from the shell.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs one command. `args` are the arguments after the program name; grids are read from
// `in`. Results go to `out`; on bad input (or a failure to read `in`) one line goes to `err`,
// nothing to `out`, and the result is 2. When `out` cannot be written or flushed, one line
// says so on `err` and the result is 2 as well. Returns 0 on success.
//
//   deal --size WxH --level easy|medium|hard --seed N [--count K]
//   layout --size WxH
//   time --size WxH --level easy|medium|hard --seed N [--count K]   ("median_ms M max_ms X")
//   hint | path X1 Y1 X2 Y2 | solvable     (a grid on `in`: "W H", then H rows of W ids)
//   solve [--budget N]   (a grid on `in`: "yes" and one "x1 y1 x2 y2" a pair, "no", "undecided")
//   signature            ("<16 hex digits> 120 deals": the digest the tests pin)
int runEngineCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err);
