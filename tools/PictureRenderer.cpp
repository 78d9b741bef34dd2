// Renders a picture ahead, at build time, as the program would draw it from its SVG at run time: the
// same icon engine into the same premultiplied image. The file holds the image's width and height
// (32 bits each, big-endian), then its premultiplied pixels, four bytes each: red, green, blue, alpha.
// The resources compress it (zstd): smaller than a PNG of it, and read with no decoding to speak of.
//   calorama-picture-renderer PICTURE.svg WIDTHxHEIGHT OUT.rgba

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtEndian>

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
        return fail(u"usage: calorama-picture-renderer PICTURE.svg WIDTHxHEIGHT OUT.rgba"_qs);
    const QString& svg = arguments[1];
    const std::optional<QSize> size = parseSize(arguments[2]);
    if (!size)
        return fail(u"not a size in pixels: "_qs + arguments[2]);

    const QImage rendered = QIcon(svg).pixmap(*size, 1.0).toImage();
    if (rendered.isNull())
        return fail(u"cannot render "_qs + svg);
    // Bytes in a fixed order, whatever the machine's.
    const QImage pixels = rendered.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes(8, '\0');
    qToBigEndian<quint32>(pixels.width(), bytes.data());
    qToBigEndian<quint32>(pixels.height(), bytes.data() + 4);
    bytes.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());

    QSaveFile file(arguments[3]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(u"cannot write "_qs + arguments[3] + u": "_qs + file.errorString());
    return 0;
}
