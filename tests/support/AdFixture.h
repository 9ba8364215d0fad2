#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "ads/Core/SpotwellComponent.h"
#include "ads/Core/SpotwellManager.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A network of the test's making: it writes every call into its journal and answers Prepare and
// IsInitialized as told.
class FakeNetwork : public engine::Cloneable<FakeNetwork, Spotwell::Core::SpotwellComponent>
{
public:
    FakeNetwork() = default;
    FakeNetwork(const FakeNetwork&) = default;

    bool prepareAnswer = true;
    bool initialized = false;
    std::vector<std::string> journal;

    bool Prepare() override
    {
        journal.push_back("Prepare");
        return prepareAnswer;
    }
    void Initialize(bool testMode) override
    {
        journal.push_back(testMode ? "Initialize(test)" : "Initialize(live)");
        initialized = true;
    }
    void Destroy() override
    {
        journal.push_back("Destroy");
        initialized = false;
    }
    bool IsInitialized() override { return initialized; }
};

// A format that counts what it is asked and is ready when told.
class FakeFormat : public engine::Cloneable<FakeFormat, Spotwell::Core::Format::SpotwellFormat>
{
public:
    FakeFormat() = default;
    FakeFormat(const FakeFormat&) = default;

    bool ready = false;
    int initializes = 0, displays = 0, hides = 0, destroys = 0;
    std::string lastAppId;

    void Initialize(const std::string& appId, bool) override
    {
        ++initializes;
        lastAppId = appId;
    }
    void Display() override { ++displays; }
    void Hide() override { ++hides; }
    void Destroy() override { ++destroys; }
    bool IsReady() override { return ready; }
};

// A runtime of the test's own on the fixed clock, with the ad service's placements of the game.
class AdFixture : public ::testing::Test
{
protected:
    AdFixture()
    {
        Service().AddPlacement("interstitial", engine::AdPlacementKind::Interstitial);
        Service().AddPlacement("rewardedVideo", engine::AdPlacementKind::Rewarded);
        Service().AddPlacement("bannerPlacement", engine::AdPlacementKind::Banner);
    }

    engine::Scene& World() { return runtime.World(); }
    engine::AdService& Service() { return runtime.Ads(); }

    // Adds components to a new object as a layout would: every field is set before OnCreate runs.
    template <class Build> engine::GameObject& Lay(const std::string& name, Build build)
    {
        World().BeginBuild();
        engine::GameObject& object = World().Create(name);
        build(object);
        World().EndBuild();
        return object;
    }

    engine::Runtime runtime;
    engine::HeadlessRunner runner{runtime};
};
