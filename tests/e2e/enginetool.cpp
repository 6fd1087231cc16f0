// EngineTool: the grid goes in as "W H" and H rows of ids, the answers come back as text.
#include "tests/e2e/enginetool.h"

#include "tests/e2e/childprocess.h"

#include <sstream>

namespace {

// Cells go out row by row, left to right, with a newline closing the size line and each row: a 2 x
// 1 grid holding 5 and 7 becomes the lines "2 1" and "5 7".
std::string gridText(const Grid& grid) {
    std::ostringstream s;
    s << grid.width << ' ' << grid.height << '\n';
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            s << grid.at(x, y) << (x + 1 < grid.width ? ' ' : '\n');
    return s.str();
}

// Four path points as eight numbers; the points after the end of the line hold x = -2.
bool readPath(std::istream& in, std::vector<QPoint>& path) {
    path.clear();
    // Four pairs must be present even for a short line, so the padding is read and dropped; "1 1 1
    // 3 -2 -2 -2 -2" leaves two points.
    for (int k = 0; k < 4; ++k) {
        int x = 0, y = 0;
        if (!(in >> x >> y)) return false;
        if (x != -2) path.emplace_back(x, y);
    }
    return path.size() >= 2;
}

} // namespace

HintAnswer EngineTool::hint(const Grid& grid) const {
    HintAnswer answer;
    const RunResult r = runProgram({exe, "hint"}, {}, gridText(grid));
    if (r.status != 0) {
        answer.error = "kelvaro-engine hint failed: " + r.err;
        return answer;
    }
    std::istringstream out(r.out);
    std::string first;
    out >> first;
    // "none" is a proper answer: ok is true while hint stays empty, so callers must test the two
    // separately.
    if (first == "none") {
        answer.ok = true;
        return answer;
    }
    Hint h;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The first stream has already consumed the first word, which here is x1, so the numbers are
    // read from a fresh stream over the same text.
    std::istringstream rest(r.out);
    if (!(rest >> x1 >> y1 >> x2 >> y2) || !readPath(rest, h.path)) {
        answer.error = "kelvaro-engine hint: unexpected answer: " + r.out;
        return answer;
    }
    h.first = QPoint(x1, y1);
    h.second = QPoint(x2, y2);
    answer.ok = true;
    answer.hint = h;
    return answer;
}

PathAnswer EngineTool::path(const Grid& grid, QPoint from, QPoint to) const {
    PathAnswer answer;
    const RunResult r = runProgram({exe, "path", std::to_string(from.x()), std::to_string(from.y()),
                                    std::to_string(to.x()), std::to_string(to.y())},
                                   {}, gridText(grid));
    std::istringstream out(r.out);
    std::string word;
    out >> word;
    if (r.status != 0 || (word != "yes" && word != "no")) {
        answer.error = "kelvaro-engine path failed: " + r.err + r.out;
        return answer;
    }
    answer.joinable = word == "yes";
    // "no" needs no path after it, but "yes" must be followed by a readable one. A bad path leaves
    // joinable true, so look at ok first.
    answer.ok = !answer.joinable || readPath(out, answer.path);
    if (!answer.ok) answer.error = "kelvaro-engine path: unexpected answer: " + r.out;
    return answer;
}
