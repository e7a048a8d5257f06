// Laying out, changing and counting the digits of a number display.
#include "presentation/TivNumber2.h"

#include <algorithm>
#include <climits>

namespace {
// Keeps a row of digit children in step with a number. setNumber adds or removes digits at the
// right end and then rewrites the rest; init and the counting both go through it.
// setNumberWithAnimation just stores a target and schedules countStep, which raises the shown
// value and unschedules itself when it arrives.
const char* const kCountStep = "TivNumber2.countStep";
constexpr float kCountInterval = 1.0f / 60.0f;
}  // namespace

TivNumber2* TivNumber2::create(int number, int spacing, int digitWidth, int digitHeight, int style)
{
    return platform::makeAutoreleased<TivNumber2>(number, spacing, digitWidth, digitHeight, style);
}

std::vector<int> TivNumber2::getIntArray(int n)
{
    std::vector<int> result;
    if (n < 0) return result;
    if (n == 0) return {0};
    // Digits come off the low end and go in at the front: 120 yields 0, 2, 1 and ends as [1, 2,
    // 0].
    for (; n > 0; n /= 10) result.insert(result.begin(), n % 10);
    return result;
}

bool TivNumber2::init(int number, int spacing_, int digitWidth_, int digitHeight_, int style_)
{
    spacing = spacing_;
    digitWidth = digitWidth_;
    digitHeight = digitHeight_;
    style = style_;
    shownNumber = targetNumber = number;
    // The layout fields must be set by now, because setNumber builds the first digits from them.
    setNumber(number);
    return true;
}

void TivNumber2::setNumber(int n)
{
    targetNumber = shownNumber = n;
    const std::vector<int> digitsOfN = getIntArray(n);
    const int count = static_cast<int>(digitsOfN.size());
    for (int i = digitCount; i < count; ++i) {
        TivNumber2Single* single = TivNumber2Single::create(digitsOfN[i], spacing, digitWidth, digitHeight, style);
        if (!single) break;  // the picture is missing; the texture cache has said which
        single->setAnchorPoint({0, 0});
        single->setPosition(static_cast<float>(i * spacing), 0);
        addChild(single);
        digits.insert(static_cast<std::size_t>(i), single);
        digitCount = static_cast<int>(digits.size());
    }
    while (count < digitCount) {
        removeChild(digits.back(), true);
        digits.erase(digits.size() - 1);
        --digitCount;
    }
    // Smaller than count when a picture was missing. The loop below then covers just the digits
    // that exist, and the next setNumber tries the others again.
    digitCount = static_cast<int>(digits.size());
    for (int j = 0; j < digitCount; ++j)
        digits[static_cast<std::size_t>(j)]->setNumber(digitsOfN[static_cast<std::size_t>(j)]);
}

void TivNumber2::setNumberWithAnimation(int n)
{
    targetNumber = n;
    schedule([this](float dt) { countStep(dt); }, kCountStep, kCountInterval);
}

void TivNumber2::countStep(float dt)
{
    (void)dt;
    if (shownNumber < targetNumber) {
        // setNumber overwrites targetNumber with the value shown, so the target is saved and put
        // back; otherwise the count would end after one step.
        const int target = targetNumber;
        // Counted wide and held at the largest int: gold can reach it, and a wrapped count would
        // turn negative and show no digit at all.
        const long long step = (style == 1 || style == 5) ? 15 : 1;
        shownNumber = static_cast<int>(std::min<long long>(shownNumber + step, INT_MAX));
        setNumber(shownNumber);
        targetNumber = target;
        return;
    }
    // A step of 15 can pass the target: from 100 to 120 the display shows 115, then 130, and lands
    // on 120 here.
    if (targetNumber < shownNumber) {
        setNumber(targetNumber);
        shownNumber = targetNumber;
    }
    unschedule(kCountStep);
}
