// Shared set-up of the catalog tests.
#include "presentation/support/PresentationFixture.h"
#include "support/TempFolder.h"

#include "platform/files/FileUtils.h"

#include <unistd.h>
#include <filesystem>

namespace testsupport {

std::string scratchFolder()
{
    return testsupport::processTempFolder("presentation");
}

void usePresentationAssets()
{
    // Only the data defaults and the digit pictures come from the built asset root, so that the
    // generated atlases cannot stand in for the fixture's deliberately incomplete ones.
    namespace fs = std::filesystem;
    const fs::path built = fs::path(VANTROBEL_BUILD_DIR) / "assets";
    const fs::path borrowed = fs::path(scratchFolder()) / "borrowed-assets";
    for (const char* folder : {"data", "number"}) {
        fs::create_directories(borrowed / folder);
        std::error_code ignored;  // a missing folder shows up in the tests that need it
        fs::copy(built / folder, borrowed / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ignored);
    }
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(std::string(VANTROBEL_FIXTURES) + "/presentation");
    files.clearSearchPaths();
    files.addSearchPath(borrowed.string());
    files.setWritablePath((fs::path(scratchFolder()) / "writable").string());
}

}  // namespace testsupport
