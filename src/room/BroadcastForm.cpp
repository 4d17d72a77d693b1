/*
 * Keeps what the caster enters for a broadcast, partly as plain values and partly as row numbers
 * in option lists. load() fills it from a saved set-up without overwriting edits, complaint()
 * names the first thing that is missing, and setChannelInfo() turns the rows back into values for
 * the record. restore() brings back a copy kept earlier.
 */
#include "room/BroadcastForm.h"

#include "model/SavedSetUp.h"
#include "model/Value.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

constexpr int passwordLength = 4;

// Finds the first row whose given field, such as value or num, equals what is wanted; -1 if there
// is none.
template <typename Field>
int indexOf(const QList<Option>& rows, Field Option::*field, const Field& wanted)
{
    const auto row = std::ranges::find(rows, wanted, field);
    return row == rows.end() ? -1 : int(row - rows.begin());
}

} // namespace

BroadcastForm::BroadcastForm(const QString& partnerCode, const QStringList& fanLevelNames, const QString& camQuality)
    : m_categories(CollectionManager::category(partnerCode))
{
    m_state.camQuality = camQuality.isEmpty() ? u"16_9_SD"_s : camQuality;
    // The starting values count as filled in, so the first load() may replace them as long as the
    // user has not touched them.
    m_state.filled = {title, adult, m_state.categoryIndex, m_state.castTypeIndex, m_state.userMax};
    for (Option& row : m_fanClass) {
        // A row whose num lies outside the list gets an empty name and keeps its own label.
        if (const QString name = fanLevelNames.value(row.num); !name.isEmpty())
            row.label = name;
    }
}

void BroadcastForm::load(const SavedSetUp& saved)
{
    const auto rowOrFirst = [](const QList<Option>& rows, const QString& value) {
        // An unknown value turns -1 into row 0.
        return std::max(0, indexOf(rows, &Option::value, value));
    };
    // The set-up may be read again, late or after a refusal: what the user changed since it last filled a field is
    // theirs, and stays.
    const auto fill = [](auto& field, auto& filled, const auto& value) {
        // If the form filled in "A" and the user typed "B", a saved "C" leaves "B" standing.
        if (field == filled)
            field = value;
        // Moves on even when the field is kept, so the next load compares with the latest saved
        // value.
        filled = value;
    };
    Filled& filled = m_state.filled;
    // A null text means that the set-up does not say, and the field stays as it is. An empty one
    // is a real value.
    if (!saved.typeCast.isNull())
        fill(m_state.castTypeIndex, filled.castTypeIndex,
             rowOrFirst(CollectionManager::broadCastType(), saved.typeCast));
    // An empty category deliberately selects nothing, unlike an unknown one, which selects the
    // first row.
    if (!saved.category.isNull())
        fill(m_state.categoryIndex, filled.categoryIndex,
             saved.category.isEmpty() ? -1 : rowOrFirst(m_categories, saved.category));
    if (!saved.title.isNull())
        fill(title, filled.title, saved.title);
    if (!saved.adultYN.isNull())
        fill(adult, filled.adult, value::flag(saved.adultYN));
    // Saved levels count from 1 and rows from 0. With three classes, level 3 is row 2, and a level
    // of 9 is also cut to row 2.
    if (saved.fanLevel)
        fill(m_state.fanIndex, m_state.savedFanIndex, std::clamp(*saved.fanLevel, 1, int(m_fanClass.size())) - 1);
    if (saved.videoConfig)
        setPresets(saved.videoConfig->keys());
    // Settled before the number of viewers, which is cut to it: a saved 500 under a limit of 300
    // becomes 300.
    m_state.watchCommonLimit = std::max(0, saved.watchCommonLimit.value_or(m_state.watchCommonLimit));
    fill(m_state.userMax, filled.userMax,
         std::clamp(saved.watchLimit.value_or(filled.userMax), 0, m_state.watchCommonLimit));
    // A limit lowered since holds for what the user typed too.
    userChangeHandler(m_state.userMax);
}

void BroadcastForm::restore(const Kept& kept)
{
    title = kept.title;
    adult = kept.adult;
    locked = kept.locked;
    password = kept.password;
    // The state includes the values last filled in, so a later load() can still tell the user's
    // edits apart.
    m_state = kept.state;
    emit qualitiesChanged();
    emit changed();
}

void BroadcastForm::setPresets(const QStringList& names)
{
    m_state.arrVideoConfig = CollectionManager::qualityList();
    for (Option& row : m_state.arrVideoConfig)
        row.value.clear();
    for (const QString& name : names) {
        // The preset that will be used keeps its place among others of its kind.
        Option& row = m_state.arrVideoConfig[name.endsWith(u"SD") ? 1 : 0];
        // Otherwise the last name of a kind wins. If "16_9_SD" is in use and "4_3_SD" follows it,
        // the row keeps "16_9_SD".
        if (row.value != m_state.camQuality)
            row.value = name;
    }
    // Left until the end, because the loop above relies on the rows being at positions 0 and 1.
    m_state.arrVideoConfig.removeIf([](const Option& row) { return row.value.isEmpty(); });
    emit qualitiesChanged();
}

QString BroadcastForm::complaint() const
{
    if (title.isEmpty())
        return u"방송 제목을 적어주세요."_s;
    if (m_state.userMax == 0)
        return u"시청 인원을 넣어주세요."_s;
    // Locked with an empty password counts as having no password, and passes.
    if (const QString typed = roomPassword(); !typed.isEmpty() && typed.size() < passwordLength)
        return u"비밀 번호는 4자리 숫자입니다."_s;
    if (m_state.categoryIndex < 0)
        return u"방송분류를 선택 하셔야 합니다."_s;
    return {};
}

void BroadcastForm::setChannelInfo(ChannelInfo& record) const
{
    record.channelType = CollectionManager::broadCastType().value(m_state.castTypeIndex).value;
    record.title = title;
    // With no category chosen the index is -1, for which value() returns a default row instead of
    // failing.
    record.category = m_categories.value(m_state.categoryIndex).value;
    record.isAdult = value::fromFlag(adult);
    record.password = roomPassword();
    // Derived from the password just stored, so a form that is locked but has no password is
    // recorded as open.
    record.isPwd = value::fromFlag(!record.password.isEmpty());
    // Back to counting from 1: row 2 is level 3. 0 marks a broadcast that is not limited to fans.
    record.fanChannelLevel = fansOnly() ? m_state.fanIndex + 1 : 0;
    record.fanChannelLabel = fansOnly() ? fanLabel() : QString();
    record.userMax = m_state.userMax;
    record.screenType = screenType();
}

// Never a null text, which would travel as null.
QString BroadcastForm::roomPassword() const
{
    return locked && !password.isEmpty() ? password : u""_s;
}

void BroadcastForm::userChangeHandler(int value)
{
    m_state.userMax = std::clamp(value, 0, m_state.watchCommonLimit);
    // Sent even if the number stays the same: when 900 is typed at a limit and value of 300, a
    // view still has to replace the typed text.
    emit changed();
}

void BroadcastForm::changeUserMax(const QString& text)
{
    userChangeHandler(value::toInt(text));
}

void BroadcastForm::castTypeChange(int index)
{
    m_state.castTypeIndex = index;
    // Switching the type drops a fan class that was chosen but not saved.
    m_state.fanIndex = m_state.savedFanIndex;
    emit changed();
}

void BroadcastForm::castQualityChange(int index)
{
    m_state.camQuality = m_state.arrVideoConfig.value(index).value;
    emit changed();
}

void BroadcastForm::changeViewMode(int index)
{
    m_state.viewModeIndex = index;
    emit changed();
}

void BroadcastForm::chooseCategory(int index)
{
    // An index out of range clears the choice, which complaint() then reports.
    m_state.categoryIndex = index >= 0 && index < m_categories.size() ? index : -1;
    emit changed();
}

void BroadcastForm::chooseFanClass(int index)
{
    // Unlike a category, a fan class is always set, so an index out of range goes to the nearest
    // row.
    m_state.fanIndex = std::clamp(index, 0, int(m_fanClass.size()) - 1);
    emit changed();
}

void BroadcastForm::categoryChange(int num)
{
    // An unknown number gives -1 and so clears the category.
    chooseCategory(indexOf(m_categories, &Option::num, num));
}

QStringList BroadcastForm::castTypes()
{
    return labelsOf(CollectionManager::broadCastType());
}

bool BroadcastForm::fansOnly() const
{
    return CollectionManager::broadCastType().value(m_state.castTypeIndex).value == u"fan";
}

QStringList BroadcastForm::qualities() const
{
    return labelsOf(m_state.arrVideoConfig);
}

int BroadcastForm::qualityIndex() const
{
    // Gives -1 when the quality in use is not among the presets offered.
    return indexOf(m_state.arrVideoConfig, &Option::value, m_state.camQuality);
}

QStringList BroadcastForm::viewModes()
{
    return labelsOf(CollectionManager::getViewMode());
}

QString BroadcastForm::screenType() const
{
    return CollectionManager::getViewMode().value(m_state.viewModeIndex).value;
}

} // namespace pavilo
