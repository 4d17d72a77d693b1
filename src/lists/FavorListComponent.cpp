#include "lists/FavorListComponent.h"

#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo {

FavorListComponent::FavorListComponent(Services& services)
    : FavorList(services, WatchSource::FavorTab)
{
    // The controls belong to a favourite, not to a place: they go where its row goes, and close when it is gone.
    const auto followOpen = [this] { select(m_selectedId.isEmpty() ? -1 : rows()->rowOf(m_selectedId)); };
    QAbstractItemModel* model = FavorList::rows();
    connect(model, &QAbstractItemModel::modelReset, this, followOpen);
    connect(model, &QAbstractItemModel::rowsRemoved, this, followOpen);
    connect(model, &QAbstractItemModel::rowsInserted, this, followOpen);
    connect(model, &QAbstractItemModel::rowsMoved, this, followOpen);
}

FavorListComponent::Kept FavorListComponent::kept() const
{
    const auto& user = services().holders.login_data;
    return {user ? user->id : QString(), filter(), fetching() ? std::nullopt : favourites(), m_selectedId, m_place};
}

bool FavorListComponent::restore(const Kept& kept)
{
    if (!services().holders.loggedIn() || kept.owner != services().holders.login_data->id)
        return false;
    orderByChangeHandler(static_cast<int>(kept.filter));
    const auto bookmarkOf = [](const FavorRow& row) { return row.bookmark; };
    // A removal answered after the page had gone, or a favourite added in a room, asks for rows anew.
    if (!kept.favourites || !std::ranges::equal(*kept.favourites, services().holders.bookmark_data, {}, bookmarkOf))
        return false;
    m_selectedId = kept.selectedId;
    showFavourites(*kept.favourites);
    // Only the same rows make the same place.
    m_place = m_startPlace = kept.place;
    emit startPlaceChanged();
    return true;
}

QVariantMap FavorListComponent::startPlace() const
{
    if (m_startPlace.key.isEmpty())
        return {};
    return {{u"key"_s, m_startPlace.key}, {u"copy"_s, m_startPlace.copy}, {u"offset"_s, m_startPlace.offset}};
}

void FavorListComponent::keepPlace(const QString& key, int copy, qreal offset)
{
    m_place = {key, copy, offset};
}

void FavorListComponent::orderByChangeHandler(int index)
{
    setFilter(index == 0 ? Filter::OnAir : index == 1 ? Filter::OffAir : Filter::All);
    emit filterIndexChanged();
}

void FavorListComponent::select(int row)
{
    const FavorRow* selected = rows()->at(row);
    m_selectedId = selected ? selected->bookmark.toUserId : QString();
    const int index = selected ? row : -1;
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void FavorListComponent::channelDelete(int row)
{
    const FavorRow* tapped = rows()->at(row);
    if (!tapped || tapped->bookmark.toUserId.isEmpty())
        return;

    // The favourites may have been read anew since the rows were built.
    std::optional<QString> casterIdx;
    for (const Bookmark& bookmark : std::as_const(services().holders.bookmark_data)) {
        if (bookmark.toUserId == tapped->bookmark.toUserId)
            casterIdx = bookmark.toUserIdx;
    }
    if (!casterIdx)
        return;
    services().popups.show({.msg = u"즐겨 찾기에서 삭제하시겠습니까?"_s,
                            .type = AlertType::Select,
                            .owner = this,
                            .onConfirm = [this, casterIdx] { requestRemoval(*casterIdx); },
                            .confirm_txt = u"삭제"_s});
}

void FavorListComponent::giveHearts(int row)
{
    const FavorRow* tapped = rows()->at(row);
    if (!tapped)
        return;
    services().sharedObj.openMyAlertForPresent(tapped->bookmark.toUserIdx, this, [this](bool sent, const QVariant&) {
        if (sent)
            services().popups.alert(messages::heartsGiven);
    });
}

void FavorListComponent::setProgressView(bool on)
{
    if (on)
        services().popups.progressUnlessMessage(u"즐겨찾기 목록을 가져오는 중입니다."_s, this);
    else
        services().popups.closeProgress();
}

void FavorListComponent::requestRemoval(const QString& casterIdx)
{
    APIService& api = services().api;
    const Fields fields =
        api.returnCommonParams().add("param[action]", u"remove"_s).add("param[where][toUserIdx]", casterIdx);
    // The favourites have changed even if the user has left the tab.
    api.send(Label::Bookmark, fields, &api,
             [&holders = services().holders, self = QPointer(this)](const Answer& answer) {
                 if (answer.accepted())
                     holders.bookmark_data = value::records<Bookmark>(answer.array);
                 if (self)
                     self->removalResultHandler(answer);
             });
}

void FavorListComponent::removalResultHandler(const Answer& answer)
{
    if (!answer.accepted())
        return services().popups.alert(answer ? answer.message : messages::noAnswer);
    services().popups.alert(u"즐겨찾기에서 삭제 되었습니다."_s);
    clearRows();
    requestChannelListAPI();
}

} // namespace pavilo
