// Takes pictures of the main window in a few states, to look at after a change:
// calorama-screenshots OUTPUT_FOLDER (run under Xvfb or the offscreen platform).
#include "RunningProgram.h"

#include "browse/FoodBrowser.h"
#include "menu/CompositionReports.h"
#include "menu/MenuController.h"
#include "menu/PageDetailsWindow.h"
#include "menu/QuantiteWindow.h"
#include "multisearch/ConditionSearchLauncher.h"
#include "multisearch/MultiWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

void save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    QTest::qWait(50);
    window.grab().save(folder + u'/' + name + u".png"_qs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_qs;
    RunningProgram program;
    if (!program.start())
        return 1;
    MainWindow& window = program.window();
    const MainWindowControls& c = program.controls();
    save(window, folder, u"main"_qs);

    c.searchBar.searchBox->setText(u"emmental"_qs);
    QTest::keyClick(c.searchBar.searchBox, Qt::Key_Return);
    save(window, folder, u"search"_qs);

    c.lists.foodList->setCurrentIndex(c.lists.foodList->model()->index(0, 3));
    program.application.foodBrowser()->foodListMenu()->findChild<QAction*>(u"addToMenu"_qs)->trigger();
    QuantiteWindow& quantity = program.application.menuController()->quantityWindow();
    quantity.text1->setText(u"150"_qs);
    QTest::keyClick(quantity.text1, Qt::Key_Return);
    save(window, folder, u"menu"_qs);

    // The menu's report of every component; it is built 10 ms after its window shows.
    program.application.menuController()->menuListMenu()->findChild<QAction*>(u"showAllComponents"_qs)->trigger();
    QTest::qWait(50);
    save(*program.application.reports()->window(), folder, u"menu-report"_qs);
    program.application.reports()->close();

    c.searchBar.categoryList->setCurrentIndex(
        c.searchBar.categoryList->findText(u"Riz et graines crus"_qs, Qt::MatchContains));
    Q_EMIT c.searchBar.categoryList->activated(c.searchBar.categoryList->currentIndex());
    c.lists.foodList->scrollToBottom();
    save(window, folder, u"category"_qs);

    // A three-condition search, the offer of a restriction base declined.
    c.side.windows.conditionSearchButton->click();
    MultiWindow& multi = *program.application.multi();
    for (const auto& [k, range] : {std::pair{30, 1}, std::pair{42, 2}, std::pair{36, 4}}) {
        multi.rangeBox(range)->setChecked(true);
        QListWidgetItem* item = multi.componentList()->item(k - 1);
        Q_EMIT multi.componentList()->itemClicked(item);
        item->setCheckState(Qt::Checked);
    }
    save(multi, folder, u"multi"_qs);
    program.fakes.prompts.answers << PromptAnswer::No;
    multi.myButton3->click();
    program.application.conditionSearch()->searchAfterLaunch();
    save(window, folder, u"condition-search"_qs);
    return 0;
}
