// The simulation gate, which says whether the prison may run now, and the ticker of update policies. A policy
// drives a whole family of scene objects in one pass, so they need no update of their own.
#pragma once

#include "game/framework/singleton.h"

namespace Gaolwick {

class IUpdatePolicy : public Engine::Referable {
public:
    /// Once a frame, whether or not the gate is open.
    virtual void Update() = 0;
};

class UpdateManager : public Singleton<UpdateManager> {
public:
    /// Worked out anew on each call, from flags.
    bool IsAiSimulation() const;

    /// The one policy of that type, made on first request and kept for the run. Empty once the run is ending.
    template <class T>
    static Engine::Ref<T> GetUpdatePolicy() {
        const Engine::Ref<UpdateManager> manager = Instance();
        if (!manager)
            return {};
        for (const std::unique_ptr<IUpdatePolicy>& policy : manager->_updatePolicies)
            if (T* found = dynamic_cast<T*>(policy.get()))
                return found;
        return static_cast<T*>(manager->_updatePolicies.emplace_back(std::make_unique<T>()).get());
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void DrawDebug();

    bool _isAiSimulation = true; ///< The debug console's switch.
    std::vector<std::unique_ptr<IUpdatePolicy>> _updatePolicies;
};

} // namespace Gaolwick
