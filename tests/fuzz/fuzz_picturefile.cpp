// A picture file named from outside: the first byte chooses the name it has
// (and so the format tried first), the rest is its bytes. Whatever they are,
// the file is read as bytes and decoded from them: a picture beyond the
// limits is refused from its header and never decoded, a decoded picture
// lies within the limits and is the same on every read, one not decoded is
// told why, and nothing it holds may crash or hang the reader.
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "tests/fuzz/FuzzHome.h"

#include <QGuiApplication>
#include <QImageReader>
#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static int argc = 1;
    static char name[] = "picturefile";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    FuzzHome& home = FuzzHome::Instance();
    const std::array<QString, 6> names = {
        QStringLiteral("Fuzzed.png"), QStringLiteral("Fuzzed.jpg"), QStringLiteral("Fuzzed.bmp"),
        QStringLiteral("Fuzzed.gif"), QStringLiteral("Fuzzed.ico"), QStringLiteral("Fuzzed")};
    const QString path = home.File(names[data[0] % names.size()]);
    const QByteArray bytes = FuzzHome::Bytes(data + 1, size - 1);
    FuzzHome::Write(path, bytes);

    PictureFile file(path);
    FuzzHome::Require(file.IsRead(), "a regular file within the bound is read");
    const QSize gif = PictureLimits::GifDeclaredSize(bytes);
    const bool exceeds = PictureFile(path).Exceeds();
    const QImage picture = file.Read();
    if (gif.isValid() && !PictureLimits::Within(gif))
        FuzzHome::Require(exceeds && picture.isNull(), "a GIF beyond the limits is refused");
    if (exceeds)
        FuzzHome::Require(picture.isNull(), "a picture beyond the limits is not decoded");
    if (!picture.isNull()) {
        FuzzHome::Require(PictureLimits::Within(picture.size()),
                          "a decoded picture lies within the limits");
        // What the decoder did not write is black, not what the memory held.
        FuzzHome::Require(PictureFile::Load(path) == picture,
                          "a picture decodes the same on every read");
    } else {
        FuzzHome::Require(!file.ErrorString().isEmpty(), "a picture not decoded is told why");
    }
    return 0;
}
