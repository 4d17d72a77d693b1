#pragma once

#include <QString>

/// The messages that more than one screen shows.
namespace pavilo::messages {

inline const QString noAnswer = QStringLiteral("서버가 응답하지 않습니다.");
/// Another entry is on its way; its answer must come first.
inline const QString entering = QStringLiteral("방송 입장 중 입니다.");
/// A request or a move to another server has failed on the way.
inline const QString badConnection = QStringLiteral("서버와의 연결이 좋지 않습니다.");
/// A verification's check is on its way; its answer may end the login.
inline const QString checking = QStringLiteral("인증번호 확인 중입니다.");
/// Hearts have gone to a broadcaster or a broadcast.
inline const QString heartsGiven = QStringLiteral("하트후원이 정상 처리 되었습니다.");
inline const QString loginRequired = QStringLiteral("로그인 후 이용 가능합니다.\n로그인 하시겠습니까?");

} // namespace pavilo::messages
