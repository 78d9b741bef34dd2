#include "editions/Editions.h"

#include "foodbase/Cp1252.h"
#include "foodbase/FoodFileReader.h"
#include "foodbase/TextFile.h"
#include "platform/AtomicFile.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>

namespace {

const QString kFoodFileSuffix = u".txt"_qs;
// An edition's name is a file name: far below this.
constexpr qint64 kMaxChoiceBytes = 1024;

Edition imported(const AppFolder& folder, const QString& name)
{
    return {name, folder.filePath(Editions::kFolder + u'/' + name + kFoodFileSuffix),
            u"Table Ciqual importée « %1 », Anses"_qs.arg(name)};
}

QString rememberedName(const AppFolder& folder)
{
    const TextFile::BytesResult file = TextFile::readBytes(folder.filePath(Editions::kChoiceFile), kMaxChoiceBytes);
    if (!file.ok)
        return {};
    const QList<QByteArrayView> lines = TextFile::splitLines(file.bytes, 1);
    return lines.isEmpty() ? QString() : Cp1252::decode(lines.constFirst()).trimmed();
}

std::optional<Edition> availableNamed(const AppFolder& folder, const QString& name)
{
    for (const Edition& edition : Editions::available(folder)) {
        if (edition.name == name)
            return edition;
    }
    return std::nullopt;
}

} // namespace

namespace Editions {

const Edition& ciqual2016()
{
    static const Edition edition{u"Ciqual 2016"_qs, u":/food/Table_Ciqual_2016.txt"_qs, u"Table Ciqual 2016, Anses"_qs};
    return edition;
}

const Edition& ciqual2020()
{
    static const Edition edition{u"Ciqual 2020"_qs, u":/food/Table_Ciqual_2020.txt"_qs,
                                 u"Anses. 2020. Ciqual French food composition table."_qs};
    return edition;
}

QList<Edition> available(const AppFolder& folder)
{
    QStringList names;
    const QDir editions(folder.filePath(kFolder));
    for (const QString& file : editions.entryList({u"*"_qs + kFoodFileSuffix}, QDir::Files)) {
        // The pattern ignores letter case; a name that is a carried edition's would hide it.
        const QString name = file.chopped(kFoodFileSuffix.size());
        if (file.endsWith(kFoodFileSuffix) && name != ciqual2016().name && name != ciqual2020().name)
            names << name;
    }
    // Most users import none: the collator, costly to make, is made only when there is an order to find.
    if (names.size() > 1) {
        QCollator collator{QLocale(QLocale::French, QLocale::France)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(names.begin(), names.end(), collator);
    }
    QList<Edition> result = {ciqual2016(), ciqual2020()};
    for (const QString& name : std::as_const(names))
        result << imported(folder, name);
    return result;
}

Edition inUse(const AppFolder& folder)
{
    return availableNamed(folder, rememberedName(folder)).value_or(ciqual2016());
}

Edition remembered(const AppFolder& folder)
{
    const QString name = rememberedName(folder);
    if (const std::optional<Edition> edition = availableNamed(folder, name))
        return *edition;
    // A name with a folder in it (a choice file edited by hand) names no file of "Editions".
    const bool fileName = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
    return fileName ? imported(folder, name) : ciqual2016();
}

QString choose(const AppFolder& folder, const Edition& edition)
{
    return TextFile::writeAtomically(folder.filePath(kChoiceFile), edition.name + TextFile::kLineEnd.toString());
}

QString basesFolder(const AppFolder& folder)
{
    const Edition edition = inUse(folder);
    return edition == ciqual2016() ? u"Bds"_qs : u"Bds/"_qs + edition.name;
}

QByteArray fileBytes(const Edition& edition, QString* error)
{
    TextFile::BytesResult file = TextFile::readBytes(edition.file, FoodFileReader::kMaxBytes);
    if (error)
        *error = file.ok ? QString() : QDir::toNativeSeparators(edition.file) + u" : "_qs + file.error;
    return file.ok ? std::move(file.bytes) : QByteArray();
}

const FoodTable& completeTable(const AppFolder& folder)
{
    struct ReadTable {
        QDateTime modified;
        qint64 size = 0;
        FoodTable table;
    };
    // An imported edition may be replaced under its name while the program runs: read again then.
    // A map, whose entries stay where they are, so that a table handed out stays valid.
    static std::map<QString, ReadTable> tables;
    const Edition edition = inUse(folder);
    const QFileInfo info(edition.file);
    ReadTable& read = tables[edition.file];
    if (read.table.rowCount() == 0 || read.modified != info.lastModified() || read.size != info.size())
        read = {info.lastModified(), info.size(), FoodFileReader(edition.file).read().value_or(FoodTable())};
    return read.table;
}

} // namespace Editions
