// Which of the 61 components the lists show, and its file "lst.col": one character per
// component, "1" when shown, no line end.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ColumnSelection {
public:
    static constexpr int kRecordSize = 61;

    ColumnSelection() = default;
    // One flag per item of the check list, in catalogue order.
    explicit ColumnSelection(QList<bool> flags)
        : m_flags(std::move(flags))
    {}

    // Position k (from 1) is selected only when it holds "1"; a short record leaves the rest
    // unselected.
    static ColumnSelection fromRecord(QByteArrayView record);
    // Components 30, 34, 36 and 42: energy in kcal, carbohydrates, fat and proteins.
    static ColumnSelection defaults();

    // The 61-byte record; a list shorter than 61 items leaves the tail blank.
    QByteArray toRecord() const;

    bool isSelected(int k) const { return k >= 1 && k <= m_flags.size() && m_flags[k - 1]; }
    int selectedCount() const { return int(m_flags.count(true)); }
    const QList<bool>& flags() const { return m_flags; }

private:
    QList<bool> m_flags = QList<bool>(kRecordSize, false);
};

namespace ColumnSelectionFile {

struct ReadResult {
    ColumnSelection selection;
    QString error; // the system's description when the file could not be created or read
};

// Reads the file, creating it empty when it does not exist (nothing selected).
ReadResult read(const QString& path);

// Replaces the file's content; returns the system's description of a failure, or "".
QString write(const QString& path, const ColumnSelection& selection);

} // namespace ColumnSelectionFile
