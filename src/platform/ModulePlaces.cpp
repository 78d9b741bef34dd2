#include "platform/ModulePlaces.h"

namespace ModulePlaces {

QStringList of(const char* variable, const QString& programFolder, const QString& fileName)
{
    const QString named = qEnvironmentVariable(variable);
    if (!named.isEmpty())
        return {named};
    return {programFolder + u'/' + fileName,
            programFolder + QStringLiteral("/" CALORAMA_MODULES_FROM_BINDIR "/") + fileName};
}

} // namespace ModulePlaces
