#pragma once
class QWidget;

namespace zv {

// "Prosím přeinstalujte program..." in a standard box captioned "Doporučení reinstalace": a picture
// that the installation leaves in the data folder is missing. The caller then ends the program.
void showReinstallMessage(QWidget *parent);

} // namespace zv
