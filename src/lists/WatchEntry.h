#pragma once

#include "lists/WatchPolicy.h"
#include "model/ChannelInfo.h"

#include <QObject>

#include <functional>
#include <memory>

namespace pavilo {

struct Answer;
struct Services;

/// The way from a tapped row to an accepted watch request: the checks, the prompts, the change of server and the
/// refusals. Each list has one, and takes the completed record from there.
class WatchEntry : public QObject {
    Q_OBJECT

public:
    using CarryOver = std::function<void(const ChannelInfo& channel)>;

    WatchEntry(Services& services, WatchSource source);
    ~WatchEntry() override;

    void enter(const ChannelInfo& channel);
    /// The same, after asking the application server for the broadcaster's channel.
    void bookmarkChannelCheck(const QString& casterIdx);
    /// Takes down the prompts that are still unanswered. A request already sent is carried through to its answer,
    /// since the server may have spent hearts on it.
    void abandon();
    /// Opens the room of an accepted answer that arrives after this entry has gone with its page.
    void setCarryOver(CarryOver open) { m_carryOver = std::move(open); }

    bool busy() const { return m_busy; }

signals:
    /// The entry stays as it is while the room opens or switches, until abandon().
    void accepted(const pavilo::ChannelInfo& channel);
    void verificationWanted(const QVariant& pageData);
    void reloadWanted();
    void busyChanged();

private:
    bool passesGuard();
    bool isUnderWay() const;
    void setRequesting(bool requesting);
    void begin(const ChannelInfo& channel);
    void offerWebPlayer();
    void showAdultNotice();
    void checkViewLive();
    bool refusedAsUnverified();
    bool refusedAsFull();
    void askPassword();

    void startWatch(const QString& password);
    void requestStartWatchAPI(const QString& action, const char* field, const QString& value);
    void watchResultHandler(const Answer& answer);
    void banWatchHandler(const QString& message);
    void pay(const QString& coin);
    void goViewLive();

    void end();
    void setBusyIndicatorOver(bool busy);

    Services& m_services;
    const WatchPolicy& m_policy;
    ChannelInfo m_channelTempData;
    /// Owns the prompts and callbacks of one entry, so that none of them can reach the next.
    std::unique_ptr<QObject> m_attempt;
    bool m_enterViewOn = false; ///< An entry is under way, so another tap is refused.
    bool m_requesting = false;  ///< A watch or heart request awaits its answer.
    bool m_busy = false;
    CarryOver m_carryOver;
};

} // namespace pavilo
