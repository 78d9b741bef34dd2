#include "FakeServices.h"
#include "TestFiles.h"
#include "indices/EnergyListFile.h"
#include "indices/MarkerFiles.h"
#include "indices/ParameterFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestIndicesFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void parameterFileRoundTrip();
    void parameterFileRead_data();
    void parameterFileRead();
    void energyListRoundTrip();
    void energyListRead();
    void unreadableFiles();
    void markersOfAKindNeverCoexist();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIndicesFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIndicesFiles::parameterFileRoundTrip()
{
    QCOMPARE(ParameterFile::write(path("Essai.par"), BodyProfile()), QString());
    QCOMPARE(TestFiles::readBytes(path("Essai.par")), QByteArray("172;85;65;1;\t\r\n"));

    const ParameterFile::ReadResult read = ParameterFile::read(path("Essai.par"));
    QCOMPARE(read.error, QString());
    BodyProfile profile{u"150"_qs, u"50"_qs, u"20"_qs, u"Femme"_qs};
    QCOMPARE(ParameterFile::apply(read.fields, profile), QString());
    QCOMPARE(profile.height, u"172"_qs);
    QCOMPARE(profile.weight, u"85"_qs);
    QCOMPARE(profile.age, u"65"_qs);
    QCOMPARE(profile.sex, u"Homme"_qs);
}

void TestIndicesFiles::parameterFileRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BodyProfile>("profile"); // after applying to 150 cm, 50 kg, 20 years, "Homme"
    QTest::addColumn<bool>("error");
    QTest::addRow("woman") << QByteArray("165;60;30;0;\t\r\n") << BodyProfile{"165", "60", "30", "Femme"} << false;
    QTest::addRow("fields over several lines")
        << QByteArray("165;60;\r\n30;0;\r\n") << BodyProfile{"165", "60", "30", "Femme"} << false;
    QTest::addRow("only the first four fields")
        << QByteArray("165;60;30;0;99;\r\n") << BodyProfile{"165", "60", "30", "Femme"} << false;
    QTest::addRow("any other sex code is a man")
        << QByteArray("165;60;30;x;\r\n") << BodyProfile{"165", "60", "30", "Homme"} << false;
    QTest::addRow("height off the list") << QByteArray("99;60;30;0;\r\n") << BodyProfile{"150", "50", "20", "Homme"}
                                         << true;
    QTest::addRow("weight off the list") << QByteArray("165;301;30;0;\r\n") << BodyProfile{"165", "50", "20", "Homme"}
                                         << true;
    QTest::addRow("age not a number") << QByteArray("165;60;abc;0;\r\n") << BodyProfile{"165", "60", "20", "Homme"}
                                      << true;
    QTest::addRow("no sex field") << QByteArray("165;60;30\r\n") << BodyProfile{"165", "60", "20", "Homme"} << true;
    QTest::addRow("empty file") << QByteArray() << BodyProfile{"150", "50", "20", "Homme"} << true;
}

void TestIndicesFiles::parameterFileRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BodyProfile, profile);
    QFETCH(bool, error);

    QVERIFY(TestFiles::writeBytes(path("x.par"), bytes));
    const ParameterFile::ReadResult read = ParameterFile::read(path("x.par"));
    QCOMPARE(read.error, QString());
    BodyProfile applied{u"150"_qs, u"50"_qs, u"20"_qs, u"Homme"_qs};
    QCOMPARE(ParameterFile::apply(read.fields, applied).isEmpty(), !error);
    QCOMPARE(applied.height, profile.height);
    QCOMPARE(applied.weight, profile.weight);
    QCOMPARE(applied.age, profile.age);
    QCOMPARE(applied.sex, profile.sex);
}

void TestIndicesFiles::energyListRoundTrip()
{
    const QList<EnergyLine> lines = {{u"Dormir, Repos, Sommeil, Sièste, Repos en Position Couchée"_qs, "8", "544"},
                                     {u"Travail de Bureau"_qs, "8", "632"}};
    QCOMPARE(EnergyListFile::write(path("Lundi.dep"), lines), QString());
    QCOMPARE(TestFiles::readBytes(path("Lundi.dep")),
             QByteArray("Dormir, Repos, Sommeil, Si\xE8ste, Repos en Position Couch\xE9"
                        "e;8;544;\t\r\nTravail de Bureau;8;632;\t\r\n"));
    const EnergyListFile::ReadResult read = EnergyListFile::read(path("Lundi.dep"));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.lines.size(), 2);
    QCOMPARE(read.lines.at(0).activity, lines.at(0).activity);
    QCOMPARE(read.lines.at(1).calories, u"632"_qs);

    QCOMPARE(EnergyListFile::write(path("Vide.dep"), {}), QString());
    QCOMPARE(TestFiles::readBytes(path("Vide.dep")), QByteArray());
}

void TestIndicesFiles::energyListRead()
{
    QVERIFY(TestFiles::writeBytes(path("x.dep"), "Lire;2;134;\r\n\r\nSans Fin;3\nNom seul;\r\n"));
    const EnergyListFile::ReadResult read = EnergyListFile::read(path("x.dep"));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.lines.size(), 3);
    QCOMPARE(read.lines.at(0).hours, u"2"_qs);
    // What follows the last ";" is ignored.
    QCOMPARE(read.lines.at(1).activity, u"Sans Fin"_qs);
    QCOMPARE(read.lines.at(1).hours, QString());
    QCOMPARE(read.lines.at(2).activity, u"Nom seul"_qs);
}

void TestIndicesFiles::unreadableFiles()
{
    QVERIFY(!ParameterFile::read(path("absent.par")).error.isEmpty());
    QVERIFY(!EnergyListFile::read(path("absent.dep")).error.isEmpty());
    QVERIFY(!ParameterFile::write(path("absent/x.par"), BodyProfile()).isEmpty());
}

void TestIndicesFiles::markersOfAKindNeverCoexist()
{
    FakeClock clock;
    MarkerFiles markers(m_dir->path(), clock);
    QVERIFY(!markers.first(MarkerKind::Goal));

    markers.write(MarkerKind::Goal, u"0"_qs);
    markers.write(MarkerKind::Goal, u"1"_qs);
    markers.write(MarkerKind::Goal, u"2"_qs);
    markers.write(MarkerKind::ParameterFile, u"Essai"_qs);
    markers.write(MarkerKind::EnergyList, u"Lundi"_qs);
    markers.write(MarkerKind::EnergyList, u"Mardi"_qs);
    QCOMPARE(clock.waits, QList<int>({1, 1, 1, 1, 1, 1}));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), QStringList({"2.cho", "Essai.dem", "Mardi.dep"}));
    QCOMPARE(TestFiles::readBytes(path("Mardi.dep")), QByteArray());
    QCOMPARE(markers.first(MarkerKind::Goal), u"2"_qs);
    QCOMPARE(markers.first(MarkerKind::EnergyList), u"Mardi"_qs);

    // Left over from elsewhere: the first in alphabetical order counts, and a write removes both.
    QVERIFY(TestFiles::writeBytes(path("Avril.dem"), {}));
    QCOMPARE(markers.first(MarkerKind::ParameterFile), u"Avril"_qs);
    markers.write(MarkerKind::ParameterFile, u"Zoe"_qs);
    QCOMPARE(QDir(m_dir->path()).entryList({"*.dem"}, QDir::Files), QStringList({"Zoe.dem"}));

    // A name cannot lead out of the folder.
    markers.write(MarkerKind::ParameterFile, u"../Ailleurs"_qs);
    QCOMPARE(markers.first(MarkerKind::ParameterFile), u"Zoe"_qs);
}

QTEST_GUILESS_MAIN(TestIndicesFiles)
#include "TestIndicesFiles.moc"
