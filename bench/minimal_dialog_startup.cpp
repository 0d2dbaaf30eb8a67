// The reference for the start-up: the least a Qt dialog program does, a modal dialog with a label,
// an edit and a button, reporting its first paint the same way.
#include "first_paint_probe.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaintProbe probe("QDialog");
    application.installEventFilter(&probe);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    dialog.resize(633, 374);
    auto *label = new QLabel(QStringLiteral("Číslo jména:"), &dialog);
    label->move(20, 20);
    auto *edit = new QLineEdit(&dialog);
    edit->move(20, 60);
    auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->move(20, 100);
    return dialog.exec() == QDialog::Accepted ? 0 : 0;
}
