#include "indices/EnergyDay.h"

#include <QTest>

class TestEnergyDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void activityTable();
    void chosenRates();
    void addActivity_data();
    void addActivity();
    void dayLimits();
    void hoursChoice();
    void changeActivityHours();
    void removeAndClear();
};

namespace {

const QString kOffice = u"Travail de Bureau"_qs;
const QString kSleep = u"Dormir, Repos, Sommeil, Sièste, Repos en Position Couchée"_qs;

ChosenRates ratesOf(const QString& name, int sleepRate = 68)
{
    ActivityTable table;
    table.setSleepRate(sleepRate);
    return chosenRates(table.row(table.findRow(name)));
}

BodyProfile profileOf(const QString& weight, const QString& sex)
{
    BodyProfile profile;
    profile.weight = weight;
    profile.sex = sex;
    return profile;
}

EnergyDay dayOf(const QList<EnergyLine>& lines)
{
    EnergyDay day;
    day.setLines(lines);
    return day;
}

} // namespace

void TestEnergyDay::activityTable()
{
    ActivityTable table;
    const QStringList names = table.names();
    QCOMPARE(names.size(), ActivityTable::kLastRow);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(table.row(1).name, kOffice);
    QCOMPARE(table.row(ActivityTable::kSleepRow).name, kSleep);
    QCOMPARE(table.row(130).name, u"Se Laver et se Raser"_qs);
    QCOMPARE(table.row(45).womanRate, 118);
    QCOMPARE(table.row(45).manRate, 234);
    QCOMPARE(table.findRow(u"Inconnu"), 0);
    table.setSleepRate(75);
    QCOMPARE(table.row(ActivityTable::kSleepRow).womanRate, 75);
    QCOMPARE(table.row(ActivityTable::kSleepRow).manRate, 75);
}

void TestEnergyDay::chosenRates()
{
    QCOMPARE(ratesOf(kOffice).woman, u"00.0219444"_qs);
    QCOMPARE(ratesOf(kOffice).man, u"00.0233333"_qs);
    QCOMPARE(ratesOf(kSleep, 68).woman, u"68"_qs);
    QCOMPARE(ratesOf(kSleep, 68).man, u"68"_qs);
}

void TestEnergyDay::addActivity_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<BodyProfile>("profile");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("calories");
    // 60 × 8 × 60 × 0.0219444 = 631.99872
    QTest::addRow("woman at the office") << kOffice << profileOf("60", "Femme") << 8 << "632";
    // 90 × 60 × 0.0233333 = 125.99982
    QTest::addRow("man at the office") << kOffice << profileOf("90", "Homme") << 1 << "126";
    QTest::addRow("sleep whatever the weight") << kSleep << profileOf("120", "Homme") << 8 << "544";
}

void TestEnergyDay::addActivity()
{
    QFETCH(QString, activity);
    QFETCH(BodyProfile, profile);
    QFETCH(int, hours);
    QFETCH(QString, calories);

    EnergyDay day;
    const EnergyDay::AddResult result = day.addActivity(activity, ratesOf(activity), hours, profile);
    QCOMPARE(result.outcome, EnergyDay::AddOutcome::Added);
    QVERIFY(result.shortenedHours.isEmpty());
    QCOMPARE(day.lines().size(), 1);
    QCOMPARE(day.lines().at(0).activity, activity);
    QCOMPARE(day.lines().at(0).hours, QString::number(hours));
    QCOMPARE(day.lines().at(0).calories, calories);
    QCOMPARE(day.totalHours(), QString::number(hours));
    QCOMPARE(day.totalCalories(), calories);
}

void TestEnergyDay::dayLimits()
{
    const BodyProfile woman = profileOf(u"60"_qs, u"Femme"_qs);
    EnergyDay day = dayOf({{kSleep, u"8"_qs, u"544"_qs}, {kOffice, u"12"_qs, u"948"_qs}});

    // Six hours asked with four free: a line of four hours, and the hours choice shows 4.
    EnergyDay::AddResult result = day.addActivity(kOffice, ratesOf(kOffice), 6, woman);
    QCOMPARE(result.outcome, EnergyDay::AddOutcome::Added);
    QCOMPARE(result.shortenedHours, u"4"_qs);
    QCOMPARE(day.lines().constLast().hours, u"4"_qs);
    QCOMPARE(day.lines().constLast().calories, u"316"_qs);
    QCOMPARE(day.totalHours(), u"24"_qs);
    QCOMPARE(day.totalCalories(), u"1808"_qs);

    // A full day refuses the line.
    result = day.addActivity(kOffice, ratesOf(kOffice), 1, woman);
    QCOMPARE(result.outcome, EnergyDay::AddOutcome::DayFull);
    QCOMPARE(day.lines().size(), 3);
    QCOMPARE(EnergyDay::dayFullPrompt().title, u"Une journée n'a que 24h..."_qs);
    QCOMPARE(EnergyDay::dayFullPrompt().text,
             u"Cette liste doit correspondre aux Activités d'une Journée seulement, et Non d'avantage...!\r\n"
             "Le Nombre d'Heures ne peut Dépasser (24) dans une Journée..."_qs);

    // No activity chosen adds nothing.
    EnergyDay empty;
    QCOMPARE(empty.addActivity(QString(), ratesOf(kOffice), 1, woman).outcome, EnergyDay::AddOutcome::NoActivity);
    QVERIFY(empty.lines().isEmpty());
}

void TestEnergyDay::hoursChoice()
{
    const EnergyDay partial = dayOf({{kSleep, u"8"_qs, u"544"_qs}, {kOffice, u"10"_qs, u"790"_qs}});
    // 6 hours free: the office line may go up to 16 hours.
    EnergyDay::HoursChoice choice = partial.hoursChoice(1);
    QCOMPARE(choice.entries.size(), 16);
    QCOMPARE(choice.entries.constLast(), u"16"_qs);
    QCOMPARE(choice.current, 9);

    // A full day only lets a line shrink.
    const EnergyDay full = dayOf({{kSleep, u"8"_qs, u"544"_qs}, {kOffice, u"16"_qs, u"1264"_qs}});
    choice = full.hoursChoice(0);
    QCOMPARE(choice.entries, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(choice.current, 7);
}

void TestEnergyDay::changeActivityHours()
{
    EnergyDay day = dayOf({{kOffice, u"8"_qs, u"632"_qs}});
    day.changeActivityHours(0, u"3"_qs);
    QCOMPARE(day.lines().at(0).hours, u"3"_qs);
    QCOMPARE(day.lines().at(0).calories, u"237"_qs);
    day = dayOf({{kOffice, u"8"_qs, u"632"_qs}});
    day.changeActivityHours(0, u"5"_qs);
    QCOMPARE(day.lines().at(0).calories, u"395"_qs);
    QCOMPARE(day.totalHours(), u"5"_qs);
    QCOMPARE(day.totalCalories(), u"395"_qs);

    // A line of 0 hours (from a hand-made file) cannot be rescaled and is kept as it is.
    day = dayOf({{kSleep, u"0"_qs, u"544"_qs}});
    day.changeActivityHours(0, u"3"_qs);
    QCOMPARE(day.lines().at(0).hours, u"0"_qs);
    QCOMPARE(day.lines().at(0).calories, u"544"_qs);
}

void TestEnergyDay::removeAndClear()
{
    EnergyDay day = dayOf({{kSleep, u"8"_qs, u"544"_qs}, {kOffice, u"8"_qs, u"632"_qs}});
    day.removeActivity(0);
    QCOMPARE(day.lines().size(), 1);
    QCOMPARE(day.totalHours(), u"8"_qs);
    QCOMPARE(day.totalCalories(), u"632"_qs);
    day.clear();
    QVERIFY(day.lines().isEmpty());
    QCOMPARE(day.totalHours(), u"0"_qs);
    QCOMPARE(day.totalCalories(), u"0"_qs);
    QCOMPARE(day.freeHours(), 24);
}

QTEST_GUILESS_MAIN(TestEnergyDay)
#include "TestEnergyDay.moc"
