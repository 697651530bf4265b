// Runs the tests offscreen, in a locale that writes numbers and dates differently.
#include "support/offscreen.h"

#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const volley::OffscreenApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return RUN_ALL_TESTS();
}
