#pragma once

#include "ui_frmSelectCategory.h"

#include <QDialog>
#include <QStringList>

// "Select category": chooses the default category of new songs, or with
// CategoryType "Import" that of imported songs, from the song editor's
// category list. Loaded for each use with a copy of that list, shown modal
// over the editor; Done (the button, Enter, a double click or the close box)
// stores the choice and saves it at once, Cancel or Esc stores nothing.
class frmSelectCategory : public QDialog {
    Q_OBJECT
public:
    frmSelectCategory(const QStringList& entries, QWidget* owner);

    // "Normal" (the default) or "Import": which default the window chooses.
    void SetCategoryType(const QString& type) { m_categoryType = type; }
    // Cancel or Esc closed the window: nothing was stored.
    bool Canceled() const { return m_canceled; }
    // Marks the current default of the kind in the list.
    void Init();

    // Loads the window over owner for the kind, marks the default and shows
    // it modal; true when Done stored a choice.
    static bool Choose(const QStringList& entries, const QString& categoryType, QWidget* owner);

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmSelectCategory& Form() const { return ui; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cmdDone_Click();
    QString& Default() const;
    Ui::frmSelectCategory ui;
    QString m_categoryType = QStringLiteral("Normal");
    bool m_canceled = false;
};
