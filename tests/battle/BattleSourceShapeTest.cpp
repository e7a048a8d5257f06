// The shape of the battle's source: the units take what bullets and turrets give them and never ask
// which turret kind hit them, no file of the battle or its screens reaches, through others, back to
// itself, and the battle screen's dialogs and top bar know it only through their host's face.
#include "data/TurretType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the source tree as plain text, so that breaking a rule about its structure fails a test
// even while everything still compiles. One path blanks each unit's comments and literals and
// searches the rest for turret kinds; the other turns quoted includes into a graph of files and
// walks it depth first. The helpers keep no state between calls. Small hand-made inputs check the
// kind search and both graph searches, because on the real tree a search that finds nothing looks
// just like success.
const fs::path kSource = fs::path(VANTROBEL_SOURCE_DIR) / "src";

std::string readFile(const fs::path& path)
{
    // A file that cannot be opened gives an empty text and no error, so a caller that depends on
    // the content has to check for it.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code with its comments and its string and character literals blanked out.
std::string codeOnly(const std::string& text)
{
    // Characters are overwritten, not removed: the length stays the same and words on either side
    // of a comment do not run together into a new identifier.
    std::string code = text;
    enum { Code, LineComment, BlockComment, String, Char } state = Code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // The zero stands in for the character after the last one, so the look-ahead stays inside
        // the text.
        const char c = code[i], next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = LineComment;
            else if (c == '/' && next == '*')
                state = BlockComment;
            else if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            else
                continue;
            // Reached only when one of the four openings was seen, and blanks its first character;
            // ordinary code has already gone on to the next character.
            code[i] = ' ';
            break;
        case LineComment:
            if (c == '\n')
                state = Code;
            else
                code[i] = ' ';
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                // Both closing characters go at once and the slash is skipped, or it would be read
                // as code and could seem to open another comment.
                code[i] = code[i + 1] = ' ';
                ++i;
                state = Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case String:
        case Char:
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal early and let its remaining text pass for code.
            if (c == '\\') {
                code[i] = ' ';
                if (i + 1 < code.size()) code[++i] = ' ';
            } else {
                if (c == (state == String ? '"' : '\'')) state = Code;
                code[i] = ' ';
            }
            break;
        }
    }
    return code;
}

std::string lowered(std::string text)
{
    // The parameter is unsigned because tolower is undefined for a negative char other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<fs::path> sourcesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes failures appear in the same order on
    // each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Every use of a turret kind in the code of `text`: an enumerator of the kinds (levels aside) or an
// identifier built on a kind's name ("kTagSkullStop", "BulletToxic").
std::set<std::string> turretKindsIn(const std::string& text)
{
    std::set<std::string> found;
    const std::string code = codeOnly(text);
    // The look-ahead leaves out the levels: TURRET_LV3 is skipped while TURRET_TOXIC is taken.
    static const std::regex enumerator(R"(\bTURRET_(?!LV\d)[A-Z_]+\b)");
    for (std::sregex_iterator it(code.begin(), code.end(), enumerator), end; it != end; ++it) found.insert(it->str());
    static const std::regex identifier(R"([A-Za-z_][A-Za-z0-9_]*)");
    // This pass also meets the enumerators found above; the set keeps one entry for each spelling,
    // so TURRET_TOXIC still counts once.
    for (std::sregex_iterator it(code.begin(), code.end(), identifier), end; it != end; ++it) {
        const std::string word = lowered(it->str());
        for (const char* name : kTurretTypeNames) {
            // Underscores aside, so that EFFECT_FIRE_GOURD_HIT counts as "fireGourd".
            std::string plain = word;
            plain.erase(std::remove(plain.begin(), plain.end(), '_'), plain.end());
            // A name matches anywhere inside the identifier, so a kind's name within a longer word
            // is reported too. The original spelling is stored, which lets the failure message be
            // searched for in the source.
            if (plain.find(lowered(name)) != std::string::npos) found.insert(it->str());
        }
    }
    return found;
}

TEST(BattleSourceShapeTest, TheUnitsNameNoTurretKind)
{
    for (const fs::path& file : sourcesBelow(kSource / "battle" / "units")) {
        const std::set<std::string> kinds = turretKindsIn(readFile(file));
        std::string listed;
        for (const std::string& kind : kinds) listed += " " + kind;
        EXPECT_TRUE(kinds.empty()) << fs::relative(file, kSource).string() << " reads turret kinds:" << listed;
    }
}

TEST(BattleSourceShapeTest, TheKindCheckSeesEnumeratorsAndNamesButNotCommentsOrObstacleNames)
{
    struct Case {
        const char* text;
        std::size_t kinds;
    };
    // The first three cases cover an enumerator, a camel-case name and a name split by
    // underscores. The last three must give nothing: levels and general turret types, comments,
    // and string literals.
    const Case cases[] = {
        {"if (type == TURRET_TOXIC) return;", 1},
        {"static constexpr int kTagSkullStop = 1;", 1},
        {"EffectType e = EFFECT_FIRE_GOURD_HIT;", 1},
        {"TurretLevel level = TURRET_LV3; TurretType t; kTurretTypeCount;", 0},
        {"// a toxic hit\n/* TURRET_SKULL */ int x;", 0},
        {R"(const char* name = "skull"; const char* other = "plane";)", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(turretKindsIn(c.text).size(), c.kinds) << c.text;
}

using IncludeGraph = std::map<std::string, std::vector<std::string>>;

// The headers and sources of the battle and the screens by the files of those two they include
// (paths below src/).
IncludeGraph battleAndScreensIncludeGraph()
{
    IncludeGraph graph;
    // The delimiter "re" is needed because the pattern itself holds a bracket followed by a quote,
    // which would end a plain raw string. Includes in angle brackets do not match.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files = sourcesBelow(kSource / "battle");
    for (const fs::path& file : sourcesBelow(kSource / "screens")) files.push_back(file);
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, kSource).generic_string();
        // Indexing creates the entry even for a file that includes nothing, so each scanned file
        // can be looked up in the graph.
        std::vector<std::string>& uses = graph[name];
        std::istringstream lines(readFile(file));
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            // The including file's own folder is tried before src, and the first path that exists
            // wins, even when it lies outside the two folders and is then left out.
            for (const fs::path& candidate : {file.parent_path() / match[1].str(), kSource / match[1].str()}) {
                if (!fs::exists(candidate)) continue;
                // Resolving dots and links gives one file one name; otherwise a path through ".."
                // would miss its key and hide a cycle.
                const std::string used =
                    fs::relative(fs::canonical(candidate), fs::canonical(kSource)).generic_string();
                if (used.rfind("battle/", 0) == 0 || used.rfind("screens/", 0) == 0) uses.push_back(used);
                break;
            }
        }
    }
    return graph;
}

// A cycle of the graph as its files in order, or nothing.
std::vector<std::string> findCycle(const IncludeGraph& graph)
{
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        const auto uses = graph.find(file);
        if (uses != graph.end())
            for (const std::string& used : uses->second) {
                // A file still on the path closes a loop, which runs from its place on the path to
                // the end, with the file repeated. A finished file met again is no loop, only a
                // second way to it.
                if (state[used] == 1) {
                    cycle.assign(std::find(path.begin(), path.end(), used), path.end());
                    cycle.push_back(used);
                    return true;
                }
                if (state[used] == 0 && visit(used)) return true;
            }
        path.pop_back();
        state[file] = 2;
        return false;
    };
    // Each unseen file starts a walk, since a cycle need not be reachable from the first one.
    for (const auto& [file, uses] : graph)
        if (state[file] == 0 && visit(file)) return cycle;
    return {};
}

// The path by which `from` reaches `to` through its includes, or nothing.
std::vector<std::string> includePath(const IncludeGraph& graph, const std::string& from, const std::string& to)
{
    std::set<std::string> seen;
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& file) {
        // Files stay marked after a dead end, so each is entered once and the search ends even on
        // a graph with cycles. The path returned is the first one found, not necessarily the
        // shortest.
        if (!seen.insert(file).second) return false;
        path.push_back(file);
        if (file == to) return true;
        const auto uses = graph.find(file);
        if (uses != graph.end())
            for (const std::string& used : uses->second)
                if (visit(used)) return true;
        path.pop_back();
        return false;
    };
    return visit(from) ? path : std::vector<std::string>{};
}

std::string shownPath(const std::vector<std::string>& files)
{
    std::string shown;
    for (const std::string& file : files) shown += (shown.empty() ? "" : " -> ") + file;
    return shown;
}

TEST(BattleSourceShapeTest, TheBattleAndScreensIncludeGraphHasNoCycle)
{
    const auto graph = battleAndScreensIncludeGraph();
    // These three checks come first because an empty or edgeless graph has no cycle and would
    // pass.
    ASSERT_GT(graph.size(), 100u) << "the battle's files were not found below " << kSource;
    ASSERT_FALSE(graph.at("battle/units/Enemy.h").empty()) << "the includes were not read";
    ASSERT_FALSE(graph.at("screens/battle/LayerGamePlay.h").empty()) << "the screens' includes were not read";
    const std::vector<std::string> cycle = findCycle(graph);
    EXPECT_TRUE(cycle.empty()) << shownPath(cycle);
}

// The battle screen includes its dialogs and its bar; were they to include it back, each change of
// the screen would reach them and theirs the screen.
TEST(BattleSourceShapeTest, TheDialogsAndTheTopBarDoNotIncludeTheBattleScreen)
{
    const auto graph = battleAndScreensIncludeGraph();
    for (const char* part : {"LayerCountdown", "LayerGameFailed", "LayerGamePaused", "LayerGameWin", "LayerTopMenu"})
        for (const char* extension : {".h", ".cpp"}) {
            const std::string file = std::string("screens/battle/") + part + extension;
            // A misspelt or renamed file would have no edges, and its empty path would look like a
            // pass.
            ASSERT_TRUE(graph.count(file)) << file << " was not found";
            const std::vector<std::string> path = includePath(graph, file, "screens/battle/LayerGamePlay.h");
            EXPECT_TRUE(path.empty()) << shownPath(path);
        }
}

TEST(BattleSourceShapeTest, ThePathSearchFollowsIncludesThroughOthers)
{
    // The edge from d.h to a.cpp makes the second expectation one of direction: d.h reaches a.cpp,
    // but not the other way round.
    const IncludeGraph graph = {{"a.cpp", {"b.h"}}, {"b.h", {"c.h"}}, {"c.h", {}}, {"d.h", {"a.cpp"}}};
    EXPECT_EQ(includePath(graph, "a.cpp", "c.h"), (std::vector<std::string>{"a.cpp", "b.h", "c.h"}));
    EXPECT_TRUE(includePath(graph, "a.cpp", "d.h").empty());
}

TEST(BattleSourceShapeTest, TheCycleSearchFindsALoopOfThree)
{
    // The walk goes a.h, b.h, c.h and meets a.h while it is still on the path, so all three are
    // listed and a.h closes the list; d.h is never entered.
    const IncludeGraph looped = {
        {"a.h", {"b.h"}}, {"b.h", {"c.h", "d.h"}}, {"c.h", {"a.h"}}, {"d.h", {}}};
    EXPECT_EQ(findCycle(looped), (std::vector<std::string>{"a.h", "b.h", "c.h", "a.h"}));
    // Here d.h is reached twice, through b.h and through c.h, but is finished by the second time.
    const IncludeGraph diamond = {
        {"a.h", {"b.h", "c.h"}}, {"b.h", {"d.h"}}, {"c.h", {"d.h"}}, {"d.h", {}}};
    EXPECT_TRUE(findCycle(diamond).empty());
}

}  // namespace
