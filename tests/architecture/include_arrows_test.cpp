// The layers of docs/ARCHITECTURE.md held against the tree: every #include and every linked
// kelvaro_* target of the product folders must be an arrow the document's table allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The document, the folder walks and the CMakeLists.txt look-ups all start from this root, and the
// paths in failure messages are given relative to it.
const fs::path kRoot = KELVARO_SOURCE_DIR;

// One row of the table: a folder, the target it builds (empty for none), the folders it may
// include, and whether it may include Qt.
struct Layer {
    // Relative to the root and without a closing slash, since layerOf expects the '/' right behind
    // it. A nested folder such as tools/art is one name.
    std::string folder;
    std::string target;
    // Names as they stand in the folder column of other rows. A folder need not list itself: the
    // checks accept a row's own folder before they look here.
    std::set<std::string> mayInclude;
    bool qt = false;
};

// A file that cannot be opened gives an empty string, not an error. For the document that means an
// empty table, which SetUp reports.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Backticks go together with the blanks, so a name written as code and the same name written
// plainly come out equal.
std::string trim(std::string s) {
    const auto isJunk = [](char c) { return c == ' ' || c == '`' || c == '\t'; };
    while (!s.empty() && isJunk(s.front()))
        s.erase(s.begin());
    while (!s.empty() && isJunk(s.back()))
        s.pop_back();
    return s;
}

// Empty parts between separators are kept, so cells hold their column numbers, but nothing follows
// a closing separator: "a|b|" gives two parts. An empty string gives none.
std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(trim(part));
    return parts;
}

// The rows between the table's markers; empty when the markers are missing.
std::vector<Layer> parseTable(const std::string& doc) {
    std::vector<Layer> layers;
    const auto begin = doc.find("<!-- arrows:begin -->");
    const auto end = doc.find("<!-- arrows:end -->");
    // With the markers in the wrong order, end - begin would wrap round to a huge length and
    // substr would take the rest of the document as the table.
    if (begin == std::string::npos || end == std::string::npos || end < begin) return layers;
    std::istringstream rows(doc.substr(begin, end - begin));
    std::string line;
    while (std::getline(rows, line)) {
        if (line.rfind("| `", 0) != 0) continue; // the marker, the header and the rule under it
        // The leading bar is cut off first, or cells[0] would be the empty text before it and
        // every column would shift by one.
        auto cells = splitOn(line.substr(1), '|');
        if (cells.size() < 4) continue;
        Layer layer;
        layer.folder = cells[0];
        // A row with a dash builds no target; the empty string keeps it out of the map of targets
        // in the link test.
        layer.target = cells[1] == "—" ? "" : cells[1];
        // Trimming the whole cell has already taken its last backtick: "engine, `platform`"
        // arrives without it, and this second split trims the one left before platform. An empty
        // cell gives no names, so the folder may include only itself.
        for (const auto& name : splitOn(cells[2], ','))
            if (!name.empty()) layer.mayInclude.insert(name);
        // Only the exact word allows Qt; a misspelt cell counts as no and so forbids it.
        layer.qt = cells[3] == "yes";
        layers.push_back(layer);
    }
    return layers;
}

class IncludeArrows : public ::testing::Test {
protected:
    void SetUp() override {
        layers = parseTable(readFile(kRoot / "docs" / "ARCHITECTURE.md"));
        // The fatal check keeps the test body from running on an empty table, where a loop over
        // the rows would check nothing and pass.
        ASSERT_FALSE(layers.empty()) << "docs/ARCHITECTURE.md has no table of arrows";
    }

    // The row whose folder is the longest prefix of a path relative to the root.
    const Layer* layerOf(const std::string& relative) const {
        // The '/' test keeps a row "view" from claiming "viewer/a.h", and the size test before it
        // keeps that index inside the path. With rows tools and tools/art, "tools/art/a.cpp" fits
        // both and the longer wins. The result is null when no row fits; otherwise it points into
        // layers, and callers compare it by address.
        const Layer* best = nullptr;
        for (const auto& layer : layers) {
            const auto& f = layer.folder;
            if (relative.size() > f.size() && relative.compare(0, f.size(), f) == 0 &&
                relative[f.size()] == '/' && (!best || f.size() > best->folder.size()))
                best = &layer;
        }
        return best;
    }

    // Filled in SetUp and left alone afterwards: the tests hold pointers to its elements, which a
    // change to the vector could invalidate.
    std::vector<Layer> layers;
};

bool isSource(const fs::path& p) {
    // extension() gives only the last suffix, so a template such as "version.h.in" counts through
    // its ".in".
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".in";
}

// Every top-level folder that holds C++ sources, and every folder under tools/.
std::vector<std::string> sourceFolders() {
    std::vector<std::string> folders;
    for (const auto& top : fs::directory_iterator(kRoot)) {
        const auto name = top.path().filename().string();
        // These folders need no row of their own, and skipping them here also saves walking
        // through them.
        if (!top.is_directory() || name.front() == '.' || name == "build" || name == "tests")
            continue;
        const auto holdsSources = [](const fs::path& dir) {
            for (const auto& e : fs::recursive_directory_iterator(dir))
                if (e.is_regular_file() && isSource(e.path())) return true;
            return false;
        };
        // tools/ is never listed itself; each subfolder with sources is, as "tools/art", and so
        // needs its own row.
        if (name == "tools") {
            for (const auto& sub : fs::directory_iterator(top.path()))
                if (sub.is_directory() && holdsSources(sub.path()))
                    folders.push_back("tools/" + sub.path().filename().string());
        } else if (holdsSources(top.path())) {
            folders.push_back(name);
        }
    }
    // A directory iterator promises no order; sorting makes failures come out in the same order on
    // every run.
    std::sort(folders.begin(), folders.end());
    return folders;
}

TEST_F(IncludeArrows, EveryFolderWithSourcesHasARowAndEveryRowAFolder) {
    std::set<std::string> rows;
    for (const auto& layer : layers)
        rows.insert(layer.folder);
    for (const auto& folder : sourceFolders())
        EXPECT_TRUE(rows.count(folder)) << folder << "/ has sources but no row in the table";
    // The other direction: a row left behind after its folder was removed or renamed is named
    // here.
    for (const auto& row : rows)
        EXPECT_TRUE(fs::is_directory(kRoot / row))
            << "the table names " << row << "/, which does not exist";
}

TEST_F(IncludeArrows, EveryIncludeIsAnArrowTheTableAllows) {
    // Group 1 is the opening bracket or quote, group 2 the path. The anchor leaves out a directive
    // behind "//", while blanks around the '#' are accepted.
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int checked = 0;
    for (const auto& layer : layers) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / layer.folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const auto file = fs::relative(entry.path(), kRoot).string();
            // Rows are compared by address, so a file below two nested rows is checked once, under
            // the deeper one's rules.
            if (layerOf(file) != &layer) continue; // belongs to a deeper row
            std::istringstream lines(readFile(entry.path()));
            std::string line;
            int number = 0;
            while (std::getline(lines, line)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                ++checked;
                const auto where = file + ":" + std::to_string(number) + ": " + m[2].str();
                const std::string target = m[2];
                // Angle brackets are checked for Qt alone; standard and other library headers pass
                // without a row.
                if (m[1] == "<") {
                    // "QString" is caught by its second capital, while "QtWidgets/QLabel" has a
                    // small t there and is caught by the "Qt" prefix below. The cast is needed
                    // because isupper is undefined for negative char values.
                    const bool qtHeader = target.size() > 1 && target[0] == 'Q' &&
                                          std::isupper(static_cast<unsigned char>(target[1]));
                    EXPECT_TRUE(layer.qt || !(qtHeader || target.rfind("Qt", 0) == 0))
                        << where << ": a Qt header in a folder that must build without Qt";
                    continue;
                }
                if (target.find('/') == std::string::npos)
                    continue; // the folder's own header, beside the source
                EXPECT_EQ(target.find(".."), std::string::npos)
                    << where << ": include headers by folder, not by a relative path";
                // A quoted path is taken as relative to the root: "codes/options.h" belongs to the
                // row codes, whichever folder includes it.
                const Layer* to = layerOf(target);
                EXPECT_TRUE(target.rfind("tests/", 0) != 0)
                    << where << ": nothing outside tests/ may use the tests' helpers";
                // The arrow check below dereferences the row, so an unknown folder has to leave
                // the loop here.
                if (!to) {
                    ADD_FAILURE() << where << ": a folder the table does not know";
                    continue;
                }
                EXPECT_TRUE(to == &layer || layer.mayInclude.count(to->folder))
                    << where << ": " << layer.folder << " -> " << to->folder
                    << " is not an allowed arrow";
            }
        }
    }
    // Every matched directive counts, those in angle brackets too, so a walk that reads next to
    // nothing cannot pass for lack of failures.
    EXPECT_GT(checked, 100) << "the walk found almost no includes: is the root right?";
}

TEST_F(IncludeArrows, EveryLinkedTargetIsOfAnAllowedFolder) {
    // Rows without a target stay out, or they would all share the empty key.
    std::map<std::string, const Layer*> byTarget;
    for (const auto& layer : layers)
        if (!layer.target.empty()) byTarget[layer.target] = &layer;
    // The class also matches line breaks, so a call spread over several lines is one match, up to
    // its first closing parenthesis.
    const std::regex link(R"(target_link_libraries\s*\(([^)]*)\))");
    // Picks out the project's targets and passes over keywords and outside libraries. The target
    // being linked is matched as well, but it is allowed as the row's own.
    const std::regex name(R"(\bkelvaro_[A-Za-z0-9_]+\b)");
    for (const auto& layer : layers) {
        const auto cmake = kRoot / layer.folder / "CMakeLists.txt";
        if (!fs::exists(cmake)) continue;
        const auto text = readFile(cmake);
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            // A named copy, because the inner iterator keeps referring to this string while it
            // runs. The default-made end serves both loops.
            const std::string args = (*it)[1];
            for (std::sregex_iterator n(args.begin(), args.end(), name); n != end; ++n) {
                const auto found = byTarget.find(n->str());
                if (found == byTarget.end()) {
                    // A target of this folder's own (an executable's library, a resource
                    // object) is fine; one of another folder must be in the table.
                    continue;
                }
                const Layer* to = found->second;
                EXPECT_TRUE(to == &layer || layer.mayInclude.count(to->folder))
                    << layer.folder << "/CMakeLists.txt links " << n->str() << " of " << to->folder
                    << "/, which the table does not allow";
            }
        }
    }
}

// The checker itself, on a made-up table: an arrow it must refuse and one it must take.
TEST(IncludeArrowsTable, ReadsFoldersTargetsArrowsAndQt) {
    // Covers a bare name beside one in backticks, a dash for the target, empty include cells, and
    // a well-formed row behind the end marker that must not be read.
    const auto layers = parseTable("text\n<!-- arrows:begin -->\n"
                                   "| folder | target | may include | Qt |\n|---|---|---|---|\n"
                                   "| `engine` | `kelvaro_engine` | | no |\n"
                                   "| `view` | `kelvaro_view` | engine, `platform` | yes |\n"
                                   "| `tools/art` | — | | yes |\n"
                                   "<!-- arrows:end -->\n| `ignored` | x | y | yes |\n");
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].folder, "engine");
    EXPECT_TRUE(layers[0].mayInclude.empty());
    EXPECT_FALSE(layers[0].qt);
    EXPECT_EQ(layers[1].target, "kelvaro_view");
    EXPECT_EQ(layers[1].mayInclude, (std::set<std::string>{"engine", "platform"}));
    EXPECT_TRUE(layers[1].qt);
    EXPECT_EQ(layers[2].folder, "tools/art");
    EXPECT_EQ(layers[2].target, "");
    // The text holds a row, but without markers nothing may be taken from it.
    EXPECT_TRUE(parseTable("no markers | `a` | | | no |").empty());
}

} // namespace
