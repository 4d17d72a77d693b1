#include "shell/GenericPopups.h"

using namespace Qt::StringLiterals;

namespace pavilo {

MyPopupComponent::MyPopupComponent(const QString& title, const QString& message)
    : Popup(u"Shell/PasswordPromptView.qml"_s)
    , m_title(title)
    , m_message(message)
{
}

AlertAdultPopup::AlertAdultPopup()
    : Popup(u"Shell/AdultNoticeView.qml"_s)
{
}

listSelectPopUp::listSelectPopUp(const QString& title, const QList<Option>& rows)
    : Popup(u"Shell/ListSelectView.qml"_s)
    , m_title(title)
    , m_rows(rows)
{
}

QStringList listSelectPopUp::labels() const
{
    return labelsOf(m_rows);
}

void listSelectPopUp::choose(int position)
{
    close(true, m_rows.value(position).num);
}

PermissionPopup::PermissionPopup(const QString& brand)
    : Popup(u"Shell/PermissionView.qml"_s)
    , m_txt(
          brand
          + u"회원님께 정보통신망 법령에 따라\n편리한 서비스에 필수적인 항목들에 대해\n아래와 같이 접근함을 안내드립니다."_s)
{
}

} // namespace pavilo
