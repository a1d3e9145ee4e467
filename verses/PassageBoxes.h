#pragma once

#include "verses/PassageSelect.h"

#include <QString>
#include <QStringList>
#include <functional>

// The version, From and To boxes of the verse window and the rules that keep
// the range in order: choosing a From book leaves both sides at its chapter
// 1, verse 1; the To side never stands before the From side. Every
// selection runs its box's rule, changed or not (the search's pick selects
// entries that may already be selected and relies on the rules running).
// The window shows these boxes; tests drive them without it.
class PassageBoxes {
public:
    struct Box {
        QStringList entries;
        int index = -1;
        QString text;
        void Clear() {
            entries.clear();
            index = -1;
            text.clear();
        }
        void Set(int i) {
            index = i;
            text = entries.value(i);
        }
    };

    explicit PassageBoxes(const QString& versionsFolder);

    Box Version, From, FromChapter, FromVerse, To, ToChapter, ToVerse;

    // Stores the chosen version (the window saves it in the settings).
    std::function<void(const QString&)> VersionChosen;
    // Reports a chapter file that cannot be read; the boxes stay as they were.
    std::function<void(const QString&)> Failed;

    void FillVersionList();

    // Selecting an entry (by the user or from code) runs the box's rule.
    void cboVersion_Click(int index);
    void cboFrom_Click(int index);
    void cboFromChapter_Click(int index);
    void cboFromVerse_Click(int index);
    void cboTo_Click(int index);
    void cboToChapter_Click(int index);
    void cboToVerse_Click(int index);

    // Typing: a version, chapter or verse that is not exactly an entry
    // selects the first entry; one that is selects it. A book box selects
    // the first book whose name begins with what was typed, in any letter
    // case ("ps" is Psalms), as any list finds an entry by its first letters;
    // when none does, the book chosen so far stays. Letters typed after the
    // whole name of the book chosen find the next book by themselves. The To chapter and verse
    // boxes keep typed text as typed (Select reads its leading number).
    void cboVersion_Change(const QString& text);
    void cboFrom_Change(const QString& text);
    void cboFromChapter_Change(const QString& text);
    void cboFromVerse_Change(const QString& text);
    void cboTo_Change(const QString& text);
    void cboToChapter_Change(const QString& text) { ToChapter.text = text; }
    void cboToVerse_Change(const QString& text) { ToVerse.text = text; }

    // The window's defaults on every Init: the first version when none is
    // chosen, then the saved one when it names an entry, Genesis 1:1.
    void SetDefaults(const QString& savedVersion);

    // A search result line ("1 John 3:16") chosen: every box to its first
    // entry, then the line's book, chapter and verse; the To side follows.
    void PickResult(const QString& line);

    // Select's request from what the boxes show.
    PassageSelect::Request Request() const;
    QString VersionPath() const;

private:
    bool FillChapters(const QString& book, Box* first, Box* second);
    bool FillVerses(const QString& book, const QString& chapter, Box* verses);
    void Type(Box* box, const QString& text, void (PassageBoxes::*click)(int));
    void TypeBook(Box* box, const QString& text, void (PassageBoxes::*click)(int));

    QString m_folder;
};
