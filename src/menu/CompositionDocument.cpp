#include "menu/CompositionDocument.h"

#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>

namespace CompositionDocument {

namespace {

constexpr int kTabStopsTwips[] = {10, 6000, 8000, 14000};

QFont reportFont(double points)
{
    QFont font(u"Times New Roman"_qs);
    font.setPointSizeF(points);
    return font;
}

QColor colourOf(ReportInk ink)
{
    switch (ink) {
    case ReportInk::FoodTitle:
        return {0, 60, 116};
    case ReportInk::Navy:
        return {0, 0, 128};
    case ReportInk::Blue:
        break;
    }
    return {0, 0, 255};
}

QList<QTextOption::Tab> standardTabs()
{
    QList<QTextOption::Tab> tabs;
    for (int twips : kTabStopsTwips)
        tabs << QTextOption::Tab(twips / double(Twips::kPerPixel), QTextOption::LeftTab);
    return tabs;
}

// Where the second and third cells of the menu's heading and food lines start: past the widest
// first and second cells, each measured in its paragraph's font, in the document's units (pixels
// at 96 dpi, which printing scales with the fonts). The gap is four spaces of the heading, the
// first of these paragraphs.
QList<QTextOption::Tab> menuColumnTabs(const QList<ReportParagraph>& paragraphs)
{
    qreal quantityWidth = 0;
    qreal groupWidth = 0;
    std::optional<qreal> gap;
    for (const ReportParagraph& paragraph : paragraphs) {
        if (paragraph.tabs != ReportTabs::MenuColumns)
            continue;
        const QFontMetricsF metrics(reportFont(paragraph.points));
        if (!gap)
            gap = metrics.horizontalAdvance(QString(4, u' '));
        quantityWidth = std::max(quantityWidth, metrics.horizontalAdvance(paragraph.cells.value(0)));
        groupWidth = std::max(groupWidth, metrics.horizontalAdvance(paragraph.cells.value(1)));
    }
    const qreal groupStart = quantityWidth + gap.value_or(0);
    return {QTextOption::Tab(groupStart, QTextOption::LeftTab),
            QTextOption::Tab(groupStart + groupWidth + gap.value_or(0), QTextOption::LeftTab)};
}

} // namespace

void build(QTextDocument& document, const QList<ReportParagraph>& paragraphs)
{
    document.clear();
    QTextCursor cursor(&document);
    const QList<QTextOption::Tab> menuTabs = menuColumnTabs(paragraphs);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const ReportParagraph& paragraph = paragraphs[i];
        QTextBlockFormat block;
        block.setAlignment(paragraph.alignment);
        block.setTabPositions(paragraph.tabs == ReportTabs::MenuColumns ? menuTabs : standardTabs());
        QTextCharFormat format;
        format.setFont(reportFont(paragraph.points), QTextCharFormat::FontPropertiesSpecifiedOnly);
        format.setForeground(colourOf(paragraph.ink));
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, format);
        cursor.insertText(paragraph.text(), format);
    }
}

void buildFoodReport(QTextDocument& document, const FoodReport& food, const ReportColumns& columns)
{
    build(document, CompositionReport::foodParagraphs(food, columns));
}

void buildMenuReport(QTextDocument& document, const MenuReport& menu, const QString& date, const ReportColumns& columns)
{
    build(document, CompositionReport::menuParagraphs(menu, date, columns));
}

} // namespace CompositionDocument
