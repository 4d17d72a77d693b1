#pragma once

#include "lists/WatchPolicy.h"
#include "model/ChannelInfo.h"
#include "model/WatchData.h"

#include <QObject>

#include <functional>
#include <memory>

namespace pavilo {

struct Answer;
struct Services;

/// What an accepted entry hands to its room: the completed record, and the answer that the room reads as
/// `live_watch_data` once it opens.
struct Admission {
    ChannelInfo channel;
    WatchData watch;
};

/// The way from a tapped row to an accepted watch request: the checks, the prompts, the change of server and the
/// refusals. Each list has one, and takes the completed record from there.
class WatchEntry : public QObject {
    Q_OBJECT

public:
    using CarryOver = std::function<void(const Admission& admission)>;

    WatchEntry(Services& services, WatchSource source);
    ~WatchEntry() override;

    void enter(const ChannelInfo& channel);
    /// The same, after asking the application server for the broadcaster's channel.
    void bookmarkChannelCheck(const QString& casterIdx);
    /// Takes down the prompts that are still unanswered. An entry already on its way is carried through to its
    /// answer, since the server may have spent hearts on it.
    void abandon();
    /// Opens the room of an accepted answer that arrives after this entry has gone with its page.
    void setCarryOver(CarryOver open) { m_carryOver = std::move(open); }

    bool busy() const { return m_busy; }

signals:
    /// The entry stays as it is while the room opens or switches, until abandon().
    void accepted(const pavilo::Admission& admission);
    void verificationWanted(const QVariant& pageData);
    void reloadWanted();
    void busyChanged();

private:
    class Attempt;

    bool passesGuard();
    bool isUnderWay() const;
    bool isOnItsWay() const;
    bool sendOnItsWay();
    void begin(const ChannelInfo& channel);
    void offerWebPlayer();
    void showAdultNotice();
    void checkViewLive();
    bool refusedAsUnverified();
    bool refusedAsFull();
    void askPassword();

    void startWatch(const QString& password);
    static void requestStartWatchAPI(Attempt& attempt, const QString& action, const char* field, const QString& value);
    void watchResultHandler(const Answer& answer);
    void banWatchHandler(const QString& message);
    void pay(const QString& coin);
    void goViewLive(const WatchData& watch);

    void end();
    void setBusyIndicatorOver(bool busy);

    Services& m_services;
    const WatchPolicy& m_policy;
    /// The entry under way. It owns that entry's record, prompts and callbacks, so that none of them can reach the
    /// next.
    std::unique_ptr<Attempt> m_attempt;
    bool m_enterViewOn = false; ///< An entry is under way, so another tap is refused.
    bool m_busy = false;
    CarryOver m_carryOver;
};

} // namespace pavilo
