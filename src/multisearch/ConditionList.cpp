#include "multisearch/ConditionList.h"

namespace {

const QStringList kCaptions = {u"Colonne"_qs, u"Plage"_qs, u"V1"_qs, u"V2"_qs, u"V3"_qs};

} // namespace

void ConditionList::append(const Condition& condition)
{
    beginInsertRows({}, m_conditions.size(), m_conditions.size());
    m_conditions << condition;
    endInsertRows();
}

void ConditionList::setConditions(const QList<Condition>& conditions)
{
    beginResetModel();
    m_conditions = conditions;
    endResetModel();
}

void ConditionList::removeComponent(int k)
{
    const QString column = Condition::columnText(k);
    for (int row = int(m_conditions.size()) - 1; row >= 0; --row) {
        if (m_conditions[row].colonne != column)
            continue;
        beginRemoveRows({}, row, row);
        m_conditions.removeAt(row);
        endRemoveRows();
    }
}

void ConditionList::setRange(int row, int range)
{
    if (row < 0 || row >= m_conditions.size())
        return;
    m_conditions[row].plage = QString::number(range);
    Q_EMIT dataChanged(index(row, 1), index(row, 1));
}

int ConditionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_conditions.size());
}

int ConditionList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kCaptions.size());
}

QVariant ConditionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return m_conditions[index.row()].fields().value(index.column());
}

QVariant ConditionList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return kCaptions.value(section);
}
