#pragma once

#include <QHash>
#include <QString>

namespace pavilo {

struct ChatLine;

/// The put-outs that this client saw in the room's list object, each of which its user may tell of once on the way
/// out. The list object's side writes it; the put-out reaches every client before the farewell.
class Farewells {
public:
    /// The action that the user's slot holds now. Its deletion changes nothing: a farewell that was missed is asked
    /// for again, and may come after it.
    void slotHolds(const QString& id, const QString& action);

private:
    friend bool senderMaySay(const ChatLine& line, const QString& casterId, Farewells& farewells);
    /// Takes the farewell if the line is the one that its sender's put-out is owed.
    bool take(const ChatLine& line);

    QHash<QString, QString> m_due; ///< The put-out's action, by user id.
};

/// Whether the sender that the server names may say this line. A line speaks only for its sender, whose login and
/// standing the server sets: announcements of others come from the room's own caster, a manager's from a manager,
/// free text from the caster or the service's staff; a farewell, which reads as the moderator's word, from one whose
/// slot \a farewells saw put them out, once; the lines that a client says to itself never come at all. \a casterId is
/// the room's own, from its channel.
bool senderMaySay(const ChatLine& line, const QString& casterId, Farewells& farewells);

} // namespace pavilo
