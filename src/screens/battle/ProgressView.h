// A small bar: a picture cut to show a fraction of its width. The battle screen lays one over a
// prop button while the prop cools down.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

class ProgressView : public platform::Node {
public:
    static ProgressView* create();

    // The bar grows rightwards from the left end of a bar centred on the node.
    void setForegroundTexture(const char* file);
    // Call after setForegroundTexture: the width per unit is taken from the foreground.
    void setTotalProgress(float total);
    // Kept within 0 … total.
    void setCurrentProgress(float value);
    void setForegroundTextureRect(const platform::Rect& rect);
    float getCurrentProgress() const { return current; }
    float getTotalProgress() const { return total; }

    platform::Sprite* getForeground() const { return foreground; }

private:
    platform::Sprite* foreground = nullptr;  // a child
    float total = 0;
    float current = 0;
    float scale = 1;
    float foregroundWidth = 0;  // the whole picture's width, before any cut
};
