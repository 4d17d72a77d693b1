/*
 * Keeps a queue of scripted departures that a server takes from as requests arrive, and the
 * handshake that lets a test hold an answer back. Copies of a Hold share one state, so release()
 * and keep() may come in either order.
 */
#include "devserver/Script.h"

namespace pavilo::devserver {

void Hold::release()
{
    m_state->released = true;
    // Emptying the stored function before running it means that a repeated release sends nothing.
    if (const auto send = std::exchange(m_state->send, {}))
        send();
}

void Hold::keep(std::function<void()> send)
{
    m_state->arrived = true;
    m_state->send = std::move(send);
    if (m_state->released)
        release();
}

void Script::answerNext(const QString& name, const QVariant& value)
{
    add({.name = name, .answer = value});
}

void Script::editNext(const QString& name, std::function<void(QVariant&)> edit)
{
    add({.name = name, .edit = std::move(edit)});
}

void Script::dropNext(const QString& name)
{
    add({.name = name, .drop = true});
}

Hold Script::holdNext(const QString& name)
{
    Hold hold;
    add({.name = name, .hold = hold});
    return hold;
}

// Goes by the order of the queue, not of the names, and removes one step per request.
Script::Step Script::take(const QStringList& names)
{
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        if (names.contains(m_steps.at(i).name))
            return m_steps.takeAt(i);
    }
    return {};
}

// Works on a copy of the members, so each level writes its copy back at the end. A missing or
// non-object value on the way becomes an empty object.
void setPath(QVariant& object, const QString& path, const QVariant& value)
{
    QVariantMap members = object.toMap();
    const QString name = path.section(u'.', 0, 0);
    if (name != path)
        setPath(members[name], path.section(u'.', 1), value);
    else if (value.isValid())
        members.insert(name, value);
    else
        members.remove(name);
    object = members;
}

} // namespace pavilo::devserver
