#pragma once

#include "lists/FavorList.h"

namespace pavilo {

/// The favourites who are on air, among whom may be the broadcaster being watched.
class FavorCastListComponent : public FavorList {
public:
    explicit FavorCastListComponent(Services& services);

    void channelClick(int row) override;
};

} // namespace pavilo
