/*
 * Keeps the tap combo and its decay: a tap raises the count and makes it the peak, and update
 * lowers the count once taps have stopped for long enough.
 */
#include "models/combat/Comboer.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr int MIN_COMBO = 3;
constexpr double DECAY_DELAY_MS = 280'000;
constexpr double DECAY_PER_SECOND = 0.05;

}  // namespace

void Comboer::update(double now) {
    // With no tap on record the last tap time is infinite, so the difference is minus infinity and
    // nothing decays.
    if (!(now - _prevClickTime > DECAY_DELAY_MS)) return;
    // The loss is taken from the peak, not from the last count, so the frame rate does not matter:
    // a peak of 100 stands at 50 ten seconds after the delay.
    const double seconds = (now - _prevClickTime - DECAY_DELAY_MS) / 1000;
    // After a long absence this lies far below the range of an int.
    const double decayed = std::trunc(_peak - _peak * seconds * DECAY_PER_SECOND);
    if (decayed > MIN_COMBO)
        _clickCombo = static_cast<int>(decayed);
    else
        reset();
}

void Comboer::incrementClick(double now) {
    _prevClickTime = now;
    // A tap during the decay makes the lowered count the new peak, so 50 goes on as 51.
    _peak = ++_clickCombo;
}

void Comboer::setClickCombo(int combo) {
    _prevClickTime = serverTime();
    _peak = _clickCombo = combo;
}

void Comboer::reset() {
    _peak = _clickCombo = 0;
    _prevClickTime = NEVER;
}

bool Comboer::isClickComboing() const {
    return _clickCombo >= MIN_COMBO && _user.ancients->comboClickPercent().gtN(0);
}

BigNumber Comboer::getDpsBonus() const {
    return _user.ancients->comboClickPercent().multiplyN(_clickCombo).multiplyN(0.01);
}

}  // namespace ostrevan
