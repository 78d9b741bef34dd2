// The edition chosen in "Réglages" is the one the whole program works on, and is remembered.
#include "app/main/CompositionReports.h"
#include "app/main/FoodBrowser.h"
#include "app/main/MenuController.h"
#include "bilan/BilanModels.h"
#include "bilan/BilanWindow.h"
#include "columns/ReglagesWindow.h"
#include "compare/BestSourcesWindow.h"
#include "compare/ComparisonSession.h"
#include "editions/EditionSession.h"
#include "editions/Editions.h"
#include "foodbase/BaseNames.h"
#include "menu/PageDetailsWindow.h"
#include "menu/QuantiteWindow.h"
#include "recipes/RecipesSession.h"

#include "RunningProgram.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace TestFiles;

namespace {

// "Céleri rémoulade, préemballé" is in both editions, with another group and other values.
const QString kCelery = u"céleri rémoulade"_qs;
constexpr int kEuKcal = 30;  // component k of "Energie, Règlement UE N° 1169/2011 (kcal/100g)"
constexpr int kLipides = 36; // component k of "Lipides (g/100g)"

QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

} // namespace

class TestEditionChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_program.reset(); }

    void theDefaultIsThe2016Table();
    void choosing2020ReloadsEverythingFromIt();
    void theChoiceOutlivesTheProgram();
    void theComparedFoodsFollowTheEdition();
    void theRecipeBeingMadeFollowsTheEdition();
    void anImportedEditionSpoiltOrGoneGivesWayTo2016_data();
    void anImportedEditionSpoiltOrGoneGivesWayTo2016();
    void anUnreadableEditionChosenMakesNoBases();
    void importButtonAsksForAnImport();

private:
    ReglagesWindow& reglages() const { return *m_program->application.reglages(); }
    QComboBox* editionList() const { return reglages().controls().editionList; }
    QString title() const { return m_program->controls().searchBar.title->text(); }
    void openReglages() const { m_program->controls().side.columns.columnChoiceButton->click(); }
    void chooseEdition(const QString& name) const;
    void list(const QString& query) const;
    void addFirstFoodToMenu(const QString& grams) const;

    std::unique_ptr<RunningProgram> m_program;
};

void TestEditionChoice::init()
{
    m_program = std::make_unique<RunningProgram>();
    QVERIFY(m_program->start());
}

void TestEditionChoice::chooseEdition(const QString& name) const
{
    openReglages();
    const int index = editionList()->findText(name);
    QVERIFY(index >= 0);
    editionList()->setCurrentIndex(index);
    Q_EMIT editionList()->activated(index);
    reglages().controls().backButton->click();
}

void TestEditionChoice::list(const QString& query) const
{
    m_program->controls().searchBar.searchBox->setText(query);
    QTest::keyClick(m_program->controls().searchBar.searchBox, Qt::Key_Return);
}

void TestEditionChoice::addFirstFoodToMenu(const QString& grams) const
{
    QTableView* foods = m_program->controls().lists.foodList;
    foods->setCurrentIndex(foods->model()->index(0, 3));
    m_program->application.foodBrowser()->foodListMenu()->findChild<QAction*>(u"addToMenu"_qs)->trigger();
    QLineEdit* box = m_program->application.quantity()->controls().quantityBox;
    box->clear();
    QTest::keyClicks(box, grams);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestEditionChoice::theDefaultIsThe2016Table()
{
    QVERIFY(title().contains(u"(140 Catégories) et (2642 Types d'Aliments) de la Table Ciqual"_qs));
    openReglages();
    QCOMPARE(editionList()->count(), 2);
    QCOMPARE(editionList()->itemText(0), u"Ciqual 2016"_qs);
    QCOMPARE(editionList()->itemText(1), u"Ciqual 2020"_qs);
    QCOMPARE(editionList()->currentText(), u"Ciqual 2016"_qs);
    const AppFolder folder(m_program->folder.path());
    QVERIFY(!QFileInfo::exists(folder.filePath(Editions::kChoiceFile)));
    QVERIFY(QFileInfo(folder.filePath(u"Editions"_qs)).isDir());
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(u":/food/Table_Ciqual_2016.txt"_qs));
}

void TestEditionChoice::choosing2020ReloadsEverythingFromIt()
{
    m_program->application.installShippedFilesNow();
    chooseEdition(u"Ciqual 2020"_qs);
    const AppFolder folder(m_program->folder.path());
    QCOMPARE(readBytes(folder.filePath(Editions::kChoiceFile)), QByteArray("Ciqual 2020\r\n"));
    QVERIFY2(title().contains(u"(129 Catégories) et (3185 Types d'Aliments) de la Table Ciqual"_qs),
             qPrintable(title()));
    QCOMPARE(m_program->workspace().baseName(), BaseNames::kFullTable);
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(u":/food/Table_Ciqual_2020.txt"_qs));
    // The diet bases of the edition are made from it, apart from the 2016 ones.
    QCOMPARE(readBytes(folder.filePath(u"Bds/Ciqual 2020/"_qs + BaseNames::kFullTable + u".txt"_qs)),
             readBytes(u":/food/Table_Ciqual_2020.txt"_qs));
    QCOMPARE(readBytes(folder.filePath(u"Bds/"_qs + BaseNames::kFullTable + u".txt"_qs)),
             readBytes(u":/food/Table_Ciqual_2016.txt"_qs));

    // Browsing and search.
    list(kCelery);
    const QAbstractItemModel* foods = m_program->controls().lists.foodList->model();
    QCOMPARE(foods->rowCount(), 1);
    QCOMPARE(cell(foods, 0, 1), u"sauces chaudes"_qs);
    QCOMPARE(cell(foods, 0, 3), u"Céleri rémoulade, préemballé"_qs);
    QCOMPARE(cell(foods, 0, kLipides + 3), u"10.20"_qs);

    // The food's report names the edition.
    m_program->controls().lists.foodList->setCurrentIndex(foods->index(0, 3));
    m_program->application.foodBrowser()->foodListMenu()->findChild<QAction*>(u"showAllComponents"_qs)->trigger();
    QTextEdit* report = m_program->application.pageDetails()->controls().report;
    QTRY_VERIFY(!report->toPlainText().isEmpty());
    QVERIFY(report->toPlainText().endsWith(
        u"Table de composition : Anses. 2020. Ciqual French food composition table."_qs));
    m_program->application.reports()->session().close();

    // A menu line takes its values from the edition.
    addFirstFoodToMenu(u"200"_qs);
    const QAbstractItemModel* menu = m_program->controls().lists.menuList->model();
    QCOMPARE(cell(menu, 0, 2), u"Céleri rémoulade, préemballé"_qs);
    QCOMPARE(cell(menu, 0, kEuKcal + 2).toDouble(), 226.0);

    // The bilan of that menu, which names the edition.
    m_program->application.menuController()->menuListMenu()->findChild<QAction*>(u"menuBilan"_qs)->trigger();
    BilanWindow& bilan = *m_program->application.bilan();
    const QAbstractItemModel* components = bilan.controls().componentTable->model();
    QCOMPARE(cell(components, kEuKcal - 1, BilanTableModel::Total), u"226"_qs);
    QCOMPARE(cell(components, kLipides - 1, BilanTableModel::Total), u"20.4"_qs);
    bilan.controls().backButton->click();

    // The best sources, in a category of the 2020 edition.
    Q_EMIT m_program->application.foodBrowser()->bestSourcesRequested(kLipides);
    const BestSourcesControls& sources = m_program->application.bestSourcesWindow()->controls();
    const int category = sources.categoryList->findText(u"sauces chaudes"_qs);
    QVERIFY(category > 0);
    sources.categoryList->setCurrentIndex(category);
    Q_EMIT sources.categoryList->activated(category);
    const QAbstractItemModel* ranking = sources.rankingList->model();
    QStringList names;
    for (int row = 0; row < ranking->rowCount(); ++row)
        names << ranking->index(row, 2).data().toString();
    QVERIFY2(names.contains(u"Céleri rémoulade, préemballé"_qs), qPrintable(names.join(u", "_qs)));
    sources.backButton->click();

    // And back to 2016, as it was.
    chooseEdition(u"Ciqual 2016"_qs);
    QVERIFY(title().contains(u"(140 Catégories) et (2642 Types d'Aliments) de la Table Ciqual"_qs));
    list(kCelery);
    QCOMPARE(cell(foods, 0, 1), u"Salades composées et crudités"_qs);
}

void TestEditionChoice::theRecipeBeingMadeFollowsTheEdition()
{
    RecipesSession& recipes = m_program->application.recipes();
    QVERIFY(recipes.addIngredient(u"25600"_qs));
    const double lipids2016 = recipes.composition().component(kLipides).min;
    chooseEdition(u"Ciqual 2020"_qs);
    QCOMPARE(recipes.composition().component(kLipides).min, 10.2);
    QVERIFY(lipids2016 != 10.2);
}

void TestEditionChoice::theChoiceOutlivesTheProgram()
{
    chooseEdition(u"Ciqual 2020"_qs);
    const QString folder = m_program->folder.path();
    m_program->folder.setAutoRemove(false);
    m_program.reset();
    auto again = std::make_unique<RunningProgram>();
    // The same folder: the second program starts where the first left.
    QVERIFY(again->folder.remove());
    QVERIFY(QDir().rename(folder, again->folder.path()));
    QVERIFY(again->start());
    QVERIFY(again->controls().searchBar.title->text().contains(u"(3185 Types d'Aliments)"_qs));
    QCOMPARE(again->application.editions()->names().value(again->application.editions()->chosenIndex()),
             u"Ciqual 2020"_qs);
    m_program = std::move(again);
}

void TestEditionChoice::theComparedFoodsFollowTheEdition()
{
    // Celery and "Baba au rhum, préemballé" compared under 2016; the latter is not in 2020.
    ComparisonSession& comparison = m_program->application.comparison();
    QAction* addToComparison =
        m_program->application.foodBrowser()->foodListMenu()->findChild<QAction*>(u"addToComparison"_qs);
    QTableView* foods = m_program->controls().lists.foodList;
    for (const QString& query : {kCelery, u"baba au rhum, préemballé"_qs}) {
        list(query);
        foods->setCurrentIndex(foods->model()->index(0, 3));
        addToComparison->trigger();
    }
    QCOMPARE(comparison.foods().size(), 2);
    QCOMPARE(comparison.foods().first().group(), u"Salades composées et crudités"_qs);
    QCOMPARE(comparison.foods().last().code(), u"23020"_qs);
    chooseEdition(u"Ciqual 2020"_qs);
    QCOMPARE(comparison.foods().size(), 1);
    QCOMPARE(comparison.foods().first().group(), u"sauces chaudes"_qs);
    QCOMPARE(comparison.foods().first().shown(kLipides), u"10.20"_qs);
    QCOMPARE(m_program->controls().comparisonCount->text(), u"1 aliment dans la comparaison"_qs);
}

void TestEditionChoice::anImportedEditionSpoiltOrGoneGivesWayTo2016_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addRow("spoilt") << false;
    QTest::addRow("removed") << true;
}

void TestEditionChoice::anImportedEditionSpoiltOrGoneGivesWayTo2016()
{
    QFETCH(bool, removed);
    const AppFolder folder(m_program->folder.path());
    const QString file = folder.filePath(u"Editions/Ciqual 2025.txt"_qs);
    QVERIFY(writeBytes(file, foodFileBytes({headerLine()})));
    chooseEdition(u"Ciqual 2025"_qs);
    QVERIFY(title().contains(u"(1 Catégories) et (0 Types d'Aliments)"_qs));
    // Spoilt or removed since: the next start says so, naming the file, and works on the 2016 table.
    QVERIFY(removed ? QFile::remove(file) : writeBytes(file, "ORIGGPCD"));
    const qsizetype askedBefore = m_program->fakes.prompts.asked.size();
    QCOMPARE(m_program->workspace().returnToCompleteTable(), QString());
    QCOMPARE(m_program->fakes.prompts.asked.size(), askedBefore + 1);
    const QString said = m_program->fakes.prompts.asked.last().text;
    QVERIFY(said.startsWith(u"L'édition « Ciqual 2025 » ne peut pas être lue"_qs));
    QVERIFY(said.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(Editions::inUse(folder), Editions::ciqual2016());
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(u":/food/Table_Ciqual_2016.txt"_qs));
    // Said once: 2016 is the edition remembered now.
    QCOMPARE(m_program->workspace().returnToCompleteTable(), QString());
    QCOMPARE(m_program->fakes.prompts.asked.size(), askedBefore + 1);
}

void TestEditionChoice::anUnreadableEditionChosenMakesNoBases()
{
    m_program->application.installShippedFilesNow();
    const AppFolder folder(m_program->folder.path());
    QVERIFY(writeBytes(folder.filePath(u"Editions/Ciqual 2025.txt"_qs), "ORIGGPCD"));
    RecipesSession& recipes = m_program->application.recipes();
    QVERIFY(recipes.addIngredient(u"25600"_qs));
    const double lipids2016 = recipes.composition().component(kLipides).min;
    chooseEdition(u"Ciqual 2025"_qs);
    QVERIFY(
        m_program->fakes.prompts.asked.last().text.startsWith(u"L'édition « Ciqual 2025 » ne peut pas être lue"_qs));
    QCOMPARE(Editions::inUse(folder), Editions::ciqual2016());
    QVERIFY(!QFileInfo::exists(folder.filePath(u"Bds/Ciqual 2025/"_qs + BaseNames::kFullTable + u".txt"_qs)));
    QCOMPARE(recipes.composition().component(kLipides).min, lipids2016);
    QVERIFY(title().contains(u"(2642 Types d'Aliments)"_qs));
}

void TestEditionChoice::importButtonAsksForAnImport()
{
    openReglages();
    QSignalSpy requests(m_program->application.editions(), &EditionSession::importRequested);
    QPushButton* button = reglages().controls().importEditionButton;
    QCOMPARE(button->text(), u"Importer une édition…"_qs);
    button->click();
    QCOMPARE(requests.size(), 1);
}

CALORAMA_TEST_MAIN(TestEditionChoice)
#include "TestEditionChoice.moc"
