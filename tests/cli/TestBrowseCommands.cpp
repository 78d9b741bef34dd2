#include "RunningProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

struct CliOutput {
    QStringList rows;
    QString error;
};

CliOutput runCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(CALORAMA_CLI), arguments);
    process.waitForFinished();
    return {QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

QStringList windowRows(const ReportListModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.row(row).join(u'\t');
    return rows;
}

} // namespace

class TestBrowseCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_program.start()); }

    void searchAgreesWithTheWindow_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addRow("emmental") << "Emmental";
        QTest::addRow("cochon") << "cochon";
        QTest::addRow("accents") << "pâté";
        QTest::addRow("nothing") << "zzz";
    }

    void searchAgreesWithTheWindow()
    {
        QFETCH(QString, query);
        QLineEdit* box = m_program.controls().text1;
        box->setText(query);
        QTest::keyClick(box, Qt::Key_Return);
        const CliOutput cli = runCli({u"search"_qs, query});
        QCOMPARE(cli.rows, windowRows(m_program.window().foodList()));
        QCOMPARE(cli.error, box->text());
    }

    void categoryAgreesWithTheWindow()
    {
        QComboBox* categories = m_program.controls().combo1;
        const int index = categories->findText(u"Fromages affinés à pâte dure"_qs);
        categories->setCurrentIndex(index);
        Q_EMIT categories->activated(index);
        const CliOutput cli = runCli({u"category"_qs, categories->currentText()});
        QVERIFY(!cli.rows.isEmpty());
        QCOMPARE(cli.rows, windowRows(m_program.window().foodList()));
        for (const QString& row : cli.rows)
            QCOMPARE(row.count(u'\t'), 64);
    }

private:
    RunningProgram m_program;
};

QTEST_MAIN(TestBrowseCommands)
#include "TestBrowseCommands.moc"
