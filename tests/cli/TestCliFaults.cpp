// What the command line does when the disk is full or a path names no file.
#include "TestFiles.h"

#include "CliRun.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestCliFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullDiskKeepsThePreviousFile_data();
    void fullDiskKeepsThePreviousFile();
    void fifoIsRefusedWithoutWaiting_data();
    void fifoIsRefusedWithoutWaiting();
    void nameThatIsNoUtf8IsSaid();
    void missingDrawingModuleIsSaid();
};

namespace {

const QStringList kProfile = {u"indices"_qs, u"--taille"_qs, u"170"_qs,    u"--poids"_qs, u"65"_qs,
                              u"--age"_qs,   u"40"_qs,       u"--sexe"_qs, u"Femme"_qs};

} // namespace

void TestCliFaults::fullDiskKeepsThePreviousFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // "OUT" stands for the file written
    QTest::addColumn<QString>("output");
    QTest::addRow("PDF report") << QStringList{u"report"_qs, u"menu"_qs,
                                               TestFiles::dataPath(u"menu_three_foods.men"_qs), u"--pdf"_qs, u"OUT"_qs}
                                << u"t.pdf"_qs;
    QTest::addRow("PNG chart") << kProfile + QStringList{u"--chart"_qs, u"imc"_qs, u"--image"_qs, u"OUT"_qs}
                               << u"r.png"_qs;
    QTest::addRow("SVG chart") << kProfile + QStringList{u"--chart"_qs, u"imc"_qs, u"--image"_qs, u"OUT"_qs}
                               << u"r.svg"_qs;
}

void TestCliFaults::fullDiskKeepsThePreviousFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString path = dir.filePath(output);
    QVERIFY(TestFiles::writeBytes(path, "OLD"));
    arguments.replace(arguments.indexOf(u"OUT"_qs), path);

    const CliRun run = CliRun::of(arguments, 4096);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.error.contains(path), qPrintable(run.error));
    QVERIFY2(run.error.contains(u"le fichier dépasse la taille permise par le système"_qs), qPrintable(run.error));
    QCOMPARE(TestFiles::readBytes(path), QByteArray("OLD"));
    // Without the limit the same command writes the file.
    QCOMPARE(CliRun::of(arguments).exitCode, 0);
    QVERIFY(TestFiles::readBytes(path).size() > 4096);
}

void TestCliFaults::fifoIsRefusedWithoutWaiting_data()
{
    QTest::addColumn<QStringList>("arguments"); // "FIFO" stands for the FIFO
    QTest::addRow("menu") << QStringList{u"menu"_qs, u"FIFO"_qs};
    QTest::addRow("menu report") << QStringList{u"report"_qs, u"menu"_qs, u"FIFO"_qs};
    QTest::addRow("condition file") << QStringList{u"multi"_qs, u"FIFO"_qs};
    QTest::addRow("food base") << QStringList{u"table"_qs, u"--file"_qs, u"FIFO"_qs};
    QTest::addRow("activity list") << kProfile + QStringList{u"--activites"_qs, u"FIFO"_qs};
}

void TestCliFaults::fifoIsRefusedWithoutWaiting()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"Repas.men"_qs);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    arguments.replace(arguments.indexOf(u"FIFO"_qs), fifo);

    const CliRun run = CliRun::of(arguments);
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.error.contains(fifo), qPrintable(run.error));
    QVERIFY2(run.error.contains(u"ce n'est pas un fichier ordinaire"_qs), qPrintable(run.error));
}

void TestCliFaults::nameThatIsNoUtf8IsSaid()
{
    QTemporaryDir dir;
    // "Repas\xe9.men": an "é" written in Latin-1, a name Qt cannot reach.
    const QByteArray name = QFile::encodeName(dir.path()) + "/Repas\xe9.men";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QProcess process;
    process.start(u"/bin/sh"_qs, {u"-c"_qs, u"exec \"$0\" menu \"$(printf '%s/Repas\\351.men' \"$1\")\""_qs,
                                  QStringLiteral(CALORAMA_CLI), dir.path()});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 2);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(error.contains(u"argument 2"_qs), qPrintable(error));
    QVERIFY2(error.contains(u"ne sont pas de l'UTF-8"_qs), qPrintable(error));
}

void TestCliFaults::missingDrawingModuleIsSaid()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"r.pdf"_qs);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"CALORAMA_DRAWING_MODULE"_qs, dir.filePath(u"absent.so"_qs));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CALORAMA_CLI), {u"report"_qs, u"food"_qs, u"12115"_qs, u"--pdf"_qs, pdf});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(error.contains(u"le module de dessin ne se charge pas"_qs), qPrintable(error));
    QVERIFY(!QFile::exists(pdf));

    // What draws nothing does without it.
    process.start(QStringLiteral(CALORAMA_CLI), {u"report"_qs, u"food"_qs, u"12115"_qs});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestCliFaults)
#include "TestCliFaults.moc"
