#pragma once

#include "rtmp/Connection.h"
#include "rtmp/Message.h"

namespace pavilo::rtmp {

/// Sound or picture as it travels: the body of an FLV tag.
struct MediaPacket {
    enum class Type : quint8 { Audio = 8, Video = 9 };

    Type type = Type::Video;
    quint32 timestamp = 0; ///< milliseconds, wrapping at 2^32
    QByteArray body;

    bool operator==(const MediaPacket&) const = default;
};

/// Plays or publishes one stream, once, on a connection that stands. It falls silent when that connection ends.
///
/// No signal comes from inside the call that caused it, and the stream or its connection may be destroyed from any.
class Stream : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds CreateTimeout{15};
    static constexpr std::chrono::seconds UnpublishTimeout{3};

    explicit Stream(Connection& connection, QObject* parent = nullptr);
    /// Closes the stream without a status.
    ~Stream() override;

    /// Both report `StreamFailed` if the server provides no stream.
    void play(const QString& name);
    void publish(const QString& name);

    /// Ends a played stream with `PlayStop` and a published one with `UnpublishSuccess`, whether or not the server says
    /// so. Nothing else is reported any more: servers tell a viewer who leaves that the broadcast has ended.
    void close();

    /// Tells the server how much the player buffers.
    void setBufferTime(std::chrono::milliseconds time);

    /// Stops reading the whole connection, so that TCP slows the server down. Closing the stream resumes it.
    void setReadingPaused(bool paused);

    /// These two may follow `publish` at once. For metadata, send "@setDataFrame" with "onMetaData" and the object.
    void sendData(const QString& handler, const QVariantList& arguments);
    void sendMedia(const MediaPacket& packet);

    /// Bytes sent that the network has not taken yet. A publisher drops video when this grows.
    qint64 backlog() const;

signals:
    void statusReceived(const QString& code, const QVariantMap& info);
    /// A data frame, such as "onMetaData" with its object.
    void dataReceived(const QString& handler, const QVariantList& arguments);
    void mediaReceived(const pavilo::rtmp::MediaPacket& packet);

private:
    enum class State { Idle, Playing, Publishing, Unpublishing, Closed };

    void start(State state, const Command& command);
    void created(const QVariant& id);
    void send(Message message);
    void sendBufferTime();
    void receive(const Message& message);
    void receiveAggregate(const Message& message);
    void receiveCommand(const Message& message);
    void receiveData(const Message& message);
    void finish(const QString& level, const QString& code);
    void release();

    QPointer<Connection> m_connection; ///< null once closed
    State m_state = State::Idle;
    quint32 m_id = 0;         ///< 0 until the server has created the stream
    QList<Message> m_waiting; ///< sent before that
    qint64 m_waitingBytes = 0;
    std::optional<std::chrono::milliseconds> m_bufferTime;
    bool m_paused = false;
};

} // namespace pavilo::rtmp
