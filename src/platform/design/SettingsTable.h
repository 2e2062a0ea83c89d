#pragma once

#include "platform/Math.h"
#include "platform/Watched.h"
#include "platform/design/DesignNode.h"
#include "platform/design/DesignReferences.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// One setting's value as a design file gave it: a number, a name or a colour.
using SettingValue = std::variant<double, std::string, Color>;
// The values a design file gave for one component's settings, by key. A key
// the file left out, or gave wrongly, is absent: the component then keeps
// its own default.
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// Reads one section of a design file into setting values; what a file
// format holds is a list of these, whatever component each one sets. The
// names a section uses (pictures) are kept in `names` for the second phase.
class SettingsReader {
public:
	virtual ~SettingsReader() = default;
	virtual SettingValues Read(const DesignNode &section, DesignReferences &names) const = 0;
};

// Whether a section must give every setting of its table.
enum class SettingNeed { Optional, Required };

// One component's design-time settings, each said once: its key in the
// design file, the member it sets and the range it must lie in (a key path
// such as "pictures.CastleLevel1" reaches into an object of the section).
// Reading, checking and applying all walk these rows, and the default lives
// on the component alone (a value out of range is reported with the
// component's own default as the one used).
//
//     const SettingsTable<HappinessManager> HappinessManager::DesignSettings = {
//         {"happinessLostByLosingBattle", &HappinessManager::happinessLostByLosingBattle, 0, 100},
//     };
template <class T>
class SettingsTable : public SettingsReader {
public:
	struct Row {
		// A number from min to max.
		template <class Member>
		Row(const char *key, Member T::*member, double min, double max) : key(key), min(min), max(max)
		{
			using Value = typename Plain<Member>::Value;
			static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, std::int32_t>,
				"a number setting is a float or a 32-bit whole number");
			whole = std::is_same_v<Value, std::int32_t>;
			get = [member](const T &component) {
				return SettingValue{static_cast<double>(static_cast<const Value &>(component.*member))};
			};
			set = [member](T &component, const SettingValue &value) {
				component.*member = static_cast<Value>(std::get<double>(value));
			};
		}
		// A name of something of `kind` ("picture"), looked up in the second phase.
		Row(const char *key, std::string T::*member, const char *kind) : key(key), kind(kind)
		{
			get = [member](const T &component) { return SettingValue{component.*member}; };
			set = [member](T &component, const SettingValue &value) { component.*member = std::get<std::string>(value); };
		}
		// A colour.
		Row(const char *key, Color T::*member) : key(key)
		{
			get = [member](const T &component) { return SettingValue{component.*member}; };
			set = [member](T &component, const SettingValue &value) { component.*member = std::get<Color>(value); };
		}

		const char *key;
		double min = 0, max = 0;
		bool whole = false;
		const char *kind = nullptr;
		std::function<SettingValue(const T &)> get;
		std::function<void(T &, const SettingValue &)> set;
	};
	// Two number settings whose values must keep an order (a day's start
	// within the day, the least zoom below the most). Broken, it is reported
	// at `lesser` and `lesser` keeps its default, or both do when
	// `bothKeepDefaults`.
	struct Order {
		const char *lesser;
		const char *greater;
		const char *reason;
		bool bothKeepDefaults = false;
	};

	SettingsTable(std::initializer_list<Row> rows, std::initializer_list<Order> orders = {},
		SettingNeed need = SettingNeed::Optional)
		: rows(rows), orders(orders), need(need)
	{
	}

	// The section's values; anything it does not know, of the wrong kind or
	// out of range is reported with its place and left out.
	SettingValues Read(const DesignNode &section, DesignReferences &names) const override
	{
		SettingValues values;
		ReadObject(section, "", names, values);
		for(const Order &order : orders)
			if(Number(values, order.lesser) > Number(values, order.greater)) {
				section.ReportAt(order.lesser, order.reason);
				values.erase(order.lesser);
				if(order.bothKeepDefaults)
					values.erase(order.greater);
			}
		return values;
	}

	void Apply(const SettingValues &values, T &component) const
	{
		for(const Row &row : rows)
			if(auto found = values.find(row.key); found != values.end())
				row.set(component, found->second);
	}

	const std::vector<Row> &Rows() const { return rows; }
	// The component as built, which holds every setting's default.
	static const T &Defaults()
	{
		static const T defaults{};
		return defaults;
	}

private:
	template <class Member>
	struct Plain {
		using Value = Member;
	};
	template <class Member>
	struct Plain<Watched<Member>> {
		using Value = Member;
	};

	// Reads the object at `prefix` (empty: the section), descending into the
	// objects that hold rows' keys.
	void ReadObject(const DesignNode &node, const std::string &prefix, DesignReferences &names,
		SettingValues &values) const
	{
		if(!node.ExpectObject())
			return;
		for(const DesignNode &child : node) {
			std::string key = prefix + child.Key();
			if(const Row *row = Find(key))
				ReadRow(*row, child, names, values);
			else if(Holds(key + "."))
				ReadObject(child, key + ".", names, values);
			else
				child.ReportUnknown();
		}
		if(need == SettingNeed::Required)
			for(const std::string &missing : Missing(node, prefix))
				node.ReportAt(missing, "is missing");
	}
	void ReadRow(const Row &row, const DesignNode &node, DesignReferences &names, SettingValues &values) const
	{
		auto problems = node.Report().Problems().size();
		SettingValue fallback = row.get(Defaults());
		SettingValue value;
		if(row.kind)
			value = names.Name(node, row.kind, std::get<std::string>(fallback));
		else if(std::holds_alternative<Color>(fallback))
			value = node.Colour(std::get<Color>(fallback));
		else if(row.whole)
			value = static_cast<double>(node.Int(static_cast<std::int32_t>(row.min), static_cast<std::int32_t>(row.max),
				static_cast<std::int32_t>(std::get<double>(fallback))));
		else
			value = static_cast<double>(node.Float(static_cast<float>(row.min), static_cast<float>(row.max),
				static_cast<float>(std::get<double>(fallback))));
		if(node.Report().Problems().size() == problems)
			values[row.key] = value;
	}
	// The keys directly under `prefix` that rows need and `node` lacks.
	std::vector<std::string> Missing(const DesignNode &node, const std::string &prefix) const
	{
		std::vector<std::string> missing;
		for(const Row &row : rows) {
			std::string_view key = row.key;
			if(!key.starts_with(prefix))
				continue;
			std::string child(key.substr(prefix.size(), key.find('.', prefix.size()) - prefix.size()));
			if(!node.Has(child) && std::find(missing.begin(), missing.end(), child) == missing.end())
				missing.push_back(child);
		}
		return missing;
	}
	bool Holds(const std::string &prefix) const
	{
		for(const Row &row : rows)
			if(std::string_view(row.key).starts_with(prefix))
				return true;
		return false;
	}
	const Row *Find(std::string_view key) const
	{
		for(const Row &row : rows)
			if(key == row.key)
				return &row;
		return nullptr;
	}
	double Number(const SettingValues &values, std::string_view key) const
	{
		if(auto found = values.find(key); found != values.end())
			return std::get<double>(found->second);
		const Row *row = Find(key);
		return row ? std::get<double>(row->get(Defaults())) : 0;
	}

	std::vector<Row> rows;
	std::vector<Order> orders;
	SettingNeed need;
};

} // namespace platform
