#pragma once
// The message box, for every window.
#include "diagram/c_picture.h"
