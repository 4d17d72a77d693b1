#pragma once

#include <QString>

#include <array>

namespace pavilo {

enum class NativeDeviceProperty {
    OS_NAME,
    OS_VERSION,
    OS_BUILD,
    OS_SDK_VERSION,
    OS_SDK_DESCRIPTION,
    PRODUCT_MODEL,
    PRODUCT_BRAND,
    PRODUCT_NAME,
    PRODUCT_VERSION,
    PRODUCT_BOARD,
    PRODUCT_CPU,
    PRODUCT_MANUFACTURER,
    OPENGLES_VERSION,
    LCD_DENSITY,
    DALVIK_HEAPSIZE,
};

/// What the system's build-properties file says about the phone.
class NativeDeviceInfo {
public:
    static NativeDeviceInfo parse(const QString& buildProperties);

    /// Empty if the file gives none.
    QString value(NativeDeviceProperty property) const { return m_values[static_cast<size_t>(property)]; }

private:
    std::array<QString, static_cast<size_t>(NativeDeviceProperty::DALVIK_HEAPSIZE) + 1> m_values;
};

} // namespace pavilo
