#include "platform/DocumentPrinting.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace DocumentPrinting {

namespace {

void turnToGrey(QTextDocument& document)
{
    struct Run {
        int start;
        int end;
        QColor grey;
    };
    // Gathered first: recolouring merges fragments under a running walk.
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const int grey = qGray(part.charFormat().foreground().color().rgb());
            runs.append({part.position(), part.position() + part.length(), QColor(grey, grey, grey)});
        }
    }
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(run.grey);
        cursor.mergeCharFormat(format);
    }
}

} // namespace

void printDocument(const QTextDocument& document, const PrintSettings& settings, QPagedPaintDevice& device)
{
    device.setPageOrientation(settings.orientation);
    std::unique_ptr<QTextDocument> copy(document.clone());
    if (!settings.colour)
        turnToGrey(*copy);
    copy->print(&device);
}

QString writePdf(const QTextDocument& document, const PrintSettings& settings, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(u"Calorama"_qs);
        printDocument(document, settings, writer);
    }
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace DocumentPrinting
