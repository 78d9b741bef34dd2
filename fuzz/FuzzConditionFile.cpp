// Any bytes as a ".cmc": conditions naming components, or a message with its line; the conditions
// read write back to bytes that read the same, and searching with them stays in bounds.
#include "FuzzCheck.h"

#include "foodbase/ComponentCatalogue.h"
#include "foodbase/Cp1252.h"
#include "foodbase/FoodTable.h"
#include "foodbase/RecordLine.h"
#include "multisearch/ConditionFile.h"
#include "multisearch/ConditionSearch.h"

namespace {

// A header and one food per kind of cell the search meets: a number, "traces", "-", "< 0.5".
const FoodTable& smallTable()
{
    static const FoodTable table = [] {
        const QStringList cells = {u"12.3"_qs, u"traces"_qs, u"-"_qs, u"< 0.5"_qs};
        FoodTable t(int(cells.size()) + 1, ComponentCatalogue::kFieldCount);
        for (int row = 1; row < t.rowCount(); ++row) {
            for (int column = 0; column < t.fieldCount(); ++column)
                t.setCell(row, column, cells[(row + column) % cells.size()]);
        }
        return t;
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ConditionFile::ReadResult file = ConditionFile::parse(fuzzBytes(data, size));
    QString written;
    for (const Condition& condition : file.conditions) {
        const std::optional<int> k = condition.component();
        FUZZ_CHECK(k && *k >= 1 && *k <= ComponentCatalogue::kComponentCount);
        written += RecordLine::write(condition.fields());
    }
    const ConditionFile::ReadResult again = ConditionFile::parse(Cp1252::encode(written));
    FUZZ_CHECK(again.error.isEmpty());
    FUZZ_CHECK(again.conditions.size() == file.conditions.size());
    for (qsizetype i = 0; i < again.conditions.size(); ++i)
        FUZZ_CHECK(again.conditions[i].fields() == file.conditions[i].fields());
    ConditionSearch::run(smallTable(), file.conditions);
    return 0;
}
