#include "editor/frmAddEdit.h"

#include "core/FormScaling.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/clsCategories.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

QPlainTextEdit* MakeSpellBox(QPlainTextEdit* box) {
    box->setProperty("Kind", QStringLiteral("SpellText"));
    box->setProperty("Style", 0); // multi-line
    box->setProperty("AutoSpellCheck", true);
    return box;
}

} // namespace

frmAddEdit::frmAddEdit()
    : OperatorShell(QStringLiteral("frmAddEdit"), QStringLiteral("Canticorama  Add/Edit songs"),
                    QStringLiteral("song editor"), QSize(632, 440)) {
    txtStanzas = MakeSpellBox(
        MakeControl<QPlainTextEdit>(centralWidget(), "txtStanzas", QRect(16, 90, 290, 100)));
    txtRefrains = MakeSpellBox(
        MakeControl<QPlainTextEdit>(centralWidget(), "txtRefrains", QRect(320, 90, 290, 100)));
    txtBridges = MakeSpellBox(
        MakeControl<QPlainTextEdit>(centralWidget(), "txtBridges", QRect(16, 200, 290, 100)));
    txtViewEntire =
        MakeControl<QPlainTextEdit>(centralWidget(), "txtViewEntire", QRect(320, 200, 290, 100));
    txtViewEntire->setReadOnly(true);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddMenuEntry(file, "mnuDone", QStringLiteral("&Done")), &QAction::triggered, this,
            &QWidget::close);

    mnuDefine = menuBar()->addMenu(QStringLiteral("&Define"));
    mnuDefine->setObjectName(QStringLiteral("mnuDefine"));
    for (int k = 1; k <= 12; ++k) {
        QMenu* select = mnuDefine->addMenu(QString());
        select->setObjectName(QStringLiteral("mnuDefine%1Select").arg(k));
        QAction* main = select->addAction(QString());
        main->setObjectName(QStringLiteral("mnuDefine%1Main").arg(k));
        select->addSeparator();
        for (int i = 1; i <= 5; ++i) {
            QAction* sub = select->addAction(QString());
            sub->setObjectName(QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i));
            sub->setEnabled(false);
        }
        DefineMenus.append(select);
    }

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuSpellCheck =
        AddMenuEntry(options, "mnuSpellCheck", QStringLiteral("Enable &auto spell check"), true);
    mnuSpellCheck->setChecked(true);
    mnuAutoDeleteBlankLines = AddMenuEntry(options, "mnuAutoDeleteBlankLines",
                                           QStringLiteral("Auto &delete blank lines"), true);
    QMenu* width = options->addMenu(QStringLiteral("&Projector width"));
    width->setObjectName(QStringLiteral("mnuProjectorWidth"));
    mnuProj640X480 = AddMenuEntry(width, "mnuProj640X480", QStringLiteral("640 X 480"), true);
    mnuProj800X600 = AddMenuEntry(width, "mnuProj800X600", QStringLiteral("800 X 600"), true);
    mnuProj1024X768 = AddMenuEntry(width, "mnuProj1024X768", QStringLiteral("1024 X 768"), true);
    mnuProj1280X960 = AddMenuEntry(width, "mnuProj1280X960", QStringLiteral("1280 X 960"), true);
    mnuProj1600X1200 = AddMenuEntry(width, "mnuProj1600X1200", QStringLiteral("1600 X 1200"), true);

    m_categoriesListener = clsCategories::Instance().AddListener(
        [this](const clsCategories& categories) { return ShowCategories(categories); });
    FinishLoad();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &Layout : nullptr); });
    FollowSettings(this, SettingsGroup::Misc, [this](bool) { ApplyMisc(); });
}

frmAddEdit::~frmAddEdit() {
    clsCategories::Instance().RemoveListener(m_categoriesListener);
}

bool frmAddEdit::ShowCategories(const clsCategories& categories) {
    // Each category takes six texts: its name, then its five sub-categories.
    clsCategories texts = categories;
    const auto text = [&texts](int index) {
        texts.SetCategoryIndex(index);
        return texts.Category();
    };
    for (int k = 1; k <= 12; ++k) {
        QMenu* select = DefineMenus[k - 1];
        const QString name = text(6 * (k - 1));
        select->setTitle(name);
        if (auto* main = select->findChild<QAction*>(QStringLiteral("mnuDefine%1Main").arg(k)))
            main->setText(name + QStringLiteral(" :"));
        for (int i = 1; i <= 5; ++i) {
            const QString entry = QStringLiteral("mnuDefine%1(%2)").arg(k).arg(i);
            if (auto* sub = select->findChild<QAction*>(entry)) {
                sub->setText(text(6 * (k - 1) + i));
                sub->setEnabled(true);
            }
        }
    }
    return true;
}

void frmAddEdit::ApplyGeneral(ControlLayout* fontSizes) {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this, fontSizes);
    // The part boxes grow with the window.
    const double size = WindowGrowth(this) * options.General.TextBoxFontSize;
    for (QPlainTextEdit* box : {txtBridges, txtRefrains, txtStanzas, txtViewEntire})
        SetTextBoxFont(box, options.General, size);
}

void frmAddEdit::ApplyMisc() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    mnuAutoDeleteBlankLines->setChecked(misc.AutoDeleteBlankLines);
    static const QList<int> widths = {640, 800, 1024, 1280, 1600};
    TickOne({mnuProj640X480, mnuProj800X600, mnuProj1024X768, mnuProj1280X960, mnuProj1600X1200},
            int(widths.indexOf(misc.ProjectorWidth)));
    mnuSpellCheck->setChecked(misc.EnableAutoSpellCheck);
    for (QPlainTextEdit* box : {txtStanzas, txtRefrains, txtBridges})
        box->setProperty("AutoSpellCheck", misc.EnableAutoSpellCheck);
}
