// The bar's picture and its cut.
#include "screens/battle/ProgressView.h"

#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "screens/menus/MenuKit.h"

#include <algorithm>

using namespace platform;

// Shows a fraction by narrowing the texture rectangle of a left-anchored sprite, so the picture is
// cut and not squeezed. The picture is set first, then the total, then the current value, since
// each step works from what the one before stored.
ProgressView* ProgressView::create() { return makeAutoreleased<ProgressView>(); }

void ProgressView::setForegroundTexture(const char* file)
{
    if (foreground) removeChild(foreground);
    foreground = menus::fileSprite(file);
    foreground->setAnchorPoint({0, 0.5f});
    foregroundWidth = foreground->getContentSize().width;
    foreground->setPosition(-foregroundWidth * 0.5f, 0);
    addChild(foreground);
}

void ProgressView::setTotalProgress(float value)
{
    if (!foreground || value <= 0) return;
    // A picture 60 wide with a total of 20 gives a scale of 3, so a current value of 5 shows 15.
    scale = foregroundWidth / value;
    total = value;
}

void ProgressView::setCurrentProgress(float value)
{
    if (!foreground) return;
    current = std::clamp(value, 0.0f, total);
    const Rect rect = foreground->getTextureRect();
    setForegroundTextureRect(Rect(rect.origin.x, rect.origin.y, current * scale, foreground->getContentSize().height));
}

void ProgressView::setForegroundTextureRect(const Rect& rect)
{
    if (foreground) foreground->setTextureRect(rect);
}
