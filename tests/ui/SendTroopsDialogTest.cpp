#include "warfare/WarfareWorld.h"

#include "ShippedContent.h"
#include "scenes/SendTroopsDialogBuilder.h"

#include "i18n/TranslationManager.h"
#include "ui/SendTroopsCaption.h"
#include "ui/UiLayout.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

namespace {

// The dialog built from content on the game screen's canvas, over a small
// realm: the player's Home (garrison 14) next to the computer's Camp.
class SendTroopsDialogTest : public WarfareWorld {
protected:
	void SetUp() override
	{
		Create("Main Camera").AddComponent<platform::Camera>();
		hud = &Create("CanvasHUD");
		hud->AddComponent<platform::Canvas>();
		hud->AddComponent<platform::RectTransform>().Stretch();
		home = &Add("Home", Kingdom::Blue, PropertyType::Village, true);
		camp = &Add("Camp", Kingdom::Red, PropertyType::Village, false, {2, 0, 0});
		Link(*home, *camp);
	}
	void TearDown() override { TranslationManager::ResetLanguage(); }

	SendTroopsBox &Build(const TroopsDesign &troops = ShippedContent().troops,
		const SendTroopsDesign &design = ShippedContent().sendTroops, const TextCatalog &texts = ShippedContent().texts)
	{
		box = &SendTroopsDialogBuilder::Build(*engine, *hud, design, troops, texts);
		Frames(1);
		SetGarrison(*home, 14);
		return *box;
	}
	platform::GameObject &Widget(const std::string &name)
	{
		auto *object = UiLayout::Find(box->gameObject(), name);
		if(!object)
			throw std::logic_error("the dialog has no widget " + name);
		return *object;
	}
	std::string TextOf(const std::string &name) { return Widget(name).GetComponent<platform::Text>()->text; }
	// A real press and release on the widget's centre, through the canvas.
	void Tap(const std::string &name)
	{
		auto centre = Widget(name).GetComponent<platform::RectTransform>()->ScreenRect().Center();
		engine->Input().PointerDown(0, centre);
		Frames(1);
		engine->Input().PointerUp(0, centre);
		Frames(1);
	}
	void OpenOn(Property &from, Property &to)
	{
		ArrowBetween(from, to).OnClick();
		Frames(20); // past the fade
	}
	platform::CanvasGroup &Group() { return *box->gameObject().GetComponent<platform::CanvasGroup>(); }

	platform::GameObject *hud = nullptr;
	SendTroopsBox *box = nullptr;
	Property *home = nullptr, *camp = nullptr;
};

TEST_F(SendTroopsDialogTest, StepButtonsDriveTheCountAndConfirmRecordsTheOrder)
{
	Build();
	EXPECT_EQ(box, &SendTroopsBox::Instance());
	EXPECT_EQ(Group().alpha, 0);
	EXPECT_FALSE(Group().blocksRaycasts);

	OpenOn(*home, *camp);
	EXPECT_FLOAT_EQ(Group().alpha, 1);
	EXPECT_EQ(TextOf("title"), "Enviar soldados");
	EXPECT_EQ(TextOf("route"), "Home → Camp");

	struct Step {
		const char *button;
		int count;
	};
	for(auto [button, count] : {Step{"Step +10", 10}, Step{"Step +1", 11}, Step{"Step +10", 14},
			Step{"Step \u22121", 13}, Step{"Step \u221210", 3}, Step{"Step \u221210", 0}, Step{"Step +1", 1},
			Step{"Step +10", 11}}) {
		Tap(button);
		EXPECT_EQ(box->NumberOfSoldiers(), count) << "after " << button;
		EXPECT_EQ(TextOf("numberOfSoldiersText"), std::to_string(count));
	}

	Tap("confirmButton");
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 11);
	EXPECT_EQ(home->GetSoldiers(SoldierType::ToGetOut), 11);
	EXPECT_FALSE(box->IsActivated());
	EXPECT_FALSE(Group().interactable || Group().blocksRaycasts);
	// The caption keeps its words while the panel fades out.
	EXPECT_EQ(TextOf("route"), "Home → Camp");

	// Reopened, it shows the order; cancelling after a step keeps it.
	OpenOn(*home, *camp);
	EXPECT_EQ(TextOf("numberOfSoldiersText"), "11");
	Tap("Step \u221210");
	Tap("cancelButton");
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 11);
	EXPECT_EQ(home->GetSoldiers(SoldierType::ToGetOut), 11);
	EXPECT_FALSE(box->IsActivated());
}

// "All" takes exactly what the source can give: its garrison less its other
// orders, and the facts line says both; on the Abort arrow, the whole attack.
TEST_F(SendTroopsDialogTest, AllSendsWhatTheSourceCanGiveBesideItsOtherOrders)
{
	auto &farm = Add("Farm", Kingdom::Green, PropertyType::Farm, false, {0, 2, 0});
	Link(*home, farm);
	Build();
	OpenOn(*home, farm);
	Tap("Step +1"), Tap("Step +1"), Tap("Step +1"), Tap("Step +1"), Tap("Step +1");
	Tap("confirmButton");

	struct Case {
		int garrison;
		int shown; // what All counts
	};
	for(auto [garrison, shown] : {Case{14, 9}, Case{5, 0}, Case{3, 0}, Case{40, 35}}) {
		SetGarrison(*home, garrison);
		OpenOn(*home, *camp);
		EXPECT_EQ(TextOf("facts"), "Guarnição: " + std::to_string(garrison) + " · Em outras ordens: 5");
		Tap("allButton");
		EXPECT_EQ(box->NumberOfSoldiers(), shown) << "garrison " << garrison;
		Tap("cancelButton");
	}
	SetGarrison(*home, 14);
	OpenOn(*home, *camp);
	Tap("allButton");
	Tap("confirmButton");
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 9);
	EXPECT_EQ(home->GetSoldiers(SoldierType::ToGetOut), 14);

	// Called back whole along the arrow that faces the attack.
	OpenOn(*camp, *home);
	EXPECT_EQ(TextOf("facts"), "No ataque: 9");
	Tap("allButton");
	EXPECT_EQ(box->NumberOfSoldiers(), 9);
	Tap("confirmButton");
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 0);
	EXPECT_EQ(home->GetSoldiers(SoldierType::ToGetOut), 5);
}

// Counts the taps on a button under the dialog.
class TapCounter : public platform::Component {
public:
	void Count() { ++taps; }
	int taps = 0;
};

TEST_F(SendTroopsDialogTest, ClosedDialogLetsTapsThroughAndTakesNone)
{
	auto &under = Create("Page under the dialog", hud);
	under.AddComponent<platform::RectTransform>().Stretch();
	under.AddComponent<platform::Image>();
	auto &counter = under.AddComponent<TapCounter>();
	under.AddComponent<platform::Button>().onClick.Subscribe<&TapCounter::Count>(&counter);
	Build();

	Tap("Step +10");
	Tap("confirmButton");
	EXPECT_EQ(counter.taps, 2);
	EXPECT_EQ(box->NumberOfSoldiers(), 0);
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 0);

	// Open, the panel takes every tap on it, even between its buttons.
	OpenOn(*home, *camp);
	Tap("Step +10");
	Tap("countPlate");
	EXPECT_EQ(counter.taps, 2);
	EXPECT_EQ(box->NumberOfSoldiers(), 10);
}

TEST_F(SendTroopsDialogTest, CaptionFollowsTheArrowsKindAndTheLanguage)
{
	Build();
	home->portugueseTitle = "Vila Lavanda";
	home->englishTitle = "Lavender Town";
	camp->portugueseTitle = "Acampamento";
	camp->englishTitle = "Camp";
	ArrowBetween(*home, *camp).SetSoldiersToBeTransfered(5);

	// The Abort arrow calls back the attack that goes the other way.
	OpenOn(*camp, *home);
	EXPECT_EQ(TextOf("title"), "Recuar soldados");
	EXPECT_EQ(TextOf("route"), "Vila Lavanda → Acampamento");

	// The longest route of the shipped map still fits its line.
	camp->portugueseTitle = "Mina de Ferro Vermelho";
	OpenOn(*home, *camp);
	auto &route = *Widget("route").GetComponent<platform::Text>();
	EXPECT_LT(route.fontSize, 27);
	EXPECT_GT(route.fontSize, 22); // smaller, still easy to read
	EXPECT_EQ(SendTroopsCaption::FittingSize("Bosque Sombrio → Aldeia do Riacho", 27, 600), 27);

	TranslationManager::ChangeLanguage();
	ASSERT_EQ(TranslationManager::GameLanguage(), Language::English);
	OpenOn(*home, *camp);
	EXPECT_EQ(TextOf("title"), "Send soldiers");
	EXPECT_EQ(TextOf("route"), "Lavender Town → Camp");
}

// Steps come from troops.json in their order; a step of 0 makes no button.
TEST_F(SendTroopsDialogTest, StepButtonsFollowTheDesignData)
{
	platform::DesignReport report;
	platform::DesignReferences names;
	TroopsDesign troops;
	troops.Read(*platform::DesignNode::Parse(R"({"sendTroops": {"fadeDuration": 0.5, "steps": [-5, 0, 3]}})",
		"warfare/troops.json", report), names);
	ASSERT_EQ(report.Problems().size(), 1u);
	EXPECT_EQ(report.Problems()[0].Describe(), "warfare/troops.json: sendTroops.steps[1]: a step of 0 does nothing; left out");
	Build(troops);

	std::vector<std::string> labels;
	for(const auto &child : Widget("steps").Children())
		labels.push_back(child->Children().front()->GetComponent<platform::Text>()->text);
	EXPECT_EQ(labels, (std::vector<std::string>{"\u22125", "+3"}));
	EXPECT_FLOAT_EQ(box->fadeDuration, 0.5f);

	OpenOn(*home, *camp);
	Tap("Step +3");
	Tap("Step +3");
	Tap("Step \u22125");
	EXPECT_EQ(box->NumberOfSoldiers(), 1);
}

// Without a layout (the validator reports its absence) the dialog is still
// made and still counts and confirms, with no step buttons to press.
TEST_F(SendTroopsDialogTest, TheDefaultDesignStillGivesAWorkingDialog)
{
	platform::LogCapture log;
	Build(TroopsDesign{}, SendTroopsDesign{}, TextCatalog{});
	EXPECT_TRUE(log.Contains("no repeated row named 'steps'"));
	EXPECT_EQ(Group().alpha, 0);
	ArrowBetween(*home, *camp).OnClick();
	box->AddSoldiers(10);
	box->ConfirmSoldiers();
	EXPECT_EQ(ArrowBetween(*home, *camp).GetSoldiersToBeTransfered(), 10);
}

} // namespace

namespace {

// Steps at the ends of a 32-bit count move the working count to its limits
// and never wrap it (UBSan stops the run on an overflow).
TEST_F(SendTroopsDialogTest, HugeStepsStopAtTheLimitsWithoutWrapping)
{
	Build();
	OpenOn(*home, *camp);
	box->AddSoldiers(std::numeric_limits<std::int32_t>::max());
	EXPECT_EQ(box->NumberOfSoldiers(), 14);
	box->AddSoldiers(std::numeric_limits<std::int32_t>::max());
	EXPECT_EQ(box->NumberOfSoldiers(), 14);
	box->AddSoldiers(std::numeric_limits<std::int32_t>::min());
	EXPECT_EQ(box->NumberOfSoldiers(), 0);
}

} // namespace
