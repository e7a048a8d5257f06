// The application's icon picture, shared by the launcher icons and the web page's install icons.
#pragma once

#include <cairo.h>

namespace assetgen {

// The icon in a 100-unit box: a rounded meadow tile with a margin of 5 units around it.
void drawAppIcon(cairo_t* cr);

}  // namespace assetgen
