#include "indices/BodyFatIndex.h"

#include "foodbase/TextRules.h"

using TextRules::formatWithPattern;
using TextRules::leadingNumber;
using TextRules::numberText;

namespace {

// The share of fat taken as normal in the breakdown, for both sexes.
constexpr double kReferenceFatPercent = 20;

double deurenberg(double bodyMassIndex, double age, int sexCode)
{
    if (age < 16)
        return 1.51 * bodyMassIndex - 0.70 * age - 3.6 * sexCode + 1.4;
    return 1.20 * bodyMassIndex + 0.23 * age - 10.8 * sexCode - 5.4;
}

QString fatClassOf(double roundedIndex, int sexCode)
{
    const double normalFrom = sexCode == 0 ? 25 : 15;
    const double normalTo = sexCode == 0 ? 30 : 20;
    if (roundedIndex < normalFrom)
        return u"Trop Maigre"_qs;
    if (roundedIndex <= normalTo)
        return u"Pourcentage Normal"_qs;
    return u"Trop de Graisse"_qs;
}

const QString kChartTail = u";yAxisName=;numberPrefix=;numberSuffix=kgs;shownames=1;showvalues=1;showpercentvalues=0;"
                           "showpercentintooltip=0;decimals=2;labelDisplay=Rotate;slantLabels=1"_qs;

} // namespace

BodyFatIndex computeBodyFatIndex(const BodyProfile& profile)
{
    BodyFatIndex result;
    result.bodyMass = computeBodyMassIndex(profile);
    result.sexCode = profile.sexCode();
    result.imgValue = deurenberg(result.bodyMass.rounded, profile.ageYears(), result.sexCode);
    result.imgText = formatWithPattern(result.imgValue, u"##.#0");
    result.fatClass = fatClassOf(leadingNumber(result.imgText), result.sexCode);

    // The total and the ideal weight are summed from the texts the chart shows.
    const double weight = profile.weightKg();
    const QString normal = numberText(weight * kReferenceFatPercent / 100);
    const double excessValue = (result.imgValue - kReferenceFatPercent) * weight / 100;
    const QString excess = numberText(excessValue);
    const QString fatFree = numberText(weight - (excessValue + leadingNumber(normal)));
    const QString total = numberText(leadingNumber(normal) + leadingNumber(excess) + leadingNumber(fatFree));
    const QString ideal = numberText(leadingNumber(total) - leadingNumber(excess));
    result.excessFat = excess;

    const QString excessLabel = leadingNumber(excess) < 0 ? u"Manque de Graisse"_qs : u"Graisse en Trop"_qs;
    result.chart.table = {
        {u"Total Maigre plus Graisses"_qs, total}, {u"Graisse Normale"_qs, normal},      {excessLabel, excess},
        {u"Poids Hors Graisse"_qs, fatFree},       {u"Poids Ideal Theorique"_qs, ideal},
    };
    result.chart.params = u"caption=Votre Indice Corporel est de "_qs + bodyMassCaption(result.bodyMass) +
                          u";subcaption=Voici le Détail de votre Indice de Masse Grasse (IMG = "_qs +
                          formatWithPattern(result.imgValue, u"###.#0") + u" %) "_qs + result.fatClass + kChartTail;
    result.chart.widthTwips = 9615;
    return result;
}
