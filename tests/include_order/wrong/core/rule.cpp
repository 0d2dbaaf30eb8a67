#include "core/rule.h"

#include "core/table.h"
#include "platform/shell.h"

#include <string>
