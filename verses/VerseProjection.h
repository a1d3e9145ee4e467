#pragma once

#include <QString>
#include <QStringList>

class PresentationLink;
class QueueVerseItems;
class VerseView;
class VerseWindow;
class clsBVerse;
class Transition;
class VerseConsole;
class clsProjector;

// What the verse window does with its text: Project (or Done) in each mode,
// the display options panel's Preview, and the spontaneous text history
// list. Mode 1 projects a Bible passage in the verse look, mode 4 projects
// spontaneous text in the song look and keeps it in the history, modes 2
// and 5 store a Bible verse item in the queue list editor. The console and
// the queue list editor are reached through their small interfaces (the
// editor's handed in as queue), the engine directly.
class VerseProjection {
public:
    // The console follows what the window projects; queue: the queue list
    // editor the window's Done stores verse items in; slides: the slide
    // windows, whose open show ends before a preview on the operator's
    // monitor.
    VerseProjection(VerseView& view, VerseWindow& window, clsBVerse& verse, VerseConsole& console,
                    QueueVerseItems& queue, PresentationLink& slides);

    // The engine the window projects with: the program's one unless a test
    // or a benchmark gives its own (nullptr goes back to the program's).
    clsProjector& Engine() const;
    void UseEngine(clsProjector* engine) { m_engine = engine; }
    // The engine when it exists, without creating it: what is composed
    // ahead waits for an engine (one released at shut-down is gone).
    clsProjector* ExistingEngine() const;

    // The entries of the history list after its prompt, as LoadSpontTextList
    // last filled it.
    QStringList SpontTexts;
    static QString SpontTextPrompt();
    // The Preview's sample passage, put in when the box is empty.
    static QString PreviewSample();

    void cmdProject_Click();
    // The text as Project would put it up now, its first page composed ahead
    // on the engine's worker (the window calls it when typing pauses), so
    // that Project only shows it: a passage's or a spontaneous text's; in
    // the queue modes, and for an empty text, nothing. False when the page
    // waits for the picture it goes up on, which is being decoded: the
    // window asks again a little later.
    bool ComposeAhead();
    // Typing has started: the picture a spontaneous text goes up on is
    // decoded from now, on a thread of its own, so that the page composed at
    // the pause finds it at hand.
    void DecodeAhead();
    // Lets the text composed ahead go: Project put it up, or the window
    // closes.
    void LetGoAhead();
    // OptionsChanged is the display options panel's flag, which the Preview
    // leaves as it found it.
    void cmdPreview_Click(bool& OptionsChanged);
    void LoadSpontTextList();
    // Entry index of the history list (0 is the prompt).
    void cboSelectSpontText_Click(int index);

private:
    // The mode's own steps; false when the press ends there (nothing was
    // projected or stored, and the operator was told).
    bool ProjectPassage(const QString& text);
    // The text a spontaneous text's Project puts up for the text typed.
    static QString SpontaneousText(const QString& typed);
    void ProjectSpontaneous(const QString& text);
    // Puts the text up with the transition; a preview leaves the transition
    // in effect as it was.
    bool Projected(const QString& text, bool passage, const Transition& transition,
                   bool preview = false);
    void LoadBackgroundPicture();
    void LoadSetupPicture();

    VerseView& m_view;
    VerseWindow& m_window;
    clsBVerse& m_verse;
    VerseConsole& m_console;
    QueueVerseItems& m_queue;
    PresentationLink& m_slides;
    clsProjector* m_engine = nullptr;
    // The picture file a spontaneous text's Project loads: none (empty)
    // when the setup's look shows none.
    static QString SetupPictureFile();
    // Whether the engine holds a text or a picture of this window's named
    // ahead.
    bool m_aheadNamed = false;
};
