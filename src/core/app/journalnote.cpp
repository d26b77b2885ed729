#include "app/journalnote.h"

#include "link/journal.h"
#include "app/parameterwrite.h"

#include <QCoreApplication>

namespace nz330 {

void JournalNote::windowEnabled(bool enabled) {
    if (!enabled && enabled_ && journal_)
        bytesAtStart_ = journal_->byteCount();
    enabled_ = enabled;
}

QString JournalNote::detailFor(const QString& text, const QString& detail) const {
    // Before anything was sent (a field check, a port that did not open) there is nothing of
    // this write to look at.
    if (!journal_ || enabled_ || journal_->byteCount() == bytesAtStart_ ||
        journal_->path().isEmpty() || text == kProgrammedMessage)
        return detail;
    const QString note =
        QCoreApplication::translate("nz330::app", "Zapis transmisji: %1").arg(journal_->path());
    return detail.isEmpty() ? note : detail + QStringLiteral("\n\n") + note;
}

} // namespace nz330
