#pragma once
// A picture, for every window.
#include "platform/shell.h"
