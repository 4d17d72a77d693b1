/*
 * Holds one tab's entries and reports each real change to the navigator, which decides whether the
 * page is exchanged.
 */
#include "shell/PageStack.h"

#include "shell/Navigator.h"

#include <algorithm>

namespace pavilo {

PageStack::PageStack(Navigator& navigator, Route firstPage)
    : m_navigator(navigator)
    , m_entries{{firstPage, {}, 0}}
{
}

void PageStack::push(Route route, const QVariant& data, Slide slide)
{
    // Serials are not reused: the first page has 0, a push gets 1, and after its pop the next push
    // gets 2.
    m_entries.append({route, data, ++m_serials});
    m_navigator.stackChanged(*this, slide);
}

void PageStack::pop()
{
    popTo(depth() - 1, Slide::Right);
}

void PageStack::popToFirstPage(Slide slide)
{
    popTo(1, slide);
}

void PageStack::setData(quint64 serial, const QVariant& data)
{
    const auto entry = std::ranges::find(m_entries, serial, &Entry::serial);
    if (entry != m_entries.end())
        entry->data = data;
}

void PageStack::popTo(qsizetype depth, Slide slide)
{
    // At depth 1, pop() asks for 0 and is refused here.
    if (depth < 1 || depth == m_entries.size())
        return;
    m_entries.resize(depth);
    m_navigator.stackChanged(*this, slide);
}

} // namespace pavilo
