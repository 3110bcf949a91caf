// State that would otherwise be static. It belongs to the running engine and dies with it, so a test can quit the game
// and start it again in one process.
#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* runState = nullptr;
/// Throws when no engine is running.
void RequireRun();
void AtEndOfRun(void (*destroy)());
} // namespace Detail

/// The one `T` of this run, default-constructed on first use. States are destroyed after the scenes, newest first.
template <class T>
T& RunState() {
    if (!Detail::runState<T>) [[unlikely]] {
        Detail::RequireRun();
        Detail::runState<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::runState<T>;
            Detail::runState<T> = nullptr;
        });
    }
    return *Detail::runState<T>;
}

/// The `T` of this run if it has been made. For destructors, which must not make one.
template <class T>
T* ExistingRunState() {
    return Detail::runState<T>;
}

} // namespace Engine
