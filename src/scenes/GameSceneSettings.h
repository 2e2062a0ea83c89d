#pragma once

#include "platform/design/DesignNode.h"
#include "platform/design/SettingsTable.h"

#include <map>
#include <string>
#include <vector>

// The settings of the game scene's managers (content/game-scene.json): one
// section per component, read through the component's own table of
// settings. Only what the file gives is kept; Apply puts it on the built
// component, which holds the defaults for the rest.
class GameSceneSettings {
public:
	struct Section {
		const char *key;
		const platform::SettingsReader *table;
	};
	// The file's sections, in the order a new file would list them.
	static const std::vector<Section> Sections;

	void Read(const platform::DesignNode &file, platform::DesignReferences &names);

	template <class Component>
	void Apply(Component &component) const
	{
		for(const Section &section : Sections)
			if(section.table == &Component::DesignSettings)
				if(auto found = values.find(section.key); found != values.end())
					Component::DesignSettings.Apply(found->second, component);
	}

private:
	std::map<std::string, platform::SettingValues> values;
};
