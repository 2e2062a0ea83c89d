#include "warfare/ArrowTemplate.h"

#include "warfare/BattleArrowController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

platform::Template ArrowTemplate::Make(const Look &look)
{
	return {"Arrow", [look](platform::GameObject &object) {
		auto &arrow = object.AddComponent<BattleArrowController>();
		arrow.Arrow = look.arrowPicture;
		arrow.Battle = look.battlePicture;
		arrow.Abort = look.abortPicture;

		auto &engine = object.engine();
		auto &pictureObject = engine.CreateObject("Picture", &object);
		auto &picture = pictureObject.AddComponent<platform::SpriteRenderer>();
		picture.sprite = look.arrowPicture;
		picture.size = look.size;
		picture.sortingOrder = look.sortingOrder;
		pictureObject.AddComponent<platform::MapTapTarget>();

		auto &numberObject = engine.CreateObject("Number", &object);
		numberObject.transform.localPosition = {0, -look.size.y * 0.1f, 0};
		auto &number = numberObject.AddComponent<platform::Text>();
		number.text = " ";
		number.fontSize = look.numberSize;
		number.bold = true;
		number.color = look.numberColor;
		number.sortingOrder = look.sortingOrder + 1;
	}};
}
