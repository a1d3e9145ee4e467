/*
 * Gathers the inputs of a sketch into a comparable value, first levelling the font properties that
 * the sketch overwrites, so leftovers of an earlier sketch do not make keys differ.
 */
#include "projector/SketchKey.h"

#include "projector/PreviewBox.h"

SketchKey SketchKey::Of(const PreviewBox& box, const ScreenLook& look, const QImage& picture,
                        const QString& screen, const MiniViewSketch::Context& context) {
    SketchKey key;
    key.Role = box.BoxRole();
    key.Size = box.Image().size();
    key.Font = box.Font();
    key.Font.setFamily(QString());
    key.Font.setBold(false);
    key.Font.setItalic(false);
    key.Font.setUnderline(false);
    key.Font.setPointSize(1);
    key.DrawWidth = box.DrawWidth();
    key.Look = look;
    // Without a picture look the key stays 0, so swapping the shared picture changes nothing.
    if (look.UseBackgroundImage)
        key.PictureKey = picture.isNull() ? 0 : picture.cacheKey();
    key.Screen = screen;
    key.Context = context;
    return key;
}
