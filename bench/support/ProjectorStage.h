#pragma once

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
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeMonitors monitors;
    FakeConsole console;
    std::unique_ptr<clsProjector> projector;

    Stage() {
        // A fixed background picture, stored and read back as a JPEG.
        QImage picture(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x)
                picture.setPixel(x, y, qRgb(x * 255 / 1920, y * 255 / 1080, (x ^ y) & 0x7F));
        const QString file = dir.filePath(QStringLiteral("background.jpg"));
        picture.save(file, "JPG", 90);

        monitors.Add({0, 0, 1280, 800});
        monitors.Add({1280, 0, 1920, 1080});
        options->Set(&ProjectorLook::PreferredMaxLines, 6);
        options->Set(&ProjectorLook::PreferredMinLines, 3);
        options->Set(&ProjectorLook::DefaultFontName, QStringLiteral("Arial"));
        options->Set(&ProjectorLook::DefaultFontBold, true);
        options->Set(&ProjectorLook::PreferredFontSize, 60);
        options->Set(&ProjectorLook::ProjectorBackgroundImageFileName, file);
        options->Set(&ProjectorLook::UseBackgroundImage, true);
        options->Look.ProjectorTitleAuthorFrame = QStringLiteral("Box");
        options->TransitionCurrent = QString(); // no transition
        options->Set(&MiscSettings::CCLINumber, QStringLiteral("1234567"));
        options->Misc.ShowNumber = true;
        clsOptions& look = *options;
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
        console.song = {QStringLiteral("The Lord's my Shepherd"),
                        QStringLiteral("23"),
                        QStringLiteral("D"),
                        QStringLiteral("Francis Rous"),
                        QStringLiteral("1650"),
                        QStringLiteral("Public domain")};
        projector = std::make_unique<clsProjector>(*options, &monitors);
        projector->SetConsole(&console);
        projector->SetProjectorMonitorNumber(2);
        projector->InitializeDisplayBox();
        projector->SetNewText(Psalm);
    }
};
