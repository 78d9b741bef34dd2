#include "browse/FoodListing.h"

#include "foodbase/ColumnMap.h"
#include "foodbase/FoodTable.h"
#include "foodbase/TextRules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace FoodListing {

namespace {

const QString kAccented = u"ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüŸÿÑñÇç"_qs;
const QString kPlain = u"AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuYyNnCc"_qs;

// Every accented letter of the table is Latin-1 but "Ÿ": one look-up per character instead of a
// walk through the accent table, which searching every name of the base at each query would pay.
// The search also folds letter case, through a second table so as not to pay a case-folding call.
struct AccentFolding {
    std::array<char16_t, 256> latin1{};
    std::array<char16_t, 256> latin1CaseFolded{};

    AccentFolding()
    {
        for (int code = 0; code < 256; ++code)
            latin1[code] = char16_t(code);
        for (qsizetype i = 0; i < kAccented.size(); ++i) {
            if (kAccented[i].unicode() < 256)
                latin1[kAccented[i].unicode()] = kPlain[i].unicode();
        }
        for (int code = 0; code < 256; ++code)
            latin1CaseFolded[code] = QChar(latin1[code]).toCaseFolded().unicode();
    }

    QChar fold(QChar ch) const
    {
        if (ch.unicode() < 256)
            return latin1[ch.unicode()];
        return ch == u'Ÿ' ? QChar(u'Y') : ch;
    }

    QChar foldWithCase(QChar ch) const
    {
        if (ch.unicode() < 256)
            return latin1CaseFolded[ch.unicode()];
        return fold(ch).toCaseFolded();
    }
};

const AccentFolding& accentFolding()
{
    static const AccentFolding folding;
    return folding;
}

// A text as the search compares it: accents folded, then letter case folded.
QString searchKey(QStringView text)
{
    const AccentFolding& folding = accentFolding();
    QString key(text.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (QChar ch : text)
        *out++ = folding.foldWithCase(ch);
    return key;
}

// Whether the search key of `name` contains `key`. Characters are folded as the search meets
// them, most places being left at their first one: folding every name of the base whole before
// searching it cost several times more, at each query.
bool containsSearchKey(QStringView name, QStringView key)
{
    if (key.isEmpty())
        return true;
    const AccentFolding& folding = accentFolding();
    const auto matchesAt = [&](qsizetype start) {
        for (qsizetype i = 1; i < key.size(); ++i) {
            if (folding.foldWithCase(name[start + i]) != key[i])
                return false;
        }
        return true;
    };
    const QChar first = key.front();
    const qsizetype lastStart = name.size() - key.size();
    for (qsizetype start = 0; start <= lastStart; ++start) {
        if (folding.foldWithCase(name[start]) == first && matchesAt(start))
            return true;
    }
    return false;
}

} // namespace

QStringList listRow(const FoodTable& table, int row)
{
    QStringList cells;
    cells.reserve(table.fieldCount());
    for (int column = 0; column < table.fieldCount(); ++column)
        cells << listCell(table, row, column);
    return cells;
}

QString listCell(const FoodTable& table, int row, int column)
{
    // The codes and names are shown as stored: only component values take the display rule, which
    // would otherwise cut every name holding "e-" ("Mille-feuille").
    if (column < ColumnMap::foodColumn(1) || table.isPlainNumber(row, column))
        return table.cell(row, column);
    return TextRules::displayValue(table.cell(row, column));
}

QString shownComponent(const FoodTable& table, int row, int k)
{
    return listCell(table, row, ColumnMap::foodColumn(k));
}

QList<int> categoryRows(const FoodTable& table, QStringView groupName)
{
    QList<int> rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.textView(row, ColumnMap::kFoodGroupNameColumn) == groupName)
            rows << row;
    }
    return rows;
}

Rows listCategory(const FoodTable& table, const QString& groupName)
{
    return listRows(table, categoryRows(table, groupName));
}

Rows listRows(const FoodTable& table, const QList<int>& rows)
{
    Rows listed;
    listed.reserve(rows.size());
    for (int row : rows)
        listed << listRow(table, row);
    return listed;
}

namespace {

// Writes a text in UTF-8 at `out`, which has room for three bytes a character; gives the end. The
// table's texts come from Windows-1252, all in the Basic Multilingual Plane.
char* writeUtf8(char* out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

void writeLines(const FoodTable& table, const QList<int>& rows, const std::function<void(QByteArrayView)>& write)
{
    // Written straight into the bytes, plain numbers by the table itself: the whole table made as
    // cells, then as text, cost twice the work of its digits. The bytes go in pieces that stay in
    // the cache, rather than in one block of a megabyte the kernel must first hand over.
    const int firstComponent = ColumnMap::foodColumn(1);
    const int fieldCount = table.fieldCount();

    constexpr qsizetype kPieceBytes = 32 * 1024;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    char* out = piece.data();
    // Kept beside `out`: the bytes written could be the piece's own size, for all the compiler
    // knows, so that every cell would read it again.
    char* pieceEnd = out + piece.size();
    auto hand = [&] {
        write(QByteArrayView(piece.constData(), out - piece.constData()));
        out = piece.data();
    };
    // Room for a cell of `size` characters and the separator after it.
    auto makeRoom = [&](qsizetype size) {
        const qsizetype needed = 3 * size + 1;
        if (pieceEnd - out > needed)
            return;
        hand();
        if (needed >= piece.size())
            piece.resize(needed + 1);
        out = piece.data();
        pieceEnd = out + piece.size();
    };
    auto copy = [&](QStringView cell) {
        makeRoom(cell.size());
        out = writeUtf8(out, cell);
    };
    for (int row : rows) {
        for (int column = 0; column < fieldCount; ++column) {
            if (column > 0)
                *out++ = '\t'; // every makeRoom leaves a byte for it
            if (column >= firstComponent) {
                makeRoom(TextRules::DigitPattern::kLongestText);
                if (char* const end = table.writePlainNumber(row, column, out)) {
                    out = end;
                    continue;
                }
            }
            const QStringView text = table.textView(row, column);
            if (column < firstComponent || TextRules::isShownAsStored(text))
                copy(text);
            else
                copy(TextRules::displayValue(text.toString()));
        }
        makeRoom(0);
        *out++ = '\n';
    }
    hand();
}

QString foldAccents(QString text)
{
    const AccentFolding& folding = accentFolding();
    for (QChar& ch : text)
        ch = folding.fold(ch);
    return text;
}

QString normalisedQuery(const QString& typed)
{
    QString query = typed.trimmed().toLower();
    if (query == u"cochon" || query == u"treu")
        query = u"porc"_qs;
    return foldAccents(query);
}

QList<int> matchingRows(const FoodTable& table, const QString& query)
{
    const bool everything = query == u"toute la base";
    const QString queryKey = searchKey(query);
    auto matches = [&](QStringView name) {
        return containsSearchKey(name, queryKey);
    };
    QList<int> rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        if (everything || matches(table.textView(row, ColumnMap::kFoodGroupNameColumn)) ||
            matches(table.textView(row, ColumnMap::kFoodNameColumn)))
            rows << row;
    }
    return rows;
}

Rows searchFoods(const FoodTable& table, const QString& query)
{
    return listRows(table, matchingRows(table, query));
}

} // namespace FoodListing
