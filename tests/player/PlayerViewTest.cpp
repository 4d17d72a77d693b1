#include "media/Picture.h"
#include "media/Probes.h"
#include "media/Tools.h"
#include "player/PlayerRig.h"
#include "player/SoftwareVideoOutput.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#include <cstring>

Q_IMPORT_QML_PLUGIN(PaviloPlayerPlugin)

namespace pavilo::test {
namespace {

/// A window that shows a player's picture, at a quarter of its size unless told otherwise.
class Window {
public:
    explicit Window(Player& player, double scale = 0.25)
        : m_player(player)
    {
        QObject::connect(m_view.engine(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            ADD_FAILURE() << warnings.first().toString().toStdString();
        });
        m_view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        m_view.setInitialProperties({{u"player"_s, QVariant::fromValue(&player)}});
        m_view.setSource(QUrl(u"qrc:/qt/qml/Pavilo/Player/PlayerView.qml"_s));
        m_view.contentItem()->setTransformOrigin(QQuickItem::TopLeft);
        rescale(scale);
        m_view.show();
    }

    /// As the client's window does when it is resized.
    void rescale(double scale)
    {
        m_scale = scale;
        m_view.contentItem()->setScale(scale);
        m_view.setMaximumSize((m_player.videoArea().size() * scale).toSize());
        m_view.resize(m_view.maximumSize());
    }

    /// At a point given in fractions of the picture's sides.
    QColor colourAt(double x, double y)
    {
        const QSizeF size = m_player.videoArea().size() * m_scale;
        return picture().pixelColor(int(x * size.width()), int(y * size.height()));
    }

    QImage picture()
    {
        // The window takes a new size only once the display has confirmed it.
        EXPECT_EVENTUALLY(m_view.isExposed() && isDrawn() && m_view.contentItem()->size() == m_view.maximumSize());
        return m_view.grabWindow();
    }

    QQuickView& view() { return m_view; }

private:
    // The software renderer's picture comes from a worker, scaled to the size that it is drawn at.
    bool isDrawn() const
    {
        if (m_view.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            return m_player.video() && m_player.video()->videoFrame().isValid();
        const auto* output = m_view.rootObject()->findChild<SoftwareVideoOutput*>();
        return output->image().size() == (output->size() * m_scale).toSize();
    }

    double m_scale = 0;
    Player& m_player;
    QQuickView m_view;
};

class OnScreen : public PlayerTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "video is drawn only on a display";
        PlayerTest::SetUp();
    }
};

TEST_F(OnScreen, ColourBarsAreTrueForBothKindsOfStream)
{
    const QRgb bars[] = {0xff0000, 0x00ff00, 0x0000ff, 0xc08040};
    const QString source = u"-f lavfi -i color=red:s=1280x720:r=5,format=rgb24,drawbox=320:0:320:720:0x00ff00:fill,"
                           "drawbox=640:0:320:720:blue:fill,drawbox=960:0:320:720:0xc08040:fill,format=rgb24,"_s;
    for (const QString& coding :
         {u"format=yuv420p -c:v flv -q:v 2"_s,
          u"scale=out_color_matrix=bt709,format=yuv420p -colorspace bt709 -c:v libx264 -tune zerolatency"_s}) {
        channel.casterStream = QString::number(qHash(coding));
        const Feed feed(server.url(), channel.casterStream, source + coding + u" -g 3"_s);
        WatchPlayer player(viewerPhone.context);
        Window window(player);
        player.play(channel);
        for (int bar = 0; bar < 4; ++bar)
            EXPECT_THAT(window.colourAt((bar + 0.5) / 4, 0.5), IsNear(bars[bar], 6)) << coding.toStdString();
    }
}

// As the room does when an administrator covers the picture: the stream goes on behind the cover.
TEST_F(OnScreen, ACoveredPictureCostsNoFrames)
{
    channel.casterStream = u"covered"_s;
    const Feed feed(server.url(), channel.casterStream,
                    u"-f lavfi -i color=red:s=320x180:r=10,format=yuv420p -c:v flv -q:v 2 -g 5"_s);
    WatchPlayer player(viewerPhone.context);
    Window window(player);
    player.play(channel);
    window.colourAt(0.5, 0.5);
    int frames = 0;
    QObject::connect(&window.view(), &QQuickWindow::frameSwapped, &player, [&] { ++frames; });
    window.view().rootObject()->setVisible(false);
    ASSERT_EVENTUALLY(frames > 0); // the picture goes
    frames = 0;
    const int hiddenAt = player.position();
    ASSERT_EVENTUALLY(player.position() >= hiddenAt + 2);
    EXPECT_EQ(frames, 0);

    window.view().rootObject()->setVisible(true);
    frames = 0;
    EXPECT_EVENTUALLY(frames >= 3); // one to uncover it, and then the pictures
    EXPECT_THAT(window.colourAt(0.5, 0.5), IsNear(0xff0000, 6));
}

/// A player that shows what it is given, as a stalled stream leaves its last picture.
struct StillPlayer : WatchPlayer {
    using WatchPlayer::WatchPlayer;
    void show(const QVideoFrame& frame) { showFrame(media::Picture::fromVideoFrame(frame)); }
};

// Fine stripes, which show whether a picture was scaled once to the size that it is drawn at.
QVideoFrame stripes()
{
    QVideoFrame frame = media::makePicture({320, 180});
    const media::MappedPicture planes(frame, QVideoFrame::WriteOnly);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            planes.planes[0][y * planes.strides[0] + x] = (x + y) / 3 % 2 ? 235 : 16;
    }
    for (const int plane : {1, 2})
        std::memset(planes.planes[plane], 128, size_t(planes.strides[plane] * frame.height() / 2));
    return frame;
}

// A stalled or paused stream leaves its last picture standing while the window is resized.
TEST_F(OnScreen, AStillPictureFollowsTheWindowsSize)
{
    StillPlayer player(viewerPhone.context);
    QImage fresh;
    {
        Window window(player, 0.5);
        player.show(stripes());
        fresh = window.picture();
    }
    Window window(player);
    player.show(stripes());
    window.picture();
    window.rescale(0.5);
    const QImage resized = window.picture();
    ASSERT_EQ(resized.size(), fresh.size());
    int unlike = 0;
    for (int y = 0; y < resized.height(); ++y) {
        for (int x = 0; x < resized.width(); ++x)
            unlike += !testing::Value(resized.pixelColor(x, y), IsNear(fresh.pixel(x, y), 24));
    }
    EXPECT_LT(unlike, resized.width() * resized.height() / 100);
}

// The test cameras' scenes, by colours that the balloon and the clouds never cover.
constexpr QRgb skies[] = {0x3f90e0, 0x48368c};
constexpr QRgb meadows[] = {0x3a9a5b, 0x27684c};
constexpr QRgb suns[] = {0xffe27a, 0xfff1c9};

bool showsScene(Window& window, int camera, bool mirrored = false)
{
    const auto shows = [&](double x, double y, QRgb colour) {
        return testing::Value(window.colourAt(x, y), IsNear(colour, 20));
    };
    return shows(0.5, 0.01, skies[camera]) && shows(0.05, 0.97, meadows[camera])
           && shows(mirrored ? 0.2 : 0.8, 0.26, suns[camera]);
}

class Upright : public OnScreen, public testing::WithParamInterface<const char*> { };

TEST_P(Upright, ForCasterAndViewerWithEitherCamera)
{
    const QString screenType = QString::fromLatin1(GetParam());
    casterPhone.vars.screen_type = viewerPhone.vars.screen_type = screenType;
    LivePlayer caster(casterPhone.context, casterPhone.capture, presets);
    WatchPlayer viewer(viewerPhone.context);
    QObject::connect(&caster, &Player::started, &viewer, [&] { viewer.play(channel); });
    Window preview(caster);
    Window watched(viewer);
    caster.play(channel);

    for (const int camera : {1, 0}) {
        casterPhone.vars.select_cam = camera;
        caster.changeScreen();
        viewerPhone.vars.camera_type = camera ? u"front"_s : u"back"_s;
        viewer.changeScreen();
        EXPECT_EVENTUALLY(showsScene(preview, camera, camera == 1 && screenType == u"L"));
        EXPECT_EVENTUALLY(showsScene(watched, camera));
    }
}

INSTANTIATE_TEST_SUITE_P(Picture, Upright, testing::Values("L", "P"), [](const auto& info) { return info.param; });

} // namespace
} // namespace pavilo::test
