#include "services/UpdateCheck.h"

#include "model/GlobalVars.h"
#include "model/Value.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

void alertAndClose(Services& services, const QString& message)
{
    services.popups.alert(message, &services.functions, [&services] { services.functions.appClose(); });
}

} // namespace

UpdateCheck* UpdateCheck::start(Services& services)
{
    return new UpdateCheck(services);
}

UpdateCheck::UpdateCheck(Services& services)
    : QObject(&services.api)
    , m_services(services)
{
    services.vars.DEVICE_VERSION = services.device.applicationVersion();
    const Fields fields = services.api.returnCommonParams().add("auid", services.device.applicationId());
    services.api.http().post(services.api.ENV_SERVER_URL(), fields.encoded(), this,
                             [this](const HttpClient::Response& response) { responseHandler(response); });
}

bool UpdateCheck::isNewer(const QString& version, const QString& than)
{
    const QStringList left = version.split(u'.');
    const QStringList right = than.split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 a = value::toInt64(left.value(i));
        const qint64 b = value::toInt64(right.value(i));
        if (a != b)
            return a > b;
    }
    return false;
}

void UpdateCheck::responseHandler(const HttpClient::Response& response)
{
    deleteLater();
    if (response.fault)
        return m_services.functions.serviceCheckFault(FatalStatus::BadConnection);

    const Answer answer = Answer::parsingJSON(response.body);
    if (!answer || (answer.accepted() && Environment::from(answer.data).serverApi.isEmpty()))
        m_services.popups.alert(messages::noAnswer);
    else if (answer.accepted())
        accept(answer);
    else if (answer.successYN == u"N")
        alertAndClose(m_services, answer.message);
    else
        alertAndClose(m_services, u"인터넷이 연결되어 있지 않습니다."_s);
}

void UpdateCheck::accept(const Answer& answer)
{
    APIManager& holders = m_services.holders;
    holders.common_data = answer;
    holders.version_data = Environment::from(answer.data);
    if (!m_services.appService.connected())
        holders.connect_app_url = holders.version_data.serverApp;
    holders.sort_data.reset();
    if (const QVariant sortType = value::at(answer.data, "sortType"); value::isPresent(sortType))
        holders.sort_data = SortType{.live = value::toInt(value::at(sortType, "live"))};

    if (isNewer(holders.version_data.version, m_services.vars.DEVICE_VERSION))
        offerUpdate();
    else
        emit upDateCheckEnd();
}

void UpdateCheck::offerUpdate()
{
    Services& services = m_services;
    const auto update = [&services] {
        services.holders.openUrl(QUrl(services.holders.version_data.linkUpdate), &services.functions,
                                 [&services] { services.functions.appClose(); });
    };
    services.popups.show({
        .msg = u"프로그램 업데이트가 있습니다. \n업데이트 후 사용 가능합니다."_s,
        .type = AlertType::Select,
        .owner = &services.functions,
        .onConfirm = update,
        .onCancel = [&services] { alertAndClose(services, u"업데이트후 사용 가능합니다."_s); },
        .confirm_txt = u"업데이트"_s,
    });
}

} // namespace pavilo
