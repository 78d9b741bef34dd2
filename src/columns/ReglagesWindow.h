// The column-selection window: which of the 61 components the two lists show.
#pragma once

#include <QWidget>

class QListWidget;

class ReglagesWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReglagesWindow(QWidget* parent = nullptr);

    // Refilled by every load of a food table, every item unticked.
    void setComponentCaptions(const QStringList& captions);
    QListWidget* componentList() const { return m_lstSources; }

private:
    QListWidget* m_lstSources;
};
