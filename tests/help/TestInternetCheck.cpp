#include "help/HelpAddresses.h"
#include "help/InternetCheck.h"

#include "FakeServices.h"

#include <QSignalSpy>
#include <QTest>

class TestInternetCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void siteListStartsWithTheMakersSiteSecond();
    void startTestsTheMakersSite();
    void failureRetriesAndSuccessStopsForGood();
    void retryWalkTriesEntryOneAgainThenWraps();
};

void TestInternetCheck::siteListStartsWithTheMakersSiteSecond()
{
    const QStringList& sites = HelpAddresses::connectivitySites();
    QCOMPARE(sites.size(), 47);
    QCOMPARE(sites.at(HelpAddresses::kMakerSiteEntry), HelpAddresses::makerSite().host());
    QCOMPARE(QSet<QString>(sites.begin(), sites.end()).size(), sites.size());
    for (const QString& site : sites)
        QVERIFY2(QUrl(u"https://"_qs + site).host() == site, qPrintable(site));
}

void TestInternetCheck::startTestsTheMakersSite()
{
    FakeConnectionTester tester;
    InternetCheck check(tester);
    QSignalSpy captions(&check, &InternetCheck::captionChanged);

    check.start();

    QCOMPARE(tester.hosts, QStringList{HelpAddresses::makerSite().host()});
    QCOMPARE(tester.ports, QList<quint16>{443});
    QCOMPARE(captions.size(), 1);
    QCOMPARE(captions.last().first().toString(), u"Vérif en Cours..."_qs);
    QVERIFY(!check.isConnected());
    QVERIFY(!check.isRetrying());
}

void TestInternetCheck::failureRetriesAndSuccessStopsForGood()
{
    FakeConnectionTester tester;
    InternetCheck check(tester);
    QSignalSpy captions(&check, &InternetCheck::captionChanged);
    check.start();

    QVERIFY(tester.answer(false));
    QCOMPARE(captions.last().first().toString(), u"Pas d'Internet..."_qs);
    QVERIFY(!check.isConnected());
    QVERIFY(check.isRetrying());

    check.tryNextSite();
    QCOMPARE(captions.last().first().toString(), u"Vérif en Cours..."_qs);
    QVERIFY(tester.answer(true));
    QCOMPARE(captions.last().first().toString(), u"Internet...OK"_qs);
    QVERIFY(check.isConnected());
    QVERIFY(!check.isRetrying());
    QCOMPARE(tester.waiting(), 0);
}

void TestInternetCheck::retryWalkTriesEntryOneAgainThenWraps()
{
    const QStringList& sites = HelpAddresses::connectivitySites();
    FakeConnectionTester tester;
    InternetCheck check(tester);
    QSignalSpy siteCaptions(&check, &InternetCheck::siteCaptionChanged);
    check.start();
    QVERIFY(tester.answer(false));

    for (int tick = 1; tick <= 48; ++tick) {
        check.tryNextSite();
        QVERIFY(tester.answer(false));
        QVERIFY(check.isRetrying());
    }

    // The start-up test, then entry 1 again, 2, ..., 46, and back to 0 and 1.
    QStringList expected = {sites[1]};
    for (int entry = 1; entry <= 46; ++entry)
        expected << sites[entry];
    expected << sites[0] << sites[1];
    QCOMPARE(tester.hosts, expected);
    QCOMPARE(check.siteCounter(), 1);
    QCOMPARE(check.currentSite(), sites[1]);
    QCOMPARE(siteCaptions.at(0).first().toString(), u"(1) "_qs + sites[1]);
    QCOMPARE(siteCaptions.at(45).first().toString(), u"(46) "_qs + sites[46]);
    QCOMPARE(siteCaptions.at(46).first().toString(), u"(0) "_qs + sites[0]);
}

QTEST_GUILESS_MAIN(TestInternetCheck)
#include "TestInternetCheck.moc"
