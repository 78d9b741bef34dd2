// What the report window ("PageDetails") holds, without the window: which report it shows (a
// food's or the menu's, with all components or the columns shown), the report itself, which the
// user may edit before printing, the print settings, and printing it or saving it as a PDF.
#pragma once

#include "menu/CompositionDocument.h"
#include "platform/AppFolder.h"
#include "platform/Printer.h"
#include "platform/Services.h"

#include <QObject>
#include <QTextDocument>
#include <QTimer>

class ReportSource;

class PageDetailsSession : public QObject {
    Q_OBJECT

public:
    PageDetailsSession(const ReportSource& source, Services services, const AppFolder& folder,
                       QObject* parent = nullptr);

    QTextDocument& report() { return m_report; }
    const PrintSettings& printSettings() const { return m_settings; }
    bool canPrint() const { return m_canPrint; }

    // Builds the report 10 ms later, once the window is up; a print request then prints it and
    // leaves.
    void request(ReportSubject subject, ReportColumnMode mode, bool print);
    void buildReport();
    void setColour(bool colour);
    void setOrientation(QPageLayout::Orientation orientation);
    // "OK pour Imprimer": prints, then leaves whatever happened.
    void confirmPrint();
    void printReport();
    void savePdf();
    // "Retour".
    void close();

Q_SIGNALS:
    void colourChanged(bool colour);
    void orientationChanged(QPageLayout::Orientation orientation);
    void canPrintChanged(bool canPrint);
    // The window is to go.
    void finished();

private:
    void setCanPrint(bool canPrint);
    QString pdfName() const;
    QString pdfFolder() const;

    const ReportSource& m_source;
    Services m_services;
    AppFolder m_folder;
    QTextDocument m_report;
    PrintSettings m_settings;
    bool m_canPrint = true;
    ReportSubject m_subject = ReportSubject::Food;
    ReportColumnMode m_mode = ReportColumnMode::All;
    bool m_printWhenBuilt = false;
    QString m_reportName;    // the food's name or the menu's title, proposed as the PDF's name
    QString m_lastPdfFolder; // where the last PDF of this run went
    QTimer m_buildTimer;
};
