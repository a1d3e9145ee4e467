#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// A panel that opens over a window (the queue list editor's "Other items:")
// can hold more captions than a window has letters for. While the panel
// shows, its buttons have their access keys and the window's controls that
// share those letters give theirs up; once it is hidden they take them back.
// The captions read the same either way: only the underline moves.
class AccessKeyHandover : public QObject {
public:
    // The captions are those of the form, each with its access key.
    AccessKeyHandover(QWidget* panel, QList<QWidget*> panelControls, QList<QWidget*> yielding);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(bool panelShown);

    QWidget* m_panel;
    QList<std::pair<QWidget*, QString>> m_panelControls;
    QList<std::pair<QWidget*, QString>> m_yielding;
};
