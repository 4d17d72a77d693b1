#pragma once

namespace pavilo {

namespace media {
class CaptureDevices;
}

class APIManager;
class APIService;
class AppService;
class Application;
class Clock;
class Device;
class GlobalFunctions;
class LocalStore;
class PopupLayer;
class PopupManager;
class SharedObj;
struct Config;
struct GlobalVars;

/// The long-lived objects of one client, as pages and popups receive them. All of them outlive every page and popup.
struct Services {
    const Config& config;
    GlobalVars& vars;
    Clock& clock;
    Device& device;
    media::CaptureDevices& capture;
    LocalStore& store;
    PopupLayer& popupLayer;
    PopupManager& popups;
    SharedObj& sharedObj;
    APIManager& holders;
    APIService& api;
    AppService& appService;
    GlobalFunctions& functions;
    Application& app;
};

} // namespace pavilo
