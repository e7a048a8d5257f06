// A test with its own writable folder, so that the platform store and the scrambled store start
// empty, and with everything shared put back afterwards.
#pragma once

#include "support/TempFolder.h"

#include "framework/TivAudioManager.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include <gtest/gtest.h>

namespace testsupport {

class StoreFixture : public ::testing::Test {
protected:
    static constexpr char kTestStoreKey = 42;

    void SetUp() override
    {
        platform::FileUtils::getInstance().setWritablePath(folder.path());
        platform::UserDefault::resetInstance();
        korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    }
    void TearDown() override
    {
        korvanel::TivAudioManager::purgeSharedManager();
        korvanel::TivUserDefaultManager::purgeSharedManager();
        platform::AutoreleasePool::shared().drain();
        platform::UserDefault::resetInstance();
        platform::FileUtils::getInstance().setWritablePath("");
    }

    static korvanel::TivUserDefaultManager& manager()
    {
        return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    }
    static platform::UserDefault& rawStore() { return platform::UserDefault::getInstance(); }

    TempFolder folder;
};

}  // namespace testsupport
