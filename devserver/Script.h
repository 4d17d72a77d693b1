#pragma once

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace pavilo::devserver {

/// May change a value on its way out. The name is a request's label, a remote call or a shared-object slot.
using Rewrite = std::function<void(const QString& name, QVariant& value)>;

/// An answer that is kept back. The request itself takes effect as it arrives.
class Hold {
public:
    bool arrived() const { return m_state->arrived; }
    /// Lets the answer go, now or as soon as it is ready.
    void release();
    /// For the server: runs \a send once released.
    void keep(std::function<void()> send);

private:
    struct Shared {
        bool arrived = false;
        bool released = false;
        std::function<void()> send;
    };
    std::shared_ptr<Shared> m_state = std::make_shared<Shared>();
};

/// Departures from the usual answer. Each serves the next request or call of its name, once, in the order given.
class Script {
public:
    /// Answers with \a value instead; the request has no effect.
    void answerNext(const QString& name, const QVariant& value);
    /// The request takes effect, and its answer is changed before it leaves.
    void editNext(const QString& name, std::function<void(QVariant& answer)> edit);
    /// The request takes effect, and the connection is closed without an answer.
    void dropNext(const QString& name);
    /// Drop the result to leave the request unanswered for good.
    Hold holdNext(const QString& name);

protected:
    struct Step {
        QString name;
        std::optional<QVariant> answer;
        std::function<void(QVariant&)> edit;
        std::optional<Hold> hold;
        bool drop = false;
        int rawStatus = 0; ///< HTTP: the answer is the body as it stands.
        bool fail = false; ///< RTMP: the answer is an error.
    };

    void add(Step step) { m_steps.append(std::move(step)); }
    /// The first step for one of \a names, or one that changes nothing.
    Step take(const QStringList& names);

private:
    QList<Step> m_steps;
};

/// Sets the member at a path such as "data.media.server", making the objects on the way. An invalid value removes it.
void setPath(QVariant& object, const QString& path, const QVariant& value);

} // namespace pavilo::devserver
