// A kept panel line shown in the run's language: the panel's texts are replaced where they stand
// whole, whatever else a line holds.
#include "app/language.h"
#include "history/shownrecord.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(ShownRecordTexts, ALineShorterThanAPanelTextItBeginsLikeStaysAsItIs) {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    ShownRecordTexts shown;
    HistoryRecord record;
    record.system = QStringLiteral("lars_decimal");
    // Lines a damaged or hand-edited history may hold: each begins with the first word of a
    // longer panel text ("Numer systemu:") and ends before that text would.
    record.parameters = {QStringLiteral("Numer"), QStringLiteral("Numer systemu"),
                         QStringLiteral("Numer systemu: 1")};
    const QStringList lines = shown.parameters(record);
    uninstallLanguage();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Numer"));
    EXPECT_EQ(lines[1], QStringLiteral("Numer systemu"));
    EXPECT_NE(lines[2], QStringLiteral("Numer systemu: 1")) << "the whole label is translated";
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(": 1"))) << lines[2].toStdString();
}

} // namespace
} // namespace nz330
