#include "cli/BrowseCommands.h"

#include "browse/FoodListing.h"
#include "cli/TableCommands.h"

#include <algorithm>

namespace BrowseCommands {

namespace {

// The rows as lines of cells separated by TABs, in one text: copied cell by cell into a text
// sized once, as joining each row cost more than listing it.
QString linesOf(const FoodListing::Rows& rows)
{
    qsizetype size = 0;
    for (const QStringList& row : rows) {
        for (const QString& cell : row)
            size += cell.size();
        size += std::max(row.size(), qsizetype(1)); // the TABs between cells and the line end
    }
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                *out++ = u'\t';
            out = std::copy(row[i].cbegin(), row[i].cend(), out);
        }
        *out++ = u'\n';
    }
    return text;
}

int printRows(CliContext& context, const FoodListing::Rows& rows)
{
    context.out << linesOf(rows);
    return 0;
}

// Control and format characters typed into a query (escape sequences, direction overrides) would
// act on the terminal; they are shown as escapes, as is the backslash that starts them.
QString escapedForTerminal(const QString& text)
{
    QString shown;
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        const QChar::Category category = ch.category();
        if (unit == u'\\') {
            shown += u"\\\\"_qs;
        } else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                   category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            shown += (unit < 0x100 ? u"\\x"_qs : u"\\u"_qs) +
                     QString::number(unit, 16).rightJustified(unit < 0x100 ? 2 : 4, u'0');
        } else {
            shown += ch;
        }
    }
    return shown;
}

} // namespace

int search(CliContext& context)
{
    if (context.arguments.size() != 1)
        return context.usageError();
    const QString& typed = context.arguments.constFirst();
    context.err << escapedForTerminal(typed) << '\n';
    return printRows(context,
                     FoodListing::searchFoods(TableCommands::embeddedTable(), FoodListing::normalisedQuery(typed)));
}

int category(CliContext& context)
{
    if (context.arguments.size() != 1)
        return context.usageError();
    return printRows(context, FoodListing::listCategory(TableCommands::embeddedTable(), context.arguments.first()));
}

} // namespace BrowseCommands
