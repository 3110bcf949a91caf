// The platform services on a fake Android host, which notes every call and answers through the real queue.
#pragma once

#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/sdk/host_bridge.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/time/time_manager.h"
#include "support/engine_test.h"

#include <map>

struct FakeHost : Gaolwick::HostBridge {
    // Calls are filed by method name alone, whatever the class, with their arguments in order. A
    // method without an entry in results answers with a default-made Json.
    Engine::Json CallStatic(std::string_view, std::string_view method, std::vector<Engine::Json> arguments) override {
        calls[std::string(method)].push_back(std::move(arguments));
        return results[std::string(method)];
    }
    PackageInfo GetPackageInfo() override { return {"9.9", 99}; }
    std::string OperatingSystem() override { return "Fake OS"; }
    // Posted rather than called, so the answer arrives later through the queue, as those of the
    // tests do.
    void CheckAnalyticsDependencies() override { Post("SdkAnalyticsGooglePlayHandler", "OnDependenciesChecked", "0"); }
    void LogAnalyticsEvent(const std::string& name, const Engine::Json& params) override {
        // The name goes first, so that Take returns the names of the events.
        calls["LogAnalyticsEvent"].push_back({name, params});
    }

    /// The first argument of each call of that method since it was last asked for.
    std::vector<std::string> Take(const std::string& method) {
        std::vector<std::string> firsts;
        // The exchange leaves an empty list behind, so the next Take starts afresh. Each noted
        // call needs at least one argument; one that is not text is given as its JSON dump.
        for (const std::vector<Engine::Json>& arguments : std::exchange(calls[method], {}))
            firsts.push_back(arguments[0].IsString() ? arguments[0].AsString() : arguments[0].Dump());
        return firsts;
    }
    // Reads the parameters of the newest QorEvent, so it needs one that is still noted: ask before
    // Take("QorEvent") empties the list.
    std::string LastEventParam(std::string_view key) { return calls.at("QorEvent").back()[1][key].AsString(); }

    std::map<std::string, std::vector<std::vector<Engine::Json>>> calls;
    std::map<std::string, Engine::Json> results;
};

class SdkTest : public EngineTest {
protected:
    SdkTest() {
        using namespace Gaolwick;
        TableManager::Init();
        // The host has to be in place before the managers start, so that whatever they ask of it
        // reaches the fake.
        HostBridge::Install(android);
        SdkAppManager::Init();
        SdkAdManager::Init();
        SdkAnalyticsManager::Init();
        AnalyticsUtil::Init();
        account.SetDefaultData();
        TimeManager::Instance()->Init();
    }

    void AppAnswers(const std::string& message, const std::string& argument) {
        Answer("SdkAppGooglePlayHandler", message, argument);
    }
    void AdsAnswer(const std::string& message, const std::string& argument = "Network") {
        Answer("SdkAdGooglePlayHandler", message, argument);
    }

    std::shared_ptr<FakeHost> android = std::make_shared<FakeHost>();
    // The account is a single shared instance, which is why the constructor sets its default data.
    Gaolwick::AccountManager& account = *Gaolwick::AccountManager::Instance();

private:
    void Answer(const std::string& target, const std::string& message, const std::string& argument) {
        // Post only queues the message; the frame delivers it, so its effects can be checked on
        // return.
        android->Post(target, message, argument);
        RunFrames();
    }
};
