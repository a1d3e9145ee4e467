#include "console/ConsoleKeyboard.h"

#include "console/ConsoleFocus.h"
#include "console/ConsoleHandlers.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/FlashClosing.h"
#include "console/MacroPlayer.h"
#include "console/MacroRecorder.h"
#include "console/MacroTape.h"
#include "console/PartBoxScrolling.h"
#include "console/ShowingMarks.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/ConsoleHotKeys.h"

#include <QDebug>
#include <exception>

using K = ConsoleHotKeys;
using Button = ConsoleView::Button;
using Row = SongParts::Row;

bool ConsoleKeyboard::Preview(int qtKey, Qt::KeyboardModifiers modifiers) {
    const K::Key key = K::FromQt(qtKey, modifiers);
    int code = key.KeyCode;
    KeyDown(code, key.Shift);
    return (key.KeyCode != K::None && code == K::None) || m_enterUsed;
}

void ConsoleKeyboard::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // A key whose action fails (a song file that cannot be read, a part
        // box that is not there) leaves the console as that action left it;
        // the keys after it still work.
        qWarning().noquote() << "A hot key's step failed:" << error.what();
    }
}

void ConsoleKeyboard::KeyDown(int& KeyCode, int Shift) {
    ConsoleHandlers& c = m_handlers;
    m_enterUsed = false;
    // Enter acts on the control that had the focus when it was pressed:
    // opening a queue item or a song moves the focus on to the type-ahead
    // box, which must not open the song list's song after it.
    using Control = ConsoleFocus::Control;
    const ConsoleFocus focus = m_focus;
    const bool songListFocused = focus.Has(Control::SongList) || focus.Has(Control::TypeAhead);
    QList<int> stanzas, refrains;
    for (int i = 0; i < 3; ++i) {
        if (focus.Has(Control::Stanza, i))
            stanzas << i;
        if (focus.Has(Control::Refrain, i))
            refrains << i;
    }
    Step([&] { ProjectPartKey(KeyCode, Shift); });
    Step([&] { m_view.RefreshLists(); });
    Step([&] {
        if (KeyCode == K::Enter && focus.Has(Control::QueueList)) {
            m_enterUsed = true;
            c.lstQueList_DBLClick();
        }
    });
    Step([&] {
        if (KeyCode == K::Enter && songListFocused && m_view.SongListCount() > 0) {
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
    const int box = m_partBoxes.ScrollPartIntoView(label);
    if (box < 0)
        return;
    if (label.startsWith(QLatin1String("Verse")))
        m_handlers.txtStanza_Click(box);
    else
        m_handlers.txtRefrain_Click(box);
}

// Each box that had the focus projects its part and takes the focus back
// from the type-ahead box, so Enter can project it again.
void ConsoleKeyboard::EnterOnPartBoxes(const QList<int>& stanzas, const QList<int>& refrains) {
    ConsoleHandlers& c = m_handlers;
    for (int i = 0; i < 3; ++i) {
        if (stanzas.contains(i)) {
            m_enterUsed = true;
            c.txtStanza_Click(i);
            m_view.FocusPartBox(Row::Verses, i);
        }
        if (refrains.contains(i)) {
            m_enterUsed = true;
            c.txtRefrain_Click(i);
            m_view.FocusPartBox(Row::Refrains, i);
        }
    }
}

// The pending work runs first, as a digit the key typed into the box would
// be part of it; the keys pressed after this one wait for its step.
void ConsoleKeyboard::EmptyTypeAhead(bool letEventsRun) {
    if (letEventsRun)
        Services::pacer().DoEvents();
    m_view.ClearTypeAhead();
}

void ConsoleKeyboard::Keypad(int& KeyCode) {
    ConsoleHandlers& c = m_handlers;
    const int digit = K::NumpadDigit(KeyCode);
    if (digit < 0)
        return;
    struct PageKey {
        int digit;
        Button button;
        void (ConsoleHandlers::*click)();
    };
    const PageKey pageKeys[] = {{6, Button::NextSub, &ConsoleHandlers::cmdNextSub_Click},
                                {4, Button::PrevSub, &ConsoleHandlers::cmdPrevSub_Click},
                                {2, Button::NextFull, &ConsoleHandlers::cmdNextFull_Click},
                                {8, Button::PrevFull, &ConsoleHandlers::cmdPrevFull_Click}};
    for (const PageKey& k : pageKeys)
        if (k.digit == digit) {
            KeyCode = K::None;
            EmptyTypeAhead(true);
            if (m_view.Enabled(k.button))
                (c.*k.click)();
            return;
        }
    // These act whatever the state of their buttons.
    const std::pair<int, std::function<void()>> commands[] = {{5, [&c] { c.cmdFreeze_Click(); }},
                                                              {9, [&c] { c.cmdPrevQue_Click(); }},
                                                              {3, [&c] { c.cmdNextQue_Click(); }},
                                                              {0, [&c] { c.cmdClear_Click(); }}};
    for (const auto& [d, click] : commands)
        if (d == digit) {
            KeyCode = K::None;
            click();
            EmptyTypeAhead(true);
            return;
        }
    if (digit == 1) {
        KeyCode = K::None;
        EmptyTypeAhead(true);
        if (m_view.Enabled(Button::ClearWords))
            c.cmdClearWords_Click();
    }
}

void ConsoleKeyboard::CloseFlash(int& KeyCode) {
    // This Escape ends the Flash animation and nothing else.
    if (KeyCode == K::Escape && m_marks.PlayFlash()) {
        KeyCode = K::None;
        m_flash.mnuCloseFlash_Click();
    }
}

void ConsoleKeyboard::EndMacro(int KeyCode) {
    if (KeyCode != K::Escape)
        return;
    if (m_modes.RecordMacro())
        m_recorder.mnuRecordMacro_Click();
    if (m_modes.PlayMacro())
        m_player.mnuPlayMacro_Click();
}

// The player waits until the stopwatch reaches the next event's delay:
// moving its start by 100 ms moves that event as much.
void ConsoleKeyboard::NudgeMacro(int KeyCode) {
    if ((KeyCode != K::Left && KeyCode != K::Right) || !m_modes.PlayMacro())
        return;
    m_tape.NudgeStopwatch(KeyCode == K::Left ? -100 : 100);
}
