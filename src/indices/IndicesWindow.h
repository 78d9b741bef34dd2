// The indices window ("Indices"): the four inputs, the three computations and their chart, the
// energy panel, the help panels, the parameter and list files and the window's pictures. It
// maps its widgets to the IndicesSession and shows or hides its panels around the calls.
#pragma once

#include "indices/FatLossProjection.h"
#include "indices/IndicesControls.h"
#include "indices/IndicesSession.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QTimer>
#include <QWidget>

class WindowCapture;
class WindowGrabber;

class IndicesWindow : public QWidget {
    Q_OBJECT

public:
    // Creates the window hidden and restores the last parameters, goal and activity list.
    IndicesWindow(IndicesSession& session, const AppFolder& folder, Services services, WindowGrabber& grabber,
                  QWidget* parent = nullptr);
    ~IndicesWindow() override;

    // The width of a projection line in the frame's font, for the session.
    static TextWidthInTwips projectionTextWidth();

    const IndicesControls& controls() const { return m_c; }
    IndicesSession& session() { return m_session; }
    WindowCapture& capture() { return *m_capture; }

    enum class NoteState { WarningNext, MetabolismNext, Frozen };
    NoteState noteState() const { return m_noteState; }
    // What the note timer runs every 5 seconds.
    void rotateNote();

Q_SIGNALS:
    // "Retour": the main window shows itself again.
    void returnedToMainWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void fillLists();
    void showSession();
    void showChart();
    void showEnergyDay();
    void showProjection(const ProjectionFrame& frame);
    void selectEntry(QComboBox* list, const QString& text);
    void readProfileFromLists();

    // Computations and panels.
    void showBodyMassIndex();
    void computeBodyFatIndex();
    void computeBasalMetabolism();
    void hideSidePanels();
    void hideHoursEditor();
    void toggleEnergyPanel();
    void toggleHelp(QWidget* panel);
    void showAgeAndSexNote();
    void pointerOverBackground();
    void freezeNote();
    void narrowPlusButton();

    // Energy panel.
    void addActivity();
    void openHoursEditor();
    void changeActivityHours(int entry);
    void removeActivity();
    void showProjectionSentence();

    // Files.
    void showParameterReading(IndicesSession::ParameterReading reading);
    void afterFileOperation();
    void returnToMainWindow();

    // Chart and pictures.
    void setChartType(int type);
    void saveChart();
    void startCapture(QAbstractButton* button);
    void refreshImageList();
    void showImageFolder();
    void deleteImages();
    void updateImageTooltips();

    bool filterInputKey(QComboBox* list, const QString& typed);

    IndicesSession& m_session;
    AppFolder m_folder;
    Services m_services;
    IndicesControls m_c;
    WindowCapture* m_capture;
    QTimer m_noteTimer;
    NoteState m_noteState = NoteState::MetabolismNext;
    QStringList m_images; // the image list, as last refreshed
    bool m_refreshing = false;
};
