// Review pictures: every atlas and strip laid out frame by frame with its name underneath.
#pragma once

#include "AssetSink.h"

#include <string>

namespace assetgen {

// Writes one PNG per atlas or strip into `folder`; false after reporting a write failure.
bool writeContactSheets(const AssetSink& sink, const std::string& folder);

}  // namespace assetgen
