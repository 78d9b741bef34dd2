// The folder of the executable and everything the program keeps below it.
#pragma once

#include <QString>
#include <QStringList>

class AppFolder {
public:
    explicit AppFolder(QString path);

    const QString& path() const { return m_path; }
    // `relative` is a file or folder name below the folder, e.g. "Menus/Repas.men".
    QString filePath(const QString& relative) const;

    QString workingFoodFile() const { return filePath(u"Table_Ciqual_2016.txt"_qs); }
    QString manifestFile() const { return filePath(u"Calorama.EXE.manifest"_qs); }

    // The data folders, in the order start-up creates them.
    static const QStringList& dataFolders();

    // Creates every data folder that is missing; a file of the same name counts as present.
    // Returns the name of the first folder that could not be created, or an empty string.
    QString createMissingDataFolders() const;

private:
    QString m_path;
};
