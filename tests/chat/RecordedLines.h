/*
 * Pairs chat lines, kept as JSON text, with the exact string each should be drawn as, so that one
 * loop can check the drawing of them all. parsed() turns such text into the QVariantMap that the
 * model classes take, and the rows tests also use it for users and small rankings. The expected
 * strings rest on two things besides the lines: RecordedRanking, whose entries decide badges,
 * marks and award names, and the date 2024-03-07 that the loop passes in, which shows in the
 * topRanking row. A change to either means going through those strings again.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace pavilo::test {

/// A line as it came from a chat server, and how it is drawn: "[badge tag marks] nick colour | text colour".
struct RecordedLine {
    // Strings are quoted with ' in place of ", and parsed() swaps them. A backslash is doubled in
    // the source so that JSON sees the escape: '두\\n줄' becomes a text with a line break, which is
    // drawn with a space instead, as '두 줄'.
    const char* json;
    // Empty when the line must give no row, as for an unknown action, a broken topRanking or a
    // vipIn whose idx 9 is among the awards. Otherwise spaces count: a sender without nick or text
    // gives "[]  #ffffff |  #ffffff", since the separators stay when the parts between them are
    // empty. Sponsors follow the text, each after "; ".
    const char* drawn;
    // 'bj' in the room of "bj" gets the caster's badge, while 'u', who names itself as caster, is
    // drawn as a plain viewer. The row of 'bj4' sets its own value to be a caster too.
    const char* casterId = "bj"; ///< The room's.
};

// Text that is not a JSON object gives an empty map and no error, so a typing slip here shows up
// later as a failed comparison.
inline QVariantMap parsed(const char* json)
{
    // The swap takes in each ' of the text, so an apostrophe cannot be part of a value.
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object().toVariantMap();
}

// Mixes entries that count with ones that must have no effect. 'best' has rank 2 of kind 'best'
// and gets FanBestRanker2; 'third' with rank 3 keeps the ordinary badge, as does 'unranked', whose
// ranks are missing, null, empty or a word. The caster's rank is the text '2' and still gives
// rankerBjChat2, but its award 44 leaves no mark. 'bj4', at key '3', gets no ranking mark in spite
// of rank 1. userIdx ties a rankerIn line to its award names: 8 gives '천사왕, 행운왕', 7 gives '베스트 팬'
// alone.
inline constexpr const char* RecordedRanking = R"({
    'bjRank': {'0': {'userId': 'x', 'rank': 1}, '1': {'userId': 'bj', 'rank': '2'}, '2': {}, '3': {'userId': 'bj4', 'rank': 1}},
    'fanRank': [{'userId': 'ranker'}, {'userId': 'best'}],
    'award': {'fan': [
        {'userId': 'best', 'userIdx': 7, 'kind': 'recom', 'rank': 1, 'rankname': '추천왕'},
        {'userId': 'best', 'userIdx': 7, 'kind': 'best', 'rank': 2, 'rankname': '베스트 팬'},
        {'userId': 'third', 'userIdx': 9, 'kind': 'best', 'rank': 3},
        {'userId': 'unranked', 'kind': 'best'}, {'userId': 'unranked', 'kind': 'best', 'rank': null},
        {'userId': 'unranked', 'kind': 'best', 'rank': ''}, {'userId': 'unranked', 'kind': 'best', 'rank': 'first'},
        {'userId': 'many', 'userIdx': 8, 'kind': '1004', 'rankname': '천사왕'},
        {'userId': 'many', 'userIdx': 8, 'kind': '777', 'rankname': '행운왕'},
        {'userId': 'all', 'kind': 'recom'}, {'userId': 'all', 'kind': '18'}, {'userId': 'all', 'kind': '1004'},
        {'userId': 'all', 'kind': '777'}, {'userId': 'all', 'kind': '282'}, {'userId': 'all', 'kind': '44'},
        {'userId': 'bj', 'kind': '44'}]}})";

// clang-format off
inline constexpr RecordedLine RecordedLines[] = {
    {"{'action':'notice','msg':'바른 말 고운 말을 써 주세요.'}", "바른 말 고운 말을 써 주세요. #58fa58"},
    {"{'action':'msg','id':'admin','caster':'admin','nickName':'운영자','msg':'안내'}", "[icon_police] 운영자 #cc181f | 안내 #cc181f"},
    {"{'action':'msg','id':'bj','caster':'bj','manager':'N','permission':5,'nickName':'하늘','msg':'7JWI64WV','base64YN':'Y'}", "[FanLevelBj icon_bj_txt rankerBjChat2] 하늘 #00b0f0 | 안녕 #00b0f0"},
    {"{'action':'msg','id':'bj4','caster':'bj4','nickName':'사등','msg':'7JWI64WV'}", "[FanLevelBj icon_bj_txt] 사등 #00b0f0 | 7JWI64WV #00b0f0", "bj4"},
    {"{'action':'msg','id':'u','caster':'u','permission':1,'nickName':'사칭','msg':'BJ입니다'}", "[FanLevel1] 사칭 #9c723d | BJ입니다 #eeeeee"},
    {"{'action':'msg','id':'m','caster':'1001','manager':'Y','permission':5,'nickName':'매니저','msg':'네'}", "[FanLevelMg] 매니저 #00b0f0 | 네 #00b0f0"},
    {"{'action':'msg','id':'u','permission':'5','nickName':'큰손','msg':'최고'}", "[FanLevel5 icon_vip_txt] 큰손 #eae325 | 최고 #eae325"},
    {"{'action':'msg','id':'u','permission':4,'nickName':'다이아','msg':'한 줄에 다 들어가지 않는 긴 말은 이름 옆에서 시작해 아랫줄로 이어집니다'}", "[FanLevel4] 다이아 #e77f32 | 한 줄에 다 들어가지 않는 긴 말은 이름 옆에서 시작해 아랫줄로 이어집니다 #eeeeee"},
    {"{'action':'msg','id':'u','permission':3,'nickName':'<b>골드</b>','msg':'<img src=http://127.0.0.1:1/a.png>'}", "[FanLevel3] <b>골드</b> #9ecc71 | <img src=http://127.0.0.1:1/a.png> #eeeeee"},
    {"{'action':'msg','id':'u','permission':2,'nickName':'실버','msg':'두\\n줄'}", "[FanLevel2] 실버 #94c9e2 | 두 줄 #eeeeee"},
    {"{'action':'msg','id':'u','permission':1,'nickName':'브론즈','msg':1004}", "[FanLevel1] 브론즈 #9c723d | 1004 #eeeeee"},
    {"{'action':'msg','id':'u','permission':0,'manager':false,'nickName':'일반','msg':'ㅋㅋㅋ'}", "[FanLevel0] 일반 #dedede | ㅋㅋㅋ #eeeeee"},
    {"{'action':'msg','id':'ranker','permission':7,'nickName':'칠','msg':'?'}", "[] 칠 #ffffff | ? #ffffff"},
    {"{'action':'msg','nickName':[],'permission':null,'msg':{}}", "[]  #ffffff |  #ffffff"},
    {"{'action':'msg','id':'ranker','permission':1,'nickName':'랭커','msg':'!'}", "[FanLevelRanker1] 랭커 #9c723d | ! #eeeeee"},
    {"{'action':'msg','id':'ranker','manager':true,'nickName':'랭커','msg':'!'}", "[FanLevelRankerMg] 랭커 #00b0f0 | ! #00b0f0"},
    {"{'action':'msg','id':'best','permission':5,'nickName':'으뜸','msg':'!'}", "[FanBestRanker2 awardUserRecom] 으뜸 #eae325 | ! #eae325"},
    {"{'action':'msg','id':'best','manager':true,'nickName':'으뜸','msg':'!'}", "[FanBestRankerMg2 awardUserRecom] 으뜸 #00b0f0 | ! #00b0f0"},
    {"{'action':'msg','id':'third','permission':3,'nickName':'삼등','msg':'!'}", "[FanLevel3] 삼등 #9ecc71 | ! #eeeeee"},
    {"{'action':'msg','id':'unranked','permission':5,'nickName':'순위없음','msg':'!'}", "[FanLevel5 icon_vip_txt] 순위없음 #eae325 | ! #eae325"},
    {"{'action':'msg','id':'all','permission':5,'nickName':'상이란 상은 모두 받은 아주 긴 이름','msg':'감사합니다 여러분'}", "[FanLevel5 icon_vip_txt awardUserRecom awardUser18 awardUser1004 awardUser777 awardUser282 awardUser44] 상이란 상은 모두 받은 아주 긴 이름 #eae325 | 감사합니다 여러분 #eae325"},
    {"{'action':'pay','nickName':'%2','pay':778}", "%2님께서 778개를 후원 하셨습니다. #fc638c"},
    {"{'action':'pay','nickName':'123456789012345678901234567890123456789😀','pay':1}", "123456789012345678901234567890123456789…님께서 1개를 후원 하셨습니다. #fc638c"},
    {"{'action':'pay','nickName':'별','pay':'777'}", "별님께서 ? 개를 후원 하셨습니다. #fc638c"},
    {"{'action':'pay','nickName':'별','pay':7777}", "별님께서 ? 개를 후원 하셨습니다. #fc638c"},
    {"{'action':'info','msgcode':'rankerIn','nickName':'별','idx':'7'}", "베스트 팬 별님께서 입장 하셨습니다. #d71aff"},
    {"{'action':'info','msgcode':'rankerIn','nickName':'별','idx':8}", "천사왕, 행운왕 별님께서 입장 하셨습니다. #d71aff"},
    {"{'action':'info','msgcode':'rankerIn','nickName':'별'}", " 별님께서 입장 하셨습니다. #d71aff"},
    {"{'action':'info','msgcode':'vipIn','nickName':'별','idx':1}", "VIP 별님께서 입장 하셨습니다. #d66f00"},
    {"{'action':'info','msgcode':'vipIn','nickName':'별','idx':9}", ""},
    {"{'action':'info','msgcode':'hotFan','nickName':'별'}", "열혈 팬클럽 별님께서 입장 하셨습니다. #d71aff"},
    {"{'action':'info','msgcode':'casterKickOut','nickName':'별','color':255}", "별님께서 강제 퇴장 당하셨습니다. #ff0000"},
    {"{'action':'info','msgcode':'freeze','value':true}", "방송자에 의해 채팅창이 잠겨 있습니다. #d66f00"},
    {"{'action':'info','msgcode':'freezeReleased'}", "BJ님께서 채팅을 허용 하셨습니다. #d66f00"},
    {"{'action':'info','msgcode':'adminFreeze','value':false}", "관리자에 의해 채팅이 허용 되었습니다. #d66f00"},
    {"{'action':'info','msgcode':'bugCasterKickOut','msg':'그대로 %1','nickName':'별'}", "그대로 %1 #d66f00"},
    {"{'action':'info','msgcode':'topRanking','msg':'%7B%2210%22:%7B%22rank%22:11,%22userNick%22:%22c%22,%22score%22:1%7D,%222%22:%7B%22rank%22:%223%22,%22userNick%22:%22%uBCC4%22,%22fanLevel%22:5,%22score%22:1200%7D,%223%22:%7B%22rank%22:4,%22userNick%22:%22b%22,%22fanLevel%22:2,%22score%22:85%7D%7D'}",
        "2024.3.7 후원 랭킹 #ffffff; SponRankIcon3 별 1200 #ff4e00; SponRankIcon4 b 85 #ffffff;  c 1 #ffffff"},
    {"{'action':'info','msgcode':'topRanking','msg':'%7Bbroken'}", ""},
    {"{'action':'display','msg':'x'}", ""},
    {"{'msg':'x'}", ""},
};
// clang-format on

} // namespace pavilo::test
