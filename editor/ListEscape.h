#pragma once

#include <QObject>

class QComboBox;

// Escape on a combo box's open list closes the list and nothing else. The
// window's own Escape (the song editor's Done) is a shortcut, and under X11
// the key is first offered to the box in the window, not to its list: the
// shortcut would run as well, asking whether to save. While the list is open
// the key is claimed here, before any shortcut, and closes only the list.
class ListEscape : public QObject {
public:
    // Watches the box and its list from now on; the watcher goes with the
    // box.
    static void Guard(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListEscape(QComboBox* box);

    QComboBox* m_box;
};
