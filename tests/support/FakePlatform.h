/*
 * Bundles the fakes with a platform made of them, so that a test can steer each one directly.
 */
#pragma once

#include "platform/Platform.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeProviders.h"

namespace pavilo::test {

struct FakePlatform {
    FakeClock clock;
    FakeDevice device;
    FakeKeyStorage keyStorage;
    FakePush push;
    FakeAttribution attribution;
    FakeAppManager appManager;

    // Stays last: members are built in order and destroyed in reverse, so the fakes exist before
    // the platform and outlive it.
    Platform platform{clock, device, keyStorage, push, attribution, appManager};
};

} // namespace pavilo::test
