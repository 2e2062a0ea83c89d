/*
 * Wraps SDL's blocking message box, which needs no parent window and no SDL_Init.
 */
#include "platform/sdl/ErrorWindow.h"

#include <SDL.h>

namespace platform {

bool ErrorWindow::Show(const std::string &title, const std::string &message)
{
	return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace platform
