/*
 * Matches a request to a handler and shapes the envelopes that handlers answer with. findRoute()
 * searches a fixed table, and run() checks the login before it calls the entry's handler. The
 * envelopes build on one another: accepted() extends confirmed(), and the ready-made refusals go
 * through refused().
 */
#include "devserver/api/Routes.h"

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

namespace {

// Gives a name to the fourth value of the entries below, where a bare true would say nothing.
constexpr bool Login = true;

// Paths are compared as they stand, so a trailing or doubled slash is part of the route. "env" and
// "probe" share a path and differ only by method.
constexpr Route Routes[] = {
    {.label = "env", .path = "/env/", .handler = environment, .onEnvironment = true},
    {.label = "probe", .path = "/env/", .handler = probe, .onEnvironment = true, .method = "GET"},
    {.label = "getAdbrixPartnerInfo",
     .path = "//ad/getAdbrixPartnerInfo/",
     .handler = partnerInfo,
     .onEnvironment = true},
    {"denied", "/env/denied/", denied},
    {"banner", "/env/banner/", banner},
    {"link", "/env/link/", link},
    {"setAppToken", "/user/setAppToken/", setAppToken},
    {"login", "/auth/login/", login},
    {"logout", "/auth/logout/", logout},
    {"ownAuthPhone", "/auth/ownAuthPhone/", verifyPhone, Login},
    {"ownAuthAdultPhone", "/auth/ownAuthAdultPhone/", verifyPhone, Login},
    {"info", "/user/info/", info, Login},
    {"bookmark", "/user/bookmark/", bookmark, Login},
    {"repository", "/user/repository", repository, Login},
    {"mediaLive", "/media/live/", mediaLive},
    {"mediaLiveVorlinga", "/media/live_vorlinga", mediaList},
    {"mediaInfo", "/media/info", mediaInfo},
    {"dealLive", "/deal/live/", dealLive, Login},
    {"gift", "/deal/gift/", gift, Login},
    {"checkValidDeal", "/deal/checkValidDeal", checkValidDeal, Login},
    {"manager", "/user/manager/", manager, Login},
    {"checkValidManager", "/media/checkValidManager", checkValidManager, Login},
    {"block", "/user/block/", block, Login},
    {"police", "/board/police/", police, Login},
    {"eventRanking", "/event/ranking", eventRanking},
    {"getRealTimeRanking", "/event/getRealTimeRanking", realTimeRanking, Login},
    {"fanRanking", "/user/getFanRanking", fanRanking, Login},
    {"mediaGetTopRanking", "/media/getTopRanking", sponsorRanking},
    {"mediaGetBjRanking", "/media/getBjRanking", casterRanking},
};

} // namespace

const Route* findRoute(const Request& request, bool onEnvironment)
{
    for (const Route& route : Routes) {
        // The result points into the static table and stays valid for good. "/user/info" without
        // its last slash matches nothing and ends in null.
        if (route.onEnvironment == onEnvironment && request.method == route.method
            && request.path == QLatin1StringView(route.path))
            return &route;
    }
    return nullptr;
}

QVariantMap run(const Route& route, const Context& context)
{
    // Comes before the handler because handlers behind a login use context.user() without checking
    // that there is an account.
    if (route.needsLogin && !context.state.findAccount(context.session.userId))
        return needLogin();
    return route.handler(context);
}

QVariantMap accepted(const QVariant& payload, const char* member)
{
    QVariantMap envelope = confirmed(u""_s);
    // Only an invalid variant, the default, leaves the member out; an empty list or map is still
    // sent.
    if (payload.isValid())
        envelope.insert(QString::fromLatin1(member), payload);
    return envelope;
}

QVariantMap confirmed(const QString& message)
{
    return {{u"successYN"_s, u"Y"_s}, {u"message"_s, message}};
}

QVariantMap refused(const QString& message, const char* code, QVariantMap detail)
{
    // Replaces any "code" that the caller put into the detail.
    detail.insert(u"code"_s, QString::fromLatin1(code));
    return {{u"successYN"_s, u"N"_s}, {u"message"_s, message}, {u"return"_s, detail}};
}

QVariantMap needLogin()
{
    // Has a code of its own, so that a client can tell it from the refusals below, which carry the
    // default "fail".
    return refused(u"로그인이 필요합니다."_s, "needLogin");
}

QVariantMap unknownAction()
{
    return refused(u"잘못된 요청입니다."_s);
}

QVariantMap notOnAir()
{
    return refused(u"종료된 방송입니다."_s);
}

} // namespace pavilo::devserver::api
