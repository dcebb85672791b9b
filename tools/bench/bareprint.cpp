// The floor for a reading on the command line: a bare QCoreApplication
// program that prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts("Tavrin reading");
    return 0;
}
