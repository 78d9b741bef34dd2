/*
 * Checks that a table parsed ahead of time from bytes is handed out by take when the file at the
 * path holds those bytes, and just once. The data-driven test varies the parsed bytes against the
 * file and compares a taken table with a fresh FoodFileReader read. The other test takes one
 * object through an early take, a parse and two more takes.
 */
#include "foodbase/FoodFileReader.h"
#include "foodbase/FoodTableAhead.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

class TestFoodTableAhead : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void takenOnlyForTheBytesParsed_data();
    void takenOnlyForTheBytesParsed();
    void servesOneLoad();
};

namespace {

QByteArray smallTable(const QString& name)
{
    return foodFileBytes({headerLine(), foodLine(u"01"_qs, u"Pains"_qs, u"7001"_qs, name)});
}

} // namespace

void TestFoodTableAhead::takenOnlyForTheBytesParsed_data()
{
    QTest::addColumn<QByteArray>("parsed");
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<bool>("taken");

    const QByteArray table = smallTable(u"Pain complet"_qs);
    QTest::newRow("the same bytes") << table << table << true;
    // The two tables differ only in the food's name, so an equal header and food code are not
    // enough.
    QTest::newRow("another table in the file") << table << smallTable(u"Pain de mie"_qs) << false;
    QTest::newRow("no file") << table << QByteArray() << false;
    // The load then reads the file itself and names its fault.
    QTest::newRow("bytes that do not parse") << QByteArray("") << QByteArray("") << false;
}

void TestFoodTableAhead::takenOnlyForTheBytesParsed()
{
    QFETCH(QByteArray, parsed);
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Table_Ciqual_2016.txt"_qs);
    // An empty but non-null array, as in the last row, still creates an empty file.
    if (!file.isNull())
        QVERIFY(writeBytes(path, file));

    FoodTableAhead ahead;
    ahead.parse(parsed);
    const std::optional<FoodTable> table = ahead.take(path);
    // A failed QCOMPARE leaves the function, so the table is dereferenced below only when it
    // exists.
    QCOMPARE(table.has_value(), taken);
    if (taken) {
        const std::optional<FoodTable> read = FoodFileReader(path).read();
        QVERIFY(read);
        QCOMPARE(table->rowCount(), read->rowCount());
        for (int column = 0; column < read->fieldCount(); ++column)
            QCOMPARE(table->cell(1, column), read->cell(1, column));
    }
}

void TestFoodTableAhead::servesOneLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Table_Ciqual_2016.txt"_qs);
    const QByteArray table = smallTable(u"Pain complet"_qs);
    QVERIFY(writeBytes(path, table));

    FoodTableAhead ahead;
    QVERIFY(!ahead.take(path)); // nothing parsed
    ahead.parse(table);
    QVERIFY(ahead.take(path));
    // The file is unchanged since the take above.
    QVERIFY(!ahead.take(path));
}

QTEST_GUILESS_MAIN(TestFoodTableAhead)
#include "TestFoodTableAhead.moc"
