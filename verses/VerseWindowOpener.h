#pragma once

#include "core/VerseWindowLink.h"

// The verse window as the console and the queue list editor reach it: loaded
// on first use (and again after it closed), then set up for the mode.
class VerseWindowOpener : public VerseWindowLink {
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
