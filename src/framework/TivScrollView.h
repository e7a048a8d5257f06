// The scroll view the paged screens show their strips in. Its owners switch its own dragging off
// and move it from their touch handlers, so that a tap and a swipe are told apart in one place.
#pragma once

#include "platform/ui/ScrollView.h"

namespace korvanel {

class TivScrollView : public platform::ScrollView {
public:
    // A view of `viewSize` onto `container`; the strip it can scroll over is the container's
    // content size.
    static TivScrollView* create(platform::Size viewSize, platform::Node* container);
};

}  // namespace korvanel
