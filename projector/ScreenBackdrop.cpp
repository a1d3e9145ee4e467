/*
 * Copies the background and frame fields of a projector look into a separate value, so later
 * changes to the look do not reach it.
 */
#include "projector/ScreenBackdrop.h"

#include "settings/ProjectorLook.h"

ScreenBackdrop ScreenBackdrop::OfLook(const ProjectorLook& look) {
    ScreenBackdrop b;
    b.UseBackgroundImage = look.UseBackgroundImage;
    b.BackgroundImageFileName = look.ProjectorBackgroundImageFileName;
    b.GradientType = look.ProjectorGradientType;
    b.GradientColor = look.ProjectorGradientColor;
    b.UseFrame = look.UseFrame;
    b.FrameColor = look.FrameColor;
    return b;
}
