/*
 * Holds the text being edited and runs the steps behind the window's buttons on it. A new text
 * goes through SetVerseText, which keeps it, announces it and hands it to the view; the view's box
 * reports it back through txtVerse_Change, where the verse document gets its copy and DataChanged
 * is set. Init and cmdLoad_Click therefore clear DataChanged after setting the text, not before.
 * Passages are fetched through PassageSelect from what the boxes hold; a search result is put into
 * the boxes first and then fetched the same way.
 */
#include "verses/VerseWindow.h"

#include "core/PathsAndLines.h"
#include "platform/FileDialogRequest.h"
#include "platform/LongLines.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "settings/clsOptions.h"
#include "verses/BibleSearch.h"
#include "verses/VerseView.h"
#include "verses/clsBVerse.h"

#include <QFileInfo>
#include <utility>

namespace {

FileDialogRequest VerseDialog(FileDialogRequest::Mode mode, const QString& title) {
    FileDialogRequest request;
    request.DialogMode = mode;
    request.Title = title;
    request.NameFilters = {QStringLiteral("Canticorama Bible verse files (*.qxb)")};
    request.DefaultSuffix = QStringLiteral("qxb");
    request.Folder = ProgramFolder::File(QStringLiteral("data/Bible/"));
    return request;
}

// The first line with its commas dropped and each ":" made "_".
QString NameOfFirstLine(const QString& text) {
    // "John 3:16, 18" becomes "John 3_16 18": a colon cannot stand in a Windows file name.
    QString name = GetLine(1, text);
    name.remove(QLatin1Char(','));
    name.replace(QLatin1Char(':'), QLatin1Char('_'));
    return name;
}

} // namespace

VerseWindow::VerseWindow(VerseView& view, clsBVerse& verse, const QString& versionsFolder)
    : Boxes(versionsFolder), m_view(view), m_verse(verse) {
    Boxes.VersionChosen = [this](const QString& version) {
        if (!SetupDone)
            return;
        clsOptions& o = clsOptions::Instance();
        o.Set(&MiscSettings::BibleVersion, version);
        o.SaveMisc();
    };
    Boxes.Failed = [this](const QString& why) { Report(why); };
}

void VerseWindow::Report(const QString& message) {
    Services::prompter().MsgBox(message, vbExclamation, QStringLiteral("Bible verse"));
}

void VerseWindow::Load() {
    SetupDone = false;
    Boxes.FillVersionList();
    SetVerseText(QString());
    m_view.ShowBoxes();
    SetupDone = true;
}

// Mode 5 edits an item whose text was set before this call, so the text is kept and the document
// is filled from it; the other modes start empty. Mode 4 leaves the document's FileName as it was.
void VerseWindow::Init(int mode) {
    SetupDone = false;
    BverseMode = mode;
    if (mode == 5) {
        const QString text = m_verseText;
        m_verse.FileName = NameOfFirstLine(text);
        m_verse.BibleVerseText = text;
    } else {
        SetVerseText(QString());
        if (mode != 4) {
            m_verse.FileName.clear();
            m_verse.BibleVerseText.clear();
        }
    }
    if (IsVerseMode(mode))
        Boxes.SetDefaults(clsOptions::Instance().Misc.BibleVersion);
    m_view.ShowBoxes();
    m_view.ShowMode();
    DataChanged = false;
    SetupDone = true;
}

void VerseWindow::KeepVerseText(const QString& text) {
    // The box reports back the text SetVerseText has just kept; this comparison ends that echo, so
    // a text is announced once and a listener does not restart its work.
    if (text == m_verseText)
        return;
    m_verseText = text;
    emit VerseTextChanged(m_verseText);
}

void VerseWindow::SetVerseText(const QString& text) {
    KeepVerseText(text);
    const ShownText shown =
        ShownText::Of(text, QStringLiteral("The text"), QStringLiteral("The verse window"));
    m_cutUntold = shown.Cut() ? shown.Words() + QStringLiteral("\r\nThe box cannot be edited "
                                                               "while it shows the text cut.")
                              : QString();
    // The box reports the text back through txtVerse_Change.
    m_view.ShowVerseText(shown, text);
    // A window loaded hidden (a macro, slideshow mode) projects at once and
    // asks nothing.
    if (m_view.IsShown())
        TellCut();
}

void VerseWindow::TellCut() {
    if (m_cutUntold.isEmpty())
        return;
    // Emptied before the message goes up: a call that arrives while it is open finds nothing left
    // to tell.
    const QString words = std::exchange(m_cutUntold, QString());
    Services::prompter().MsgBox(words, vbInformation, ShownText::Title());
}

void VerseWindow::txtVerse_Change(const QString& text) {
    DataChanged = true;
    m_verse.BibleVerseText = text;
    KeepVerseText(text);
}

bool VerseWindow::cmdCancel_Click() {
    // The question is the last operand, so it comes up only for a text that is not empty, in a
    // mode other than 4, and changed since the flag was last cleared.
    if (!m_verseText.isEmpty() && BverseMode != 4 && DataChanged &&
        Services::prompter().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                                    vbYesNo, QStringLiteral("Discard changes?")) != vbYes)
        return false;
    m_view.Unload();
    return true;
}

void VerseWindow::cmdClearText_Click() {
    SetVerseText(QString());
    m_view.FocusVerseText();
}

void VerseWindow::cmdFormat_Click() {
    // Only what the box shows is wrapped, the rest kept as it is after it:
    // the wrap measures every word, and a passage of 300,000 lines took it
    // most of a minute.
    const ShownText::Bounds bounds;
    const QString shown = FirstLines(LineStart(m_verseText, bounds.length), bounds.lines);
    // Format reads and writes the document's text, so the document holds the shown part alone
    // until SetVerseText puts the wrapped part and the untouched rest in place. m_verseText still
    // holds the old text here, and shown.size() is where its rest begins.
    m_verse.BibleVerseText = shown;
    m_verse.Format(BverseMode);
    SetVerseText(m_verse.BibleVerseText + m_verseText.mid(shown.size()));
    m_view.FocusVerseText();
}

void VerseWindow::cmdLoad_Click() {
    if (DataChanged &&
        Services::prompter().MsgBox(QStringLiteral("Are you sure? Discard changes?"), vbYesNo,
                                    QStringLiteral("Discard changes?")) != vbYes) {
        m_view.FocusVerseText();
        return;
    }
    const FileDialogRequest request =
        VerseDialog(FileDialogRequest::Mode::Open, QStringLiteral("Select Bible verse"));
    Services::pacer().DoEvents();
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen) {
        m_view.FocusVerseText();
        return;
    }
    m_verse.FileName = *chosen;
    if (m_verse.Load())
        SetVerseText(m_verse.BibleVerseText);
    DataChanged = false;
    m_view.FocusVerseText();
}

QString VerseWindow::ProposedFileName() const {
    // The document's own name comes first, without its folder; where there is none, the text is
    // named by its first line.
    QString name = FileNameOfPath(m_verse.FileName);
    if (name.isEmpty() && !m_verse.BibleVerseText.isEmpty())
        name = NameOfFirstLine(m_verse.BibleVerseText);
    return name;
}

QString VerseWindow::WithExtension(const QString& chosen) {
    // "Psalm 23" becomes "Psalm 23.qxb", and "Psalm 23.qxb" stays as it is.
    return chosen.endsWith(QLatin1String(".qxb")) ? chosen : chosen + QStringLiteral(".qxb");
}

void VerseWindow::cmdSave_Click() {
    // The dialog asks nothing before a file is replaced: the verse document does.
    FileDialogRequest request =
        VerseDialog(FileDialogRequest::Mode::Save, QStringLiteral("Save Bible verse as..."));
    request.FileName = ProposedFileName();
    Services::pacer().DoEvents();
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen) {
        m_view.FocusVerseText();
        return;
    }
    m_verse.FileName = WithExtension(*chosen);
    // Save is false also when the user declines the overwrite; the flag then stays set and closing
    // can still ask.
    if (m_verse.Save())
        DataChanged = false;
    m_view.FocusVerseText();
}

void VerseWindow::cmdGo_Click(bool newLineEachVerse, bool includeVerseNumbers) {
    if (Boxes.Version.text.isEmpty()) {
        Report(QStringLiteral("There is no Bible version in the folder \"Bible versions\"."));
        return;
    }
    PassageSelect::Request request = Boxes.Request();
    request.newLineEachVerse = newLineEachVerse;
    request.includeVerseNumbers = includeVerseNumbers;
    request.mode = BverseMode;
    QString text, error;
    if (!PassageSelect::Run(request, m_verse, &text, &error)) {
        // The document's text follows the box, which keeps what it held.
        m_verse.BibleVerseText = m_verseText;
        Report(error);
        return;
    }
    SetVerseText(text);
    // An empty text has no first line to name a file after, so the document keeps the name it had.
    if (!text.isEmpty())
        m_verse.FileName = ProgramFolder::File(QStringLiteral("data/Bible/")) +
                           PassageSelect::DefaultFileName(GetLine(1, text));
    m_view.FocusVerseText();
}

void VerseWindow::cmdSearch_Click(const QString& phrase) {
    if (phrase.isEmpty())
        return;
    if (Boxes.Version.text.isEmpty()) {
        Report(QStringLiteral("There is no Bible version in the folder \"Bible versions\"."));
        return;
    }
    QStringList lines;
    QString error;
    bool cut = false;
    if (!BibleSearch::Run(Boxes.VersionPath(), phrase, &lines, &error, &cut)) {
        Report(error);
        return;
    }
    m_view.ShowResults(lines);
    // Told once for each version path while this window lives: a second cut search in the same
    // version shows its lines without the message.
    if (cut && !m_searchCutTold.contains(Boxes.VersionPath())) {
        m_searchCutTold.insert(Boxes.VersionPath());
        Services::prompter().MsgBox(BibleSearch::CutMessage(OneLine(Boxes.Version.text)),
                                    vbInformation, QStringLiteral("Bible verse"));
    }
}

void VerseWindow::lstResults_Click(const QString& line, bool newLineEachVerse,
                                   bool includeVerseNumbers) {
    if (line.isEmpty()) {
        m_view.HideResults();
        return;
    }
    // The pick is written into the boxes first, because cmdGo_Click takes its passage from them
    // and not from the line.
    Boxes.PickResult(line);
    m_view.ShowBoxes();
    cmdGo_Click(newLineEachVerse, includeVerseNumbers);
}
