// A non-negative number shown as a row of digit pictures, which can count up to a new value frame
// by frame instead of jumping.
#pragma once

#include "platform/base/Vector.h"
#include "platform/scene/Node.h"
#include "presentation/TivNumber2Single.h"

#include <vector>

class TivNumber2 : public platform::Node {
public:
    static TivNumber2* create(int number, int spacing, int digitWidth, int digitHeight, int style);
    using platform::Node::init;
    bool init(int number, int spacing, int digitWidth, int digitHeight, int style);

    // Shows `n` at once; a negative number shows no digit.
    void setNumber(int n);
    // Heads for `n`, one step a frame: counting goes upward only, a smaller target shows at once.
    void setNumberWithAnimation(int n);
    // The value the display is heading for, not the one on screen.
    int getCurrentNumber() const { return targetNumber; }
    int getShownNumber() const { return shownNumber; }
    const platform::Vector<TivNumber2Single>& getDigits() const { return digits; }

    // The decimal digits, most significant first: empty below 0, [0] for 0.
    static std::vector<int> getIntArray(int n);

private:
    void countStep(float dt);

    int shownNumber = 0;
    platform::Vector<TivNumber2Single> digits;
    int spacing = 21;
    int digitCount = 0;
    int digitWidth = 0;
    int digitHeight = 0;
    int style = 1;
    int targetNumber = 0;
};
