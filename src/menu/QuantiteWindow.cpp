#include "menu/QuantiteWindow.h"

#include "menu/QuantiteSession.h"
#include "platform/DeferredIcon.h"
#include "platform/Twips.h"
#include "platform/TypedKey.h"
#include "platform/WindowRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace WindowRules;

namespace {

// The kind of a key in the quantity box, or nothing for a key that types nothing (arrows, Delete,
// Tab, shortcuts), which edits or moves in the box as usual.
std::optional<QuantityKey> quantityKeyOf(const QKeyEvent* key)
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
    const QString typed = TypedKey::printableText(*key);
    if (typed.isEmpty())
        return std::nullopt;
    if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9')
        return QuantityKey::Digit;
    return QuantityKey::Other;
}

} // namespace

QuantiteWindow::QuantiteWindow(QuantiteSession& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_session(session)
    , m_controls{new QLabel(u"Ajouter un Aliment pour mon Menu..."_qs, this),
                 new QLabel(u"Veuillez Saisir la Quantité à Consommer en (gr) pour cet Aliment ="_qs, this),
                 new QLineEdit(this),
                 new QLabel(u"Grammes"_qs, this),
                 new QPushButton(u"Annuler et Retour"_qs, this),
                 new QPushButton(u"(Confirmer le poids) et Retour"_qs, this),
                 new QLabel(this)}
{
    const auto& [foodName, quantityCaption, quantityBox, unitCaption, cancelButton, confirmButton, picture] =
        m_controls;
    setObjectName(u"Quantite"_qs);
    setWindowTitle(u"Quantité Aliment Sélectionné..."_qs);
    setFixedSize(Twips::toPixels(8760 - 120), Twips::toPixels(2100 - 505));
    setStyleSheet(u"QuantiteWindow { background: white; }"_qs);
    removeCloseCommand(this);

    foodName->setObjectName(u"Label3"_qs);
    foodName->setFont(timesFont(12));
    foodName->setStyleSheet(u"color: rgb(0, 0, 255)"_qs);
    foodName->setAlignment(Qt::AlignCenter);
    placeInTwips(foodName, 120, 60, 8400, 330);
    quantityCaption->setObjectName(u"Label1"_qs);
    quantityCaption->setFont(timesFont(9.75));
    // From the picture to the box, its "=" against the box: Times at this size needs the whole room.
    quantityCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeInTwips(quantityCaption, 990, 480, 5295, 285);
    quantityBox->setObjectName(u"Text1"_qs);
    quantityBox->setAlignment(Qt::AlignCenter);
    quantityBox->setToolTip(u"Saisir ICI la Quantité en Grammes..."_qs);
    // Only the key filter may change the box: no pasting or dropping past it.
    quantityBox->setContextMenuPolicy(Qt::NoContextMenu);
    quantityBox->setAcceptDrops(false);
    placeInTwips(quantityBox, 6300, 450, 1095, 315);
    unitCaption->setObjectName(u"Label2"_qs);
    placeInTwips(unitCaption, 7500, 480, 975, 285);

    cancelButton->setObjectName(u"Command1"_qs);
    setTitledToolTip(cancelButton, u"Retour:"_qs, u"Cliquer ICI pour Revenir à la Page Principale du Programme..."_qs);
    placeInTwips(cancelButton, 1080, 960, 2895, 495);
    confirmButton->setObjectName(u"Command2"_qs);
    setTitledToolTip(confirmButton, u"Enregistrer:"_qs,
                     u"Cliquer ICI pour Enregistrer ce poids d'Aliment en Grammes..."_qs);
    placeInTwips(confirmButton, 4440, 960, 2955, 495);
    confirmButton->setDefault(true);

    picture->setObjectName(u"Picture1"_qs);
    placeInTwips(picture, 120, 420, 855, 1035);
    picture->setPixmap(DeferredIcon::fromFile(u":/pictures/panel-side.svg"_qs).pixmap(picture->size()));

    connect(quantityBox, &QLineEdit::textChanged, &session, &QuantiteSession::setGrams);
    connect(&session, &QuantiteSession::gramsChanged, quantityBox, &QLineEdit::setText);
    connect(&session, &QuantiteSession::foodNameChanged, foodName, &QLabel::setText);
    quantityBox->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, &session, &QuantiteSession::cancel);
    connect(confirmButton, &QPushButton::clicked, &session, &QuantiteSession::requestConfirmation);
    connect(&session, &QuantiteSession::finished, this, [this] {
        hide();
        Q_EMIT finished();
    });
}

void QuantiteWindow::showOver(const QRect& area)
{
    move(area.center() - rect().center());
    show();
    raise();
    activateWindow();
    m_controls.quantityBox->setFocus();
}

void QuantiteWindow::open(const QRect& area)
{
    Q_EMIT opened();
    showOver(area);
}

bool QuantiteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controls.quantityBox && event->type() == QEvent::KeyPress) {
        if (const std::optional<QuantityKey> kind = quantityKeyOf(static_cast<QKeyEvent*>(event)))
            return !m_session.takeKey(*kind);
    }
    return QWidget::eventFilter(watched, event);
}
