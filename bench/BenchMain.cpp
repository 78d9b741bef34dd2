// Median times of loading the food table, starting the program, listing foods, the condition
// search, a menu's bilan, ranking the foods by a component and importing an official edition, on
// this machine.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/main/FoodBrowser.h"
#include "bilan/MenuBilan.h"
#include "browse/FoodListing.h"
#include "ciqual/EditionImport.h"
#include "compare/SourceRanking.h"
#include "days/DayBilan.h"
#include "days/DayTargets.h"
#include "diets/DietFiles.h"
#include "diets/TypeRegimeWindow.h"
#include "editions/Editions.h"
#include "foodbase/ColumnMap.h"
#include "foodbase/Cp1252.h"
#include "foodbase/FoodFileReader.h"
#include "menu/MenuLines.h"
#include "multisearch/ConditionSearch.h"
#include "platform/AppFolder.h"
#include "platform/EmbeddedFiles.h"
#include "recipes/RecipeComposition.h"
#include "workspace/Workspace.h"

#include "FakeServices.h"
#include "OfficialXmlSet.h"
#include "ProcessRuns.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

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

// Reading the embedded table and splitting its bytes into fields, with no decoding: what no load
// can go below. Every figure is also given as a multiple of it.
double g_floor = 0;

// A goal as a multiple of the floor, or in milliseconds.
struct Goal {
    double ratio = 0;
    double milliseconds = 0;
};

void report(const char* what, double milliseconds, Goal goal = {})
{
    std::printf("%-56s %8.2f ms  %6.1fx floor", what, milliseconds, milliseconds / g_floor);
    if (goal.ratio > 0)
        std::printf("   (goal <= %.1fx floor)", goal.ratio);
    if (goal.milliseconds > 0)
        std::printf("   (goal <= %.0f ms)", goal.milliseconds);
    std::printf("\n");
}

QByteArray embeddedTableBytes()
{
    QFile file(EmbeddedFiles::kFoodTable);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many fields the floor found: printed, so that no split can be optimised away unseen.
qsizetype g_floorFields = 0;

void countFieldsOf(qsizetype fields)
{
    g_floorFields = fields;
}

void splitEmbeddedBytes()
{
    const QByteArray bytes = embeddedTableBytes();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    qsizetype fields = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        for (std::string_view line = text.substr(start, end - start);;) {
            ++fields;
            const std::size_t separator = line.find(';');
            if (separator == std::string_view::npos)
                break;
            line.remove_prefix(separator + 1);
        }
        start = end + 1;
    }
    countFieldsOf(fields);
}

// The former floor: decoding to UTF-16 and building each line's list of fields.
void splitEmbeddedTable()
{
    const QString text = Cp1252::decode(embeddedTableBytes());
    qsizetype fields = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n'))
        fields += FoodFileReader::splitFields(line).size();
    countFieldsOf(fields);
}

// Whole processes against their yardstick, median of 15 runs in turns.
constexpr int kProcessRuns = 15;

void reportProcess(const char* what, const ProcessRuns::Pair& pair, const char* yardstick, double goalRatio)
{
    std::printf("%-56s %8.2f ms  %6.1fx floor  %5.2fx %s   (goal <= %.1fx)\n", what, pair.measured.milliseconds,
                pair.measured.milliseconds / g_floor, pair.measured.milliseconds / pair.yardstick.milliseconds,
                yardstick, goalRatio);
}

void reportProcesses()
{
    using ProcessRuns::run;
    const auto minimalCore = [] {
        return run(QStringLiteral(CALORAMA_BENCH_MINIMAL_CORE), {});
    };
    const ProcessRuns::Pair help = ProcessRuns::medianPair(
        kProcessRuns, minimalCore, [] { return run(QStringLiteral(CALORAMA_BENCH_CLI), {u"--help"_qs}); });
    const ProcessRuns::Run& core = help.yardstick;
    std::printf("%-56s %8.2f ms  %6.1fx floor\n", "yardstick: a minimal Qt Core program", core.milliseconds,
                core.milliseconds / g_floor);
    reportProcess("calorama-cli --help", {help.measured, core}, "Qt Core", 1.5);
    reportProcess(
        "calorama-cli categories",
        ProcessRuns::medianPair(
            kProcessRuns, [] { return run(QStringLiteral(CALORAMA_BENCH_CLI), {u"categories"_qs}); }, minimalCore),
        "Qt Core", 2.5);
    reportProcess("calorama-cli search pate",
                  ProcessRuns::medianPair(
                      kProcessRuns,
                      [] {
                          return run(QStringLiteral(CALORAMA_BENCH_CLI), {u"search"_qs, u"pate"_qs});
                      },
                      minimalCore),
                  "Qt Core", 2.5);
    reportProcess("calorama-cli search \"toute la base\" (every cell)",
                  ProcessRuns::medianPair(
                      kProcessRuns,
                      [] {
                          return run(QStringLiteral(CALORAMA_BENCH_CLI), {u"search"_qs, u"toute la base"_qs});
                      },
                      minimalCore),
                  "Qt Core", 3);

    // Launch to the first painting of the main window, against a bare Qt Widgets window.
    // A start that finds the working food file of an earlier one waits the 1 s the program gives its
    // removal; each start here finds none, so that the figure is the program's own work.
    const auto started = [](const char* program, const QByteArray& idleMilliseconds) {
        return [=] {
            const QString path = QString::fromLocal8Bit(program);
            QFile::remove(AppFolder(QFileInfo(path).absolutePath()).workingFoodFile());
            return run(path, {}, {"CALORAMA_REPORT_START=" + idleMilliseconds});
        };
    };
    const ProcessRuns::Pair launch = ProcessRuns::medianPair(kProcessRuns, started(CALORAMA_BENCH_PROGRAM, "0"),
                                                             started(CALORAMA_BENCH_BARE_WINDOW, "0"));
    std::printf("%-56s %8.2f ms  %6.1fx floor\n", "yardstick: a bare Qt Widgets window, launch to painted",
                launch.yardstick.milliseconds, launch.yardstick.milliseconds / g_floor);
    reportProcess("the program, launch to its main window painted", launch, "bare window", 2);
    // Not a goal: what Qt alone asks of a window that shows a list as long as the table.
    const ProcessRuns::Pair listWindow = ProcessRuns::medianPair(kProcessRuns, started(CALORAMA_BENCH_LIST_WINDOW, "0"),
                                                                 started(CALORAMA_BENCH_BARE_WINDOW, "0"));
    std::printf("%-56s %8.2f ms  %6.1fx floor  %5.2fx bare window\n",
                "for scale: 24 buttons and a 2642-row list, nothing read", listWindow.measured.milliseconds,
                listWindow.measured.milliseconds / g_floor,
                listWindow.measured.milliseconds / listWindow.yardstick.milliseconds);

    // Resident memory once the program has idled 5 s after its start, before any diet sheet.
    const ProcessRuns::Run idle = started(CALORAMA_BENCH_PROGRAM, "5000")();
    const ProcessRuns::Run bareIdle = started(CALORAMA_BENCH_BARE_WINDOW, "5000")();
    std::printf("%-56s %8.1f MB (bare window %.1f MB)   (goal <= 80 MB)\n", "resident memory after 5 s idle",
                idle.residentMegabytes * 1.048576, bareIdle.residentMegabytes * 1.048576);
}

std::optional<FoodTable> readEmbeddedTable()
{
    return FoodFileReader(EmbeddedFiles::kFoodTable).read();
}

} // namespace

// The import of ANSES's complete 2020 XML set (its 57 MB values file made from the shipped .xls
// values), against a bare QXmlStreamReader pass over the same files, which reads every token and
// keeps nothing. (The official foods file is not well-formed: the bare pass stops at its first
// bare "<", 4,524 tokens in, where the import reads on.)
void reportEditionImport()
{
    QTemporaryDir dir;
    if (const QString problem = OfficialXmlSet::write2020(dir.path()); !problem.isEmpty()) {
        std::printf("import of the 2020 XML set: %s\n", qPrintable(problem));
        return;
    }
    const QStringList files = QDir(dir.path()).entryList({u"*.xml"_qs}, QDir::Files);
    qint64 tokens = 0;
    const double bare = medianMilliseconds(
        5, [&] { tokens = 0; },
        [&] {
            for (const QString& name : files) {
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                QXmlStreamReader xml(&file);
                while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid)
                    ++tokens;
            }
        });
    int foods = 0;
    const double import = medianMilliseconds(
        5, [] {},
        [&] {
            const auto read = EditionImport::read({dir.path()});
            foods = std::holds_alternative<ImportedEdition>(read) ? std::get<ImportedEdition>(read).foodCount : -1;
        });
    const QByteArray yardstick = "yardstick: a bare QXmlStreamReader pass (" + QByteArray::number(tokens) + " tokens)";
    report(yardstick.constData(), bare);
    const QByteArray what = "import of the 2020 XML set (" + QByteArray::number(foods) + " foods, core)";
    std::printf("%-56s %8.2f ms  %6.1fx floor  %5.2fx bare pass   (goal <= 3.0x)\n", what.constData(), import,
                import / g_floor, import / bare);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    g_floor = medianMilliseconds(
        21, [] {}, splitEmbeddedBytes);
    const QByteArray floorLine = "floor: read the table, split its bytes (" + QByteArray::number(g_floorFields) +
                                 " fields, " + QByteArray::number(embeddedTableBytes().size()) + " bytes)";
    report(floorLine.constData(), g_floor);
    report("read it, decode it, split it into lists of fields", medianMilliseconds(
                                                                    21, [] {}, splitEmbeddedTable));
    const double load = medianMilliseconds(
        21, [] {}, [] { readEmbeddedTable(); });
    report("LoadFoodTable (embedded table, core)", load, {3, 0});
    // Where the load's time goes beyond the floor: building the table, then freeing its cells.
    std::optional<FoodTable> loaded;
    report("  of which reading it into the table",
           medianMilliseconds(
               21, [&] { loaded.reset(); }, [&] { loaded = readEmbeddedTable(); }));
    report("  of which freeing the table", medianMilliseconds(
                                               21, [&] { loaded = readEmbeddedTable(); }, [&] { loaded.reset(); }));
    // Read only when it is the edition in use: 1.25 times the 2016 table, inflated from the program first.
    report("LoadFoodTable (Ciqual 2020 edition, core)",
           medianMilliseconds(
               21, [] {}, [] { FoodFileReader(Editions::ciqual2020().file).read(); }),
           {6, 0});

    // Energy up to 300 kcal, then proteins from 28 to 56 g, then lipids up to 49 g: most foods go.
    const FoodTable table = *readEmbeddedTable();
    const QList<Condition> conditions = {{u"30"_qs, u"1"_qs, u"300"_qs, u"600"_qs, u"900"_qs, {}},
                                         {u"42"_qs, u"2"_qs, u"28"_qs, u"56"_qs, u"86.9"_qs, {}},
                                         {u"36"_qs, u"4"_qs, u"0"_qs, u"49"_qs, u"99.9"_qs, {}}};
    qsizetype found = 0;
    const double search = medianMilliseconds(
        21, [] {}, [&] { found = ConditionSearch::run(table, conditions).rows.size(); });
    const QByteArray what = "RunConditionSearch, 3 conditions (" + QByteArray::number(found) + " foods, core)";
    report(what.constData(), search, {0, 5});

    // The bilan of a menu of 30 foods of 150 g, from the menu's own cells.
    QList<QStringList> lines;
    for (int row = 1; row <= 30; ++row)
        lines << MenuLines::foodLine(FoodListing::listRow(table, row * 80), 150);
    const QList<QStringList> menuRows = MenuLines::withTotals(lines);
    report("bilan of a 30-line menu (core)",
           medianMilliseconds(
               21, [] {}, [&] { MenuBilan::of(menuRows, u"ue"_qs); }),
           {0, 5});

    // "Ma Journée": six meals of 30 foods each, linked to the table, against a profile's targets.
    QList<LoadedMeal> meals;
    for (int meal = 0; meal < DayFile::kMaxMeals; ++meal) {
        QList<QStringList> mealLines;
        for (int row = 1; row <= 30; ++row)
            mealLines << MenuLines::foodLine(FoodListing::listRow(table, row * 80 + meal * 7), 150);
        meals << LoadedMeal::of({DayFile::mealNames().value(meal), u"Repas.men"_qs}, MenuLines::withTotals(mealLines));
    }
    report("day of six 30-line menus with targets (core)",
           medianMilliseconds(
               21, [] {},
               [&] {
                   const DayBilan day = DayBilan::of(meals, &table);
                   DayTargets::linesOf(DayTargets::totalsOf(day), PersonalTargets::of(TargetProfile{}));
               }),
           {0, 5});

    // "Meilleures Sources" of calcium over the whole table, the first 20 kept.
    for (const RankingBasis basis : {RankingBasis::Per100g, RankingBasis::Per100kcal}) {
        const double ranking = medianMilliseconds(
            21, [] {},
            [&] {
                SourceRankings::rank(table, {22, basis, {}, SourceRankings::kDefaultCount});
            });
        report(basis == RankingBasis::Per100g ? "ranking by calcium, per 100 g (core)"
                                              : "ranking by calcium, per 100 kcal (core)",
               ranking, {0, 5});
    }

    // A recipe of 50 ingredients taken across the table, cooked down to four fifths of its weight.
    Recipe recipe;
    recipe.name = u"Recette du banc"_qs;
    for (int i = 1; i <= Recipe::kMaxIngredients; ++i)
        recipe.ingredients.append({table.cell(i * 50, ColumnMap::kFoodCodeColumn), 100});
    recipe.cookedGrams = 0.8 * recipe.rawGrams();
    bool composed = false;
    const double composition = medianMilliseconds(
        21, [] {}, [&] { composed = RecipeComposition::of(recipe, table).ok(); });
    report(composed ? "composition of a 50-ingredient recipe (core)" : "composition of a 50-ingredient recipe: FAILED",
           composition, {0, 1});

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
    report("start-up until the main window is ready (in process)", startUp, {0, 150});

    // The diet-type window's share of that start: it reads the sheets of "Nbrs"; its web view waits
    // for the window's first showing.
    const AppFolder folder(dir->path());
    DietFiles::writeMissingShippedFiles(folder, calorama->workspace().foodTable());
    report("diet-type window creation (12 sheets)",
           medianMilliseconds(
               21, [] {},
               [&] {
                   DietTypeSession session(calorama->workspace());
                   TypeRegimeWindow window(session);
               }),
           {0, 20});
    // Off the start-up path, on a first start only.
    std::unique_ptr<QTemporaryDir> installDir;
    report("installing the shipped sheets and bases",
           medianMilliseconds(
               5,
               [&] {
                   installDir = std::make_unique<QTemporaryDir>();
                   AppFolder(installDir->path()).createMissingDataFolders();
               },
               [&] {
                   DietFiles::writeMissingShippedFiles(AppFolder(installDir->path()),
                                                       calorama->workspace().foodTable());
               }),
           {0, 1000});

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
           {0, 10});
    report("search \"pate\" (210 foods)", listed([&] {
               window.controls().searchBar.searchBox->setText(u"pate"_qs);
               browser.searchFoods();
           }),
           {0, 5});
    report("search \"toute la base\" (2642 foods)", listed([&] {
               window.controls().searchBar.searchBox->setText(u"toute la base"_qs);
               browser.searchFoods();
           }),
           {0, 5});

    calorama.reset();
    reportEditionImport();
    reportProcesses();
    return 0;
}
