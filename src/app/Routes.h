#pragma once

#include <QString>

#include <memory>

namespace pavilo {

class Page;
class PageStack;
class Popup;
struct Services;

/// The page for the top entry of the stack.
std::unique_ptr<Page> createPage(Services& services, PageStack& stack);

std::unique_ptr<Popup> createGiftPopup(Services& services, const QString& casterIdx);

} // namespace pavilo
