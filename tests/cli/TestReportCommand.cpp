#include "TestFiles.h"

#include "CliRun.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestReportCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foodReportInModeAll();
    void foodReportOverChosenColumns();
    void menuReport();
    void writesAPdf();
    void refusesBadInput_data();
    void refusesBadInput();
};

namespace {

CliRun runCli(const QStringList& arguments)
{
    return CliRun::of(QStringList{u"report"_qs} + arguments);
}

// The first food of the embedded table.
const QString kFoodCode = u"4090"_qs;

} // namespace

void TestReportCommand::foodReportInModeAll()
{
    const CliRun run = runCli({u"food"_qs, kFoodCode});
    QCOMPARE(run.exitCode, 0);
    // Title, group, name and the blank line, then 30 pairs and component 31 alone.
    QCOMPARE(run.lines.size(), 4 + 31);
    QCOMPARE(run.lines[0], u"*** Détails des Composants présents dans le Type d'Aliment ci-dessous ***"_qs);
    QVERIFY(run.lines[4].contains(u"(col 1) \t"_qs));
    QVERIFY(run.lines[4].contains(u"(col 32) \t"_qs));
    QVERIFY(run.lines.last().contains(u"(col 31) \t"_qs));
}

void TestReportCommand::foodReportOverChosenColumns()
{
    const CliRun run = runCli({u"food"_qs, kFoodCode, u"--columns"_qs, u"42,30"_qs});
    QCOMPARE(run.exitCode, 0);
    const QStringList components = run.lines.mid(4);
    QCOMPARE(components.size(), 2);
    QVERIFY(components[0].contains(u"(col 30)"_qs));
    QVERIFY(components[1].contains(u"(col 42)"_qs));
}

void TestReportCommand::menuReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Repas.men");
    QVERIFY(TestFiles::writeBytes(path, "150      ;Fruits;P\xe2tes;1.5;-;\t\r\n"
                                        "300      ;Laitiers;Cr\xe8me;<0.75;traces;2;\t\r\n"));
    const CliRun run = runCli({u"menu"_qs, path, u"--columns"_qs, u"1,2,3"_qs});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.lines[0].startsWith(u"- Détails Repas - Le "_qs));
    QVERIFY(run.lines[1].startsWith(u"Poids Aliment (g)               Liste par Catégorie"_qs));
    QCOMPARE(run.lines[2], u"     0150.00               Fruits\tPâtes"_qs);
    QCOMPARE(run.lines[3], u"     0300.00               Laitiers\tCrème"_qs);
    QCOMPARE(run.lines[4], u"Total = 450 grs"_qs);
    QCOMPARE(run.lines[5], u"- Liste des Constituants pour le Menu Actuel:"_qs);
    QCOMPARE(run.lines.size(), 6 + 3);
    QVERIFY(run.lines[6].endsWith(u"(col 1)\t01.50"_qs));
}

void TestReportCommand::writesAPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("aliment.pdf");
    const CliRun run = runCli({u"food"_qs, kFoodCode, u"--pdf"_qs, pdf});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.lines.isEmpty());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

void TestReportCommand::refusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addRow("nothing") << QStringList() << 2;
    QTest::addRow("unknown subject") << QStringList{u"drink"_qs, u"1"_qs} << 2;
    QTest::addRow("bad column") << QStringList{u"food"_qs, kFoodCode, u"--columns"_qs, u"62"_qs} << 2;
    QTest::addRow("unknown food") << QStringList{u"food"_qs, u"99999999"_qs} << 1;
    QTest::addRow("unreadable menu") << QStringList{u"menu"_qs, u"/nonexistent/Absent.men"_qs} << 1;
}

void TestReportCommand::refusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.lines.isEmpty());
    QVERIFY(!run.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestReportCommand)
#include "TestReportCommand.moc"
