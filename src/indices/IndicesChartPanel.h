// The chart of the indices window: its type (the seven buttons and the hidden type list), what it
// draws of the session, and saving it alone as PNG or SVG.
#pragma once

#include "indices/IndicesControls.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QObject>

class IndicesSession;

class IndicesChartPanel : public QObject {
    Q_OBJECT

public:
    // `nameBox`, the inputs', starts the saved chart's proposed name.
    IndicesChartPanel(IndicesSession& session, const IndicesControls::Chart& controls, const QLineEdit* nameBox,
                      const AppFolder& folder, Services services, QObject* parent = nullptr);
    void connectControls();

    // Draws the session's last computation; nothing before the first.
    void showChart();
    void setChartType(int type);
    void saveChart();

private:
    IndicesSession& m_session;
    const IndicesControls::Chart& m_c;
    const QLineEdit* m_nameBox;
    AppFolder m_folder;
    Services m_services;
};
