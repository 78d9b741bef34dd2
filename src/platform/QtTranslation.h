// Qt's own texts (standard buttons, file dialogs) and formats in the program's language.
#pragma once

namespace QtTranslation {

// Installs Qt's French texts from Qt's translations folder for the whole program. False when they
// are not installed there: Qt's texts then stay in English.
bool installFrench();

// Dates in French (dd/MM/yyyy) when the session names no language (the bare "C" locale); a user's
// own locale stays as it is.
void useFrenchFormatsWithoutAUserLocale();

} // namespace QtTranslation
