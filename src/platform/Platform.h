#pragma once

namespace pavilo {

class AppManager;
class Attribution;
class Clock;
class Device;
class KeyStorage;
class Push;

/// Everything that a phone supplies to one client.
struct Platform {
    Clock& clock;
    Device& device;
    KeyStorage& keyStorage;
    Push& push;
    Attribution& attribution;
    AppManager& appManager;
};

} // namespace pavilo
