/*
 * Opens a database through the opener set last, or through GuardedJetSource when there is none.
 */
#include "platform/JetSource.h"

#include "platform/GuardedJetSource.h"

namespace {
JetSource::Opener& InstalledOpener() {
    static JetSource::Opener opener;
    return opener;
}
} // namespace

std::unique_ptr<JetSource> JetSource::Open(const QString& path) {
    if (InstalledOpener())
        return InstalledOpener()(path);
    return GuardedJetSource::OpenFile(path);
}

// Replaces the opener for all later Open calls.
void JetSource::SetOpener(Opener opener) {
    InstalledOpener() = std::move(opener);
}
