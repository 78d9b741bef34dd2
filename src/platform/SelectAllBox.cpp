#include "platform/SelectAllBox.h"

void SelectAllBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
