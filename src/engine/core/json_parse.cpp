// The one file that pays for including the JSON library.
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::size_t faultAt = 0;
    std::string fault;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        constexpr number_unsigned_t kLargest = std::numeric_limits<long long>::max();
        return value <= kLargest ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        _open.back().Members().push_back({std::move(key), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        faultAt = position;
        fault = error.what();
        // The library's own prefix repeats the position.
        if (const std::size_t colon = fault.find(": "); colon != fault.npos)
            fault.erase(0, colon + 2);
        return false;
    }

private:
    // Values are copied and destroyed recursively, so a hostile file must not nest without bound.
    static constexpr std::size_t kMaxDepth = 100;

    bool Put(Json value) {
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().IsArray())
            _open.back().Add(std::move(value));
        else
            _open.back().Members().back().value = std::move(value);
        return true;
    }

    bool Open(Json container) {
        _open.push_back(std::move(container));
        if (_open.size() > kMaxDepth)
            fault = "nested too deeply";
        return fault.empty();
    }

    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> _open;
};

} // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        const auto line = std::ranges::count(text.substr(0, builder.faultAt), '\n') + 1;
        throw Error(Format("{0}:{1}: {2}", source, line, builder.fault));
    }
    return std::move(builder.root);
}

} // namespace Engine
