#pragma once
// The platform layer may use the rules.
#include "core/rule.h"

#include <QString>
