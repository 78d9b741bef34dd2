#include "foodbase/FoodFileReader.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/TextFile.h"

#include <QCoreApplication>

namespace {

// The file is split on its bytes, before any decoding: line ends, separators, blanks and NULs are
// the same single bytes in Windows-1252 as in UTF-16, and most fields are numbers, which need none.

bool isOnlyNul(QByteArrayView line)
{
    for (char ch : line) {
        if (ch != '\0')
            return false;
    }
    return true;
}

template <typename Text> bool isOnlyBlanks(Text text)
{
    for (auto ch : text) {
        if (ch != u' ' && ch != u'\t')
            return false;
    }
    return true;
}

// The lines of the file, at most `maxLines` + 1 of them, so that a file of nothing but line ends
// is refused before its lines take any memory.
QList<QByteArrayView> splitIntoLines(QByteArrayView bytes, int maxLines)
{
    QList<QByteArrayView> lines;
    QByteArrayView rest = bytes;
    while (!rest.isEmpty() && lines.size() <= maxLines) {
        const qsizetype lf = rest.indexOf('\n');
        QByteArrayView line = lf < 0 ? rest : rest.first(lf);
        rest = lf < 0 ? QByteArrayView() : rest.sliced(lf + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
    }
    // The copy carried inside the program ends with a NUL after its last line end.
    if (!lines.isEmpty() && isOnlyNul(lines.constLast()))
        lines.removeLast();
    return lines;
}

// How many fields splitFields gives, without building them.
qsizetype fieldCountOf(QByteArrayView line)
{
    qsizetype separators = 0;
    qsizetype lastSeparator = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == ';') {
            ++separators;
            lastSeparator = i;
        }
    }
    const bool blankTail = separators > 0 && isOnlyBlanks(line.sliced(lastSeparator + 1));
    return blankTail ? separators : separators + 1;
}

// Calls `store(column, field)` for the fields splitFields gives, without building their list.
template <typename Text, typename Store> void forEachField(Text line, Store store)
{
    int column = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            store(column++, line.sliced(start, i - start));
            start = i + 1;
        }
    }
    const Text last = line.sliced(start);
    if (column == 0 || !isOnlyBlanks(last))
        store(column, last);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("FoodFileReader", text);
}

} // namespace

QList<QStringView> FoodFileReader::splitFields(QStringView line)
{
    QList<QStringView> fields;
    fields.reserve(ComponentCatalogue::kFieldCount + 1);
    forEachField(line, [&](int, QStringView field) { fields.append(field); });
    return fields;
}

std::optional<FoodTable> FoodFileReader::fail(int line, QString reason)
{
    m_error = {line, std::move(reason)};
    return std::nullopt;
}

std::optional<FoodTable> FoodFileReader::read()
{
    const TextFile::BytesResult file = TextFile::readBytes(m_path, kMaxBytes);
    if (!file.ok)
        return fail(0, file.error);
    return parse(file.bytes);
}

std::optional<FoodTable> FoodFileReader::parse(QByteArrayView bytes)
{
    if (bytes.size() > kMaxBytes)
        return fail(0, TextFile::tooLargeReason(kMaxBytes));
    const QList<QByteArrayView> lines = splitIntoLines(bytes, kMaxRows);
    if (lines.isEmpty())
        return fail(0, tr("le fichier est vide"));
    if (lines.size() > kMaxRows)
        return fail(kMaxRows + 1, tr("plus de %1 lignes : ce n'est pas une base d'aliments").arg(kMaxRows));

    // Every line is checked before the table is sized, so that its memory follows the file's.
    const qsizetype fieldCount = fieldCountOf(lines.constFirst());
    if (fieldCount < kIdentityFieldCount || fieldCount > ComponentCatalogue::kFieldCount) {
        return fail(1, tr("%1 champs dans l'en-tête au lieu de %2 à %3")
                           .arg(fieldCount)
                           .arg(kIdentityFieldCount)
                           .arg(ComponentCatalogue::kFieldCount));
    }
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const qsizetype count = fieldCountOf(lines[row]);
        if (count < kIdentityFieldCount || count > fieldCount)
            return fail(int(row) + 1, tr("%1 champs au lieu de %2").arg(count).arg(fieldCount));
    }

    const int rowCount = int(lines.size());
    FoodTable table(rowCount, int(fieldCount));
    for (int row = 0; row < rowCount; ++row) {
        forEachField(lines[row], [&](int column, QByteArrayView field) { table.storeReadField(row, column, field); });
        if (m_progress)
            m_progress(row, rowCount);
    }
    return table;
}
