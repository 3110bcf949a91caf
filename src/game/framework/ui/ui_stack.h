// The open pages of one layer, from the bottom to the top.
#pragma once

#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class UIStack {
public:
    using Page = Engine::Ref<UIPage>;

    int Count() const { return static_cast<int>(_pages.size()); }
    void Push(const Page& page) { _pages.push_back(page); }
    /// Says whether the page was there.
    bool Remove(const Page& page) { return std::erase(_pages, page) > 0; }

    /// Empty when the stack is.
    Page PeekTop() const { return _pages.empty() ? Page() : _pages.back(); }
    bool IsTop(const Page& page) const { return !_pages.empty() && _pages.back() == page; }
    bool Contains(const Page& page) const { return std::find(begin(), end(), page) != end(); }

    std::vector<Page>::const_iterator begin() const { return _pages.begin(); }
    std::vector<Page>::const_iterator end() const { return _pages.end(); }

private:
    std::vector<Page> _pages;
};

} // namespace Gaolwick
