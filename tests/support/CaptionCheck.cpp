/*
 * Measures whether the captions of a window fit their controls, with the fonts and style in use.
 * CutCaptions first brings the window's style and layout up to date, then walks its child widgets
 * and hands each to the check for its kind. Those checks ask the widget or its style for the room
 * a text gets, and add a line made by Describe when it is too small. They share just the list of
 * findings, which stays empty when the captions fit.
 */
#include "tests/support/CaptionCheck.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

QString Describe(const QObject* control, const QString& text, const QSize& needs,
                 const QSize& has) {
    // A control without an object name is reported by its class name, so the line still points
    // somewhere.
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(name, text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

// A label sizes its text itself: on one line its size hint is the room the
// text needs; word-wrapped, the height for its width, and no word may be
// wider than the label.
void CheckLabel(QLabel* label, QStringList* cut) {
    // A label showing a picture has no text to cut.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    QSize needs = label->sizeHint();
    if (label->wordWrap())
        needs = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    // Either direction is enough: a text needing 120x20 in a label of 100x20 is reported for its
    // width.
    if (needs.width() > label->width() || needs.height() > label->height())
        cut->append(Describe(label, label->text(), needs, label->size()));
}

// A button draws its caption inside the contents rectangle its style gives
// it (inside the bevel, or beside the check mark); the caption must fit there.
void CheckButton(QAbstractButton* button, QStyle::SubElement contents, Qt::Alignment alignment,
                 QStringList* cut) {
    if (button->text().isEmpty())
        return;
    // Filled by hand because the button's own initStyleOption is protected. The features below are
    // copied since a style may give a default or flat button a different contents rectangle.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    QStyle* style = button->style();
    const QRect room = style->subElementRect(contents, &option, button);
    // The text rectangle is aligned within the room but may extend beyond it: a centred caption
    // 120 wide in a room of 100 sticks out by 10 on both sides, and contains fails.
    // TextShowMnemonic keeps the "&" of an access key out of the width.
    const QRect text = style->itemTextRect(button->fontMetrics(), room,
                                           alignment | Qt::TextShowMnemonic, true, option.text);
    if (!room.contains(text))
        cut->append(Describe(button, button->text(), text.size(), room.size()));
}

void CheckGroupBox(QGroupBox* box, QStringList* cut) {
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check mark takes room beside the title, so the style must know of it to place the label.
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title is held against the whole box, as it is drawn on the frame and not in the
    // contents.
    if (!box->rect().contains(title))
        cut->append(Describe(box, box->title(), title.size(), box->size()));
}

// The menu bar lays its entries out in its width and moves those that do not
// fit behind an extension button, where they get no room on the bar.
void CheckMenuBar(QMenuBar* bar, QStringList* cut) {
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect room = bar->actionGeometry(action);
        if (room.isEmpty() || !bar->rect().contains(room))
            cut->append(Describe(bar, action->text(), room.size(), bar->size()));
    }
}

// A menu grows to its widest entry, up to the width of the screen.
void CheckMenu(QMenu* menu, QStringList* cut) {
    // The size the menu would open with; it need not have been shown.
    const QSize size = menu->sizeHint();
    const QScreen* screen = menu->screen();
    // Without a screen the menu is compared with its own size, so the width test cannot fail.
    const QSize screenSize = screen ? screen->availableSize() : size;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // Entry rectangles are in the menu's own coordinates, hence a frame starting at 0,0. The
        // width test concerns the menu as a whole, so one that is too wide gets a line for each
        // visible entry.
        const QRect room = menu->actionGeometry(action);
        if (room.isEmpty() || !QRect(QPoint(), size).contains(room) ||
            size.width() > screenSize.width())
            cut->append(Describe(menu, action->text(), size, screenSize));
    }
}

} // namespace

QStringList CutCaptions(QWidget* window) {
    QStringList cut;
    // QFontInfo names the family actually found, while QFont would just repeat the one asked for.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (arial != QLatin1String("Arial") && arial != QLatin1String("Liberation Sans"))
        cut << QStringLiteral("Arial is drawn as \"%1\" here (fonts-liberation missing?)")
                   .arg(arial);
    // Polishing applies style and fonts, and activating the layout then sets the sizes. Both must
    // come before measuring, since a window not yet shown may still have its children at
    // provisional sizes.
    window->ensurePolished();
    if (window->layout())
        window->layout()->activate();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Has to come before the window test below: a menu is a window of its own and would be
        // skipped there.
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            CheckMenu(menu, &cut);
            continue;
        }
        // Leaves out the contents of child dialogs, which are windows with layouts of their own.
        if (w->window() != window)
            continue;
        // These classes do not derive from one another, so a widget gets one check at most. Other
        // kinds, tool buttons for instance, pass unmeasured.
        if (auto* label = qobject_cast<QLabel*>(w))
            CheckLabel(label, &cut);
        else if (auto* push = qobject_cast<QPushButton*>(w))
            CheckButton(push, QStyle::SE_PushButtonContents, Qt::AlignCenter, &cut);
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            CheckButton(check, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter, &cut);
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            CheckButton(radio, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter,
                        &cut);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            CheckGroupBox(box, &cut);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            CheckMenuBar(bar, &cut);
    }
    return cut;
}
