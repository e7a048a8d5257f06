// The browser build's asset root, made from the desktop's: pictures in their lighter forms, the
// sounds at the web bit rates, and every file whose bytes another file already has listed in
// the shared-files list instead of stored again (the page links it to the first one at start-up).
// The desktop's launcher icons, the site's install icons and the generator's manifest stay out.
#pragma once

#include "PictureDifference.h"

#include "platform/textures/TextureCipher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace webassets {

struct WebRootOptions {
    std::string desktopRoot;
    std::string webSounds;  // files here stand in for those of the same name; may be empty
    std::string webRoot;
    platform::TextureKey key;
    QualityLimits limits;
    int threads = 1;
};

struct WebRootReport {
    int files = 0;
    int pictures = 0;
    int picturesPaletted = 0;
    int soundsReplaced = 0;
    int sharedFiles = 0;
    std::uint64_t desktopBytes = 0;
    std::uint64_t webBytes = 0;         // stored in the web root, the shared copies not counted
    std::vector<std::string> problems;  // one line each: a file that could not be read or written
    // A line for each picture: its name, "palette" or "kept", the palette form's largest channel
    // error and PSNR, and the bytes before and after.
    std::vector<std::string> pictureLines;
};

// Writes only the files whose bytes changed and removes what the desktop root no longer has.
WebRootReport writeWebRoot(const WebRootOptions& options);

}  // namespace webassets
