/*
 * Decides whether a target may react: its own flag first, then each CanvasGroup from its object up
 * to the root.
 */
#include "platform/ui/PointerTarget.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool PointerTarget::IsInteractable() const
{
	if(!interactable)
		return false;
	for(const GameObject *at = &gameObject(); at; at = at->Parent())
		if(const auto *group = at->GetComponent<CanvasGroup>(); group && !group->interactable)
			return false;
	return true;
}

} // namespace platform
