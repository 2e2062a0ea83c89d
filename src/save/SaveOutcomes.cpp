/*
 * Each frame's Update passes control to SaveSystem to report finished saves.
 */
#include "save/SaveOutcomes.h"

#include "save/SaveSystem.h"

void SaveOutcomes::Update()
{
	SaveSystem::ReportFinished();
}
