/*
 * Fills a new state with made-up broadcasts, accounts, fans and an event ranking. The steps depend
 * on their order: broadcasts create the casters and channels, users then refer to those casters as
 * managers and fans, regulars give hearts in the channels, and the ranking looks up the indexes of
 * accounts from the earlier steps. Fields that an entry leaves out keep the defaults of its type.
 */
#include "devserver/Seed.h"

#include "devserver/State.h"

using namespace Qt::StringLiterals;

namespace pavilo::devserver::seed {

namespace {

void addBroadcasts(State& state)
{
    // A broadcaster's place here picks the artwork of the channel and of the profile.
    const auto add = [&state](const QString& nick, int users, int popular, int minutes, Channel channel) {
        // Takes the account's id from the channel, so the two cannot disagree.
        state.addAccount({.id = channel.casterId, .nick = nick});
        channel.users = users;
        channel.popular = popular;
        // Whole division: a popularity of 5200 gives 140 recommendations, and 150 gives 4.
        channel.recommendations = popular / 37;
        // Moves the start back by the given minutes, so 25 means 1500 seconds earlier and the
        // running time is plausible from the first answer.
        channel.started = channel.started.addSecs(-60 * minutes);
        state.addChannel(channel);
    };
    add(u"달빛수다"_s, 76, 5200, 25,
        {.casterId = u"dalbit"_s, .title = u"어른들의 심야 고민 상담소"_s, .code = AdultChannel, .adult = true});
    add(u"하늘소리"_s, 187, 9200, 95,
        {.casterId = u"haneul"_s,
         .title = u"한밤의 어쿠스틱 라이브, 신청곡 받아요"_s,
         .code = FreeChannel,
         .category = u"music"_s});
    add(u"겜돌이준"_s, 412, 8100, 180,
        {.casterId = u"gamejun"_s,
         .title = u"1등 할 때까지 안 잡니다"_s,
         .code = OtherServerChannel,
         .category = u"game"_s,
         .userMax = 500,
         .appServer = 1});
    add(u"먹깨비민지"_s, 124, 7400, 40,
        {.casterId = u"minji"_s,
         .title = u"야식 먹방! 오늘은 매운 라면"_s,
         .code = PortraitChannel,
         .category = u"eat"_s,
         .portrait = true,
         .h264 = false});
    // Users equal userMax here, 250 of 250, which is what makes this the full room. Change the two
    // together.
    add(u"여행가윤"_s, 250, 6800, 130,
        {.casterId = u"gayun"_s, .title = u"제주 바다 랜선 산책, 오늘도 만석"_s, .code = FullChannel, .userMax = 250});
    add(u"새벽공부"_s, 12, 900, 240,
        {.casterId = u"dawnstudy"_s,
         .title = u"같이 공부해요 (비밀번호 1234)"_s,
         .code = PasswordChannel,
         .category = u"edu"_s,
         .password = RoomPassword,
         .userMax = 50});
    add(u"소라소라"_s, 28, 3100, 60,
        {.casterId = u"sora"_s,
         .title = u"팬클럽 전용 댄스 타임"_s,
         .code = FanChannel,
         .type = u"fan"_s,
         .fanLevel = 2,
         .userMax = 100});
    add(u"축구왕태호"_s, 45, 2600, 15,
        {.casterId = u"taeho"_s,
         .title = u"결승전 입중계! 하트 10개로 입장"_s,
         .code = PaidChannel,
         .category = u"sports"_s,
         .type = u"charged"_s,
         .entryHearts = 10,
         .userMax = 100});
    add(u"파빌로TV"_s, 7, 150, 600,
        {.casterId = u"pavilotv"_s, .title = u"화면 조정 시간"_s, .code = BarsChannel, .picture = Picture::ColourBars});
    // Two users of at most two, so this room is full as well.
    add(u"그림쟁이별"_s, 2, 400, 8,
        {.casterId = u"geurim"_s,
         .title = u"1:1 초상화 그려 드립니다"_s,
         .code = DirectChannel,
         .type = u"direct"_s,
         .userMax = 2});
    // Works only after the account has been added above.
    state.account(u"minji"_s).listUp = true;

    // These two have accounts but no channel, and the viewer's bookmarks name both, so that list
    // holds casters who are off air.
    state.addAccount({.id = u"onyu"_s, .nick = u"온유피아노"_s});
    state.addAccount({.id = u"ddosun"_s, .nick = u"또순이네"_s});
}

void addUsers(State& state)
{
    // The bookmarks are login ids of casters from addBroadcasts(), three of them with a channel
    // and two without.
    state.addAccount({.id = Viewer,
                      .nick = u"별빛여행자"_s,
                      .hearts = 5000,
                      .bookmarks = {u"haneul"_s, u"minji"_s, u"onyu"_s, u"gamejun"_s, u"ddosun"_s}});
    state.addAccount({.id = Viewer2, .nick = u"초코우유"_s, .gender = u"W"_s, .hearts = 300});
    state.addAccount({.id = Caster,
                      .nick = u"새싹방송"_s,
                      .hearts = 100,
                      .setUp = {{u"title"_s, u"새싹의 첫 방송, 놀러 오세요"_s}}});
    state.addAccount({.id = Manager, .nick = u"든든지기"_s, .hearts = 1000});
    state.addAccount({.id = Vip,
                      .nick = u"하트부자"_s,
                      .hearts = 100000,
                      .fullRoomTicket = true,
                      .listUp = true,
                      .specialHeart = true,
                      .bookmarks = {u"sora"_s}});
    state.addAccount({.id = Unverified, .nick = u"처음왔어요"_s, .gender = u"U"_s, .verified = false, .adult = false});
    state.addAccount({.id = Admin, .nick = u"운영자"_s, .admin = true});
    // Both accounts of each pair exist by now. The id "haneul" is the caster of FreeChannel, and
    // "sora" the caster of FanChannel, which asks for fan level 2.
    state.setManager(Caster, Manager);
    state.setManager(u"haneul"_s, Manager);
    state.setFanLevel(u"sora"_s, Vip, 5);
}

// Adds the regulars and makes them fans and sponsors in five of the channels, so rankings there
// have entries.
void addRegulars(State& state)
{
    const QStringList nicks{u"달빛조각"_s, u"보리보리"_s, u"달고나"_s, u"커피두잔"_s,
                            u"나비잠"_s,   u"짱구눈썹"_s, u"햅쌀"_s,   u"하루하루"_s};
    qint64 hearts = 12400;
    // Nicks and login ids are matched by position, so the two lists must stay equally long. Hearts
    // fall to a quarter each time: 12400, 3100, 775, 193, 48, 12, 3 and 0.
    for (qsizetype i = 0; i < nicks.size(); ++i, hearts /= 4) {
        const Account& fan = state.addAccount({.id = QString::fromLatin1(Regulars[i]),
                                               .nick = nicks[i],
                                               .gender = i % 2 ? u"W"_s : u"M"_s,
                                               .hearts = 1000000});
        // The eighth regular ends up here, with an account but no place among the fans or
        // sponsors.
        if (hearts == 0)
            continue;
        for (const QString& code : {FreeChannel, PortraitChannel, OtherServerChannel, FanChannel, FullChannel}) {
            Channel& channel = state.channel(code);
            // Fans belong to the caster's account and sponsors to the channel; both maps are keyed
            // by the user's index, not the login id.
            state.account(channel.casterId).fans[fan.idx] = hearts;
            // The added 1 keeps small givers above zero: 12400 gives 1241 and 3 gives 1.
            // Records::topGivers() leaves out entries of zero.
            channel.sponsors[fan.idx] = hearts / 10 + 1;
        }
    }
}

// Needs the casters and regulars to exist, since every row carries the index found by login id.
QVariantMap eventRanking(State& state)
{
    const auto entry = [&state](const QString& id, int rank, const QString& kind = {}, const QString& name = {}) {
        QVariantMap row{{u"userId"_s, id}, {u"userIdx"_s, state.account(id).idx}, {u"rank"_s, rank}};
        // Plain ranks leave the kind out and get three fields. An award gets both extra fields,
        // and a caster's award, given no name, carries an empty rankname.
        if (!kind.isEmpty())
            row.insert({{u"kind"_s, kind}, {u"rankname"_s, name}});
        return QVariant(row);
    };
    const QVariantList casterAwards{entry(u"haneul"_s, 1, u"best"_s), entry(u"haneul"_s, 1, u"recom"_s),
                                    entry(u"gamejun"_s, 1, u"watch"_s)};
    const QVariantList fanAwards{entry(u"moonlit"_s, 1, u"best"_s, u"베스트 팬"_s),
                                 entry(u"dalgona"_s, 1, u"1004"_s, u"천사왕"_s)};
    // The two heart rankings are present but hold empty lists, so their keys can still be read.
    return {
        {u"topRank"_s, QVariantList{entry(u"haneul"_s, 1)}},
        {u"bjRank"_s, QVariantList{entry(u"haneul"_s, 1), entry(u"gamejun"_s, 2), entry(u"minji"_s, 3)}},
        {u"fanRank"_s, QVariantList{entry(u"moonlit"_s, 1), entry(u"bori77"_s, 2)}},
        {u"award"_s, QVariantMap{{u"bj"_s, casterAwards}, {u"fan"_s, fanAwards}}},
        {u"signatureHeart"_s, QVariantMap{{u"fan"_s, QVariantList{}}}},
        {u"specialHeart"_s, QVariantMap{{u"bj"_s, QVariantList{}}}},
    };
}

} // namespace

void fill(State& state)
{
    addBroadcasts(state);
    addUsers(state);
    addRegulars(state);
    state.deniedWords = {u"바보"_s, u"멍청이"_s, u"spam"_s};
    // Comes last because it reads accounts that the three steps above add.
    state.eventRanking = eventRanking(state);
}

} // namespace pavilo::devserver::seed
