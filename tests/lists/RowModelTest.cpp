/*
 * Checks that updating a keyed row model keeps the rows that stay, moves as few as possible and
 * never resets. updateTo() does the checking: it takes persistent indexes before the update,
 * counts signals during it and compares both with the new names afterwards. One test gives it
 * fixed cases with known move counts, the other a long run of random lists on a single model. Keys
 * may repeat, so rows with the same key are told apart by their order.
 */
#include "lists/RowModel.h"
#include "support/Wait.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

struct Row {
    QString key() const { return name; }

    QString name;
    int version = 0;
};

class Rows : public RowModel<Row> {
public:
    Rows()
        : RowModel<Row>({{"version", [](const Row& row) { return row.version; }}})
    {
    }

    QString names() const
    {
        QString names;
        for (const Row& row : rows())
            names += row.name;
        return names;
    }
};

/// Each letter a row, keyed by the letter.
QList<Row> rowsOf(const QString& names, int version)
{
    QList<Row> rows;
    for (const QChar name : names)
        rows.append({QString(name), version});
    return rows;
}

/// Updates \a model to \a names, and checks what a view that follows the signals sees: the n-th row of a key that
/// stays is the n-th of that key in its new place, drawn again, and nothing is rebuilt. Returns the rows moved.
int updateTo(Rows& model, const QString& names)
{
    // Persistent indexes are moved along by the model's own signals, so they end up where a view
    // would believe the rows to be.
    QHash<QString, QList<QPersistentModelIndex>> before;
    for (int row = 0; row < model.rowCount(); ++row)
        before[model.keyAt(row)].append(model.index(row));
    int moves = 0;
    int told = 0;
    bool between = false;
    QList<QMetaObject::Connection> watching{
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [&] { ++moves; }),
        QObject::connect(&model, &QAbstractItemModel::modelReset, [] { ADD_FAILURE() << "reset"; }),
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex& first, const QModelIndex& last) { told += last.row() - first.row() + 1; }),
        QObject::connect(&model, &KeyedRows::aboutToUpdate, [&] { between = true; }),
        QObject::connect(&model, &KeyedRows::updated, [&] { between = false; }),
    };
    model.update(rowsOf(names, 2));
    // The lambdas hold references to locals of this function, and the model may outlive the call,
    // so they must be disconnected before returning.
    for (const auto& connection : watching)
        QObject::disconnect(connection);

    EXPECT_FALSE(between);
    EXPECT_EQ(model.names(), names);
    int stayed = 0;
    for (const auto& [key, indexes] : before.asKeyValueRange()) {
        // When a key becomes rarer its last rows go: from AAB to BA the first A stays and the
        // second index must turn invalid.
        const qsizetype staying = std::min(indexes.size(), names.count(key));
        for (int nth = 0; nth < indexes.size(); ++nth) {
            const QPersistentModelIndex& index = indexes[nth];
            if (nth >= staying) {
                EXPECT_FALSE(index.isValid()) << key.toStdString() << " in " << names.toStdString();
                continue;
            }
            ++stayed;
            // Counts the same key in front of the row. From ABA to AAB the second A lands on row 1
            // with one A before it, which matches nth 1.
            EXPECT_EQ(names.left(index.row()).count(key), nth) << key.toStdString() << " in " << names.toStdString();
            EXPECT_EQ(model.keyAt(index.row()), key) << names.toStdString();
            EXPECT_EQ(index.data(Qt::UserRole).toInt(), 2);
        }
    }
    // Rows that stay must be announced once each, even if their version is unchanged, as in the
    // random run; inserted rows must not be counted here.
    EXPECT_EQ(told, stayed) << names.toStdString();
    return moves;
}

TEST(RowModel, AnUpdateMovesTheRowsThatStayAndOnlyThose)
{
    struct Case {
        const char* before;
        const char* after;
        int moves;
    };
    // The expected count is the rows that stay less the longest run already in order. For ABCD to
    // ADCB that run is two, such as A and D, so two of the four move.
    const Case cases[] = {
        {"ABCD", "ABCD", 0}, {"ABCD", "XABCD", 0}, {"ABCD", "ACD", 0},    {"ABCD", "DABC", 1},
        {"ABCD", "BCDA", 1}, {"ABCD", "ADCB", 2},  {"ABCDE", "XEBDY", 1}, {"ABCD", "DCBA", 3},
        {"", "AB", 0},       {"AB", "", 0},        {"AAB", "BA", 1},      {"ABA", "AAB", 1},
    };
    for (const Case& change : cases) {
        Rows model;
        const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Filled before updateTo() connects, so the signals from this step are not counted.
        model.replace(rowsOf(QString::fromLatin1(change.before), 1));
        EXPECT_EQ(updateTo(model, QString::fromLatin1(change.after)), change.moves)
            << change.before << " to " << change.after;
    }
}

TEST(RowModel, RandomUpdatesKeepEveryRowThatStays)
{
    Rows model;
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The fixed seed makes a failing step repeatable. Up to 15 rows from 20 letters bring in
    // repeated keys and empty lists.
    QRandomGenerator random(11);
    const QString letters = u"ABCDEFGHIJKLMNOPQRST"_s;
    for (int step = 0; step < 300; ++step) {
        QString names;
        for (int row = int(random.bounded(16)); row > 0; --row)
            names += letters[int(random.bounded(int(letters.size())))];
        updateTo(model, names);
        ASSERT_FALSE(testing::Test::HasFailure()) << "at step " << step;
    }
}

} // namespace
} // namespace pavilo::test
