/*
 * Checks how an Android phone's build properties are read and how one of them decides whether
 * earlier editions of the app are removed. The first test gives the parser a single text full of
 * awkward lines; the second runs removePrevApp() on a fake phone for several property texts.
 */
#include "platform/PreviousEditions.h"

#include "platform/NativeDeviceInfo.h"
#include "support/FakePlatform.h"
#include "support/Wait.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

TEST(NativeDeviceInfo, ReadsTheBuildProperties)
{
    const auto info = NativeDeviceInfo::parse(u"ro.product.model=old\n"
                                              "ro.product.model=new\r\n"
                                              "# ro.product.brand=commented\n"
                                              "ro.product.board=b # remark\n"
                                              "ro.build.description=a=b\n"
                                              "vendor.ro.product.cpu.abi2=arm\n"
                                              "ro.product.name=net.bt.name\n"
                                              "ro.sf.lcd_density=480\n"
                                              "ro.sf.lcd_density\n"
                                              "dalvik.vm.heapsize=512m"_s);
    using enum NativeDeviceProperty;
    // The later line wins and its carriage return is dropped.
    EXPECT_EQ(info.value(PRODUCT_MODEL), u"new"_s);
    // The value ends at a second equals sign.
    EXPECT_EQ(info.value(OS_SDK_DESCRIPTION), u"a"_s);
    EXPECT_EQ(info.value(PRODUCT_CPU), u"arm"_s);
    // Names are looked for anywhere in a line, even behind the equals sign: the line for
    // ro.product.name counts as net.bt.name and not as the product's name. The vendor prefix above
    // does no harm for the same reason.
    EXPECT_EQ(info.value(OS_NAME), u"net.bt.name"_s);
    EXPECT_EQ(info.value(DALVIK_HEAPSIZE), u"512m"_s);
    // A # anywhere discards the whole line, so the board is missing as well as the brand. The last
    // density line has no value and wipes out the 480 before it.
    for (const auto absent : {PRODUCT_BRAND, PRODUCT_BOARD, PRODUCT_NAME, LCD_DENSITY})
        EXPECT_EQ(info.value(absent), QString());
}

TEST(PreviousEditions, InstalledOnesAreRemovedFromSdk19On)
{
    // A version that is no number, such as "preview", counts as new enough, but an empty one or a
    // missing file does not. The last row has the right version and fails only because the app
    // manager cannot be reached.
    const struct {
        std::optional<QString> properties;
        bool removes;
        bool reachable = true;
    } cases[]{
        {u"ro.build.version.sdk=19"_s, true},
        {u"ro.build.version.sdk=preview"_s, true},
        {u"ro.build.version.sdk=18"_s, false},
        {u"ro.build.version.sdk="_s, false},
        {std::nullopt, false},
        {u"ro.build.version.sdk=19"_s, false, false},
    };
    for (const auto& [properties, removes, reachable] : cases) {
        FakePlatform phone;
        phone.device.properties = properties;
        phone.appManager.reachable = reachable;
        phone.appManager.installed = {u"d"_s, u"other"_s, u"b"_s};
        removePrevApp(phone.device, phone.appManager, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        // Joining the names checks their order too: b and d follow the list that was passed in,
        // not the order of installation. The other app stays, and a and c, which are not
        // installed, are not asked for.
        EXPECT_EQ(phone.appManager.removed.join(u' '), removes ? u"b d"_s : QString())
            << properties.value_or(u"no file"_s).toStdString();
    }
}

} // namespace
} // namespace pavilo::test
