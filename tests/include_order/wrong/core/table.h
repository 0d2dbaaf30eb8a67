#pragma once
// A table the rule reads.
#include <QString>
