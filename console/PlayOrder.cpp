#include "console/PlayOrder.h"

#include "core/PathsAndLines.h"

#include <algorithm>

void PlayOrder::Clear() {
    m_labels.fill(QString());
    m_count = 0;
}

void PlayOrder::Build(const QString& field, const QStringList& verseLabels,
                      const QStringList& refrainLabels) {
    Clear();
    if (field.isEmpty()) {
        int n = 0;
        for (const QString& verse : verseLabels) {
            if (n + 1 >= Size)
                break;
            m_labels[++n] = verse;
            if (!refrainLabels.isEmpty() && n + 1 < Size)
                m_labels[++n] = refrainLabels.first();
        }
        m_count = n;
        return;
    }
    // Every label ends with CR LF, so the last line of the field is empty
    // and no step; a last label lacking its line end stays unplayed.
    // One line past the last step tells whether the field has more.
    const QStringList lines = LyricLines(field, MaxSteps + 1);
    const int taken = std::min(int(lines.size()), MaxSteps);
    for (int i = 1; i <= taken; ++i)
        m_labels[i] = lines[i - 1];
    m_count = std::min(int(lines.size()) - 1, MaxSteps);
    // The entry after the last step holds no label, as an empty last line would.
    m_labels[m_count + 1] = QString();
}

QString PlayOrder::Label(int index) const {
    if (index < 0 || index >= Size)
        return {};
    return m_labels[index];
}
