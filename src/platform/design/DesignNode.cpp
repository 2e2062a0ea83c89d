#include "platform/design/DesignNode.h"

#include "platform/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

namespace platform {

// Shared by all nodes of one file and constant once Parse has filled it, since nodes hold raw
// pointers into root.
struct DesignNode::Document {
	Json root;
	std::string file;
	DesignReport *report;
};

namespace {

using Json = nlohmann::ordered_json;

// Collects the keys given twice in one object, reading events only.
struct DoubledKeys : nlohmann::json_sax<Json> {
	std::vector<std::set<std::string>> open;
	std::vector<std::string> keys;

	bool null() override { return true; }
	bool boolean(bool) override { return true; }
	bool number_integer(number_integer_t) override { return true; }
	bool number_unsigned(number_unsigned_t) override { return true; }
	bool number_float(number_float_t, const string_t &) override { return true; }
	bool string(string_t &) override { return true; }
	bool binary(binary_t &) override { return true; }
	bool start_object(std::size_t) override
	{
		open.emplace_back();
		return true;
	}
	bool key(string_t &name) override
	{
		if(!open.empty() && !open.back().insert(name).second)
			keys.push_back(name);
		return true;
	}
	bool end_object() override
	{
		if(!open.empty())
			open.pop_back();
		return true;
	}
	bool start_array(std::size_t) override { return true; }
	bool end_array() override { return true; }
	bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }
};

std::string KindOf(const Json &value)
{
	switch(value.type()) {
	case Json::value_t::object: return "an object";
	case Json::value_t::array: return "a list";
	case Json::value_t::string: return "a text";
	case Json::value_t::boolean: return "true or false";
	case Json::value_t::null: return "null";
	default: return "a number";
	}
}

// Numbers as a designer would write them: 0.3, not 0.300000.
std::string Format(double number)
{
	// The size limit keeps the cast within long long: 720.0 reads 720, while larger numbers go
	// through the stream.
	if(number == std::floor(number) && std::abs(number) < 1e15)
		return std::to_string(static_cast<long long>(number));
	// Seven digits: a float fallback of 0.1 reads 0.1.
	std::ostringstream text;
	text.precision(7);
	text << number;
	return text.str();
}

// Keeps a long value from swamping the report: above 60 bytes, the first 57 and three dots remain.
std::string Quoted(const Json &value)
{
	auto text = value.dump();
	return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// Base 16 scaled to 0..1: "80" is 8 * 16 + 0 = 128, which gives 128 / 255, about 0.502. The length
// is left to the caller, which passes two digits.
std::optional<float> HexPair(std::string_view text)
{
	int value = 0;
	for(char c : text) {
		int digit = c >= '0' && c <= '9' ? c - '0'
			: c >= 'a' && c <= 'f' ? c - 'a' + 10
			: c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
		if(digit < 0)
			return std::nullopt;
		value = value * 16 + digit;
	}
	return static_cast<float>(value) / 255.0f;
}

} // namespace

std::optional<DesignNode> DesignNode::Load(const std::filesystem::path &file, const std::string &name,
	DesignReport &report)
{
	// As the settings are read: a FIFO in place of a file would block the
	// start for ever, a link to a device would never end, and a huge file is
	// no design file.
	Files::Reading reading = Files::ReadRegular(file, MaxBytes);
	if(reading.outcome == Files::Reading::Outcome::Missing) {
		report.Add({name, "", "the file is missing", true});
		return std::nullopt;
	}
	if(reading.outcome != Files::Reading::Outcome::Read) {
		report.Add({name, "", "the file " + reading.problem, true});
		return std::nullopt;
	}
	return Parse(reading.bytes, name, report);
}

std::optional<DesignNode> DesignNode::Parse(const std::string &text, const std::string &name, DesignReport &report)
{
	auto document = std::make_shared<Document>();
	document->file = name;
	document->report = &report;
	try {
		document->root = Json::parse(text);
	}
	catch(const Json::exception &error) {
		// The library's message names the line and column of the fault.
		std::string reason = error.what();
		if(auto at = reason.find("parse error"); at != std::string::npos)
			reason = reason.substr(at);
		report.Add({name, "", "the file is not valid JSON (" + reason + ")", true});
		return std::nullopt;
	}
	// A key given twice would silently lose one of the two values. Looked for
	// in a pass of its own: the library's parse with a callback looks over
	// the whole list at the end of each object in it, and a map's lists hold
	// thousands.
	DoubledKeys doubled;
	Json::sax_parse(text, &doubled);
	if(!document->root.is_object()) {
		report.Add({name, "", "the file must hold one JSON object, not " + KindOf(document->root), true});
		return std::nullopt;
	}
	for(const auto &key : doubled.keys)
		report.Add({name, key, "the key is given twice in one object; the second value is used"});
	const Json *root = &document->root;
	return DesignNode(std::move(document), root, "", "");
}

DesignNode::DesignNode(std::shared_ptr<const Document> document, const Json *value, std::string key, std::string path)
	: document(std::move(document)), value(value), key(std::move(key)), path(std::move(path))
{
}

const std::string &DesignNode::File() const
{
	return document->file;
}

DesignReport &DesignNode::Report() const
{
	return *document->report;
}

bool DesignNode::IsObject() const
{
	return value->is_object();
}

bool DesignNode::IsList() const
{
	return value->is_array();
}

bool DesignNode::IsText() const
{
	return value->is_string();
}

bool DesignNode::IsNumber() const
{
	return value->is_number();
}

// The library gives size 1 for a plain number or text, which would make a loop over such a node
// run once; here it runs zero times.
std::size_t DesignNode::Size() const
{
	return value->is_object() || value->is_array() ? value->size() : 0;
}

DesignNode DesignNode::Child(std::string childKey, const Json &child) const
{
	// The path must be built before childKey is moved away. Under "arrows[2]", "numberColor"
	// becomes "arrows[2].numberColor"; under the root there is no leading dot.
	std::string childPath = path.empty() ? childKey : path + "." + childKey;
	return DesignNode(document, &child, std::move(childKey), std::move(childPath));
}

DesignNode DesignNode::Element(std::size_t index, const Json &child) const
{
	return DesignNode(document, &child, "", path + "[" + std::to_string(index) + "]");
}

// Builds a fresh node for each step. The index must be below Size(), which begin and end ensure
// for a range loop.
DesignNode DesignNode::Iterator::operator*() const
{
	const Json &value = *parent.value;
	if(value.is_object()) {
		// An ordered_json object stores its pairs in a vector, so the index reaches a pair
		// directly and in file order.
		const auto &[key, child] = *(value.get_ref<const Json::object_t &>().begin() + static_cast<std::ptrdiff_t>(index));
		return parent.Child(key, child);
	}
	return parent.Element(index, value[index]);
}

DesignNode::Iterator DesignNode::begin() const
{
	return Iterator(*this, 0);
}

DesignNode::Iterator DesignNode::end() const
{
	return Iterator(*this, Size());
}

// A key whose value is null still counts as found, here as in Has and Require.
std::optional<DesignNode> DesignNode::Find(std::string_view childKey) const
{
	if(!value->is_object())
		return std::nullopt;
	auto found = value->find(childKey);
	if(found == value->end())
		return std::nullopt;
	return Child(std::string(childKey), *found);
}

bool DesignNode::Has(std::string_view childKey) const
{
	return value->is_object() && value->contains(childKey);
}

void DesignNode::Report(const std::string &reason) const
{
	document->report->Add(document->file, path, reason);
}

void DesignNode::ReportAt(const std::string &childPath, const std::string &reason) const
{
	document->report->Add(document->file, path.empty() ? childPath : path + "." + childPath, reason);
}

void DesignNode::ReportUnknown() const
{
	// Notes for designers are no one's key, and what a file holds is the
	// loader's (a root's "holds").
	if(key == "comment" || key == "description" || (key == "holds" && path == key))
		return;
	Report("unknown key");
}

void DesignNode::Wrong(const std::string &wanted) const
{
	// Texts and numbers are quoted, other values named by kind: must be a number, not "fast", but
	// must be a list, not an object.
	Report("must be " + wanted + ", not " + (value->is_string() || value->is_number() ? Quoted(*value) : KindOf(*value)));
}

bool DesignNode::ExpectObject() const
{
	if(value->is_object())
		return true;
	Wrong("an object");
	return false;
}

bool DesignNode::ExpectList() const
{
	if(value->is_array())
		return true;
	Wrong("a list");
	return false;
}

// A fault costs only its own part: an entry that is not an object is reported and skipped, and the
// entries after it are still visited.
void DesignNode::EachObjectIn(std::string_view listKey, const std::function<void(const DesignNode &)> &visit) const
{
	Require({listKey});
	for(const DesignNode &part : *this) {
		if(part.Key() != listKey) {
			part.ReportUnknown();
			continue;
		}
		if(!part.ExpectList())
			continue;
		for(const DesignNode &entry : part)
			if(entry.ExpectObject())
				visit(entry);
	}
}

void DesignNode::Require(std::initializer_list<std::string_view> keys) const
{
	// Silent for other kinds, so that a caller's ExpectObject remains the one report of a wrong
	// kind.
	if(!value->is_object())
		return;
	for(auto wanted : keys)
		if(!value->contains(wanted))
			ReportAt(std::string(wanted), "is missing");
}

std::string DesignNode::Text(const std::string &fallback) const
{
	if(value->is_string())
		return value->get<std::string>();
	Wrong("a text");
	return fallback;
}

// Refuses an empty text or one of spaces alone, which Text accepts. A name is returned untrimmed.
std::string DesignNode::Name(const std::string &fallback) const
{
	if(value->is_string() && value->get_ref<const std::string &>().find_first_not_of(' ') != std::string::npos)
		return value->get<std::string>();
	Wrong("a name");
	return fallback;
}

bool DesignNode::Bool(bool fallback) const
{
	if(value->is_boolean())
		return value->get<bool>();
	Wrong("true or false");
	return fallback;
}

double DesignNode::Number(double min, double max, double fallback) const
{
	if(!value->is_number()) {
		Wrong("a number");
		return fallback;
	}
	double number = value->get<double>();
	// Both bounds are allowed. A number outside them is replaced, not clamped: 2 in a range of 0
	// to 1 with fallback 0.3 gives 0.3. The negated test also turns away a NaN.
	if(!(number >= min && number <= max)) {
		Report(Quoted(*value) + " is outside " + Format(min) + " to " + Format(max) + "; " + Format(fallback)
			+ " is used");
		return fallback;
	}
	return number;
}

float DesignNode::Float(float min, float max, float fallback) const
{
	// Compared as the float it is kept in: 0.1 written for an end of 0.1f lies just below it as a double.
	if(value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<float>::max()) {
		float number = static_cast<float>(value->get<double>());
		if(number >= min && number <= max)
			return number;
	}
	return static_cast<float>(Number(min, max, fallback));
}

std::int32_t DesignNode::Int(std::int32_t min, std::int32_t max, std::int32_t fallback) const
{
	// 3.0 passes as 3 and 3.5 is refused. Number then checks the range before the cast, so the
	// result fits 32 bits.
	if(value->is_number_float()) {
		double number = value->get<double>();
		if(number != std::floor(number)) {
			Wrong("a whole number");
			return fallback;
		}
	}
	return static_cast<std::int32_t>(Number(min, max, fallback));
}

float DesignNode::Duration(float max, float fallback) const
{
	return Float(0, max, fallback);
}

Color DesignNode::Colour(Color fallback) const
{
	if(value->is_string()) {
		std::string_view text = value->get_ref<const std::string &>();
		if((text.size() == 7 || text.size() == 9) && text[0] == '#') {
			auto r = HexPair(text.substr(1, 2)), g = HexPair(text.substr(3, 2)), b = HexPair(text.substr(5, 2));
			auto a = text.size() == 9 ? HexPair(text.substr(7, 2)) : std::optional<float>(1.0f);
			// One bad digit pair refuses the whole colour; without an alpha pair, alpha is 1.
			if(r && g && b && a)
				return {*r, *g, *b, *a};
		}
	}
	Wrong("a colour \"#rrggbb\" or \"#rrggbbaa\"");
	return fallback;
}

Vector2 DesignNode::Vector(float min, float max, Vector2 fallback) const
{
	if(!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
		Wrong("two numbers [x, y]");
		return fallback;
	}
	// Reading through Element gives each number its own place and fallback: [5, 2] within 0 to 3
	// reports only [0] and keeps y = 2.
	Vector2 read{Element(0, (*value)[0]).Float(min, max, fallback.x), Element(1, (*value)[1]).Float(min, max, fallback.y)};
	return read;
}

Rect DesignNode::Box(float limit, Rect fallback) const
{
	if(!value->is_array() || value->size() != 4 || !std::all_of(value->begin(), value->end(),
			[](const Json &number) { return number.is_number(); })) {
		Wrong("four numbers [x, y, width, height]");
		return fallback;
	}
	return {Element(0, (*value)[0]).Float(-limit, limit, fallback.x),
		Element(1, (*value)[1]).Float(-limit, limit, fallback.y),
		Element(2, (*value)[2]).Float(0, limit, fallback.width),
		Element(3, (*value)[3]).Float(0, limit, fallback.height)};
}

// The match is exact, including case. The result is a position, so the order of names must agree
// with what the caller does with the number.
int DesignNode::OneOf(std::initializer_list<std::string_view> names, int fallback) const
{
	if(value->is_string()) {
		int index = 0;
		for(auto name : names) {
			if(value->get_ref<const std::string &>() == name)
				return index;
			++index;
		}
	}
	std::string wanted;
	int index = 0;
	// The index has already been raised when it is compared with the size, so " or " lands before
	// the last name: "a", "b" or "c".
	for(auto name : names)
		wanted += (index++ == 0 ? "" : index == static_cast<int>(names.size()) ? " or " : ", ") + ("\"" + std::string(name) + "\"");
	Wrong(wanted);
	return fallback;
}

} // namespace platform
