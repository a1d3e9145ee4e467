#pragma once

#include <QString>

// Which dropped files the video panel takes: those whose last four
// characters are one of its video endings, letter case counting (the panel
// has always refused "CLIP.AVI"; its open dialogs offer more).
class VideoDrop {
public:
    static bool Accepted(const QString& path);
};
