/*
 * Raises middling viewer counts for display: 50 becomes 60, but stays 50 if `userMax` is 55.
 */
#include "lists/ViewerCount.h"

#include <QtNumeric>

namespace pavilo {

int shownViewers(int users, int userMax)
{
    if (users < 30 || users > 200)
        return users;
    const int raised = qRound(users * 1.2);
    return raised <= userMax ? raised : users;
}

} // namespace pavilo
