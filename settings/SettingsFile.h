#pragma once

#include "platform/FileStamp.h"
#include "settings/SettingLine.h"

#include <QByteArrayList>
#include <QString>
#include <vector>

// The work every settings file shares, generic over a settings value's line
// table: defaults, reading with repair, writing, and the questions and
// reports around them. Files are named relative to the program folder.
class SettingsFile {
public:
    template <typename Values> using Lines = std::vector<SettingLine<Values>>;
    // Every reset group.
    static constexpr int kAnyGroup = -1;

    // The lines of the group (every line for kAnyGroup) take their defaults.
    template <typename Values>
    static void Reset(Values& values, const Lines<Values>& lines, int group = kAnyGroup) {
        for (const SettingLine<Values>& line : lines)
            if (group == kAnyGroup || line.ResetGroup() == group)
                line.Reset(values);
    }

    // The value as a new installation has it.
    template <typename Values> static Values Defaults() {
        Values values;
        Reset(values, Values::Lines());
        return values;
    }

    // Reads lines [first, last) in order; a missing or bad line takes its
    // default. True when any did.
    template <typename Values>
    static bool ReadRepairing(SettingsFileReader& reader, Values& values,
                              const Lines<Values>& lines, size_t first, size_t last) {
        bool repaired = false;
        for (size_t i = first; i < last && i < lines.size(); ++i) {
            if (lines[i].Read(reader, values) != SettingLine<Values>::Outcome::Read) {
                lines[i].Reset(values);
                repaired = true;
            }
        }
        return repaired;
    }

    // Reads lines from first on until one is missing or bad; the lines not
    // read keep what they held. A damaged line takes its default and the
    // reading goes on past it; true when there was one: the file wants
    // repairing.
    template <typename Values>
    static bool ReadWhileGood(SettingsFileReader& reader, Values& values,
                              const Lines<Values>& lines, size_t first = 0) {
        bool damaged = false;
        for (size_t i = first; i < lines.size(); ++i) {
            const auto outcome = lines[i].Read(reader, values);
            if (outcome == SettingLine<Values>::Outcome::Damaged) {
                lines[i].Reset(values);
                damaged = true;
            } else if (outcome != SettingLine<Values>::Outcome::Read) {
                break;
            }
        }
        return damaged;
    }

    // Loads a file whose every line is required: missing and bad lines take
    // their defaults, and a file that needed that (or was missing) is
    // reported once and written again.
    template <typename Values> static void LoadRequired(const QString& name, Values& values) {
        const FileStamp stamp = FileStamp::Of(Path(name));
        SettingsFileReader reader;
        const bool opened = reader.Open(Path(name));
        const Lines<Values>& lines = Values::Lines();
        if (ReadRepairing(reader, values, lines, 0, lines.size()) || !opened) {
            WriteRepaired(name, values);
            return;
        }
        Remember(name, values, stamp);
    }

    // The values as read from the file, which stamp (taken before reading)
    // shows as it was then: the lines later writes compare with.
    template <typename Values>
    static void Remember(const QString& name, const Values& values, const FileStamp& stamp) {
        RememberLines(Path(name), Render(values).Bytes().split('\n'), stamp, false);
    }

    // Writes every line; a failed write is reported and leaves the old file.
    template <typename Values> static bool Write(const QString& name, const Values& values) {
        const QString path = Path(name);
        const QByteArrayList ours = Render(values).Bytes().split('\n');
        QByteArrayList merged = ours;
        QByteArrayList seen, theirs;
        if (ChangedOutside(path, &seen, &theirs)) {
            const Lines<Values>& lines = Values::Lines();
            for (size_t i = 0; i < lines.size(); ++i) {
                const qsizetype at = qsizetype(i);
                if (at >= seen.size() || at >= theirs.size() || ours.value(at) != seen[at])
                    continue;
                // Only a line that reads as a value of its own: a damaged
                // line is never carried over.
                Values scratch = values;
                SettingsFileReader reader(theirs[at] + '\n');
                if (lines[i].Read(reader, scratch) == SettingLine<Values>::Outcome::Read)
                    merged[at] = theirs[at];
            }
        }
        if (!SaveReported(merged.join('\n'), path))
            return false;
        RememberLines(path, ours, FileStamp::Of(path), merged != ours);
        return true;
    }

    // Writes a file a load has repaired, and tells the user once: that it was
    // repaired and written again, or, when it cannot be written, that and
    // why in one "Settings not saved!". The file is then this copy's own.
    template <typename Values>
    static bool WriteRepaired(const QString& name, const Values& values) {
        if (!SaveRepaired(Render(values), name))
            return false;
        Remember(name, values, FileStamp::Of(Path(name)));
        return true;
    }

    // The saved flag that a change of the field at that address of values
    // marks.
    template <typename Values> static SavedFlag FlagOf(const Values& values, const void* field) {
        for (const SettingLine<Values>& line : Values::Lines())
            if (line.Holds(values, field))
                return line.MarkedFlag();
        return SavedFlag::None;
    }

    static QString Path(const QString& name);
    static bool SaveReported(const QByteArray& bytes, const QString& path);
    // "Settings not saved!" when the write fails; a file that failed for the
    // same reason before is not reported again until a save of it succeeds.
    static bool SaveReported(const TextFileWriter& writer, const QString& path);
    static bool SaveRepaired(const TextFileWriter& writer, const QString& name);
    // "Settings file repaired".
    static void ReportRepaired(const QString& name);
    // "Are you sure? Overwrite previous settings?" when ask is set; true for
    // Yes or when not asked.
    static bool ConfirmOverwrite(bool ask);

private:
    template <typename Values> static TextFileWriter Render(const Values& values) {
        TextFileWriter writer;
        for (const SettingLine<Values>& line : Values::Lines())
            line.Write(writer, values);
        return writer;
    }
    // keptOutsideLines: the file written holds lines of another copy, which
    // later writes keep as well.
    static void RememberLines(const QString& path, const QByteArrayList& lines,
                              const FileStamp& stamp, bool keptOutsideLines);
    // Whether the file changed on disk since this copy last read or wrote
    // it, or holds lines of another copy; then *seen holds the lines this
    // copy read or wrote and *theirs the lines there now.
    static bool ChangedOutside(const QString& path, QByteArrayList* seen, QByteArrayList* theirs);
};
