/*
 * Maps the reason a room closed to the Korean text shown to the user, with no state of its own.
 */
#include "room/CloseMessage.h"

using namespace Qt::StringLiterals;

namespace pavilo {

QString closeMessage(CloseType type)
{
    // There is no default label, so a compiler that checks enum switches can report a CloseType
    // added without a case.
    switch (type) {
    case CloseType::CasterClose:
        return u"방송이 종료 되었습니다."_s;
    case CloseType::StreamNotFoundClose:
        return u"해당 방송을 찾을 수 없습니다."_s;
    case CloseType::PublishFailedClose:
        return u"서버와의 통신이 끊어졌습니다."_s;
    case CloseType::AdminClose:
        return u"관리자에 의해 방송이 중단 되었습니다."_s;
    case CloseType::KickoutClose:
        return u"방송에서 강제 퇴장 당하셨습니다."_s;
    case CloseType::BugKickoutClose:
        return u"부정접속으로 강제 퇴장 당하셨습니다."_s;
    case CloseType::HeartKickoutClose:
        return u"부정적인 하트사용으로 강제 퇴장 당하셨습니다."_s;
    case CloseType::UserFlick:
        return u"채팅서버 접속 장애로 방송이 종료 됩니다."_s;
    case CloseType::UserUpdate:
        return u"방송정보 변경으로 인해 시청이 종료 되었습니다."_s;
    case CloseType::None:
    case CloseType::UserOut:
        break;
    }
    // Reached for None and UserOut, which have no text; callers must expect an empty string.
    return {};
}

} // namespace pavilo
