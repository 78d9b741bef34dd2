// Names of the food bases the program shows.
#pragma once

#include <QString>

namespace BaseNames {

inline const QString kFullTable = u"Table Ciqual Sélectionnée (Base de Données Intégrale)"_qs;

} // namespace BaseNames
