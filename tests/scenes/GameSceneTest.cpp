#include "TestWorld.h"

#include "core/GameManager.h"
#include "core/TimerPanel.h"
#include "events/DefeatConditionManager.h"
#include "events/GameFinishedMenu.h"
#include "map/Property.h"
#include "map/PropertyManager.h"
#include "map/StartingKingdomController.h"
#include "scenes/GameScene.h"
#include "scenes/SceneList.h"

#include "platform/Log.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The shipped game scene, built and started with the test's seed.
class ShippedGameScene : public TestWorld {
protected:
	ShippedGameScene()
	{
		platform::LogCapture quiet;
		RegisterScenes(*engine, FB_CONTENT_DIR);
		engine->LoadScene(GameScene::Name);
		Frames(1);
	}

	static std::vector<Property *> Properties(bool held)
	{
		std::vector<Property *> found;
		for(const auto &property : PropertyManager::Instance().Propriedades)
			if(property->dominated == held)
				found.push_back(property.Get());
		return found;
	}
};

// Forty upgrades of the player's first castle, each from level 1: the
// computer kingdoms answer, the player's own kingdom never does.
TEST_F(ShippedGameScene, OnlyTheKingdomsThePlayerDoesNotPlayAnswerItsUpgrades)
{
	Property *upgraded = nullptr;
	for(Property *property : Properties(true))
		if(property->type == PropertyType::Castle && !upgraded)
			upgraded = property;
	ASSERT_NE(upgraded, nullptr);
	std::map<Property *, Level> before;
	for(const auto &property : PropertyManager::Instance().Propriedades)
		before[property.Get()] = property->Level();
	for(int i = 0; i < 40; ++i) {
		upgraded->SetLevel(Level::Level1);
		upgraded->LevelUp(true);
	}

	for(Property *held : Properties(true))
		EXPECT_TRUE(held == upgraded || held->Level() == before[held]) << held->gameObject().Name() << " rose";
	int risen = 0;
	for(Property *foreign : Properties(false)) {
		EXPECT_NE(foreign->kingdom, StartingKingdomController::Instance().PlayerKingdom());
		if(foreign->Level() != before[foreign]) {
			EXPECT_EQ(foreign->type, PropertyType::Castle);
			++risen;
		}
	}
	EXPECT_GT(risen, 0);
}

} // namespace

namespace {

// Either ending at the first day's end of the shipped scene, through its
// clock's own day end: the screen that shows counts the day just played,
// whichever hook ended the game.
struct FirstDayEnd {
	const char *ending;
	GameEnd::Outcome outcome;
};

void PrintTo(const FirstDayEnd &c, std::ostream *out) { *out << c.ending; }

class EndingAtTheFirstDayEnd : public ShippedGameScene, public ::testing::WithParamInterface<FirstDayEnd> {};

TEST_P(EndingAtTheFirstDayEnd, CountsTheDayPlayed)
{
	const auto &c = GetParam();
	platform::LogCapture quiet;
	auto *clock = engine->FindObjectOfType<TimerPanel>();
	ASSERT_NE(clock, nullptr);
	ASSERT_EQ(clock->GetCurrentDay(), 1);
	if(c.outcome == GameEnd::Outcome::Victory) {
		for(Property *property : Properties(false))
			if(property->mainProperty)
				property->SetDominated(true, false);
	}
	else // far enough below the limit that the day's income leaves it there
		GameManager::Instance().Gold = engine->FindObjectOfType<DefeatConditionManager>()->GameOverMoney - 1000000;
	clock->RiseNewDay();

	ASSERT_TRUE(GameManager::Instance().Ending());
	EXPECT_EQ(GameManager::Instance().Ending()->outcome, c.outcome);
	std::vector<std::string> shown;
	for(auto *screen : engine->FindObjectsOfType<GameFinishedMenu>())
		if(screen->figures && !screen->figures->text->empty())
			shown.push_back(screen->figures->text->substr(0, screen->figures->text->find('\n')));
	EXPECT_EQ(shown, std::vector<std::string>{"Dias jogados: 1"});
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingAtTheFirstDayEnd,
	::testing::Values(FirstDayEnd{"Victory", GameEnd::Outcome::Victory}, FirstDayEnd{"Defeat", GameEnd::Outcome::Defeat}),
	[](const auto &info) { return std::string(info.param.ending); });

} // namespace
