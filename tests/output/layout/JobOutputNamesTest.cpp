/*
 * Pins how a job path becomes the base of its output names, and how numbers and an extension are
 * appended to that base.
 */
#include "output/layout/JobOutputNames.h"

#include <gtest/gtest.h>

TEST(JobOutputNames, BaseKeepsDotsInFolderNames) {
    struct Case {
        const char* job;
        const char* base;
    };
    // Only the last suffix of the file name goes: the dot in v1.2 and the one before a both stay.
    const Case cases[] = {
        {"/jobs/plate.anj", "/jobs/plate"},
        {"/jobs/v1.2/plate", "/jobs/v1.2/plate"},
        {"/jobs/v1.2/plate.a.anj", "/jobs/v1.2/plate.a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JobOutputBase(QString::fromUtf8(c.job)), QString::fromUtf8(c.base)) << c.job;
    EXPECT_EQ(NcProgramFileName(QStringLiteral("/jobs/plate"), 3), QStringLiteral("/jobs/plate_3.PGM"));
    EXPECT_EQ(DxfFileName(QStringLiteral("/jobs/plate"), 2, 3), QStringLiteral("/jobs/plate_2_3.dxf"));
}
