// References that know when their target is gone.
//
// Scenes own objects; everything else holds a `Ref<T>`. It is false once the target is destroyed, and throws if it is
// used then. A `Ref<T>` can be stored, copied and dereferenced where `T` is only forward-declared. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

namespace Detail {
/// Slots are reused but never freed, so a stale reference can always read its slot's generation.
struct RefSlot {
    std::uint64_t generation = 0;
    RefSlot* nextFree = nullptr;
};
[[noreturn]] void ThrowDeadReference(bool wasSet);
} // namespace Detail

/// Base of everything that a `Ref` can point at or that can own a callback. A copy is a new identity.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

protected:
    /// Makes every existing reference false, ahead of the destructor.
    void ExpireReferences() { ++_slot->generation; }

private:
    template <class>
    friend class Ref;
    Detail::RefSlot* _slot;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target) {
            _slot = static_cast<const Referable*>(target)->_slot;
            _generation = _slot->generation;
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

    /// The target, or null when there is none or it is destroyed. Do not keep the pointer across frames.
    T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target)
            Detail::ThrowDeadReference(_slot != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Starts reading the slot and the target from memory, for a loop over many references to use a few steps later.
    /// It reads nothing itself, so it is harmless on an empty or dead reference.
    void Prefetch() const {
        __builtin_prefetch(_slot);
        __builtin_prefetch(_target);
    }

    /// The same target as a `U`, or an empty reference when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Dead and empty references are all equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

    /// Stays the same after the target's death, so references can key a map.
    std::size_t Hash() const { return reinterpret_cast<std::size_t>(_slot); }

private:
    template <class>
    friend class Ref;
    T* _target = nullptr;
    const Detail::RefSlot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A template field that may stay unbound. An ordinary `Ref` field must find its target.
template <class T>
class MaybeRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    MaybeRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace Engine
