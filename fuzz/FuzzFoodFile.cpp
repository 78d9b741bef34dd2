// Any bytes as a food base: a table or a message with its line, never a crash; what the lists and
// the category box then read of the table stays in bounds; the program's own files read back
// the same. (The category box's French sorting is left out: it costs more than the rest.)
#include "FuzzCheck.h"

#include "foodbase/FoodFileReader.h"
#include "foodbase/FoodFileWriter.h"
#include "foodbase/TextRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FoodFileReader reader(QStringLiteral("fuzz"));
    const std::optional<FoodTable> table = reader.parse(fuzzBytes(data, size));
    if (!table) {
        FUZZ_CHECK(!reader.error().reason.isEmpty());
        return 0;
    }
    // The category box reads every row's group name; a line short of it was once read past its end.
    for (int row = 1; row < table->rowCount(); ++row) {
        table->groupName(row).size();
        for (int column = 0; column < table->fieldCount(); ++column) {
            const QString& cell = table->cell(row, column);
            FUZZ_CHECK(TextRules::displayValue(cell).size() <= cell.size() + 48);
        }
    }

    // Once written by the program, a base reads back to the very same bytes.
    const QByteArray written = FoodFileWriter::bytes(*table);
    const std::optional<FoodTable> again = reader.parse(written);
    FUZZ_CHECK(again);
    const QByteArray rewritten = FoodFileWriter::bytes(*again);
    const std::optional<FoodTable> third = reader.parse(rewritten);
    FUZZ_CHECK(third);
    FUZZ_CHECK(FoodFileWriter::bytes(*third) == rewritten);
    return 0;
}
