#include "platform/DeferredIcon.h"

#include "TestMain.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace {

QImage pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture as an item view or a style paints an icon, on a device of `ratio`.
QImage painted(const QIcon& icon, const QSize& size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), size));
    return image;
}

} // namespace

class TestDeferredIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renderedPictureIsItsSvgDrawnAtRunTime_data();
    void renderedPictureIsItsSvgDrawnAtRunTime();
    void iconGivesTheSvgPixels_data();
    void iconGivesTheSvgPixels();
    void paintingGivesTheSvgPixels_data();
    void paintingGivesTheSvgPixels();
};

// Every picture rendered at build time, against its SVG drawn now by Qt's icon engine: the same
// code path, so the same pixels, each exactly.
void TestDeferredIcon::renderedPictureIsItsSvgDrawnAtRunTime_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("size");
    const QRegularExpression nameAndSize(u"^(.+)-(\\d+)x(\\d+)\\.rgba$"_qs);
    for (const QString& file : QDir(u":/pictures/rendered"_qs).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = nameAndSize.match(file);
        QVERIFY2(match.hasMatch(), qPrintable(file));
        const QString svg = u":/pictures/"_qs + match.captured(1) + u".svg"_qs;
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        QTest::addRow("%s", qPrintable(file)) << svg << size;
    }
}

void TestDeferredIcon::renderedPictureIsItsSvgDrawnAtRunTime()
{
    QFETCH(QString, svg);
    QFETCH(QSize, size);
    const QImage drawn = pixels(QIcon(svg).pixmap(size, 1.0));
    QVERIFY(!drawn.isNull());
    QCOMPARE(pixels(DeferredIcon::rendered(svg, size)), drawn);
}

// Rendered or not, at any ratio and in any mode, the icon looks as the SVG's own icon does.
void TestDeferredIcon::iconGivesTheSvgPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    const QSize rendered(24, 24);
    QTest::addRow("rendered") << rendered << 1.0 << int(QIcon::Normal);
    QTest::addRow("rendered, disabled") << rendered << 1.0 << int(QIcon::Disabled);
    QTest::addRow("rendered, active") << rendered << 1.0 << int(QIcon::Active);
    QTest::addRow("rendered, selected") << rendered << 1.0 << int(QIcon::Selected);
    QTest::addRow("size not rendered") << QSize(20, 20) << 1.0 << int(QIcon::Normal);
    QTest::addRow("size not rendered, disabled") << QSize(20, 20) << 1.0 << int(QIcon::Disabled);
    QTest::addRow("hi-DPI screen") << rendered << 2.0 << int(QIcon::Normal);
    QTest::addRow("fractional ratio") << rendered << 1.5 << int(QIcon::Normal);
    // 12 at twice the pixels is the rendered 24.
    QTest::addRow("half the size at twice the ratio") << QSize(12, 12) << 2.0 << int(QIcon::Normal);
}

void TestDeferredIcon::iconGivesTheSvgPixels()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const QString svg = u":/pictures/list-zones.svg"_qs;
    const QPixmap expected = QIcon(svg).pixmap(size, ratio, QIcon::Mode(mode));
    const QPixmap actual = DeferredIcon::fromFile(svg).pixmap(size, ratio, QIcon::Mode(mode));
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(pixels(actual), pixels(expected));
}

void TestDeferredIcon::paintingGivesTheSvgPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("rendered") << QSize(16, 16) << 1.0;
    QTest::addRow("hi-DPI screen") << QSize(16, 16) << 2.0;
    QTest::addRow("size not rendered") << QSize(18, 18) << 1.0;
}

void TestDeferredIcon::paintingGivesTheSvgPixels()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QString svg = u":/pictures/menu-line.svg"_qs;
    QCOMPARE(painted(DeferredIcon::fromFile(svg), size, ratio), painted(QIcon(svg), size, ratio));
}

CALORAMA_TEST_MAIN(TestDeferredIcon)
#include "TestDeferredIcon.moc"
