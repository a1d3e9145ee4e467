#pragma once

#include "core/LookPreview.h"
#include "core/OperatorNotesLink.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The operator notes window "Notes": the notes of the song the calling window
// shows (the song editor, the queue list editor, later the live console), in
// its text box Text1. Until the window is built in full it shows and keeps
// the notes for the song editor, which stores them with the song; for the
// other windows the notes are shown read-only, since writing them back into
// the song file is not built yet. It installs itself as the notes window of
// the windows below it while it lives; closing it only hides it.
class frmOperatorNotes : public QWidget, public OperatorNotesLink, public LookPreview {
    Q_OBJECT
public:
    frmOperatorNotes();
    ~frmOperatorNotes() override;

    // "frmAddEdit", "frmQue", ...: the window the notes belong to.
    QString CallingForm() const;

    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaption(const QString& caption) override;
    bool IsShown() const override { return isVisible(); }
    void Show() override;
    void Hide() override;
    // Beside the window that opened the visual preferences: while shown, the
    // window background and the colours of the notes; the font always, a
    // point below the chosen size.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyFont();

    QPlainTextEdit* Text1;
    QLabel* lblNotBuilt;
};
