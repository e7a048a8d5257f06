// What a scroll view tells its owner: the paged screens follow the strip to move their page dots.
#pragma once

namespace platform {

class ScrollView;

// The view does not retain its delegate; an owner that dies first clears itself with setDelegate(nullptr),
// which the usual owner (the layer holding the view as a child) never needs to do.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset, on each frame of an animated scroll too.
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // The view never zooms; this is here so that owners written for zooming views still compile.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace platform
