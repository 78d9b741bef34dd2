// The built-in table of 130 activities with their rates for a woman and for a man, in whole
// kilocalories per hour for a person of 60 kg, and the rates of the chosen activity.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Activity {
    QString name;
    int womanRate = 0;
    int manRate = 0;
};

class ActivityTable {
public:
    static constexpr int kFirstRow = 1;
    static constexpr int kLastRow = 130;
    // Sleep is charged at the hourly share of the basal metabolism, not at a fixed rate.
    static constexpr int kSleepRow = 21;

    ActivityTable();

    // Rows are numbered from kFirstRow to kLastRow.
    const Activity& row(int number) const { return m_rows.at(number - kFirstRow); }
    // The number of the first row named exactly `name`, or 0 when there is none.
    int findRow(QStringView name) const;
    QStringList names() const;

    // Both rates of sleep, set each time the basal metabolism is computed.
    void setSleepRate(int kilocaloriesPerHour);

    // Activities whose rate is an hourly total rather than a rate per kilogram of body weight.
    static bool isSleep(QStringView activityName) { return activityName.startsWith(u"Dormir"); }

private:
    QList<Activity> m_rows;
};

// The two rate texts of the chosen activity: for sleep the hourly rate itself, for any other
// activity kilocalories per kilogram and per minute with seven decimals.
struct ChosenRates {
    QString woman;
    QString man;
};

ChosenRates chosenRates(const Activity& activity);
