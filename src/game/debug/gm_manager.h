// The developer's console, which only debug builds show. Features add their own pages and commands to it as drawers:
// callbacks that use debug_gui.h. A drawer goes when its owner does. In a release build nobody calls them.
#pragma once

#include "engine/core/callback.h"

#include <string_view>

namespace Gaolwick::GMManager {

/// Creates the console, in a debug build.
void Init();

/// Adds `draw` to the page of that name. Drawers that share a name share the page, in the order of their adding.
void AddCategoryDebug(std::string_view category, Engine::Callback<> draw);
/// The page stays, even when it is left empty.
void RemoveCategoryDebug(std::string_view category, const Engine::Callback<>& draw);

/// The drawers of the page of commands: `GMManager::OnDrawInstruct().Add(this, &Foo::DrawCommands)`.
Engine::Event<>& OnDrawInstruct();

} // namespace Gaolwick::GMManager
