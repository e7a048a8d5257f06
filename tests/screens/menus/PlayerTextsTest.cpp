// Every text of the screens' tables (with the turrets' lines) fits its box in the game's font, and a refusal's note stays
// whole on the screen and near the finger wherever the tap lands.
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/RefusalNote.h"

#include "platform/ui/Label.h"
#include "screens/support/MenuFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class PlayerTextsTest : public testsupport::MenuFixture {};

TEST_F(PlayerTextsTest, EveryTextFitsItsBoxInTheGamesFont)
{
    std::vector<texts::PlayerText> lines(texts::allPlayerTexts().begin(), texts::allPlayerTexts().end());
    lines.insert(lines.end(), texts::allTurretLines().begin(), texts::allTurretLines().end());
    for (const texts::PlayerText& line : lines) {
        SCOPED_TRACE(line.text);
        std::string text = line.text;
        for (const char* marker : {"%d", "%s"})
            for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
                text.replace(at, 2, "9999");
        // Wrapped at its box's width, as a panel sets its longer lines: too long a line shows as
        // one line too many.
        platform::Label* label = platform::Label::create(text, texts::kFont, line.fontSize, {line.box.width, 0});
        ASSERT_NE(label, nullptr);
        const platform::Size size = label->getContentSize();
        EXPECT_GT(size.width, 0) << "the font was found and measured";
        EXPECT_LE(size.height, line.box.height) << label->getLines().size() << " lines";
        for (const std::string& word : {text.substr(0, text.find(' ')), text.substr(text.rfind(' ') + 1)}) {
            platform::Label* alone = platform::Label::create(word, texts::kFont, line.fontSize);
            EXPECT_LE(alone->getContentSize().width, line.box.width) << word;
        }
        if (line.id != texts::TextId::COUNT) {
            EXPECT_EQ(texts::playerText(line.id).text, line.text) << "the table is in the order of its ids";
        }
    }
}

TEST_F(PlayerTextsTest, TheScreensLinesAreSetInTheBundledRoundedFace)
{
    // Asked for by its file, the face is found in the asset root, not replaced by the plain one.
    platform::Label* rounded = platform::Label::create("Continue the battle", texts::kFont, 26);
    platform::Label* plain = platform::Label::create("Continue the battle", "Arial", 26);
    EXPECT_NE(rounded->getContentSize().width, plain->getContentSize().width);
}

TEST_F(PlayerTextsTest, MarkersAreFilledInOrder)
{
    EXPECT_EQ(texts::filled(texts::TextId::RESUME_BATTLE, {"2", "14"}), "Continue the battle on map 2-14?");
    EXPECT_EQ(texts::filled(texts::TextId::ABOUT_VERSION, {"0.1.0"}), "Version 0.1.0");
    EXPECT_EQ(texts::filled(texts::TextId::TIP_WAVE, {"%d", "7"}), "Wave %d reached the crop: build near the road's end")
        << "a value is not read again as a marker, and a value too many is left out";
    EXPECT_EQ(texts::filled(texts::TextId::YES, {"1"}), "Yes");
}

TEST_F(PlayerTextsTest, ANoteStaysWholeOnScreenAndWithin80PixelsOfTheTap)
{
    const platform::Vec2 origin{0, 0};
    const platform::Size screen{896, 512};
    const platform::Size note{230, 40};
    const struct {
        platform::Vec2 tap;
        bool above;
    } cases[] = {{{448, 256}, true}, {{5, 5}, true}, {{891, 30}, true}, {{448, 500}, false}, {{2, 509}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tap.x) + "," + std::to_string(c.tap.y));
        const platform::Vec2 at = feedback::notePosition(c.tap, note, origin, screen);
        EXPECT_GE(at.x - note.width / 2, 0);
        EXPECT_LE(at.x + note.width / 2, screen.width);
        EXPECT_GE(at.y - note.height / 2, 0);
        EXPECT_LE(at.y + note.height / 2, screen.height);
        EXPECT_EQ(at.y > c.tap.y, c.above);
        // Near an edge the note cannot stand centred over the finger; its nearest part stays close.
        const float dx = std::max(std::abs(at.x - c.tap.x) - note.width / 2, 0.0f);
        const float dy = std::max(std::abs(at.y - c.tap.y) - note.height / 2, 0.0f);
        EXPECT_LE(std::hypot(dx, dy), 80.0);
        if (c.tap.x > 200 && c.tap.x < 696) {
            EXPECT_LE(std::hypot(at.x - c.tap.x, at.y - c.tap.y), 80.0) << "away from the edges, its centre";
        }
    }
}

}  // namespace
