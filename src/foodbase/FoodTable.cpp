#include "foodbase/FoodTable.h"

#include "foodbase/ColumnMap.h"
#include "foodbase/ComponentCatalogue.h"
#include "foodbase/TextRules.h"

#include <QHash>

#include <array>
#include <vector>

struct FoodTable::Storage : QSharedData {
    // Where a cell's text lies in its buffer.
    struct Span {
        quint32 start = 0;
        quint32 size = 0;
    };

    // A kind's bits, with one of these added: a number whose text is made from it on demand, a
    // text set after the table was built.
    static constexpr quint8 kPlainNumber = 0x80;
    static constexpr quint8 kSetText = 0x40;
    static constexpr quint8 kKindBits = 0x3F;

    int rowCount = 0;
    int fieldCount = 0;
    // The text the table was built on, never changed so that the fields read from it stay valid,
    // and the texts set since.
    QString readTexts;
    QString setTexts;
    std::vector<Span> spans;
    std::vector<double> numbers;
    std::vector<quint8> kinds;

    Storage(int rows, int fields, QString text)
        : rowCount(rows)
        , fieldCount(fields)
        , readTexts(std::move(text))
        , spans(std::size_t(rows) * std::size_t(fields))
        , numbers(spans.size())
        , kinds(spans.size())
    {}

    void setValue(qsizetype i, ComponentValue value, quint8 form = 0)
    {
        numbers[i] = value.number;
        kinds[i] = quint8(value.kind) | form;
    }
};

FoodTable::FoodTable()
    : FoodTable(0, 0)
{}

FoodTable::FoodTable(int rowCount, int fieldCount)
    : FoodTable(rowCount, fieldCount, QString())
{}

FoodTable::FoodTable(int rowCount, int fieldCount, QString texts)
    : d(new Storage(rowCount, fieldCount, std::move(texts)))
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

bool FoodTable::contains(int row, int column) const
{
    return row >= 0 && row < d->rowCount && column >= 0 && column < d->fieldCount;
}

qsizetype FoodTable::index(int row, int column) const
{
    return qsizetype(row) * d->fieldCount + column;
}

namespace {

// Places after the point of a column's pattern: what a plain number keeps of its decimals.
int decimalsOfPattern(int column)
{
    const QStringView pattern = FoodTable::valuePattern(column);
    const qsizetype point = pattern.indexOf(u'.');
    return point < 0 ? 0 : int(pattern.size() - point - 1);
}

// The same, asked for every cell of a table, so worked out once per column.
int decimalsKept(int column)
{
    static const auto kept = [] {
        std::array<int, ComponentCatalogue::kFieldCount> places{};
        for (int c = 0; c < int(places.size()); ++c)
            places[c] = decimalsOfPattern(c);
        return places;
    }();
    return column >= 0 && column < int(kept.size()) ? kept[column] : decimalsOfPattern(column);
}

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The number a field of digits with at most one point is stored as: the field rounded to the
// decimals its column keeps, halves away from zero, as its text through the pattern reads back.
// Worked on the digits themselves: with at most 15 of them the mantissa and the power of ten are
// exact doubles, so their quotient is the nearest double to the decimal, as reading it gives.
// nullopt for any other field, which takes the general way.
std::optional<double> plainFieldNumber(QStringView field, int kept)
{
    constexpr int kMostDigits = 15;
    if (field.isEmpty() || field.size() > kMostDigits + 1)
        return std::nullopt;
    quint64 mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (QChar ch : field) {
        if (ch == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        mantissa = mantissa * 10 + (ch.unicode() - u'0');
        ++digits;
        if (decimals >= 0)
            ++decimals;
    }
    if (digits == 0 || digits > kMostDigits || kept >= int(kPowersOfTen.size()))
        return std::nullopt;
    decimals = std::max(decimals, 0);
    if (decimals > kept) {
        const auto dropped = quint64(kPowersOfTen[decimals - kept]);
        const quint64 rest = mantissa % dropped;
        mantissa = mantissa / dropped + (rest * 2 >= dropped ? 1 : 0);
        decimals = kept;
    }
    return double(mantissa) / kPowersOfTen[decimals];
}

} // namespace

QString FoodTable::cell(int row, int column) const
{
    if (!contains(row, column))
        return {};
    const qsizetype i = index(row, column);
    if (d->kinds[i] & Storage::kPlainNumber)
        return TextRules::formatWithPattern(d->numbers[i], valuePattern(column));
    return textView(row, column).toString();
}

QStringView FoodTable::textView(int row, int column) const
{
    if (!contains(row, column))
        return {};
    const qsizetype i = index(row, column);
    const Storage::Span span = d->spans[i];
    const QString& texts = d->kinds[i] & Storage::kSetText ? d->setTexts : d->readTexts;
    return QStringView(texts).mid(span.start, span.size);
}

void FoodTable::setCell(int row, int column, QStringView text)
{
    if (!contains(row, column))
        return;
    const qsizetype i = index(row, column);
    d->spans[i] = {quint32(d->setTexts.size()), quint32(text.size())};
    d->setTexts.append(text);
    d->setValue(i, ComponentValue::fromCell(text), Storage::kSetText);
}

void FoodTable::storeReadField(int row, int column, QStringView field)
{
    if (!contains(row, column))
        return;
    const qsizetype i = index(row, column);
    const auto keepAsRead = [&](ComponentValue value) {
        d->spans[i] = {quint32(field.data() - d->readTexts.constData()), quint32(field.size())};
        d->setValue(i, value);
    };
    if (row == 0 || column < ColumnMap::foodColumn(1)) {
        keepAsRead(row == 0 ? ComponentValue::fromCell(field) : ComponentValue{});
        return;
    }
    if (const std::optional<double> number = plainFieldNumber(field, decimalsKept(column))) {
        d->setValue(i, {ComponentValue::Kind::Number, *number}, Storage::kPlainNumber);
        return;
    }
    if (field == u"-") {
        keepAsRead({});
        return;
    }
    const QString stored = storedComponent(field, column);
    if (stored == field)
        keepAsRead(ComponentValue::fromCell(field));
    else
        setCell(row, column, stored);
}

ComponentValue FoodTable::value(int row, int k) const
{
    const int column = ColumnMap::foodColumn(k);
    if (!contains(row, column))
        return {};
    if (column < ColumnMap::foodColumn(1))
        return ComponentValue::fromCell(textView(row, column));
    const qsizetype i = index(row, column);
    return {ComponentValue::Kind(d->kinds[i] & Storage::kKindBits), d->numbers[i]};
}

std::optional<double> FoodTable::plainNumber(int row, int column) const
{
    if (!contains(row, column))
        return std::nullopt;
    const qsizetype i = index(row, column);
    if (!(d->kinds[i] & Storage::kPlainNumber))
        return std::nullopt;
    return d->numbers[i];
}

QStringView FoodTable::valuePattern(int column)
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

namespace {

bool containsExponentMark(QStringView field)
{
    for (qsizetype i = 1; i < field.size(); ++i) {
        if (field[i] == u'-' && field[i - 1] == u'E')
            return true;
    }
    return false;
}

// Markers and zeros fill nearly half of the complete table; handing out shared copies of them
// spares one allocation per cell.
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

const QString& storedZero(int column)
{
    static QHash<int, QString> zeros;
    auto zero = zeros.constFind(column);
    if (zero == zeros.constEnd())
        zero = zeros.insert(column, TextRules::formatWithPattern(0.0, FoodTable::valuePattern(column)));
    return *zero;
}

} // namespace

QString FoodTable::storedComponent(QStringView field, int column)
{
    if (field == u"traces" || field == u"-" || field.startsWith(u'<') || containsExponentMark(field))
        return sharedCopy(field);
    if (field == u"0")
        return storedZero(column);
    if (TextRules::isNumber(field))
        return TextRules::formatWithPattern(field, valuePattern(column));
    return TextRules::formatWithPattern(TextRules::leadingNumber(field), valuePattern(column));
}
