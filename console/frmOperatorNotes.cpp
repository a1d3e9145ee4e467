#include "console/frmOperatorNotes.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/SideLookPreviews.h"
#include "core/WindowPlace.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QString CRLF = QStringLiteral("\r\n");
} // namespace

frmOperatorNotes::frmOperatorNotes() {
    setObjectName(QStringLiteral("frmOperatorNotes"));
    setWindowFlag(Qt::Tool);
    setWindowTitle(QStringLiteral("Notes"));
    resize(320, 240);
    auto* layout = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    lblNotBuilt = new QLabel(this);
    lblNotBuilt->setObjectName(QStringLiteral("lblNotBuilt"));
    lblNotBuilt->setWordWrap(true);
    layout->addWidget(Text1);
    layout->addWidget(lblNotBuilt);
    OperatorNotesLink::Install(this);
    SideLookPreviews::Join(this);
    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplyFont(); });
}

frmOperatorNotes::~frmOperatorNotes() {
    SideLookPreviews::Leave(this);
    OperatorNotesLink::Install(nullptr);
}

QString frmOperatorNotes::CallingForm() const {
    return property("CallingForm").toString();
}

QString frmOperatorNotes::Text() const {
    QString text = Text1->toPlainText();
    return text.replace(QLatin1Char('\n'), CRLF);
}

void frmOperatorNotes::SetText(const QString& text) {
    QString shown = text;
    Text1->setPlainText(shown.replace(CRLF, QStringLiteral("\n")));
}

void frmOperatorNotes::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void frmOperatorNotes::Show() {
    // Only the song editor stores what is typed here, with its song.
    const bool editable = CallingForm().isEmpty() || CallingForm() == QLatin1String("frmAddEdit");
    Text1->setReadOnly(!editable);
    lblNotBuilt->setText(editable ? QString()
                                  : QStringLiteral("Editing notes from this window is not built "
                                                   "yet in this version of Canticorama."));
    MiscSettings& misc = clsOptions::Instance().Misc;
    // A size never saved keeps the window's own.
    if (misc.ONWidth > 0 && misc.ONHEight > 0)
        WindowPlace(misc.ONWindowState, misc.ONWidth, misc.ONHEight, misc.ONLeft, misc.ONTop)
            .Restore(this);
    show();
}

void frmOperatorNotes::Hide() {
    hide();
}

void frmOperatorNotes::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void frmOperatorNotes::ApplyFont() {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this);
    SetTextBoxFont(Text1, options.General, options.General.TextBoxFontSize);
}

void frmOperatorNotes::PreviewLook(const WindowLook& look, LookChoice changed) {
    if (changed == LookChoice::Font) {
        QFont f = Text1->font();
        f.setFamily(QStringLiteral("Courier new"));
        if (!look.FontName.isEmpty())
            f.setFamily(look.FontName);
        f.setBold(look.FontBold);
        f.setItalic(look.FontItalic);
        if (look.FontSize > 1)
            f.setPointSizeF(look.FontSize - 1);
        Text1->setFont(f);
        return;
    }
    if (!isVisible())
        return;
    const bool windows = look.UseWindowsDefaults;
    switch (changed) {
    case LookChoice::WindowBackground:
        SetFormBackColor(this, ColorFromValue(look.WindowBackColor));
        break;
    case LookChoice::TextColor:
        SetControlColor(Text1, QPalette::Text, look.TextColor);
        break;
    case LookChoice::TextBackground:
        SetControlColor(Text1, QPalette::Base, look.TextBackColor);
        break;
    case LookChoice::WindowsDefaults:
        SetFormBackColor(this, ColorFromValue(windows ? SystemWorkspace : look.WindowBackColor));
        SetControlColor(Text1, QPalette::Text, windows ? SystemWindowText : look.TextColor);
        SetControlColor(Text1, QPalette::Base,
                        windows ? SystemWindowBackground : look.TextBackColor);
        break;
    default:
        break;
    }
}
