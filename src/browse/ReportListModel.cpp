#include "browse/ReportListModel.h"

#include <QCollator>
#include <algorithm>

void ReportListModel::setColumns(const QStringList& captions)
{
    beginResetModel();
    m_captions = captions;
    m_rows.clear();
    m_foregrounds = QList<QColor>(captions.size());
    m_alignments = QList<Qt::Alignment>(captions.size(), Qt::AlignLeft | Qt::AlignVCenter);
    endResetModel();
}

void ReportListModel::clearRows()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ReportListModel::appendRows(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    for (const QStringList& row : rows)
        m_rows.append(fittedToColumns(row));
    endInsertRows();
}

void ReportListModel::sortRows(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_captions.size())
        return;
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QStringList& a, const QStringList& b) {
        const int comparison = collator.compare(a[column], b[column]);
        return order == Qt::AscendingOrder ? comparison < 0 : comparison > 0;
    });
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ReportListModel::setRow(int row, const QStringList& cells)
{
    m_rows[row] = fittedToColumns(cells);
    if (!m_captions.isEmpty())
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ReportListModel::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QStringList ReportListModel::fittedToColumns(const QStringList& cells) const
{
    QStringList fitted = cells;
    fitted.resize(m_captions.size());
    return fitted;
}

void ReportListModel::setColumnForeground(int column, const QColor& colour)
{
    if (column < 0 || column >= m_foregrounds.size())
        return;
    m_foregrounds[column] = colour;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::ForegroundRole});
}

void ReportListModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= m_alignments.size())
        return;
    m_alignments[column] = alignment | Qt::AlignVCenter;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

int ReportListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows[index.row()][index.column()];
    case Qt::ForegroundRole:
        return m_foregrounds[index.column()].isValid() ? QVariant(m_foregrounds[index.column()]) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignments[index.column()]);
    case Qt::DecorationRole:
        return index.column() == 0 && !m_rowIcon.isNull() ? QVariant(m_rowIcon) : QVariant();
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignments[section]);
    return {};
}
