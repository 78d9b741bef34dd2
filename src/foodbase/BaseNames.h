// Names of the food bases the program shows.
#pragma once

#include <QString>

namespace BaseNames {

inline const QString kFullTable = u"Table Ciqual Sélectionnée (Base de Données Intégrale)"_qs;
// The base the user keeps from a condition search.
inline const QString kRestrictionBase = u"Nouvelle Base de Restrictions"_qs;

} // namespace BaseNames
