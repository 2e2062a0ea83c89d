/*
 * Checks the reader of JSON design files. Text or a file becomes a root node, children are found
 * by key or walked in order, and typed reads take the allowed range and a fallback from the
 * caller. Trouble goes into the report that was passed in: a bad value adds a problem with its key
 * path and reading goes on with the fallback, while a file that can't be parsed gives no root and
 * counts as unreadable. The tests compare the messages closely, so a change of wording has to be
 * made here too.
 */
#include "platform/design/DesignNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::Color;
using platform::DesignNode;
using platform::DesignProblem;
using platform::DesignReport;

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads `text` as warfare/troops.json and hands its root to `read`.
template <class Read>
std::vector<DesignProblem> ProblemsOf(const std::string &text, Read read)
{
	// When the text doesn't parse, `read` is not called and the checks inside it don't run; the
	// caller notices only through the problems returned.
	DesignReport report;
	if(auto root = DesignNode::Parse(text, "warfare/troops.json", report))
		read(*root);
	return report.Problems();
}

TEST(DesignNode, WalksChildrenInFileOrderWithTheirKeyPaths)
{
	std::vector<std::string> paths;
	auto problems = ProblemsOf(R"({"b": 1, "arrows": [{"z": 0, "comment": "a note"}, {"numberColour": "#fff"}], "a": true})",
		[&paths](const DesignNode &root) {
			for(const DesignNode &child : root) {
				paths.push_back(child.Path());
				// The plain values b and a have no children to walk, so only the arrows list gets
				// to the inner loops, where the keys of its elements are noted. The names are out
				// of alphabetical order, so a sorted walk would fail the comparison.
				for(const DesignNode &element : child)
					for(const DesignNode &leaf : element) {
						paths.push_back(leaf.Path());
						leaf.ReportUnknown();
					}
			}
		});
	EXPECT_EQ(paths, (std::vector<std::string>{"b", "arrows", "arrows[0].z", "arrows[0].comment", "arrows[1].numberColour", "a"}));
	// Three leaves are reported as unknown, but the key "comment" is let through as a note, which
	// leaves z and numberColour.
	ASSERT_EQ(problems.size(), 2u);
	EXPECT_EQ(problems[1].Describe(), "warfare/troops.json: arrows[1].numberColour: unknown key");
	EXPECT_FALSE(problems[1].unreadable);
}

TEST(DesignNode, ReadsTheOneNotationOfEachKind)
{
	auto problems = ProblemsOf(R"({"colour": "#ff800080", "opaque": "#00FF00", "vector": [1.5, -2], "box": [0, -30, 660, 590],
		"duration": 0.3, "chance": 0.1, "count": 7, "align": "right", "flag": true, "name": "ui/coin.svg"})", [](const DesignNode &root) {
		// Each pair of hex digits is divided by 255, in the order red, green, blue, alpha: 80 is
		// 128, so green and alpha are 128 / 255. Without a fourth pair alpha is 1.
		EXPECT_EQ(root.Find("colour")->Colour(), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
		EXPECT_EQ(root.Find("opaque")->Colour(), (Color{0, 1, 0, 1}));
		EXPECT_EQ(root.Find("vector")->Vector(-10, 10), (platform::Vector2{1.5f, -2}));
		// The corner of a box may be negative, as -30 is here, but its width and height may not.
		EXPECT_EQ(root.Find("box")->Box(2000), (platform::Rect{0, -30, 660, 590}));
		EXPECT_FLOAT_EQ(root.Find("duration")->Duration(10, 1), 0.3f);
		// The decimal a designer writes for a range's end is that end, though the double lies below the float.
		EXPECT_EQ(root.Find("chance")->Float(0.1f, 1, 0.5f), 0.1f);
		EXPECT_EQ(root.Find("count")->Int(0, 10, 1), 7);
		// The result and the fallback are both positions in the list of words, so "right" is 2.
		EXPECT_EQ(root.Find("align")->OneOf({"left", "center", "right"}, 1), 2);
		EXPECT_TRUE(root.Find("flag")->Bool());
		EXPECT_EQ(root.Find("name")->Name(), "ui/coin.svg");
	});
	// The message is put together only when the check fails, and then the list has a first entry.
	EXPECT_TRUE(problems.empty()) << problems.front().Describe();
}

// Every bad value is reported with its place and gives the fallback.
TEST(DesignNode, RefusesBadValuesWithPlaceAndReasonAndGivesTheFallback)
{
	struct Case {
		const char *json;
		// Reads the value and checks that the fallback came back; the report is compared
		// afterwards, in the loop.
		std::function<void(const DesignNode &)> read;
		const char *problem;
	};
	const Color white{1, 1, 1, 1};
	// A number out of range gives the fallback, not the nearest end: 2147483647 against 1 to
	// 100000 gives 1. The range has to be checked before a value is narrowed, since 1e300 doesn't
	// fit in a float. Elements of a list are judged one by one, so [1, 99] keeps its 1 and takes
	// only the second number from the fallback, while a list of the wrong length is replaced
	// whole.
	const std::vector<Case> cases{
		{R"({"c": "#zzzzzz"})", [&](const DesignNode &n) { EXPECT_EQ(n.Find("c")->Colour(white), white); },
			"c: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not \"#zzzzzz\""},
		{R"({"c": [1, 0.9, 0.7, 1]})", [&](const DesignNode &n) { EXPECT_EQ(n.Find("c")->Colour(white), white); },
			"c: must be a colour \"#rrggbb\" or \"#rrggbbaa\", not a list"},
		{R"({"day": 2147483647})", [](const DesignNode &n) { EXPECT_EQ(n.Find("day")->Int(1, 100000, 1), 1); },
			"day: 2147483647 is outside 1 to 100000; 1 is used"},
		{R"({"k": 1e30})", [](const DesignNode &n) { EXPECT_FLOAT_EQ(n.Find("k")->Float(0, 10, 0.1f), 0.1f); },
			"k: 1e+30 is outside 0 to 10; 0.1 is used"},
		{R"({"k": -1e300})", [](const DesignNode &n) { EXPECT_FLOAT_EQ(n.Find("k")->Float(-10, 10, 0.1f), 0.1f); },
			"k: -1e+300 is outside -10 to 10; 0.1 is used"},
		{R"({"step": -2147483648})", [](const DesignNode &n) { EXPECT_EQ(n.Find("step")->Int(-1000, 1000, 1), 1); },
			"step: -2147483648 is outside -1000 to 1000; 1 is used"},
		{R"({"n": 2.5})", [](const DesignNode &n) { EXPECT_EQ(n.Find("n")->Int(0, 10, 3), 3); },
			"n: must be a whole number, not 2.5"},
		{R"({"n": "12"})", [](const DesignNode &n) { EXPECT_EQ(n.Find("n")->Int(0, 100, 3), 3); },
			"n: must be a number, not \"12\""},
		{R"({"t": -1})", [](const DesignNode &n) { EXPECT_FLOAT_EQ(n.Find("t")->Duration(5, 0.3f), 0.3f); },
			"t: -1 is outside 0 to 5; 0.3 is used"},
		{R"({"v": [1]})", [](const DesignNode &n) { EXPECT_EQ(n.Find("v")->Vector(-5, 5, {2, 2}), (platform::Vector2{2, 2})); },
			"v: must be two numbers [x, y], not a list"},
		{R"({"v": [1, 99]})", [](const DesignNode &n) { EXPECT_EQ(n.Find("v")->Vector(-5, 5, {2, 2}), (platform::Vector2{1, 2})); },
			"v[1]: 99 is outside -5 to 5; 2 is used"},
		{R"({"b": [0, 0, -4, 10]})", [](const DesignNode &n) { EXPECT_EQ(n.Find("b")->Box(100).width, 0); },
			"b[2]: -4 is outside 0 to 100; 0 is used"},
		{R"({"p": ""})", [](const DesignNode &n) { EXPECT_EQ(n.Find("p")->Name("x.svg"), "x.svg"); },
			"p: must be a name, not \"\""},
		{R"({"f": 1})", [](const DesignNode &n) { EXPECT_TRUE(n.Find("f")->Bool(true)); },
			"f: must be true or false, not 1"},
		{R"({"a": "middle"})", [](const DesignNode &n) { EXPECT_EQ(n.Find("a")->OneOf({"left", "center", "right"}, 1), 1); },
			"a: must be \"left\", \"center\" or \"right\", not \"middle\""},
		{R"({"o": [1]})", [](const DesignNode &n) { EXPECT_FALSE(n.Find("o")->ExpectObject()); },
			"o: must be an object, not a list"},
		{R"({"o": {"x": 1}})", [](const DesignNode &n) { n.Find("o")->Require({"x", "y"}); }, "o.y: is missing"},
	};
	for(const auto &test : cases) {
		auto problems = ProblemsOf(test.json, test.read);
		// One bad value must give exactly one problem. The check stops the test when it fails,
		// because the next line reads the first entry.
		ASSERT_EQ(problems.size(), 1u) << test.json;
		EXPECT_EQ(problems[0].Describe(), std::string("warfare/troops.json: ") + test.problem) << test.json;
	}
}

TEST(DesignNode, AFileThatCannotBeReadIsUnreadableAndNamed)
{
	struct Case {
		const char *text;
		const char *reasonStart;
	};
	// The cut-off text has 8 characters, so the parser meets its end at column 9. The list is
	// valid JSON and is refused only because the root has to be an object.
	for(const auto &test : {Case{"{\"a\": 1,", "the file is not valid JSON (parse error at line 1, column 9"},
			Case{"[1, 2]", "the file must hold one JSON object, not a list"},
			Case{"", "the file is not valid JSON"}}) {
		DesignReport report;
		EXPECT_FALSE(DesignNode::Parse(test.text, "ui/sections.json", report)) << test.text;
		ASSERT_EQ(report.Unreadable().size(), 1u) << test.text;
		EXPECT_EQ(report.Problems()[0].file, "ui/sections.json");
		// Only the start is compared, as the rest of a parse error is the JSON parser's own
		// wording.
		EXPECT_TRUE(report.Problems()[0].reason.starts_with(test.reasonStart)) << report.Problems()[0].reason;
	}
	DesignReport report;
	// The first argument is the path that is opened, the second the name used in the report.
	EXPECT_FALSE(DesignNode::Load("/nonexistent/sections.json", "ui/sections.json", report));
	ASSERT_EQ(report.Unreadable().size(), 1u);
	EXPECT_EQ(report.Problems()[0].Describe(), "ui/sections.json: the file is missing");
}

TEST(DesignNode, AKeyGivenTwiceIsReportedNotLostSilently)
{
	DesignReport report;
	auto root = DesignNode::Parse(R"({"a": {"x": 1, "x": 2}, "b": {"x": 3}})", "f.json", report);
	ASSERT_TRUE(root);
	// Only the repeat inside a counts; the x in b belongs to another object. The problem names the
	// bare key without the path to it, and the file stays readable, so a root is returned.
	ASSERT_EQ(report.Problems().size(), 1u);
	EXPECT_EQ(report.Problems()[0].Describe(), "f.json: x: the key is given twice in one object; the second value is used");
	EXPECT_TRUE(report.Unreadable().empty());
}

// A content file replaced by something that is not a file (a FIFO, which
// would block the read for ever; a link to a device that never ends) or by
// a huge file is unreadable, with the reason, and nothing is read from it.
TEST(DesignNode, OnlyARegularFileOfBoundedSizeIsRead)
{
	// The process id keeps test runs that go on at the same time out of each other's folder, where
	// mkfifo would fail on an existing file.
	auto folder = std::filesystem::temp_directory_path() / ("fb-design-node-odd-" + std::to_string(::getpid()));
	std::filesystem::create_directories(folder);
	ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
	std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
	std::ofstream(folder / "huge.json").close();
	// Sets the size without writing the content: 5 << 20 bytes are 5120 KB, above the limit of
	// 4096 KB.
	std::filesystem::resize_file(folder / "huge.json", 5 << 20);
	struct Case {
		const char *file, *reason;
	};
	// Nothing writes to the FIFO, so a loader that opened it in the usual blocking way before
	// looking at its type would hang here instead of failing. The link is judged by its target,
	// hence the character device.
	for(const auto &test : {Case{"fifo.json", "the file is a FIFO, not a regular file"},
			Case{"zero.json", "the file is a character device, not a regular file"},
			Case{"huge.json", "the file is 5120 KB, more than the 4096 KB it may be"}}) {
		DesignReport report;
		EXPECT_FALSE(DesignNode::Load(folder / test.file, test.file, report)) << test.file;
		ASSERT_EQ(report.Unreadable().size(), 1u) << test.file;
		EXPECT_EQ(report.Problems()[0].reason, test.reason);
	}
	std::filesystem::remove_all(folder);
}

TEST(DesignNode, LoadsAFileFromDisk)
{
	auto file = std::filesystem::temp_directory_path() / "fb-design-node-test.json";
	// The temporary stream is closed at the end of this statement, so the whole text is on disk
	// before the load.
	std::ofstream(file) << R"({"steps": [-10, 1]})";
	DesignReport report;
	auto root = DesignNode::Load(file, "warfare/troops.json", report);
	// Removed before the first check that can end the test, so a failure leaves no file behind.
	// The nodes are read after this, so they can't depend on the file.
	std::filesystem::remove(file);
	ASSERT_TRUE(root);
	std::vector<std::int32_t> steps;
	auto list = root->Find("steps");
	ASSERT_TRUE(list);
	for(const DesignNode &step : *list)
		steps.push_back(step.Int(-1000, 1000, 0));
	EXPECT_EQ(steps, (std::vector<std::int32_t>{-10, 1}));
	EXPECT_TRUE(report.Empty());
}

} // namespace
