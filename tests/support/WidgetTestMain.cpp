#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

// Widget tests need one QApplication for the whole run (offscreen platform, set by CTest).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
