#pragma once

#include "platform/Watched.h"
#include "platform/design/DesignNode.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// The values a design file gave for one component's settings, by key. A key
// the file left out, or gave wrongly, is absent: the component then keeps
// its own default.
using SettingValues = std::map<std::string, double, std::less<>>;

// Reads one section of a design file into setting values; what a file
// format holds is a list of these, whatever component each one sets.
class SettingsReader {
public:
	virtual ~SettingsReader() = default;
	virtual SettingValues Read(const DesignNode &section) const = 0;
};

// One component's design-time settings, each said once: its key in the
// design file, the member it sets and the range it must lie in. Reading,
// checking and applying all walk these rows, and the default lives on the
// component alone (a value out of range is reported with the component's own
// default as the one used).
//
//     const SettingsTable<HappinessManager> HappinessManager::DesignSettings = {
//         {"happinessLostByLosingBattle", &HappinessManager::happinessLostByLosingBattle, 0, 100},
//     };
template <class T>
class SettingsTable : public SettingsReader {
public:
	struct Row {
		template <class Member>
		Row(const char *key, Member T::*member, double min, double max) : key(key), min(min), max(max)
		{
			using Value = typename Plain<Member>::Value;
			static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, std::int32_t>,
				"a setting is a float or a 32-bit whole number");
			whole = std::is_same_v<Value, std::int32_t>;
			get = [member](const T &component) { return static_cast<double>(static_cast<const Value &>(component.*member)); };
			set = [member](T &component, double value) { component.*member = static_cast<Value>(value); };
		}

		const char *key;
		double min, max;
		bool whole = false;
		std::function<double(const T &)> get;
		std::function<void(T &, double)> set;
	};
	// Two settings whose values must keep an order (a day's start within the
	// day, the least zoom below the most). Broken, it is reported at `lesser`
	// and `lesser` keeps its default, or both do when `bothKeepDefaults`.
	struct Order {
		const char *lesser;
		const char *greater;
		const char *reason;
		bool bothKeepDefaults = false;
	};

	SettingsTable(std::initializer_list<Row> rows, std::initializer_list<Order> orders = {})
		: rows(rows), orders(orders)
	{
	}

	// The section's values; anything it does not know, of the wrong kind or
	// out of range is reported with its place and left out.
	SettingValues Read(const DesignNode &section) const override
	{
		SettingValues values;
		if(!section.ExpectObject())
			return values;
		for(const DesignNode &child : section) {
			const Row *row = Find(child.Key());
			if(!row) {
				child.ReportUnknown();
				continue;
			}
			auto problems = section.Report().Problems().size();
			double fallback = row->get(Defaults());
			double value = row->whole
				? static_cast<double>(child.Int(static_cast<std::int32_t>(row->min),
					  static_cast<std::int32_t>(row->max), static_cast<std::int32_t>(fallback)))
				: static_cast<double>(child.Float(static_cast<float>(row->min), static_cast<float>(row->max),
					  static_cast<float>(fallback)));
			if(section.Report().Problems().size() == problems)
				values[row->key] = value;
		}
		for(const Order &order : orders)
			if(Value(values, order.lesser) > Value(values, order.greater)) {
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
		static const T defaults;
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

	const Row *Find(std::string_view key) const
	{
		for(const Row &row : rows)
			if(key == row.key)
				return &row;
		return nullptr;
	}
	double Value(const SettingValues &values, std::string_view key) const
	{
		if(auto found = values.find(key); found != values.end())
			return found->second;
		const Row *row = Find(key);
		return row ? row->get(Defaults()) : 0;
	}

	std::vector<Row> rows;
	std::vector<Order> orders;
};

} // namespace platform
