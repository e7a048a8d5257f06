// One digit of a number display: an empty sprite holding the digit's picture as its child.
#pragma once

#include "platform/sprites/Sprite.h"

class TivNumber2Single : public platform::Sprite {
public:
    static TivNumber2Single* create(int digit, int spacing, int digitWidth, int digitHeight, int style);
    using platform::Sprite::init;
    bool init(int digit, int spacing, int digitWidth, int digitHeight, int style);

    // Shows digit `d`; a value outside 0..9, or the digit already shown, changes nothing.
    void setNumber(int d);
    int getDigit() const { return digit; }
    platform::Sprite* getDigitSprite() const { return digitSprite; }

    // "number/n%d.png", "number/nn%d.png", "number/nnn%d.png", "number/y%d.png", "number/b%d.png".
    static std::string digitImage(int style, int digit);

private:
    platform::SpriteFrame* pictureOf(int d) const;

    int spacing = 21;
    int digit = 0;
    int digitWidth = 0;
    int digitHeight = 0;
    int style = 1;
    platform::Sprite* digitSprite = nullptr;  // a child, held by the tree
};
