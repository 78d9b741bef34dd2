// A list in report view: captioned columns of text cells, with a text colour and an alignment
// per column. Column widths stay in the view (a width of 0 hides a column).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

class ReportListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every column and row.
    void setColumns(const QStringList& captions);
    void clearRows();
    void appendRows(const QList<QStringList>& rows);

    // Orders the rows by the text of a column, letter case ignored.
    void sortRows(int column, Qt::SortOrder order);

    const QString& cell(int row, int column) const { return m_rows[row][column]; }
    const QStringList& row(int row) const { return m_rows[row]; }
    const QStringList& captions() const { return m_captions; }

    void setColumnForeground(int column, const QColor& colour);
    QColor columnForeground(int column) const { return m_foregrounds.value(column); }
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // Shown in front of the first cell of every row.
    void setRowIcon(const QIcon& icon) { m_rowIcon = icon; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    // For lists whose rows change one at a time; `cells` is fitted to the columns.
    void setRow(int row, const QStringList& cells);
    void removeRowAt(int row);

private:
    QStringList fittedToColumns(const QStringList& cells) const;

    QStringList m_captions;
    QList<QStringList> m_rows;
    QList<QColor> m_foregrounds;
    QList<Qt::Alignment> m_alignments;
    QIcon m_rowIcon;
};
