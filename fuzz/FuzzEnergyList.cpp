// Any bytes as a ".dep": a day of at most 24 whole hours of the table's activities, or a message
// with its line; the day then never counts hours outside 0 to 24.
#include "FuzzCheck.h"

#include "foodbase/Cp1252.h"
#include "foodbase/RecordLine.h"
#include "indices/EnergyListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ActivityTable activities;
    const EnergyListFile::ReadResult file = EnergyListFile::parse(fuzzBytes(data, size));
    if (!file.error.isEmpty() || !EnergyListFile::dayProblem(file, activities).isEmpty())
        return 0;
    FUZZ_CHECK(file.lines.size() <= EnergyDay::kHoursInDay);

    EnergyDay day;
    day.setLines(file.lines);
    FUZZ_CHECK(day.freeHours() >= 0 && day.freeHours() <= EnergyDay::kHoursInDay);
    for (int i = 0; i < file.lines.size(); ++i) {
        const EnergyDay::HoursChoice choice = day.hoursChoice(i);
        FUZZ_CHECK(choice.entries.size() <= EnergyDay::kHoursInDay);
        FUZZ_CHECK(choice.current >= 0);
    }

    QString text;
    for (const EnergyLine& line : file.lines)
        text += RecordLine::write({line.activity, line.hours, line.calories});
    const EnergyListFile::ReadResult again = EnergyListFile::parse(Cp1252::encode(text));
    FUZZ_CHECK(again.error.isEmpty() && again.lines.size() == file.lines.size());
    for (int i = 0; i < file.lines.size(); ++i) {
        FUZZ_CHECK(again.lines[i].activity == file.lines[i].activity);
        FUZZ_CHECK(again.lines[i].hours == file.lines[i].hours);
        FUZZ_CHECK(again.lines[i].calories == file.lines[i].calories);
    }
    return 0;
}
