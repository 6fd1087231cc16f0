// EngineTool: asks the project's `kelvaro-engine` about a board the test has recognised.
#pragma once

#include "tests/e2e/boardreader.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

struct Hint {
    QPoint first;
    QPoint second;
    std::vector<QPoint> path; // the joining line's points, first tile to second
};

struct PathAnswer {
    bool ok = false;       // the tool ran and answered in its format
    bool joinable = false; // a line of at most three segments joins the two cells
    std::vector<QPoint> path;
    std::string error;
};

struct HintAnswer {
    bool ok = false;
    std::optional<Hint> hint; // none when no pair can be removed
    std::string error;
};

// Runs the tool found at `program` with the grid on its standard input.
class EngineTool {
public:
    explicit EngineTool(std::string program) : exe(std::move(program)) {}
    HintAnswer hint(const Grid& grid) const;
    PathAnswer path(const Grid& grid, QPoint from, QPoint to) const;

private:
    std::string exe;
};
