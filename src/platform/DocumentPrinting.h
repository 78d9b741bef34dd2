// Printing a rich-text document page by page, on a printer or into a PDF file, with the
// orientation and colour mode the user chose.
#pragma once

#include "platform/Printer.h"

#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace DocumentPrinting {

// Lays the document out on the device's pages and paints them all. In black and white every
// colour becomes its grey, so the device's own colour support does not matter.
void printDocument(const QTextDocument& document, const PrintSettings& settings, QPagedPaintDevice& device);

// Writes the document as a PDF file, replacing `path` only once the whole file is written.
// Returns what went wrong, or an empty text.
QString writePdf(const QTextDocument& document, const PrintSettings& settings, const QString& path);

} // namespace DocumentPrinting
