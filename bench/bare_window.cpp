// The yardstick of the start-up benchmark: a bare Qt main window with a label and a status-bar
// text (any window with text loads the text stack), reported as nz330 reports.
#include "shownreport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Ustawienia"), &window));
    window.statusBar()->showMessage(QStringLiteral("COM: Close"));
    nz330::reportWhenShown(window);
    window.show();
    return app.exec();
}
