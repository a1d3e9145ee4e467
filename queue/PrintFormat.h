#pragma once

#include <QList>
#include <QString>

class SongRecord;

// A song's print format: which parts a formatted printout or copy shows, in
// which order, each with its label line and its text switched on or off. It
// is kept in the song's "Format" field (song field 38) as three lines a
// component, each ended by CR LF: the part label, then "True" or "False" for
// the label, then for the text. An empty list is kept as a single blank.
class PrintFormat {
public:
    struct Component {
        QString label;
        bool labelOn = true;
        bool fullText = true;
        bool operator==(const Component&) const = default;
    };
    using Components = QList<Component>;

    // Whether the field holds a saved format: two characters at least, so a
    // missing, empty or single-blank field holds none.
    static bool HasSaved(const QString& stored);
    // The components of a saved format, read as the format list reads them:
    // the lines are the pieces between CRs (the LF after each dropped), the
    // rows (lines - 1) x 4 / 3 rounded to the nearest, a component for every
    // four rows begun; a line missing at the end reads as empty, and only
    // exactly "True" switches a flag on.
    static Components Read(const QString& stored);
    // The field's text for the components; " " for none.
    static QString Write(const Components& components);
    // Every verse that holds text, then every chorus, then every bridge,
    // each with its label and its text on.
    static Components Default(const SongRecord& song);
    // The song field of a part label ("Verse 1" to "Verse 12", "Chorus 1" to
    // "Chorus 5", "Bridge 1" to "Bridge 5", in any letter case); -1 for any
    // other text.
    static int FieldOfLabel(const QString& label);
    // The part's text in the song; empty for a label that names no part.
    static QString ComponentText(const SongRecord& song, const QString& label);
    // The formatted song text at spacing (1, 2 or 3 line ends after every
    // line): for each component its label line when on, each line of its
    // text without marker lines when on, then spacing line ends more.
    static QString Render(const Components& components, const SongRecord& song, int spacing);
};
