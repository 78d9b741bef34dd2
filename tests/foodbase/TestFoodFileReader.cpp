#include "foodbase/ComponentCatalogue.h"
#include "foodbase/Cp1252.h"
#include "foodbase/FoodFileReader.h"
#include "foodbase/FoodFileWriter.h"
#include "foodbase/RecordLine.h"
#include "foodbase/TextRules.h"

#include "TestFiles.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;
using Kind = ComponentValue::Kind;
Q_DECLARE_METATYPE(ComponentValue::Kind)

namespace {

const QString kEmbeddedTable = u":/food/Table_Ciqual_2016.txt"_qs;

int rowOfFood(const FoodTable& table, const QString& name)
{
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.foodName(row) == name)
            return row;
    }
    return -1;
}

} // namespace

class TestFoodFileReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void completeTable();
    void storedCells_data();
    void storedCells();
    void everyCellAsTheStoringRuleGivesIt();
    void linesWrittenByTheProgram();
    void shortLinesAndHeaderOnly();
    void failures_data();
    void failures();
    void firstBadLineNamed_data();
    void firstBadLineNamed();
    void malformedBasesAreRefused_data();
    void malformedBasesAreRefused();
    void sizeBounds();
    void hugeExponentsShowAsStored();
    void goldenFileReadsAndWritesBack();
    void writerCompletesShortRows();
    void rowsWrittenFromValuesHaveTheBytesOfTheirTexts();
    void valuesSetByTheProgram_data();
    void valuesSetByTheProgram();
    void rowsOfAGroupKeepTheirOwnTexts();

private:
    std::optional<FoodTable> readBytes(const QByteArray& bytes, FoodFileError* error = nullptr);

    QTemporaryDir m_dir;
};

std::optional<FoodTable> TestFoodFileReader::readBytes(const QByteArray& bytes, FoodFileError* error)
{
    const QString path = m_dir.filePath(u"food.txt"_qs);
    writeBytes(path, bytes);
    FoodFileReader reader(path);
    auto table = reader.read();
    if (error)
        *error = reader.error();
    return table;
}

void TestFoodFileReader::completeTable()
{
    FoodFileReader reader(kEmbeddedTable);
    int progressCalls = 0;
    reader.setProgress([&](int, int rowCount) {
        ++progressCalls;
        QCOMPARE(rowCount, 2643);
    });
    const auto table = reader.read();
    QVERIFY(table);
    // The final NUL adds neither a row nor a column.
    QCOMPARE(table->rowCount(), 2643);
    QCOMPARE(table->fieldCount(), 65);
    QCOMPARE(progressCalls, 2643);

    QSet<QString> groups;
    for (int row = 1; row < table->rowCount(); ++row)
        groups.insert(table->groupName(row));
    QCOMPARE(groups.size(), 139);

    const int emmental = rowOfFood(*table, u"Emmental ou emmenthal"_qs);
    QVERIFY(emmental > 0);
    QCOMPARE(table->groupName(emmental), u"Fromages affinés à pâte dure"_qs);
    QCOMPARE(table->cell(emmental, 33), u"384.00"_qs);
    QCOMPARE(table->cell(emmental, 37), u"traces"_qs);
    QCOMPARE(table->cell(emmental, 39), u"30.20"_qs);
    QCOMPARE(table->cell(emmental, 24), u"0000133.00"_qs);
}

void TestFoodFileReader::storedCells_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");
    // The food file's own value, at its own precision, beside the text the lists show and the
    // files keep.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("number");
    QTest::addRow("plain") << "9.4" << 4 << "09.40" << Kind::Number << 9.4;
    QTest::addRow("zero") << "0" << 4 << "00.00" << Kind::Number << 0.0;
    QTest::addRow("calcium") << "384" << 25 << "0384.00" << Kind::Number << 384.0;
    QTest::addRow("wider than pattern") << "100" << 30 << "100.00" << Kind::Number << 100.0;
    QTest::addRow("rounded half up") << "0.015" << 4 << "00.02" << Kind::Number << 0.015;
    QTest::addRow("smallest half") << "0.005" << 4 << "00.01" << Kind::Number << 0.005;
    QTest::addRow("below limit") << "< 0.5" << 4 << "< 0.5" << Kind::Below << 0.5;
    QTest::addRow("below limit, no blank") << "<0.75" << 4 << "<0.75" << Kind::Below << 0.75;
    QTest::addRow("below limit, point first") << "<  .5" << 4 << "<  .5" << Kind::Below << 0.5;
    QTest::addRow("below limit, blank after") << "< 50 " << 4 << "< 50 " << Kind::Below << 50.0;
    QTest::addRow("below limit, E-notation") << "< 1E-3" << 4 << "< 1E-3" << Kind::Below << 0.001;
    QTest::addRow("below no number") << "< abc" << 4 << "< abc" << Kind::Missing << 0.0;
    QTest::addRow("below limit, many digits")
        << "< 0.1234567890123456" << 4 << "< 0.1234567890123456" << Kind::Below << 0.1234567890123456;
    QTest::addRow("E-notation") << "2.80E-15" << 4 << "2.80E-15" << Kind::Number << 2.8e-15;
    QTest::addRow("traces") << "traces" << 4 << "traces" << Kind::Traces << 0.0;
    QTest::addRow("dash") << "-" << 4 << "-" << Kind::Missing << 0.0;
    QTest::addRow("read back") << "05.50" << 4 << "05.50" << Kind::Number << 5.5;
    QTest::addRow("empty") << "" << 4 << "00.00" << Kind::Missing << 0.0;
    QTest::addRow("word") << "abc" << 25 << "0000.00" << Kind::Missing << 0.0;
    QTest::addRow("case matters") << "Traces" << 4 << "00.00" << Kind::Traces << 0.0;
    QTest::addRow("rounded into a carry") << "9.995" << 4 << "10.00" << Kind::Number << 9.995;
    QTest::addRow("rounded down") << "0.0149" << 4 << "00.01" << Kind::Number << 0.0149;
    QTest::addRow("fifteen digits") << "1234567.89012345" << 24 << "1234567.89" << Kind::Number << 1234567.89012345;
    QTest::addRow("sixteen digits") << "12345678.90123456" << 24 << "12345678.90" << Kind::Number << 12345678.90123456;
    QTest::addRow("point first") << ".5" << 4 << "00.50" << Kind::Number << 0.5;
    QTest::addRow("point last") << "5." << 4 << "05.00" << Kind::Number << 5.0;
    QTest::addRow("negative") << "-2.5" << 4 << "-02.50" << Kind::Number << -2.5;
    QTest::addRow("negative zero") << "-0.001" << 4 << "-00.00" << Kind::Number << -0.001;
    QTest::addRow("blanks around") << " 2.5 " << 4 << "02.50" << Kind::Number << 2.5;
    QTest::addRow("two points") << "1.2.3" << 4 << "01.20" << Kind::Missing << 0.0;
}

void TestFoodFileReader::storedCells()
{
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(QString, stored);
    QFETCH(Kind, kind);
    QFETCH(double, number);
    QStringList fields = foodLine(u"1"_qs, u"G"_qs, u"1"_qs, u"F"_qs).split(u';');
    fields[column] = field;
    const auto table = readBytes(foodFileBytes({headerLine(), fields.join(u';')}));
    QVERIFY(table);
    QCOMPARE(table->cell(1, column), stored);
    QCOMPARE(table->value(1, column - 3), (ComponentValue{kind, number}));
    // The condition search and the diet rules read the stored text.
    QCOMPARE(table->storedValue(1, column - 3), ComponentValue::ofStoredText(stored));
}

void TestFoodFileReader::everyCellAsTheStoringRuleGivesIt()
{
    // The table keeps plain numbers as numbers and makes their texts on demand: every cell of the
    // complete table still reads as storing each field through the rule gives it.
    QFile file(kEmbeddedTable);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = Cp1252::decode(file.readAll());
    const auto table = FoodFileReader(kEmbeddedTable).read();
    QVERIFY(table);
    int row = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (row == table->rowCount())
            break;
        const QList<QStringView> fields = FoodFileReader::splitFields(line.chopped(line.endsWith(u'\r') ? 1 : 0));
        for (int column = 0; column < table->fieldCount(); ++column) {
            const QString field = fields.value(column).toString();
            const bool asRead = row == 0 || column < FoodFileReader::kIdentityFieldCount || column >= fields.size();
            const QString stored = asRead ? field : FoodTable::storedComponent(field, column);
            const bool isComponent = row > 0 && column >= FoodFileReader::kIdentityFieldCount;
            const ComponentValue value = isComponent ? ComponentValue::fromCell(field) : ComponentValue{};
            const ComponentValue storedValue = isComponent ? ComponentValue::ofStoredText(stored) : ComponentValue{};
            if (table->cell(row, column) != stored || table->value(row, column - 3) != value ||
                table->storedValue(row, column - 3) != storedValue)
                QFAIL(qPrintable(u"row %1, column %2: %3"_qs.arg(row).arg(column).arg(field)));
        }
        ++row;
    }
    QCOMPARE(row, table->rowCount());
}

void TestFoodFileReader::linesWrittenByTheProgram()
{
    // Restricted bases end every field with ";" and every line with a TAB.
    const QString ending = u";\t"_qs;
    const auto table = readBytes(
        foodFileBytes({headerLine() + ending, foodLine(u"5"_qs, u" Laits "_qs, u"42"_qs, u"Lait"_qs) + ending}));
    QVERIFY(table);
    QCOMPARE(table->fieldCount(), 65);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->groupName(1), u" Laits "_qs); // identity fields are kept untouched
    QCOMPARE(table->cell(1, 64), u"01.00"_qs);
}

void TestFoodFileReader::shortLinesAndHeaderOnly()
{
    const auto shortLine =
        readBytes(foodFileBytes({headerLine(), u"1;G;7;Court;2.5"_qs, foodLine(u"1"_qs, u"G"_qs, u"8"_qs, u"F"_qs)}));
    QVERIFY(shortLine);
    QCOMPARE(shortLine->cell(1, 4), u"02.50"_qs);
    QVERIFY(shortLine->cell(1, 5).isEmpty());

    const auto headerOnly = readBytes(foodFileBytes({headerLine()}) + QByteArray(1, '\0'));
    QVERIFY(headerOnly);
    QCOMPARE(headerOnly->rowCount(), 1);
    QCOMPARE(headerOnly->foodCount(), 0);
    QCOMPARE(headerOnly->fieldCount(), 65);
}

void TestFoodFileReader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addRow("empty file") << QByteArray() << 0;
    QTest::addRow("only a NUL") << QByteArray(1, '\0') << 0;
    QTest::addRow("line with more fields than the last")
        << foodFileBytes({headerLine(), foodLine(u"1"_qs, u"G"_qs, u"1"_qs, u"F"_qs) + u";extra"_qs,
                          foodLine(u"1"_qs, u"G"_qs, u"2"_qs, u"F"_qs)})
        << 2;
}

void TestFoodFileReader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    FoodFileError error;
    QVERIFY(!readBytes(bytes, &error));
    QCOMPARE(error.line, line);
    QVERIFY(!error.reason.isEmpty());
}

void TestFoodFileReader::firstBadLineNamed_data()
{
    // Lines are checked as they are stored: the first bad one in the file is the one named, with
    // its own count, whatever follows it.
    const QString food = foodLine(u"1"_qs, u"G"_qs, u"1"_qs, u"F"_qs);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addRow("too few, then too many")
        << foodFileBytes({headerLine(), food, u"1;G;1"_qs, food + u";extra"_qs}) << 3 << u"3 champs au lieu de 65"_qs;
    QTest::addRow("too many, then too few")
        << foodFileBytes({headerLine(), food + u";extra;more"_qs, u"1"_qs}) << 2 << u"67 champs au lieu de 65"_qs;
    QTest::addRow("blank tail is no field")
        << foodFileBytes({headerLine(), food + u";\t"_qs, food + u"; x"_qs}) << 3 << u"66 champs au lieu de 65"_qs;
    QTest::addRow("header") << foodFileBytes({u"a;b;c"_qs, u"1"_qs}) << 1
                            << u"3 champs dans l'en-tête au lieu de 4 à 65"_qs;
}

void TestFoodFileReader::firstBadLineNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    FoodFileReader reader(u"mémoire"_qs);
    QVERIFY(!reader.parse(bytes));
    QCOMPARE(reader.error().line, line);
    QCOMPARE(reader.error().reason, reason);
}

void TestFoodFileReader::malformedBasesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    // Lines with fewer fields than the category list reads used to be read past their end.
    QTest::addRow("one-field lines") << dataBytes(u"food_short_last_line.txt"_qs) << 1;
    QTest::addRow("line without its identity fields") << dataBytes(u"food_short_last_line2.txt"_qs) << 3;
    // 10,000 line feeds then 10,000 ";": the table used to be sized from the last line first.
    QTest::addRow("line feeds then separators") << dataBytes(u"food_grid_20k.txt"_qs) << 1;
    QTest::addRow("header wider than a base") << foodFileBytes({headerLine() + u";extra"_qs}) << 1;
    QTest::addRow("blank line") << foodFileBytes(
                                       {headerLine(), QString(), foodLine(u"1"_qs, u"G"_qs, u"1"_qs, u"F"_qs)})
                                << 2;
}

void TestFoodFileReader::malformedBasesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    FoodFileReader reader(u"mémoire"_qs);
    QVERIFY(!reader.parse(bytes));
    QCOMPARE(reader.error().line, line);
    QVERIFY(!reader.error().reason.isEmpty());

    // The file goes the same way.
    FoodFileError error;
    QVERIFY(!readBytes(bytes, &error));
    QCOMPARE(error.line, line);
}

void TestFoodFileReader::sizeBounds()
{
    FoodFileReader reader(u"mémoire"_qs);
    QVERIFY(!reader.parse(QByteArray("a;b;c;d\n").repeated(FoodFileReader::kMaxRows + 1)));
    QCOMPARE(reader.error().line, FoodFileReader::kMaxRows + 1);
    QVERIFY(reader.parse(QByteArray("a;b;c;d\n").repeated(FoodFileReader::kMaxRows)));

    FoodFileError error;
    QVERIFY(!readBytes(QByteArray(FoodFileReader::kMaxBytes + 1, ';'), &error));
    QCOMPARE(error.line, 0);
    QVERIFY(error.reason.contains(QString::number(FoodFileReader::kMaxBytes)));
}

void TestFoodFileReader::hugeExponentsShowAsStored()
{
    // Exponents of -2000000000 and -99999999999: a 4 GB text and a double beyond any int.
    for (const QString& name : {u"food_bigexp.txt"_qs, u"food_castexp.txt"_qs}) {
        const auto table = readBytes(dataBytes(name));
        QVERIFY(table);
        bool seenExponent = false;
        for (int row = 1; row < table->rowCount(); ++row) {
            for (int column = 4; column < table->fieldCount(); ++column) {
                const QString& cell = table->cell(row, column);
                const QString shown = TextRules::displayValue(cell);
                QVERIFY2(shown.size() <= std::max<qsizetype>(cell.size(), 48), qPrintable(name));
                seenExponent = seenExponent || cell.contains(u"E-9") || cell.contains(u"E-2");
            }
        }
        QVERIFY(seenExponent);
    }
}

void TestFoodFileReader::goldenFileReadsAndWritesBack()
{
    const QByteArray golden = dataBytes(u"food_small.txt"_qs);
    FoodFileReader reader(dataPath(u"food_small.txt"_qs));
    const auto table = reader.read();
    QVERIFY(table);
    QCOMPARE(table->foodCount(), 3);
    QCOMPARE(table->foodName(3), u"Mille-feuille de légumes, cuit"_qs);
    QCOMPARE(FoodFileWriter::bytes(*table), golden);

    const QString path = m_dir.filePath(u"written.txt"_qs);
    QCOMPARE(FoodFileWriter::write(path, *table), QString());
    QCOMPARE(TestFiles::readBytes(path), golden);
}

void TestFoodFileReader::writerCompletesShortRows()
{
    FoodTable table(2, 2);
    table.setCell(1, 0, u"1");
    table.setCell(1, 1, u"Crème");
    QCOMPARE(FoodFileWriter::bytes({u"A"_qs, u"Nom"_qs, u"C"_qs}, table, {1}, FoodFileWriter::CellForm::Stored),
             QByteArray("A;Nom;C;\t\r\n1;Cr\xe8me;;\t\r\n"));
}

void TestFoodFileReader::rowsWrittenFromValuesHaveTheBytesOfTheirTexts()
{
    // Every other food of the complete table, stored and as the food list shows them (E-notation
    // as "<0.000…"), against the records of the cells' texts.
    const std::optional<FoodTable> table = FoodFileReader(kEmbeddedTable).read();
    QVERIFY(table);
    QStringList header;
    for (int column = 0; column < table->fieldCount(); ++column)
        header << table->header(column);
    QList<int> rows;
    QString stored = RecordLine::write(header);
    QString shown = stored;
    for (int row = 2; row < table->rowCount(); row += 2) {
        rows << row;
        QStringList storedCells;
        QStringList shownCells;
        for (int column = 0; column < table->fieldCount(); ++column) {
            storedCells << table->cell(row, column);
            shownCells << (column < 4 ? storedCells.constLast() : TextRules::displayValue(storedCells.constLast()));
        }
        stored += RecordLine::write(storedCells);
        shown += RecordLine::write(shownCells);
    }
    QVERIFY(shown != stored);
    QCOMPARE(FoodFileWriter::bytes(*table, rows), Cp1252::encode(stored));
    QCOMPARE(FoodFileWriter::bytes(header, *table, rows, FoodFileWriter::CellForm::Shown), Cp1252::encode(shown));
}

void TestFoodFileReader::valuesSetByTheProgram_data()
{
    // A number the program worked out, kept at full precision beside the text its column stores.
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("stored");
    QTest::addRow("more places") << 2.345678 << "02.35";
    QTest::addRow("half up") << 0.125 << "00.13";
    QTest::addRow("zero") << 0.0 << "00.00";
    QTest::addRow("negative") << -3.5 << "-03.50";
    QTest::addRow("beyond fifteen digits") << 1e16 << "10000000000000000.00";
}

void TestFoodFileReader::valuesSetByTheProgram()
{
    QFETCH(double, number);
    QFETCH(QString, stored);
    // Detection limits everywhere: the cell set sits between cells that hold numbers of their own.
    const QString limit = u"< 0.5"_qs;
    std::optional<FoodTable> table = readBytes(foodFileBytes(
        {headerLine(), foodLine(u"1"_qs, u"G"_qs, u"1"_qs, u"A"_qs, limit),
         foodLine(u"1"_qs, u"G"_qs, u"2"_qs, u"B"_qs, limit), foodLine(u"1"_qs, u"G"_qs, u"3"_qs, u"C"_qs, limit)}));
    QVERIFY(table);
    const auto othersAreAsRead = [&] {
        for (int row = 1; row <= 3; ++row) {
            for (int k = 1; k <= ComponentCatalogue::kComponentCount; ++k) {
                if ((row != 2 || k != 7) &&
                    (table->cell(row, k + 3) != limit || table->value(row, k) != ComponentValue{Kind::Below, 0.5}))
                    return false;
            }
        }
        return true;
    };

    table->setValue(2, 7, {Kind::Number, number});
    QCOMPARE(table->cell(2, 10), stored);
    QCOMPARE(table->value(2, 7), (ComponentValue{Kind::Number, number}));
    QCOMPARE(table->storedValue(2, 7), ComponentValue::ofStoredText(stored));
    QVERIFY(othersAreAsRead());

    // Set again from a text, the cell keeps nothing of the number.
    table->setCell(2, 10, u"< 2");
    QCOMPARE(table->value(2, 7), (ComponentValue{Kind::Below, 2.0}));
    QCOMPARE(table->storedValue(2, 7), (ComponentValue{Kind::Below, 2.0}));
    QVERIFY(othersAreAsRead());
}

void TestFoodFileReader::rowsOfAGroupKeepTheirOwnTexts()
{
    // A row read with the group of the row above shares its text; each row's stays its own.
    const QStringList groups = {u"Laits"_qs, u"Laits"_qs, u"Lait"_qs, u"Laits"_qs, u"Laits "_qs};
    QStringList lines = {headerLine()};
    for (const QString& group : groups)
        lines << foodLine(u"1"_qs, group, QString::number(lines.size()), u"Lait"_qs);
    std::optional<FoodTable> table = readBytes(foodFileBytes(lines));
    QVERIFY(table);
    for (int row = 1; row <= groups.size(); ++row)
        QCOMPARE(table->groupName(row), groups[row - 1]);
    table->setCell(2, 1, u"Yaourts");
    QCOMPARE(table->groupName(1), u"Laits"_qs);
    QCOMPARE(table->groupName(2), u"Yaourts"_qs);
    QCOMPARE(table->groupName(4), u"Laits"_qs);
    QCOMPARE(table->foodName(2), u"Lait"_qs);
}

QTEST_GUILESS_MAIN(TestFoodFileReader)
#include "TestFoodFileReader.moc"
