/*
 * Checks the rules that Device applies to any phone, using a fake that supplies the phone's
 * position and records opened addresses: when the screen may follow the phone, and which addresses
 * may leave the app.
 */
#include "support/FakeDevice.h"
#include "support/Wait.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using enum Device::Orientation;

TEST(Device, TheScreenFollowsThePhoneOnlyAsFarAsThePageAllows)
{
    FakeDevice device;
    std::vector<Device::Orientation> turns;
    QObject::connect(&device, &Device::orientationChanged,
                     [&](Device::Orientation turned) { turns.push_back(turned); });

    device.setDeviceOrientation(RotatedLeft);
    device.setAutoOrients(true);
    // Turning needs both permissions. Once the second is given, the screen catches up with the
    // position the phone already has.
    EXPECT_EQ(device.orientation(), Default);
    device.setAspectRatio(Device::AspectRatio::Any);

    // Switching this off freezes the screen where it is instead of turning it back.
    device.setAutoOrients(false);
    device.setDeviceOrientation(UpsideDown);
    EXPECT_EQ(device.orientation(), RotatedLeft);

    device.lockPortrait();
    // A landscape page turns the screen even with auto orientation off and the phone upside down.
    device.setAspectRatio(Device::AspectRatio::Landscape);
    EXPECT_THAT(turns, testing::ElementsAre(RotatedLeft, Default, RotatedRight));
}

TEST(Device, OpensOnlyWebAddresses)
{
    FakeDevice device;
    for (const char* url : {"file:///bin/sh", "javascript:alert(1)", "/etc/passwd", ""})
        EXPECT_FALSE(device.openUrl(QUrl(QString::fromLatin1(url)))) << url;
    // QUrl turns the scheme into lower case, so capitals make no difference.
    EXPECT_TRUE(device.openUrl(QUrl(u"HTTPS://a.example/?x=1"_s)));
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(QUrl(u"https://a.example/?x=1"_s)));
    device.hasBrowser = false;
    EXPECT_FALSE(device.openUrl(QUrl(u"https://a.example/"_s)));
}

} // namespace
} // namespace pavilo::test
