#include "platform/AppFolder.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestAppFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void markerBesideTheExecutableKeepsFilesThere()
    {
        QTemporaryDir program;
        QVERIFY(TestFiles::writeBytes(QDir(program.path()).filePath(u"calorama.portable"_qs), {}));
        QCOMPARE(AppFolder::choose(program.path(), u"/home/someone/.local/share/Calorama"_qs).path(), program.path());
    }

    void withoutMarkerFilesGoToTheUserDataFolder()
    {
        QTemporaryDir program;
        QCOMPARE(AppFolder::choose(program.path(), u"/home/someone/.local/share/Calorama"_qs).path(),
                 u"/home/someone/.local/share/Calorama"_qs);
    }

    void aFolderNamedLikeTheMarkerIsNoMarker()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir(u"calorama.portable"_qs));
        QCOMPARE(AppFolder::choose(program.path(), u"/home/someone/.local/share/Calorama"_qs).path(),
                 u"/home/someone/.local/share/Calorama"_qs);
    }

    void programRunFromTheBuildFolderKeepsFilesThere()
    {
        const QString buildFolder = QStringLiteral(CALORAMA_PROGRAM_FOLDER);
        QCOMPARE(AppFolder::choose(buildFolder, u"/home/someone/.local/share/Calorama"_qs).path(), buildFolder);
    }

    void runningProgramWithoutMarkerUsesTheApplicationsDataFolder()
    {
        QVERIFY(!QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(u"calorama.portable"_qs)));
        QCoreApplication::setApplicationName(u"Calorama"_qs);
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(expected.endsWith(u"/Calorama"_qs));
        QCOMPARE(AppFolder::forRunningProgram().path(), expected);
    }

    void firstStartCreatesTheUserDataFolder()
    {
        QTemporaryDir home;
        const AppFolder folder(home.filePath(u".local/share/Calorama"_qs));
        QCOMPARE(folder.createMissingDataFolders(), QString());
        for (const QString& name : AppFolder::dataFolders())
            QVERIFY(QFileInfo(folder.filePath(name)).isDir());
    }
};

QTEST_GUILESS_MAIN(TestAppFolder)
#include "TestAppFolder.moc"
