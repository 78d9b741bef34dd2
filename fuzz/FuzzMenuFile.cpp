// Any bytes as a ".men": a menu or a message with its line; an opened menu's totals are finite
// texts; a menu read, written and read again is the same.
#include "FuzzCheck.h"

#include "menu/MenuFile.h"
#include "menu/MenuLines.h"

namespace {

bool isNumberRuleText(const QString& text)
{
    for (QChar ch : text) {
        if (!(ch.isDigit() || ch == u'.' || ch == u'-' || ch == u'E' || ch == u'+'))
            return false;
    }
    return !text.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MenuFile::ReadResult file = MenuFile::parse(fuzzBytes(data, size));
    if (!file.error.isEmpty()) {
        FUZZ_CHECK(file.rows.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!file.rows.isEmpty());

    const auto width = [](int) {
        return 600;
    };
    QList<QStringList> lines = MenuLines::foodLines(file.rows);
    FUZZ_CHECK(!lines.isEmpty());
    const QStringList totals = MenuLines::totalsRow(lines, width);
    for (int k = 1; k <= 61; ++k)
        FUZZ_CHECK(isNumberRuleText(totals.value(MenuLines::componentColumn(k))));
    // Rescaling a line keeps the totals finite too.
    lines[0] = MenuLines::rescaledLine(lines[0], 10000);
    const QStringList rescaledTotals = MenuLines::totalsRow(lines, width);
    for (int k = 1; k <= 61; ++k)
        FUZZ_CHECK(isNumberRuleText(rescaledTotals.value(MenuLines::componentColumn(k))));

    const MenuFile::ReadResult again = MenuFile::parse(MenuFile::bytes(file.rows));
    FUZZ_CHECK(again.error.isEmpty());
    FUZZ_CHECK(again.rows.size() == file.rows.size());
    for (qsizetype i = 0; i < file.rows.size(); ++i) {
        QStringList row = file.rows[i];
        row.resize(MenuLines::kColumnCount);
        FUZZ_CHECK(again.rows[i] == row);
    }
    return 0;
}
