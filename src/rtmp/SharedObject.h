#pragma once

#include "rtmp/Connection.h"

#include <deque>

namespace pavilo::rtmp {

struct SharedObjectEvent;

/// One entry of a synchronisation.
struct SlotChange {
    enum class Code {
        Clear,   ///< every slot is gone; also how the first synchronisation begins
        Change,  ///< someone else wrote the slot
        Success, ///< our write was accepted
        Delete,  ///< the slot was deleted, by us or by someone else
        Reject,  ///< our write was refused
    };

    Code code = Code::Change;
    QString name;
    QVariant value; ///< what was written, for `Change` and `Success`

    bool operator==(const SlotChange&) const = default;
};

/// The local copy of a remote shared object. It, or its connection, may be destroyed from its signal. A change that
/// would take the copy beyond `limits::SharedObjectFootprint` is neither kept nor reported.
class SharedObject : public QObject {
    Q_OBJECT

public:
    SharedObject(Connection& connection, QString name, QObject* parent = nullptr);
    ~SharedObject() override;

    /// Subscribes, if the connection stands. The first synchronisation is a `Clear`, then a `Change` for each slot.
    void open();
    /// Unsubscribes and drops the local copy.
    void close();
    /// False again once the connection has ended; the local copy then stays readable.
    bool isOpen() const { return m_open; }

    QString name() const { return m_name; }
    const QVariantMap& data() const { return m_data; }
    QVariant value(const QString& slot) const { return m_data.value(slot); }

    /// Writes the local copy at once and asks the server to follow, even if the value is the same. Null deletes the
    /// slot. Does nothing while not open.
    void setValue(const QString& slot, const QVariant& value);
    void remove(const QString& slot) { setValue(slot, {}); }
    /// Drops the local copy of a slot that is of no further use. The server keeps it.
    void forget(const QString& slot) { store(slot, {}); }

signals:
    /// One message from the server, in its order. All of it has been applied to the local copy already.
    void synchronised(const QList<pavilo::rtmp::SlotChange>& changes);

private:
    /// A write that the server has not answered yet. Invalid values stand for a missing slot.
    struct Write {
        QString slot;
        QVariant value;
        QVariant previous;
    };

    void send(const SharedObjectEvent& event);
    void receive(const SharedObjectMessage& message);
    void apply(const SharedObjectEvent& event, QList<SlotChange>& changes);
    SlotChange acceptWrite(const QString& slot);
    SlotChange rejectWrite();
    std::deque<Write>::iterator oldestWrite(const QString& slot);
    /// Whether the server's value leaves the copy within `limits::SharedObjectFootprint`.
    bool fits(const QString& slot, const QVariant& value) const;
    void store(const QString& slot, const QVariant& value);
    void clear();
    void detach();

    QPointer<Connection> m_connection;
    QString m_name;
    bool m_open = false;
    quint32 m_version = 0;
    QVariantMap m_data;
    qsizetype m_footprint = 0;
    std::deque<Write> m_writes;
};

} // namespace pavilo::rtmp
