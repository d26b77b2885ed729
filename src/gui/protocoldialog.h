#pragma once

#include "dialogs.h"
#include "history/historyrecord.h"
#include "history/protocol.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace nz330 {

/// Writes the protocol as an A4 PDF with Qt's own PDF writer; false when it was not written.
bool writeProtocolPdf(const QString& html, const QString& path);

/// "Drukuj protokół": the programming protocol of one record, with the installer's notes (the
/// site and the remarks, ProtocolNotes), shown as it will print; printed through the print
/// dialog or saved as PDF.
class ProtocolDialog : public QDialog {
    Q_OBJECT
public:
    ProtocolDialog(HistoryRecord record, FileDialogs& files, QString directory,
                   QWidget* parent = nullptr);

    QString html() const;
    /// "Zapisz PDF…": the save dialog, then the PDF.
    void savePdf();
    /// "Drukuj…": the print dialog, then the printer.
    void print();

    QLineEdit* site = nullptr;
    QPlainTextEdit* remarks = nullptr;
    QTextBrowser* preview = nullptr;
    QPushButton* savePdfButton = nullptr;
    QPushButton* printButton = nullptr;
    QLabel* status = nullptr;

private:
    void updatePreview();

    HistoryRecord record_;
    FileDialogs& files_;
    QString directory_;
};

} // namespace nz330
