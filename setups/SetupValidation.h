#pragma once

#include <QString>
#include <optional>

// The check of the settings only the default profile keeps, before a look
// is stored or saved under a new name: the minimum and maximum lines and the
// projector monitor, as the boxes hold them. Numbers are read from the start
// of the text (leading blanks skipped, 0 when none) and rounded half to even.
class SetupValidation {
public:
    struct Refusal {
        QString Title;
        QString Text;
        bool operator==(const Refusal&) const = default;
    };
    // Nothing when the values pass; else the first refusal.
    static std::optional<Refusal> Check(const QString& minLines, const QString& maxLines,
                                        const QString& monitor, int monitorCount);
    // The number a box's text reads as (may lie outside any integer range).
    static double NumberOf(const QString& text);
};
