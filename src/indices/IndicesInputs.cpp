/*
 * Keeps the four profile lists and the session's profile in step in both directions, and turns the
 * goal, file and equation controls into session calls followed by a signal. A list change is
 * written straight to the profile without a signal, while showProfile copies the other way with
 * m_refreshing set so that the two do not feed each other. Key presses pass through eventFilter
 * before the widgets see them, which is where characters are refused and values clamped.
 */
#include "indices/IndicesInputs.h"

#include "indices/IndicesControls.h"
#include "indices/InputKeyRules.h"
#include "platform/Sounds.h"
#include "platform/Twips.h"
#include "platform/TypedKey.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Filling comes before connectControls because adding to an empty combo box selects its first
// entry; were the lists already connected, that would overwrite the session's profile.
IndicesInputs::IndicesInputs(IndicesSession& session, const IndicesControls::Inputs& controls, QWidget* hoursEditor,
                             Services services, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_c(controls)
    , m_hoursEditor(hoursEditor)
    , m_services(services)
{
    fillLists();
}

void IndicesInputs::fillLists()
{
    m_c.heightList->addItems(BodyProfile::heightEntries());
    m_c.weightList->addItems(BodyProfile::weightEntries());
    m_c.ageList->addItems(BodyProfile::ageEntries());
    m_c.sexList->addItems(BodyProfile::sexEntries());
}

void IndicesInputs::connectControls()
{
    for (QComboBox* list : {m_c.heightList, m_c.weightList, m_c.ageList, m_c.sexList}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::currentTextChanged, this, &IndicesInputs::readProfileFromLists);
    }
    m_c.nameBox->installEventFilter(this);

    QAction* roza = m_c.metabolismMenu->addAction(
        u"Calculs Selon la Formule améliorée de Harris et Benedict par Roza et Shizgal (1984)"_qs);
    roza->setObjectName(u"mnRoza"_qs);
    m_c.metabolismMenu->addSeparator();
    QAction* black = m_c.metabolismMenu->addAction(
        u"Calculs Selon Formule de Black et al (1996)\u00A0 pour les plus de 60ans..."_qs);
    black->setObjectName(u"mnBlack"_qs);
    // Each action's lambda captures its own copy of the equation, since the loop variable is gone
    // by the time the action is triggered.
    for (QAction* action : {roza, black}) {
        const MetabolismEquation equation =
            action == roza ? MetabolismEquation::RozaShizgal : MetabolismEquation::Black;
        connect(action, &QAction::triggered, this, [this, equation] {
            m_session.computeMetabolismBy(equation);
            Q_EMIT sessionChanged();
        });
    }
    m_c.metabolismButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_c.metabolismButton, &QWidget::customContextMenuRequested, this, [this] {
        m_hoursEditor->hide();
        // Lets the hiding of the editor be processed before the menu opens.
        QCoreApplication::processEvents();
        // geometry is relative to the parent, so the parent does the mapping. QRect's right is
        // left + width - 1: a button at 100 with a width of 50 gives 149, and the menu starts at
        // 150, just beside it.
        const QRect button = m_c.metabolismButton->geometry();
        m_c.metabolismMenu->popup(m_c.metabolismButton->parentWidget()->mapToGlobal(
            QPoint(button.right() + 1, button.top() - Twips::toPixels(100))));
    });

    connect(m_c.saveParameters, &QPushButton::clicked, this, [this] {
        m_hoursEditor->hide();
        m_session.saveParameters(m_c.nameBox->text());
        Q_EMIT sessionChanged();
    });
    connect(m_c.openParameters, &QPushButton::clicked, this, [this] {
        m_hoursEditor->hide();
        showParameterReading(m_session.openParameters());
    });
    connect(m_c.reloadParameters, &QToolButton::clicked, this, [this] {
        m_hoursEditor->hide();
        showParameterReading(m_session.reloadParameters());
    });

    connect(m_c.goalLose, &QPushButton::clicked, this, [this] { setGoal(WeightGoal::Lose); });
    connect(m_c.goalKeep, &QPushButton::clicked, this, [this] { setGoal(WeightGoal::Keep); });
    connect(m_c.goalGain, &QPushButton::clicked, this, [this] { setGoal(WeightGoal::Gain); });
}

void IndicesInputs::showProfile()
{
    // Without the flag, setting the height would trigger readProfileFromLists, which would write
    // the old weight, age and sex of the other lists into the very profile being shown. With a
    // profile of 80 and a list still at 70, the 80 would be lost before its turn came.
    m_refreshing = true;
    const BodyProfile& profile = m_session.profile();
    selectEntry(m_c.heightList, profile.height);
    selectEntry(m_c.weightList, profile.weight);
    selectEntry(m_c.ageList, profile.age);
    selectEntry(m_c.sexList, profile.sex);
    m_refreshing = false;
}

void IndicesInputs::readProfileFromLists()
{
    if (m_refreshing)
        return;
    // A change in one list rewrites all four fields through the session's own reference;
    // computations wait for their own command.
    BodyProfile& profile = m_session.profile();
    profile.height = m_c.heightList->currentText();
    profile.weight = m_c.weightList->currentText();
    profile.age = m_c.ageList->currentText();
    profile.sex = m_c.sexList->currentText();
}

// After a file was read: the body-fat chart, then the metabolism with the energy panel shown.
void IndicesInputs::showParameterReading(IndicesSession::ParameterReading reading)
{
    if (reading == IndicesSession::ParameterReading::Nothing)
        return;
    // The name box follows the session for a refused file as well as for one read through.
    m_c.nameBox->setText(m_session.parameterFileName());
    // A file read through brings the energy panel back as after every file operation; a refused
    // one leaves the window as it was.
    if (reading == IndicesSession::ParameterReading::Read)
        Q_EMIT parametersRead();
    else
        Q_EMIT sessionChanged();
}

void IndicesInputs::setGoal(WeightGoal goal)
{
    m_hoursEditor->hide();
    m_session.setGoal(goal);
    Q_EMIT sessionChanged();
}

bool IndicesInputs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Editing, moving and shortcut keys type nothing and are never filtered.
        const QString typed = TypedKey::printableText(*static_cast<QKeyEvent*>(event));
        // Returning true drops the key and false hands it to the box. Unlike the lists, typing a
        // name leaves the hours editor open.
        if (watched == m_c.nameBox) {
            if (!typed.isEmpty() && !InputKeyRules::isNameCharacter(typed)) {
                m_services.sounds.beep();
                return true;
            }
            return false;
        }
        // The filter sits only on the name box and the four lists, so a combo box here is one of
        // the profile lists.
        if (auto* list = qobject_cast<QComboBox*>(watched))
            return !typed.isEmpty() && filterInputKey(list, typed);
    }
    return QObject::eventFilter(watched, event);
}

// A refused key beeps and is dropped; a clamp replaces the entry shown and takes the key.
bool IndicesInputs::filterInputKey(QComboBox* list, const QString& typed)
{
    m_hoursEditor->hide();
    const bool accepted = list == m_c.sexList ? InputKeyRules::isSexLetter(typed) : InputKeyRules::isDigit(typed);
    if (!accepted) {
        m_services.sounds.beep();
        return true;
    }
    // The filter runs before the list handles the key, so the clamp judges the entry shown until
    // now, not the one the key would select. Height and sex have no clamp, and their accepted keys
    // go on to the list.
    std::optional<QString> clamped;
    if (list == m_c.weightList)
        clamped = InputKeyRules::clampedWeight(list->currentText());
    else if (list == m_c.ageList)
        clamped = InputKeyRules::clampedAge(list->currentText());
    if (!clamped)
        return false;
    // If this changes the entry, the list's signal carries the clamped value into the profile.
    selectEntry(list, *clamped);
    return true;
}
