#pragma once

#include <QtGlobal>

/// What a peer can make us hold. A peer that goes beyond any of these loses its connection, but for two that a server
/// may pass on from one of its other clients: a message longer than `MessageSize`, and a shared-object change that
/// would take the object beyond `SharedObjectFootprint`, are dropped.
///
/// Together they bound a connection at about 110 MiB (unfinished messages, one message being decoded, unsent bytes),
/// plus `SharedObjectFootprint` for each open shared object. Announced lengths allocate nothing until the bytes arrive.
namespace pavilo::rtmp::limits {

inline constexpr qsizetype MiB = 1024 * 1024;

inline constexpr qsizetype MessageSize = 8 * MiB;
inline constexpr qsizetype UnfinishedBytes = 12 * MiB; ///< over all chunk streams
inline constexpr qsizetype ChunkStreams = 256;
inline constexpr qsizetype ReadAhead = MiB / 4; ///< taken from the socket but not parsed yet
inline constexpr qsizetype Backlog = 16 * MiB;  ///< sent by us but not taken by the peer

inline constexpr int NestingDepth = 64;
inline constexpr qsizetype DecodedFootprint = 32 * MiB; ///< of one message, a reference counting as a copy
inline constexpr qsizetype SharedObjectFootprint = 64 * MiB;

} // namespace pavilo::rtmp::limits
