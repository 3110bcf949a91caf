// Makes the links of a label work. Its text marks them: <link=https://example.org>these words</link>.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Gaolwick {

class LinkOpener : public Engine::Component, public Engine::PointerHandler {
public:
    /// Gets the link's place among the label's links, from 0. Without it, the link's id is opened in the browser.
    void SetCallBack(Engine::Callback<int> onLinkClicked) { _onLinkClicked = std::move(onLinkClicked); }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    struct Link {
        std::string id;
        int firstCodePoint;
        int endCodePoint;
    };

    void OnEnable() override;
    std::optional<int> CodePointAt(Engine::Vec2 screen) const;

    Engine::Callback<int> _onLinkClicked;
    std::vector<Link> _links;
};

} // namespace Gaolwick
