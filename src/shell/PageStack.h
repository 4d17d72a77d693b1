#pragma once

#include "shell/Route.h"

#include <QList>
#include <QVariant>

namespace pavilo {

class Navigator;

/// One tab's pages. It keeps only their routes and page data; the navigator builds the page that is shown.
class PageStack {
public:
    struct Entry {
        Route route;
        QVariant data;
        /// Tells the entry from every other, even one of the same route later at the same depth.
        quint64 serial = 0;
    };

    PageStack(Navigator& navigator, Route firstPage);

    void push(Route route, const QVariant& data = {}, Slide slide = Slide::Left);
    /// The first page is never popped.
    void pop();
    void popToFirstPage(Slide slide = Slide::Right);
    /// Gives an entry that is still on the stack other page data, for its page's next build.
    void setData(quint64 serial, const QVariant& data);

    const Entry& top() const { return m_entries.last(); }
    qsizetype depth() const { return m_entries.size(); }
    Navigator& navigator() const { return m_navigator; }

private:
    void popTo(qsizetype depth, Slide slide);

    Navigator& m_navigator;
    QList<Entry> m_entries;
    quint64 m_serials = 0;
};

} // namespace pavilo
