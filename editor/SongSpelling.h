#pragma once

class SongEditor;
class SpellCheckDialog;
class SpellingCheck;

// The song editor's "Check spelling now": the title, then every verse,
// chorus and bridge that holds text, each through the spelling window,
// walking the parts as the part buttons do so that each correction reaches
// the record. The editor owns it and tells its window through its own
// signals.
class SongSpelling {
public:
    explicit SongSpelling(SongEditor& editor);
    SongSpelling(const SongSpelling&) = delete;
    SongSpelling& operator=(const SongSpelling&) = delete;

    // The box being checked, shown in red meanwhile; None between checks.
    enum class Box { None, Title, Verse, Chorus, Bridge };

    // The window that asks about each unknown word: the song editor
    // window's own, or a test's. Not owned.
    void SetDialog(SpellCheckDialog* dialog) { m_dialog = dialog; }
    // False once the dictionary was found missing: "Check spelling now"
    // stays disabled for the rest of the run.
    bool Available() const { return m_available; }
    Box CheckedBox() const { return m_checkedBox; }
    // The editor is disabled meanwhile and ends on verse, chorus and
    // bridge 1.
    void CheckNow();

private:
    void SetCheckedBox(Box box);
    // Checks the text of box and shows what comes back.
    void CheckBox(SpellingCheck& check, Box box);
    // Back to part 1, then each of the parts' boxes (box: Verse, Chorus or
    // Bridge) that holds text checked and the next one shown, then back to
    // part 1 again.
    void CheckParts(SpellingCheck& check, Box box);

    SongEditor& m_editor;
    SpellCheckDialog* m_dialog = nullptr;
    bool m_available = true;
    Box m_checkedBox = Box::None;
    bool m_checking = false;
};
