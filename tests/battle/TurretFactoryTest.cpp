// The kinds' one table and one factory: every kind builds its own class from its own row; an unknown
// kind is refused in one place with one line naming it, never answered with another kind's row.
#include "battle/support/TurretFixture.h"

#include "battle/turrets/TurretConstants.h"
#include "battle/turrets/TurretFactory.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class TurretFactoryTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle();
    }
};

TEST_F(TurretFactoryTest, EveryKindIsBuiltFromItsOwnRowWithoutAWord)
{
    std::set<const TurretConstants*> rows;
    platform::LogCapture log;
    for (int type = 0; type < kTurretTypeCount; ++type) {
        const TurretConstants* row = turretConstants(type);
        ASSERT_NE(row, nullptr) << type;
        rows.insert(row);
        TurretBase* turret = createTurret(type);
        ASSERT_NE(turret, nullptr) << kTurretTypeNames[type];
        EXPECT_EQ(turret->getTurretType(), type);
        // Off the map again as a sale takes it, its actions stopped.
        map->addChild(turret);
        turret->removeUpgradableIcon();
        turret->removeFromParent();
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kTurretTypeCount));
    EXPECT_EQ(turretConstants(TURRET_PLANE)->mapZOrder, 33);
    EXPECT_EQ(turretConstants(TURRET_SNOWBALL)->slowSlot, 2);
    EXPECT_EQ(log.lineCount(), 0) << log.text();
}

TEST_F(TurretFactoryTest, AnUnknownKindIsRefusedWithOneLineNamingIt)
{
    for (int type : {-1, kTurretTypeCount, 1000}) {
        EXPECT_EQ(turretConstants(type), nullptr) << type;
        platform::LogCapture log;
        EXPECT_EQ(createTurret(type), nullptr) << type;
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        EXPECT_NE(log.text().find("turret kind " + std::to_string(type) + " "), std::string::npos) << log.text();
    }
}

}  // namespace
