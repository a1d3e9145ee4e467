/*
 * Scales draws from Qt's global generator to whole ranges; Between draws through the virtual Next,
 * so an override steers both.
 */
#include "platform/RandomSource.h"

#include <QRandomGenerator>
#include <cmath>

double RandomSource::Next() {
    return QRandomGenerator::global()->generateDouble();
}

int RandomSource::Between(int low, int high) {
    if (high <= low)
        return low;
    const double r = Next();
    int v = low + int(std::floor(r * double(high - low + 1)));
    return v > high ? high : v;
}
