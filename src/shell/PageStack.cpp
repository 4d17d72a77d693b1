#include "shell/PageStack.h"

#include "shell/Navigator.h"

namespace pavilo {

PageStack::PageStack(Navigator& navigator, Route firstPage)
    : m_navigator(navigator)
    , m_entries{{firstPage, {}}}
{
}

void PageStack::push(Route route, const QVariant& data)
{
    m_entries.append({route, data});
    m_navigator.stackChanged(*this, Navigator::Transition::Push);
}

void PageStack::pop()
{
    popTo(depth() - 1);
}

void PageStack::popToFirstPage()
{
    popTo(1);
}

void PageStack::popTo(qsizetype depth)
{
    if (depth < 1 || depth == m_entries.size())
        return;
    m_entries.resize(depth);
    m_navigator.stackChanged(*this, Navigator::Transition::Pop);
}

} // namespace pavilo
