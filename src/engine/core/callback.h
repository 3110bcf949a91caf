// Callbacks that cannot outlive their owner, and lists of them.
//
//     Callback<int> done{this, &Shop::OnPaid};       // a method
//     Callback<> later{this, [this] { Close(); }};   // a lambda; it falls silent when `this` dies
//     Callback<> plain = [] { Beep(); };             // nothing captured, so no owner is needed
#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
/// The bytes of a method or function pointer: what tells two callbacks of one owner apart.
using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;

template <class M>
MethodId IdOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodId));
    MethodId id{};
    std::memcpy(id.data(), &method, sizeof(M));
    return id;
}
} // namespace Detail

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A plain function, or a lambda that captures nothing.
    template <class F>
    requires std::is_convertible_v<F, void (*)(Args...)> Callback(F function)
        : _call(function), _method(Detail::IdOf(static_cast<void (*)(Args...)>(function))) {}

    /// A method of `owner`, or any callable that is safe to call as long as `owner` lives.
    /// Either may leave out all the arguments.
    template <class Owner, class F>
    Callback(Owner* owner, F function) : _owner(owner), _isOwned(true) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _method = Detail::IdOf(function);
            if constexpr (std::is_invocable_v<F, Owner*, Args...>)
                _call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            else
                _call = [owner, function](Args...) { (owner->*function)(); };
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            _call = std::move(function);
        } else {
            _call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class Owner, class F>
    Callback(const Ref<Owner>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    /// For a callable that owns everything it captures: values, `Ref`s and shared pointers.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback._call = std::move(function);
        return callback;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _call && (!_isOwned || _owner); }

    /// Does nothing when the callback is empty or its owner is dead.
    void operator()(Args... args) const {
        if (*this)
            _call(std::forward<Args>(args)...);
    }

    /// Empties this callback and then calls what it held, so the callee may set a new one.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    bool IsOwnedBy(const Referable* owner) const { return _isOwned && _owner == owner; }

    /// True for the same method of the same owner, or the same plain function. Capturing lambdas are never the same.
    bool IsSameAs(const Callback& other) const {
        return _method != Detail::MethodId{} && _method == other._method && _owner == other._owner;
    }

private:
    std::function<void(Args...)> _call;
    Ref<const Referable> _owner;
    bool _isOwned = false;
    Detail::MethodId _method{};
};

/// A list of callbacks, called in the order in which they were added. A call walks a snapshot: listeners may add and
/// remove listeners, or destroy the event, and only the next call sees the change.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) { Edit().push_back(std::move(listener)); }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the latest entry for that method or function.
    void Remove(const Listener& listener) {
        List& list = Edit();
        auto found = std::find_if(list.rbegin(), list.rend(), [&](const Listener& l) { return l.IsSameAs(listener); });
        if (found != list.rend())
            list.erase(std::next(found).base());
    }
    template <class Owner, class M>
    void Remove(const Owner& owner, M method) {
        Remove(Listener(owner, method));
    }

    void RemoveAll(const Referable* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { _listeners.reset(); }

    bool IsEmpty() const {
        return !_listeners ||
               std::none_of(_listeners->begin(), _listeners->end(), [](const Listener& l) { return bool(l); });
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<List> snapshot = _listeners)
            for (const Listener& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener>;

    // The list is copied only when it changes during a call, so a call allocates nothing.
    List& Edit() {
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<List>(*_listeners);
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace Engine
