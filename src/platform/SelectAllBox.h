// The select-all box of the component lists: a click ticks it unless it is ticked; only the
// program greys it.
#pragma once

#include <QCheckBox>

class SelectAllBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};
