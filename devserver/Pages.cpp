/*
 * Answers page requests from a fixed table, by filling one HTML layout with a title, a text and,
 * for a known user, the state of the account. The session key arrives as a form field and is
 * written into the store's form, so that the purchase comes back for the same user. A purchase
 * changes the account before the page is built, and the reply shows the new state.
 */
#include "devserver/Pages.h"

#include "devserver/State.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

// The views point to string literals, which last as long as the program, so the table can be
// constexpr.
struct Page {
    QStringView name;
    QStringView title;
    QStringView text;
    /// Makes it a store, whose goods cost nothing.
    void (*buy)(Account&) = nullptr;
};

// An entry added here is served and also appears in pageNames(). The lambdas capture nothing,
// which lets them convert to plain function pointers.
constexpr Page Pages[] = {
    {u"base", u"파빌로", u"지금 이 순간, 좋아하는 BJ와 함께하세요."},
    {u"storeCoin", u"하트 충전", u"하트 1,000개", [](Account& user) { user.hearts += 1000; }},
    {u"storeEntUnlimit", u"풀방 입장권", u"정원이 가득 찬 방에도 입장할 수 있습니다.",
     [](Account& user) { user.fullRoomTicket = true; }},
    {u"storeListUp", u"리스트 업", u"내 방송이 목록 위쪽에 노출됩니다.", [](Account& user) { user.listUp = true; }},
    {u"storeSkipAd", u"광고 건너뛰기", u"개발 서버에는 광고가 없습니다."},
    {u"customer", u"고객센터", u"개발 서버에서는 문의를 받지 않습니다."},
    {u"userJoin", u"회원가입", u"개발 서버에서는 README에 있는 데모 계정을 사용하세요."},
    {u"userFind", u"아이디·비밀번호 찾기", u"데모 계정과 비밀번호는 README에 있습니다."},
    {u"userInfo", u"마이파빌로", u"내 계정 정보입니다."},
    {u"pageNotice", u"공지사항", u"개발 서버의 모든 기록은 서버를 끄면 사라집니다."},
    {u"event", u"이벤트", u"하트 랭킹전이 진행 중입니다. 좋아하는 BJ를 응원하세요!"},
    {u"update", u"업데이트", u"새 버전을 설치한 뒤 다시 실행해 주세요."},
    {u"player", u"웹 플레이어", u"개발 서버의 방송은 앱에서 시청할 수 있습니다."},
};

// The title fills both places marked %1. %3 stays empty when there is no user.
constexpr QStringView Layout = uR"(<!doctype html><html lang="ko"><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>%1</title>
<style>body{margin:0;font-family:sans-serif;background:#f6f6f8;color:#222}
h1{margin:0;padding:20px;background:#f71d7e;color:#fff;font-size:22px}
main{max-width:420px;margin:24px auto;padding:12px 24px;background:#fff;border-radius:12px}
button{padding:12px 24px;border:0;border-radius:24px;background:#f71d7e;color:#fff;font-size:16px}</style>
<h1>%1</h1><main><p>%2</p>%3</main></html>)";

QString accountBlock(const Account& user, const Page& page, const QString& key)
{
    QString block = u"<p><b>%1</b> 님 · 하트 %2개 · 풀방 입장권 %3 · 리스트 업 %4</p>"_s.arg(
        user.nick.toHtmlEscaped(), QString::number(user.hearts), user.fullRoomTicket ? u"사용중"_s : u"없음"_s,
        user.listUp ? u"사용중"_s : u"없음"_s);
    if (page.buy) {
        // The form names no target, so it posts to the page's own address. The fields of a POST
        // are read from its body alone, so the key must travel in the hidden field. It comes from
        // the request and is escaped, like the nick above.
        block += uR"(<form method="post"><input type="hidden" name="sessKey" value="%1">)"
                 u"<p><button>무료로 받기</button></p></form>"_s.arg(key.toHtmlEscaped());
    }
    return block;
}

} // namespace

QStringList pageNames()
{
    QStringList names;
    for (const Page& page : Pages)
        names.append(page.name.toString());
    return names;
}

Response page(const Request& request, State& state)
{
    // "/pages/storeCoin" gives "storeCoin". A path ending in a slash gives an empty name, which is
    // not in the table and ends in a 404.
    const QString name = request.path.section(u'/', -1);
    const Page* found = std::ranges::find(Pages, QStringView(name), &Page::name);
    if (found == std::end(Pages))
        return {.status = 404};

    const QString key = request.field(u"sessKey"_s);
    Account* user = state.findAccount(state.sessions.resume(key)->userId);
    // Opening a store with GET buys nothing. Each POST buys again, so two of them take 0 hearts to
    // 2000.
    if (user && found->buy && request.method == "POST")
        found->buy(*user);
    // The block is built after the purchase, so it counts the new hearts. One arg() call fills all
    // places, and a "%2" in a nick stays as it is.
    const QString html = Layout.arg(found->title, found->text, user ? accountBlock(*user, *found, key) : QString());
    return {.type = "text/html; charset=utf-8", .body = html.toUtf8()};
}

} // namespace pavilo::devserver
