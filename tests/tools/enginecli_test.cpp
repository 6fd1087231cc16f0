// Tests of the kelvaro-engine commands: their output formats and their answers to bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codes/options.h"
#include "engine/dealsignature.h"
#include "engine/game.h"
#include "tools/engine/enginecli.h"

namespace {

// What one command leaves behind: its status and the full text of both output streams. The member
// order matters because run fills it by position.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs a command in this process on string streams, so a test needs no files or child process.
// Without an input argument the command meets the end of its input at once, which is also how the
// empty-input case is made.
Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runEngineCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Splits text as std::getline does: a final newline adds no element, but a blank line counts as an
// empty string. So "a\n\n" gives "a" and "", and empty text gives no lines. A last line without
// its newline looks the same as one with it, so tests that care about that compare the whole text.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        result.push_back(line);
    return result;
}

// A 7 x 3 position: the 1s are blocked in their row and below, and join through the ring
// above; the 11 is alone; the 12s pair off as neighbours.
const std::string kGrid = "7 3\n"
                          "0 0 1 11 0 1 0\n"
                          "0 0 12 12 12 12 0\n"
                          "0 0 0 0 0 0 0\n";

// Compares whole outputs, newlines included, so a change of spacing or padding shows up here
// first. Cells are written as x then y, counted from 0.
TEST(EngineCli, HintPathAndSolvableAnswerInTheirFormats) {
    // The first line is the pair and the second its path as four points: up from (2, 0) to row -1
    // in the ring, along to column 5, and down to (5, 0).
    EXPECT_EQ(run({"hint"}, kGrid).out, "2 0 5 0\n2 0 2 -1 5 -1 5 0\n");
    EXPECT_EQ(run({"path", "2", "0", "5", "0"}, kGrid).out, "yes\n2 0 2 -1 5 -1 5 0\n");
    // Neighbours join directly, so the path has only its two ends; the two points left over are
    // filled with -2 to keep eight numbers on the line. The points run in the order the cells were
    // asked for.
    EXPECT_EQ(run({"path", "3", "1", "2", "1"}, kGrid).out, "yes\n3 1 2 1 -2 -2 -2 -2\n");
    // The cells hold an 11 and a 0, so they are no pair, and a no has no path line after it.
    EXPECT_EQ(run({"path", "3", "0", "3", "2"}, kGrid).out, "no\n");
    // After false comes the board where the clearing stopped. The 1s and the 12s are gone and only
    // the 11, which has no partner, is left.
    EXPECT_EQ(run({"solvable"}, kGrid).out, "false\n"
                                            "0 0 0 11 0 0 0\n"
                                            "0 0 0 0 0 0 0\n"
                                            "0 0 0 0 0 0 0\n");
    // Equal ids sit on the diagonals here. Going round the outside from (0, 0) to (1, 1) takes
    // three corners, while a path of four points has room for two, so there is no hint.
    EXPECT_EQ(run({"hint"}, "2 2\n1 2\n2 1\n").out, "none\n");
    // A true answer prints the board as well, here emptied to zeros.
    EXPECT_EQ(run({"solvable"}, "2 1\n4 4\n").out, "true\n0 0\n");
    // Blank space is free between ids; blank lines may follow the grid.
    EXPECT_EQ(run({"hint"}, " 2   1\r\n 4\t4 \r\n\n  \n").out, "0 0 1 0\n0 0 1 0 -2 -2 -2 -2\n");
}

// The exact solver: a clearing sequence where the greedy clearing fails, a proof of no, and
// an honest undecided when the budget is too small.
TEST(EngineCli, SolveAnswersYesWithTheSequenceNoOrUndecided) {
    // The greedy clearing pairs the 1 at (0, 0) with the one at (1, 2) and gets stuck.
    const std::string greedyFails = "4 4\n1 2 0 0\n0 3 4 4\n3 1 1 3\n2 0 3 1\n";
    // "false" and its newline are six characters; the stuck board that follows is not compared.
    EXPECT_EQ(run({"solvable"}, greedyFails).out.substr(0, 6), "false\n");
    const Outcome yes = run({"solve"}, greedyFails);
    ASSERT_EQ(yes.status, 0) << yes.err;
    const auto sequence = lines(yes.out);
    // The grid holds 12 tiles, which make 6 pairs, and the line "yes" comes before them: 7 lines.
    ASSERT_EQ(sequence.size(), 7u) << yes.out;
    EXPECT_EQ(sequence[0], "yes");
    // Each line is a pair the path command joins on the board as the lines before left it.
    std::vector<std::vector<std::int32_t>> grid = {
        {1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}};
    // Replays the answer on a local copy of the board. It starts at 1 to skip the "yes" line, and
    // each round clears one pair, so the order of the lines is tested along with the pairs.
    for (std::size_t k = 1; k < sequence.size(); ++k) {
        std::istringstream pair(sequence[k]);
        std::int32_t x1, y1, x2, y2;
        ASSERT_TRUE(pair >> x1 >> y1 >> x2 >> y2) << sequence[k];
        // The path command takes its board as text, so the current grid is written out again for
        // each pair, with the size line first.
        std::string position = "4 4\n";
        for (const auto& row : grid)
            position += std::to_string(row[0]) + " " + std::to_string(row[1]) + " " +
                        std::to_string(row[2]) + " " + std::to_string(row[3]) + "\n";
        // Two empty cells would pass the comparison of ids below, as 0 equals 0, so the first cell
        // must hold a tile. The grid is indexed by row, then column.
        ASSERT_NE(grid[y1][x1], 0);
        ASSERT_EQ(grid[y1][x1], grid[y2][x2]);
        // Only the answer is compared, as its first four characters; any joining path will do.
        EXPECT_EQ(run({"path", std::to_string(x1), std::to_string(y1), std::to_string(x2),
                       std::to_string(y2)},
                      position)
                      .out.substr(0, 4),
                  "yes\n")
            << sequence[k];
        // Both cells must be emptied before the next round, since a later pair may need to pass
        // through them.
        grid[y1][x1] = grid[y2][x2] = 0;
    }
    // Valid pairs alone could still leave tiles behind, so the replayed board must end with zeros
    // in its four columns on every row.
    for (const auto& row : grid)
        EXPECT_EQ(row, std::vector<std::int32_t>(4, 0));

    // The 1s and the 2s lie crosswise, and a way round the outside needs three corners, so no
    // first move exists.
    EXPECT_EQ(run({"solve"}, "4 2\n0 1 2 0\n0 2 1 0\n").out, "no\n");
    // An odd number of one id can't be cleared: any pair of the three 5s leaves one over.
    EXPECT_EQ(run({"solve"}, "3 1\n5 5 5\n").out, "no\n");
    // A board without tiles is already cleared, so the answer is yes with no pairs after it.
    EXPECT_EQ(run({"solve"}, "2 1\n0 0\n").out, "yes\n");
    // Running out of budget is an answer and not an error: the status stays 0 and no pairs are
    // printed. This is the grid solved above, so only the budget of 3 makes the difference.
    const Outcome open = run({"solve", "--budget", "3"}, greedyFails);
    EXPECT_EQ(open.status, 0);
    EXPECT_EQ(open.out, "undecided\n");
}

// solve tries the greedy clearing first: a deal (which the greedy clearing always clears) is
// answered yes, the hint's pair first, within a budget far too small for the exact search.
TEST(EngineCli, SolveAnswersADealAsTheGreedyClearingClearsIt) {
    const Outcome deal = run({"deal", "--size", "30x16", "--level", "hard", "--seed", "7"}, "");
    ASSERT_EQ(deal.status, 0) << deal.err;
    // A deal is printed without its size, so the size line is put in front. The blank line that
    // ends the deal is allowed after a grid.
    const std::string grid = "30 16\n" + deal.out;
    const auto hint = lines(run({"hint"}, grid).out);
    const auto solve = lines(run({"solve", "--budget", "5000"}, grid).out);
    // 30 x 16 is 480 tiles, or 240 pairs, plus the "yes" line.
    ASSERT_EQ(solve.size(), 241u);
    EXPECT_EQ(solve[0], "yes");
    ASSERT_FALSE(hint.empty());
    EXPECT_EQ(solve[1], hint[0]);
}

// solve reads its grid as hint does, so every bad grid gets the very same error line.
TEST(EngineCli, SolveGivesHintsErrorForEveryBadGrid) {
    // The cases cover an absent or incomplete size line, a size out of bounds, missing rows and
    // ids, ids out of range or not numeric, text after the rows, and a line that is too long.
    const std::vector<std::string> badGrids = {"",
                                               "3\n",
                                               "31 2\n",
                                               "0 2\n",
                                               "2 2\n1 1\n",
                                               "3 1\n1 1\n",
                                               "2 2\n1 1\n1 46\n",
                                               "2 1\n1 1\n1 1\n",
                                               "2 1\n-1 1\n",
                                               "2 1\n1 x\n",
                                               "2 1\n" + std::string(5000, ' ') + "1 1\n"};
    for (const std::string& grid : badGrids) {
        const Outcome hint = run({"hint"}, grid);
        const Outcome solve = run({"solve", "--budget", "1000"}, grid);
        EXPECT_EQ(solve.status, 2) << grid;
        EXPECT_EQ(solve.out, "") << grid;
        // The hint's own output is the reference, so a reworded message passes as long as both
        // commands change together. The wording itself is pinned by the cases in kBadInputs.
        EXPECT_EQ(solve.err, hint.err) << grid;
    }
}

// The tool prints the digest the engine's tests pin, so it can be checked by hand.
TEST(EngineCli, SignaturePrintsTheDigestOfTheFixedDeals) {
    // Sixteen hexadecimal digits and the terminating zero. The format pads with zeros on the left,
    // so a digest with a small value still fills all sixteen.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(dealSignature()));
    const Outcome r = run({"signature"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(digits) + " 120 deals\n");
}

// A stream buffer that can take nothing (a full disk) or give nothing (a read that fails).
class BrokenBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so the first character written lands here, and the
    // end-of-file result makes the stream set its bad state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // An exception is used because returning end of file would look like an empty input. The
    // stream's reading functions catch it and set the bad state, which tells a failure from an
    // end.
    int_type underflow() override { throw std::ios_base::failure("the device failed"); }
};

// Output that cannot be written is an error, whatever the command: one line on the error
// stream and status 2, never a success.
TEST(EngineCli, OutputThatCannotBeWrittenIsAnError) {
    // These commands succeed on a working stream with the grid given below, so the broken output
    // is the only cause of the error.
    const std::vector<std::vector<std::string>> commands = {
        {"help"}, {"layout", "--size", "14x6"}, {"signature"}, {"hint"}, {"solve"}};
    for (const auto& args : commands) {
        // A stream that has failed stays failed, so each command gets its own buffer and streams.
        BrokenBuffer broken;
        std::ostream out(&broken);
        std::istringstream in("2 1\n4 4\n");
        std::ostringstream err;
        EXPECT_EQ(runEngineCommand(args, in, out, err), 2) << args[0];
        const auto errLines = lines(err.str());
        ASSERT_EQ(errLines.size(), 1u) << err.str();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(errLines[0].rfind("kelvaro-engine: the output could not be written", 0), 0u)
            << errLines[0];
    }
}

// A read that fails is named as such, not taken for the end of the input.
TEST(EngineCli, AFailedReadIsNamedAsSuch) {
    for (const char* command : {"hint", "solvable", "solve"}) {
        BrokenBuffer broken;
        std::istream in(&broken);
        std::ostringstream out, err;
        EXPECT_EQ(runEngineCommand({command}, in, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "kelvaro-engine: line 1: the input could not be read\n") << command;
    }
}

// One case of the quoting rules. The name becomes part of a test name, so it must be unique and
// made of letters and digits.
struct ShownInput {
    const char* name;
    std::string text;  // an id on an otherwise good one-tile grid
    std::string shown; // how the error line shows it
};

class ShownInputs : public testing::TestWithParam<ShownInput> {};

// Offending input is shown quoted, with what a terminal would not show plainly escaped and
// long text cut, so that the error line stays one readable line.
TEST_P(ShownInputs, AreEscapedAndCut) {
    const ShownInput& c = GetParam();
    const Outcome r = run({"hint"}, "1 1\n" + c.text + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "kelvaro-engine: line 2, column 0: " + c.shown + " is not a tile id from 0 to 45\n");
}

// Strings with control bytes are built with their length, since a zero byte would otherwise end
// "a\0b\bc" after the "a". Bytes that form no valid UTF-8, such as a lead byte without its
// followers, an overlong form or a surrogate, are escaped one by one, while well-formed characters
// are kept. The 300 sevens are cut to 40, with the dots outside the closing quote.
INSTANTIATE_TEST_SUITE_P(
    EngineCli, ShownInputs,
    testing::Values(
        ShownInput{"PlainText", "x1", "'x1'"},
        ShownInput{"ControlBytes", std::string("a\x01\x7f\x1b[2J", 7), "'a\\x01\\x7f\\x1b[2J'"},
        ShownInput{"NulAndBackspace", std::string("a\0b\bc", 5), "'a\\x00b\\x08c'"},
        ShownInput{"BytesThatAreNotUtf8", "\xff\xc3(\xe2\x82", "'\\xff\\xc3(\\xe2\\x82'"},
        ShownInput{"OverlongAndSurrogate", "\xc0\xaf\xed\xa0\x80", "'\\xc0\\xaf\\xed\\xa0\\x80'"},
        ShownInput{"Utf8IsKept", "caf\xc3\xa9\xe2\x82\xac", "'caf\xc3\xa9\xe2\x82\xac'"},
        ShownInput{"QuoteAndBackslash", "it's\\", "'it\\'s\\\\'"},
        ShownInput{"LongTextIsCut", std::string(300, '7'), "'" + std::string(40, '7') + "'..."}),
    [](const testing::TestParamInfo<ShownInput>& info) { return std::string(info.param.name); });

// The path limits named here are those of the largest board, 30 x 16, not of the 2 x 1 grid given.
// A column such as 2, within these limits but off the grid, gets a different message, tested in
// kBadInputs.
TEST(EngineCli, AnOutOfRangeNumberSaysItsRange) {
    EXPECT_EQ(run({"path", "5000000000", "0", "1", "0"}, "2 1\n1 1\n").err,
              "kelvaro-engine: path: '5000000000' is out of range: columns go from 0 to 29, rows "
              "from 0 to 15\n");
    // The whole argument must be a number: the leading 0 of "0x" is not accepted on its own.
    EXPECT_EQ(run({"path", "0", "0", "1", "0x"}, "2 1\n1 1\n").err,
              "kelvaro-engine: path: '0x' is not a number\n");
    EXPECT_NE(run({"deal", "--size", "14x6", "--level", "easy", "--seed", "99999999999"})
                  .err.find("'99999999999' is not a number from 0 to 4294967295"),
              std::string::npos);
}

TEST(EngineCli, LayoutPrintsTheSortedPattern) {
    const Outcome r = run({"layout", "--size", "14x6"});
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    // Six rows of the board and the blank line that ends it.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    // The 14 ids of the first row still stand in row 3, and row 4 goes on with 15, so the pattern
    // moves to new ids after four rows.
    EXPECT_EQ(rows[3], rows[0]);
    EXPECT_EQ(rows[4], "15 16 17 18 19 20 21 22 23 24 25 26 27 28");
    EXPECT_EQ(rows[6], "");
}

// Goes through every pairing of size and level in the option tables, so an option added there is
// tested without a change here.
TEST(EngineCli, DealsContinueOneSequenceAndHoldEveryIdAnEvenNumberOfTimes) {
    for (const kelvaro::SizeOption& option : kelvaro::kSizeOptions) {
        const std::int32_t w = option.columns, h = option.rows;
        for (const kelvaro::LevelOption& levelOption : kelvaro::kLevelOptions) {
            const std::string level = levelOption.name;
            const std::int32_t shuffle = levelOption.shuffle;
            const std::string size = std::to_string(w) + "x" + std::to_string(h);
            const Outcome r =
                run({"deal", "--size", size, "--level", level, "--seed", "1", "--count", "2"});
            ASSERT_EQ(r.status, 0) << r.err;
            const auto rows = lines(r.out);
            // Each deal takes h rows and a blank line: two deals of 14 x 6 give 2 * 7 = 14 lines.
            ASSERT_EQ(rows.size(), 2u * (h + 1)) << size << " " << level;

            // The same two deals, one after the other on one board seeded once.
            Game board(1);
            // The command gets the level by name while the board takes its shuffle value, so this
            // also checks that the name leads to the same setting. Shuffle and size are set before
            // the first game is dealt.
            board.SetShuffle(shuffle);
            board.setSize(w, h);
            board.newGame();
            for (int k = 0; k < 2; ++k) {
                // Counted afresh for each deal, because an odd count in one deal could be hidden
                // by an odd count in the other.
                std::map<std::string, int> counts;
                for (std::int32_t y = 0; y < h; ++y) {
                    std::string row;
                    for (std::int32_t x = 0; x < w; ++x)
                        row += (x ? " " : "") + std::to_string(board.GetField(x, y));
                    ASSERT_EQ(rows[k * (h + 1) + y], row) << size << " " << level;
                    std::istringstream ids(row);
                    for (std::string id; ids >> id;)
                        ++counts[id];
                }
                EXPECT_EQ(rows[k * (h + 1) + h], "");
                // Tiles leave the board in equal pairs, so an id with an odd count could never be
                // cleared.
                for (const auto& [id, n] : counts)
                    EXPECT_EQ(n % 2, 0) << "id " << id << " in " << size << " " << level;
                // Deals again on the same board without a new seed; seeding anew would repeat the
                // first deal instead of continuing the sequence.
                board.newGame();
            }
        }
    }
}

TEST(EngineCli, OptionsComeInAnyOrderAndHelpGoesToStandardOutput) {
    EXPECT_EQ(run({"deal", "--seed", "5", "--level", "easy", "--size", "18x8"}).out,
              run({"deal", "--size", "18x8", "--level", "easy", "--seed", "5"}).out);
    const Outcome help = run({"help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: kelvaro-engine deal"), std::string::npos);
}

// Times differ from run to run, so only the shape of the line and the order of the two values are
// checked.
TEST(EngineCli, TimePrintsTheMedianAndSlowestDealInMilliseconds) {
    const Outcome r =
        run({"time", "--size", "14x6", "--level", "hard", "--seed", "7", "--count", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream fields(r.out);
    std::string medianName, maxName, rest;
    // If the output ends early these keep -1, and the check for a median above 0 then fails.
    double median = -1, slowest = -1;
    fields >> medianName >> median >> maxName >> slowest;
    EXPECT_EQ(medianName, "median_ms");
    EXPECT_EQ(maxName, "max_ms");
    // The value is read back as printed, so it must be shown with enough digits that a very quick
    // deal does not round to 0.
    EXPECT_GT(median, 0);
    EXPECT_LE(median, slowest);
    // Reading with >> skips newlines as well as spaces, so this proves there are just four fields,
    // and the line count below proves they share one line.
    EXPECT_FALSE(fields >> rest) << "more than one line: " << r.out;
    EXPECT_EQ(lines(r.out).size(), 1u);
}

struct BadInput {
    const char* name; // the test's name
    std::vector<std::string> args;
    std::string input;
    std::string says; // a piece of the error line
};

// A case prints as its name, in gtest's messages as in the test's name.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

// The row is valid apart from its 5000 leading spaces, so only the limit on line length can refuse
// it. It must stay defined above kBadInputs, which copies it while the file's globals are
// initialised in order.
const std::string kLongLine = "2 1\n" + std::string(5000, ' ') + "1 1\n";

// Many cases sit just past a limit: 31 columns, 17 rows, id 46, seed 4294967296, a count of
// 1000001. Two timed deals from seed 4294967295 are refused because the second would need a seed
// past the last one. Commands that read a grid get a good one when the fault is in their
// arguments, so the expected message can come only from that fault.
const std::vector<BadInput> kBadInputs = {
    {"NoCommand", {}, "", "no command"},
    {"UnknownCommand", {"shuffle"}, "", "unknown command 'shuffle'"},
    {"UnknownOption",
     {"deal", "--size", "14x6", "--level", "easy", "--seed", "1", "--colour", "red"},
     "",
     "unknown option '--colour'"},
    {"OptionWithoutValue", {"layout", "--size"}, "", "--size needs a value"},
    {"OptionGivenTwice", {"layout", "--size", "14x6", "--size", "18x8"}, "", "given twice"},
    {"SizeNotABoardSize", {"layout", "--size", "15x6"}, "", "'15x6' is not a board size"},
    {"SizeWithTrailingText", {"layout", "--size", "14x6x"}, "", "not a board size"},
    {"SizeWithoutNumbers", {"layout", "--size", "x"}, "", "not a board size"},
    {"LayoutWithoutSize", {"layout"}, "", "missing option --size"},
    {"DealWithoutLevel", {"deal", "--size", "14x6", "--seed", "1"}, "", "missing option --level"},
    {"UnknownLevel",
     {"deal", "--size", "14x6", "--level", "extreme", "--seed", "1"},
     "",
     "'extreme'"},
    {"DealWithoutSeed", {"deal", "--size", "14x6", "--level", "easy"}, "", "missing option --seed"},
    {"NegativeSeed",
     {"deal", "--size", "14x6", "--level", "easy", "--seed", "-1"},
     "",
     "--seed '-1'"},
    {"SeedAboveTheRange",
     {"deal", "--size", "14x6", "--level", "easy", "--seed", "4294967296"},
     "",
     "--seed"},
    {"DealCountZero",
     {"deal", "--size", "14x6", "--level", "easy", "--seed", "1", "--count", "0"},
     "",
     "--count '0'"},
    {"TimeWithoutLevel", {"time", "--size", "14x6", "--seed", "1"}, "", "missing option --level"},
    {"TimeWithoutSeed", {"time", "--size", "14x6", "--level", "easy"}, "", "missing option --seed"},
    {"TimeCountZero",
     {"time", "--size", "14x6", "--level", "easy", "--seed", "1", "--count", "0"},
     "",
     "--count '0'"},
    {"TimeCountAboveTheLimit",
     {"time", "--size", "14x6", "--level", "easy", "--seed", "1", "--count", "1000001"},
     "",
     "--count '1000001'"},
    {"TimeSeedsPastTheLastSeed",
     {"time", "--size", "14x6", "--level", "easy", "--seed", "4294967295", "--count", "2"},
     "",
     "needs seeds beyond 4294967295"},
    {"TimeSizeNotABoardSize",
     {"time", "--size", "15x6", "--level", "easy", "--seed", "1"},
     "",
     "not a board size"},
    {"HintWithAnArgument", {"hint", "extra"}, "2 1\n1 1\n", "takes no arguments"},
    {"EmptyInput", {"hint"}, "", "line 1: expected the grid size"},
    {"SizeLineWithOneNumber", {"hint"}, "3\n", "line 1: expected the grid size"},
    {"GridTooWide", {"hint"}, "31 2\n", "line 1"},
    {"GridTooTall", {"hint"}, "2 17\n", "line 1"},
    {"GridWithoutColumns", {"hint"}, "0 2\n", "line 1"},
    {"RowMissing", {"hint"}, "2 2\n1 1\n", "line 3: expected row 1 of 2, found the end"},
    {"RowTooShort", {"hint"}, "3 1\n1 1\n", "line 2: expected 3 ids, found 2"},
    {"RowTooLong", {"hint"}, "2 1\n1 1 1\n", "line 2: expected 2 ids, found 3"},
    {"IdAboveTheSheet", {"hint"}, "2 2\n1 1\n1 46\n", "line 3, column 1: '46' is not a tile id"},
    {"NegativeId", {"solvable"}, "2 1\n-1 1\n", "line 2, column 0: '-1'"},
    {"IdNotANumber", {"solvable"}, "2 1\n1 x\n", "'x' is not a tile id"},
    {"TextAfterTheRows",
     {"solvable"},
     "2 1\n1 1\n1 1\n",
     "line 3: unexpected text after the 1 rows"},
    {"LineTooLong", {"solvable"}, kLongLine, "line 2 is too long"},
    {"PathWithThreeNumbers", {"path", "0", "0", "1"}, "2 1\n1 1\n", "four numbers"},
    {"PathCoordinateNotANumber",
     {"path", "0", "0", "one", "0"},
     "2 1\n1 1\n",
     "'one' is not a number"},
    {"PathCellOutsideTheGrid",
     {"path", "0", "0", "2", "0"},
     "2 1\n1 1\n",
     "cell (2, 0) is outside the 2x1 grid"},
    {"PathCellInTheRing", {"path", "-1", "0", "1", "0"}, "2 1\n1 1\n", "cell (-1, 0)"},
    {"PathOnAShortRow", {"path", "0", "0", "1", "0"}, "2 1\n1\n", "line 2: expected 2 ids"},
    {"SignatureWithAnArgument", {"signature", "1"}, "", "signature takes no arguments"},
    {"SolveBudgetWithoutValue", {"solve", "--budget"}, "2 1\n1 1\n", "--budget needs a value"},
    {"SolveBudgetZero",
     {"solve", "--budget", "0"},
     "2 1\n1 1\n",
     "--budget '0' is not a number from 1 to"},
    {"SolveUnknownOption",
     {"solve", "--depth", "3"},
     "2 1\n1 1\n",
     "unknown option '--depth' for solve"},
};

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveOneErrorLineStatusTwoAndNoOutput) {
    const BadInput& c = GetParam();
    const Outcome r = run(c.args, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const auto errLines = lines(r.err);
    // This stops the test when there is no line, as the checks below read errLines[0].
    ASSERT_EQ(errLines.size(), 1u) << r.err;
    EXPECT_EQ(errLines[0].rfind("kelvaro-engine: ", 0), 0u) << errLines[0];
    // Only a piece of the message is compared, so the wording around it may change without
    // touching the table.
    EXPECT_NE(errLines[0].find(c.says), std::string::npos) << errLines[0];
}

// Each case runs as a test of its own under its name, so names in the table must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EngineCli, BadInputs, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
