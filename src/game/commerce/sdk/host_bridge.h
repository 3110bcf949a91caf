// The only channel to a publisher's native layer on Android, which shows videos, sells products and takes analytics.
//
// A port installs its bridge before the game starts. With none, as on the desktop, the dummy handlers are used and
// nothing leaves the machine. Calls go out at once; answers come back through a queue, at the start of a later frame.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"

#include <memory>
#include <mutex>

namespace Gaolwick {

/// Implemented by the components to which the host addresses its answers.
class HostMessageReceiver {
public:
    /// False for a message that it does not know.
    virtual bool OnHostMessage(std::string_view message, const std::string& argument) = 0;

protected:
    ~HostMessageReceiver() = default;
};

class HostBridge : public Engine::Referable {
public:
    static constexpr std::string_view kActivityClass = "com.orlaine.quillbase.MainActivity";
    static constexpr std::string_view kApplicationClass = "com.orlaine.quillbase.MyApplication";

    struct PackageInfo {
        std::string versionName;
        int versionCode = 0;
    };

    static void Install(std::shared_ptr<HostBridge> bridge);
    /// Empty when there is no host.
    static Engine::Ref<HostBridge> Get();

    /// Calls a static Java method. An object among the arguments stands for a HashMap; a void method gives null.
    virtual Engine::Json CallStatic(std::string_view className, std::string_view method,
                                    std::vector<Engine::Json> arguments) = 0;
    virtual PackageInfo GetPackageInfo() = 0;
    virtual std::string OperatingSystem() = 0;

    /// Has the analytics library check itself. The host answers "OnDependenciesChecked" to the object
    /// "SdkAnalyticsGooglePlayHandler", with the status "0" if all is well.
    virtual void CheckAnalyticsDependencies() = 0;
    /// An event for the analytics library. `params` is an object of texts and numbers.
    virtual void LogAnalyticsEvent(const std::string& name, const Engine::Json& params) = 0;

    /// Queues an answer for the scene object named `target`. Any thread may call it.
    void Post(std::string target, std::string message, std::string argument = {});

private:
    struct Answer {
        std::string target;
        std::string message;
        std::string argument;
    };

    void DeliverAll();
    static void Deliver(const Answer& answer);

    std::mutex _mutex;
    std::vector<Answer> _answers;
};

/// Calls a method of the host's activity.
template <class... Args>
Engine::Json CallActivity(std::string_view method, const Args&... arguments) {
    return HostBridge::Get()->CallStatic(HostBridge::kActivityClass, method, {Engine::Json(arguments)...});
}

} // namespace Gaolwick
