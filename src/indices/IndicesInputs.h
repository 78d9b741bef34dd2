// The inputs of the indices window and what they are kept in: the file name box, the four
// profile lists with their key rules, the goal buttons, the metabolism equation's popup, and the
// parameter files.
#pragma once

#include "indices/IndicesControls.h"
#include "indices/IndicesSession.h"
#include "platform/Services.h"

#include <QObject>

class QComboBox;

class IndicesInputs : public QObject {
    Q_OBJECT

public:
    // `hoursEditor`, the energy panel's, closes at every action of the inputs.
    IndicesInputs(IndicesSession& session, const IndicesControls::Inputs& controls, QWidget* hoursEditor,
                  Services services, QObject* parent = nullptr);
    void connectControls();

    // Shows the session's profile in the four lists without reading it back.
    void showProfile();

Q_SIGNALS:
    // A computation or a file changed the session: the window shows it again.
    void sessionChanged();
    // A parameter file was read through: the computations run again, then the energy panel shows.
    void parametersRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void readProfileFromLists();
    void showParameterReading(IndicesSession::ParameterReading reading);
    void setGoal(WeightGoal goal);
    bool filterInputKey(QComboBox* list, const QString& typed);

    IndicesSession& m_session;
    const IndicesControls::Inputs& m_c;
    QWidget* m_hoursEditor;
    Services m_services;
    bool m_refreshing = false;
};
