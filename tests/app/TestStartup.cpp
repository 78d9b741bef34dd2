#include "app/Application.h"
#include "app/MainWindow.h"
#include "browse/FoodListing.h"
#include "columns/ReglagesWindow.h"
#include "foodbase/ComponentCatalogue.h"
#include "help/InternetCheckWindow.h"
#include "multisearch/MultiWindow.h"
#include "platform/AppFolder.h"
#include "platform/EmbeddedFiles.h"
#include "workspace/Workspace.h"

#include "FakeServices.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace TestFiles;

namespace {

QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Looks at the main window the moment it is first painted.
class FirstPaintingProbe : public QObject {
public:
    explicit FirstPaintingProbe(std::function<void(QWidget*)> look)
        : m_look(std::move(look))
    {
        qApp->installEventFilter(this);
    }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->objectName() == u"regime") {
            m_painted = true;
            m_look(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_look;
    bool m_painted = false;
};

// What the program logs under "calorama.pictures" while it lives: each picture it draws from its SVG
// rather than from its rendering made at build time.
class VectorDrawingLog {
public:
    VectorDrawingLog()
    {
        s_drawings = &m_drawings;
        QLoggingCategory::setFilterRules(u"calorama.pictures.debug=true"_qs);
        s_previousHandler = qInstallMessageHandler(&VectorDrawingLog::handle);
    }

    ~VectorDrawingLog()
    {
        qInstallMessageHandler(s_previousHandler);
        QLoggingCategory::setFilterRules(QString());
        s_drawings = nullptr;
    }

    const QStringList& drawings() const { return m_drawings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, "calorama.pictures") == 0)
            s_drawings->append(message);
        else
            s_previousHandler(type, context, message);
    }

    static inline QStringList* s_drawings = nullptr;
    static inline QtMessageHandler s_previousHandler = nullptr;
    QStringList m_drawings;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartWritesFoldersTableAndManifest();
    void windowIsPaintedLoadingBeforeTheTableIsRead();
    void shippedFilesWaitForTheFirstPainting();
    void aFileCountsAsAPresentFolder();
    void leftoverWorkingFileIsReplaced();
    void secondInstanceBeepsAndWritesNothing();
    void exitDeletesTheWorkingFile();
    void windowCannotBeClosedNorResizedByItsBorder();
    void mainWindowDrawsNoPictureFromItsSvg();
    void reloadShowsTheBaseLoaded_data();
    void reloadShowsTheBaseLoaded();
    void loadFailureNamesFileAndLineThenEnds();

private:
    std::unique_ptr<Application> startApplication();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Application> m_app;
};

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_fakes = std::make_unique<FakeServices>();
}

void TestStartup::cleanup()
{
    m_app.reset();
    m_dir.reset();
}

std::unique_ptr<Application> TestStartup::startApplication()
{
    auto app = std::make_unique<Application>(AppFolder(m_dir->path()), m_fakes->services());
    if (!app->start())
        return nullptr;
    return app;
}

void TestStartup::firstStartWritesFoldersTableAndManifest()
{
    m_app = startApplication();
    QVERIFY(m_app);
    const AppFolder folder(m_dir->path());

    for (const QString& name : AppFolder::dataFolders())
        QVERIFY2(QFileInfo(folder.filePath(name)).isDir(), qPrintable(name));
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(EmbeddedFiles::kFoodTable));
    QCOMPARE(readBytes(folder.manifestFile()), readBytes(EmbeddedFiles::kManifest));
    QCOMPARE(m_fakes->clock.waits, QList<int>{2}); // the pause after writing the manifest

    const MainWindowControls& c = m_app->mainWindow()->controls();
    QVERIFY(m_app->mainWindow()->isVisible());
    QCOMPARE(c.searchBar.title->text(),
             u"Je Surveille mon Alimentation avec (140 Catégories) et (2642 Types d'Aliments) de la Table Ciqual"_qs);
    QCOMPARE(c.searchBar.resultCount->text(), u"Total Résultat (2642)"_qs);
    QCOMPARE(c.searchBar.sourceCaption->text(), u"Table Ciqual Sélectionnée (Base de Données Intégrale)"_qs);
    QCOMPARE(c.searchBar.categoryList->count(), 140);
    QCOMPARE(c.searchBar.categoryList->itemText(0), u" "_qs);
    QCOMPARE(ComponentCatalogue::fieldNames().size(), 65);
    QVERIFY(!c.loading.loadingPanel->isVisible());
    QVERIFY(!c.loading.buttonCover->isVisible());
    QVERIFY(c.searchBar.searchButton->isVisible());
    QCOMPARE(m_fakes->sounds.played, QStringList{u"found"_qs});

    // Both lists get their columns; the group and food codes are hidden.
    QCOMPARE(m_app->workspace().foodList().columnCount(), 65);
    QCOMPARE(m_app->workspace().menuList().columnCount(), 64);
    QCOMPARE(c.lists.foodList->horizontalHeader()->sectionSize(0), 0);
    QCOMPARE(c.lists.foodList->horizontalHeader()->sectionSize(2), 0);
    QVERIFY(c.lists.foodList->horizontalHeader()->sectionSize(3) > 0);
    QCOMPARE(m_app->workspace().foodList().captions()[25], u" Calcium (mg/100g) (col 22) "_qs);
    QCOMPARE(m_app->workspace().menuList().captions()[24], u"Calcium (mg) (col 22)"_qs);
    // Réglages and Multi are made after the first painting, at the latest when the load is followed up.
    m_app->followUpLoadNow();
    QCOMPARE(m_app->reglages()->controls().componentList->model()->rowCount(), 61);
    QCOMPARE(m_app->reglages()->controls().componentList->model()->index(21, 0).data().toString(),
             u"Calcium (mg/100g) (col 22)"_qs);
    QCOMPARE(m_app->multi()->controls().componentList->model()->rowCount(), 61);

    QVERIFY(m_app->internetCheck());
    QVERIFY(!m_app->internetCheck()->isVisible());
    QVERIFY(!m_app->reglages()->isVisible());
}

void TestStartup::windowIsPaintedLoadingBeforeTheTableIsRead()
{
    const AppFolder folder(m_dir->path());
    bool tableWritten = true;
    bool loadingShown = false;
    FirstPaintingProbe probe([&](QWidget* window) {
        tableWritten = QFile::exists(folder.workingFoodFile());
        loadingShown = window->findChild<QWidget*>(u"Picture6"_qs)->isVisible() &&
                       window->findChild<QProgressBar*>(u"PB1"_qs)->isVisible();
    });
    m_app = startApplication();
    QVERIFY(m_app);
    QVERIFY(probe.painted());
    QVERIFY(!tableWritten);
    QVERIFY(loadingShown);
    QCOMPARE(m_app->workspace().foodTable().foodCount(), 2642);
}

void TestStartup::shippedFilesWaitForTheFirstPainting()
{
    m_app = startApplication();
    QVERIFY(m_app);
    const QDir sheets(AppFolder(m_dir->path()).filePath(u"Nbrs"_qs));
    QCoreApplication::processEvents();
    QVERIFY(sheets.isEmpty());

    QVERIFY(QTest::qWaitForWindowExposed(m_app->mainWindow()));
    QCoreApplication::processEvents(); // the painting is on screen, the sheets come next
    QCOMPARE(sheets.entryList(QDir::Files).size(), 12);
}

void TestStartup::aFileCountsAsAPresentFolder()
{
    const AppFolder folder(m_dir->path());
    QVERIFY(writeBytes(folder.filePath(u"Menus"_qs), "not a folder"));
    QVERIFY(writeBytes(folder.manifestFile(), "kept"));
    m_app = startApplication();
    QVERIFY(m_app);
    QVERIFY(QFileInfo(folder.filePath(u"Menus"_qs)).isFile());
    QCOMPARE(readBytes(folder.manifestFile()), QByteArray("kept"));
    QVERIFY(m_fakes->clock.waits.isEmpty()); // no manifest written, no leftover file: no wait
}

void TestStartup::leftoverWorkingFileIsReplaced()
{
    const AppFolder folder(m_dir->path());
    QVERIFY(writeBytes(folder.workingFoodFile(), foodFileBytes({headerLine()})));
    m_app = startApplication();
    QVERIFY(m_app);
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(EmbeddedFiles::kFoodTable));
    QCOMPARE(m_fakes->clock.waits.first(), 1);
    QCOMPARE(m_app->workspace().foodTable().foodCount(), 2642);
}

void TestStartup::secondInstanceBeepsAndWritesNothing()
{
    m_app = startApplication();
    QVERIFY(m_app);
    const QStringList before = folderEntries(m_dir->path());
    QVERIFY(QFile::remove(AppFolder(m_dir->path()).manifestFile()));

    FakeServices secondFakes;
    Application second(AppFolder(m_dir->path()), secondFakes.services());
    QVERIFY(!second.start());
    QCOMPARE(secondFakes.sounds.played, QStringList{u"beep"_qs});
    QVERIFY(!second.mainWindow());
    QVERIFY(!QFile::exists(AppFolder(m_dir->path()).manifestFile()));
    QCOMPARE(folderEntries(m_dir->path()).size(), before.size() - 1);
}

void TestStartup::exitDeletesTheWorkingFile()
{
    m_app = startApplication();
    QVERIFY(m_app);
    const AppFolder folder(m_dir->path());
    QTest::mouseClick(m_app->mainWindow()->controls().side.windows.exitButton, Qt::LeftButton);
    QVERIFY(!QFile::exists(folder.workingFoodFile()));
    QCOMPARE(m_fakes->exit.calls, 1);

    // The next start extracts it again.
    m_app.reset();
    m_fakes = std::make_unique<FakeServices>();
    m_app = startApplication();
    QVERIFY(m_app);
    QCOMPARE(readBytes(folder.workingFoodFile()), readBytes(EmbeddedFiles::kFoodTable));
}

void TestStartup::windowCannotBeClosedNorResizedByItsBorder()
{
    m_app = startApplication();
    QVERIFY(m_app);
    MainWindow* window = m_app->mainWindow();
    const QSize normalSize = window->size();
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

    window->resize(normalSize + QSize(50, 40));
    QCOMPARE(window->size(), normalSize);
}

// The main window's pictures come from the renderings made at build time at the sizes it asks
// for: a picture or a size added without its rendering shows here by name.
void TestStartup::mainWindowDrawsNoPictureFromItsSvg()
{
    const VectorDrawingLog log;
    m_app = startApplication(); // painted once loading, then loaded
    QVERIFY(m_app);
    MainWindow* window = m_app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab();
    // A menu line's picture.
    m_app->workspace().menuList().addLine(FoodListing::listRow(m_app->workspace().foodTable(), 0), 100);
    window->grab();
    // The sizes an X11 window manager is given the window's icon at.
    for (const int side : {16, 32, 64, 128})
        QVERIFY(!window->windowIcon().pixmap(side).isNull());
    QVERIFY2(log.drawings().isEmpty(), qPrintable(log.drawings().join(u"; "_qs)));
}

void TestStartup::reloadShowsTheBaseLoaded_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("foods");
    QTest::addColumn<int>("categories");
    QTest::addRow("header only") << QStringList{headerLine()} << 0 << 1;
    QTest::addRow("restricted base written by the program")
        << QStringList{headerLine() + u";\t"_qs, foodLine(u"5"_qs, u"Laits"_qs, u"1"_qs, u"Lait"_qs) + u";\t"_qs,
                       foodLine(u"5"_qs, u"Laits"_qs, u"2"_qs, u"Lait écrémé"_qs) + u";\t"_qs}
        << 2 << 2;
}

void TestStartup::reloadShowsTheBaseLoaded()
{
    QFETCH(QStringList, lines);
    QFETCH(int, foods);
    QFETCH(int, categories);
    m_app = startApplication();
    QVERIFY(m_app);
    MainWindow* window = m_app->mainWindow();
    QVERIFY(writeBytes(AppFolder(m_dir->path()).workingFoodFile(), foodFileBytes(lines)));

    QVERIFY(window->reloadFoodBase());
    QCOMPARE(window->controls().searchBar.resultCount->text(), u"Total Résultat (%1)"_qs.arg(foods));
    QCOMPARE(window->controls().searchBar.categoryList->count(), categories);
    QCOMPARE(m_app->workspace().foodList().columnCount(), 65);
    m_app->followUpLoadNow();
    QCOMPARE(m_app->reglages()->controls().componentList->model()->rowCount(), 61);
    QCOMPARE(m_app->workspace().foodList().rowCount(), 0);
}

void TestStartup::loadFailureNamesFileAndLineThenEnds()
{
    m_app = startApplication();
    QVERIFY(m_app);
    const QString path = AppFolder(m_dir->path()).workingFoodFile();
    QVERIFY(writeBytes(path, foodFileBytes({headerLine(), headerLine() + u";extra"_qs, headerLine()})));

    QVERIFY(!m_app->mainWindow()->reloadFoodBase());
    QCOMPARE(m_fakes->prompts.asked.size(), 1);
    const Prompt& prompt = m_fakes->prompts.asked.first();
    QCOMPARE(prompt.icon, PromptIcon::Critical);
    QVERIFY(prompt.text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(prompt.text.contains(u"Ligne 2"_qs));
    QCOMPARE(m_fakes->exit.calls, 1);
    QVERIFY(QFile::exists(path)); // left as it was
}

CALORAMA_TEST_MAIN(TestStartup)
#include "TestStartup.moc"
