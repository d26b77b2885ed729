/*
 * Shows the programming protocol of one history record as HTML, built from the record and the site
 * and remarks typed into the dialog. Every edit rebuilds the preview. The same HTML goes through
 * renderDocument both for the A4 PDF written by writeProtocolPdf and for printing, so the preview,
 * the PDF and the printout all come from one source. savePdf reports its outcome in the status
 * label.
 */
#include "protocoldialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace nz330 {

namespace {

// Lays the HTML out as a QTextDocument and paginates it onto the device's page size and margins.
void renderDocument(const QString& html, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}

} // namespace

// A4 with 15 mm margins on each side. The document title and creator are set before rendering,
// because they go into the PDF.
bool writeProtocolPdf(const QString& html, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QCoreApplication::translate("nz330::ProtocolDialog",
                                                "Protokół programowania nadajnika NZ330"));
    writer.setCreator(toolNameAndVersion());
    renderDocument(html, writer);
    // QPdfWriter says nothing when it cannot write: look at what it left.
    return QFileInfo(path).size() > 0;
}

ProtocolDialog::ProtocolDialog(HistoryRecord record, FileDialogs& files, QString directory,
                               QWidget* parent)
    : QDialog(parent), record_(std::move(record)), files_(files), directory_(std::move(directory)) {
    setObjectName(QStringLiteral("ProtocolDialog"));
    setWindowTitle(tr("Protokół programowania"));
    site = new QLineEdit(this);
    site->setObjectName(QStringLiteral("site"));
    remarks = new QPlainTextEdit(this);
    remarks->setObjectName(QStringLiteral("remarks"));
    // Four text lines plus 12 pixels for the frame and margins.
    remarks->setFixedHeight(remarks->fontMetrics().lineSpacing() * 4 + 12);
    preview = new QTextBrowser(this);
    preview->setObjectName(QStringLiteral("protocolPreview"));
    preview->setMinimumSize(520, 420);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("protocolStatus"));

    auto* form = new QFormLayout;
    form->addRow(tr("Obiekt:"), site);
    form->addRow(tr("Uwagi:"), remarks);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    savePdfButton = buttons->addButton(tr("Zapisz PDF…"), QDialogButtonBox::ActionRole);
    savePdfButton->setObjectName(QStringLiteral("savePdf"));
    printButton = buttons->addButton(tr("Drukuj…"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("printProtocol"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(savePdfButton, &QPushButton::clicked, this, &ProtocolDialog::savePdf);
    connect(printButton, &QPushButton::clicked, this, &ProtocolDialog::print);
    // Both notes feed html(), so each keystroke rebuilds the preview.
    connect(site, &QLineEdit::textChanged, this, &ProtocolDialog::updatePreview);
    connect(remarks, &QPlainTextEdit::textChanged, this, &ProtocolDialog::updatePreview);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);
    // Fills the preview before the dialog first shows, while both notes are still empty.
    updatePreview();
}

QString ProtocolDialog::html() const {
    return protocolHtml(record_, ProtocolNotes{site->text(), remarks->toPlainText()});
}

void ProtocolDialog::updatePreview() {
    preview->setHtml(html());
}

void ProtocolDialog::savePdf() {
    // The name carries the record's time, year first down to the seconds, so saved protocols sort
    // by when they were programmed.
    const QString name = QStringLiteral("protokol-%1.pdf")
                             .arg(record_.time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const auto chosen = files_.getSaveFileName(
        FileDialogRequest{directory_, name, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    // An empty result means the save dialog was cancelled; no file is written and the status is
    // left as it was.
    if (!chosen)
        return;
    // The outcome of the write chooses the message; the path is shown with the platform's
    // separators.
    status->setText(writeProtocolPdf(html(), *chosen)
                        ? tr("Zapisano %1").arg(QDir::toNativeSeparators(*chosen))
                        : tr("Nie zapisano pliku %1 !!!").arg(QDir::toNativeSeparators(*chosen)));
}

void ProtocolDialog::print() {
    // A4 is only the preset; the print dialog may change the printer's page before anything is
    // rendered.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    // Nothing is printed unless the dialog is accepted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    renderDocument(html(), printer);
}

} // namespace nz330
