#include "app/reinstall_message.h"

#include "platform/message_box.h"

namespace zv {

void showReinstallMessage(QWidget *parent)
{
    messageBox(parent,
               "Prosím přeinstalujte program. Došlo k chybě, kterou můžete opravit pouze reinstalací.",
               "Doporučení reinstalace", mb::Ok);
}

} // namespace zv
