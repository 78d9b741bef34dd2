// Median times of loading the food table, starting the program, listing foods and the condition
// search, on this machine.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "browse/FoodBrowser.h"
#include "foodbase/FoodFileReader.h"
#include "multisearch/ConditionSearch.h"
#include "platform/EmbeddedFiles.h"

#include "FakeServices.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double medianMilliseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& measured)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* what, double milliseconds, double goal)
{
    std::printf("%-45s %8.2f ms   (goal <= %.0f ms)\n", what, milliseconds, goal);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    const double load = medianMilliseconds(
        21, [] {}, [] { FoodFileReader(EmbeddedFiles::kFoodTable).read(); });
    report("LoadFoodTable (embedded table, core)", load, 15);

    // Energy up to 300 kcal, then proteins from 28 to 56 g, then lipids up to 49 g: most foods go.
    const FoodTable table = *FoodFileReader(EmbeddedFiles::kFoodTable).read();
    const QList<Condition> conditions = {{u"30"_qs, u"1"_qs, u"300"_qs, u"600"_qs, u"900"_qs, {}},
                                         {u"42"_qs, u"2"_qs, u"28"_qs, u"56"_qs, u"86.9"_qs, {}},
                                         {u"36"_qs, u"4"_qs, u"0"_qs, u"49"_qs, u"99.9"_qs, {}}};
    qsizetype found = 0;
    const double search = medianMilliseconds(
        21, [] {}, [&] { found = ConditionSearch::run(table, conditions).rows.size(); });
    const QByteArray what = "RunConditionSearch, 3 conditions (" + QByteArray::number(found) + " foods, core)";
    report(what.constData(), search, 5);

    // The usual start: manifest present, no working file left from an earlier run.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<Application> calorama;
    const double startUp = medianMilliseconds(
        7,
        [&] {
            calorama.reset();
            dir = std::make_unique<QTemporaryDir>();
            fakes = std::make_unique<FakeServices>();
            EmbeddedFiles::extract(EmbeddedFiles::kManifest, dir->filePath(u"Calorama.EXE.manifest"_qs));
        },
        [&] {
            calorama = std::make_unique<Application>(AppFolder(dir->path()), fakes->services());
            calorama->start();
        });
    report("start-up until the main window is ready", startUp, 600);

    // Listings into the food list, the view's update included.
    MainWindow& window = *calorama->mainWindow();
    FoodBrowser& browser = *calorama->foodBrowser();
    auto listed = [&](const std::function<void()>& listing) {
        return medianMilliseconds(
            21, [] {},
            [&] {
                listing();
                window.controls().lists.foodList->viewport()->repaint();
            });
    };
    const int cheeses = window.controls().searchBar.categoryList->findText(u"Fromages affinés à pâte dure"_qs);
    report("category listing (Fromages affinés à pâte dure)", listed([&] {
               window.controls().searchBar.categoryList->setCurrentIndex(cheeses);
               browser.listCategory();
           }),
           10);
    report("search \"pate\" (210 foods)", listed([&] {
               window.controls().searchBar.searchBox->setText(u"pate"_qs);
               browser.searchFoods();
           }),
           10);
    report("search \"toute la base\" (2642 foods)", listed([&] {
               window.controls().searchBar.searchBox->setText(u"toute la base"_qs);
               browser.searchFoods();
           }),
           100);
    return 0;
}
