#pragma once

#include "scenes/GameContent.h"

// The shipped content, read once for every test that builds from it.
inline const GameContent &ShippedContent()
{
	static const GameContent content = GameContent::Load(FB_CONTENT_DIR, GameContent::AssetsBeside(FB_CONTENT_DIR));
	return content;
}
