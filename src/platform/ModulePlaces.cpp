#include "platform/ModulePlaces.h"

#include <QLibrary>

namespace ModulePlaces {

QStringList of(const char* variable, const QString& programFolder, const QString& fileName)
{
    const QString named = qEnvironmentVariable(variable);
    if (!named.isEmpty())
        return {named};
    return {programFolder + u'/' + fileName,
            programFolder + QStringLiteral("/" CALORAMA_MODULES_FROM_BINDIR "/") + fileName};
}

Entry resolve(const QStringList& places, const char* symbol)
{
    Entry entry;
    for (const QString& place : places) {
        QLibrary module(place);
        entry.function = module.resolve(symbol);
        if (entry.function)
            return entry;
        entry.problems << module.errorString();
    }
    return entry;
}

} // namespace ModulePlaces
