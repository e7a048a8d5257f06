// Measuring a board's parts and shrinking them into the visible area.
#include "screens/menus/FitOnScreen.h"

#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

using namespace platform;

namespace menus {

Rect unite(const Rect& a, const Rect& b)
{
    if (a.size.width <= 0 && a.size.height <= 0) return b;
    if (b.size.width <= 0 && b.size.height <= 0) return a;
    const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
    return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

namespace {

bool draws(const Node* node)
{
    return dynamic_cast<const Sprite*>(node) || dynamic_cast<const Label*>(node) ||
           dynamic_cast<const LayerColor*>(node) || dynamic_cast<const ScrollView*>(node);
}

// Adds what `node` and its children draw, `toSpace` taking `node`'s space to the measured one.
void addBounds(const Node* node, const AffineTransform& toSpace, Rect& bounds)
{
    if (!node->isVisible()) return;
    const Size size = node->getContentSize();
    if (draws(node) && size.width > 0 && size.height > 0)
        bounds = unite(bounds, toSpace.applyToRect(Rect({0, 0}, size)));
    // A scroll view shows only its window of the pages.
    if (dynamic_cast<const ScrollView*>(node)) return;
    for (const Node* child : node->getChildren())
        addBounds(child, toSpace.concat(child->getNodeToParentTransform()), bounds);
}

}  // namespace

Rect visibleArea()
{
    const Director* director = Director::getInstance();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

Rect drawnBounds(const Node* node)
{
    Rect bounds;
    for (const Node* child : node->getChildren()) addBounds(child, child->getNodeToParentTransform(), bounds);
    return bounds;
}

void fitInto(Node* holder, const Rect& box, const Rect& area)
{
    holder->setScale(1);
    holder->setPosition(0, 0);
    const bool inside = box.getMinX() >= area.getMinX() && box.getMaxX() <= area.getMaxX() &&
                        box.getMinY() >= area.getMinY() && box.getMaxY() <= area.getMaxY();
    if (inside || box.size.width <= 0 || box.size.height <= 0) return;
    const float room = 2 * kScreenMargin;
    const float scale =
        std::min({1.0f, (area.size.width - room) / box.size.width, (area.size.height - room) / box.size.height});
    // About the box's middle; then the least move that brings each side in.
    const Vec2 middle{box.getMidX(), box.getMidY()};
    const float halfWidth = box.size.width * scale / 2, halfHeight = box.size.height * scale / 2;
    auto shift = [](float low, float high, float areaLow, float areaHigh) {
        if (low < areaLow) return areaLow - low;
        if (high > areaHigh) return areaHigh - high;
        return 0.0f;
    };
    const Vec2 move{shift(middle.x - halfWidth, middle.x + halfWidth, area.getMinX() + kScreenMargin,
                          area.getMaxX() - kScreenMargin),
                    shift(middle.y - halfHeight, middle.y + halfHeight, area.getMinY() + kScreenMargin,
                          area.getMaxY() - kScreenMargin)};
    holder->setScale(scale);
    // The holder draws its parts at position + scale * p: the middle stays put, then moves.
    holder->setPosition(middle - middle * scale + move);
}

void fitOnScreen(Node* holder) { fitInto(holder, drawnBounds(holder), visibleArea()); }

}  // namespace menus
