#include "platform/TypedKey.h"

#include <QKeyEvent>
#include <QTest>

class TestTypedKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printableText_data();
    void printableText();
};

void TestTypedKey::printableText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::addRow("letter") << int(Qt::Key_A) << u"a"_qs << none << u"a"_qs;
    QTest::addRow("accented letter") << int(Qt::Key_Eacute) << u"é"_qs << none << u"é"_qs;
    QTest::addRow("capital") << int(Qt::Key_A) << u"A"_qs << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"A"_qs;
    QTest::addRow("backspace") << int(Qt::Key_Backspace) << u"\b"_qs << none << QString();
    QTest::addRow("tab") << int(Qt::Key_Tab) << u"\t"_qs << none << QString();
    QTest::addRow("enter") << int(Qt::Key_Return) << u"\r"_qs << none << QString();
    QTest::addRow("delete") << int(Qt::Key_Delete) << u"\x7f"_qs << none << QString();
    QTest::addRow("arrow") << int(Qt::Key_Left) << QString() << none << QString();
    QTest::addRow("ctrl+c as a control character")
        << int(Qt::Key_C) << u"\x03"_qs << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
    QTest::addRow("ctrl+v as its letter")
        << int(Qt::Key_V) << u"v"_qs << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
    QTest::addRow("altgr as ctrl+alt") << int(Qt::Key_E) << u"€"_qs << (Qt::ControlModifier | Qt::AltModifier)
                                       << u"€"_qs;
}

void TestTypedKey::printableText()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QTEST(TypedKey::printableText(event), "typed");
}

QTEST_GUILESS_MAIN(TestTypedKey)
#include "TestTypedKey.moc"
