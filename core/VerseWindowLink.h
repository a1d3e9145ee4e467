#pragma once

#include <QString>

class QWidget;

// What the live console and the queue list editor use of the verse window:
// Init with a mode (1 project a passage, 2 insert into the queue, 4
// spontaneous text, 5 edit a queue item), its text box, its changed flag,
// showing it, and its Project and Close buttons. The verse window's opener
// implements it; the program hands it to the windows that use it.
class VerseWindowLink {
public:
    class StandIn;

    virtual ~VerseWindowLink() = default;
    virtual void Init(int mode) = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // Modeless, owned by owner.
    virtual void Show(QWidget* owner) = 0;
    // Modal, owned by owner: returns when the window has closed.
    virtual void ShowModal(QWidget* owner) = 0;
    virtual void cmdProject() = 0;
    virtual void cmdClose() = 0;
    // Loads a verse display options file (".bvd") into the window, loaded
    // hidden when it is not: the next passage projects in that look.
    virtual void LoadDisplaySettings(const QString& path) = 0;
};

// Without a verse window nothing opens.
class VerseWindowLink::StandIn final : public VerseWindowLink {
public:
    void Init(int mode) override;
    void SetText(const QString& text) override;
    void SetDataChanged(bool changed) override;
    void Show(QWidget* owner) override;
    void ShowModal(QWidget* owner) override;
    void cmdProject() override;
    void cmdClose() override;
    void LoadDisplaySettings(const QString& path) override;
};
