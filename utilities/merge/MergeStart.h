#pragma once

#include <QString>

class QWidget;

// The merge program's start up to its window: the two prompts, the source
// and destination chosen in the Open dialog (owned by owner), their
// read-only marks cleared, and the checks that both are song files of one
// version, each refusal with its message. False when the program ends
// there (a cancel, a refusal); true with both paths set otherwise.
class MergeStart {
public:
    static bool Main(QWidget* owner, QString* source, QString* destination);
    // Whether two paths name one file: the same device and inode, so a link
    // or "./" in the path cannot pass for another file. Paths that differ in
    // letter case are other files here.
    static bool SameFile(const QString& a, const QString& b);
};
