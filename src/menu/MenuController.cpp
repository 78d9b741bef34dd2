#include "menu/MenuController.h"

#include "app/MainWindow.h"
#include "browse/FoodBrowser.h"
#include "menu/MenuSession.h"
#include "menu/QuantiteWindow.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

constexpr int kTitleMaxWidth = 14000;

QuantityKey quantityKeyOf(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QuantityKey::Enter;
    case Qt::Key_Backspace:
        return QuantityKey::Backspace;
    default:
        break;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' && !(key->modifiers() & Qt::ControlModifier))
        return QuantityKey::Digit;
    return QuantityKey::Other;
}

void addEntries(QMenu* menu, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(entry);
    }
}

} // namespace

MenuController::MenuController(MainWindow& window, FoodBrowser& browser)
    : QObject(&window)
    , m_window(window)
    , m_browser(browser)
    , m_session(window.menuSession())
    , m_files(window.appFolder(), window.services(), window.menuSession())
    , m_quantite(std::make_unique<QuantiteWindow>())
    , m_mnMenu2(new QMenu(&window))
    , m_mnMenu3(new QMenu(&window))
{
    buildPopups();
    const MainWindowControls& c = window.controls();
    connect(browser.foodListMenu()->actions().first(), &QAction::triggered, this, &MenuController::addFoodToMenu);
    connect(c.command5, &QPushButton::clicked, this, &MenuController::toggleMenuMode);
    connect(c.myButton1, &QPushButton::clicked, this, [this] {
        m_files.saveMenu();
        applyTitle();
    });
    connect(c.command4, &QPushButton::clicked, this, &MenuController::openMenu);
    connect(c.myButton9, &QToolButton::clicked, this, [this] {
        m_files.deleteSavedMenu();
        applyTitle();
    });
    connect(c.myButton11, &QToolButton::clicked, this, [this] {
        if (m_files.reloadMenu())
            menuChanged();
        applyTitle();
    });
    // The saved menus' popup opens on a right click of "Mes Menus", just below it.
    c.command4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.command4, &QWidget::customContextMenuRequested, this, [this] {
        QPushButton* button = m_window.controls().command4;
        const QPoint place(button->x() + Twips::toPixels(2000), button->y() + button->height());
        m_mnMenu3->popup(button->parentWidget()->mapToGlobal(place));
    });

    QTableView* menuList = c.listView1;
    menuList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(menuList, &QWidget::customContextMenuRequested, this, &MenuController::showMenuListMenu);
    connect(menuList, &QTableView::clicked, this,
            [this](const QModelIndex& index) { m_session.rememberLine(index.row()); });

    connect(m_quantite->command1, &QPushButton::clicked, this, &MenuController::closeQuantityWindow);
    connect(m_quantite->command2, &QPushButton::clicked, this, &MenuController::confirmQuantity);
    m_quantite->text1->installEventFilter(this);
}

MenuController::~MenuController()
{
    // The window goes before this object does: its box must not call a half-destroyed filter.
    m_quantite->text1->removeEventFilter(this);
}

void MenuController::buildPopups()
{
    addEntries(m_mnMenu2, {u"Modifier la Quantité"_qs, u"Suppimer cet Aliment du Menu"_qs,
                           u"Tout Supprimer (Vider Totalement la Liste)"_qs,
                           u"Voir que les Composants de ma Sélection de Colonnes"_qs,
                           u"Voir la Liste Totale des Composants pour ce Menu"_qs,
                           u"Imprimer ce Menu avec sa Liste Totale de Composants"_qs,
                           u"Imprimer ce Menu qu'avec ma Liste de Sélection de Colonnes"_qs});
    const QList<QAction*> entries = m_mnMenu2->actions();
    // The report entries, in the order above; the composition reports find them by name.
    const char* const reportEntries[] = {"mnMenuReportShown", "mnMenuReportAll", "mnMenuPrintAll", "mnMenuPrintShown"};
    for (int i = 0; i < 4; ++i)
        entries[6 + 2 * i]->setObjectName(QLatin1String(reportEntries[i]));
    connect(entries[0], &QAction::triggered, this, &MenuController::changeQuantity);
    connect(entries[2], &QAction::triggered, this, [this] {
        m_session.removeLine(selectedMenuRow());
        menuChanged();
    });
    connect(entries[4], &QAction::triggered, this, [this] { m_session.clearMenu(); });

    addEntries(m_mnMenu3, {u"Voir mes Menus (Enregistrés)"_qs, u"Types de Régimes et Conseils Diététiques"_qs,
                           u"Créer cette Nouvelle Base de Données"_qs});
    connect(m_mnMenu3->actions().first(), &QAction::triggered, this, &MenuController::openMenu);
    m_mnMenu3->actions().last()->setEnabled(false);
}

void MenuController::showMenuListMenu(const QPoint& position)
{
    QTableView* list = m_window.controls().listView1;
    const QModelIndex pressed = list->indexAt(position);
    if (pressed.isValid())
        list->selectRow(pressed.row());
    const int row = selectedMenuRow();
    if (m_session.menu().isEmpty() || row < 0 || m_session.menu().isTotalsRow(row))
        return;
    m_mnMenu2->popup(list->viewport()->mapToGlobal(position));
}

void MenuController::addFoodToMenu()
{
    const int foodRow = m_window.controls().listView2->currentIndex().row();
    const QStringList food = foodRow >= 0 ? m_window.foodList().row(foodRow) : QStringList();
    if (!m_session.startAdding(food))
        return;
    m_quantite->label3->setText(m_session.pendingFoodName());
    showQuantityWindow();
    m_window.hide();
    m_window.listZones().setFoodZone(ListZones::State::Normal);
    m_window.listZones().setMenuZone(ListZones::State::Normal);
}

void MenuController::changeQuantity()
{
    m_quantite->text1->setText(m_session.startChanging());
    showQuantityWindow();
}

void MenuController::showQuantityWindow()
{
    m_quantite->move(m_window.geometry().center() - m_quantite->rect().center());
    m_quantite->show();
    m_quantite->raise();
    m_quantite->activateWindow();
    m_quantite->text1->setFocus();
}

void MenuController::confirmQuantity()
{
    const MainWindowControls& c = m_window.controls();
    c.image2->hide();
    c.listView1->show();
    const MenuSession::ConfirmOutcome outcome = m_session.confirmQuantity(m_quantite->text1->text(), selectedMenuRow());
    if (outcome.boxText)
        m_quantite->text1->setText(*outcome.boxText);
    if (outcome.closeWindow)
        closeQuantityWindow();
    if (outcome.menuStarted) {
        c.command5->setText(m_session.menuButtonCaption());
        m_window.listZones().setFoodZone(ListZones::State::Normal);
    }
    if (outcome.menuChanged)
        menuChanged();
}

void MenuController::toggleMenuMode()
{
    const MainWindowControls& c = m_window.controls();
    m_session.toggleMenuMode();
    c.command5->setText(m_session.menuButtonCaption());
    c.listView1->setVisible(m_session.isComposing());
    c.listView2->setGeometry(c.listView2->x(), c.listView2->y(), c.listView2->width(),
                             Twips::toPixels(m_session.isComposing() ? 3495 : 6855));
    c.image2->hide();
    applyTitle();
}

void MenuController::openMenu()
{
    if (!m_files.openMenu())
        return;
    const MainWindowControls& c = m_window.controls();
    c.label11->setText(m_files.currentMenuName());
    c.listView1->show();
    c.listView2->setGeometry(c.listView2->x(), c.listView2->y(), c.listView2->width(), Twips::toPixels(3495));
    c.image2->hide();
    applyTitle();
    menuChanged();
}

bool MenuController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_quantite->text1 && event->type() == QEvent::KeyPress)
        return filterQuantityKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool MenuController::filterQuantityKey(const QKeyEvent* key)
{
    // Keys that type nothing (arrows, Delete, Home) move in the box as usual.
    const QuantityKey kind = quantityKeyOf(key);
    if (kind == QuantityKey::Other && key->text().isEmpty())
        return false;
    const MenuSession::KeyOutcome outcome = m_session.filterKey(kind, m_quantite->text1->text());
    if (outcome.boxText)
        m_quantite->text1->setText(*outcome.boxText);
    if (outcome.confirm)
        confirmQuantity();
    return !outcome.accept || kind == QuantityKey::Enter;
}

void MenuController::closeQuantityWindow()
{
    m_quantite->hide();
    m_window.show();
}

void MenuController::menuChanged()
{
    m_browser.scheduleMenuColumnFit();
}

void MenuController::applyTitle()
{
    const MenuTitle& title = m_session.title();
    QLabel* label = m_window.controls().label5;
    label->setText(title.text);
    if (title.fitFromPoints) {
        QFont font = label->font();
        int points = *title.fitFromPoints;
        font.setPointSize(points);
        while (points > 1 && WindowRules::textWidthTwips(font, title.text) > kTitleMaxWidth)
            font.setPointSize(--points);
        label->setFont(font);
    }
    label->adjustSize();
    label->setVisible(title.visible);
}

int MenuController::selectedMenuRow() const
{
    return m_window.controls().listView1->currentIndex().row();
}
