/*
 * Picks a fixed set of properties out of the text of a build-properties file. Each line is tried
 * against the key patterns, and the position of the first that matches is the slot its value goes
 * to.
 */
#include "platform/NativeDeviceInfo.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

// In the order of NativeDeviceProperty. Each is a pattern, searched anywhere in a line.
constexpr std::array DEVICE_PROPERTIES{
    "net.bt.name"_L1,          "ro.build.version.release"_L1, "ro.build.display.id"_L1, "ro.build.version.sdk"_L1,
    "ro.build.description"_L1, "ro.product.model"_L1,         "ro.product.brand"_L1,    "ro.product.name"_L1,
    "ro.product.version"_L1,   "ro.product.board"_L1,         "ro.product.cpu.abi"_L1,  "ro.product.manufacturer"_L1,
    "ro.opengles.version"_L1,  "ro.sf.lcd_density"_L1,        "dalvik.vm.heapsize"_L1,
};

} // namespace

NativeDeviceInfo NativeDeviceInfo::parse(const QString& buildProperties)
{
    // Stops the build if the key table and the value slots differ in number; their order is not
    // checked.
    static_assert(DEVICE_PROPERTIES.size() == std::tuple_size_v<decltype(m_values)>);
    const QList<QRegularExpression> keys = [] {
        QList<QRegularExpression> patterns;
        for (const QLatin1StringView key : DEVICE_PROPERTIES)
            patterns.emplace_back(key);
        return patterns;
    }();

    NativeDeviceInfo info;
    for (const QString& line : buildProperties.split(QRegularExpression(u"\r?\n"_s))) {
        // A "#" anywhere drops the whole line, even behind a value.
        if (line.contains(u'#'))
            continue;
        const auto key = std::ranges::find_if(keys, [&](const auto& pattern) { return line.contains(pattern); });
        // For "ro.product.model=X1" the key has index 5, so slot 5 becomes "X1". A later line for
        // the same key replaces the earlier value.
        if (key != keys.end())
            info.m_values[key - keys.begin()] = line.section(u'=', 1, 1);
    }
    return info;
}

} // namespace pavilo
