#include "projector/ProjectorClearing.h"

#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/ImageSurface.h"
#include "projector/MiniViewSketch.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ScreenBackdrop.h"
#include "projector/TransitionString.h"
#include "projector/VerseLookSource.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"

#include <QPainter>

namespace {
const QString FlyOut = QStringLiteral("FlyOut");

void PaintStretched(QImage& target, const QImage& picture) {
    if (target.isNull() || picture.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, target.width(), target.height()), picture);
}

void SetWindowBackColor(frmProjector& window, const QColor& color) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, color);
    window.setPalette(palette);
}
} // namespace

void ProjectorClearing::SizeBufferToWindow() {
    frmProjector& window = m_engine.Window();
    if (window.picTrans.Width() != window.ScaleWidth() ||
        window.picTrans.Height() != window.ScaleHeight())
        window.picTrans.Resize(window.ScaleWidth(), window.ScaleHeight());
}

void ProjectorClearing::Clear(bool SkipTransition) {
    m_engine.SetCleared(true);
    ProjectorConsole& console = m_engine.Console();
    if (PreviewBox* mini = console.MiniView()) {
        // Black whatever the box's back colour is; the back colour stays.
        mini->Image().fill(Qt::black);
        console.MiniViewChanged();
    }

    frmProjector& window = m_engine.Window();
    if (SkipTransition) {
        window.Surface().fill(Qt::black);
        window.update();
    } else {
        const QString clearAll = m_settings.Misc.TransitionClearAll;
        const QString entrance = EntryTransition(clearAll);
        if (TransitionType(entrance) == FlyOut && m_engine.TransitionsRunStepwise()) {
            window.CoverWithItsPicture();
            window.Surface().fill(Qt::black);
            window.update();
            m_engine.DoEntranceTransition(entrance, true, QString());
        } else {
            SizeBufferToWindow();
            window.picTrans.Image().fill(Qt::black);
            m_engine.DoEntranceTransition(entrance, false, ExitTransition(clearAll));
        }
    }

    m_engine.SetShowingCross(clsProjector::FlagFalse);
    m_engine.SetShowingSlide(clsProjector::FlagFalse);
    m_engine.SetShowingImage(clsProjector::FlagFalse);
    m_engine.m_wordsCleared = false;
    m_engine.SetShowingBibleVerse(clsProjector::FlagFalse);
    console.SetPictureBoxDirty(false);
}

void ProjectorClearing::ClearWords() {
    ProjectorConsole& console = m_engine.Console();
    frmProjector& window = m_engine.Window();
    const QString clearWords = m_settings.Misc.TransitionClearWords;
    const QString entrance = EntryTransition(clearWords);
    const bool flyOut = TransitionType(entrance) == FlyOut;
    const bool onWindow = flyOut && m_engine.TransitionsRunStepwise();
    if (onWindow)
        window.CoverWithItsPicture();
    else
        SizeBufferToWindow();
    QImage& target = onWindow ? window.Surface() : window.picTrans.Image();

    // The song look, or the verse look while a passage shows; the frame is
    // the song look's in both.
    const ProjectorLook song = m_settings.Look;
    const bool verses = m_engine.ShowingBibleVerse() != clsProjector::FlagFalse;
    ScreenBackdrop backdrop = ScreenBackdrop::OfLook(song);
    qint32 backColor = song.DefaultBackColor;
    if (verses) {
        const VerseLook verse = m_engine.VerseLookInForce();
        backdrop = verse;
        backColor = verse.BackgroundColor;
    }

    PreviewBox* mini = console.MiniView();
    if (backdrop.ShowsBackgroundPicture() && !window.Picture1.IsEmpty()) {
        if (mini)
            mini->PaintPicture(window.Picture1.Image(), 0, 0, mini->Width(), mini->Height());
        PaintStretched(target, window.Picture1.Image());
    } else if (backdrop.GradientType == QStringLiteral("None")) {
        if (verses) {
            // The colours the boxes already have.
            if (mini)
                mini->Cls();
            target.fill(onWindow ? window.palette().color(QPalette::Window)
                                 : window.picTrans.BackColor());
        } else {
            const QColor color = ColorFromNumber(backColor);
            if (mini)
                mini->SetBackColor(color);
            if (onWindow)
                SetWindowBackColor(window, color);
            else
                window.picTrans.SetBackColor(color);
            target.fill(color);
            window.NewBackColor = backColor;
        }
    } else {
        if (mini)
            m_engine.PictureBoxGradient(mini->Image(), backdrop.GradientType,
                                        backdrop.GradientColor, backColor);
        if (onWindow)
            m_engine.ProjectorGradient(backdrop.GradientType, backdrop.GradientColor);
        else
            m_engine.PictureBoxGradient(target, backdrop.GradientType, backdrop.GradientColor,
                                        backColor);
    }

    if (song.UseFrame) {
        if (mini)
            MiniViewSketch::DrawFrame(*mini, song.FrameColor, 3);
        ImageSurface surface(target);
        m_engine.DrawFrame(song.FrameColor, m_engine.FrameWidth(), surface);
    }
    if (mini)
        console.MiniViewChanged();

    m_engine.DoEntranceTransition(entrance, flyOut, ExitTransition(clearWords));

    m_engine.SetCleared(true);
    m_engine.m_wordsCleared = true;
    m_engine.SetShowingImage(clsProjector::FlagFalse);
    m_engine.SetShowingSlide(clsProjector::FlagFalse);
    m_engine.SetShowingCross(clsProjector::FlagFalse);
    console.SetPictureBoxDirty(false);
}

void ProjectorClearing::Unfreeze() {
    m_engine.m_frozen = false;
    ProjectorConsole& console = m_engine.Console();
    if (!m_engine.Cleared() && m_engine.ShowingCross() == clsProjector::FlagFalse &&
        m_engine.ShowingImage() == clsProjector::FlagFalse &&
        m_engine.ShowingSlide() == clsProjector::FlagFalse)
        m_engine.DisplayPiece(m_engine.ShowingSongInfo(), false);
    if (m_engine.ShowingCross() != clsProjector::FlagFalse)
        console.mnuShowCross_Click();
    if (m_engine.ShowingSlide() != clsProjector::FlagFalse) {
        frmProjector& window = m_engine.Window();
        if (window.picTemp.IsEmpty())
            return;
        if (PreviewBox* mini = console.MiniView()) {
            mini->PaintPicture(window.picTemp.Image(), 0, 0, mini->Width(), mini->Height());
            console.MiniViewChanged();
        }
        PaintStretched(window.Surface(), window.picTemp.Image());
        window.update();
    }
    if (m_engine.ShowingImage() != clsProjector::FlagFalse) {
        frmProjector& window = m_engine.Window();
        SetWindowBackColor(window, Qt::black);
        window.Surface().fill(Qt::black);
        window.NewBackColor = 0;
        PaintPictureOnObject(console.ShowingImageFileName(), window, true,
                             ColorFromNumber(m_settings.Misc.ShowImageBackgroundColor));
    }
}

void ProjectorClearing::FlashFreeze() {
    // Keys and clicks wait while the projector takes its picture, so the
    // operator cannot move on half way through.
    Pacer& pacer = Services::pacer();
    m_engine.Window().show();
    m_engine.SetPointer();
    pacer.DoEvents(true);
    if (m_engine.m_serialControl)
        m_engine.m_serialControl->PressUnfreeze();
    pacer.DoEvents(true);
    pacer.Sleep(100, true);
    if (m_engine.m_serialControl)
        m_engine.m_serialControl->PressFreeze();
    pacer.DoEvents(true);
    pacer.Sleep(75, true);
    m_engine.Window().hide();
}
