/*
 * Checks the composition reports of a food and of a menu, mainly by building them into a
 * QTextDocument and reading back its text, fonts, colours, alignment and tab stops. The helpers
 * supply sample data, CompositionReport turns it into paragraphs and CompositionDocument puts
 * these into the document. Several tests read paragraphs by fixed position, so a new line at the
 * head of a report shifts their indexes. The tests share only constants and helpers and can run in
 * any order.
 */
#include "browse/FoodListing.h"
#include "foodbase/FoodTable.h"
#include "menu/CompositionDocument.h"
#include "menu/MealMenu.h"

#include "TestMain.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Lets paragraphs travel through a QTest data column. The macro has to stand outside any
// namespace, ahead of the code that uses the type.
Q_DECLARE_METATYPE(ReportParagraph)

namespace {

// Component lines start with ten blanks, a menu's food lines with only five before the weight, so
// this prefix tells them apart in componentLines().
const QString kIndent(10, u' ');

QString foodCaption(int k)
{
    return u" Composant %1 (col %1) "_qs.arg(k);
}

FoodReport sampleFood()
{
    FoodReport food{u"Fromages affinés à pâte dure"_qs, u"Gruyère"_qs, {}, {}};
    // Component k sits at index k - 1 and its value names its column: 32.5 can only come from
    // component 32, so a shifted or swapped pair shows up.
    for (int k = 1; k <= 61; ++k) {
        food.captions << foodCaption(k);
        food.values << QString::number(k) + u".5"_qs;
    }
    return food;
}

// A food list row: group code, group name, food code, food name, then 61 components.
QStringList foodRow(const QString& name, const QString& value)
{
    QStringList row{u"0101"_qs, u"Groupe"_qs, u"1000"_qs, name};
    for (int k = 1; k <= 61; ++k)
        row << value;
    return row;
}

QStringList menuCaptions()
{
    QStringList captions{u"Poids Aliment (g)"_qs, u"Liste par Catégorie (ORIGGPFR)"_qs,
                         u"Liste par Désignattion (ORIGFDNM)"_qs};
    for (int k = 1; k <= 61; ++k)
        captions << u"Composant %1 (col %1)"_qs.arg(k);
    return captions;
}

MenuReport sampleMenu()
{
    // The rows come from a real MealMenu, so the report is tested on cells in the form the menu
    // gives them. A food has the same value for all its components, which makes every component
    // total equal.
    MealMenu menu;
    menu.setColumns(menuCaptions());
    menu.addLine(foodRow(u"Pomme"_qs, u"1.5"_qs), 150);
    menu.addLine(foodRow(u"Poire"_qs, u"2"_qs), 300);
    return {u"- Mon Nouveau Menu -"_qs, menuCaptions(), menu.rows()};
}

QStringList lines(const QTextDocument& document)
{
    // toPlainText() puts a newline between paragraphs, so entry n is paragraph n as long as no
    // cell carries a line break of its own.
    return document.toPlainText().split(u'\n');
}

QStringList componentLines(const QTextDocument& document)
{
    QStringList components;
    for (const QString& line : lines(document)) {
        if (line.startsWith(kIndent))
            components << line;
    }
    return components;
}

QString menuDate()
{
    // The fixed date and explicit French locale keep the result free of the machine's settings.
    // Day 13 cannot pass for a month if the order is swapped.
    return CompositionReport::reportDate(QDate(2026, 12, 13), QLocale(QLocale::French, QLocale::France));
}

} // namespace

class TestCompositionReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foodReportPairsTheComponents();
    void foodReportShowsTheSelectionInCatalogueOrder();
    void foodReportFormats_data();
    void foodReportFormats();
    void everyParagraphHasTheFourTabStops();
    void foodNamesAsStored();
    void menuReportLines();
    void menuReportShownSelection_data();
    void menuReportShownSelection();
    void emptyMenuReport();
    void menuLineWithMissingCellsIsLeftOut();
    void rebuildingReplacesTheReport();
    void plainTextIsTheDocumentsText_data();
    void plainTextIsTheDocumentsText();
};

void TestCompositionReport::foodReportPairsTheComponents()
{
    QTextDocument document;
    CompositionDocument::buildFoodReport(document, sampleFood(), {});
    const QStringList text = lines(document);
    // Four opening paragraphs, then 61 components in two columns, which takes 31 lines. Line i
    // pairs component i with i + 31, as in 1 with 32 and 30 with 61, so component 31 ends the list
    // alone, without a trailing tab.
    QCOMPARE(text.size(), 4 + 31);
    QCOMPARE(text[0], u"*** Détails des Composants présents dans le Type d'Aliment ci-dessous ***"_qs);
    QCOMPARE(text[1], u"Liste dans la Catégorie (Fromages affinés à pâte dure)"_qs);
    QCOMPARE(text[2], u"Désignation de l'Aliment (Gruyère)"_qs);
    QCOMPARE(text[3], u" "_qs);
    QCOMPARE(text[4], kIndent + foodCaption(1) + u"\t1.5\t"_qs + foodCaption(32) + u"\t32.5"_qs);
    QCOMPARE(text[33], kIndent + foodCaption(30) + u"\t30.5\t"_qs + foodCaption(61) + u"\t61.5"_qs);
    QCOMPARE(text[34], kIndent + foodCaption(31) + u"\t31.5"_qs);
}

void TestCompositionReport::foodReportShowsTheSelectionInCatalogueOrder()
{
    QTextDocument document;
    // The selection is given out of order and must come out by rising number, one component per
    // line instead of in pairs.
    CompositionDocument::buildFoodReport(document, sampleFood(), {ReportColumnMode::Shown, {42, 30, 36, 34}});
    QCOMPARE(componentLines(document),
             QStringList({kIndent + foodCaption(30) + u"\t30.5"_qs, kIndent + foodCaption(34) + u"\t34.5"_qs,
                          kIndent + foodCaption(36) + u"\t36.5"_qs, kIndent + foodCaption(42) + u"\t42.5"_qs}));
}

void TestCompositionReport::foodReportFormats_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alignment");

    const QColor title(0, 60, 116);
    QTest::addRow("heading") << 0 << 20.0 << title << int(Qt::AlignHCenter);
    QTest::addRow("category") << 1 << 16.0 << title << int(Qt::AlignHCenter);
    QTest::addRow("food name") << 2 << 12.0 << title << int(Qt::AlignHCenter);
    // The blank line holds one space; an empty paragraph would have no text fragment to read a
    // format from.
    QTest::addRow("blank line") << 3 << 10.0 << QColor(0, 0, 255) << int(Qt::AlignLeft);
    QTest::addRow("component line") << 4 << 10.0 << QColor(0, 0, 255) << int(Qt::AlignLeft);
}

void TestCompositionReport::foodReportFormats()
{
    QFETCH(int, paragraph);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);

    QTextDocument document;
    CompositionDocument::buildFoodReport(document, sampleFood(), {});
    const QTextBlock block = document.findBlockByNumber(paragraph);
    const QTextCharFormat format = block.begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), points);
    QCOMPARE(format.foreground().color(), colour);
    QCOMPARE(format.fontFamilies().toStringList(), QStringList{u"Times New Roman"_qs});
    QCOMPARE(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
}

// The menu's heading and food lines share two stops measured on their texts, so that each caption
// stands over its column; every other paragraph has the four stops.
void TestCompositionReport::everyParagraphHasTheFourTabStops()
{
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, sampleMenu(), menuDate(), {});
    const auto positionsOf = [](const QTextBlock& block) {
        QList<int> positions;
        // Multiplying by 15 undoes a scale of 15 twips per unit. Rounding absorbs the fraction: a
        // stop at 10 twips is held as about 0.667.
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions())
            positions << qRound(tab.position * 15); // back to twips
        return positions;
    };
    const QList<int> menuLines = positionsOf(document.findBlockByNumber(1));
    QCOMPARE(menuLines.size(), 2);
    QVERIFY(menuLines[0] < menuLines[1]);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Paragraph 1 is the column heading, 2 and 3 are the two foods of sampleMenu(); another
        // food there would widen this range.
        const bool headingOrFood = block.blockNumber() >= 1 && block.blockNumber() <= 3;
        QCOMPARE(positionsOf(block), headingOrFood ? menuLines : QList<int>({10, 6000, 8000, 14000}));
    }
}

void TestCompositionReport::foodNamesAsStored()
{
    // Four leading cells and 61 components make 65 columns. Cells 3 and 4 hold the same text on
    // purpose of contrast: as a food name it stays as stored, as the first component it is
    // rewritten to <0.0000015.
    FoodTable table(2, 65);
    table.setCell(1, 1, u"2E-06"_qs);
    table.setCell(1, 3, u"1.50E-06"_qs);
    table.setCell(1, 4, u"1.50E-06"_qs);
    QStringList captions;
    for (int j = 0; j < 65; ++j)
        captions << u"c%1"_qs.arg(j);
    const FoodReport food = CompositionReport::foodReport(FoodListing::listRow(table, 1), captions);
    QCOMPARE(food.groupName, u"2E-06"_qs);
    QCOMPARE(food.foodName, u"1.50E-06"_qs);
    QCOMPARE(food.captions.first(), u"c4"_qs);
    QCOMPARE(food.values.first(), u"<0.0000015"_qs);
}

void TestCompositionReport::menuReportLines()
{
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, sampleMenu(), menuDate(), {});
    const QStringList text = lines(document);
    QCOMPARE(text[0], u"- Détails - Mon Nouveau Menu - - Le 13/12/2026 -"_qs);
    QCOMPARE(text[1], u"Poids Aliment (g)\tListe par Catégorie (ORIGGPFR)\tListe par Désignattion (ORIGFDNM)"_qs);
    QVERIFY(text[2].startsWith(u"     0150."_qs));
    QCOMPARE(text[2], u"     0150.00\tGroupe\tPomme"_qs);
    QCOMPARE(text[3], u"     0300.00\tGroupe\tPoire"_qs);
    QCOMPARE(text[4], u"Total = 450 grs"_qs);
    QCOMPARE(text[5], u"- Liste des Constituants pour le Menu Actuel:"_qs);
    // The components take 31 lines, as in the food report. Each total is 1.5 * 150 / 100 + 2 * 300
    // / 100 = 2.25 + 6 = 8.25, shown with two integer digits as 08.25.
    QCOMPARE(text.size(), 6 + 31);
    // 150 g at 1.5 and 300 g at 2 per 100 g.
    QCOMPARE(text[6], kIndent + u"Composant 1 (col 1)\t08.25\tComposant 32 (col 32)\t08.25"_qs);
    QCOMPARE(text.last(), kIndent + u"Composant 31 (col 31)\t08.25"_qs);

    const QTextBlock title = document.firstBlock();
    QCOMPARE(title.begin().fragment().charFormat().fontPointSize(), 16.0);
    QCOMPARE(title.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 128));
    QCOMPARE(int(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    QCOMPARE(document.findBlockByNumber(1).begin().fragment().charFormat().fontPointSize(), 12.0);
    const QTextCharFormat component = document.lastBlock().begin().fragment().charFormat();
    QCOMPARE(component.fontPointSize(), 9.0);
    QCOMPARE(component.foreground().color(), QColor(0, 0, 255));
}

void TestCompositionReport::menuReportShownSelection_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addRow("default selection") << QList<int>{30, 34, 36, 42};
    // Covers the end of the component range, with 61 given first so that the rising order has to
    // come from the report.
    QTest::addRow("58 to 61") << QList<int>{61, 58, 59, 60};
}

void TestCompositionReport::menuReportShownSelection()
{
    QFETCH(QList<int>, shown);
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, sampleMenu(), menuDate(), {ReportColumnMode::Shown, shown});
    // Sorted only after the report is built, so that the report receives the selection in its
    // given order.
    std::sort(shown.begin(), shown.end());
    QStringList expected;
    for (int k : shown)
        expected << kIndent + u"Composant %1 (col %1)\t08.25"_qs.arg(k);
    QCOMPARE(componentLines(document), expected);
}

void TestCompositionReport::emptyMenuReport()
{
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, {u"- Mon Nouveau Menu -"_qs, menuCaptions(), {}}, menuDate(), {});
    const QStringList text = lines(document);
    // Without rows the total line and all component lines are left out, even though the default
    // options are used. The title, the column heading and the list heading remain.
    QCOMPARE(text.size(), 3);
    QCOMPARE(text[0], u"- Détails - Mon Nouveau Menu - - Le 13/12/2026 -"_qs);
    QVERIFY(text[1].startsWith(u"Poids Aliment (g)"_qs));
    QCOMPARE(text[2], u"- Liste des Constituants pour le Menu Actuel:"_qs);
}

void TestCompositionReport::menuLineWithMissingCellsIsLeftOut()
{
    MenuReport menu = sampleMenu();
    // Only the weight cell is left. The row gets no line, so the next food moves up to paragraph
    // 2, yet its weight still counts: 150 + 300 = 450.
    menu.rows[0] = QStringList{u"150      "_qs};
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, menu, menuDate(), {});
    const QStringList text = lines(document);
    QVERIFY(text[2].startsWith(u"     0300.00"_qs));
    QCOMPARE(text[3], u"Total = 450 grs"_qs);
}

void TestCompositionReport::rebuildingReplacesTheReport()
{
    QTextDocument document;
    CompositionDocument::buildMenuReport(document, sampleMenu(), menuDate(), {});
    CompositionDocument::buildFoodReport(document, sampleFood(), {ReportColumnMode::Shown, {30}});
    // Four opening paragraphs plus component 30. Anything left over from the longer menu report
    // would raise the count.
    QCOMPARE(lines(document).size(), 5);
}

// The command line prints the plain text without laying a document out: it must be the text the
// window's document holds, whatever the cells carry.
void TestCompositionReport::plainTextIsTheDocumentsText_data()
{
    QTest::addColumn<QList<ReportParagraph>>("paragraphs");
    QTest::addRow("food") << CompositionReport::foodParagraphs(sampleFood(), {});
    QTest::addRow("food, shown components")
        << CompositionReport::foodParagraphs(sampleFood(), {ReportColumnMode::Shown, {42, 30}});
    QTest::addRow("menu") << CompositionReport::menuParagraphs(sampleMenu(), menuDate(), {});
    QTest::addRow("empty menu") << CompositionReport::menuParagraphs({u"- Vide -"_qs, menuCaptions(), {}}, menuDate(),
                                                                     {ReportColumnMode::Shown, {30}});
    // Mixes characters that a QTextDocument may change on the way in or out: CR LF, lone CR and
    // LF, paragraph and line separators, U+FDD0 and U+FDD1, which toPlainText() gives as newlines,
    // and no-break spaces, which it gives as plain ones. The letters show where two texts part,
    // and the tail puts several such characters side by side.
    const QString breaks = u"a\r\nb\rc\nd"_qs + QChar(QChar::ParagraphSeparator) + u'e' + QChar(QChar::LineSeparator) +
                           u'f' + QChar(0xFDD0) + u'g' + QChar(0xFDD1) + u'h' + QChar(QChar::Nbsp) + u"i\r\n"_qs +
                           QChar(0xFFFC) + u"\t\u00A0\u2029"_qs;
    FoodReport food = sampleFood();
    food.groupName = breaks;
    food.values[0] = breaks;
    QTest::addRow("line breaks and no-break spaces in the cells") << CompositionReport::foodParagraphs(food, {});
    QTest::addRow("line breaks in a menu's title")
        << CompositionReport::menuParagraphs({breaks, menuCaptions(), sampleMenu().rows}, breaks, {});
}

void TestCompositionReport::plainTextIsTheDocumentsText()
{
    QFETCH(QList<ReportParagraph>, paragraphs);
    QTextDocument document;
    // Both sides start from the same paragraph list, so a difference can only come from turning it
    // into text, not from the report's content.
    CompositionDocument::build(document, paragraphs);
    QCOMPARE(CompositionReport::plainText(paragraphs), document.toPlainText());
}

CALORAMA_TEST_MAIN(TestCompositionReport)
#include "TestCompositionReport.moc"
