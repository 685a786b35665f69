/*
 * Draws a random index into the wheel's list of slots.
 */
#include "screens/wheel/DataLuckyWheel.h"

#include "engine/math/Random.h"

int DataLuckyWheel::GetIdLuckyWheel() const {
    return Random::Range(0, static_cast<int>(ListDataRewrds.size()));
}
