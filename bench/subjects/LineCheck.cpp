#include "bench/subjects/LineCheck.h"

#include "chat/ChattingComponent.h"

namespace pavilo::bench {

LineCheck::LineCheck(ChattingComponent& chat)
    : m_chat(chat)
{
    // This signal follows every line that is handed to the list.
    connect(&chat, &ChattingComponent::catchBlind, this, [this] { ++m_handedOver; });
    connect(chat.lines(), &ChatLineModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { checkBatch(first, last); });
}

void LineCheck::checkBatch(int first, int last)
{
    // Of a batch longer than the list, the oldest lines have reached it and have been pushed out again.
    m_lastNumber += std::max(0, std::exchange(m_handedOver, 0) - ChatLineModel::MaxLines);

    for (int row = first; row <= last; ++row) {
        const int number = m_chat.lines()->rows()[size_t(row)].text.section(u' ', 0, 0).toInt();
        if (number == 0)
            continue;
        m_faults += number > m_lastNumber ? number - m_lastNumber - 1 : 1;
        m_lastNumber = std::max(m_lastNumber, number);
    }
}

} // namespace pavilo::bench
