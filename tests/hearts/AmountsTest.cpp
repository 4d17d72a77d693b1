/*
 * Checks the arithmetic of heart amounts against tables: how text becomes a whole number, and how
 * the amounts of a range add up.
 */
#include "hearts/Amounts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace pavilo;

namespace {

TEST(Amounts, AreReadAsWholeNumbers)
{
    // A fraction is cut off, not rounded, and text that is no plain number or does not fit 64 bits
    // reads as 0.
    const std::pair<const char*, qint64> cases[] = {
        {"12", 12},
        {"12.9", 12},
        {" 7 ", 7},
        {"", 0},
        {"abc", 0},
        {"1e3", 0},
        {"-5", -5},
        {"0.9", 0},
        {"4294967297", 4294967297},
        {"99999999999999999999", 0},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(readAmount(QString::fromUtf8(text)), amount) << text;
}

TEST(Amounts, RangeTotalsNeverWrapRound)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // For 1 to 4'294'967'295 the sum is just below 2^63 and still exact; one number more would
    // pass it, so the total stays at the largest value.
    const std::tuple<qint64, qint64, qint64> cases[] = {
        {3, 5, 12},
        {1, 4, 10},
        {4, 4, 4},
        {0, 7, 7},
        {0, 0, 0},
        {-3, 5, 0},
        {-3, 0, 0},
        {1, 100'000, 5'000'050'000},
        {1, 4'294'967'295, 9'223'372'034'707'292'160},
        {1, 4'294'967'296, largest},
        {1, largest, largest},
        {largest, largest, largest},
    };
    for (const auto& [start, end, total] : cases) {
        EXPECT_EQ(rangeTotal(start, end), total) << start << " to " << end;
        EXPECT_EQ(rangeTotal(end, start), total) << end << " to " << start;
    }
}

} // namespace
