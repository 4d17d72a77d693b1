/*
 * Turns changes of tab and stack into exchanges of the single page. selectTab() and, through
 * stackChanged(), the selected stack end in scheduleExchange(), which queues one exchangePage();
 * that destroys the old page and has the factory build one for the top of the selected stack.
 * start() must come first, as no page is built without a factory.
 */
#include "shell/Navigator.h"

#include "model/StartData.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// A page that moves left starts one screen to the right, so Slide::Left gives {1, 0}.
QPointF startOf(Slide slide)
{
    // clang-format off
    switch (slide) {
    case Slide::None: return {0, 0};
    case Slide::Left: return {1, 0};
    case Slide::Right: return {-1, 0};
    case Slide::Up: return {0, 1};
    case Slide::Down: return {0, -1};
    }
    // clang-format on
    Q_UNREACHABLE();
}

} // namespace

Navigator::Navigator()
    : m_stacks{{{*this, Route::LiveList},
                {*this, Route::BjRankingList},
                {*this, Route::FavorList},
                {*this, Route::BroadcastSetting},
                {*this, Route::Setting}}}
{
}

Navigator::~Navigator() = default;

void Navigator::start(PageFactory factory, TabGuard guard)
{
    m_factory = std::move(factory);
    m_guard = std::move(guard);
    exchangePage();
}

void Navigator::stop()
{
    // Cleared first, so that an exchange still queued builds nothing.
    m_factory = nullptr;
    destroyPage();
}

void Navigator::selectTab(Tab tab)
{
    if (tab == m_selected || (m_guard && !m_guard(tab)))
        return;
    m_selected = tab;
    emit selectedIndexChanged();
    scheduleExchange(Slide::None);
}

void Navigator::selectIndex(int index)
{
    if (index >= 0 && index < std::ssize(m_stacks))
        selectTab(static_cast<Tab>(index));
}

QVariantList Navigator::tabs()
{
    const auto tab = [](const QString& label, const QString& icon, const QString& selectedIcon) {
        return QVariantMap{{u"label"_s, label}, {u"icon"_s, icon}, {u"selectedIcon"_s, selectedIcon}};
    };
    return {
        tab(u"라이브"_s, StartData::live_btn, StartData::live_selected_btn),
        tab(u"랭킹"_s, StartData::ranking_btn, StartData::ranking_selected_btn),
        tab(u"즐겨찾기"_s, StartData::favor_btn, StartData::favor_selected_btn),
        tab(u"방송하기"_s, StartData::cast_btn, StartData::cast_selected_btn),
        tab(u"설정"_s, StartData::set_btn, StartData::set_selected_btn),
    };
}

void Navigator::stackChanged(const PageStack& stack, Slide slide)
{
    // A stack out of sight needs no exchange: its top is read when its tab is selected.
    if (&stack == &selectedStack())
        scheduleExchange(slide);
}

void Navigator::scheduleExchange(Slide slide)
{
    m_slide = slide;
    // Several steps in one handler share one exchange and the last slide: a push followed by a pop
    // queues one call, which moves Right.
    if (!std::exchange(m_exchangePending, true))
        QMetaObject::invokeMethod(this, &Navigator::exchangePage, Qt::QueuedConnection);
}

void Navigator::exchangePage()
{
    if (!m_factory)
        return;
    emit pageAboutToChange(startOf(m_slide));
    destroyPage();

    // Cleared before the page is built, so that a step taken in its activate() queues another
    // exchange.
    m_exchangePending = false;
    m_page = m_factory(selectedStack());
    // Before the view is built, so that it starts from the page's real state.
    m_page->activate();
    emit pageChanged();
}

void Navigator::destroyPage()
{
    // The view lets go of the page before the page is destroyed.
    const std::unique_ptr<Page> old = std::move(m_page);
    emit pageChanged();
}

} // namespace pavilo
