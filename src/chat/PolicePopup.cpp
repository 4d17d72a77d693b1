/*
 * Sends a report about one user, who is fixed when the popup is opened. The form shows the labels
 * of a fixed category list and hands back a position, which send turns into the value for the
 * server. The popup closes as soon as the request is on its way, and the answer appears as an
 * alert.
 */
#include "chat/PolicePopup.h"

#include "model/CollectionManager.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupLayer.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

QList<Option> reportCategories()
{
    // The order is shared by categories and send: position 2 is shown by its label and sent as
    // "spam".
    return {{.label = u"욕설·비방"_s, .value = u"abuse"_s},
            {.label = u"음란 행위"_s, .value = u"obscene"_s},
            {.label = u"광고·도배"_s, .value = u"spam"_s},
            {.label = u"기타"_s, .value = u"etc"_s}};
}

} // namespace

PolicePopup::PolicePopup(Services& services, const QString& targetIdx)
    : Popup(u"Chat/PoliceView.qml"_s)
    , m_services(services)
    , m_targetIdx(targetIdx)
{
}

QStringList PolicePopup::categories() const
{
    QStringList labels;
    for (const Option& category : reportCategories())
        labels.append(category.label);
    return labels;
}

void PolicePopup::send(const QString& subject, const QString& contents, int category)
{
    APIService& api = m_services.api;
    // For category -1, QList::value yields a default Option instead of failing, so the report
    // still goes out, without a chosen category.
    const Fields fields = api.returnCommonParams()
                              .add("param[action]", u"write"_s)
                              .add("param[set][toUserIdx]", m_targetIdx)
                              .add("param[set][subject]", subject)
                              .add("param[set][contents]", contents)
                              .add("param[set][category]", reportCategories().value(category).value);
    // The popup closes right after this call, so the request is tied to the API service and the
    // callback captures only the popup manager, never `this`.
    api.send(Label::Police, fields, &api, [&popups = m_services.popups](const Answer& answer) {
        if (answer)
            popups.alert(answer.message);
    });
    close();
}

Popup* openMyAlertForPolice(Services& services, const QString& targetIdx, QObject* owner)
{
    return services.popupLayer.open(std::make_unique<PolicePopup>(services, targetIdx), owner);
}

} // namespace pavilo
