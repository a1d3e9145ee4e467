/*
 * Lets the user pick one category from a list and keeps the choice as a default in the program's
 * settings. Choose runs it all: it fills the window, sets the category type, preselects the
 * present default and waits. The caller learns only whether the window was canceled; the category
 * itself is read from the settings.
 */
#include "editor/frmSelectCategory.h"

#include "core/MakeControl.h"
#include "core/WholeEntries.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/clsCategories.h"

#include <QCloseEvent>

frmSelectCategory::frmSelectCategory(const QStringList& entries, QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    SetFixedDialogFrame(this);
    ui.lstCategories->clear();
    OptionSetForm(clsOptions::Instance(), this);
    for (const QString& entry : entries)
        WholeEntries::Add(*ui.lstCategories, entry);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmSelectCategory::cmdDone_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmSelectCategory::reject);
    connect(ui.lstCategories, &QListWidget::itemDoubleClicked, this,
            &frmSelectCategory::cmdDone_Click);
}

// Returns the setting itself, not a copy, so cmdDone_Click stores by assigning to it. Any type
// other than "Import" uses the general default.
QString& frmSelectCategory::Default() const {
    MiscSettings& misc = clsOptions::Instance().Misc;
    return m_categoryType == QLatin1String("Import") ? misc.DefaultImportCategory
                                                     : misc.DefaultCategory;
}

// Needs the category type set beforehand, since Default depends on it. A default that matches no
// entry falls back to the first row.
void frmSelectCategory::Init() {
    QStringList entries;
    for (int i = 0; i < ui.lstCategories->count(); ++i)
        entries << WholeEntries::Of(*ui.lstCategories->item(i));
    const int match = clsCategories::MatchingEntry(entries, Default());
    if (!entries.isEmpty())
        ui.lstCategories->setCurrentRow(match >= 0 ? match : 0);
    ui.lstCategories->setFocus();
}

bool frmSelectCategory::Choose(const QStringList& entries, const QString& categoryType,
                               QWidget* owner) {
    frmSelectCategory window(entries, owner);
    window.SetCategoryType(categoryType);
    window.Init();
    window.exec();
    return !window.Canceled();
}

// With an empty list there is no current row, and the default becomes an empty string.
void frmSelectCategory::cmdDone_Click() {
    m_canceled = false;
    QListWidgetItem* chosen = ui.lstCategories->currentItem();
    Default() = chosen ? WholeEntries::Of(*chosen) : QString();
    clsOptions::Instance().SaveMisc();
    accept();
}

void frmSelectCategory::reject() {
    // Esc and the Cancel button.
    m_canceled = true;
    QDialog::reject();
}

void frmSelectCategory::closeEvent(QCloseEvent* event) {
    // The close box counts as Done.
    event->ignore();
    cmdDone_Click();
}
