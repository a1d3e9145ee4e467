#pragma once

#include <QString>

// The shell lines of a stand-in for LibreOffice's conversion as the program
// starts it (a ProgramOnPath named "soffice"): after the seconds a small
// deck takes, the PDF at pdf lands where --outdir points.
inline QString SlideConverterScript(int seconds, const QString& pdf) {
    return QStringLiteral("out=\nwhile [ $# -gt 0 ]; do\n"
                          "  [ \"$1\" = --outdir ] && out=$2\n  shift\ndone\n"
                          "sleep %1\nmkdir -p \"$out\" && cp '%2' \"$out/deck.pdf\"")
        .arg(seconds)
        .arg(pdf);
}
