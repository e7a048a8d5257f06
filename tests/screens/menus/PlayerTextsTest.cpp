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
        if (const auto number = text.find("%d"); number != std::string::npos) text.replace(number, 2, "9999");
        platform::Label* label = platform::Label::create(text, texts::kFont, line.fontSize);
        ASSERT_NE(label, nullptr);
        const platform::Size size = label->getContentSize();
        EXPECT_GT(size.width, 0) << "the font was found and measured";
        EXPECT_LE(size.width, line.box.width);
        EXPECT_LE(size.height, line.box.height);
        if (line.id != texts::TextId::COUNT) {
            EXPECT_EQ(texts::playerText(line.id).text, line.text) << "the table is in the order of its ids";
        }
    }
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
