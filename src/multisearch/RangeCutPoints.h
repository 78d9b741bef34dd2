// The cut points of a component's five search ranges, derived from the component's maximum: its
// lower, middle and upper third and its lower and upper half.
#pragma once

#include <QString>

struct RangeCutPoints {
    QString v1;      // end of the lower third
    QString v2;      // end of the middle third
    QString half;    // the half point H
    QString maximum; // M written plainly, "900" or "9.4"

    // Small maxima (below 3) get two decimals; larger ones whole numbers.
    static RangeCutPoints of(double maximum);

    // "de (=> low) à (<= high)" for range 1 to 5; empty for any other number.
    QString rangeText(int range) const;
};
