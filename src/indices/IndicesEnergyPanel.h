// The energy panel of the indices window: the activity and hours lists, the day's list with its
// popup and hours editor, its file, its totals and the fat-loss projection, and the "Plus..."
// button that widens under the pointer.
#pragma once

#include "indices/IndicesControls.h"

#include <QObject>

class IndicesSession;
struct ProjectionFrame;

class IndicesEnergyPanel : public QObject {
    Q_OBJECT

public:
    // `nameBox`, the inputs', names the energy list's file.
    IndicesEnergyPanel(IndicesSession& session, const IndicesControls::Energy& controls, const QLineEdit* nameBox,
                       QObject* parent = nullptr);
    void connectControls();

    void showEnergyDay();
    void showProjection(const ProjectionFrame& frame);
    // The first activity is chosen once a metabolism has been computed.
    void chooseFirstActivity();
    void narrowPlusButton();

Q_SIGNALS:
    // The session changed beyond the panel: the whole window shows it again.
    void sessionChanged();
    // The day changed its metabolism or its file: the computations run again, then the panel
    // shows over them.
    void dayRecomputed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void addActivity();
    void removeActivity();
    void openHoursEditor();
    void changeActivityHours(int entry);
    void showProjectionSentence();

    IndicesSession& m_session;
    const IndicesControls::Energy& m_c;
    const QLineEdit* m_nameBox;
};
