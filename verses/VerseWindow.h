#pragma once

#include "verses/PassageBoxes.h"

#include <QObject>
#include <QSet>
#include <QString>

class VerseView;
class clsBVerse;

// The steps of the verse window: Init for a mode, the text kept in the verse
// document, Close with its discard question, Clear, Format, Load and Save of
// verse files, Select of a passage and the Bible search with its pick.
// The text being edited (the passage, the spontaneous text, the queue item)
// is held here; the window's text box shows it and reports typing into it.
class VerseWindow : public QObject {
    Q_OBJECT
public:
    VerseWindow(VerseView& view, clsBVerse& verse, const QString& versionsFolder);

    // The text as it stands, CR LF between lines.
    const QString& VerseText() const { return m_verseText; }
    // Shows text in the box, as if typed: the text counts as changed. A
    // text longer than the box shows is shown cut (ShownText) and kept
    // whole; what was cut is told at once on a window on the screen, else
    // when it shows (TellCut).
    void SetVerseText(const QString& text);
    // Tells what the box left out of the text it shows, once.
    void TellCut();

    // The mode given to the last Init: 1 project, 2 insert into the queue,
    // 4 spontaneous text, 5 edit a queue item.
    int BverseMode = 1;
    // The text changed since the last Init, load, save or projection.
    bool DataChanged = false;
    // False while the window loads and while Init runs: a version chosen then
    // is not stored in the settings.
    bool SetupDone = false;

    PassageBoxes Boxes;

    static bool IsVerseMode(int mode) { return mode != 4; }

    void Load();
    void Init(int mode);

    void txtVerse_Change(const QString& text);
    // True when the window may close (no question, or Yes).
    bool cmdCancel_Click();
    void cmdClearText_Click();
    void cmdFormat_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdGo_Click(bool newLineEachVerse, bool includeVerseNumbers);
    void cmdSearch_Click(const QString& phrase);
    void lstResults_Click(const QString& line, bool newLineEachVerse, bool includeVerseNumbers);

    // The Save dialog's proposed name and the name a chosen one becomes.
    QString ProposedFileName() const;
    static QString WithExtension(const QString& chosen);

signals:
    void VerseTextChanged(const QString& text);

private:
    void Report(const QString& message);
    void KeepVerseText(const QString& text);
    VerseView& m_view;
    clsBVerse& m_verse;
    QString m_verseText;
    // What the box left out, while not yet told.
    QString m_cutUntold;
    // The versions whose search was said to be cut.
    QSet<QString> m_searchCutTold;
};
