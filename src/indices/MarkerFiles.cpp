#include "indices/MarkerFiles.h"

#include "platform/Clock.h"
#include "foodbase/TextFile.h"

#include <QDir>

namespace {

QString extensionOf(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::ParameterFile:
        return u".dem"_qs;
    case MarkerKind::EnergyList:
        return u".dep"_qs;
    case MarkerKind::Goal:
        break;
    }
    return u".cho"_qs;
}

QStringList markersOf(const QString& folder, MarkerKind kind)
{
    return QDir(folder).entryList({u"*"_qs + extensionOf(kind)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

MarkerFiles::MarkerFiles(QString folder, Clock& clock)
    : m_folder(std::move(folder))
    , m_clock(clock)
{}

void MarkerFiles::write(MarkerKind kind, const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
        return;
    QDir folder(m_folder);
    for (const QString& marker : markersOf(m_folder, kind))
        folder.remove(marker);
    m_clock.waitSeconds(1);
    // A folder that cannot be written loses the marker without a message: it is only a reminder.
    TextFile::writeAtomically(folder.filePath(name + extensionOf(kind)), {});
}

std::optional<QString> MarkerFiles::first(MarkerKind kind) const
{
    const QStringList markers = markersOf(m_folder, kind);
    if (markers.isEmpty())
        return std::nullopt;
    return markers.first().chopped(4);
}
