#include "foodbase/FoodFileReader.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/Cp1252.h"
#include "foodbase/TextFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <vector>

namespace {

bool isOnlyNul(QStringView line)
{
    for (QChar ch : line) {
        if (ch != QChar(0))
            return false;
    }
    return true;
}

bool isOnlyBlanks(QStringView text)
{
    for (QChar ch : text) {
        if (ch != u' ' && ch != u'\t')
            return false;
    }
    return true;
}

// The lines of the text, at most `maxLines` + 1 of them, so that a file of nothing but line ends
// is refused before its lines take any memory.
QList<QStringView> splitIntoLines(const QString& text, int maxLines)
{
    QList<QStringView> lines;
    QStringView rest(text);
    while (!rest.isEmpty() && lines.size() <= maxLines) {
        const qsizetype lf = rest.indexOf(u'\n');
        QStringView line = lf < 0 ? rest : rest.left(lf);
        rest = lf < 0 ? QStringView() : rest.mid(lf + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
    }
    // The copy carried inside the program ends with a NUL after its last line end.
    if (!lines.isEmpty() && isOnlyNul(lines.constLast()))
        lines.removeLast();
    return lines;
}

// How many fields splitFields gives, without building them.
qsizetype fieldCountOf(QStringView line)
{
    qsizetype separators = 0;
    qsizetype lastSeparator = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            ++separators;
            lastSeparator = i;
        }
    }
    const bool blankTail = separators > 0 && isOnlyBlanks(line.mid(lastSeparator + 1));
    return blankTail ? separators : separators + 1;
}

// The complete table holds 161,000 component cells but only about 33,000 distinct (column, text)
// pairs: each is converted once and its cells share one text. A small open-addressing table with
// a cheap hash of the few characters a cell holds costs less than the allocations it spares.
class StoredComponents {
public:
    // A base repeats most of its values: room for half its cells keeps the table small for a small
    // base; a large one shares the first 32,768 texts it meets.
    explicit StoredComponents(qsizetype cellCount)
        : m_entries(std::bit_ceil(std::size_t(std::clamp<qsizetype>(cellCount / 2, 16, 1 << 16))))
    {}

    const QString& of(QStringView field, int column)
    {
        const std::size_t mask = m_entries.size() - 1;
        std::size_t hash = (std::size_t(column) * 0x9E3779B97F4A7C15ull) ^ 0xcbf29ce484222325ull;
        for (QChar ch : field)
            hash = (hash ^ ch.unicode()) * 0x100000001b3ull;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Entry& entry = m_entries[slot];
            if (entry.column < 0) {
                if (2 * m_used == m_entries.size())
                    return m_unshared = FoodTable::storedComponent(field, column);
                ++m_used;
                entry = {column, field, FoodTable::storedComponent(field, column)};
                return entry.stored;
            }
            if (entry.column == column && entry.field == field)
                return entry.stored;
        }
    }

private:
    struct Entry {
        int column = -1;
        QStringView field;
        QString stored;
    };
    std::vector<Entry> m_entries;
    std::size_t m_used = 0;
    QString m_unshared;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("FoodFileReader", text);
}

} // namespace

QList<QStringView> FoodFileReader::splitFields(QStringView line)
{
    QList<QStringView> fields;
    fields.reserve(ComponentCatalogue::kFieldCount + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            fields.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.mid(start));
    if (fields.size() > 1 && isOnlyBlanks(fields.constLast()))
        fields.removeLast();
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
    const QString text = Cp1252::decode(bytes);
    const QList<QStringView> lines = splitIntoLines(text, kMaxRows);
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
    StoredComponents stored(qsizetype(rowCount) * fieldCount);
    for (int row = 0; row < rowCount; ++row) {
        const QList<QStringView> fields = splitFields(lines[row]);
        for (int column = 0; column < fields.size(); ++column) {
            const bool storedAsRead = row == 0 || column < kIdentityFieldCount;
            if (storedAsRead)
                table.setCell(row, column, fields[column].toString());
            else
                table.setCell(row, column, stored.of(fields[column], column));
        }
        if (m_progress)
            m_progress(row, rowCount);
    }
    return table;
}
