// Points the game's files at a small test asset root (with the built data defaults behind it) and
// a scratch writable folder, once per test program.
#pragma once

#include <string>

namespace testsupport {

// The fixture folder tests/fixtures/presentation, searched first.
void usePresentationAssets();
std::string scratchFolder();

}  // namespace testsupport
