// The rectangles that wait to be laid out. Only the UI's own code includes this.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

class LayoutQueue {
public:
    static LayoutQueue& Get();

    void Add(RectTransform& root);
    /// Lays out what waits, and what that disturbs in turn.
    void Flush();

private:
    std::vector<Ref<RectTransform>> _waiting;
};

} // namespace Engine
