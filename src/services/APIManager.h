#pragma once

#include "model/Answer.h"
#include "model/ChannelInfo.h"
#include "model/Environment.h"
#include "model/EventRanking.h"
#include "model/SavedSetUp.h"
#include "model/UserRecord.h"
#include "model/WatchData.h"

#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

namespace pavilo {

class Device;
class PopupManager;
struct GlobalVars;

/// The service's web pages.
enum class WebPage { StoreCoin, StoreEntUnlimit, StoreListUp, UserJoin, UserFind, UserInfo, Notice };

/// Holds the latest answers of the servers, so that screens need not ask again; and opens the web pages.
class APIManager {
public:
    APIManager(const GlobalVars& vars, Device& device, PopupManager& popups);

    /// The key to send next: that of the answer stored last.
    QString sessKey() const { return common_data.sessKey; }

    /// A "login" or "info" answer as it is to be read: one that accepts and names no user counts as no answer.
    static Answer userAnswer(const Answer& answer);
    /// Takes such an answer, accepted, as the user record and the favourites.
    void setUser(const Answer& answer);
    /// A user is logged in. A passed verification keeps the record but clears its id, and that logs nobody in.
    bool loggedIn() const { return login_data && !login_data->id.isEmpty(); }

    /// Puts the present session key on every web link, in place of the one before.
    void setLinkURL();
    /// Opens nothing while the link is not known.
    void openPage(WebPage page, QObject* owner = nullptr, const std::function<void()>& then = {}) const;
    /// In the system browser. Every web address the client opens goes here, and the user is told when it does not
    /// open: without a browser, a tap would otherwise do nothing at all. \a then runs once it has opened, or once the
    /// user has read why not; that message goes with \a owner and waits for the box on show.
    void openUrl(const QUrl& url, QObject* owner = nullptr, const std::function<void()>& then = {}) const;
    /// The link without its session key, for others to see.
    QString publicLink(WebPage page) const;

    Answer common_data;
    Environment version_data;
    std::optional<SortType> sort_data;
    QString connect_app_url;

    std::optional<UserRecord> login_data;
    QList<Bookmark> bookmark_data;

    QMap<QString, QString> link_data;
    EventRanking event_ranking_data;
    std::optional<QList<Banner>> banner_data;

    std::optional<SavedSetUp> repository_data;
    /// The camera presets by name, as a LivePlayer takes them.
    QVariantMap repository_videoconfig_data;
    std::optional<EventWindow> event_data;

    std::optional<WatchData> live_watch_data;
    WatchReturn live_watch_return;
    /// The record of the room that is open.
    std::optional<ChannelInfo> channel_now_data;
    QVariant fan_ranking_data;  ///< The broadcaster's top fans, best first.
    QVariant spon_ranking_data; ///< As it came, because it is sent on into the chat.

private:
    const GlobalVars& m_vars;
    Device& m_device;
    PopupManager& m_popups;
};

} // namespace pavilo
