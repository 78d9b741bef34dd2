#include "diets/DietFiles.h"

#include "diets/DietRules.h"
#include "foodbase/BaseNames.h"
#include "foodbase/FoodFileWriter.h"
#include "foodbase/FoodTable.h"
#include "platform/EmbeddedFiles.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

const QString kSheetSuffix = u".mht"_qs;

QString describeFailure(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + u" : "_qs + reason;
}

} // namespace

namespace DietFiles {

QString sheetPath(const AppFolder& folder, const QString& entry)
{
    return folder.filePath(u"Nbrs/"_qs + entry + kSheetSuffix);
}

QString basePath(const AppFolder& folder, const QString& entry)
{
    return folder.filePath(u"Bds/"_qs + entry + u".txt"_qs);
}

QStringList selectorEntries(const AppFolder& folder)
{
    const QDir sheets(folder.filePath(u"Nbrs"_qs));
    QStringList names = sheets.entryList({u"*"_qs + kSheetSuffix}, QDir::Files);
    // The order a French reader expects: "Dé-Sodé" before "Diabétique", letter case ignored.
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    QStringList entries;
    for (const QString& name : names) {
        // The pattern ignores letter case; the entry is the name less its last four characters.
        if (!name.endsWith(kSheetSuffix))
            continue;
        const QString entry = name.chopped(kSheetSuffix.size());
        if (entry != BaseNames::kRestrictionBase)
            entries << entry;
    }
    if (QFileInfo::exists(sheetPath(folder, BaseNames::kRestrictionBase)) &&
        QFileInfo::exists(basePath(folder, BaseNames::kRestrictionBase)))
        entries << BaseNames::kRestrictionBase;
    return entries;
}

FoodTable restrictedTable(const FoodTable& complete, const DietType& type)
{
    QList<int> rows;
    for (int row = 1; row < complete.rowCount(); ++row) {
        if (DietRules::meetsAll(complete, row, type.limits))
            rows << row;
    }
    FoodTable result(int(rows.size()) + 1, complete.fieldCount());
    for (int column = 0; column < complete.fieldCount(); ++column)
        result.setCell(0, column, complete.cell(0, column));
    for (int i = 0; i < rows.size(); ++i) {
        for (int column = 0; column < complete.fieldCount(); ++column)
            result.setCell(i + 1, column, complete.cell(rows[i], column));
    }
    return result;
}

WriteReport writeMissingShippedFiles(const AppFolder& folder, const FoodTable& complete)
{
    WriteReport report;
    auto note = [&report](const QString& path, const QString& error) {
        if (error.isEmpty())
            ++report.written;
        else
            report.errors << describeFailure(path, error);
    };
    for (const DietType& type : DietRules::shippedTypes()) {
        const QString sheet = sheetPath(folder, type.name);
        if (!QFileInfo::exists(sheet))
            note(sheet, EmbeddedFiles::extract(type.sheetResource, sheet));

        // The user's restriction base is the user's to write.
        if (type.name == BaseNames::kRestrictionBase)
            continue;
        const QString base = basePath(folder, type.name);
        if (QFileInfo::exists(base))
            continue;
        if (type.limits.isEmpty())
            note(base, EmbeddedFiles::extract(EmbeddedFiles::kFoodTable, base));
        else
            note(base, FoodFileWriter::write(base, restrictedTable(complete, type)));
    }
    return report;
}

QString copyOverWorkingFoodFile(const AppFolder& folder, const QString& base)
{
    QFile source(base);
    if (!source.open(QIODevice::ReadOnly))
        return describeFailure(base, source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return describeFailure(base, source.errorString());

    const QString target = folder.workingFoodFile();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return describeFailure(target, file.errorString());
    return {};
}

} // namespace DietFiles
