#include "core/StartCommandLine.h"

namespace {
QString& Line() {
    static QString line;
    return line;
}
} // namespace

void SetStartCommandLine(const QString& line) {
    Line() = line;
}

const QString& StartCommandLine() {
    return Line();
}
