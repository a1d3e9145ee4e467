/*
 * Shows one text in a fixed, topmost window until code calls Unload. Unload sets m_unloading,
 * without which closeEvent refuses each close, then hides the window and leaves its deletion to
 * the event loop.
 */
#include "media/frmPrompt.h"

#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "ui_frmPrompt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

frmPrompt::frmPrompt() : m_ui(std::make_unique<Ui::frmPrompt>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrompt"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres a copy of the geometry: a 400 by 100 window on a 1920 by 1080 screen at the
        // origin lands at 760, 490.
        QRect place = geometry();
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
}

frmPrompt::~frmPrompt() = default;

void frmPrompt::SetPrompt(const QString& text) {
    m_ui->lblPrompt->setText(text);
}

QString frmPrompt::Prompt() const {
    return m_ui->lblPrompt->text();
}

void frmPrompt::Unload() {
    m_unloading = true;
    setProperty("Unloading", true);
    hide();
    deleteLater();
}

void frmPrompt::closeEvent(QCloseEvent* event) {
    if (m_unloading)
        event->accept();
    else
        event->ignore();
}
