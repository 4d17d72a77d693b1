#pragma once

#include <QString>

/// The status codes that this library acts on or reports itself. Servers send others too.
namespace pavilo::rtmp::status {

inline constexpr QLatin1StringView ConnectSuccess("NetConnection.Connect.Success");
inline constexpr QLatin1StringView ConnectFailed("NetConnection.Connect.Failed");
inline constexpr QLatin1StringView ConnectRejected("NetConnection.Connect.Rejected");
inline constexpr QLatin1StringView ConnectClosed("NetConnection.Connect.Closed");

inline constexpr QLatin1StringView StreamFailed("NetStream.Failed");
inline constexpr QLatin1StringView PlayStart("NetStream.Play.Start");
inline constexpr QLatin1StringView PlayStop("NetStream.Play.Stop");
inline constexpr QLatin1StringView PlayStreamNotFound("NetStream.Play.StreamNotFound");
inline constexpr QLatin1StringView PlayUnpublishNotify("NetStream.Play.UnpublishNotify");
inline constexpr QLatin1StringView PublishStart("NetStream.Publish.Start");
inline constexpr QLatin1StringView PublishBadName("NetStream.Publish.BadName");
inline constexpr QLatin1StringView UnpublishSuccess("NetStream.Unpublish.Success");

/// Whether the code is one of the three that a connection ends with.
inline bool endsConnection(const QString& code)
{
    return code == ConnectClosed || code == ConnectFailed || code == ConnectRejected;
}

} // namespace pavilo::rtmp::status
