// The four inputs of the body indices: height, weight, age and sex, kept as the texts of the
// window's lists and read as numbers where a number is needed.
#pragma once

#include "foodbase/TextRules.h"

#include <QString>
#include <QStringList>

struct BodyProfile {
    QString height = u"172"_qs; // whole centimetres
    QString weight = u"85"_qs;  // whole kilograms
    QString age = u"65"_qs;     // whole years
    QString sex = u"Homme"_qs;  // "Femme" or "Homme"

    double heightCm() const { return TextRules::leadingNumber(height); }
    double weightKg() const { return TextRules::leadingNumber(weight); }
    double ageYears() const { return TextRules::leadingNumber(age); }
    bool isWoman() const { return sex == u"Femme"; }
    // 0 for a woman, 1 for any other text.
    int sexCode() const { return isWoman() ? 0 : 1; }

    // The entries the window's lists offer; a profile read from a file must use them.
    static QStringList heightEntries();
    static QStringList weightEntries();
    static QStringList ageEntries();
    static QStringList sexEntries();
};
