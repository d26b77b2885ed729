#pragma once

#include "app/portdiscovery.h"
#include "dialogs.h"
#include "mainwindow.h"
#include "maskedlineedit.h"
#include "virtualrig.h"
#include "windowparts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace nz330 {

/// Message boxes and the code dialog as a record; nothing blocks.
class RecordingPrompts : public Prompts {
public:
    struct Shown {
        Kind kind;
        QString text;
        QString detail;
    };
    QList<Shown> shown;
    std::optional<QByteArray> codeAnswer;
    QStringList codeQuestions;
    /// Runs while the box "is open".
    std::function<void(const Shown&)> onMessage;

    QStringList texts() const {
        QStringList result;
        for (const Shown& s : shown)
            result << s.text;
        return result;
    }
    void message(Kind kind, const QString& text, const QString& detail) override {
        shown << Shown{kind, text, detail};
        if (onMessage)
            onMessage(shown.last());
    }
    /// The questions asked, and the answer each gets ("Tak" unless a test says otherwise).
    QStringList questions;
    bool questionAnswer = true;
    bool question(const QString& text) override {
        questions << text;
        return questionAnswer;
    }

    /// Runs while the code dialog "is open".
    std::function<void()> onCode;

    std::optional<QByteArray> manufacturerCode(const QString& deviceVersion) override {
        codeQuestions << deviceVersion;
        if (onCode)
            onCode();
        return codeAnswer;
    }
};

/// File dialogs answered from a queue (nothing = cancel); the requests are kept.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<std::optional<QString>> answers;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;

    std::optional<QString> getOpenFileName(const FileDialogRequest& request) override {
        openRequests << request;
        return next();
    }
    std::optional<QString> getSaveFileName(const FileDialogRequest& request) override {
        saveRequests << request;
        return next();
    }

private:
    std::optional<QString> next() {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

/// Gives the widget the focus as a click or a Tab would, and waits until it has it.
inline bool focusOn(QWidget* widget, Qt::FocusReason reason = Qt::MouseFocusReason) {
    widget->setFocus(reason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000);
}

/// The main window over a simulated transmitter, its executable directory a temporary one.
struct WindowRig {
    explicit WindowRig(QList<SerialDevice> devices = {{"/dev/ttyS0", {}, {}}},
                       QMap<int, QString> portMap = {})
        : devices(std::move(devices)), portMap(std::move(portMap)),
          ports([this] { return this->portMap; }, {}, [this] { return this->devices; }) {}

    /// Creates the window (startUp runs now); files put into dataDir() before count.
    MainWindow& create() {
        window = std::make_unique<MainWindow>(
            MainWindowServices{rig.port, rig.clock, rig.codes, ports, prompts, files, dir.path(),
                               path(QStringLiteral("nz330-user.ini"))});
        return *window;
    }
    /// Shows the window and gives it the focus, as the installer sees it.
    bool showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }
    QString dataDir() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    /// The window's edit field of that name.
    MaskedLineEdit* edit(const QString& name) const {
        return window->findChild<MaskedLineEdit*>(name);
    }
    /// Enters the field as Tab does (everything selected) and types.
    void typeInto(const QString& name, const QString& keys) {
        ASSERT_TRUE(focusOn(edit(name), Qt::TabFocusReason));
        edit(name)->selectAll();
        QTest::keyClicks(edit(name), keys);
    }
    /// Leaves the field with Tab.
    void leave(const QString& name) { QTest::keyClick(edit(name), Qt::Key_Tab); }

    QTemporaryDir dir;
    QList<SerialDevice> devices;
    QMap<int, QString> portMap;
    PortDirectory ports;
    VirtualRig rig;
    RecordingPrompts prompts;
    ScriptedFileDialogs files;
    std::unique_ptr<MainWindow> window;
};

/// Waits until the condition holds (events are processed meanwhile).
inline bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 2000);
}

/// Opens the combo box's list with the keyboard and chooses the item with Enter, as the
/// installer does (the item already selected included); false when something did not happen.
inline bool chooseItem(QComboBox* combo, const QString& item) {
    const int row = combo->findText(item);
    if (row < 0 || !focusOn(combo, Qt::TabFocusReason))
        return false;
    QTest::keyClick(combo, Qt::Key_F4);
    if (!eventually([combo] { return combo->view()->isVisible(); }))
        return false;
    combo->view()->setCurrentIndex(combo->model()->index(row, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    return eventually([combo] { return !combo->view()->isVisible(); });
}

} // namespace nz330
