#include "warfare/ArrowTemplate.h"

#include "warfare/BattleArrowController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/MapTapTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <algorithm>

platform::Template ArrowTemplate::Make(const Look &look)
{
	return {"Arrow", [look](platform::GameObject &object) {
		auto &arrow = object.AddComponent<BattleArrowController>();
		arrow.Arrow = look.arrowPicture;
		arrow.Battle = look.battlePicture;
		arrow.Abort = look.abortPicture;

		auto &engine = object.engine();
		auto &pictureObject = engine.CreateObject("Picture", &object);
		pictureObject.transform.localPosition = {0, look.size.y / 2, 0};
		auto &picture = pictureObject.AddComponent<platform::SpriteRenderer>();
		picture.sprite = look.arrowPicture;
		picture.size = look.size;
		picture.sortingOrder = look.sortingOrder;
		// The box does not turn with the arrow: a square as wide as the
		// picture is long takes a finger on any part of it, whichever way the
		// arrow points. Where the squares of neighbouring arrows overlap, the
		// nearest centre wins.
		float reach = std::max(look.size.x, look.size.y);
		pictureObject.AddComponent<platform::MapTapTarget>().size = {reach, reach};

		// The plate is the number's own picture: the arrow shows it only under an order.
		auto &numberObject = engine.CreateObject("Number", &object);
		numberObject.transform.localPosition = {0, look.size.y / 2, 0};
		auto &plate = numberObject.AddComponent<platform::SpriteRenderer>();
		plate.sprite = look.numberPlate;
		float plateSize = look.numberSize * 1.5f;
		plate.size = {plateSize, plateSize};
		plate.sortingOrder = look.sortingOrder + 1;
		auto &number = numberObject.AddComponent<platform::Text>();
		number.text = " ";
		number.fontSize = look.numberSize;
		number.bold = true;
		number.color = look.numberColor;
		number.sortingOrder = look.sortingOrder + 2;
	}};
}
