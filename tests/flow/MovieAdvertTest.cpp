// Adverts: the game asks the advertising service on reaching the first week of the second and
// third years and shows one when it is ready; the game identifier comes from the configuration.
#include "app/GameHost.h"
#include "flow/CMStart.h"
#include "flow/CMimmediate.h"
#include "flow/StatusBox.h"
#include "platform/headless/HeadlessBackend.h"
#include "state/DataSaver_Loader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An advertising service that reports an advert ready (or not) and records what it was asked.
class RecordingAds final : public eng::AdService {
public:
    explicit RecordingAds(bool ready) : ready_(ready) {}
    void initialize(const std::string& gameId) override { initialized.push_back(gameId); }
    [[nodiscard]] bool isReady() const override {
        // Counts the question itself, so a test can tell an advert that was not ready from one
        // never asked for. The counter is mutable because isReady is const.
        ++asked;
        return ready_;
    }
    void show() override { ++shown; }

    // Keeps the identifiers in the order they came, so tests can look at the latest one or at the
    // whole list.
    std::vector<std::string> initialized;
    mutable int asked = 0;
    int shown = 0;

private:
    bool ready_;
};

// The game as the program runs it (configuration included), over a temporary folder.
class AdvertGame {
public:
    explicit AdvertGame(bool ready) {
        auto ads = std::make_unique<RecordingAds>(ready);
        // Noted before the service is moved into the host. The host owns it from then on, so the
        // pointer is good only while the host lives.
        ads_ = ads.get();
        host = std::make_unique<app::GameHost>(app::GameOptions{data.path(), 1, std::nullopt},
                                               std::make_unique<eng::RecordingMusic>(), std::move(ads),
                                               std::make_unique<eng::RecordingLinkOpener>());
        host->log().setEcho(false);
        // The backend drives the host's own world, so it is made after the host and before the
        // boot whose frames it runs.
        backend = std::make_unique<eng::HeadlessBackend>(host->world());
        host->boot();
        backend->runFrames(3);
    }

    [[nodiscard]] seishun::Mystatus& record() const { return seishun::saveStore(host->world()).Status; }
    [[nodiscard]] RecordingAds& ads() const { return *ads_; }

    // Ends a week on `date` and returns the scene the game went on to.
    std::string endWeek(int date) {
        // Date and movie name must be in the record before the scene is loaded, as the scene acts
        // on them.
        record().Date = date;
        record().MovieName = "NextDay";
        host->world().loadScene("Movie");
        // The animation has four frames of 0.5 s, so 2.5 s cover its 2.0 s and leave time for the
        // scene change.
        backend->runFor(2.5);
        return host->world().sceneName();
    }

    // Members are destroyed in reverse order: the backend goes before the host whose world it
    // uses, and the folder goes last.
    testing_support::TempDir data;
    std::unique_ptr<app::GameHost> host;
    std::unique_ptr<eng::HeadlessBackend> backend;

private:
    RecordingAds* ads_ = nullptr;
};

// The date of the week that ends, the date that must follow, and the number of adverts shown on
// the way.
struct AdvertCase {
    int date;
    int next;
    int shown;
};

class WeekAdverts : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(WeekAdverts, ShownOnReachingTheSecondAndThirdYears) {
    const AdvertCase& row = GetParam();
    AdvertGame game(true);
    EXPECT_EQ(game.endWeek(row.date), "NANIWO");
    EXPECT_EQ(game.record().Date, row.next);
    EXPECT_EQ(game.ads().shown, row.shown);
    EXPECT_EQ(game.ads().asked, row.shown) << "asked only on those dates";
    // Stops the test here if the list is empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(game.ads().initialized.empty());
    EXPECT_EQ(game.ads().initialized.back(), "seishun-desktop") << "the identifier of Config/settings.json";
}

// Only the step from March to April raises the year digit: 1034 leads to 2041, while 1124 leads to
// 1011 within the same school year and shows nothing.
INSTANTIATE_TEST_SUITE_P(Dates, WeekAdverts,
                         ::testing::Values(AdvertCase{1034, 2041, 1}, AdvertCase{2034, 3041, 1}, AdvertCase{1124, 1011, 0},
                                           AdvertCase{1044, 1051, 0}, AdvertCase{2044, 2051, 0}));

TEST(WeekAdverts, AnAdvertThatIsNotReadyIsSkipped) {
    AdvertGame game(false);
    EXPECT_EQ(game.endWeek(1034), "NANIWO");
    // The service was asked once and said no; the week still went on to its scene.
    EXPECT_EQ(game.ads().asked, 1);
    EXPECT_EQ(game.ads().shown, 0);
}

TEST(WeekAdverts, NoneOnTheGraduationRoad) {
    AdvertGame game(true);
    EXPECT_EQ(game.endWeek(3023), "NewConversation");
    EXPECT_EQ(game.ads().shown, 0);
}

TEST(AdvertButtons, CMStartReadiesTheServiceAndShowsOnRequest) {
    AdvertGame game(true);
    // Forgets what the start of the game may have recorded, so the single entry expected below is
    // the one made by CMStart.
    game.ads().initialized.clear();
    eng::Object& holder = game.host->world().create("CM");
    auto& cm = holder.add<seishun::CMStart>();
    game.backend->step();
    EXPECT_EQ(game.ads().initialized, std::vector<std::string>{"seishun-desktop"});
    // Starting the component must only prepare the service; an advert appears when ShowAd is
    // called.
    EXPECT_EQ(game.ads().shown, 0);
    cm.ShowAd();
    EXPECT_EQ(game.ads().shown, 1);
}

TEST(AdvertButtons, CMimmediateShowsWhenItsSceneStarts) {
    for (const bool ready : {true, false}) {
        AdvertGame game(ready);
        game.host->world().create("CM").add<seishun::CMimmediate>();
        game.backend->runFrames(2);
        EXPECT_EQ(game.ads().shown, ready ? 1 : 0);
        // Compares just the latest identifier, because the list is not cleared here and may hold
        // earlier entries.
        EXPECT_EQ(game.ads().initialized.back(), "seishun-desktop");
    }
}

} // namespace
