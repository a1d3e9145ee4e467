#include "console/ConsoleKeyboard.h"

#include "console/ConsoleHotKeys.h"
#include "console/frmDisplayManager.h"
#include "core/CStopWatch.h"
#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QKeyEvent>

using K = ConsoleHotKeys;

namespace {
bool HasFocusMark(const QWidget* w) {
    return w->property("Tag").toString() == QLatin1String("GotFocus");
}
} // namespace

bool ConsoleKeyboard::Preview(QObject* watched, QKeyEvent* event) {
    // Only the control the key was typed into: a key it leaves goes on to
    // its parents, which must not run the hot keys a second time. Menus
    // keep their own keys.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->focusPolicy() == Qt::NoFocus || w->window() != &m_console)
        return false;
    const K::Key key = K::FromQt(event->key(), event->modifiers());
    int code = key.KeyCode;
    m_console.Form_KeyDown(code, key.Shift);
    return (key.KeyCode != K::None && code == K::None) || m_enterUsed;
}

void ConsoleKeyboard::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        // A key whose action fails leaves the console as that action left
        // it; the keys after it still work.
    }
}

void ConsoleKeyboard::KeyDown(int& KeyCode, int Shift) {
    frmDisplayManager& c = m_console;
    m_enterUsed = false;
    // Enter acts on the control that had the focus when it was pressed:
    // opening a queue item or a song moves the focus on to the type-ahead
    // box, which must not open the song list's song after it.
    const bool queueFocused = HasFocusMark(c.lstQueList);
    const bool songListFocused = HasFocusMark(c.lstSongList) || HasFocusMark(c.txtZoom);
    QList<int> stanzas, refrains;
    for (int i = 0; i < 3; ++i) {
        if (HasFocusMark(c.txtStanza[i]))
            stanzas << i;
        if (HasFocusMark(c.txtRefrain[i]))
            refrains << i;
    }
    Step([&] { ProjectPartKey(KeyCode, Shift); });
    Step([&] { c.lstQueList->viewport()->update(); });
    Step([&] {
        if (KeyCode == K::Enter && queueFocused) {
            m_enterUsed = true;
            c.lstQueList_DBLClick();
        }
    });
    Step([&] { c.lstSongList->viewport()->update(); });
    Step([&] {
        if (KeyCode == K::Enter && songListFocused && c.lstSongList->count() > 0) {
            m_enterUsed = true;
            c.lstSongList_DBLClick();
        }
    });
    Step([&] {
        if (KeyCode == K::Enter)
            EnterOnPartBoxes(stanzas, refrains);
    });
    Step([&] { Keypad(KeyCode); });
    Step([&] { CloseFlash(KeyCode); });
    Step([&] { EndMacro(KeyCode); });
    Step([&] { NudgeMacro(KeyCode); });
}

void ConsoleKeyboard::ProjectPartKey(int KeyCode, int Shift) {
    const QString label = K::PartLabel(KeyCode, Shift);
    if (label.isEmpty())
        return;
    const int box = m_console.ScrollPartIntoView(label);
    if (box < 0)
        return;
    if (label.startsWith(QLatin1String("Verse")))
        m_console.txtStanza_Click(box);
    else
        m_console.txtRefrain_Click(box);
}

// Each box that had the focus projects its part and takes the focus back
// from the type-ahead box, so Enter can project it again.
void ConsoleKeyboard::EnterOnPartBoxes(const QList<int>& stanzas, const QList<int>& refrains) {
    frmDisplayManager& c = m_console;
    for (int i = 0; i < 3; ++i) {
        if (stanzas.contains(i)) {
            m_enterUsed = true;
            c.txtStanza_Click(i);
            c.txtStanza[i]->setFocus();
        }
        if (refrains.contains(i)) {
            m_enterUsed = true;
            c.txtRefrain_Click(i);
            c.txtRefrain[i]->setFocus();
        }
    }
}

void ConsoleKeyboard::EmptyTypeAhead(bool letEventsRun) {
    if (letEventsRun)
        Services::pacer().DoEvents();
    m_console.txtZoom->clear();
}

void ConsoleKeyboard::Keypad(int& KeyCode) {
    frmDisplayManager& c = m_console;
    const int digit = K::NumpadDigit(KeyCode);
    if (digit < 0)
        return;
    struct PageKey {
        int digit;
        QPushButton* button;
        void (frmDisplayManager::*click)();
    };
    const PageKey pageKeys[] = {{6, c.cmdNextSub, &frmDisplayManager::cmdNextSub_Click},
                                {4, c.cmdPrevSub, &frmDisplayManager::cmdPrevSub_Click},
                                {2, c.cmdNextFull, &frmDisplayManager::cmdNextFull_Click},
                                {8, c.cmdPrevFull, &frmDisplayManager::cmdPrevFull_Click}};
    for (const PageKey& k : pageKeys)
        if (k.digit == digit) {
            KeyCode = K::None;
            EmptyTypeAhead(true);
            if (k.button->isEnabled())
                (c.*k.click)();
            return;
        }
    // These act whatever the state of their buttons.
    const std::pair<int, void (frmDisplayManager::*)()> commands[] = {
        {5, &frmDisplayManager::cmdFreeze_Click},
        {9, &frmDisplayManager::cmdPrevQue_Click},
        {3, &frmDisplayManager::cmdNextQue_Click},
        {0, &frmDisplayManager::cmdClear_Click}};
    for (const auto& [d, click] : commands)
        if (d == digit) {
            KeyCode = K::None;
            (c.*click)();
            EmptyTypeAhead(true);
            return;
        }
    if (digit == 1) {
        KeyCode = K::None;
        EmptyTypeAhead(true);
        if (c.cmdClearWords->isEnabled())
            c.cmdClearWords_Click();
    }
}

void ConsoleKeyboard::CloseFlash(int& KeyCode) {
    // This Escape ends the Flash animation and nothing else.
    if (KeyCode == K::Escape && m_console.PlayFlash) {
        KeyCode = K::None;
        m_console.mnuCloseFlash_Click();
    }
}

void ConsoleKeyboard::EndMacro(int KeyCode) {
    if (KeyCode != K::Escape)
        return;
    if (m_console.mnuRecordMacro->isChecked())
        m_console.mnuRecordMacro_Click();
    if (m_console.mnuPlayMacro->isChecked())
        m_console.mnuPlayMacro_Click();
}

// The player waits until the stopwatch reaches the next event's delay:
// moving its start by 100 ms moves that event as much.
void ConsoleKeyboard::NudgeMacro(int KeyCode) {
    if ((KeyCode != K::Left && KeyCode != K::Right) || !m_console.mnuPlayMacro->isChecked())
        return;
    if (!m_console.MacroTimer)
        m_console.MacroTimer = std::make_unique<CStopWatch>();
    m_console.MacroTimer->AdjustStartTime(KeyCode == K::Left ? -100 : 100);
}
