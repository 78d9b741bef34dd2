// Runs the condition search into the main window's food list a moment after the search window
// closes, then offers to keep the result as the restriction base, and writes that base.
#pragma once

#include "multisearch/Condition.h"
#include "platform/AppFolder.h"
#include "platform/Services.h"

#include <QObject>
#include <QTimer>

class ConditionSearchTarget;

class ConditionSearchLauncher : public QObject {
    Q_OBJECT

public:
    ConditionSearchLauncher(ConditionSearchTarget& target, const AppFolder& folder, Services services,
                            QObject* parent = nullptr);

    // Sets the food list's columns and caption, then runs the search once the events that close
    // the search window are done. `listName` is the condition list's name, maybe empty.
    void launch(const QList<Condition>& conditions, const QList<int>& tickedComponents, const QString& listName);
    // What the launch defers: the enlarged food zone, then the search.
    void searchAfterLaunch();
    void runConditionSearch();

    // Writes the restriction base from whatever the food list holds, once pending events are done.
    void requestRestrictionBase() { m_restrictionBaseTimer.start(); }
    void writeRestrictionBase();

private:
    void offerRestrictionBase();

    ConditionSearchTarget& m_target;
    AppFolder m_folder;
    Services m_services;
    QList<Condition> m_conditions;
    QString m_listName;
    QString m_searchName;
    QTimer m_searchTimer;          // Timer3: the search, after the search window has gone
    QTimer m_restrictionBaseTimer; // Timer5: writing the restriction base
};
