#include "platform/AppFolder.h"

#include <QDir>
#include <QFileInfo>

AppFolder::AppFolder(QString path)
    : m_path(QDir::fromNativeSeparators(std::move(path)))
{
    while (m_path.size() > 1 && m_path.endsWith(u'/'))
        m_path.chop(1);
}

QString AppFolder::filePath(const QString& relative) const
{
    return m_path + u'/' + relative;
}

const QStringList& AppFolder::dataFolders()
{
    static const QStringList folders = {u"Menus"_qs, u"DepE"_qs, u"Cmcs"_qs, u"Nbrs"_qs, u"Vds"_qs,
                                        u"Bds"_qs,   u"Maj"_qs,  u"Pars"_qs, u"Imgs"_qs};
    return folders;
}

QString AppFolder::createMissingDataFolders() const
{
    const QDir root(m_path);
    for (const QString& folder : dataFolders()) {
        if (QFileInfo::exists(filePath(folder)))
            continue;
        if (!root.mkdir(folder))
            return folder;
    }
    return {};
}
