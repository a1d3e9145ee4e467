#include "editor/frmSelectCategory.h"

#include "core/MakeControl.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/clsCategories.h"

#include <QCloseEvent>

frmSelectCategory::frmSelectCategory(const QStringList& entries, QWidget* owner) : QDialog(owner) {
    setupUi(this);
    SetFixedDialogFrame(this);
    lstCategories->clear();
    OptionSetForm(clsOptions::Instance(), this);
    lstCategories->addItems(entries);
    connect(cmdDone, &QPushButton::clicked, this, &frmSelectCategory::cmdDone_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectCategory::reject);
    connect(lstCategories, &QListWidget::itemDoubleClicked, this,
            &frmSelectCategory::cmdDone_Click);
}

QString& frmSelectCategory::Default() const {
    MiscSettings& misc = clsOptions::Instance().Misc;
    return CategoryType == QLatin1String("Import") ? misc.DefaultImportCategory
                                                   : misc.DefaultCategory;
}

void frmSelectCategory::Init() {
    QStringList entries;
    for (int i = 0; i < lstCategories->count(); ++i)
        entries << lstCategories->item(i)->text();
    const int match = clsCategories::MatchingEntry(entries, Default());
    if (!entries.isEmpty())
        lstCategories->setCurrentRow(match >= 0 ? match : 0);
    lstCategories->setFocus();
}

bool frmSelectCategory::Choose(const QStringList& entries, const QString& categoryType,
                               QWidget* owner) {
    frmSelectCategory window(entries, owner);
    window.CategoryType = categoryType;
    window.Init();
    window.exec();
    return !window.Canceled;
}

void frmSelectCategory::cmdDone_Click() {
    Canceled = false;
    QListWidgetItem* chosen = lstCategories->currentItem();
    Default() = chosen ? chosen->text() : QString();
    clsOptions::Instance().SaveMisc();
    accept();
}

void frmSelectCategory::reject() {
    // Esc and the Cancel button.
    Canceled = true;
    QDialog::reject();
}

void frmSelectCategory::closeEvent(QCloseEvent* event) {
    // The close box counts as Done.
    event->ignore();
    cmdDone_Click();
}
