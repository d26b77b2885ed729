// The resident memory that `nz330 --report-shown` prints for the start-up benchmark.
#include "shownreport.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(ShownReport, MeasuresTheResidentMemoryOfThisProcess) {
    const long before = residentKb();
    // A test process with Qt loaded holds several MB; one touched besides is seen.
    EXPECT_GT(before, 2000);
    QByteArray touched(16 * 1024 * 1024, 'x');
    const long after = residentKb();
    EXPECT_GE(after, before + 8 * 1024) << touched.size();
}

} // namespace
} // namespace nz330
