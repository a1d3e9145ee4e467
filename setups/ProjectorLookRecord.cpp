#include "setups/ProjectorLookRecord.h"

#include "settings/TextEffectStyle.h"

ProjectorLookRecord::ProjectorLookRecord() {
    for (SetupGroup group : AllSetupGroups)
        Ticks[int(group)].assign(BoxesOf(group).size(), false);
}

void ProjectorLookRecord::ClearGroup(SetupGroup group) {
    auto& ticks = Ticks[int(group)];
    std::fill(ticks.begin(), ticks.end(), false);
}

void ProjectorLookRecord::TickWord(SetupGroup group, const QString& word) {
    ClearGroup(group);
    const int box = BoxOfWord(group, word);
    if (box >= 0)
        SetTick(group, box, true);
}

std::vector<int> ProjectorLookRecord::TickedBoxes(SetupGroup group) const {
    std::vector<int> boxes;
    const auto& ticks = Ticks[int(group)];
    for (int i = 0; i < int(ticks.size()); ++i) {
        if (ticks[i])
            boxes.push_back(i);
    }
    return boxes;
}

QString ProjectorLookRecord::FirstTickedWord(SetupGroup group,
                                             const std::vector<int>& order) const {
    for (int box : order) {
        if (Ticked(group, box))
            return WordOfBox(group, box);
    }
    return QString();
}

QString ProjectorLookRecord::MonitorText() const {
    if (MonitorIndex < 0 || MonitorIndex >= MonitorEntries.size())
        return QString();
    return MonitorEntries[MonitorIndex];
}

namespace {
bool Effective(const QString& word) {
    return word != QLatin1String("None") && word != QLatin1String("False");
}
} // namespace

bool ProjectorLookRecord::ShadeColorLabelEnabled() const {
    QString shadow, outline;
    TextEffectStyle::Split(EditShade, shadow, outline);
    return Effective(shadow);
}

bool ProjectorLookRecord::OutlineColorLabelEnabled() const {
    QString shadow, outline;
    TextEffectStyle::Split(EditShade, shadow, outline);
    return Effective(outline);
}
