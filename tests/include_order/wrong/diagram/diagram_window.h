#pragma once
// A window.
#include "c_picture.h"
#include "controls/link.h"
