// The yardstick of the start-up benchmark: a bare Qt main window, reported as nz330 reports.
#include "shownreport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    nz330::reportWhenShown(window);
    window.show();
    return app.exec();
}
