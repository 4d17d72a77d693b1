/*
 * Handles the login, the proof by phone and the bookmarks. login() writes the account's id into
 * the session, and context.user() finds the account through it from then on. The proof takes two
 * requests: "send" files under a new key whether the person is of age, and "check" redeems that
 * key and marks the account.
 */
#include "devserver/Seed.h"
#include "devserver/api/Routes.h"

#include <QRegularExpression>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

namespace {

// With encryptYN set to Y the value is Base64: "dXNlcjE=" gives "user1". Malformed input ends as
// an empty text, not as a partly decoded one.
QString credential(const Request& request, const char* name)
{
    const QString text = request.param(name);
    if (request.param("encryptYN") != u"Y")
        return text;
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
}

QVariantMap sendNumber(const Context& context)
{
    // Eleven digits in all: 01 and nine more.
    static const QRegularExpression phoneNumber(uR"(^01\d{9}$)"_s);
    const Request& request = context.request;
    // Anything that is not a real date in this form becomes an invalid date, which the condition
    // below turns down.
    const QDate birthday = QDate::fromString(request.param("birthday"), u"yyyyMMdd");
    if (request.param("name").isEmpty() || request.param("phoneCarrier").isEmpty() || request.param("gender").isEmpty()
        || !birthday.isValid() || !phoneNumber.match(request.param("phone")).hasMatch())
        return refused(u"가입자 정보를 찾을 수 없습니다."_s);

    const QString session = QUuid::createUuid().toString(QUuid::Id128);
    // Whether the person is of age is settled here, not when the number is checked. Someone born
    // on 20000315 counts as adult from 15 March 2019 on, that day included.
    context.state.verifications.insert(session, birthday.addYears(19) <= QDate::currentDate());
    return accepted(QVariantMap{{u"session"_s, session}});
}

QVariantMap checkNumber(const Context& context)
{
    const QString session = context.request.param("session");
    if (!context.state.verifications.contains(session))
        return refused(u"인증을 처음부터 다시 진행해 주세요."_s);
    // A wrong number leaves the entry in place, so the user can try again with the same session.
    if (context.request.param("authKey") != seed::VerificationNumber)
        return refused(u"인증 번호가 일치하지 않습니다."_s);

    context.user().verified = true;
    // take() also removes the entry, so a session works for one successful check only.
    context.user().adult = context.state.verifications.take(session);
    return confirmed(u"인증이 완료되었습니다.\n"_s);
}

} // namespace

QVariantMap login(const Context& context)
{
    const Account* account = context.state.findAccount(credential(context.request, "id"));
    if (!account || account->password != credential(context.request, "pw"))
        return refused(u"아이디 또는 비밀번호가 올바르지 않습니다."_s);
    // Has to precede info(), which reads the user through the session.
    context.session.userId = account->id;
    return info(context);
}

QVariantMap logout(const Context& context)
{
    context.session.userId.clear();
    return accepted();
}

QVariantMap info(const Context& context)
{
    return accepted(context.records.user(context.user()));
}

QVariantMap verifyPhone(const Context& context)
{
    if (context.action() == u"send")
        return sendNumber(context);
    return context.action() == u"check" ? checkNumber(context) : unknownAction();
}

QVariantMap bookmark(const Context& context)
{
    const bool adding = context.action() == u"write";
    if (!adding && context.action() != u"remove")
        return unknownAction();
    // The index stands in the "set" group when adding and in the "where" group when removing.
    const Account* caster =
        context.state.findAccountByIdx(context.request.param(adding ? "set" : "where", "toUserIdx"));
    if (!caster)
        return refused(u"존재하지 않는 회원입니다."_s);

    QStringList& bookmarks = context.user().bookmarks;
    // One comparison covers both refusals: adding what is there already and removing what is not.
    if (bookmarks.contains(caster->id) == adding)
        return refused(adding ? u"이미 즐겨찾기에 등록되어 있습니다."_s : u"즐겨찾기에 없는 회원입니다."_s);
    if (adding)
        bookmarks.append(caster->id);
    else
        bookmarks.removeOne(caster->id);
    return accepted(context.records.bookmarks(context.user()), "array");
}

} // namespace pavilo::devserver::api
