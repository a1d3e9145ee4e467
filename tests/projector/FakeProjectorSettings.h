#pragma once

#include "projector/ProjectorConsole.h"
#include "projector/ProjectorSettings.h"

// Settings as plain values for the engine's tests.
class FakeProjectorSettings : public ProjectorSettings {
public:
    qint16 maxLines = 4;
    qint16 minLines = 2;
    bool topDown = false;
    qint16 projectorDisplay = 2;
    QString titleAuthorFrame = QStringLiteral("Box");
    QString backgroundFile = QStringLiteral("None");
    bool useBackground = false;
    QString fontName = QStringLiteral("Arial");
    bool fontBold = true;
    bool fontItalic = false;
    qint32 fontSize = 30;
    bool adjusted = false;
    qint16 adjustedSize = 36;

    qint16 PreferredMaxLines() const override { return maxLines; }
    qint16 PreferredMinLines() const override { return minLines; }
    bool TopDown() const override { return topDown; }
    qint16 ProjectorDisplay() const override { return projectorDisplay; }
    QString ProjectorTitleAuthorFrame() const override { return titleAuthorFrame; }
    QString ProjectorBackgroundImageFileName() const override { return backgroundFile; }
    bool UseBackgroundImage() const override { return useBackground; }
    QString DefaultFontName() const override { return fontName; }
    bool DefaultFontBold() const override { return fontBold; }
    bool DefaultFontItalic() const override { return fontItalic; }
    qint32 PreferredFontSize() const override { return fontSize; }
    void SetPreferredFontSize(qint32 size) override { fontSize = size; }
    bool AdjustedFontSizeToScreenRes() const override { return adjusted; }
    qint16 AdjustFontSizeForProjectorRes() const override { return adjustedSize; }
};

// A console that records what the engine tells it.
class FakeConsole : public ProjectorConsole {
public:
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool messageLabelVisible = false;
    bool songChanged = true;
    bool pictureBoxDirty = true;

    QString ProjWindowToggleCaption() const override { return toggleCaption; }
    void MiniViewChanged() override { ++miniViewChanges; }
    void SetMessageLabelVisible(bool visible) override { messageLabelVisible = visible; }
    void SetSongChanged(bool changed) override { songChanged = changed; }
    void SetPictureBoxDirty(bool dirty) override { pictureBoxDirty = dirty; }
};
