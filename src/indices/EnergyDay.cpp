#include "indices/EnergyDay.h"

#include "foodbase/TextRules.h"

#include <algorithm>
#include <cmath>

using TextRules::formatWithPattern;
using TextRules::leadingNumber;
using TextRules::numberText;

namespace {

// Hours as the day counts them: a whole number within a few weeks, whatever a line's text holds.
int wholeHoursOf(const QString& text)
{
    const double hours = leadingNumber(text);
    return std::isfinite(hours) ? int(std::clamp(hours, -1000.0, 1000.0)) : 0;
}

QString lineCalories(const QString& activityName, const ChosenRates& rates, int hours, const BodyProfile& profile)
{
    // Sleep's rate is already an hourly total, the same for both sexes.
    if (ActivityTable::isSleep(activityName))
        return formatWithPattern(leadingNumber(rates.woman) * hours, u"######");
    const double perKilogramMinute = leadingNumber(profile.isWoman() ? rates.woman : rates.man);
    return formatWithPattern(profile.weightKg() * (hours * 60 * perKilogramMinute), u"######");
}

} // namespace

int EnergyDay::freeHours() const
{
    return kHoursInDay - wholeHoursOf(m_totalHours);
}

EnergyDay::AddResult EnergyDay::addActivity(const QString& activityName, const ChosenRates& rates, int hours,
                                            const BodyProfile& profile)
{
    AddResult result;
    const int free = freeHours();
    if (hours > free) {
        if (free <= 0)
            return {AddOutcome::DayFull, {}};
        hours = free;
        result.shortenedHours = numberText(free);
    }
    if (activityName.isEmpty()) {
        result.outcome = AddOutcome::NoActivity;
        return result;
    }
    m_lines.append({activityName, numberText(hours), lineCalories(activityName, rates, hours, profile)});
    recomputeTotals();
    return result;
}

void EnergyDay::removeActivity(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    recomputeTotals();
}

void EnergyDay::clear()
{
    m_lines.clear();
    recomputeTotals();
}

EnergyDay::HoursChoice EnergyDay::hoursChoice(int index) const
{
    HoursChoice choice;
    if (index < 0 || index >= m_lines.size())
        return choice;
    const int listed = wholeHoursOf(m_totalHours);
    const int lineHours = wholeHoursOf(m_lines[index].hours);
    const int last = kHoursInDay - listed > 0 ? kHoursInDay - (listed - lineHours) : lineHours;
    for (int hours = 1; hours <= last; ++hours)
        choice.entries << numberText(hours);
    choice.current = int(choice.entries.indexOf(m_lines[index].hours));
    return choice;
}

void EnergyDay::changeActivityHours(int index, const QString& hoursText)
{
    if (index < 0 || index >= m_lines.size())
        return;
    EnergyLine& line = m_lines[index];
    const double oldHours = leadingNumber(line.hours);
    if (oldHours == 0)
        return;
    const double newHours = leadingNumber(hoursText);
    line.calories = numberText(std::floor(leadingNumber(line.calories) / oldHours * newHours));
    line.hours = hoursText;
    recomputeTotals();
}

void EnergyDay::setLines(QList<EnergyLine> lines)
{
    m_lines = std::move(lines);
    recomputeTotals();
}

void EnergyDay::recomputeTotals()
{
    double hours = 0;
    double calories = 0;
    for (const EnergyLine& line : std::as_const(m_lines)) {
        hours += leadingNumber(line.hours);
        calories += leadingNumber(line.calories);
    }
    m_totalHours = numberText(hours);
    m_totalCalories = numberText(calories);
}

Prompt EnergyDay::dayFullPrompt()
{
    return {u"Une journée n'a que 24h..."_qs,
            u"Cette liste doit correspondre aux Activités d'une Journée seulement, et Non d'avantage...!\r\n"
            "Le Nombre d'Heures ne peut Dépasser (24) dans une Journée..."_qs,
            PromptIcon::Warning, PromptButtons::Ok};
}
