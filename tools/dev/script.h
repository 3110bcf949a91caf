// The scripts of `gaolwick-dev drive`: one step a line, with `#` before a comment. docs/tools.md lists the steps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Dev {

class GameDriver;

/// Runs the steps, passing each result to `print` as a line of JSON. Throws, naming the line, when a step fails or the
/// game logs an error.
void RunScript(GameDriver& driver, std::string_view script, const std::function<void(const std::string&)>& print);

} // namespace Dev
