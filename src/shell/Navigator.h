#pragma once

#include "shell/Page.h"
#include "shell/PageStack.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

namespace pavilo {

/// The five tabs and the one page that exists: the top of the selected tab's stack.
///
/// The stacks change at once, but the page is exchanged from the event loop. A page may therefore navigate from any
/// of its handlers, and in several steps, without being destroyed under its own feet.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(pavilo::Page* page READ page NOTIFY pageChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)

public:
    using PageFactory = std::function<std::unique_ptr<Page>(PageStack& stack)>;
    /// Told of every coming change of tab; returns whether it may go on.
    using TabGuard = std::function<bool(Tab tab)>;

    Navigator();
    ~Navigator() override;

    /// Shows the first page.
    void start(PageFactory factory, TabGuard guard);
    /// Destroys the page and builds no other.
    void stop();

    PageStack& stack(Tab tab) { return m_stacks[static_cast<size_t>(tab)]; }
    PageStack& selectedStack() { return stack(m_selected); }
    Tab selectedTab() const { return m_selected; }
    int selectedIndex() const { return static_cast<int>(m_selected); }
    void selectTab(Tab tab);
    Q_INVOKABLE void selectIndex(int index);

    Page* page() const { return m_page.get(); }
    /// False from a step of navigation until the page has been exchanged.
    bool isSettled() const { return !m_exchangePending; }

    /// For each tab its `label`, `icon` and `selectedIcon`.
    static QVariantList tabs();

signals:
    void selectedIndexChanged();
    /// The old page is still there. The new one slides in from that place, counted in screens.
    void pageAboutToChange(QPointF from);
    void pageChanged();

private:
    friend class PageStack;

    void stackChanged(const PageStack& stack, Slide slide);
    void scheduleExchange(Slide slide);
    void exchangePage();
    void destroyPage();

    std::array<PageStack, 5> m_stacks;
    Tab m_selected = Tab::Live;
    PageFactory m_factory;
    TabGuard m_guard;
    std::unique_ptr<Page> m_page;
    bool m_exchangePending = false;
    Slide m_slide = Slide::None;
};

} // namespace pavilo
