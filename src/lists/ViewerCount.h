#pragma once

namespace pavilo {

/// The viewer count that lists and the room show, and that the full-room check compares with `userMax`: counts from
/// 30 to 200 are raised by a fifth, unless that would overfill the room.
int shownViewers(int users, int userMax);

} // namespace pavilo
