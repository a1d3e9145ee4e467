#pragma once

#include "core/OperatorShell.h"

#include <QList>

class QAction;
class QMenu;
class QPlainTextEdit;
class clsCategories;

// The song editor window. Until the editor itself is built it carries the
// controls and menu entries that start-up reaches, and shows the settings
// that concern them.
class frmAddEdit : public OperatorShell {
    Q_OBJECT
public:
    frmAddEdit();
    ~frmAddEdit() override;

    // The three part boxes check spelling as you type ("AutoSpellCheck").
    QPlainTextEdit* txtStanzas;
    QPlainTextEdit* txtRefrains;
    QPlainTextEdit* txtBridges;
    QPlainTextEdit* txtViewEntire;

    QMenu* mnuDefine;
    QAction* mnuSpellCheck;
    QAction* mnuAutoDeleteBlankLines;
    QAction* mnuProj640X480;
    QAction* mnuProj800X600;
    QAction* mnuProj1024X768;
    QAction* mnuProj1280X960;
    QAction* mnuProj1600X1200;
    // mnuDefine1Select .. mnuDefine12Select, each with its main entry and five
    // sub-category entries, found by name ("mnuDefine3Main", "mnuDefine3(2)").
    QList<QMenu*> DefineMenus;

private:
    // The visual preferences and the text box font; with fontSizes, the
    // recorded layout takes the text box font size too.
    void ApplyGeneral(ControlLayout* fontSizes);
    // The menu ticks and the spell checking the settings hold.
    void ApplyMisc();
    // Captions the category menus from the loaded categories.
    bool ShowCategories(const clsCategories& categories);
    int m_categoriesListener = 0;
};
