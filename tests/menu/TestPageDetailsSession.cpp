#include "FakeServices.h"
#include "TestMain.h"
#include "menu/PageDetailsSession.h"
#include "menu/ReportSource.h"
#include "platform/AppFolder.h"
#include "platform/FileChoice.h"

#include <QTemporaryDir>
#include <QTest>

class TestPageDetailsSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pdfNameKeepsWhatAFileNameTakes_data();
    void pdfNameKeepsWhatAFileNameTakes();
};

namespace {

class NamedReports : public ReportSource {
public:
    std::optional<FoodReport> food;
    QString menuTitle;

    std::optional<FoodReport> selectedFood() const override { return food; }
    MenuReport currentMenu() const override { return {menuTitle, {}, {}}; }
    QList<int> shownComponents(ReportSubject) const override { return {}; }
};

} // namespace

void TestPageDetailsSession::pdfNameKeepsWhatAFileNameTakes_data()
{
    QTest::addColumn<ReportSubject>("subject");
    QTest::addColumn<QString>("name");     // the food's name or the menu's title
    QTest::addColumn<QString>("proposed"); // before the time of day
    QTest::addRow("menu title") << ReportSubject::Menu << u"- Mon Nouveau Menu -"_qs << u"Mon Nouveau Menu"_qs;
    QTest::addRow("food") << ReportSubject::Food << u"Pain: 1/2 baguette, sec."_qs << u"Pain 1 2 baguette, sec"_qs;
    QTest::addRow("no food selected") << ReportSubject::Food << QString() << u"Détails"_qs;
}

void TestPageDetailsSession::pdfNameKeepsWhatAFileNameTakes()
{
    QFETCH(ReportSubject, subject);
    QFETCH(QString, name);
    QFETCH(QString, proposed);

    NamedReports source;
    if (subject == ReportSubject::Menu)
        source.menuTitle = name;
    else if (!name.isEmpty())
        source.food = FoodReport{u"Pains"_qs, name, QStringList(61, u"c"_qs), QStringList(61, u"1"_qs)};
    FakeServices fakes;
    QTemporaryDir dir;
    PageDetailsSession session(source, fakes.services(), AppFolder(dir.path()));
    session.request(subject, ReportColumnMode::All, false);
    session.buildReport();

    session.savePdf(); // no file chosen
    QCOMPARE(fakes.prompts.dialogs.size(), 1);
    QCOMPARE(fakes.prompts.dialogs[0].proposedName, FileChoice::proposedName(proposed, fakes.clock.now().time()));
}

CALORAMA_TEST_MAIN(TestPageDetailsSession)
#include "TestPageDetailsSession.moc"
