// Renders a picture ahead, at build time, as the program would draw it from its SVG at run time: the
// same icon engine into the same premultiplied image, kept as a PNG whose pixels come back exactly
// once read and premultiplied again (checked here, so that a picture that would not fails the build).
//   calorama-picture-renderer PICTURE.svg WIDTHxHEIGHT OUT.png
// Deterministic: the PNG holds the pixels alone, no time nor text.

#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "calorama-picture-renderer: %s\n", qPrintable(message));
    return 1;
}

std::optional<QSize> parseSize(const QString& text)
{
    const QStringList sides = text.split(u'x');
    bool wide = false;
    bool high = false;
    if (sides.size() != 2)
        return std::nullopt;
    const QSize size(sides[0].toInt(&wide), sides[1].toInt(&high));
    if (!wide || !high || size.isEmpty())
        return std::nullopt;
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return fail(u"usage: calorama-picture-renderer PICTURE.svg WIDTHxHEIGHT OUT.png"_qs);
    const QString& svg = arguments[1];
    const std::optional<QSize> size = parseSize(arguments[2]);
    if (!size)
        return fail(u"not a size in pixels: "_qs + arguments[2]);

    const QImage rendered =
        QIcon(svg).pixmap(*size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (rendered.isNull())
        return fail(u"cannot render "_qs + svg);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(rendered))
        return fail(u"cannot write the PNG of "_qs + svg + u": "_qs + writer.errorString());
    // A PNG holds straight colours: the program premultiplies them again when it reads them, which
    // must give every pixel back.
    if (QImage::fromData(png, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied) != rendered)
        return fail(u"the PNG of "_qs + svg + u" does not give its pixels back"_qs);

    QSaveFile file(arguments[3]);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return fail(u"cannot write "_qs + arguments[3] + u": "_qs + file.errorString());
    return 0;
}
