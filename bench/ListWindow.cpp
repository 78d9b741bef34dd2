// What showing a list as long as the food table costs from launch to the first painting, with
// nothing read or computed: a window of captioned buttons and a 2,642-row list on a model that
// makes its texts on demand. It tells how much of the program's start any window showing the
// table pays, beside the bare window's floor. It reports as the program does (platform/StartReport).
#include "platform/StartReport.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace {

constexpr int kRows = 2642;
constexpr int kColumns = 8;
constexpr int kButtons = 24;

class GeneratedRows final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return kRows; }
    int columnCount(const QModelIndex& = {}) const override { return kColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == 0)
            return u"Aliment numéro %1"_qs.arg(index.row());
        return QString::number(index.row() * 0.37 + index.column(), 'f', 2);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return u"Composant %1"_qs.arg(section);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1000, 700);
    for (int i = 0; i < kButtons; ++i) {
        auto* button = new QPushButton(u"Bouton %1"_qs.arg(i), &window);
        button->setGeometry(10, 10 + i * 26, 150, 24);
    }
    GeneratedRows rows;
    auto* list = new QTableView(&window);
    list->setModel(&rows);
    list->setGeometry(170, 10, 820, 680);
    StartReport::watch(&window);
    window.show();
    StartReport::endAfterIdling();
    return QApplication::exec();
}
