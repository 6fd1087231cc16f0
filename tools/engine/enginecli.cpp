// The kelvaro-engine command line: argument and grid parsing, and the commands themselves.
#include "tools/engine/enginecli.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "codes/options.h"
#include "engine/dealsignature.h"
#include "engine/game.h"
#include "engine/solver.h"

namespace {

constexpr int kBadInput = 2;
constexpr std::size_t kMaxLineLength = 4096; // far more than 30 ids need
constexpr std::int32_t kMaxWidth = 30;
constexpr std::int32_t kMaxHeight = 16;
constexpr std::int32_t kMaxId = 45;

const char* const kUsage =
    "usage: kelvaro-engine deal --size WxH --level easy|medium|hard --seed N [--count K]\n"
    "       kelvaro-engine layout --size WxH\n"
    "       kelvaro-engine time --size WxH --level easy|medium|hard --seed N [--count K]\n"
    "       kelvaro-engine hint | path X1 Y1 X2 Y2 | solvable   (grid on standard input)\n"
    "       kelvaro-engine solve [--budget N]                    (grid on standard input)\n"
    "       kelvaro-engine signature      (the digest of the fixed deals the tests pin)\n";

// Text from the input or the arguments as an error line shows it: in single quotes, with
// control characters, bytes that are not UTF-8, the quote and the backslash escaped (\n, \t,
// \xHH, \', \\), and cut after kShownCharacters characters (marked by "..." after the
// closing quote), so that a long or binary input keeps the line short and readable.
constexpr std::size_t kShownCharacters = 40;

// The length of the UTF-8 sequence of a printable character at text[i], or 0 when the bytes
// there are not one (a stray or overlong byte, a surrogate, a C1 control character).
std::size_t printableUtf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const auto continuation = [&](std::size_t k, unsigned lo, unsigned hi) {
        return byte(k) >= lo && byte(k) <= hi;
    };
    const unsigned c = byte(i);
    if (c == 0xc2) return continuation(i + 1, 0xa0, 0xbf) ? 2 : 0; // U+0080..U+009F are C1
    if (c >= 0xc3 && c <= 0xdf) return continuation(i + 1, 0x80, 0xbf) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
        const unsigned lo = c == 0xe0 ? 0xa0 : 0x80;
        const unsigned hi = c == 0xed ? 0x9f : 0xbf;
        return continuation(i + 1, lo, hi) && continuation(i + 2, 0x80, 0xbf) ? 3 : 0;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        const unsigned lo = c == 0xf0 ? 0x90 : 0x80;
        const unsigned hi = c == 0xf4 ? 0x8f : 0xbf;
        return continuation(i + 1, lo, hi) && continuation(i + 2, 0x80, 0xbf) &&
                       continuation(i + 3, 0x80, 0xbf)
                   ? 4
                   : 0;
    }
    return 0;
}

std::string quoted(std::string_view text) {
    std::string shown = "'";
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < text.size() && characters < kShownCharacters; ++characters) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            if (c == '\'' || c == '\\') shown += '\\';
            shown += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = printableUtf8Length(text, i); n > 0) {
            shown.append(text.substr(i, n));
            i += n;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            if (c == '\n')
                shown += "\\n";
            else if (c == '\r')
                shown += "\\r";
            else if (c == '\t')
                shown += "\\t";
            else
                shown += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
            ++i;
        }
    }
    shown += '\'';
    if (i < text.size()) shown += "...";
    return shown;
}

// Where a command stops with bad input: the one line of text that says what and where.
struct Error {
    std::string message;
};

// A whole decimal integer in [low, high], nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low,
                                         std::int64_t high) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

struct Size {
    std::int32_t w, h;
};

std::optional<Size> parseBoardSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseInteger(std::string_view(text).substr(0, x), 1, kMaxWidth);
    const auto h = parseInteger(std::string_view(text).substr(x + 1), 1, kMaxHeight);
    if (!w || !h) return std::nullopt;
    if (const kelvaro::SizeOption* size = kelvaro::sizeOptionFor(*w, *h))
        return Size{size->columns, size->rows};
    return std::nullopt;
}

// "a, b, c or d": the names the option tables give, for an error line.
template <typename Option, std::size_t N, typename Name>
std::string spelledOut(const std::array<Option, N>& table, Name name) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i)
        list += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + name(table[i]);
    return list;
}

// Options of the form "--name value", each at most once, only the allowed names.
bool parseOptions(const std::vector<std::string>& args, std::size_t from,
                  const std::vector<std::string>& allowed,
                  std::map<std::string, std::string>& options, Error& error) {
    for (std::size_t i = from; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool known = false;
        for (const std::string& a : allowed)
            known = known || name == "--" + a;
        if (!known) {
            error.message = "unknown option " + quoted(name) + " for " + args[0];
            return false;
        }
        if (i + 1 >= args.size()) {
            error.message = "option " + name + " needs a value";
            return false;
        }
        if (!options.emplace(name.substr(2), args[i + 1]).second) {
            error.message = "option " + name + " given twice";
            return false;
        }
    }
    return true;
}

bool requireSize(const std::map<std::string, std::string>& options, Size& size, Error& error) {
    const auto it = options.find("size");
    if (it == options.end()) {
        error.message = "missing option --size";
        return false;
    }
    const auto parsed = parseBoardSize(it->second);
    if (!parsed) {
        const std::string sizes =
            spelledOut(kelvaro::kSizeOptions, [](const kelvaro::SizeOption& o) {
                return std::to_string(o.columns) + "x" + std::to_string(o.rows);
            });
        error.message = "--size " + quoted(it->second) + " is not a board size (" + sizes + ")";
        return false;
    }
    size = *parsed;
    return true;
}

// The shuffle factor of the --level option: a level's name (easy, medium or hard).
bool requireLevel(const std::map<std::string, std::string>& options, std::int32_t& shuffle,
                  Error& error) {
    const auto level = options.find("level");
    const kelvaro::LevelOption* chosen =
        level == options.end() ? nullptr : kelvaro::levelOptionNamed(level->second);
    if (!chosen) {
        const std::string names =
            spelledOut(kelvaro::kLevelOptions,
                       [](const kelvaro::LevelOption& o) { return std::string(o.name); });
        error.message = level == options.end()
                            ? "missing option --level"
                            : "--level " + quoted(level->second) + " is not " + names;
        return false;
    }
    shuffle = chosen->shuffle;
    return true;
}

constexpr std::int64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();

// The --seed option: a number from 0 to 4294967295.
bool requireSeed(const std::map<std::string, std::string>& options, std::int64_t& seed,
                 Error& error) {
    const auto seedText = options.find("seed");
    const auto parsed =
        seedText == options.end() ? std::nullopt : parseInteger(seedText->second, 0, kMaxSeed);
    if (!parsed) {
        error.message = seedText == options.end() ? "missing option --seed"
                                                  : "--seed " + quoted(seedText->second) +
                                                        " is not a number from 0 to 4294967295";
        return false;
    }
    seed = *parsed;
    return true;
}

void printGrid(const Game& board, std::ostream& out) {
    for (std::int32_t y = 0; y < board.GetHeight(); ++y) {
        for (std::int32_t x = 0; x < board.GetWidth(); ++x)
            out << (x == 0 ? "" : " ") << board.GetField(x, y);
        out << '\n';
    }
}

void printPath(const Path& path, std::ostream& out) {
    for (std::size_t k = 0; k < path.size(); ++k)
        out << (k == 0 ? "" : " ") << path[k].x << ' ' << path[k].y;
    out << '\n';
}

// ---------------------------------------------------------------- reading a grid

// Reads one line of at most kMaxLineLength characters (without its end of line). False at
// the end of the input; a longer line is an error, so bad input never grows memory unbounded,
// and so is a failure to read.
bool readLine(std::istream& in, std::string& line, int lineNumber, Error& error) {
    line.clear();
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        if (c == '\n') return true;
        if (line.size() == kMaxLineLength) {
            error.message = "line " + std::to_string(lineNumber) + " is too long";
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    // The stream ends at the end of the input, or when reading failed: the two are told apart.
    if (in.bad()) {
        error.message = "line " + std::to_string(lineNumber) + ": the input could not be read";
        return false;
    }
    return !line.empty();
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// The grid format: a line "W H", then H lines of W ids (0 to 45) separated by blanks; blank
// lines may follow, nothing else.
bool readGrid(std::istream& in, Game& board, Error& error) {
    std::string line;
    error.message.clear();
    if (!readLine(in, line, 1, error)) {
        if (error.message.empty())
            error.message = "line 1: expected the grid size 'W H', found the end of the input";
        return false;
    }
    const auto header = splitWords(line);
    const auto w = header.size() == 2 ? parseInteger(header[0], 1, kMaxWidth) : std::nullopt;
    const auto h = header.size() == 2 ? parseInteger(header[1], 1, kMaxHeight) : std::nullopt;
    if (!w || !h) {
        error.message = "line 1: expected the grid size 'W H' with W from 1 to " +
                        std::to_string(kMaxWidth) + " and H from 1 to " +
                        std::to_string(kMaxHeight) + ", found " + quoted(line);
        return false;
    }
    const auto width = static_cast<std::int32_t>(*w);
    const auto height = static_cast<std::int32_t>(*h);
    board.setGridSize(width, height);

    for (std::int32_t y = 0; y < height; ++y) {
        const int lineNumber = y + 2;
        if (!readLine(in, line, lineNumber, error)) {
            if (error.message.empty())
                error.message = "line " + std::to_string(lineNumber) + ": expected row " +
                                std::to_string(y) + " of " + std::to_string(height) +
                                ", found the end of the input";
            return false;
        }
        const auto ids = splitWords(line);
        if (static_cast<std::int32_t>(ids.size()) != width) {
            error.message = "line " + std::to_string(lineNumber) + ": expected " +
                            std::to_string(width) + " ids, found " + std::to_string(ids.size());
            return false;
        }
        for (std::int32_t x = 0; x < width; ++x) {
            const auto id = parseInteger(ids[x], 0, kMaxId);
            if (!id) {
                error.message = "line " + std::to_string(lineNumber) + ", column " +
                                std::to_string(x) + ": " + quoted(ids[x]) +
                                " is not a tile id from 0 to " + std::to_string(kMaxId);
                return false;
            }
            board.SetField(x, y, static_cast<std::int32_t>(*id));
        }
    }
    for (int lineNumber = height + 2; readLine(in, line, lineNumber, error); ++lineNumber) {
        if (!splitWords(line).empty()) {
            error.message = "line " + std::to_string(lineNumber) + ": unexpected text after the " +
                            std::to_string(height) + " rows of the grid";
            return false;
        }
    }
    return error.message.empty();
}

// ---------------------------------------------------------------- commands

// The options of the two dealing commands: --size, --level, --seed and an optional --count
// from 1 to maxCount.
struct DealOptions {
    Size size{};
    std::int32_t shuffle = 0;
    std::int64_t seed = 0;
    std::int64_t count = 1;
};

bool parseDealOptions(const std::vector<std::string>& args, std::int64_t maxCount,
                      DealOptions& deal, Error& error) {
    std::map<std::string, std::string> options;
    if (!parseOptions(args, 1, {"size", "level", "seed", "count"}, options, error) ||
        !requireSize(options, deal.size, error) || !requireLevel(options, deal.shuffle, error) ||
        !requireSeed(options, deal.seed, error))
        return false;
    if (const auto countText = options.find("count"); countText != options.end()) {
        const auto parsed = parseInteger(countText->second, 1, maxCount);
        if (!parsed) {
            error.message = "--count " + quoted(countText->second) + " is not a number from 1 to " +
                            std::to_string(maxCount);
            return false;
        }
        deal.count = *parsed;
    }
    return true;
}

int deal(const std::vector<std::string>& args, std::ostream& out, Error& error) {
    DealOptions options;
    if (!parseDealOptions(args, std::numeric_limits<std::int32_t>::max(), options, error))
        return kBadInput;
    const auto [size, shuffle, seed, count] = options;

    // One generator, seeded once: each deal continues the sequence of the one before.
    Game board(static_cast<std::uint32_t>(seed));
    board.SetShuffle(shuffle);
    board.setGridSize(size.w, size.h);
    for (std::int64_t k = 0; k < count; ++k) {
        board.newGame();
        printGrid(board, out);
        out << '\n';
    }
    return 0;
}

// How long deals take: deal k of K (k from 0) is seeded afresh with N + k, and only newGame
// itself is timed. Prints "median_ms M max_ms X".
int timeDeals(const std::vector<std::string>& args, std::ostream& out, Error& error) {
    constexpr std::int64_t kMaxTimedDeals = 1000000; // keeps the list of times bounded
    DealOptions options;
    if (!parseDealOptions(args, kMaxTimedDeals, options, error)) return kBadInput;
    const auto [size, shuffle, seed, count] = options;
    if (seed + count - 1 > kMaxSeed) {
        error.message = "--seed " + std::to_string(seed) + " with --count " +
                        std::to_string(count) + " needs seeds beyond 4294967295";
        return kBadInput;
    }

    Game board;
    board.SetShuffle(shuffle);
    board.setGridSize(size.w, size.h);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k) {
        board.seedRandom(static_cast<std::uint32_t>(seed + k));
        const auto start = std::chrono::steady_clock::now();
        board.newGame();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median =
        times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(4);
    line << "median_ms " << median << " max_ms " << times.back() << '\n';
    out << line.str();
    return 0;
}

int layout(const std::vector<std::string>& args, std::ostream& out, Error& error) {
    std::map<std::string, std::string> options;
    Size size{};
    if (!parseOptions(args, 1, {"size"}, options, error) || !requireSize(options, size, error))
        return kBadInput;
    Game board;
    board.setGridSize(size.w, size.h);
    board.layOut();
    printGrid(board, out);
    out << '\n';
    return 0;
}

int hint(std::istream& in, std::ostream& out, Error& error) {
    Game board;
    if (!readGrid(in, board, error)) return kBadInput;
    std::int32_t x1, y1, x2, y2;
    Path line;
    if (board.getHint_I(x1, y1, x2, y2, line)) {
        out << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
        printPath(line, out);
    } else {
        out << "none\n";
    }
    return 0;
}

int path(const std::vector<std::string>& args, std::istream& in, std::ostream& out, Error& error) {
    if (args.size() != 5) {
        error.message = "path needs four numbers: X1 Y1 X2 Y2";
        return kBadInput;
    }
    std::int32_t cell[4];
    for (int i = 0; i < 4; ++i) {
        const auto v = parseInteger(args[i + 1], std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
        if (!v) {
            // A whole number too large for a cell is out of range, not "not a number".
            const std::string_view text = args[i + 1];
            const std::string_view digits =
                text.empty() || (text[0] != '-' && text[0] != '+') ? text : text.substr(1);
            const bool whole =
                !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
            error.message =
                "path: " + quoted(text) +
                (whole ? " is out of range: columns go from 0 to " + std::to_string(kMaxWidth - 1) +
                             ", rows from 0 to " + std::to_string(kMaxHeight - 1)
                       : std::string(" is not a number"));
            return kBadInput;
        }
        cell[i] = static_cast<std::int32_t>(*v);
    }
    Game board;
    if (!readGrid(in, board, error)) return kBadInput;
    for (int i = 0; i < 4; i += 2) {
        if (cell[i] < 0 || cell[i + 1] < 0 || cell[i] >= board.GetWidth() ||
            cell[i + 1] >= board.GetHeight()) {
            error.message = "path: cell (" + std::to_string(cell[i]) + ", " +
                            std::to_string(cell[i + 1]) + ") is outside the " +
                            std::to_string(board.GetWidth()) + "x" +
                            std::to_string(board.GetHeight()) + " grid";
            return kBadInput;
        }
    }
    Path line;
    if (board.findPath(cell[0], cell[1], cell[2], cell[3], line)) {
        out << "yes\n";
        printPath(line, out);
    } else {
        out << "no\n";
    }
    return 0;
}

int solvable(std::istream& in, std::ostream& out, Error& error) {
    Game board;
    if (!readGrid(in, board, error)) return kBadInput;
    out << (board.solvable(true) ? "true" : "false") << '\n';
    printGrid(board, out);
    return 0;
}

// The exact solver: "yes" and the clearing sequence (one pair a line, "x1 y1 x2 y2"), "no",
// or "undecided" when the work budget (--budget, in units of work: see kDefaultSolveBudget)
// ran out first.
int solve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, Error& error) {
    constexpr std::int64_t kMaxBudget = 1'000'000'000'000;
    std::map<std::string, std::string> options;
    if (!parseOptions(args, 1, {"budget"}, options, error)) return kBadInput;
    std::int64_t budget = kDefaultSolveBudget;
    if (const auto text = options.find("budget"); text != options.end()) {
        const auto parsed = parseInteger(text->second, 1, kMaxBudget);
        if (!parsed) {
            error.message = "--budget " + quoted(text->second) + " is not a number from 1 to " +
                            std::to_string(kMaxBudget);
            return kBadInput;
        }
        budget = *parsed;
    }
    Game board;
    if (!readGrid(in, board, error)) return kBadInput;
    std::vector<std::int32_t> cells;
    for (std::int32_t y = 0; y < board.GetHeight(); ++y)
        for (std::int32_t x = 0; x < board.GetWidth(); ++x)
            cells.push_back(board.GetField(x, y));
    const SolveResult result = solveClearing(board.GetWidth(), board.GetHeight(), cells, budget);
    switch (result.answer) {
    case Clearing::clearable:
        out << "yes\n";
        for (const Move& m : result.sequence)
            out << m.x1 << ' ' << m.y1 << ' ' << m.x2 << ' ' << m.y2 << '\n';
        break;
    case Clearing::notClearable:
        out << "no\n";
        break;
    case Clearing::undecided:
        out << "undecided\n";
        break;
    }
    return 0;
}

// The deal signature: the digest of the deals of the fixed seeds on every size and level, in
// 16 hexadecimal digits, then how many deals it took in.
int signature(const std::vector<std::string>& args, std::ostream& out, Error& error) {
    if (args.size() > 1) {
        error.message = "signature takes no arguments, found " + quoted(args[1]);
        return kBadInput;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(dealSignature()));
    out << digits << ' ' << kSignatureDeals << " deals\n";
    return 0;
}

} // namespace

int runEngineCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    if (args.empty()) {
        err << "kelvaro-engine: no command given (deal, layout, time, hint, path, solvable, "
               "solve, signature; help)\n";
        return kBadInput;
    }
    const std::string& command = args[0];
    // The answer is given only when it was written: a failed write or flush is an error.
    const auto written = [&] {
        errno = 0;
        out.flush();
        if (out) return 0;
        const int cause = errno;
        err << "kelvaro-engine: the output could not be written"
            << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << '\n';
        return kBadInput;
    };
    if (command == "help" || command == "--help" || command == "-h") {
        out << kUsage;
        return written();
    }

    // Every command checks all of its input before it prints anything, so bad input never
    // leaves half an answer on `out`.
    std::ostream& result = out;
    Error error;
    int status = kBadInput;
    if (command == "deal")
        status = deal(args, result, error);
    else if (command == "layout")
        status = layout(args, result, error);
    else if (command == "time")
        status = timeDeals(args, result, error);
    else if (command == "hint" || command == "solvable") {
        if (args.size() > 1)
            error.message = command + " takes no arguments, found " + quoted(args[1]);
        else
            status = command == "hint" ? hint(in, result, error) : solvable(in, result, error);
    } else if (command == "path")
        status = path(args, in, result, error);
    else if (command == "solve")
        status = solve(args, in, result, error);
    else if (command == "signature")
        status = signature(args, result, error);
    else
        error.message = "unknown command " + quoted(command) +
                        " (deal, layout, time, hint, path, solvable, solve, signature; help)";

    if (status != 0) {
        err << "kelvaro-engine: " << error.message << '\n';
        return kBadInput;
    }
    return written();
}
