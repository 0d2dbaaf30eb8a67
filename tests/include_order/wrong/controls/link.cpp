// A control may use the pieces that serve every window, wherever they live, but not a window.
#include "app/message_box_dialog.h"
#include "diagram/c_picture.h"
#include "diagram/diagram_window.h"
#include "platform/shell.h"
