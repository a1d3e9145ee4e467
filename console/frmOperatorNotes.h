#pragma once

#include "console/OperatorNotes.h"
#include "core/LookPreview.h"
#include "core/OperatorNotesLink.h"

#include <QWidget>

class QPlainTextEdit;

// The operator notes window "Notes": the notes of the song the calling window
// shows (the song editor, the queue list editor, the live console, the format
// window), in its text box Text1. What is typed reaches the calling window at
// each key released (OperatorNotes). It installs itself as the notes window of
// the windows below it while it lives; closing it only hides it and tells the
// calling window, which unticks its entry.
class frmOperatorNotes : public QWidget, public OperatorNotesLink, public LookPreview {
    Q_OBJECT
public:
    frmOperatorNotes();
    ~frmOperatorNotes() override;

    // The window's steps and what it keeps.
    OperatorNotes& Notes() { return m_notes; }

    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaption(const QString& caption) override;
    QString CallingForm() const override { return m_notes.CallingForm; }
    void SetCallingForm(const QString& opener) override { m_notes.CallingForm = opener; }
    bool IsShown() const override { return isVisible(); }
    // Where the operator last left it, modeless beside the calling window.
    void Show() override;
    void Hide() override;
    // Beside the window that opened the visual preferences: while shown, the
    // window background and the colours of the notes; the font always, a
    // point below the chosen size.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    // Window events, callable directly.
    void Form_Activate();
    void Form_Resize();
    void Form_Deactivate();
    void Text1_KeyUp() { m_notes.Text1_KeyUp(Text()); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFont();
    void FitNotesBox();

    OperatorNotes m_notes;
    QPlainTextEdit* Text1;
    // The notes as they stand while the box shows them cut.
    QString m_whole;
};
