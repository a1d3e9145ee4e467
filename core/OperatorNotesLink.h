#pragma once

#include <QString>

// What the windows that open the operator notes window use of it: its text
// (the current song's notes, song field 35), its caption, which window's
// notes it shows (the opener's object name, "frmAddEdit", "frmQue",
// "frmDisplayManager" or "frmFormat"), and showing or hiding it. The notes
// window implements it; the others are handed a relay that reaches the
// window while it is loaded.
class OperatorNotesLink {
public:
    class StandIn;

    virtual ~OperatorNotesLink() = default;
    // Whether the notes window is loaded.
    virtual bool Loaded() const { return true; }
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual QString CallingForm() const = 0;
    virtual void SetCallingForm(const QString& opener) = 0;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Until the notes window exists the text is kept in memory, so that a song
// stored by the editor keeps its notes unchanged.
class OperatorNotesLink::StandIn final : public OperatorNotesLink {
public:
    bool Loaded() const override;
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaption(const QString& caption) override;
    QString CallingForm() const override;
    void SetCallingForm(const QString& opener) override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;

private:
    QString m_text;
    QString m_callingForm;
    bool m_shown = false;
};
