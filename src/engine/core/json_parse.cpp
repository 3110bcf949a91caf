// The one file that pays for including the JSON library.
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

namespace Engine {
namespace {

/// Builds a `Json` from the parser's events. The members and items of the open containers wait on two stacks, so that
/// each container is given its elements at its end, in a list of exactly their number.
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
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(Json::Object(), _members); }
    bool end_array() override { return Close(Json::Array(), _items); }

    bool key(string_t& key) override {
        _members.push_back({std::move(key), {}});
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

    struct Container {
        bool isObject = false;
        /// Where its elements begin on their stack.
        std::size_t first = 0;
    };

    bool Put(Json value) {
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().isObject)
            _members.back().value = std::move(value);
        else
            _items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        _open.push_back({isObject, isObject ? _members.size() : _items.size()});
        if (_open.size() > kMaxDepth)
            fault = "nested too deeply";
        return fault.empty();
    }

    template <class Element>
    bool Close(Json container, std::vector<Element>& waiting) {
        const auto first = waiting.begin() + static_cast<std::ptrdiff_t>(_open.back().first);
        _open.pop_back();
        std::vector<Element> elements;
        elements.reserve(static_cast<std::size_t>(waiting.end() - first));
        std::move(first, waiting.end(), std::back_inserter(elements));
        waiting.erase(first, waiting.end());
        if constexpr (std::is_same_v<Element, Json::Member>)
            container.Members() = std::move(elements);
        else
            container.Items() = std::move(elements);
        return Put(std::move(container));
    }

    std::vector<Container> _open;
    std::vector<Json::Member> _members;
    std::vector<Json> _items;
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
