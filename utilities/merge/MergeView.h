#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What the merge window shows, as its controller drives it.
class MergeView {
public:
    virtual ~MergeView() = default;
    // Fills both lists (source entries unticked), moving the progress bar
    // at every tenth entry.
    virtual void ShowLists(const QStringList& source, const QStringList& destination) = 0;
    // The two file names over the lists, each fitted to its list.
    virtual void ShowFileNames(const QString& source, const QString& destination) = 0;
    // The progress label's text and the bar's maximum (the bar shows from
    // value 0); an empty text and a maximum below 0 hide both.
    virtual void ShowProgress(const QString& text, int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual QVector<bool> SourceTicks() const = 0;
    virtual bool UsageTicked() const = 0;
    virtual void ShowSong(const QString& text) = 0;
};
