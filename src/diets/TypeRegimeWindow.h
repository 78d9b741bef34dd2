// The diet-type window: advice sheets, and the base selector whose text names the base in use.
#pragma once

#include <QWidget>

class QComboBox;

class TypeRegimeWindow : public QWidget {
    Q_OBJECT

public:
    explicit TypeRegimeWindow(QWidget* parent = nullptr);

    QString baseName() const;

private:
    QComboBox* m_baseSelector;
};
