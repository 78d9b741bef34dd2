// The conditions of a multi-condition search in the order they were added, shown by the
// condition list of the search window.
#pragma once

#include "multisearch/Condition.h"

#include <QAbstractTableModel>

class ConditionList : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    const QList<Condition>& conditions() const { return m_conditions; }
    bool isEmpty() const { return m_conditions.isEmpty(); }

    void append(const Condition& condition);
    void setConditions(const QList<Condition>& conditions);
    void clear() { setConditions({}); }
    // Removes every condition on component k.
    void removeComponent(int k);
    // Gives row `row` range 1 to 5; its cut points stay as they are.
    void setRange(int row, int range);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Condition> m_conditions;
};
