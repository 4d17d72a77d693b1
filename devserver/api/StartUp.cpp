/*
 * Answers what a client asks around its start: the environment, the banned words, the banners and
 * the links to pages. The handlers put their answers together from the state and the configured
 * addresses and change neither. During maintenance environment() refuses, while probe() goes on
 * answering and reports it.
 */
#include "devserver/Pages.h"
#include "devserver/api/Routes.h"

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

QVariantMap environment(const Context& context)
{
    if (context.state.maintenance)
        return refused(u"서비스 점검 중입니다.\n잠시 후 다시 이용해 주세요."_s);

    const Addresses& addresses = context.records.addresses;
    const QString notice = u"서로 존중하는 채팅 문화를 만들어 주세요. 욕설과 비방은 제재될 수 있습니다."_s;
    QVariantMap data{
        {u"version"_s, QStringLiteral(PAVILO_CLIENT_VERSION)},
        {u"linkUpdate"_s, addresses.api + u"/pages/update"_s},
        {u"serverApi"_s, addresses.api},
        {u"serverApp"_s, addresses.app[0]},
        {u"serverChat"_s, addresses.chat},
        {u"sortType"_s, QVariantMap{{u"live"_s, u"0"_s}}},
        {u"stickerImageUrl"_s, addresses.api + u"/pictures/stickers/"_s},
        {u"displayAdultYN"_s, u"N"_s},
        {u"displayAuthAdultYN"_s, u"Y"_s},
        {u"displayChildAdultYN"_s, u"Y"_s},
        {u"displayGuestAdultYN"_s, u"N"_s},
        {u"message"_s, QVariantMap{{u"chatNotice"_s, notice}}},
    };
    // Goes last, so that the state's entries win over the defaults above. A nested map is replaced
    // whole: an own "message" has to bring its "chatNotice" along.
    data.insert(context.state.environment);
    return accepted(data);
}

QVariantMap probe(const Context& context)
{
    // A bare result without the usual envelope, unlike the POST on the same path.
    return {{u"result"_s, context.state.maintenance}};
}

QVariantMap partnerInfo(const Context& context)
{
    // Only the presence of the field counts; its content is not looked at.
    if (context.request.field(u"ck"_s).isEmpty())
        return unknownAction();
    const QVariantMap links{{u"join"_s, context.records.addresses.api + u"/pages/userJoin?partner=1"_s}};
    return accepted(
        QVariantMap{{u"limitDate"_s, serverDate(QDateTime::currentDateTime().addDays(7))}, {u"link"_s, links}});
}

QVariantMap denied(const Context& context)
{
    // The words travel under "array", not under the default "data".
    return accepted(QVariantMap{{u"words"_s, context.state.deniedWords}}, "array");
}

QVariantMap banner(const Context& context)
{
    const QString& base = context.records.addresses.api;
    QVariantList banners;
    // Numbers start at 1: two banners give banner_1.png and banner_2.png, and zero gives an empty
    // list.
    for (int number = 1; number <= context.state.banners; ++number) {
        // arg() binds tighter than the plus, so it fills in the literal only and never touches the
        // base address.
        banners.append(QVariantMap{{u"urlImg"_s, base + u"/pictures/banner_%1.png"_s.arg(number)},
                                   {u"urlWeb"_s, base + u"/pages/event?number=%1"_s.arg(number)}});
    }
    return accepted(QVariantMap{{u"main"_s, QVariantMap{{u"top"_s, keyed(banners)}}}});
}

QVariantMap link(const Context& context)
{
    QVariantMap links;
    for (const QString& name : pageNames())
        links.insert(name, context.records.addresses.api + u"/pages/"_s + name);
    return accepted(links);
}

QVariantMap setAppToken(const Context&)
{
    // The token is acknowledged but not kept.
    return accepted();
}

} // namespace pavilo::devserver::api
