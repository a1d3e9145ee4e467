#pragma once

#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"

#include <QImage>
#include <QTemporaryDir>
#include <memory>

// The conditions the projector benchmarks share: the page, the look and the
// monitors the composition is measured with.

// Psalm 23:1-2 (King James Version), one phrase a line.
inline const QString Psalm = QStringLiteral("The LORD is my shepherd;\r\nI shall not want.\r\n"
                                            "He maketh me to lie down\r\nin green pastures:\r\n"
                                            "he leadeth me\r\nbeside the still waters.");

// A projector on a 1920 x 1080 second monitor, the window shown.
struct Stage {
    QTemporaryDir dir;
    std::unique_ptr<clsOptions> ownOptions;
    // The settings the engine draws with: a set of its own, or the program's
    // when the live console drives the engine (the console hands the song's
    // transition to the program's settings).
    clsOptions* options;
    FakeMonitors monitors;
    FakeConsole console;
    std::unique_ptr<clsProjector> projector;
    // The psalm, as the song's text, with the song's fields.
    ProjectionRequest request;

    Stage() : Stage(nullptr) {}
    explicit Stage(clsOptions* shared)
        : ownOptions(shared ? nullptr : TestOptions()),
          options(shared ? shared : ownOptions.get()) {
        // A fixed background picture, stored and read back as a JPEG.
        QImage picture(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x)
                picture.setPixel(x, y, qRgb(x * 255 / 1920, y * 255 / 1080, (x ^ y) & 0x7F));
        const QString file = dir.filePath(QStringLiteral("background.jpg"));
        picture.save(file, "JPG", 90);

        monitors.Add({0, 0, 1280, 800});
        monitors.Add({1280, 0, 1920, 1080});
        clsOptions& look = *options;
        // What the engine's tests start from, for settings shared with the
        // program that may hold anything.
        look.Set(&ProjectorLook::TopDown, false);
        look.Set(&ProjectorLook::ProjectorDisplay, 2);
        look.Look.DefaultFontItalic = false;
        look.AdjustedFontSizeToScreenRes = false;

        look.Set(&ProjectorLook::PreferredMaxLines, 6);
        look.Set(&ProjectorLook::PreferredMinLines, 3);
        look.Set(&ProjectorLook::DefaultFontName, QStringLiteral("Arial"));
        look.Set(&ProjectorLook::DefaultFontBold, true);
        look.Set(&ProjectorLook::PreferredFontSize, 60);
        look.Set(&ProjectorLook::ProjectorBackgroundImageFileName, file);
        look.Set(&ProjectorLook::UseBackgroundImage, true);
        look.Look.ProjectorTitleAuthorFrame = QStringLiteral("Box");
        look.Set(&MiscSettings::CCLINumber, QStringLiteral("1234567"));
        look.Misc.ShowNumber = true;
        look.Set(&ProjectorLook::DefaultForeColor, 0xFFFFFF);
        look.Set(&ProjectorLook::DoubleSpace, QStringLiteral("False"));
        look.Look.VerticalCentered = QStringLiteral("True");
        look.Look.ProjectorHorizCentering = QStringLiteral("True");
        look.Look.ProjectorGradientType = QStringLiteral("None");
        look.Look.ProjectorTitleFontName = QStringLiteral("Arial");
        look.Look.ProjectorAuthorFontName = QStringLiteral("Arial");
        look.Look.ProjectorCopyrightFontName = QStringLiteral("Arial");
        look.Look.Shade = QStringLiteral("BothLeftMaxMax");
        look.Look.ShadeColor = 0;
        look.Look.OutlineColor = 0x202020;
        look.Look.UseFrame = true;
        look.Look.FrameColor = 0xCFCFCF;
        look.Look.ProjectorLabelsTransparant = false;
        look.Look.ProjectorTransparantCopyright = false;
        look.Set(&ProjectorLook::SongNameForeColor, 0xFFFFFF);
        look.Set(&ProjectorLook::AuthorForeColor, 0xFFFFFF);
        look.Set(&ProjectorLook::CopyrightForeColor, 0xFFFFFF);
        request.Text = Psalm;
        request.Song = {QStringLiteral("The Lord's my Shepherd"),
                        QStringLiteral("23"),
                        QStringLiteral("D"),
                        QStringLiteral("Francis Rous"),
                        QStringLiteral("1650"),
                        QStringLiteral("Public domain")};
        projector = ProjectorSettingsLink::Engine(look, &monitors);
        projector->SetConsole(&console);
        projector->InitializeDisplayBox(2);
    }
    // Pages the psalm and puts its first screen up, with or without the song
    // information lines.
    bool Show(bool info) {
        request.ShowSongInfo = info;
        return projector->Update(request);
    }
};
