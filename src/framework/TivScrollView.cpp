// Creating the game's scroll view.
#include "framework/TivScrollView.h"

#include "platform/base/Ref.h"

namespace korvanel {

TivScrollView* TivScrollView::create(platform::Size viewSize, platform::Node* container)
{
    return platform::makeAutoreleased<TivScrollView>(viewSize, container);
}

}  // namespace korvanel
