// The layer rules of the tree and the scan that holds every include against them. An include counts by
// the file it reaches (looked up as the compiler would: beside the including file, then below src/, tests/
// and each tool's folder), so a relative path or angle brackets do not slip past the rule.
#include "layering/support/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {
namespace {

// The game's layers, lowest first: each may use itself and the layers below it, never one above.
const std::vector<std::string> kLayers = {"platform", "framework", "data", "presentation", "battle", "screens", "app"};

// A tool may use the layers up to `top`; its tests (tests/<tool>) those up to `testsTop`.
struct ToolRule {
    const char* tool;
    const char* top;
    const char* testsTop;
};
const ToolRule kTools[] = {
    // The generator draws what the data layer names; its tests hold its output against what the
    // presentation catalogs ask for.
    {"assetgen", "data", "presentation"},
    {"encipher", "platform", "platform"},
    {"savescramble", "framework", "framework"},
    {"levels", "battle", "battle"},  // the map validator reads maps as the battle does
    {"autoplay", "app", "app"},      // plays through the player's own entries, so sees the whole game
    {"webassets", "platform", "platform"},  // reads and writes pictures as the game does
};

// Test folders that mirror no layer and no tool, with the highest layer each may use ("" for none).
struct TestRule {
    const char* folder;
    const char* top;
};
const TestRule kTestFolders[] = {
    {"support", "platform"},  // helpers every suite may include
    {"fuzz", "app"},          // fuzzers drive the readers of any layer
    {"layering", ""},         // reads the tree as text
};

using Rules = std::map<std::string, std::set<std::string>>;

int layerRank(const std::string& layer)
{
    auto found = std::find(kLayers.begin(), kLayers.end(), layer);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

// src/<layer> and tests/<layer> for every layer up to `top`.
void addLayersUpTo(std::set<std::string>& uses, const std::string& top, bool withTheirTests)
{
    for (int rank = 0; rank <= layerRank(top); ++rank) {
        uses.insert("src/" + kLayers[rank]);
        if (withTheirTests) uses.insert("tests/" + kLayers[rank]);
    }
}

const Rules& rules()
{
    static const Rules table = [] {
        Rules built;
        for (const std::string& layer : kLayers) {
            addLayersUpTo(built["src/" + layer], layer, false);
            std::set<std::string>& tests = built["tests/" + layer];
            addLayersUpTo(tests, layer, true);
            tests.insert("tests/support");
        }
        for (const ToolRule& rule : kTools) {
            const std::string tool = std::string("tools/") + rule.tool;
            addLayersUpTo(built[tool], rule.top, false);
            std::set<std::string>& tests = built[std::string("tests/") + rule.tool];
            addLayersUpTo(tests, rule.testsTop, true);
            tests.insert({tool, "tests/support"});
        }
        for (const TestRule& rule : kTestFolders) {
            std::set<std::string>& uses = built[std::string("tests/") + rule.folder];
            addLayersUpTo(uses, rule.top, true);
            uses.insert("tests/support");
        }
        return built;
    }();
    return table;
}

// "src/platform" of "src/platform/base/Random.cpp"; a file straight below src/ belongs to "src".
std::string areaOf(const fs::path& relative)
{
    auto part = relative.begin();
    if (part == relative.end()) return {};
    std::string area = part->string();
    if (++part == relative.end() || std::next(part) == relative.end()) return area;
    return area + "/" + part->string();
}

std::string layerOfArea(const std::string& area)
{
    for (const char* top : {"src/", "tests/"}) {
        if (area.rfind(top, 0) == 0 && layerRank(area.substr(std::string(top).size())) >= 0) {
            return area.substr(std::string(top).size());
        }
    }
    return {};
}

bool isSourceFile(const fs::path& path)
{
    static const std::set<std::string> extensions = {".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};
    return extensions.count(path.extension().string()) > 0;
}

// The name between the quotes or angle brackets of an #include line, with its delimiters.
std::optional<std::string> includeOf(const std::string& line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    const std::size_t end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(at, end - at + 1);
}

class Tree {
public:
    explicit Tree(const fs::path& root) : root_(root.lexically_normal())
    {
        searchRoots_ = {root_ / "src", root_ / "tests"};
        std::error_code error;
        std::vector<fs::path> tools;
        for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "tools", error)) {
            if (entry.is_directory()) tools.push_back(entry.path());
        }
        std::sort(tools.begin(), tools.end());
        searchRoots_.insert(searchRoots_.end(), tools.begin(), tools.end());
    }

    const fs::path& root() const { return root_; }

    // The file below the root that `include` reaches from `includer`, relative to the root; none for a
    // system or generated header.
    std::optional<fs::path> resolve(const fs::path& includer, const std::string& include) const
    {
        const std::string name = include.substr(1, include.size() - 2);
        std::vector<fs::path> candidates;
        if (include.front() == '"') candidates.push_back((root_ / includer).parent_path() / name);
        for (const fs::path& searchRoot : searchRoots_) candidates.push_back(searchRoot / name);
        for (const fs::path& candidate : candidates) {
            std::error_code error;
            if (!fs::is_regular_file(candidate, error)) continue;
            fs::path relative = candidate.lexically_normal().lexically_relative(root_);
            if (relative.empty() || *relative.begin() == "..") return std::nullopt;
            return relative;
        }
        return std::nullopt;
    }

private:
    fs::path root_;
    std::vector<fs::path> searchRoots_;
};

std::string reasonFor(const std::string& area, const std::string& usedArea)
{
    const std::string layer = layerOfArea(area), usedLayer = layerOfArea(usedArea);
    if (!layer.empty() && !usedLayer.empty() && layerRank(usedLayer) > layerRank(layer)) {
        return usedLayer + " is a layer above " + layer;
    }
    if (area.rfind("src/", 0) == 0 && usedArea.rfind("src/", 0) != 0) return "game code may not use " + usedArea;
    return area + " may not use " + usedArea;
}

std::vector<Violation> check(const Tree& tree, const fs::path& file, std::istream& text)
{
    std::vector<Violation> found;
    const std::string area = areaOf(file);
    const auto rule = rules().find(area);
    if (rule == rules().end()) {
        found.push_back({file.generic_string(), 0, "",
                         area + " is in no layer: give it a rule in tests/layering/support/IncludeLayers.cpp"});
        return found;
    }
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        const std::optional<std::string> include = includeOf(line);
        if (!include) continue;
        const std::optional<fs::path> used = tree.resolve(file, *include);
        if (!used) continue;
        const std::string usedArea = areaOf(*used);
        if (usedArea == area || rule->second.count(usedArea)) continue;
        found.push_back({file.generic_string(), number, *include, reasonFor(area, usedArea)});
    }
    return found;
}

}  // namespace

std::string describe(const Violation& violation)
{
    if (violation.include.empty()) return violation.file + ": " + violation.reason;
    return violation.file + ":" + std::to_string(violation.line) + ": #include " + violation.include + ": " +
           violation.reason;
}

std::vector<Violation> findViolations(const fs::path& root)
{
    const Tree tree(root);
    std::vector<fs::path> files;
    for (const char* top : {"src", "tools", "tests"}) {
        std::error_code error;
        fs::recursive_directory_iterator walk(tree.root() / top, error), end;
        for (; walk != end; walk.increment(error)) {
            const fs::path relative = walk->path().lexically_relative(tree.root());
            if (walk->is_directory() && relative == fs::path("tests/fixtures")) {
                walk.disable_recursion_pending();
            } else if (walk->is_regular_file() && isSourceFile(relative)) {
                files.push_back(relative);
            }
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Violation> found;
    for (const fs::path& file : files) {
        std::ifstream text(tree.root() / file);
        std::vector<Violation> inFile = check(tree, file, text);
        found.insert(found.end(), inFile.begin(), inFile.end());
    }
    return found;
}

std::vector<Violation> findViolationsInText(const fs::path& root, const std::string& file, const std::string& text)
{
    std::istringstream lines(text);
    return check(Tree(root), fs::path(file), lines);
}

}  // namespace layering
