#pragma once
#include "platform/Scene.h"
