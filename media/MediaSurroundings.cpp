/*
 * Answers the video windows' questions about the program by asking the projector engine, the
 * console link and the form registry afresh on each call. Nothing is cached, so the answers follow
 * an engine or window that comes or goes. Where the engine is absent, each query falls back to a
 * plain value and each action on it is dropped.
 */
#include "media/MediaSurroundings.h"

#include "core/FormRegistry.h"
#include "core/MacroPlayState.h"
#include "core/MediaConsoleLink.h"
#include "live/OperatorKeys.h"
#include "live/LiveOutput.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool MediaSurroundings::ProjectorReady() const {
    const clsProjector* engine = clsProjector::ExistingInstance();
    return engine && engine->InitializedSuccessfuly();
}

// Without an engine the answer is 1, so a caller that tests for monitor 2 or higher sees no
// separate projector display.
int MediaSurroundings::ProjectorMonitorNumber() const {
    const clsProjector* engine = clsProjector::ExistingInstance();
    return engine ? engine->ProjectorMonitorNumber() : 1;
}

// Falls back to the primary screen, so the caller has a rectangle to place a window in even
// without a projector.
QRect MediaSurroundings::ProjectorRect() const {
    clsProjector* engine = clsProjector::ExistingInstance();
    return engine ? engine->Window().geometry() : PrimaryScreen();
}

// Qt gives no primary screen when none is connected; the fixed size then keeps the rectangle from
// being empty.
QRect MediaSurroundings::PrimaryScreen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

void MediaSurroundings::MacroRecord(const QString& event) {
    m_console.MacroRecord(event, QString());
}

bool MediaSurroundings::SlideshowMode() const {
    return m_console.SlideshowMode();
}

bool MediaSurroundings::MacroPlaying() const {
    return m_playing.IsMacroPlaying();
}

bool MediaSurroundings::IsVisible(Window window) const {
    switch (window) {
    case Window::Console:
        return m_console.ConsoleVisible();
    case Window::SlideshowControl: {
        const QWidget* w = FindForm(QStringLiteral("frmMouseOnly"));
        return w && w->isVisible();
    }
    case Window::Projector: {
        clsProjector* engine = clsProjector::ExistingInstance();
        return engine && engine->Window().isVisible();
    }
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return false;
}

void MediaSurroundings::Focus(Window window) {
    QWidget* target = nullptr;
    switch (window) {
    case Window::Console:
        m_console.FocusConsole();
        return;
    case Window::SlideshowControl:
        target = FindForm(QStringLiteral("frmMouseOnly"));
        break;
    case Window::Projector:
        if (clsProjector* engine = clsProjector::ExistingInstance())
            target = &engine->Window();
        break;
    }
    // A hidden or absent window is left alone, so asking for its focus never shows it. The console
    // doesn't pass through this test: its link is called directly above.
    if (target && target->isVisible()) {
        target->activateWindow();
        target->setFocus();
    }
}

// The keypad drives the service from wherever the keyboard is among the
// console's windows; the panel's own keys (its buttons' letters, Enter,
// Escape) stay the panel's.
bool MediaSurroundings::ConsoleKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The key goes to the console only if the clip panel's key table hands it over and the console
    // is visible. Otherwise false tells the caller that the key wasn't used here.
    if (OperatorKeys::For(OperatorKeys::Context::ClipPanel, qtKey, modifiers).Does !=
            OperatorKeys::Command::ToConsole ||
        !m_console.ConsoleVisible())
        return false;
    const ConsoleHotKeys::Key key = ConsoleHotKeys::FromQt(qtKey, modifiers);
    // code isn't read after the call: the key counts as used whatever the console did with it.
    int code = key.KeyCode;
    m_console.Form_KeyDown(code, key.Shift);
    return true;
}

void MediaSurroundings::OverProjector(LiveCover& cover, bool over) {
    clsProjector* engine = clsProjector::ExistingInstance();
    if (!engine)
        return;
    // Cover and Uncover must get the same LiveCover object, as it is passed by reference and
    // identifies what is laid over the output.
    LiveOutput& live = LiveOutput::Of(*engine);
    if (over)
        live.Cover(cover);
    else
        live.Uncover(cover);
}
