// The projector setup files through clsOptions::LoadProjector, in each of
// their variants (the first byte chooses the file, the rest is its text).
#include "settings/ProjectorPictureHolder.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"
#include "tests/fuzz/FuzzHome.h"

#include <QFileInfo>
#include <array>

namespace {

// The picture and the font are the projector window's to load; what the
// loader does with their answers is under test, not the image decoders. A
// picture is found when its file exists (nothing is read from it, so a file
// naming a device cannot hold the run up); a font is usable when named.
class FileCheckingPictureHolder : public ProjectorPictureHolder {
public:
    bool LoadPicture(const QString& path) override { return QFileInfo(path).isFile(); }
    void ClearPicture() override {}
    bool TestFontValidity(const QString& fontName) override { return !fontName.isEmpty(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::Instance();
    const std::array<QString, 3> names = {
        QStringLiteral("Proopts.dat"), QStringLiteral("Curproj.dat"), QStringLiteral("Fuzzed.prj")};
    const QString path = home.File(names[data[0] % names.size()]);
    FuzzHome::Write(path, FuzzHome::Bytes(data + 1, size - 1));
    FileCheckingPictureHolder pictures;
    home.Prompter().Clear();

    clsOptions first;
    first.SetProjectorPictureHolder(&pictures);
    if (first.LoadProjector(path, true) != ProjectorSetupLoad::Loaded)
        return 0;
    FuzzHome::Require(first.SaveProjector(path, false), "a loaded setup saves");

    home.Prompter().Clear();
    clsOptions second;
    second.SetProjectorPictureHolder(&pictures);
    FuzzHome::Require(second.LoadProjector(path, true) == ProjectorSetupLoad::Loaded,
                      "a saved setup loads");
    FuzzHome::Require(home.Prompter().Titles().isEmpty(), "a saved setup loads without a message");
    FuzzHome::Require(second.AdjustedFontSizeToScreenRes == first.AdjustedFontSizeToScreenRes,
                      "the automatic size stays automatic");
    FuzzHome::Require(second.SaveProjector(path, false), "a loaded setup saves again");
    // A text from a foreign file may lose its leading blanks or enclosing
    // quotes in its first save (as the files have always been read); from
    // then on it stays.
    const QByteArray resaved = FuzzHome::Read(path);
    clsOptions third;
    third.SetProjectorPictureHolder(&pictures);
    FuzzHome::Require(third.LoadProjector(path, true) == ProjectorSetupLoad::Loaded &&
                          third.SaveProjector(path, false),
                      "a saved setup loads and saves");
    FuzzHome::Require(FuzzHome::Read(path) == resaved, "a saved setup saves the same again");
    return 0;
}
