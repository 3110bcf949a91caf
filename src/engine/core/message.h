// Named broadcasts with a typed payload. Broadcasting to nobody is not an error.
//
//     inline constexpr Message<int> OnCashUpdate{"OnCashUpdate"};
//     OnCashUpdate.AddListener(this, &TopBar::ShowCash);
//     OnCashUpdate.Broadcast(cash);
#pragma once

#include "engine/core/callback.h"

#include <string_view>
#include <typeinfo>

namespace Engine {

namespace Detail {
/// This run's listener list for `name`. Throws when the name is already in use with another payload.
void* MessageChannel(std::string_view name, const std::type_info& type, std::shared_ptr<void> (*create)());
} // namespace Detail

template <class... Args>
class Message {
public:
    constexpr explicit Message(std::string_view name) : _name(name) {}

    constexpr std::string_view Name() const { return _name; }

    void AddListener(Callback<Args...> listener) const { Channel().Add(std::move(listener)); }
    template <class Owner, class F>
    void AddListener(const Owner& owner, F function) const {
        Channel().Add(owner, std::move(function));
    }

    /// A listener also goes when its owner dies, so removing it is only needed to stop listening early.
    void RemoveListener(const Callback<Args...>& listener) const { Channel().Remove(listener); }
    template <class Owner, class M>
    void RemoveListener(const Owner& owner, M method) const {
        Channel().Remove(owner, method);
    }
    void RemoveListeners(const Referable* owner) const { Channel().RemoveAll(owner); }

    void Broadcast(Args... args) const { Channel()(args...); }

private:
    Event<Args...>& Channel() const {
        auto create = []() -> std::shared_ptr<void> { return std::make_shared<Event<Args...>>(); };
        return *static_cast<Event<Args...>*>(Detail::MessageChannel(_name, typeid(Message), create));
    }

    std::string_view _name;
};

} // namespace Engine
