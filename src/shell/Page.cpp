/*
 * Ties a page to its stack entry and sends its moves through the stack and the navigator.
 */
#include "shell/Page.h"

#include "shell/Navigator.h"
#include "shell/ViewUrl.h"

namespace pavilo {

// The page's entry must be the top one now; its serial lets keepData() find it later.
Page::Page(PageStack& stack, const QString& view)
    : m_stack(stack)
    , m_data(stack.top().data)
    , m_serial(stack.top().serial)
    , m_view(viewUrl(view))
{
}

void Page::keepData(const QVariant& data) const
{
    m_stack.setData(m_serial, data);
}

void Page::backClickHandler()
{
    Navigator& navigator = m_stack.navigator();
    if (!navigator.isSettled())
        return;
    // On another tab this push is silent and selectTab() brings the exchange; on the live tab it
    // is the other way round.
    navigator.stack(Tab::Live).push(Route::LiveList);
    navigator.selectTab(Tab::Live);
}

void Page::push(Route route, const QVariant& data, Slide slide)
{
    if (m_stack.navigator().isSettled())
        m_stack.push(route, data, slide);
}

void Page::pop()
{
    if (m_stack.navigator().isSettled())
        m_stack.pop();
}

bool SubPage::handleBackKey()
{
    backClickHandler();
    return true;
}

void SubPage::homeClickHandler()
{
    stack().navigator().selectTab(Tab::Live);
    stack().popToFirstPage();
}

} // namespace pavilo
