// The manager's registration, start and display rules, with a network and formats of the test's
// making.
#include "ads/SpotwellHelper.h"
#include "engine/core/Log.h"
#include "tests/support/AdFixture.h"

#include <functional>

using namespace Spotwell::Core;
using Util::AdType;

namespace
{

// The members point at the parts of the manager made last. A second call of Manager overwrites
// them, so a test that needs the first network must save its pointer beforehand.
class ManagerTest : public AdFixture
{
protected:
    // A manager with a fake network holding a fake format for each of the four kinds.
    SpotwellManager& Manager(bool keep = true, const std::string& name = "Ads")
    {
        // When this returns, a keeping manager is already registered as Instance, but its network
        // has not been asked anything. Prepare and Initialize follow with the first runner.Step,
        // so tests can still change the fakes before then.
        engine::GameObject& object = Lay(name,
                                         [&](engine::GameObject& at)
                                         {
                                             manager = &at.Add<SpotwellManager>();
                                             // Set while the object is being laid out, because
                                             // registration has already been decided by the time
                                             // Lay returns.
                                             manager->SetDontDestroyOnLoad(keep);
                                             network = &at.Add<FakeNetwork>();
                                             for (AdType kind : {AdType::BANNER, AdType::INTERSTITIAL,
                                                                 AdType::REWARDED_VIDEO, AdType::CUSTOM})
                                             {
                                                 // The enum value is the array index, so the four
                                                 // kinds must have the values 0 to 3.
                                                 formats[static_cast<int>(kind)] = &at.Add<FakeFormat>();
                                                 network->adFormats[kind] = *formats[static_cast<int>(kind)];
                                             }
                                             manager->component = *network;
                                         });
        managerObject = &object;
        return *manager;
    }
    // Valid only after Manager has been called, and only for the four real kinds. An out-of-range
    // kind would index past the array.
    FakeFormat& Format(AdType kind) { return *formats[static_cast<int>(kind)]; }
    // Sums over all the formats, so comparing it with the count of one kind reveals an ad shown
    // through the wrong format. Manager must have run first, since the pointers start out null.
    int Displays() const
    {
        int total = 0;
        for (auto* format : formats)
            total += format->displays;
        return total;
    }

    SpotwellManager* manager = nullptr;
    FakeNetwork* network = nullptr;
    FakeFormat* formats[4] = {};
    engine::GameObject* managerObject = nullptr;
};

// Registration is checked before the step, and keeping the object and starting the network after
// it. The journal reads "test" because testMode has not been touched.
TEST_F(ManagerTest, AManagerThatKeepsItselfRegistersAndSurvivesScreenLoads)
{
    SpotwellManager& kept = Manager(true);
    EXPECT_EQ(SpotwellManager::Instance(), &kept);
    runner.Step();
    EXPECT_TRUE(World().IsKept(*managerObject));
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Prepare", "Initialize(test)"}));
}

// Not being registered does not stop a manager from working: its network is prepared and
// initialised just as for a kept one.
TEST_F(ManagerTest, AManagerThatDoesNotKeepItselfLeavesInstanceEmpty)
{
    Manager(false);
    runner.Step();
    EXPECT_EQ(SpotwellManager::Instance(), nullptr);
    EXPECT_FALSE(World().IsKept(*managerObject));
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Prepare", "Initialize(test)"}));
}

// The second manager is gone before any step runs, so its network sees Destroy without ever having
// been prepared. The first network's journal must hold no Destroy.
TEST_F(ManagerTest, ASecondManagerRemovesItselfAndTearsDownOnlyItsOwnNetwork)
{
    SpotwellManager& first = Manager(true, "First");
    // Saved now, because the next call of Manager points network at the second one.
    FakeNetwork* firstNetwork = network;
    runner.Step();
    Manager(true, "Second");
    EXPECT_TRUE(managerObject->IsDestroyed());
    EXPECT_EQ(SpotwellManager::Instance(), &first);
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Destroy"}));
    EXPECT_EQ(firstNetwork->journal, (std::vector<std::string>{"Prepare", "Initialize(test)"}));
}

// Destroying the first manager's object must free the place at once, as no step runs before the
// second manager is made.
TEST_F(ManagerTest, AnUnregisteredManagerOnceTheRegisteredOneHasGoneTakesItsPlace)
{
    Manager(true, "First");
    World().Destroy(*managerObject);
    SpotwellManager& second = Manager(true, "Second");
    EXPECT_EQ(SpotwellManager::Instance(), &second);
}

// One Prepare comes from the start and one from the direct call. A refusal is not remembered: the
// network is asked again each time.
TEST_F(ManagerTest, ANetworkThatRefusesToPrepareIsNeverInitialised)
{
    Manager();
    // Must be set before the step, which is when the start asks the network.
    network->prepareAnswer = false;
    runner.Step();
    manager->InitializeComponent();
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Prepare", "Prepare"}));
}

// InitializeComponent does not look at whether it has already run. No step is taken, so the four
// entries come from the two calls alone.
TEST_F(ManagerTest, InitialisingTwiceInitialisesTwiceAndPassesTheTestFlag)
{
    Manager();
    manager->testMode = false;
    manager->InitializeComponent();
    manager->InitializeComponent();
    EXPECT_EQ(network->journal,
              (std::vector<std::string>{"Prepare", "Initialize(live)", "Prepare", "Initialize(live)"}));
}

// Keeping the reference is what lets a later display initialise the same network again.
TEST_F(ManagerTest, TheObjectGoingTearsTheNetworkDownWithoutForgettingIt)
{
    Manager();
    runner.Step();
    manager->DestroyComponent();
    EXPECT_EQ(network->journal.back(), "Destroy");
    EXPECT_EQ(manager->component.Get(), network);
}

// One display call in a given situation: what the network was asked and what was shown.
struct DisplayCase
{
    const char* name;
    // Runs after the common setup, in which the interstitial is ready, and just before Display. A
    // case therefore changes only what makes it special.
    std::function<void(SpotwellManager&, FakeNetwork&, FakeFormat&, engine::Scene&)> arrange;
    // Every call the fixture's own network must have received, in order.
    std::vector<std::string> journal;
    // Compared with both the total and the interstitial's count, so a display through another kind
    // fails even if the number is right.
    int displays;
};

class DisplayRules : public ManagerTest, public ::testing::WithParamInterface<DisplayCase>
{
};

// No step is taken, so the network has not been started. A case that wants it initialised sets the
// flag itself.
TEST_P(DisplayRules, DisplayOfTheDefaultKind)
{
    const DisplayCase& c = GetParam();
    Manager();
    manager->defaultType = AdType::INTERSTITIAL;
    Format(AdType::INTERSTITIAL).ready = true;
    c.arrange(*manager, *network, Format(AdType::INTERSTITIAL), World());
    manager->Display();
    EXPECT_EQ(network->journal, c.journal) << c.name;
    EXPECT_EQ(Displays(), c.displays) << c.name;
    EXPECT_EQ(Format(AdType::INTERSTITIAL).displays, c.displays) << c.name;
}

// Expects that the network was not even asked to prepare.
const std::vector<std::string> NOTHING;
const std::vector<std::string> INITIALISED = {"Prepare", "Initialize(test)"};

// The case names are sentences, which GoogleTest does not accept as test names. The tests are
// numbered Case0, Case1 and so on, and the sentence appears in the failure message.
INSTANTIATE_TEST_SUITE_P(
    Manager, DisplayRules,
    ::testing::Values(
        DisplayCase{"initialised and ready",
                    [](auto&, FakeNetwork& n, auto&, auto&) { n.initialized = true; }, NOTHING, 1},
        DisplayCase{"not initialised: initialised first, then shown", [](auto&, auto&, auto&, auto&) {},
                    INITIALISED, 1},
        DisplayCase{"not ready: dropped",
                    [](auto&, FakeNetwork& n, FakeFormat& f, auto&)
                    {
                        // Marked as initialised so that the missing readiness is the one reason
                        // for the dropped display.
                        n.initialized = true;
                        f.ready = false;
                    },
                    NOTHING, 0},
        DisplayCase{"no network", [](SpotwellManager& m, auto&, auto&, auto&) { m.component = nullptr; },
                    NOTHING, 0},
        DisplayCase{"network's object gone",
                    [](auto&, FakeNetwork& n, auto&, engine::Scene& world)
                    {
                        // The network lives on an object of its own here.
                        (void)n;
                        // The manager is pointed at a second network whose object is then
                        // destroyed. The reference must count as empty, and the manager must not
                        // fall back to the fixture's network, whose journal stays empty.
                        engine::GameObject& other = world.Create("Elsewhere");
                        auto& away = other.Add<FakeNetwork>();
                        SpotwellManager::Instance()->component = away;
                        world.Destroy(other);
                    },
                    NOTHING, 0},
        DisplayCase{"refuses to prepare: still shows what its format has ready",
                    [](auto&, FakeNetwork& n, auto&, auto&) { n.prepareAnswer = false; },
                    (std::vector<std::string>{"Prepare"}), 1},
        DisplayCase{"manager disabled: initialises, never shows",
                    [](SpotwellManager& m, auto&, auto&, auto&) { m.SetEnabled(false); }, INITIALISED, 0},
        DisplayCase{"default kind out of range",
                    [](SpotwellManager& m, FakeNetwork& n, auto&, auto&)
                    {
                        // With the network initialised, the empty journal and the missing display
                        // both come from a kind outside the four.
                        n.initialized = true;
                        m.defaultType = static_cast<AdType>(7);
                    },
                    NOTHING, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The loop goes through the default kind and gives each format one display. The four named methods
// then add one more, hence 2 at the end. Formats stay ready after their turn, so a misdirected
// call would be counted.
TEST_F(ManagerTest, EachKindReachesItsOwnFormat)
{
    Manager();
    network->initialized = true;
    for (AdType kind : {AdType::BANNER, AdType::INTERSTITIAL, AdType::REWARDED_VIDEO, AdType::CUSTOM})
    {
        Format(kind).ready = true;
        manager->defaultType = kind;
        EXPECT_TRUE(manager->IsReady());
        manager->Display();
        manager->Hide();
        EXPECT_EQ(Format(kind).displays, 1);
        EXPECT_EQ(Format(kind).hides, 1);
    }
    manager->DisplayBanner();
    manager->DisplayInterstitial();
    manager->DisplayRewardedVideo();
    manager->DisplayCustom();
    for (AdType kind : {AdType::BANNER, AdType::INTERSTITIAL, AdType::REWARDED_VIDEO, AdType::CUSTOM})
        EXPECT_EQ(Format(kind).displays, 2);
}

// Each false answer has its own cause. Readiness does not depend on the network having been
// initialised, as the first two checks pass without a start.
TEST_F(ManagerTest, ReadinessIsFalseWhenDisabledWithoutNetworkOrOutOfRange)
{
    Manager();
    // With every format ready, a false answer below must come from the manager.
    for (auto* format : formats)
        format->ready = true;
    EXPECT_TRUE(manager->IsBannerReady());
    EXPECT_TRUE(manager->IsInterstitalReady());
    manager->SetEnabled(false);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    // Enabled again, so that the next false can only come from the kind.
    manager->SetEnabled(true);
    manager->defaultType = static_cast<AdType>(-1);
    EXPECT_FALSE(manager->IsReady());
    // The default kind is still out of range, but IsCustomReady names its own kind, so the missing
    // network decides here.
    manager->component = nullptr;
    EXPECT_FALSE(manager->IsCustomReady());
}

// Hiding also never starts the network, unlike Display: the journal stays empty.
TEST_F(ManagerTest, HidingLooksNeitherAtTheEnabledFlagNorAtReadiness)
{
    Manager();
    manager->SetEnabled(false);
    manager->defaultType = AdType::REWARDED_VIDEO;
    manager->Hide();
    manager->HideBanner();
    EXPECT_EQ(Format(AdType::REWARDED_VIDEO).hides, 1);
    EXPECT_EQ(Format(AdType::BANNER).hides, 1);
    EXPECT_TRUE(network->journal.empty());
}

// Covers both ways a format can be missing: no entry for the kind at all, and an entry that holds
// null. HideCustom must cope with the null entry as well.
TEST_F(ManagerTest, AKindWithoutAFormatShowsNothingAndIsNeverReady)
{
    Manager();
    network->initialized = true;
    network->adFormats.erase(AdType::BANNER);
    network->adFormats[AdType::CUSTOM] = nullptr;
    manager->DisplayBanner();
    manager->DisplayCustom();
    manager->HideCustom();
    EXPECT_FALSE(manager->IsBannerReady());
    EXPECT_FALSE(manager->IsCustomReady());
    EXPECT_EQ(Displays(), 0);
}

TEST_F(ManagerTest, AfterTeardownTheNextDisplayInitialisesAgainAndShowsOnlyWhatIsReady)
{
    Manager();
    runner.Step();
    manager->DestroyComponent();
    manager->DisplayInterstitial();
    // The five entries are Prepare, Initialize, Destroy, Prepare and Initialize.
    EXPECT_EQ(network->journal.size(), 5u) << "start, teardown, then prepare and initialise again";
    EXPECT_EQ(Displays(), 0);
    Format(AdType::INTERSTITIAL).ready = true;
    manager->DisplayInterstitial();
    EXPECT_EQ(Displays(), 1);
}

// ChangeComponent takes an index into components. It tears down the manager's current network,
// makes the chosen one current and initialises it. The log names the objects that carry the
// networks, hence "Ads" for the fixture's.
TEST_F(ManagerTest, TheHelperSwitchesNetworksAndSaysSo)
{
    Manager();
    engine::GameObject& otherObject = World().Create("OtherNetwork");
    auto& other = otherObject.Add<FakeNetwork>();
    SpotwellHelper helper;
    helper.manager = *manager;
    helper.components = {other, *network};
    network->journal.clear();
    engine::LogCapture log;
    helper.ChangeComponent(0);
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Destroy"}));
    EXPECT_EQ(other.journal, INITIALISED);
    EXPECT_EQ(manager->component.Get(), &other);
    EXPECT_NE(log.Infos().find("Destroying previous component: Ads"), std::string::npos) << log.Infos();
    EXPECT_NE(log.Infos().find("Initializing new component: OtherNetwork"), std::string::npos) << log.Infos();
}

// Choosing the current network is no shortcut: it goes through the same teardown and start, with
// Destroy first.
TEST_F(ManagerTest, TheHelperOnTheCurrentNetworkTearsItDownAndStartsItAgain)
{
    Manager();
    SpotwellHelper helper;
    helper.manager = *manager;
    helper.components = {*network};
    helper.ChangeComponent(0);
    EXPECT_EQ(network->journal, (std::vector<std::string>{"Destroy", "Prepare", "Initialize(test)"}));
}

} // namespace
