/*
 * Runs the energy panel by passing its controls' actions to the session and drawing the session's
 * day and projection back into them. The constructor fills the lists; connectControls then wires
 * them once, so the filling itself reaches no slot. A slot changes the session first, then either
 * redraws the list and totals itself or emits a signal when more than the panel must follow. Rows
 * of the tree stand in the order of the day's lines, and a row number is what the session receives
 * to remove or change a line.
 */
#include "indices/IndicesEnergyPanel.h"

#include "indices/IndicesControls.h"
#include "indices/IndicesSession.h"
#include "indices/ProjectionColours.h"
#include "platform/Twips.h"
#include "platform/WindowRules.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace WindowRules;

namespace {

// The button's width is the only record of whether it is widened: narrowPlusButton and eventFilter
// compare it with these values, so the placements must use the same constants.
constexpr int kNarrowPlusTwips = 615;
constexpr int kWidePlusTwips = 4335;
const QString kPlusCaption = u"Plus..."_qs;
const QString kWidePlusCaption =
    u"Evaluer et Construisez vous même vos dépenses Energétiques au Quotidien en Calories"_qs;

// HexRgb gives "#rrggbb" without alpha, a form the style sheet accepts.
QString colourName(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

// The controls are held by reference, so the structure passed in must outlive this object.
IndicesEnergyPanel::IndicesEnergyPanel(IndicesSession& session, const IndicesControls::Energy& controls,
                                       const QLineEdit* nameBox, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_c(controls)
    , m_nameBox(nameBox)
{
    fillLists();
}

void IndicesEnergyPanel::fillLists()
{
    QStringList activities = m_session.activities().names();
    // A plain string comparison would put "É" after "Z"; the French collator sorts it with "E".
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(activities.begin(), activities.end(), collator);
    m_c.activityList->addItems(activities);
    // Nothing is chosen until the first metabolism computation picks the first activity.
    m_c.activityList->setCurrentIndex(-1);
    // Index n holds the text n + 1, so index 0 is "1"; addActivity turns the text back into a
    // number.
    for (int hours = 1; hours <= 24; ++hours)
        m_c.hoursList->addItem(QString::number(hours));
    m_c.hoursList->setCurrentIndex(0);
}

void IndicesEnergyPanel::connectControls()
{
    m_c.plusButton->installEventFilter(this);
    // The full caption covers the bottom of the note: it lasts only while the pointer is on the
    // button, and goes once the button has opened or closed the panel.
    connect(m_c.plusButton, &QPushButton::clicked, this, &IndicesEnergyPanel::narrowPlusButton);
    // This signal also fires when code changes the entry, so the pick made by chooseFirstActivity
    // reaches the session too.
    connect(m_c.activityList, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        m_c.hideHoursEditor();
        m_session.selectActivity(name);
    });
    // Only a user's pick fires activated, so selecting shortened hours from addActivity does not
    // come through here. The hours are read when an activity is added.
    connect(m_c.hoursList, &QComboBox::activated, this, [this] { m_c.hideHoursEditor(); });
    connect(m_c.addActivity, &QPushButton::clicked, this, &IndicesEnergyPanel::addActivity);
    connect(m_c.clearList, &QPushButton::clicked, this, [this] {
        m_c.hideHoursEditor();
        m_session.clearEnergyList();
        showEnergyDay();
    });
    connect(m_c.saveList, &QPushButton::clicked, this, [this] {
        m_c.hideHoursEditor();
        m_session.saveEnergyList(m_nameBox->text());
        Q_EMIT sessionChanged();
    });
    connect(m_c.openList, &QPushButton::clicked, this, [this] {
        m_c.hideHoursEditor();
        // After a file that could not be read, the panel stays shown over the metabolism all the same.
        if (m_session.openEnergyList())
            Q_EMIT dayRecomputed();
    });
    connect(m_c.energyList, &QTreeWidget::clicked, this, [this] { m_c.hideHoursEditor(); });
    // The entries are added here, so a second call would double them along with every connection.
    QAction* remove = m_c.energyMenu->addAction(u"Supprimer cette Ligne"_qs);
    remove->setObjectName(u"mnSuprimligne"_qs);
    m_c.energyMenu->addSeparator();
    QAction* change = m_c.energyMenu->addAction(u"Modifier le Nombre d'Heures"_qs);
    change->setObjectName(u"mnModifNbHr"_qs);
    connect(remove, &QAction::triggered, this, &IndicesEnergyPanel::removeActivity);
    connect(change, &QAction::triggered, this, &IndicesEnergyPanel::openHoursEditor);
    // A scroll area reports this position in its viewport's coordinates, hence the mapping through
    // the viewport. An empty list opens no menu.
    connect(m_c.energyList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_c.energyList->topLevelItemCount() > 0)
            m_c.energyMenu->popup(m_c.energyList->viewport()->mapToGlobal(at));
    });
    // With a signal that also fires on changes made by code, filling the editor in openHoursEditor
    // would already count as a change of hours.
    connect(m_c.hoursEditorList, &QComboBox::activated, this, &IndicesEnergyPanel::changeActivityHours);
    connect(m_c.projectionButton, &QToolButton::clicked, this, &IndicesEnergyPanel::showProjectionSentence);
}

// Rebuilds the whole list, which also drops the current row. The tree takes ownership of the
// items.
void IndicesEnergyPanel::showEnergyDay()
{
    const EnergyDay& day = m_session.energyDay();
    m_c.energyList->clear();
    for (const EnergyLine& line : day.lines()) {
        auto* item = new QTreeWidgetItem({line.activity, line.hours, line.calories});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        m_c.energyList->addTopLevelItem(item);
    }
    m_c.totalHours->setText(day.totalHours());
    m_c.totalCalories->setText(day.totalCalories());
}

void IndicesEnergyPanel::showProjection(const ProjectionFrame& frame)
{
    m_c.projectionFrame->setFont(timesFont(frame.pointSize, true));
    const QColor lowerColour = ProjectionColours::lowerColour(frame.state);
    // A gradient from white down to the state's colour, which says at a glance whether the day
    // burns enough.
    m_c.projectionFrame->setStyleSheet(
        u"QLabel { color: white; border: 1px solid #404040; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 %1, stop:1 %2); }"_qs.arg(colourName(lowerColour.lighter(160)), colourName(lowerColour)));
    // replace edits in place, so it works on a copy of the constant frame's text.
    m_c.projectionFrame->setText(QString(frame.text).replace(u"\r\n"_qs, u"\n"_qs));
}

// Acts only while nothing is chosen, so later calls keep the user's activity.
void IndicesEnergyPanel::chooseFirstActivity()
{
    if (m_c.activityList->currentIndex() < 0 && m_c.activityList->count() > 0)
        m_c.activityList->setCurrentIndex(0);
}

void IndicesEnergyPanel::narrowPlusButton()
{
    // Already narrow, the button is left alone, which makes the call harmless on every click and
    // every leave.
    if (m_c.plusButton->width() <= Twips::toPixels(kNarrowPlusTwips))
        return;
    m_c.plusButton->setText(kPlusCaption);
    placeInTwips(m_c.plusButton, 4020, 6270, kNarrowPlusTwips, 345);
}

void IndicesEnergyPanel::addActivity()
{
    m_c.hideHoursEditor();
    const EnergyDay::AddResult result =
        m_session.addActivity(m_c.activityList->currentText(), m_c.hoursList->currentText().toInt());
    // The session can hand back fewer hours than were asked for; the list then shows that figure,
    // whether or not the activity was added.
    if (!result.shortenedHours.isEmpty())
        selectEntry(m_c.hoursList, result.shortenedHours);
    // Without an addition a redraw is enough, and the computations are not run again.
    if (result.outcome != EnergyDay::AddOutcome::Added) {
        showEnergyDay();
        return;
    }
    // The computations that followed the addition hide the panel; it comes back at once.
    Q_EMIT dayRecomputed();
}

void IndicesEnergyPanel::removeActivity()
{
    // The row is -1 when the list has no current item.
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0)
        return;
    m_session.removeActivity(row);
    showEnergyDay();
}

void IndicesEnergyPanel::openHoursEditor()
{
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0)
        return;
    // The session supplies both the hours offered for this line and the index to show first.
    const EnergyDay::HoursChoice choice = m_session.energyDay().hoursChoice(row);
    m_c.hoursEditorList->clear();
    m_c.hoursEditorList->addItems(choice.entries);
    m_c.hoursEditorList->setCurrentIndex(choice.current);
    m_c.hoursEditor->show();
    // Raised so that sibling widgets do not cover it.
    m_c.hoursEditor->raise();
}

void IndicesEnergyPanel::changeActivityHours(int entry)
{
    // The row is read again at the moment of the pick, not remembered from the opening, so the
    // change goes to the row that is current now.
    const int row = m_c.energyList->currentIndex().row();
    if (row < 0 || entry < 0)
        return;
    m_session.changeActivityHours(row, m_c.hoursEditorList->itemText(entry));
    Q_EMIT dayRecomputed();
}

void IndicesEnergyPanel::showProjectionSentence()
{
    m_c.hideHoursEditor();
    // When the session has no projection to show, the label keeps its text, place and visibility.
    if (!m_session.showProjection())
        return;
    showProjection(m_session.projection());
    // The height is in pixels while the placement takes twips: a label 40 pixels high passes 40
    // times kPerPixel and so keeps its height.
    placeInTwips(m_c.projectionFrame, 120, 4560, 8745, m_c.projectionFrame->height() * Twips::kPerPixel);
    m_c.projectionFrame->show();
}

bool IndicesEnergyPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Under the pointer, "Plus..." says in full what the panel is for.
    if (watched == m_c.plusButton && event->type() == QEvent::MouseMove &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        // Moves arrive in a stream; the width test places and captions the button only on the
        // first one.
        if (m_c.plusButton->width() != Twips::toPixels(kWidePlusTwips)) {
            placeInTwips(m_c.plusButton, 300, 6060, kWidePlusTwips, 555);
            m_c.plusButton->setText(kWidePlusCaption);
            wrapCaption(m_c.plusButton);
        }
        return true;
    }
    // Leave goes on to the base class after the narrowing, so the button still receives it and can
    // drop its hover state.
    if (watched == m_c.plusButton && event->type() == QEvent::Leave)
        narrowPlusButton();
    return QObject::eventFilter(watched, event);
}
