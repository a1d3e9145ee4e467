#include "projector/ProjectorWindowLayout.h"

#include "projector/ProjectorLabel.h"
#include "projector/ProjectorScene.h"
#include "settings/ProjectorLook.h"

void ProjectorWindowLayout::ScaleLabels(ProjectorScene& scene, double scale) {
    ProjectorLabel& message = scene.Message();
    message.SetFontSize(message.FontSize() * scale);
    scene.MessageWidth().SetFontSize(message.FontSize());
    message.SetWidth(message.Width() * scale);
    for (ProjectorLabel* label : {&scene.Title(), &scene.Author(), &scene.Copyright()})
        label->SetFontSize(label->FontSize() * scale);
}

void ProjectorWindowLayout::PlaceLabels(ProjectorScene& scene, qint16 frame, int monitorHeight) {
    ProjectorLabel& title = scene.Title();
    ProjectorLabel& copyright = scene.Copyright();
    scene.Message().SetTop(frame);
    title.SetTop(frame);
    scene.Author().SetTop(title.Top() + title.Height());
    copyright.SetTop(monitorHeight - copyright.Height() - frame);
}

QFont ProjectorWindowLayout::WindowFont(const ProjectorLook& look) {
    QFont font(QStringLiteral("Courier New"));
    if (!look.DefaultFontName.isEmpty())
        font.setFamily(look.DefaultFontName);
    font.setBold(look.DefaultFontBold);
    if (look.PreferredFontSize > 0)
        font.setPointSize(look.PreferredFontSize);
    font.setItalic(look.DefaultFontItalic);
    return font;
}
