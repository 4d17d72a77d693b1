#pragma once

#include <QStringList>

namespace pavilo::test {

class TestClient;

/// Returns when the client has had the answers to its requests, and to those that they led to. It does not wait for
/// the HTTP servers at the addresses in \a frozen, nor for the media server.
void awaitAnswers(TestClient& client, const QStringList& frozen = {});

} // namespace pavilo::test
