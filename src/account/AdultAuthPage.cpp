/*
 * Leads the user through three steps: the person, the phone, and the number sent to it.
 * checkStep2() asks the server for that number, and sendCompleteHandler() keeps the session that
 * checkStep3() has to send back with it. Each step checks its input first and complains in a
 * popup. An accepted number ends the login, and the user is asked to log in again.
 */
#include "account/AdultAuthPage.h"

#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// The number of each option is its row plus one, which setListClick() relies on. The last text is
// what the server gets as the carrier.
QList<Option> mspList()
{
    return {{u"SKT"_s, 1, u"SKT"_s},        {u"KT"_s, 2, u"KTF"_s},        {u"LG U+"_s, 3, u"LGT"_s},
            {u"SKT 알뜰폰"_s, 4, u"SKM"_s}, {u"KT 알뜰폰"_s, 5, u"KTM"_s}, {u"LG U+ 알뜰폰"_s, 6, u"LGM"_s}};
}

// The labels in the view and the index it hands to checkStep2() both follow this order.
QList<Option> sexList()
{
    return {{.label = u"남자"_s, .value = u"M"_s}, {.label = u"여자"_s, .value = u"F"_s}};
}

/// The new standing holds only from the next login on, so this one is ended, even if the page has been left.
void logOutVerified(Services& services, const QString& message, QObject* page)
{
    services.popups.select(message + u"로그인후 이용해 주세요."_s, page, [&services] { services.app.goLogin(); });
    // Sent on behalf of the API object, as the page may be gone. Its answer is ignored, and the
    // login here ends without waiting for it.
    services.api.sendUnstored(Label::Logout, services.api.returnCommonParams(), &services.api, [](const Answer&) {});
    services.functions.endLogin(GlobalFunctions::Record::KeepWithoutId);
}

} // namespace

AdultAuthPage::AdultAuthPage(Services& services, PageStack& stack)
    : SubPage(stack, u"Account/AdultAuthView.qml"_s)
    , m_services(services)
    , m_adultMode(value::text(value::at(data(), "value")) == u"adult")
{
}

// The request for the number and its check both go out under this label.
Label AdultAuthPage::auth_code() const
{
    return m_adultMode ? Label::OwnAuthAdultPhone : Label::OwnAuthPhone;
}

QString AdultAuthPage::page_title() const
{
    return m_adultMode ? u"휴대폰 성인 인증"_s : u"휴대폰 본인 인증"_s;
}

QString AdultAuthPage::info_txt() const
{
    if (m_adultMode) {
        return u"이 정보 내용은 청소년 유해 매체물로서 정보통신망 이용촉진 및 정보 보호 등에 관한 법룰 및 "
               "청소년 보호법의 규정에 의하여 19세 미안의 청소년이 이용할 수 없습니다."_s;
    }
    return u"정보통신망 이용촉진 및 정보보호 등에 관한 법률 제23조의 2(주민등록번호의 사용제한)에 따라 "
           "회원 가입시 주민등록번호를 수집하지 않습니다."_s;
}

QStringList AdultAuthPage::sexLabels()
{
    return labelsOf(sexList());
}

QString AdultAuthPage::carrier() const
{
    // value() yields an empty option for an index outside the list, so the label is then empty.
    return mspList().value(m_carrierIndex).label;
}

void AdultAuthPage::checkStep1(const QString& name, const QString& birthday)
{
    // The test of the step keeps a late call from taking the page back from step 3 to step 2.
    if (m_step == 1 && checkPerson(name, birthday))
        setStep(2);
}

void AdultAuthPage::setListClick()
{
    const auto listSelectedResult = [this](bool chosen, const QVariant& num) {
        if (!chosen)
            return;
        // From the option's number back to its row: KT has number 2 and becomes index 1.
        m_carrierIndex = num.toInt() - 1;
        emit carrierChanged();
    };
    m_services.sharedObj.openMyAlertForList(u"휴대폰 회사를 선택하세요"_s, mspList(), this, listSelectedResult);
}

void AdultAuthPage::checkStep2(const QString& name, const QString& birthday, int sexIndex, const QString& phone)
{
    // Stops at the first complaint, so the user sees one popup at a time. Only the length of the
    // phone number is checked here.
    if (!checkPerson(name, birthday) || !require(phone.size() == 11, u"휴대폰 번호를 입력하세요."_s))
        return;

    m_services.popups.progress(u"본인 인증 중입니다."_s, this);
    // The carrier's index starts at 0, so SKT is sent if the list was never opened.
    const Fields fields = m_services.api.returnCommonParams()
                              .add("param[action]", u"send"_s)
                              .add("param[name]", name)
                              .add("param[birthday]", birthday)
                              .add("param[nation]", u"L"_s)
                              .add("param[phone]", phone)
                              .add("param[gender]", sexList().value(sexIndex).value)
                              .add("param[phoneCarrier]", mspList().value(m_carrierIndex).value);
    m_services.api.send(auth_code(), fields, this, [this](const Answer& answer) { sendCompleteHandler(answer); });
}

void AdultAuthPage::sendCompleteHandler(const Answer& answer)
{
    // Comes before the test of the answer, so that the progress popup goes away on a failure too.
    m_services.popups.closeProgress();
    if (!answer)
        return;
    m_session = value::text(value::at(answer.data, "session"));
    // An accepted answer without a session counts as a refusal, since step 3 could not be
    // completed without one.
    if (require(answer.accepted() && !m_session.isEmpty(), u"입력한 정보가 일치하지 않습니다."_s))
        setStep(3);
}

void AdultAuthPage::checkStep3(const QString& number)
{
    // The length is tested first, so an incomplete number never gets as far as the question
    // whether the login may end.
    if (!require(number.size() == 6, u"인증 번호를 입력하세요."_s) || !m_services.functions.mayEndLogin(this))
        return;

    m_services.popups.progress(messages::checking, this);
    const Fields fields = m_services.api.returnCommonParams()
                              .add("param[action]", u"check"_s)
                              .add("param[session]", m_session)
                              .add("param[authKey]", number);
    // The answer may end the login, so no entry goes until it has come, whether the page is still there or not.
    auto* check = new QObject(&m_services.api);
    m_services.functions.endsLoginIfAccepted(*check);
    // Must not capture this: the page may be gone, and the QPointer is null then.
    const auto numConfirmResultHandler = [&services = m_services, page = QPointer(this), check](const Answer& answer) {
        delete check;
        // Tested without regard to the page, because the login has to end even if the user has
        // left.
        if (answer.accepted())
            logOutVerified(services, answer.message, page);
        else if (answer)
            services.popups.alert(answer.message, page);
        else if (page)
            services.popups.closeProgress();
    };
    m_services.api.sendUnstored(auth_code(), fields, &m_services.api, numConfirmResultHandler,
                                [check] { delete check; });
}

bool AdultAuthPage::checkPerson(const QString& name, const QString& birthday)
{
    // The second check runs only if the first one holds. The birth date has to be eight
    // characters, such as 20000315; whether it is a real date is left to the server.
    return require(!name.isEmpty(), u"이름을 입력하세요."_s)
           && require(birthday.size() == 8, u"생년월일을 입력하세요."_s);
}

// Hands the condition back, so that checks can be chained and the first failure stops the rest.
bool AdultAuthPage::require(bool condition, const QString& complaint)
{
    if (!condition)
        m_services.popups.alert(complaint, this);
    return condition;
}

void AdultAuthPage::setStep(int step)
{
    m_step = step;
    emit stepChanged();
}

} // namespace pavilo
