#pragma once

#include "ui_frmSelectCategory.h"

#include <QDialog>
#include <QStringList>

// "Select category": chooses the default category of new songs, or with
// CategoryType "Import" that of imported songs, from the song editor's
// category list. Loaded for each use with a copy of that list, shown modal
// over the editor; Done (the button, Enter, a double click or the close box)
// stores the choice and saves it at once, Cancel or Esc stores nothing.
class frmSelectCategory : public QDialog, public Ui::frmSelectCategory {
    Q_OBJECT
public:
    frmSelectCategory(const QStringList& entries, QWidget* owner);

    QString CategoryType = QStringLiteral("Normal");
    bool Canceled = false;
    // Marks the current default of the kind in the list.
    void Init();

    // Loads the window over owner for the kind, marks the default and shows
    // it modal; true when Done stored a choice.
    static bool Choose(const QStringList& entries, const QString& categoryType, QWidget* owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cmdDone_Click();
    QString& Default() const;
};
