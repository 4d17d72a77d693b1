#pragma once

#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace pavilo::test {

/// Runs the event loop until the condition holds. The limit only ends a test that has failed.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Delivers the events that are already queued, deferred deletions included.
void processEvents();

} // namespace pavilo::test

#define ASSERT_EVENTUALLY(...)                                                                                         \
    ASSERT_TRUE(::pavilo::test::waitUntil([&] { return static_cast<bool>(__VA_ARGS__); })) << "never: " #__VA_ARGS__
#define EXPECT_EVENTUALLY(...)                                                                                         \
    EXPECT_TRUE(::pavilo::test::waitUntil([&] { return static_cast<bool>(__VA_ARGS__); })) << "never: " #__VA_ARGS__
