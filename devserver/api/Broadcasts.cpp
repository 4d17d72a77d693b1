/*
 * Answers the requests that list, start, end and configure broadcasts. mediaLive branches on the
 * action: without one it lists the channels and asks for no login, while start and end need a
 * session whose account exists. start replaces the caster's channels with one new entry in the
 * shared state, which mediaList and mediaInfo then read and end erases. repository keeps a user's
 * set-up apart from this, as values laid over the defaults.
 */
#include "devserver/api/Routes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

namespace {

QVariantMap start(const Context& context)
{
    const auto set = [&context](const char* name) { return context.request.param("set", name); };
    const Account& caster = context.user();
    if (!caster.adult)
        return refused(u"성인 인증을 마친 회원만 방송할 수 있습니다."_s);
    // toInt gives 0 for a missing or non-numeric limit, so that is refused here too.
    if (set("title").isEmpty() || set("chating").isEmpty() || set("watchLimit").toInt() < 1)
        return refused(u"방송 설정이 올바르지 않습니다."_s);

    // Clearing the caster's old channels, started or seeded, leaves findChannelOf a single match.
    // It runs after the checks, so a refused start leaves a running broadcast alone.
    std::erase_if(context.state.channels, [&caster](const auto& entry) { return entry.second.casterId == caster.id; });
    const Channel& channel = context.state.addChannel({
        .casterId = caster.id,
        .title = set("title"),
        .category = set("category"),
        .type = set("typeCast"),
        .password = set("passwordYN") == u"Y" ? set("password") : QString(),
        .adult = set("adultYN") == u"Y",
        .fanLevel = set("fanLevel").toInt(),
        .entryHearts = set("onAirCoin").toInt(),
        .userMax = set("watchLimit").toInt(),
        .portrait = set("screenType") == u"P",
        .h264 = false,
        .appServer = set("channel") == context.records.addresses.app[1] ? 1 : 0,
        .fromClient = true,
        .registered = false,
    });
    return accepted(QVariantMap{
        {u"server"_s, context.records.addresses.media}, {u"code"_s, channel.code}, {u"storage"_s, storageName()}});
}

QVariantMap end(const Context& context)
{
    // It may be gone already, with its caster's connection to the application server.
    const QString code = context.request.param("where", "code");
    const Channel* channel = context.state.findChannel(code);
    // An unknown code is accepted, and erase then does nothing; an empty code or another caster's
    // channel is refused.
    if (code.isEmpty() || (channel && channel->casterId != context.session.userId))
        return refused(u"본인의 방송만 종료할 수 있습니다."_s);
    context.state.channels.erase(code);
    return accepted();
}

// The bandwidth is in bytes: 80000 a second are 640 kbit/s. keyInterval takes the same number as
// fps.
QVariantMap preset(int width, int height, int fps, int bytesPerSecond)
{
    return {{u"resolutionW"_s, width}, {u"resolutionH"_s, height}, {u"fps"_s, fps},
            {u"quality"_s, 90},        {u"keyInterval"_s, fps},    {u"bandwidth"_s, bytesPerSecond}};
}

QVariantMap savedSetUp(const Context& context)
{
    const QVariantMap presets{{u"16_9_LD"_s, preset(480, 270, 15, 80000)},
                              {u"16_9_SD"_s, preset(640, 360, 24, 160000)}};
    QVariantMap setUp{
        {u"title"_s, u""_s},
        {u"category"_s, u"music"_s},
        {u"typeCast"_s, u"free"_s},
        {u"typeSave"_s, u"rec"_s},
        {u"adultYN"_s, u"N"_s},
        {u"onAirCoin"_s, 0},
        {u"fanLevel"_s, 0},
        {u"watchLimit"_s, 300},
        {u"watchCommonLimit"_s, 500},
        {u"chatKeepLimit"_s, 20},
        {u"chatServerName"_s, u"chat1"_s},
        {u"chatServerURL"_s, context.records.addresses.chat},
        {u"videoConfig"_s, QVariantMap{{u"VP6"_s, presets}}},
    };
    if (!context.state.eventStep.isEmpty()) {
        // The window is built around the current time, so the event is running whenever the set-up
        // is asked for.
        const QDateTime now = QDateTime::currentDateTime();
        const QVariantMap event{{u"idx"_s, u"1"_s},
                                {u"startDate"_s, serverDate(now.addDays(-1))},
                                {u"endDate"_s, serverDate(now.addDays(1))},
                                {u"refreshTerm"_s, 30},
                                {u"rollingTerm"_s, 60}};
        setUp.insert(u"eventInfo"_s, keyed({event}));
    }
    // This must come last: inserting a map replaces equal keys, which lets the user's saved values
    // win over the defaults.
    setUp.insert(context.user().setUp);
    return setUp;
}

} // namespace

QVariantMap mediaList(const Context& context)
{
    // A missing or non-numeric limit becomes 0 and yields an empty list.
    const int limit = context.request.field(u"search[limit][limit]"_s).toInt();
    QVariantMap entries;
    for (const auto& [code, channel] : context.state.channels) {
        // Codes sort as text, so under a limit 10000 comes before 9001.
        if (entries.size() < limit)
            entries.insert(code, context.records.listEntry(channel));
    }
    return accepted(entries, "object");
}

QVariantMap mediaLive(const Context& context)
{
    if (context.action().isEmpty())
        return mediaList(context);
    if (!context.state.findAccount(context.session.userId))
        return needLogin();
    if (context.action() == u"start")
        return start(context);
    return context.action() == u"end" ? end(context) : unknownAction();
}

QVariantMap mediaInfo(const Context& context)
{
    const Channel* channel = context.state.findChannel(context.request.param("mediaCode"));
    if (!channel)
        return notOnAir();
    const auto bookmarks = std::ranges::count_if(context.state.accounts, [channel](const auto& entry) {
        return entry.second.bookmarks.contains(channel->casterId);
    });
    // The division drops the remainder: 2 bookmarks and a popularity of 100 make 2 + 9 = 11.
    return accepted(
        QVariantMap{{u"recom"_s, channel->recommendations}, {u"bookmark"_s, int(bookmarks) + channel->popular / 11}});
}

QVariantMap repository(const Context& context)
{
    if (context.action() == u"write") {
        // The values are stored as text, so a watchLimit that defaults to the number 300 comes
        // back as a string once saved.
        for (const char* name :
             {"title", "category", "typeCast", "typeSave", "onAirCoin", "fanLevel", "adultYN", "watchLimit"})
            context.user().setUp.insert(QString::fromLatin1(name), context.request.param("set", name));
    } else if (context.action() != u"read") {
        return unknownAction();
    }
    return accepted(savedSetUp(context));
}

} // namespace pavilo::devserver::api
