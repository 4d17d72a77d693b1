#include "skin/Skin.h"

#include "skin/IconProvider.h"
#include "skin/RoundedPictureProvider.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QResource>

#include <mutex>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

void installFonts()
{
    // Straight from the resource: a font added by name is copied out of it again for every engine made from it.
    for (QDirIterator fonts(u":/fonts"_s); fonts.hasNext();) {
        const QResource font(fonts.next());
        QFontDatabase::addApplicationFontFromData(
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size()))
                : font.uncompressedData());
    }

    // Roboto has no Hangul, and a QML font names only one family.
    QFont::insertSubstitution(u"Roboto"_s, u"NanumBarunGothic"_s);
    QGuiApplication::setFont(QFont(u"Roboto"_s));

    // Subpixel smoothing leaves coloured fringes on text that is scaled or lies over video.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

} // namespace

void installSkin(QQmlEngine& engine)
{
    static std::once_flag fontsInstalled;
    std::call_once(fontsInstalled, installFonts);

    engine.addImportPath(u"qrc:/qt/qml"_s);
    engine.addImageProvider(u"icon"_s, new IconProvider);
    engine.addImageProvider(u"rounded"_s, new RoundedPictureProvider);
}

} // namespace pavilo
