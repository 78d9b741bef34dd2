// Any bytes as "lst.col": 61 flags; the record written from them reads back the same.
#include "FuzzCheck.h"

#include "columns/ColumnSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ColumnSelection selection = ColumnSelection::fromRecord(fuzzBytes(data, size));
    FUZZ_CHECK(selection.flags().size() == ColumnSelection::kRecordSize);
    const QByteArray record = selection.toRecord();
    FUZZ_CHECK(record.size() == ColumnSelection::kRecordSize);
    FUZZ_CHECK(ColumnSelection::fromRecord(record).flags() == selection.flags());
    return 0;
}
