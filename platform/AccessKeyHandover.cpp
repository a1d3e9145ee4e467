/*
 * Takes each control's caption once, when constructed, and from then on writes either that caption
 * or a copy stripped of its key, so repeated switching loses nothing. An event filter on the panel
 * picks the direction, and the two lists are set opposite ways. A caption changed elsewhere later
 * is overwritten at the next switch.
 */
#include "platform/AccessKeyHandover.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {
QString Caption(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
}

// The caption without its access key; "&&" stays a shown ampersand.
QString WithoutKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            plain += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            // Both ampersands are copied and the second is skipped, so it can't be taken for a key
            // mark: "&Save && E&xit" becomes "Save && Exit".
            plain += QStringLiteral("&&");
            ++i;
        }
    }
    return plain;
}

QList<std::pair<QWidget*, QString>> WithCaptions(const QList<QWidget*>& controls) {
    QList<std::pair<QWidget*, QString>> taken;
    for (QWidget* control : controls)
        taken.append({control, Caption(control)});
    return taken;
}
} // namespace

AccessKeyHandover::AccessKeyHandover(QWidget* panel, QList<QWidget*> panelControls,
                                     QList<QWidget*> yielding)
    : QObject(panel), m_panel(panel), m_panelControls(WithCaptions(panelControls)),
      m_yielding(WithCaptions(yielding)) {
    panel->installEventFilter(this);
    // The panel may be open or closed already, and no event will tell of that.
    Apply(!panel->isHidden());
}

bool AccessKeyHandover::eventFilter(QObject* watched, QEvent* event) {
    // These two events follow the panel's own showing and hiding, so hiding the whole window moves
    // no keys.
    if (watched == m_panel &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        Apply(event->type() == QEvent::ShowToParent);
    return QObject::eventFilter(watched, event);
}

void AccessKeyHandover::Apply(bool panelShown) {
    for (const auto& [control, caption] : m_panelControls)
        SetCaption(control, panelShown ? caption : WithoutKey(caption));
    for (const auto& [control, caption] : m_yielding)
        SetCaption(control, panelShown ? WithoutKey(caption) : caption);
}
