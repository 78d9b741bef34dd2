// Any bytes as a ".men": a menu or a message with its line; an opened menu's totals are finite
// texts; a menu read, written and read again is the same.
#include "FuzzCheck.h"

#include "menu/MealMenu.h"
#include "menu/MenuFile.h"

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

    // Built once: its captions cost more than a parse.
    static MealMenu menu;
    menu.setColumnWidthSource([](int) { return 600; });
    menu.setLines(file.rows);
    menu.recomputeTotals();
    FUZZ_CHECK(menu.isTotalsRow(menu.rowCount() - 1));
    for (int k = 1; k <= 61; ++k)
        FUZZ_CHECK(isNumberRuleText(menu.text(menu.rowCount() - 1, MealMenu::componentColumn(k))));
    // Rescaling a line keeps the totals finite too.
    menu.changeLineQuantity(0, 10000);
    for (int k = 1; k <= 61; ++k)
        FUZZ_CHECK(isNumberRuleText(menu.text(menu.rowCount() - 1, MealMenu::componentColumn(k))));

    const MenuFile::ReadResult again = MenuFile::parse(MenuFile::bytes(file.rows));
    FUZZ_CHECK(again.error.isEmpty());
    FUZZ_CHECK(again.rows.size() == file.rows.size());
    for (qsizetype i = 0; i < file.rows.size(); ++i) {
        QStringList row = file.rows[i];
        row.resize(MealMenu::kColumnCount);
        FUZZ_CHECK(again.rows[i] == row);
    }
    return 0;
}
