// The reference for zorvandel-cli's start-up: the least a QtCore program does before it answers, an
// application object and one line on standard output.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("bare_core_start %s\n", QT_VERSION_STR);
    return 0;
}
