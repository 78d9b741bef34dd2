// The body-fat index by Deurenberg's equations, its class by sex, the split of the weight into
// normal fat, excess fat and fat-free weight, and the five-bar chart.
#pragma once

#include "indices/BodyMassIndex.h"

struct BodyFatIndex {
    BodyMassIndex bodyMass; // computed first; the caption repeats it
    int sexCode = 1;
    double imgValue = 0; // percent, unrounded
    QString imgText;     // two decimals; the class test reads this back
    QString fatClass;
    QString excessFat; // kilograms as written in the chart, negative when below the reference
    Chart chart;
};

BodyFatIndex computeBodyFatIndex(const BodyProfile& profile);

inline const QString kBodyFatTitle =
    u"Calculs Théoriques d'Indice de Masse Grasse selon la 1ère Formule de Deurenberg Paul..."_qs;
