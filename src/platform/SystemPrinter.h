// The system's default printer, through Qt Print Support.
#pragma once

#include "platform/Printer.h"

class QPrinter;

class SystemPrinter final : public Printer {
public:
    bool print(const QTextDocument& document, const PrintSettings& settings) override;

    // Prints on a printer already chosen (the default one, or a PDF file); false when it failed.
    static bool printOn(QPrinter& printer, const QTextDocument& document, const PrintSettings& settings);
};
