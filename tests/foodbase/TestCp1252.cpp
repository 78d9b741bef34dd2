#include "foodbase/Cp1252.h"

#include <QTest>

class TestCp1252 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        QCOMPARE(Cp1252::encode(Cp1252::decode(bytes)), bytes);
    }

    void windowsCharacters()
    {
        QCOMPARE(Cp1252::decode("\x80\x9c\x92\xe9"), u"€œ’é"_qs);
        QCOMPARE(Cp1252::encode(u"Bœuf à 5 €"), QByteArray("B\x9cuf \xe0 5 \x80"));
    }

    void unencodableBecomesQuestionMark()
    {
        QVERIFY(!Cp1252::canEncode(u"Ω"));
        QVERIFY(Cp1252::canEncode(u"Pâté œ €"));
        QCOMPARE(Cp1252::encode(u"aΩb"), QByteArray("a?b"));
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "TestCp1252.moc"
