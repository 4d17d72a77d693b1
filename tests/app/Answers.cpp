#include "Answers.h"

#include "services/APIService.h"
#include "support/TestClient.h"

#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace pavilo::test {

void awaitAnswers(TestClient& client, const QStringList& frozen)
{
    const auto isAwaited = [&](const QNetworkReply* reply) {
        return std::ranges::none_of(
            frozen, [&](const QString& address) { return QUrl(address).port() == reply->url().port(); });
    };
    const auto isQuiet = [&] {
        return std::ranges::none_of(client.services().api.http().findChildren<QNetworkReply*>(), isAwaited);
    };

    // The RTMP servers share our thread, so each turn of the event loop carries their exchanges one step on.
    constexpr int longestExchange = 20;
    for (int quietTurns = 0; quietTurns < longestExchange; ++quietTurns) {
        processEvents();
        if (!isQuiet()) {
            client.await(isQuiet, u"the answers"_s);
            quietTurns = 0;
        }
    }
}

} // namespace pavilo::test
