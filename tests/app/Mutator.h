#pragma once

#include <QHash>
#include <QRandomGenerator>
#include <QVariant>

namespace pavilo::test {

/// Spoils what the servers send. The same seed spoils the n-th value of a name in the same way, in whatever order the
/// names come. No address that it makes leads off this machine.
class Mutator {
public:
    explicit Mutator(quint32 seed);

    void mutate(const QString& name, QVariant& value);

private:
    /// Spoils each member, at any depth, with that probability.
    void spoilMembers(QVariant& value, double rate);
    void spoilOneMember(QVariant& value);
    QVariant spoilt(const QVariant& value);
    QVariant oddNumber();
    QString oddText();
    bool chance(double probability) { return m_random.generateDouble() < probability; }
    template <typename List>
    auto pick(const List& choices)
    {
        return choices[m_random.bounded(int(std::size(choices)))];
    }

    quint32 m_seed;
    QHash<QString, quint32> m_seen;
    QRandomGenerator m_random;
};

} // namespace pavilo::test
