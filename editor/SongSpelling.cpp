#include "editor/SongSpelling.h"

#include "editor/SongEditor.h"
#include "editor/SpellingCheck.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SpellChecker.h"
#include "songs/SongFileLayout.h"

namespace {
using L = SongFileLayout;
using Part = SongEditor::Part;
} // namespace

SongSpelling::SongSpelling(SongEditor& editor) : m_editor(editor) {}

void SongSpelling::CheckNow() {
    if (!m_editor.HasWorkingCopy() || !m_dialog || !m_available || m_checking)
        return;
    SpellChecker& checker = Services::speller();
    if (!SpellingCheck::WordAvailable(checker)) {
        m_available = false;
        emit m_editor.CheckSpellingNowAvailableChanged();
        Services::prompter().MsgBox(
            QStringLiteral("The 'Check spelling now' selection requires the spelling "
                           "dictionary %1, which is not installed. Install the "
                           "hunspell dictionary of your language (for US English the "
                           "package hunspell-en-us) and start Canticorama again.")
                .arg(checker.DictionaryName()),
            vbInformation, QStringLiteral("Can't open dictionary"));
        return;
    }
    SpellingCheck check(checker, *m_dialog);
    m_checking = true;
    m_editor.SetEditorEnabled(false);
    CheckBox(check, Box::Title);
    CheckParts(check, Box::Verse);
    CheckParts(check, Box::Chorus);
    CheckParts(check, Box::Bridge);
    m_dialog->Finish();
    m_editor.SetEditorEnabled(true);
    m_checking = false;
}

void SongSpelling::SetCheckedBox(Box box) {
    m_checkedBox = box;
    emit m_editor.SpellCheckedBoxChanged();
}

void SongSpelling::CheckBox(SpellingCheck& check, Box box) {
    SetCheckedBox(box);
    SongBoxes boxes = m_editor.Boxes();
    QString& text = box == Box::Title    ? boxes.SongName
                    : box == Box::Verse  ? boxes.Stanza
                    : box == Box::Chorus ? boxes.Refrain
                                         : boxes.Bridge;
    text = check.SpellCheckWithWord(text);
    m_editor.ShowBoxes(boxes);
    SetCheckedBox(Box::None);
}

void SongSpelling::CheckParts(SpellingCheck& check, Box box) {
    const Part part = box == Box::Verse    ? Part::Verse
                      : box == Box::Chorus ? Part::Chorus
                                           : Part::Bridge;
    const int& number = part == Part::Verse    ? m_editor.CurrentVerse
                        : part == Part::Chorus ? m_editor.CurrentChorus
                                               : m_editor.CurrentBridge;
    const int count = part == Part::Verse    ? L::Verses
                      : part == Part::Chorus ? L::Choruses
                                             : L::Bridges;
    const QString SongBoxes::*shown = part == Part::Verse    ? &SongBoxes::Stanza
                                      : part == Part::Chorus ? &SongBoxes::Refrain
                                                             : &SongBoxes::Bridge;
    // The window is disabled: the events let through only repaint it, so
    // the user sees the part being checked.
    const auto letEventsRun = [] { Services::pacer().DoEvents(); };
    const auto backToFirst = [&] {
        while (number > 1 && m_editor.HasWorkingCopy()) {
            m_editor.MovePart(part, -1);
            letEventsRun();
        }
    };
    backToFirst();
    // Each step stores the part shown, the last one too (the step beyond
    // the last part stays on it and stores it again).
    for (int i = 0; i < count && m_editor.HasWorkingCopy(); ++i) {
        if (!(m_editor.Boxes().*shown).isEmpty())
            CheckBox(check, box);
        m_editor.MovePart(part, 1);
        letEventsRun();
    }
    backToFirst();
}
