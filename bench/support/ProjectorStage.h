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
        options->SetPreferredMaxLines(6);
        options->SetPreferredMinLines(3);
        options->SetDefaultFontName(QStringLiteral("Arial"));
        options->SetDefaultFontBold(true);
        options->SetPreferredFontSize(60);
        options->SetProjectorBackgroundImageFileName(file);
        options->SetUseBackgroundImage(true);
        options->SetProjectorTitleAuthorFrame(QStringLiteral("Box"));
        options->SetTransitionCurrent(QString()); // no transition
        options->SetCCLINumber(QStringLiteral("1234567"));
        options->SetShowNumber(true);
        clsOptions& look = *options;
        look.SetDefaultForeColor(0xFFFFFF);
        look.SetDoubleSpace(QStringLiteral("False"));
        look.SetVerticalCentered(QStringLiteral("True"));
        look.SetProjectorHorizCentering(QStringLiteral("True"));
        look.SetProjectorGradientType(QStringLiteral("None"));
        look.SetProjectorTitleFontName(QStringLiteral("Arial"));
        look.SetProjectorAuthorFontName(QStringLiteral("Arial"));
        look.SetProjectorCopyrightFontName(QStringLiteral("Arial"));
        look.SetShade(QStringLiteral("BothLeftMaxMax"));
        look.SetShadeColor(0);
        look.SetOutlineColor(0x202020);
        look.SetUseFrame(true);
        look.SetFrameColor(0xCFCFCF);
        look.SetProjectorLabelsTransparant(false);
        look.SetProjectorTransparantCopyright(false);
        look.SetSongNameForeColor(0xFFFFFF);
        look.SetAuthorForeColor(0xFFFFFF);
        look.SetCopyrightForeColor(0xFFFFFF);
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
