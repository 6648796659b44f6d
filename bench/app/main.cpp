/*
 * Runs the registered benchmarks under one application that uses no proxy, and prints the head of
 * the table they fill.
 */
#include <QApplication>
#include <QNetworkProxy>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    std::puts("| what | figure | floor | ratio | at most |\n|---|---|---|---|---|");
    return RUN_ALL_TESTS();
}
