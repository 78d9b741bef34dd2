// Qt's own texts (standard buttons, file dialogs) in the program's language.
#pragma once

namespace QtTranslation {

// Installs Qt's French texts from Qt's translations folder for the whole program. False when they
// are not installed there: Qt's texts then stay in English.
bool installFrench();

} // namespace QtTranslation
