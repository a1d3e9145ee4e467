#include "core/SharedMenuEntries.h"

#include "core/FormRegistry.h"
#include "core/LookPreview.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QAction>
#include <QDialog>
#include <QWidget>

void ToggleOperatorNotes(OperatorNotesLink& notes, const MacroPlayState& playing, QWidget* opener,
                         QAction* entry, WhileMacroPlays macro) {
    if (macro == WhileMacroPlays::Refuse && playing.IsMacroPlaying()) {
        entry->setChecked(notes.IsShown());
        Services::prompter().MsgBox(
            QStringLiteral("Can't view operator notes window while a macro is playing."),
            vbInformation, QStringLiteral("Macro is playing"));
        return;
    }
    if (!notes.Loaded()) {
        entry->setChecked(false);
        return;
    }
    if (notes.IsShown()) {
        entry->setChecked(false);
        notes.Hide();
        return;
    }
    entry->setChecked(true);
    // The notes window edits the song of the window that showed it last.
    notes.SetCallingForm(opener->objectName());
    notes.Show();
    opener->activateWindow();
}

void OpenVisualPrefs(QWidget* opener, LookPreview* calling, PrefsShown shown) {
    QWidget* prefs = LoadForm(QStringLiteral("frmGeneralOptions"));
    if (!prefs)
        return;
    if (auto* host = dynamic_cast<LookPreviewHost*>(prefs))
        host->SetCallingForm(calling);
    if (prefs->parentWidget() != opener)
        prefs->setParent(opener, prefs->windowFlags() | Qt::Window);
    auto* dialog = qobject_cast<QDialog*>(prefs);
    if (dialog && shown == PrefsShown::Modal) {
        dialog->exec();
        return;
    }
    prefs->show();
    prefs->raise();
    prefs->activateWindow();
}
