// The file dialog's preview of whatever file the operator selects: the first
// byte chooses the kind of name the file has (a setup file, a picture of one
// of three types, or the default profile read under a sound setup file), the
// rest is its bytes. The preview shows nothing, or a picture fitted onto the
// monitor's screen with its size text; a setup file always gives its sample
// screen; nothing it reads may crash or hang it.
#include "projector/PictureCache.h"
#include "projector/PreviewFile.h"
#include "projector/ProjectorSettingsLink.h"
#include "settings/clsOptions.h"
#include "tests/fuzz/FuzzHome.h"

#include <QApplication>
#include <QFile>
#include <array>

namespace {

struct Preview {
    int argc = 1;
    char name[8] = "preview";
    char* argv[2] = {name, nullptr};
    // The sample is drawn with fonts, which need the application.
    QApplication app{argc, argv};
    clsOptions options;
    std::unique_ptr<clsProjector> engine = ProjectorSettingsLink::Engine(options);
    clsProjector& projector = *engine;
    PreviewFile preview{options, projector};
    QString sound;

    Preview() {
        FuzzHome& home = FuzzHome::Instance();
        sound = home.File(QStringLiteral("Sound.prj"));
        FuzzHome::Require(options.SaveProjector(sound, false), "the sound setup file is written");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::Instance();
    static Preview* stage = new Preview;
    const std::array<QString, 5> names = {
        QStringLiteral("Fuzzed.prj"), QStringLiteral("Fuzzed.png"), QStringLiteral("Fuzzed.jpg"),
        QStringLiteral("Fuzzed.bmp"), QStringLiteral("Proopts.dat")};
    const QString written = home.File(names[data[0] % names.size()]);
    const QString defaultProfile = home.File(QStringLiteral("Proopts.dat"));
    if (written != defaultProfile)
        QFile::remove(defaultProfile);
    FuzzHome::Write(written, FuzzHome::Bytes(data + 1, size - 1));
    const QString selected = written == defaultProfile ? stage->sound : written;
    PictureCache::Shared().Clear();
    home.Prompter().Clear();

    const PreviewFile::Result result = stage->preview.Preview(selected);
    if (PreviewFile::IsSetupFile(selected)) {
        FuzzHome::Require(result.Shown, "a setup file gives its sample screen");
        FuzzHome::Require(result.SizeText == QStringLiteral("130x94 Pixels"),
                          "the sample screen's size");
        FuzzHome::Require(home.Prompter().Titles().size() <= 2,
                          "at most one message for each file read");
    }
    if (result.Shown) {
        FuzzHome::Require(PreviewFile::Screen.contains(result.PictureRect),
                          "the picture lies on the monitor's screen");
        FuzzHome::Require(result.Picture.size() == result.PictureRect.size(),
                          "the picture has its fitted size");
        FuzzHome::Require(result.SizeText.endsWith(QStringLiteral(" Pixels")), "a size text");
    } else {
        FuzzHome::Require(result.SizeText.isEmpty(), "no size text without a picture");
    }
    return 0;
}
