#include "workspace/Workspace.h"

#include "browse/ColumnColours.h"
#include "editions/Editions.h"
#include "foodbase/BaseNames.h"
#include "foodbase/FoodFileReader.h"
#include "platform/Prompts.h"
#include "platform/WorkingFiles.h"

#include <QDir>

namespace {

// The carried editions are the program's own; an imported one is checked before it replaces anything.
bool isCarried(const Edition& edition)
{
    return edition == Editions::ciqual2016() || edition == Editions::ciqual2020();
}

} // namespace

Workspace::Workspace(const AppFolder& folder, Services services, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_services(services)
    , m_baseName(BaseNames::kFullTable)
    , m_menu(services)
{}

void Workspace::switchBase(const QString& name)
{
    m_baseName = name;
    Q_EMIT baseChanged(name);
    Q_EMIT baseSwitched();
}

QString Workspace::returnToCompleteTable()
{
    const QString error = WorkingFiles::replaceWorkingFoodFile(m_folder, m_services.clock, completeTableBytes());
    if (error.isEmpty() && m_baseName != BaseNames::kFullTable) {
        m_baseName = BaseNames::kFullTable;
        Q_EMIT baseChanged(m_baseName);
    }
    return error;
}

void Workspace::parseCompleteTableAhead()
{
    if (const Edition edition = Editions::inUse(m_folder); isCarried(edition))
        m_tableAhead.parse(Editions::fileBytes(edition));
}

QByteArray Workspace::completeTableBytes()
{
    const Edition edition = Editions::remembered(m_folder);
    QString error;
    const QByteArray bytes = Editions::fileBytes(edition, &error);
    FoodFileReader reader(edition.file);
    if (isCarried(edition) || (error.isEmpty() && reader.parse(bytes)))
        return bytes;
    if (error.isEmpty()) {
        error = QDir::toNativeSeparators(edition.file) + u" : "_qs +
                (reader.error().line > 0 ? u"ligne %1 : "_qs.arg(reader.error().line) : QString()) +
                reader.error().reason;
    }
    const QString notRemembered = Editions::choose(m_folder, Editions::ciqual2016());
    m_services.prompts.ask(
        {u"Édition de la Table Ciqual..."_qs,
         u"L'édition « %1 » ne peut pas être lue :\r\n%2\r\n\r\nLa Table Ciqual 2016 est utilisée."_qs.arg(edition.name,
                                                                                                           error) +
             (notRemembered.isEmpty() ? QString() : u"\r\n"_qs + notRemembered),
         PromptIcon::Warning, PromptButtons::Ok});
    return Editions::fileBytes(Editions::ciqual2016());
}

void Workspace::setSourceCaption(const QString& caption)
{
    m_sourceCaption = caption;
    Q_EMIT sourceCaptionChanged(caption);
}

void Workspace::setFoodTable(FoodTable table, const ListColumns& columns)
{
    m_loadedTable = std::move(table);
    m_table = m_addition ? m_addition(m_loadedTable) : m_loadedTable;
    auto captionsOf = [](const QList<ListColumn>& list) {
        QStringList captions;
        for (const ListColumn& column : list)
            captions << column.caption;
        return captions;
    };
    m_foodList.setColumns(captionsOf(columns.foodList));
    m_menu.menu().setColumns(captionsOf(columns.menuList));
    m_foodWidths = QList<int>(columns.foodList.size(), 0);
    m_menuWidths = QList<int>(columns.menuList.size(), 0);
    for (int i = 0; i < columns.foodList.size(); ++i)
        setColumnWidth(ListKind::Food, i, columns.foodList[i].widthTwips);
    for (int i = 0; i < columns.menuList.size(); ++i)
        setColumnWidth(ListKind::Menu, i, columns.menuList[i].widthTwips);
    Q_EMIT componentCaptionsChanged(columns.componentCaptions);
}

void Workspace::renewAddedFoods()
{
    m_foodList.clearRows();
    m_table = m_addition ? m_addition(m_loadedTable) : m_loadedTable;
    Q_EMIT addedFoodsRenewed();
}

int Workspace::columnWidth(ListKind list, int column) const
{
    return widthsOf(list).value(column);
}

void Workspace::setColumnWidth(ListKind list, int column, int widthTwips)
{
    QList<int>& widths = widthsOf(list);
    if (column < 0 || column >= widths.size())
        return;
    widths[column] = widthTwips;
    Q_EMIT columnWidthChanged(list, column, widthTwips);
}

void Workspace::recordColumnWidth(ListKind list, int column, int widthTwips)
{
    QList<int>& widths = widthsOf(list);
    if (column >= 0 && column < widths.size())
        widths[column] = widthTwips;
}

bool Workspace::isComponentShown(ListKind list, int k) const
{
    return columnWidth(list, ColumnMap::column(list, k)) > 0;
}

void Workspace::setComponentWidth(int k, int widthTwips)
{
    setColumnWidth(ListKind::Food, ColumnMap::foodColumn(k), widthTwips);
    setColumnWidth(ListKind::Menu, ColumnMap::menuColumn(k), widthTwips);
}

void Workspace::colourComponentColumns()
{
    const int fieldCount = m_table.fieldCount();
    for (int column = ColumnMap::kFoodNameColumn; column < fieldCount; ++column)
        m_foodList.setColumnAlignment(column, ColumnMap::foodAlignment(column));
    // The menu list's last column keeps its own alignment.
    for (int column = ColumnMap::kMenuNameColumn + 1; column <= fieldCount - 2; ++column)
        m_menu.menu().setColumnAlignment(column, ColumnMap::menuAlignment(column));

    QList<int> widths = m_foodWidths;
    widths.resize(m_foodList.columnCount());
    const QList<QColor> colours = ColumnColours::alternate(widths);
    for (int column = 0; column < colours.size(); ++column)
        m_foodList.setColumnForeground(column, colours[column]);
}
