#include "platform/SystemPrinter.h"

#include "platform/DocumentPrinting.h"

#include <QPrinter>
#include <QPrinterInfo>

bool SystemPrinter::print(const QTextDocument& document, const PrintSettings& settings)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return false;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return printOn(printer, document, settings);
}

bool SystemPrinter::printOn(QPrinter& printer, const QTextDocument& document, const PrintSettings& settings)
{
    if (!printer.isValid())
        return false;
    printer.setColorMode(settings.colour ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDocName(u"Calorama"_qs);
    DocumentPrinting::printDocument(document, settings, printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}
