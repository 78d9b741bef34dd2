// The multi-condition search window: ranges of several components at once.
#pragma once

#include <QWidget>

class QListWidget;

class MultiWindow : public QWidget {
    Q_OBJECT

public:
    explicit MultiWindow(QWidget* parent = nullptr);

    // Refilled by every load of a food table.
    void setComponentCaptions(const QStringList& captions);
    QListWidget* componentList() const { return m_lstSources; }

private:
    QListWidget* m_lstSources;
};
