#include "foodbase/FoodTable.h"

#include "foodbase/ColumnMap.h"
#include "foodbase/ComponentCatalogue.h"
#include "foodbase/Cp1252.h"
#include "foodbase/FieldSplit.h"
#include "foodbase/HugePageAllocator.h"
#include "foodbase/TextRules.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace {

// A plain number as the food file writes it: its digits as one integer and the places after its
// point ("12.50" is 1250 and 2). Both values of the cell come from it exactly: the food file's,
// and the one its column stores, rounded to the places the column keeps.
struct Decimal {
    quint64 digits = 0;
    int places = 0;
};

// A cell holds a plain number's digits, then its places in the lowest byte.
quint64 cellOf(Decimal decimal)
{
    return decimal.digits << 8 | quint64(decimal.places);
}

Decimal decimalOf(quint64 cell)
{
    return {cell >> 8, int(cell & 0xFF)};
}

// With at most 15 digits, the digits and the powers of ten are exact doubles, so their quotient is
// the nearest double to the decimal, as reading its text gives; so is the number a column stores,
// once it has 15 digits at most with the places the column keeps.
constexpr int kMostDigits = 15;

// A field of Latin digits with at most one point, read from `field` up to the field's end (a ";"
// or `end`), where `field` is left: the number is read as the line is split. It has at most 15
// digits, and as many once written with `kept` places. nullopt for any other field, `field` then
// left anywhere in it.
inline std::optional<Decimal> readDecimal(const char*& field, const char* end, int kept)
{
    // Read through a copy of `field`: the bytes read could be `field` itself, for all the compiler
    // knows, so that it would be written back at every byte.
    const char* const start = field;
    const char* at = field;
    const char* point = nullptr;
    quint64 digits = 0; // wraps around past 19 digits, which are refused anyway
    for (; at != end; ++at) {
        const unsigned digit = unsigned(*at - '0');
        if (digit <= 9)
            digits = digits * 10 + digit;
        else if (*at == '.' && !point)
            point = at;
        else
            break;
    }
    field = at;
    if (at != end && *at != ';')
        return std::nullopt;
    const int places = point ? int(at - point - 1) : 0;
    const int count = int(at - start) - (point ? 1 : 0);
    if (count == 0 || count + std::max(kept - places, 0) > kMostDigits)
        return std::nullopt;
    return Decimal{digits, places};
}

double valueOf(Decimal decimal)
{
    return double(decimal.digits) / TextRules::kPowersOfTen[decimal.places];
}

// The number a column keeping `kept` places stores of a decimal read with them, as a count of
// its last place: rounded halves away from zero, the first digit dropped deciding.
quint64 storedUnits(Decimal decimal, int kept)
{
    if (decimal.places <= kept)
        return decimal.digits * TextRules::kWholePowersOfTen[kept - decimal.places];
    // Divided by ten place by place, which the compiler makes multiplications: most numbers with
    // more places than their column have one more, and divide by nothing before the rounding.
    quint64 withFirstDropped = decimal.digits;
    for (int place = decimal.places - kept - 1; place > 0; --place)
        withFirstDropped /= 10;
    return withFirstDropped / 10 + (withFirstDropped % 10 >= 5 ? 1 : 0);
}

// The digit pattern of each column: what FoodTable::valuePattern answers.
constexpr QStringView patternOf(int column)
{
    switch (column) {
    case 24:
        return u"0######.#0";
    case 38:
        return u"0#####.#0";
    case 27:
    case 47:
    case 50:
        return u"0####.#0";
    case 25:
    case 28:
    case 32:
    case 34:
    case 40:
    case 42:
    case 44:
    case 58:
    case 59:
    case 60:
    case 62:
        return u"0###.#0";
    case 33:
    case 35:
    case 41:
    case 63:
        return u"0##.#0";
    default:
        return u"0#.#0";
    }
}

// Worked out by the compiler, for the many cells written through them. The last is the default
// pattern, which every column outside the catalogue's has.
constexpr auto kColumnPatterns = [] {
    std::array<TextRules::DigitPattern, ComponentCatalogue::kFieldCount + 1> patterns;
    for (int column = 0; column < int(patterns.size()); ++column)
        patterns[column] = TextRules::DigitPattern(patternOf(column));
    return patterns;
}();

const TextRules::DigitPattern& columnPattern(int column)
{
    return kColumnPatterns[std::clamp(column, 0, int(kColumnPatterns.size()) - 1)];
}

// The places a column's plain numbers keep: those its pattern writes.
int placesKept(int column)
{
    return columnPattern(column).decimals();
}

} // namespace

struct FoodTable::Storage : QSharedData {
    // Where a cell's text lies in `texts`.
    struct Span {
        quint32 start = 0;
        quint32 size = 0;
    };

    // Nearly a third of the complete table's component cells are "-", and many are "traces": they
    // all share the ones the texts start with.
    static constexpr Span kDash = {0, 1};
    static constexpr Span kTraces = {1, 6};

    // What a cell's byte says: the kind of the value the food file gives (bits 0-1), the kind of
    // the stored text as the condition search and the diet rules read it (bits 2-3), whether the
    // cell is a plain number and whether `numbers` holds its numbers.
    static constexpr quint8 kStoredKindShift = 2;
    static constexpr quint8 kKindMask = 3;
    static constexpr quint8 kPlainNumber = 1 << 4;
    static constexpr quint8 kInNumbers = 1 << 5;

    // The numbers of a cell that the 8 bytes of `cells` do not give: the stored number of a cell
    // kept as text, the number the program worked out for a plain number it made.
    struct Numbers {
        double stored = 0;
        double file = 0;
    };

    // The cells' Numbers in the order of the cells: a food file's cells are kept in that order, so
    // that each comes at the end, where a hash cost more than all the plain numbers of its line.
    class CellNumbers {
    public:
        void reserve(std::size_t count) { m_entries.reserve(count); }
        // Those of a cell that has them.
        Numbers of(qsizetype cell) const
        {
            const std::size_t at = place(cell);
            return holds(at, cell) ? m_entries[at].numbers : Numbers{};
        }
        Numbers& operator[](qsizetype cell)
        {
            if (m_entries.empty() || m_entries.back().cell < cell)
                return m_entries.emplace_back(Entry{cell, {}}).numbers;
            const std::size_t at = place(cell);
            if (!holds(at, cell))
                m_entries.insert(m_entries.begin() + qsizetype(at), Entry{cell, {}});
            return m_entries[at].numbers;
        }
        void remove(qsizetype cell)
        {
            const std::size_t at = place(cell);
            if (holds(at, cell))
                m_entries.erase(m_entries.begin() + qsizetype(at));
        }

    private:
        struct Entry {
            qsizetype cell = 0;
            Numbers numbers;
        };
        // Where the entry of `cell` is, or would go.
        std::size_t place(qsizetype cell) const
        {
            const auto entry =
                std::lower_bound(m_entries.begin(), m_entries.end(), cell,
                                 [](const Entry& entry, qsizetype wanted) { return entry.cell < wanted; });
            return std::size_t(entry - m_entries.begin());
        }
        bool holds(std::size_t at, qsizetype cell) const { return at < m_entries.size() && m_entries[at].cell == cell; }

        std::vector<Entry> m_entries;
    };

    int rowCount = 0;
    int fieldCount = 0;
    // The texts of the cells kept as text, as read or set, one after the other.
    QString texts = u"-traces"_qs;
    // Each cell in 8 bytes, the table's largest part: the Decimal of a cell kept as a plain number,
    // or where the text of a cell kept as text lies (an empty one until it is set).
    std::vector<quint64, HugePageAllocator<quint64>> cells;
    std::vector<quint8> flags;
    // A few cells in a hundred: the E-notation values and the detection limits.
    CellNumbers numbers;

    Storage(int rows, int fields)
        : rowCount(rows)
        , fieldCount(fields)
        , cells(std::size_t(rows) * std::size_t(fields))
        , flags(cells.size())
    {
        // Sized once for the editions' share (some 3 % of the 2016 table's cells, 7 % of the 2020
        // one's), rather than grown step by step.
        numbers.reserve(cells.size() / kNumbersShare);
    }
    static constexpr std::size_t kNumbersShare = 12;

    // Where a cell sits in the vectors, or -1 for a cell outside the grid. Defined here so that it
    // is inlined: every read and every field stored asks for it.
    qsizetype indexOf(int row, int column) const
    {
        if (row < 0 || row >= rowCount || column < 0 || column >= fieldCount)
            return -1;
        return qsizetype(row) * fieldCount + column;
    }

    bool isPlainNumber(qsizetype i) const { return flags[i] & kPlainNumber; }
    Decimal decimal(qsizetype i) const { return decimalOf(cells[i]); }
    // The text of a cell kept as text; empty for a plain number.
    QStringView text(qsizetype i) const
    {
        if (isPlainNumber(i))
            return {};
        const auto span = std::bit_cast<Span>(cells[i]);
        return QStringView(texts).sliced(span.start, span.size);
    }

    // The number a plain number's column stores, as a count of its last place.
    quint64 storedUnits(qsizetype i, int column) const { return ::storedUnits(decimal(i), placesKept(column)); }
    double storedNumber(qsizetype i, int column) const
    {
        if (!isPlainNumber(i))
            return flags[i] & kInNumbers ? numbers.of(i).stored : 0.0;
        return double(storedUnits(i, column)) / TextRules::kPowersOfTen[placesKept(column)];
    }
    ComponentValue storedValue(qsizetype i, int column) const
    {
        return {ComponentValue::Kind((flags[i] >> kStoredKindShift) & kKindMask), storedNumber(i, column)};
    }
    ComponentValue fileValue(qsizetype i) const
    {
        const auto kind = ComponentValue::Kind(flags[i] & kKindMask);
        if (flags[i] & kInNumbers)
            return {kind, numbers.of(i).file};
        return {kind, isPlainNumber(i) ? valueOf(decimal(i)) : 0.0};
    }

    Span addText(QStringView text)
    {
        const auto start = quint32(texts.size());
        texts.append(text);
        return {start, quint32(text.size())};
    }

    Span addDecoded(QByteArrayView field)
    {
        const auto start = quint32(texts.size());
        Cp1252::appendDecoded(texts, field);
        return {start, quint32(field.size())};
    }

    // A plain number of a food file: its decimal gives both its numbers.
    void keepDecimal(qsizetype i, Decimal decimal)
    {
        constexpr auto kNumber = quint8(ComponentValue::Kind::Number);
        cells[i] = cellOf(decimal);
        flags[i] = kPlainNumber | kNumber | kNumber << kStoredKindShift;
    }

    // A cell kept as text: the header, the names and codes, and the component cells that are no
    // plain number (the marks for traces and missing values need no number).
    void keepText(qsizetype i, Span span)
    {
        cells[i] = std::bit_cast<quint64>(span);
        flags[i] = 0;
    }
    void keepComponentText(qsizetype i, Span span, const ComponentValue& stored, const ComponentValue& file)
    {
        keepText(i, span);
        flags[i] = quint8(file.kind) | quint8(stored.kind) << kStoredKindShift;
        if (stored.number != 0 || file.number != stored.number) {
            flags[i] |= kInNumbers;
            numbers[i] = {stored.number, file.number};
        }
    }

    // A field of the header or a name or code: the group's code and name, the same on every row of
    // the group, share the text of the row above.
    void keepIdentityField(qsizetype i, QByteArrayView field)
    {
        const qsizetype above = i - fieldCount;
        if (above >= 0 && Cp1252::decodesTo(field, text(above)))
            cells[i] = cells[above];
        else
            cells[i] = std::bit_cast<quint64>(addDecoded(field));
        flags[i] = 0;
    }

    // A number the program worked out, `stored` being the number its column stores: kept as the
    // decimal of its stored text, as a food file's would be, with the number itself beside it; a
    // stored text no decimal writes (a sign, too many digits) is kept as text.
    void keepComputedNumber(qsizetype i, int column, double stored, double computed);

    // The component fields kept as text, a few in a hundred: defined out of the class, so that it
    // stays out of the loop that stores the numbers.
    void keepComponentField(qsizetype i, QByteArrayView field, int column);
};

FoodTable::FoodTable()
    : FoodTable(0, 0)
{}

FoodTable::FoodTable(int rowCount, int fieldCount)
    : d(new Storage(rowCount, fieldCount))
{}

FoodTable::FoodTable(const FoodTable&) = default;
FoodTable::FoodTable(FoodTable&&) noexcept = default;
FoodTable& FoodTable::operator=(const FoodTable&) = default;
FoodTable& FoodTable::operator=(FoodTable&&) noexcept = default;
FoodTable::~FoodTable() = default;

int FoodTable::rowCount() const
{
    return d->rowCount;
}

int FoodTable::fieldCount() const
{
    return d->fieldCount;
}

namespace {

// Markers fill a third of the complete table's component cells; handing out shared copies of
// them spares one allocation per cell.
QString sharedCopy(QStringView text)
{
    static const QString dash = u"-"_qs;
    static const QString traces = u"traces"_qs;
    if (text == dash)
        return dash;
    if (text == traces)
        return traces;
    return text.toString();
}

// A fifth of the complete table's numbers are zeros: they share one text per column.
const QString& storedZero(int column)
{
    static QHash<int, QString> zeros;
    auto zero = zeros.constFind(column);
    if (zero == zeros.constEnd())
        zero = zeros.insert(column, TextRules::formatWithPattern(0.0, FoodTable::valuePattern(column)));
    return *zero;
}

// Whether the field at `field` is "-", a third of the component fields: looked at before any
// other reading.
bool isDashField(const char* field, const char* end)
{
    return field != end && *field == '-' && (field + 1 == end || field[1] == ';');
}

bool containsExponentMark(QStringView field)
{
    for (qsizetype i = 1; i < field.size(); ++i) {
        if (field[i] == u'-' && field[i - 1] == u'E')
            return true;
    }
    return false;
}

// Markers ("-", "traces", "<…") and E-notation are stored as read.
bool isKeptAsRead(QStringView field)
{
    return field == u"traces" || field == u"-" || field.startsWith(u'<') || containsExponentMark(field);
}

} // namespace

QString FoodTable::cell(int row, int column) const
{
    const qsizetype i = d->indexOf(row, column);
    if (i < 0)
        return {};
    if (!d->isPlainNumber(i))
        return sharedCopy(d->text(i));
    const quint64 units = d->storedUnits(i, column);
    if (units == 0)
        return storedZero(column);
    std::array<char, TextRules::DigitPattern::kLongestText> digits;
    const char* const end = columnPattern(column).writeUnits(digits.data(), units);
    return QString::fromLatin1(digits.data(), end - digits.data());
}

char* FoodTable::writePlainNumber(int row, int column, char* out) const
{
    const qsizetype i = d->indexOf(row, column);
    if (i < 0 || !d->isPlainNumber(i))
        return nullptr;
    return columnPattern(column).writeUnits(out, d->storedUnits(i, column));
}

QStringView FoodTable::textView(int row, int column) const
{
    const qsizetype i = d->indexOf(row, column);
    return i < 0 ? QStringView() : d->text(i);
}

void FoodTable::setCell(int row, int column, QStringView text)
{
    const qsizetype i = d.constData()->indexOf(row, column);
    if (i < 0)
        return;
    Storage& storage = *d;
    storage.numbers.remove(i);
    const Storage::Span span = storage.addText(text);
    if (row > 0 && column >= ColumnMap::foodColumn(1))
        storage.keepComponentText(i, span, ComponentValue::ofStoredText(text), ComponentValue::fromCell(text));
    else
        storage.keepText(i, span);
}

int FoodTable::storeReadLine(int row, QByteArrayView line)
{
    const bool inGrid = row >= 0 && row < rowCount();
    // Taken once: each use of `d` for writing checks whether the storage is shared.
    Storage* const storage = inGrid ? d.data() : nullptr;
    const int storedFields = inGrid ? storage->fieldCount : 0;
    const qsizetype first = qsizetype(row) * storedFields;
    // The header and the identity fields are texts; component fields are mostly plain numbers,
    // read as the line is split.
    const bool isHeader = row == 0;
    const int firstComponent = isHeader ? storedFields : std::min(ColumnMap::foodColumn(1), storedFields);

    const char* field = line.data();
    const char* const end = field + line.size();
    for (int column = 0;; ++column) {
        const char* const start = field;
        const qsizetype i = first + column;
        const bool isStoredComponent = column >= firstComponent && column < storedFields;
        if (isStoredComponent && isDashField(field, end)) {
            storage->keepComponentText(i, Storage::kDash, {}, {});
            ++field;
        } else if (const std::optional<Decimal> decimal =
                       isStoredComponent ? readDecimal(field, end, placesKept(column)) : std::nullopt) {
            storage->keepDecimal(i, *decimal);
        } else {
            field = std::find(field, end, ';');
            const QByteArrayView text(start, field);
            if (field == end && !FieldSplit::isLastPieceAField(text, column))
                return column;
            if (column < firstComponent)
                storage->keepIdentityField(i, text);
            else if (column < storedFields)
                storage->keepComponentField(i, text, column);
        }
        if (field == end)
            return column + 1;
        ++field;
    }
}

namespace {

// The limit of a detection limit written "<", blanks and a plain number ("< 0.5"), most component
// fields that are no plain number nor "-"; nullopt for any other field.
std::optional<Decimal> readLimit(QByteArrayView field)
{
    if (!field.startsWith('<'))
        return std::nullopt;
    const char* limit = field.data() + 1;
    const char* const end = field.data() + field.size();
    while (limit != end && *limit == ' ')
        ++limit;
    return readDecimal(limit, end, 0);
}

} // namespace

// A component field that is no plain number nor "-": markers as read, any other text as
// storedComponent gives it.
void FoodTable::Storage::keepComponentField(qsizetype i, QByteArrayView field, int column)
{
    constexpr ComponentValue kTracesValue{ComponentValue::Kind::Traces, 0.0};
    if (field == "traces") {
        keepComponentText(i, kTraces, kTracesValue, kTracesValue);
        return;
    }
    // Read as plain numbers are, which gives the value reading its text gives.
    if (const std::optional<Decimal> limit = readLimit(field)) {
        const ComponentValue below{ComponentValue::Kind::Below, valueOf(*limit)};
        keepComponentText(i, addDecoded(field), below, below);
        return;
    }
    Span span = addDecoded(field);
    const QStringView read = QStringView(texts).sliced(span.start, span.size);
    const std::optional<ComponentValue> file = ComponentValue::fromText(read);
    // A marker or an E-notation kept as read says to the stored reading what it says to the file's.
    if (isKeptAsRead(read) && file) {
        keepComponentText(i, span, *file, *file);
        return;
    }
    if (!isKeptAsRead(read)) {
        const QString stored = storedComponent(read, column);
        texts.truncate(span.start);
        span = addText(stored);
    }
    const QStringView stored = QStringView(texts).sliced(span.start, span.size);
    keepComponentText(i, span, ComponentValue::ofStoredText(stored), file.value_or(ComponentValue{}));
}

void FoodTable::appendRows(int count)
{
    if (count <= 0)
        return;
    Storage& storage = *d;
    // Cells are numbered row by row, so the cells already kept keep their numbers.
    storage.rowCount += count;
    storage.cells.resize(std::size_t(storage.rowCount) * std::size_t(storage.fieldCount));
    storage.flags.resize(storage.cells.size());
}

void FoodTable::setValue(int row, int k, const ComponentValue& value)
{
    const int column = ColumnMap::foodColumn(k);
    const qsizetype i = d.constData()->indexOf(row, column);
    if (i < 0 || row == 0)
        return;
    Storage& storage = *d;
    storage.numbers.remove(i);
    switch (value.kind) {
    case ComponentValue::Kind::Missing:
        storage.keepComponentText(i, Storage::kDash, {}, {});
        return;
    case ComponentValue::Kind::Traces:
        storage.keepComponentText(i, Storage::kTraces, value, value);
        return;
    case ComponentValue::Kind::Below: {
        const QString text = u"< "_qs + TextRules::significantText(value.number, TextRules::kShownDigits);
        storage.keepComponentText(i, storage.addText(text), ComponentValue::ofStoredText(text), value);
        return;
    }
    case ComponentValue::Kind::Number:
        storage.keepComputedNumber(
            i, column, TextRules::leadingNumber(TextRules::formatWithPattern(value.number, valuePattern(column))),
            value.number);
        return;
    }
}

void FoodTable::Storage::keepComputedNumber(qsizetype i, int column, double stored, double computed)
{
    const QString text = columnPattern(column).text(stored);
    const QByteArray digits = text.toLatin1();
    const char* read = digits.constData();
    const std::optional<Decimal> decimal = readDecimal(read, read + digits.size(), placesKept(column));
    if (!decimal) {
        constexpr auto kNumber = ComponentValue::Kind::Number;
        keepComponentText(i, addText(text), {kNumber, stored}, {kNumber, computed});
        return;
    }
    keepDecimal(i, *decimal);
    if (computed != stored) {
        flags[i] |= kInNumbers;
        numbers[i].file = computed;
    }
}

ComponentValue FoodTable::value(int row, int k) const
{
    const qsizetype i = d->indexOf(row, ColumnMap::foodColumn(k));
    return i < 0 ? ComponentValue{} : d->fileValue(i);
}

ComponentValue FoodTable::storedValue(int row, int k) const
{
    const qsizetype i = d->indexOf(row, ColumnMap::foodColumn(k));
    return i < 0 ? ComponentValue{} : d->storedValue(i, ColumnMap::foodColumn(k));
}

bool FoodTable::isPlainNumber(int row, int column) const
{
    const qsizetype i = d->indexOf(row, column);
    return i >= 0 && d->isPlainNumber(i);
}

QStringView FoodTable::valuePattern(int column)
{
    return patternOf(column);
}

QString FoodTable::storedComponent(QStringView field, int column)
{
    if (isKeptAsRead(field))
        return sharedCopy(field);
    if (field == u"0")
        return storedZero(column);
    if (TextRules::isNumber(field))
        return TextRules::formatWithPattern(field, valuePattern(column));
    return TextRules::formatWithPattern(TextRules::leadingNumber(field), valuePattern(column));
}
