/*
 * Refills the panel from the property registry: the old boxes go first, then each dominated
 * property gets a new one, so without a registry the panel is left empty.
 */
#include "ui/PropertyPanel.h"

#include "ui/ListRows.h"
#include "ui/PropertyBox.h"

#include "map/Property.h"
#include "map/PropertyManager.h"

#include "platform/Engine.h"

void PropertyPanel::DeleteAllChilds()
{
	ListRows::DeleteAll(root.Get());
}

void PropertyPanel::PrepareContent()
{
	DeleteAllChilds();
	auto *container = root.Get();
	auto *registry = engine().FindObjectOfType<PropertyManager>();
	if(!container || !registry)
		return;
	for(const auto &entry : registry->Propriedades) {
		Property *property = entry.Get();
		if(!property || !property->dominated)
			continue;
		// A property for which no box comes back is passed over.
		if(auto *box = ListRows::Make<PropertyBox>(boxTemplate, *container))
			box->SetInformation(property, this);
	}
}
