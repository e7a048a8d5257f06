// A digit picture from its style's image set.
#include "presentation/TivNumber2Single.h"

#include "data/GameGlobal.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/TextureCache.h"
#include "presentation/GameTextureKey.h"

#include <cstdio>

using platform::Rect;

// Shows one digit as a child sprite whose picture file depends on style and digit. Both init and
// setNumber get the picture from pictureOf, which loads the texture through the cache and frames
// it at the digit's size; setNumber then swaps the frame on the child that init made.
TivNumber2Single* TivNumber2Single::create(int digit, int spacing, int digitWidth, int digitHeight, int style)
{
    return platform::makeAutoreleased<TivNumber2Single>(digit, spacing, digitWidth, digitHeight, style);
}

std::string TivNumber2Single::digitImage(int style, int digit)
{
    static const char* const patterns[] = {"number/n%d.png", "number/nn%d.png", "number/nnn%d.png", "number/y%d.png",
                                           "number/b%d.png"};
    // An unknown style falls back to 1, which keeps the index below within the five patterns.
    // Style 4 with digit 7 gives "number/y7.png".
    if (style < 1 || style > 5) style = 1;
    char name[32];
    std::snprintf(name, sizeof name, patterns[style - 1], digit);
    return name;
}

bool TivNumber2Single::init(int digit_, int spacing_, int digitWidth_, int digitHeight_, int style_)
{
    if (!Sprite::init()) return false;
    // The key has to be in place before pictureOf loads a texture.
    presentation::applyGameTextureKey();
    spacing = spacing_;
    digit = digit_;
    digitWidth = digitWidth_;
    digitHeight = digitHeight_;
    style = style_;
    // pictureOf reads style, digitWidth and digitHeight, so these are assigned first.
    platform::SpriteFrame* picture = pictureOf(digit);
    if (!picture) return false;
    digitSprite = platform::Sprite::createWithSpriteFrame(picture);
    if (!digitSprite) return false;
    digitSprite->setAnchorPoint({0, 0});
    digitSprite->setPosition(0, 0);
    addChild(digitSprite);
    return true;
}

platform::SpriteFrame* TivNumber2Single::pictureOf(int d) const
{
    platform::Texture* texture =
        platform::TextureCache::getInstance()->addImage(GameGlobal::crossPlatformString(digitImage(style, d)));
    if (!texture) return nullptr;
    return platform::SpriteFrame::create(texture,
                                         Rect(0, 0, static_cast<float>(digitWidth), static_cast<float>(digitHeight)));
}

void TivNumber2Single::setNumber(int d)
{
    if (d < 0 || d > 9 || d == digit) return;
    platform::SpriteFrame* picture = pictureOf(d);
    // Leaving before the assignment keeps getDigit in agreement with the picture still on screen.
    if (!picture) return;
    digit = d;
    digitSprite->setSpriteFrame(picture);
}
