#include "foodbase/ComponentCatalogue.h"

#include "foodbase/ColumnMap.h"

#include <array>

namespace ComponentCatalogue {

namespace {

struct Component {
    const char16_t* name;
    const char16_t* unit;
    double maximum;
};

// The maxima are fixed proposals for the condition search, not the table's largest values.
constexpr std::array<Component, kComponentCount> kComponents = {{
    {u"Acides organiques (g/100g)", u"g", 9.4},
    {u"AG 10:0, caprique (g/100g)", u"g", 13.4},
    {u"AG 12:0, laurique (g/100g)", u"g", 29.3},
    {u"AG 14:0, myristique (g/100g)", u"g", 22.8},
    {u"AG 16:0, palmitique (g/100g)", u"g", 43.5},
    {u"AG 18:0, stéarique (g/100g)", u"g", 33.2},
    {u"AG 18:1 9c (n-9), oléique (g/100g)", u"g", 72.7},
    {u"AG 18:2 9c,12c (n-6), linoléique (g/100g)", u"g", 64},
    {u"AG 18:3 c9,c12,c15 (n-3), alpha-linolénique (g/100g)", u"g", 53.3},
    {u"AG 20:4 5c,8c,11c,14c (n-6), arachidonique (g/100g)", u"g", 0.83},
    {u"AG 20:5 5c,8c,11c,14c,17c (n-3) EPA (g/100g)", u"g", 13},
    {u"AG 22:6 4c,7c,10c,13c,16c,19c (n-3) DHA (g/100g)", u"g", 18.2},
    {u"AG 4:0, butyrique (g/100g)", u"g", 3.11},
    {u"AG 6:0, caproïque (g/100g)", u"g", 2.6},
    {u"AG 8:0, caprylique (g/100g)", u"g", 5.01},
    {u"AG monoinsaturés (g/100g)", u"g", 75.4},
    {u"AG polyinsaturés (g/100g)", u"g", 69.6},
    {u"AG saturés (g/100g)", u"g", 61.9},
    {u"Alcool (g/100g)", u"g", 94.3},
    {u"Amidon (g/100g)", u"g", 87},
    {u"Beta-Carotène (µg/100g)", u"µg", 5270000},
    {u"Calcium (mg/100g)", u"mg", 89.6},
    {u"Cendres (g/100g)", u"g", 99.7},
    {u"Chlorure (mg/100g)", u"mg", 60800},
    {u"Cholestérol (mg/100g)", u"mg", 3100},
    {u"Cuivre (mg/100g)", u"mg", 20.1},
    {u"Eau (g/100g)", u"g", 99.9},
    {u"Energie, N x facteur Jones, avec fibres (kcal/100g)", u"kcal", 99.7},
    {u"Energie, N x facteur Jones, avec fibres (kJ/100g)", u"kJ", 3700},
    {u"Energie, Règlement UE N° 1169/2011 (kcal/100g)", u"kcal", 900},
    {u"Energie, Règlement UE N° 1169/2011 (kJ/100g)", u"kJ", 3700},
    {u"Fer (mg/100g)", u"mg", 234},
    {u"Fibres alimentaires (g/100g)", u"g", 79},
    {u"Glucides (g/100g)", u"g", 99.8},
    {u"Iode (µg/100g)", u"µg", 494000},
    {u"Lipides (g/100g)", u"g", 99.9},
    {u"Magnésium (mg/100g)", u"mg", 2780},
    {u"Manganèse (mg/100g)", u"mg", 104},
    {u"Phosphore (mg/100g)", u"mg", 7240},
    {u"Polyols totaux (g/100g)", u"g", 97.7},
    {u"Potassium (mg/100g)", u"mg", 71.4},
    {u"Protéines (g/100g)", u"g", 86.9},
    {u"Protéines brutes, N x 6.25 (g/100g)", u"g", 86.9},
    {u"Rétinol (µg/100g)", u"µg", 30000},
    {u"Sel chlorure de sodium (g/100g)", u"g", 97.8},
    {u"Sélénium (µg/100g)", u"µg", 94.7},
    {u"Sodium (mg/100g)", u"mg", 39100},
    {u"Sucres (g/100g)", u"g", 99.7},
    {u"Vitamine B1 ou Thiamine (mg/100g)", u"mg", 11.6},
    {u"Vitamine B12 (µg/100g)", u"µg", 95.8},
    {u"Vitamine B2 ou Riboflavine (mg/100g)", u"mg", 4.31},
    {u"Vitamine B3 ou PP ou Niacine (mg/100g)", u"mg", 40.2},
    {u"Vitamine B5 ou Acide pantothénique (mg/100g)", u"mg", 21.9},
    {u"Vitamine B6 (mg/100g)", u"mg", 5.61},
    {u"Vitamine B9 ou Folates totaux (µg/100g)", u"µg", 2340},
    {u"Vitamine C (mg/100g)", u"mg", 359},
    {u"Vitamine D (µg/100g)", u"µg", 250},
    {u"Vitamine E (mg/100g)", u"mg", 63.9},
    {u"Vitamine K1 (µg/100g)", u"µg", 1710},
    {u"Vitamine K2 (µg/100g)", u"µg", 369},
    {u"Zinc (mg/100g)", u"mg", 45},
}};

bool isComponent(int k)
{
    return k >= 1 && k <= kComponentCount;
}

} // namespace

QString componentName(int k)
{
    return isComponent(k) ? QString::fromUtf16(kComponents[k - 1].name) : QString();
}

QString componentUnit(int k)
{
    return isComponent(k) ? QString::fromUtf16(kComponents[k - 1].unit) : QString();
}

double componentMaximum(int k)
{
    return isComponent(k) ? kComponents[k - 1].maximum : 0;
}

const QStringList& fieldNames()
{
    static const QStringList names = [] {
        QStringList list = {u"ORIGGPCD"_qs, u"ORIGGPFR"_qs, u"ORIGFDCD"_qs, u"ORIGFDNM"_qs};
        for (int k = 1; k <= kComponentCount; ++k)
            list << componentName(k);
        return list;
    }();
    return names;
}

QString componentCaption(const QString& headerName, int k)
{
    return ColumnMap::caption(headerName, k);
}

} // namespace ComponentCatalogue
