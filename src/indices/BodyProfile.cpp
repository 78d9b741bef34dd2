#include "indices/BodyProfile.h"

namespace {

QStringList wholeNumbers(int first, int last)
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries << QString::number(n);
    return entries;
}

} // namespace

QStringList BodyProfile::heightEntries()
{
    return wholeNumbers(100, 250);
}

QStringList BodyProfile::weightEntries()
{
    return wholeNumbers(30, 300);
}

QStringList BodyProfile::ageEntries()
{
    return wholeNumbers(10, 100);
}

QStringList BodyProfile::sexEntries()
{
    return {u"Femme"_qs, u"Homme"_qs};
}
