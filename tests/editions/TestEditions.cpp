#include "diets/DietFiles.h"
#include "diets/DietRules.h"
#include "editions/Editions.h"
#include "foodbase/BaseNames.h"
#include "foodbase/FoodFileReader.h"
#include "multisearch/RestrictionBase.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

class TestEditions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void offersTheCarriedEditionsThenTheImportedOnes();
    void theChoiceIsRememberedAndFallsBackTo2016_data();
    void theChoiceIsRememberedAndFallsBackTo2016();
    void completeTableFollowsTheEditionInUse();
    void importedEditionReplacedIsReadAgain();
    void dietBasesAreKeptApartPerEdition();

private:
    QStringList names() const;
    void importEdition(const QString& name, const QStringList& foods);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppFolder> m_folder;
};

void TestEditions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = std::make_unique<AppFolder>(m_dir->path());
    QVERIFY(m_folder->createMissingDataFolders().isEmpty());
}

QStringList TestEditions::names() const
{
    QStringList result;
    for (const Edition& edition : Editions::available(*m_folder))
        result << edition.name;
    return result;
}

void TestEditions::importEdition(const QString& name, const QStringList& foods)
{
    QVERIFY(writeBytes(m_folder->filePath(u"Editions/"_qs + name + u".txt"_qs),
                       foodFileBytes(QStringList{headerLine()} + foods)));
}

void TestEditions::offersTheCarriedEditionsThenTheImportedOnes()
{
    QCOMPARE(names(), (QStringList{"Ciqual 2016", "Ciqual 2020"}));
    importEdition(u"Ciqual 2025"_qs, {});
    importEdition(u"édition de test"_qs, {});
    importEdition(u"Ciqual 2020"_qs, {}); // would hide the carried one
    QVERIFY(writeBytes(m_folder->filePath(u"Editions/notes.csv"_qs), "x"));
    QCOMPARE(names(), (QStringList{"Ciqual 2016", "Ciqual 2020", "Ciqual 2025", "édition de test"}));
    const Edition imported = Editions::available(*m_folder).at(2);
    QCOMPARE(imported.file, m_folder->filePath(u"Editions/Ciqual 2025.txt"_qs));
    QCOMPARE(imported.source, u"Table Ciqual importée « Ciqual 2025 », Anses"_qs);
    QCOMPARE(Editions::ciqual2020().source, u"Anses. 2020. Ciqual French food composition table."_qs);
}

void TestEditions::theChoiceIsRememberedAndFallsBackTo2016_data()
{
    QTest::addColumn<QByteArray>("remembered");
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("asRemembered"); // what the start tells the user it cannot read
    QTest::addRow("nothing remembered") << QByteArray() << "Ciqual 2016"
                                        << "Ciqual 2016";
    QTest::addRow("2020") << QByteArray("Ciqual 2020\r\n") << "Ciqual 2020"
                          << "Ciqual 2020";
    QTest::addRow("imported") << QByteArray("Ciqual 2025\r\n") << "Ciqual 2025"
                              << "Ciqual 2025";
    QTest::addRow("imported file gone") << QByteArray("Ciqual 2030\r\n") << "Ciqual 2016"
                                        << "Ciqual 2030";
    QTest::addRow("empty file") << QByteArray("") << "Ciqual 2016"
                                << "Ciqual 2016";
    QTest::addRow("a folder in the name") << QByteArray("../Ciqual 2025\r\n") << "Ciqual 2016"
                                          << "Ciqual 2016";
}

void TestEditions::theChoiceIsRememberedAndFallsBackTo2016()
{
    QFETCH(QByteArray, remembered);
    QFETCH(QString, inUse);
    importEdition(u"Ciqual 2025"_qs, {});
    if (!remembered.isNull())
        QVERIFY(writeBytes(m_folder->filePath(Editions::kChoiceFile), remembered));
    QCOMPARE(Editions::inUse(*m_folder).name, inUse);
    QFETCH(QString, asRemembered);
    const Edition chosen = Editions::remembered(*m_folder);
    QCOMPARE(chosen.name, asRemembered);
    if (chosen.name == u"Ciqual 2030"_qs)
        QCOMPARE(chosen.file, m_folder->filePath(u"Editions/Ciqual 2030.txt"_qs));
}

void TestEditions::completeTableFollowsTheEditionInUse()
{
    QCOMPARE(Editions::completeTable(*m_folder).foodCount(), 2642);
    QCOMPARE(Editions::choose(*m_folder, Editions::ciqual2020()), QString());
    QCOMPARE(readBytes(m_folder->filePath(Editions::kChoiceFile)), QByteArray("Ciqual 2020\r\n"));
    const FoodTable& table = Editions::completeTable(*m_folder);
    QCOMPARE(table.foodCount(), 3185);
    QCOMPARE(&Editions::completeTable(*m_folder), &table); // read once
    QCOMPARE(Editions::fileBytes(Editions::ciqual2020()), readBytes(u":/food/Table_Ciqual_2020.txt"_qs));
    QCOMPARE(Editions::choose(*m_folder, Editions::ciqual2016()), QString());
    QCOMPARE(Editions::completeTable(*m_folder).foodCount(), 2642);
}

void TestEditions::importedEditionReplacedIsReadAgain()
{
    importEdition(u"Mon édition"_qs, {foodLine(u"01"_qs, u"soupes"_qs, u"1"_qs, u"Soupe"_qs)});
    QCOMPARE(Editions::choose(*m_folder, Editions::available(*m_folder).at(2)), QString());
    QCOMPARE(Editions::completeTable(*m_folder).foodCount(), 1);
    importEdition(u"Mon édition"_qs, {foodLine(u"01"_qs, u"soupes"_qs, u"1"_qs, u"Soupe"_qs),
                                      foodLine(u"01"_qs, u"soupes"_qs, u"2"_qs, u"Potage"_qs)});
    QCOMPARE(Editions::completeTable(*m_folder).foodCount(), 2);
}

void TestEditions::dietBasesAreKeptApartPerEdition()
{
    QCOMPARE(Editions::basesFolder(*m_folder), u"Bds"_qs);
    QCOMPARE(RestrictionBase::path(*m_folder), m_folder->filePath(u"Bds/"_qs + RestrictionBase::kName + u".txt"_qs));
    QCOMPARE(Editions::choose(*m_folder, Editions::ciqual2020()), QString());
    QCOMPARE(Editions::basesFolder(*m_folder), u"Bds/Ciqual 2020"_qs);
    QCOMPARE(RestrictionBase::path(*m_folder),
             m_folder->filePath(u"Bds/Ciqual 2020/"_qs + RestrictionBase::kName + u".txt"_qs));

    const FoodTable& complete = Editions::completeTable(*m_folder);
    const DietFiles::WriteReport report = DietFiles::writeMissingShippedFiles(*m_folder, complete);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(u'\n')));
    // The complete table's base is the edition's file; the others are computed from it by the same rules.
    QCOMPARE(readBytes(DietFiles::basePath(*m_folder, BaseNames::kFullTable)),
             Editions::fileBytes(Editions::ciqual2020()));
    QVERIFY(DietFiles::basePath(*m_folder, BaseNames::kFullTable).contains(u"/Bds/Ciqual 2020/"_qs));
    for (const DietType& type : DietRules::restrictedTypes()) {
        const std::optional<FoodTable> base = FoodFileReader(DietFiles::basePath(*m_folder, type.name)).read();
        QVERIFY(base);
        QCOMPARE(base->foodCount(), DietFiles::restrictedRows(complete, type).size());
    }
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Bds/"_qs + BaseNames::kFullTable + u".txt"_qs)));
}

QTEST_GUILESS_MAIN(TestEditions)
#include "TestEditions.moc"
