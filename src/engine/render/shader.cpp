/*
 * Reads a shader's source with its includes pasted in, and keeps one Shader for each name: Load
 * looks in the table first, and on a miss ReadSource reads the file, calling itself for each
 * include line.
 */
#include "engine/render/shader.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

#include <map>

namespace Engine {
namespace {

constexpr int kMaxIncludeDepth = 8;

struct LoadedShaders {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
};

std::string ReadSource(std::string_view name, int depth) {
    constexpr std::string_view kInclude = "#include \"";
    const std::string path = Assets::Require(name, {".glsl"});
    // The file asked for has depth 0, so depth 9 throws, which ends a circle of includes.
    if (depth > kMaxIncludeDepth)
        throw Error(path + ": includes itself");

    const std::string text = Assets::Read(path);
    std::string source;
    for (const std::string_view line : Split(text, "\r\n")) {
        if (line.starts_with(kInclude))
            source += ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1);
        else
            source.append(line).push_back('\n');
    }
    return source;
}

} // namespace

std::shared_ptr<Shader> Shader::Load(std::string_view name) {
    auto& loaded = RunState<LoadedShaders>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // The right side of an assignment runs first, so a throw in ReadSource leaves no null entry
    // behind.
    return loaded[std::string(name)] = std::make_shared<Shader>(std::string(name), ReadSource(name, 0));
}

} // namespace Engine
