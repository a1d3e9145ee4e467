#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The play order of the console's current song: the part labels the next
// and previous part commands step through, entry n (from 1) the n-th step.
// It is built from the song's play order field (labels each ended by CR LF)
// or, when the song has none, from the parts the song holds: each verse
// followed by the song's first chorus or bridge, or the verses alone.
class PlayOrder {
public:
    // Entries 0 to 100; entry 0 is never a step.
    static constexpr int Size = 101;
    // A field gives at most this many steps.
    static constexpr int MaxSteps = 99;

    // From the play order field; the default order from the labels of the
    // song's verses and of its choruses and bridges (packed, in the order the
    // part boxes show them) when the field is empty. The labels are taken as
    // they stand, whether the song has such a part or not. A last label
    // without its CR LF is no step; beyond 99 labels the rest are dropped.
    void Build(const QString& field, const QStringList& verseLabels,
               const QStringList& refrainLabels);
    void Clear();

    int Count() const { return m_count; }
    // The label of entry index; "" for an entry that holds none and for an
    // index outside 0 to 100.
    QString Label(int index) const;

private:
    std::array<QString, Size> m_labels;
    int m_count = 0;
};
