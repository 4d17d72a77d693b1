#pragma once

#include "shell/Route.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

class PageStack;

/// The state and actions of one screen. It exists only while it is shown: a page that is covered, or whose tab is
/// left, is destroyed and later built anew from its page data.
///
/// This base is a tab's first page: it shows the tab bar and leaves the back key to the application.
class Page : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(bool tabBarVisible READ tabBarVisible CONSTANT)

public:
    /// `view` is the QML file below Pavilo/, such as "Account/LoginView.qml". It gets the page as its property `page`.
    Page(PageStack& stack, const QString& view);

    QUrl view() const { return m_view; }
    virtual bool tabBarVisible() const { return true; }

    /// Called once, after construction and before the view is built.
    virtual void activate() { }
    /// Returns false to leave the key to the application.
    virtual bool handleBackKey() { return false; }

    /// The back button of the title bar. On a tab's first page it leads to a fresh live list.
    Q_INVOKABLE virtual void backClickHandler();

    /// These two do nothing once the page is on its way out, so that a double tap or a late answer moves only once.
    void push(Route route, const QVariant& data = {}, Slide slide = Slide::Left);
    void pop();

    PageStack& stack() const { return m_stack; }
    const QVariant& data() const { return m_data; }

protected:
    /// What this page starts from when it is built again. Nothing once the page has left its stack.
    void keepData(const QVariant& data) const;

private:
    PageStack& m_stack;
    QVariant m_data;
    quint64 m_serial;
    QUrl m_view;
};

/// A page pushed above a tab's first one: no tab bar, and the back key does what the back button does.
class SubPage : public pavilo::Page {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Page::Page;

    bool tabBarVisible() const override { return false; }
    bool handleBackKey() override;
    void backClickHandler() override { pop(); }

    /// Selects the live tab and returns this page's own tab to its first page.
    Q_INVOKABLE void homeClickHandler();
};

} // namespace pavilo
