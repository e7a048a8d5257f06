// A GameGlobal on the built asset root, with a folder of overrides searched first and a writable
// folder of its own. The progression defaults here are scrambled with a test key, not the build's.
#pragma once

#include "support/TempFolder.h"

#include "data/DataFileParser.h"
#include "data/GameGlobal.h"
#include "framework/TivUtility.h"
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport {

class GameGlobalFixture : public ::testing::Test {
protected:
    // Above 127, so that the key is also exercised as an unsigned byte.
    static constexpr char kTestSaveKey = static_cast<char>(201);

    void SetUp() override
    {
        platform::FileUtils& files = platform::FileUtils::getInstance();
        files.clearSearchPaths();
        files.setAssetRoot(overrides.path());
        files.addSearchPath(VANTROBEL_BUILD_DIR "/assets");
        files.setWritablePath(writable.path());
        writeSubjectDefault(newPlayer());
        writeFile(overrides / "data/collectitem.txt",
                  korvanel::TivUtility::simpleEncrypt255(DataFileParser::formatItemCounts(std::vector<int>(20, 0)),
                                                         kTestSaveKey));
    }
    void TearDown() override
    {
        platform::FileUtils& files = platform::FileUtils::getInstance();
        files.clearSearchPaths();
        files.setAssetRoot("");
        files.setWritablePath("");
    }

    // Four themes of 20 maps; the first `open[t-1]` maps of theme t are unlocked.
    static ThemeTable subjectWith(std::vector<int> open, int themes = 4, int maps = 20)
    {
        ThemeTable table;
        open.resize(static_cast<std::size_t>(themes), 0);
        for (int theme = 1; theme <= themes; ++theme) {
            std::vector<int>& states = table[theme];
            for (int map = 1; map <= maps; ++map) states.push_back(map <= open[theme - 1] ? 1 : 0);
        }
        return table;
    }
    static ThemeTable newPlayer() { return subjectWith({1}); }

    void writeSubjectDefault(const ThemeTable& table)
    {
        writeFile(overrides / "data/subject.txt",
                  korvanel::TivUtility::simpleEncrypt255(DataFileParser::formatThemeTable(table), kTestSaveKey));
    }
    void writeSubjectSave(const ThemeTable& table)
    {
        writeFile(writable / "subject.txt",
                  korvanel::TivUtility::simpleEncrypt255(DataFileParser::formatThemeTable(table), kTestSaveKey));
    }
    ThemeTable savedSubject() const
    {
        ThemeTable table;
        std::string error;
        EXPECT_TRUE(DataFileParser::parseThemeTable(
            korvanel::TivUtility::simpleDecrypt255(readFile(writable / "subject.txt"), kTestSaveKey), table, error))
            << error;
        return table;
    }

    std::unique_ptr<GameGlobal> makeGlobal() const { return std::make_unique<GameGlobal>(kTestSaveKey); }

    TempFolder overrides;
    TempFolder writable;
};

}  // namespace testsupport
