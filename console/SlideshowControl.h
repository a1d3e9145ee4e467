#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ConsoleButtons;
class ConsoleHandlers;
class ConsoleModes;
class ConsoleQueueList;
class ConsoleView;
class EngineSource;
class SlideshowView;

// The slideshow control window's controller: while slideshow mode is on,
// the operator drives the hidden console with the mouse buttons and the
// numeric keypad here; each click or key presses the console's buttons,
// and the window shows a banner and what is on the projector. Escape ends
// the mode.
class SlideshowControl {
public:
    // console: the console's view, hidden while the mode runs; buttons: the
    // console as the projector window's mouse presses it, which the console
    // links only once it is built.
    SlideshowControl(ConsoleView& console, const ConsoleQueueList& queue, ConsoleModes& modes,
                     const EngineSource& engines, ConsoleHandlers& handlers,
                     std::function<ConsoleButtons&()> buttons)
        : m_consoleView(console), m_queue(queue), m_modes(modes), m_engines(engines),
          m_handlers(handlers), m_buttons(std::move(buttons)) {}
    ~SlideshowControl();
    SlideshowControl(const SlideshowControl&) = delete;
    SlideshowControl& operator=(const SlideshowControl&) = delete;

    // The window showing this; none until it is loaded.
    void SetView(SlideshowView* view) { m_view = view; }
    SlideshowView* View() const { return m_view; }

    // clsProjector's Frozen as it was at the start of the last key or click.
    bool WasFrozen = false;
    // The look's TopDown when the mode started. The mode holds top-down off
    // on the live output and leaves the look alone; leaving it from the
    // projector window gives the look this value again.
    bool SavedTopDown = false;

    // The mode starts: the window shows, and its activation is the one that
    // keeps TopDown.
    void StartMode();
    void Form_Activate();
    // KeyCode and Shift as ConsoleHotKeys gives them; KeyCode comes back 0
    // when a button was pressed.
    void Form_KeyDown(int& KeyCode, int Shift);
    // 1 left, 2 right, any other no navigation.
    void Form_MouseDown(int Button);
    // Escape: the mode ends, the projector goes back and the console shows.
    void EndMode();

    // The banner and status lines as the window prints them.
    QStringList ModeBanner() const;
    QStringList StatusLines(bool keyAction);
    // The text of a queue item kind that is not a song; "" for the others.
    static QString PrintSpecialItemKind(int kind);
    // The kind of a queue item code that begins with "-": the number its
    // first three characters read as, made positive.
    static int SpecialItemKind(const QString& code);
    // A line centred by blanks put in front one at a time while their width
    // stays under half of what the line leaves of the window.
    static QString Centred(const QString& text, int windowWidth,
                           const std::function<int(const QString&)>& widthOf);

    void SetCaption(const QString& caption);

private:
    void PrintAll(bool keyAction);
    QString SelectedCode() const;

    ConsoleView& m_consoleView;
    const ConsoleQueueList& m_queue;
    ConsoleModes& m_modes;
    const EngineSource& m_engines;
    ConsoleHandlers& m_handlers;
    std::function<ConsoleButtons&()> m_buttons;
    SlideshowView* m_view = nullptr;
    bool m_keepTopDown = false;
};
