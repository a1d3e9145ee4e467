/*
 * Puts the verse window's text on the projector as a Bible passage or a spontaneous text, or hands
 * it to the queue, depending on BverseMode. Both kinds of projection load their own background
 * picture first and then go through Projected, which builds the request and reports a text that is
 * too long. ComposeAhead and DecodeAhead tell the engine beforehand what a click on Project would
 * show, and m_aheadNamed remembers this so that LetGoAhead can withdraw it. Previews share the
 * same path but put the window's change flags back afterwards.
 */
#include "verses/VerseProjection.h"

#include "core/PathsAndLines.h"
#include "core/PresentationLink.h"
#include "core/QueueVerseItems.h"
#include "core/VerseConsole.h"
#include "live/LiveOutput.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/Pagination.h"
#include "projector/ProjectionRequest.h"
#include "projector/ScreenBackdrop.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "verses/SpontTextHistory.h"
#include "verses/VerseView.h"
#include "verses/VerseWindow.h"
#include "verses/clsBVerse.h"

#include <QFileInfo>
#include <utility>
#include <vector>

namespace {
const QString Title = QStringLiteral("Bible verse");
} // namespace

VerseProjection::VerseProjection(VerseView& view, VerseWindow& window, clsBVerse& verse,
                                 VerseConsole& console, QueueVerseItems& queue,
                                 PresentationLink& slides)
    : m_view(view), m_window(window), m_verse(verse), m_console(console), m_queue(queue),
      m_slides(slides) {}

// An engine set in m_engine takes precedence over the shared instance.
clsProjector& VerseProjection::Engine() const {
    return m_engine ? *m_engine : clsProjector::Instance();
}

// Can be null, unlike Engine, and callers test for that: without an engine there is nothing to
// prepare or withdraw.
clsProjector* VerseProjection::ExistingEngine() const {
    return m_engine ? m_engine : clsProjector::ExistingInstance();
}

QString VerseProjection::SpontTextPrompt() {
    return QStringLiteral("Click here to select a previous text...");
}

QString VerseProjection::PreviewSample() {
    return QStringLiteral(
        "Psalms 133\r\n\r\nBehold, how good and how pleasant it is for brethren to dwell together "
        "in unity! It is like the precious ointment upon the head, that ran down upon the beard, "
        "even Aaron's beard: that went down to the skirts of his garments.");
}

void VerseProjection::cmdProject_Click() {
    // Taken before anything else, since the steps below empty or rewrite the box while the text is
    // still needed.
    const QString text = m_window.VerseText();
    const int mode = m_window.BverseMode;
    const bool closeAfter = clsOptions::Instance().Misc.CloseBverseWindow;
    // The event carries the text as typed, before any blank lines go.
    if (mode == 4)
        m_console.MacroRecord(QStringLiteral("Spontaneous ") + EncodeForLine(text), QString());
    else if (mode == 1)
        m_console.MacroRecord(QStringLiteral("Bible verse project") + EncodeForLine(text),
                              QString());

    bool close = false;
    switch (mode) {
    case 2:
        // A negative result means the item was not added. Returning here keeps the text in the box
        // and the window open; a refused edit in mode 5 does the same.
        if (m_queue.AddVerseItem(text) < 0)
            return;
        m_window.SetVerseText(QString());
        close = true;
        break;
    case 5:
        if (!m_queue.EditVerseItem(text))
            return;
        m_window.SetVerseText(QString());
        close = true;
        break;
    case 4:
        ProjectSpontaneous(text);
        close = closeAfter;
        break;
    // Takes mode 1 and every mode not named above, though only mode 1 records a macro event for a
    // passage.
    default:
        if (!ProjectPassage(text))
            return;
        close = closeAfter;
        break;
    }

    // The text is up or queued by now, so what was named ahead is no longer needed. The early
    // returns above skip this and leave it in place.
    LetGoAhead();
    clsProjector& engine = Engine();
    if (m_console.RS232FreezeTicked() && !engine.Frozen())
        LiveOutput::Of(engine).FlashFreeze();
    // Read again so that a spontaneous text just written to the history appears in the list.
    LoadSpontTextList();
    if (close || !m_view.IsShown())
        m_view.Unload();
    else
        m_view.FocusVerseText();
}

bool VerseProjection::ProjectPassage(const QString& text) {
    clsOptions& options = clsOptions::Instance();
    LiveOutput::Of(Engine()).SetBackColor(m_verse.Options.BackgroundColor);
    m_console.ClearCurrentSong();
    m_window.SetVerseText(QString());
    // Cleared after the box is emptied, so that the emptying itself cannot be left counted as an
    // edit.
    m_window.DataChanged = false;
    // Must come before Projected, or the text would go up on whatever picture the last text left
    // in the slot.
    LoadBackgroundPicture();
    if (!Projected(text, true, options.Misc.TransitionBibleVerse))
        return false;
    m_console.SetDisplayedText(QStringLiteral("Bible verse"));
    m_console.NewTextShown(Engine().LastPiece());
    return true;
}

bool VerseProjection::ComposeAhead() {
    const int mode = m_window.BverseMode;
    const QString text = m_window.VerseText();
    std::vector<clsProjector::PageForecast> pages;
    if ((mode == 1 || mode == 4) && !text.trimmed().isEmpty()) {
        // As Projected asks for it: no song, no song information lines.
        clsProjector::PageForecast page;
        page.TextKind = mode == 1 ? ProjectionRequest::Kind::BibleVerse
                                  : ProjectionRequest::Kind::SpontaneousText;
        // The text, transition and picture have to match what cmdProject_Click will use, or the
        // page prepared is not the one asked for. A change in ProjectPassage or ProjectSpontaneous
        // therefore belongs here too.
        page.Text = mode == 1 ? text : SpontaneousText(text);
        // With the transition and on the picture Project puts it up with.
        page.StepTransition = mode == 1 ? clsOptions::Instance().Misc.TransitionBibleVerse
                                        : Transition(m_console.CurrentSongTransition());
        if (mode == 4)
            page.PictureFile = SetupPictureFile();
        pages.push_back(page);
    }
    // Stays true when there is no engine, as nothing is then left to finish.
    bool complete = true;
    if (clsProjector* engine = ExistingEngine()) {
        // Noted before the list is moved away, after which its contents can't be relied on. An
        // empty list is sent as well, and replaces what was named before.
        m_aheadNamed = !pages.empty();
        complete = LiveOutput::Of(*engine).ForecastTextAhead(std::move(pages));
    }
    return complete;
}

void VerseProjection::DecodeAhead() {
    // An empty box names nothing ahead, as ComposeAhead does.
    if (m_window.BverseMode != 4 || m_window.VerseText().trimmed().isEmpty())
        return;
    if (clsProjector* engine = ExistingEngine()) {
        m_aheadNamed = true;
        LiveOutput::Of(*engine).DecodePictureAhead(SetupPictureFile());
    }
}

QString VerseProjection::SetupPictureFile() {
    // As LoadSetupPicture leaves the slot.
    const ProjectorLook& look = clsOptions::Instance().Look;
    // An empty name stands for no picture, the case in which LoadSetupPicture clears the slot.
    return ScreenBackdrop::OfLook(look).ShowsBackgroundPicture()
               ? look.ProjectorBackgroundImageFileName
               : QString();
}

void VerseProjection::LetGoAhead() {
    // A window that named nothing leaves the engine alone.
    if (!std::exchange(m_aheadNamed, false))
        return;
    if (clsProjector* engine = ExistingEngine())
        LiveOutput::Of(*engine).ForecastTextAhead({});
}

// Used both for preparing ahead and for projecting, so the two work on the same text whether or
// not blank lines are dropped.
QString VerseProjection::SpontaneousText(const QString& typed) {
    return clsOptions::Instance().Misc.AutoDeleteBlankLines ? NoBlankLines(typed) : typed;
}

void VerseProjection::ProjectSpontaneous(const QString& typed) {
    const QString text = SpontaneousText(typed);
    // The box is rewritten only when blank lines are dropped, so that it shows the text as
    // projected.
    if (clsOptions::Instance().Misc.AutoDeleteBlankLines)
        m_window.SetVerseText(text);
    LoadSetupPicture();
    Projected(text, false, Transition(m_console.CurrentSongTransition()));
    // Written once the text is up: the disk's flush of the history held the
    // text back from the congregation. Nothing stops the projection: a
    // history that cannot be written stays as it was.
    SpontTextHistory::Update(SpontTextHistory::FileName(), text);
    m_console.SetDisplayedText(QString());
    m_console.NewTextShown(Engine().LastPiece());
    m_console.ResetTextBoxColors();
}

bool VerseProjection::Projected(const QString& text, bool passage, const Transition& transition,
                                bool preview) {
    ProjectionRequest request;
    request.TextKind =
        passage ? ProjectionRequest::Kind::BibleVerse : ProjectionRequest::Kind::SpontaneousText;
    request.Text = text;
    LiveOutput& live = LiveOutput::Of(Engine());
    // Preview and Show take the same request. A false result is reported to the user here, so
    // callers need no message of their own.
    if (preview ? live.Preview(request, transition) : live.Show(request, transition))
        return true;
    Services::prompter().MsgBox(
        QStringLiteral("The text has more than %1 lines and cannot be projected.")
            .arg(MaxPagedLines),
        vbExclamation, QStringLiteral("Text too long"));
    return false;
}

void VerseProjection::LoadBackgroundPicture() {
    LiveOutput& live = LiveOutput::Of(Engine());
    const VerseOptions& o = m_verse.Options;
    // An unticked option or a missing file clears the picture without a word. Only a file that
    // exists but cannot be loaded brings up the message below; in each case the text can still be
    // shown.
    if (!o.UseBackgroundImage || !QFileInfo(o.BackgroundImageFileName).isFile()) {
        live.ClearBackgroundPicture();
        return;
    }
    if (live.LoadBackgroundPicture(o.BackgroundImageFileName))
        return;
    live.ClearBackgroundPicture();
    Services::prompter().MsgBox(
        QStringLiteral("The background picture \"%1\" cannot be read; the text is shown without "
                       "it.")
            .arg(FileNameOfPath(o.BackgroundImageFileName)),
        vbExclamation, Title);
}

void VerseProjection::LoadSetupPicture() {
    // The looks share one picture slot, and a passage or its preview left
    // the verse picture (or none) there: a spontaneous text is the setup's,
    // picture and all. A picture the setup cannot have was reported when the
    // setup was loaded.
    LiveOutput& live = LiveOutput::Of(Engine());
    const ProjectorLook& look = clsOptions::Instance().Look;
    // The load is tried only if the setup's look shows a picture; if it does not, or the load
    // fails, the slot is cleared so that no verse picture stays behind the text.
    if (!ScreenBackdrop::OfLook(look).ShowsBackgroundPicture() ||
        !live.LoadBackgroundPicture(look.ProjectorBackgroundImageFileName))
        live.ClearBackgroundPicture();
}

void VerseProjection::cmdPreview_Click(bool& OptionsChanged) {
    clsOptions& options = clsOptions::Instance();
    clsProjector& engine = Engine();
    // Both flags are kept now and put back at the end, because filling, formatting and emptying
    // the box for the sample are not edits by the user.
    const bool dataChanged = m_window.DataChanged;
    const bool optionsChanged = OptionsChanged;

    LiveOutput::Of(engine).SetBackColor(m_verse.Options.BackgroundColor);
    m_console.ClearCurrentSong();
    // With an empty box the sample passage is put in, formatted like a real one, shown and taken
    // out again. The choice is stored because the box is no longer empty when the clean-up asks.
    const bool sample = m_window.VerseText().isEmpty();
    if (sample) {
        m_window.SetVerseText(PreviewSample());
        m_window.cmdFormat_Click();
    }
    LoadBackgroundPicture();
    // The passage goes up with the passage transition; the one in effect
    // stays.
    if (Projected(m_window.VerseText(), true, options.Misc.TransitionBibleVerse, true)) {
        m_console.SetDisplayedText(QString());
        m_console.NewTextShown(engine.LastPiece());
    }
    if (sample)
        m_window.SetVerseText(QString());
    // Only when the projector uses monitor 1 is its window shown and brought to the front, with a
    // visible arrow cursor.
    if (engine.ProjectorMonitorNumber() == 1) {
        // An open slide show ends first, as its own Done ends it.
        m_slides.FinishSlideShow();
        LiveOutput::Of(engine).PreviewPassageOnPrimary();
        frmProjector& window = engine.Window();
        window.show();
        window.raise();
        window.activateWindow();
        window.setCursor(Qt::ArrowCursor);
    }
    OptionsChanged = optionsChanged;
    m_window.DataChanged = dataChanged;
}

void VerseProjection::LoadSpontTextList() {
    SpontTexts.clear();
    for (const SpontTextHistory::Entry& entry :
         SpontTextHistory::Read(SpontTextHistory::FileName()))
        SpontTexts << SpontTextHistory::ListText(entry);
    m_view.ShowSpontTextList(SpontTexts);
}

// Row 0 and a negative index pick no text, so row 1 is the first history entry; row 3 reads
// entries.at(2).
void VerseProjection::cboSelectSpontText_Click(int index) {
    if (index < 1)
        return;
    const QList<SpontTextHistory::Entry> entries =
        SpontTextHistory::Read(SpontTextHistory::FileName());
    // The history is read anew from its file and may be shorter than the list on screen, so the
    // index is checked against the fresh entries.
    if (index > entries.size())
        return;
    // The chosen text is added after what the box already holds, so several earlier texts can be
    // joined.
    m_window.SetVerseText(m_window.VerseText() + SpontTextHistory::BoxText(entries.at(index - 1)));
}
